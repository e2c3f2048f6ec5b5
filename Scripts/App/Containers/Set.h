// A list of unique elements in the order they were added: the bag from which the game draws without repeating.
#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"

#include <algorithm>
#include <vector>

namespace Lanternfold
{
// Elements sit in a vector in insertion order, and uniqueness comes from a linear search with ==
// in Add, so T needs an equality operator and the cost of Add and Remove grows with the count.
// Drawing goes through ExtractAt, which takes the element out, so it can't come up again until it
// is added back.
template <class T>
class Set
{
public:
    Set() = default;
    // Reserves room only; Count stays 0.
    explicit Set(int capacity) { _Array.reserve(capacity); }

    int Count() const { return static_cast<int>(_Array.size()); }

    // A duplicate is logged and dropped, and the element already there keeps its place.
    void Add(T element)
    {
        if (std::ranges::find(_Array, element) != _Array.end())
            Log::Error("Element already exists: {0}", TextOf(element));
        else
            _Array.push_back(std::move(element));
    }

    // Returns the position the element had, or -1.
    int Remove(const T& element)
    {
        const auto found = std::ranges::find(_Array, element);
        if (found == _Array.end())
        {
            Log::Error("Element not found: {0}", TextOf(element));
            return -1;
        }
        // The position is worked out before erase, which invalidates the iterator. Removing 7 from
        // 5, 7, 9 returns 1 and leaves 5, 9.
        const int index = static_cast<int>(found - _Array.begin());
        _Array.erase(found);
        return index;
    }

    void RemoveAt(int index) { ExtractAt(index); }

    // Later elements move down by one, so positions kept from before are stale. An index out of
    // range, negative ones included, makes at throw before anything changes.
    T ExtractAt(int index)
    {
        T element = std::move(_Array.at(index));
        _Array.erase(_Array.begin() + index);
        return element;
    }

    // Check Count first: in an empty bag no index is valid, and at throws.
    T ExtractRandom() { return ExtractAt(Random::Range(0, Count())); }

    void Clear() { _Array.clear(); }

private:
    // Lets Set hold types without a ToText overload; their error messages just say "(object)".
    static std::string TextOf(const T& element)
    {
        if constexpr (requires { ToText(element); })
            return ToText(element);
        else
            return "(object)";
    }

    std::vector<T> _Array;
};

// A bag holding 0 to count - 1.
inline Set<int> IndexSet(int count)
{
    // A count of 3 gives 0, 1, 2, and 0 gives an empty bag.
    Set<int> indices(count);
    for (int index = 0; index < count; ++index)
        indices.Add(index);
    return indices;
}
}
