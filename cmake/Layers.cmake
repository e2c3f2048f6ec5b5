# The library headers that nearly every file needs, compiled once.
set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <cstring> <deque> <filesystem> <functional> <map> <memory>
    <optional> <ranges> <set> <span> <string> <string_view> <unordered_map> <utility> <vector>
    <boost/describe/class.hpp> <boost/describe/enum.hpp> <boost/describe/enumerators.hpp> <glm/common.hpp>
    <glm/geometric.hpp> <glm/vec2.hpp>)

# A layer is a folder built as a library. It sees its own headers and those of the layers that it links, and no others:
# its include directory holds nothing but a link to the folder, so an include that points the wrong way fails to build.
function(add_layer name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    add_library(${name} STATIC ${sources})

    set(view ${PROJECT_BINARY_DIR}/include/${name})
    get_filename_component(parent ${view}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${view})
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()

# A program is a folder too. The remaining arguments are what it links.
function(add_program name folder)
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(programs ${name})
endfunction()
