// A breadth-first search over the positions of a puzzle.
#pragma once

#include "Engine/Core/Error.h"

#include <deque>
#include <string>
#include <unordered_set>

namespace Lanternfold
{
// A position is a string with one small number for each piece or place. `expand(position, visit)` calls
// `visit(next, move)` for every move there is. Gives the first move of a shortest solution.
template <class Move, class Expand, class IsSolved>
Move FirstMove(const std::string& start, Expand expand, IsSolved isSolved)
{
    std::unordered_set<std::string> seen{start};
    std::deque<std::pair<std::string, Move>> open{{start, {}}};
    for (; !open.empty(); open.pop_front())
    {
        const auto& [position, first] = open.front();
        if (position != start && isSolved(position))
            return first;
        expand(position, [&, &from = open.front()](const std::string& next, const Move& move) {
            if (seen.insert(next).second)
                open.emplace_back(next, from.first == start ? move : from.second);
        });
    }
    throw EngineError("The puzzle has no solution.");
}
}
