// A record lists its saved fields once, after its definition, and that list drives XML and JSON alike:
//
//     BOOST_DESCRIBE_STRUCT(ResearchData, (), (ID, State, SecondsRemaining))
//     BOOST_DESCRIBE_ENUM(ResearchState, None, InProgress, Completed)
//
// A list holds at most 52 names; LANTERNFOLD_DESCRIBE_LONG_STRUCT takes two. The fields of listed bases come first.
// A field may be a number, bool, string, listed enum or record, Vec2, anything with ToText and FromText (Color,
// Sprite), or a vector, array, string-keyed map, optional or smart pointer of those. An empty optional or pointer is
// absent from the document.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#define LANTERNFOLD_FIELD_DESCRIPTORS(...) BOOST_DESCRIBE_PP_FOR_EACH(BOOST_DESCRIBE_MEMBER_IMPL, __VA_ARGS__)
#define LANTERNFOLD_DESCRIBE_LONG_STRUCT(Record, Bases, First, Rest)                                                   \
    BOOST_DESCRIBE_BASES_(Record BOOST_DESCRIBE_PP_UNPACK Bases)                                                       \
    BOOST_DESCRIBE_PROTECTED_MEMBERS_(Record)                                                                          \
    BOOST_DESCRIBE_PRIVATE_MEMBERS_(Record)                                                                            \
    inline auto boost_public_member_descriptor_fn(Record**)                                                            \
    {                                                                                                                  \
        return boost::describe::detail::member_descriptor_fn_impl<boost::describe::mod_public>(                        \
            0 LANTERNFOLD_FIELD_DESCRIPTORS(Record BOOST_DESCRIBE_PP_UNPACK First)                                     \
                LANTERNFOLD_FIELD_DESCRIPTORS(Record BOOST_DESCRIBE_PP_UNPACK Rest));                                  \
    }

namespace Lanternfold
{
template <class E>
concept ListedEnum = boost::describe::has_describe_enumerators<E>::value;

template <class E>
struct EnumEntry
{
    E Value;
    std::string_view Name;
};

template <class E, template <class...> class List, class... Entries>
constexpr auto MakeEnumEntries(List<Entries...>)
{
    return std::array<EnumEntry<E>, sizeof...(Entries)>{{{Entries::value, Entries::name}...}};
}

template <ListedEnum E>
inline constexpr auto EnumEntries = MakeEnumEntries<E>(boost::describe::describe_enumerators<E>());

// A value without a name gives its number.
template <ListedEnum E>
std::string EnumName(E value)
{
    for (const auto& entry : EnumEntries<E>)
        if (entry.Value == value)
            return std::string(entry.Name);
    return std::to_string(static_cast<long long>(value));
}

template <ListedEnum E>
std::optional<E> ParseEnum(std::string_view name)
{
    for (const auto& entry : EnumEntries<E>)
        if (entry.Name == name)
            return entry.Value;
    return std::nullopt;
}

// Lets Format and the log print enums by name.
template <ListedEnum E>
std::string ToText(E value)
{
    return EnumName(value);
}
}
