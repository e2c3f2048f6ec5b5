// Searches in the short lists of the content and the save.
#pragma once

#include "Engine/Core/Log.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string_view>

namespace Lanternfold
{
// The first record whose key member equals id, or null.
template <class Records, class Key>
auto FindBy(Records& records, Key key, std::string_view id)
{
    const auto found = std::ranges::find(records, id, key);
    return found == std::end(records) ? nullptr : std::addressof(*found);
}

template <class Records>
auto FindByID(Records& records, std::string_view id)
{
    return FindBy(records, &Records::value_type::ID, id);
}

// Passes on the result of a search, with an error about the id when there is none.
template <class Record>
Record* LoggedIfNull(Record* found, std::string_view errorPattern, std::string_view id)
{
    if (!found)
        Log::Error(errorPattern, id);
    return found;
}

template <class Values, class Value>
bool Contains(const Values& values, const Value& value)
{
    return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

template <class Values>
int CountOf(const Values& values)
{
    return static_cast<int>(std::size(values));
}

template <class Values>
bool IsIndexOf(const Values& values, int index)
{
    return index >= 0 && index < CountOf(values);
}
}
