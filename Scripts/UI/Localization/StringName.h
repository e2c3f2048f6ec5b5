#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Lanternfold
{
// The fixed texts of the interface: titles, button captions and messages that belong to no episode.
enum class StringName
{
#define LANTERNFOLD_STRING(name) name,
#include "StringNames.inl"
#undef LANTERNFOLD_STRING
    Count
};

// The key of each text in the "Interface" table, indexed by its StringName.
inline constexpr std::array<std::string_view, static_cast<std::size_t>(StringName::Count)> StringNameIDs = {
#define LANTERNFOLD_STRING(name) #name,
#include "StringNames.inl"
#undef LANTERNFOLD_STRING
};
} // namespace Lanternfold
