// Damages documents in seeded ways: what a broken disk, a careless hand or a confused server might make of them.
#pragma once

#include "Engine/Serialization/Document.h"

#include <random>
#include <regex>

namespace Lanternfold
{
// Breaks a document tree by random edits: each round starts at the root, walks down and erases,
// doubles or overwrites one node. One seeded generator makes all the choices, so the same seed
// with the same calls in the same order repeats the damage.
class Mutator
{
public:
    explicit Mutator(unsigned seed) : _Dice(seed) {}

    Document Damaged(Document document, int places)
    {
        // Stops early once the root has no children, since Below(0) would divide by zero.
        for (; places > 0 && !document.Children.empty(); --places)
            DamageBelow(document);
        return document;
    }

    Document OddValue(std::string name)
    {
        static constexpr const char* Numbers[] = {"0",  "-1",         "1",           "7",    "13",
                                                  "99", "2147483647", "-2147483648", "1e30", "0.5"};
        static constexpr const char* Texts[] = {"",          "x",          "NaN", "true", "../../etc",
                                                "Completed", "13/45/2020", "{}",  "1,,2"};
        // Two times in three the value is a number.
        if (Below(3) > 0)
            return {DocumentKind::Number, std::move(name), Numbers[Below(std::size(Numbers))]};
        return {DocumentKind::Text, std::move(name), Texts[Below(std::size(Texts))]};
    }

    // The game may complain of bad data as it likes, but nothing may throw.
    static std::vector<std::string> Exceptions(std::vector<std::string> errors)
    {
        // "Tween: " at the start of a line keeps it; a plain complaint about data is dropped.
        static const std::regex caught(R"(^(\S+ on \S+|Tween|Posted call|Platform|Scene \S+): )");
        std::erase_if(errors, [](const std::string& error) { return !std::regex_search(error, caught); });
        return errors;
    }

private:
    std::size_t Below(std::size_t bound) { return _Dice() % bound; }

    void DamageBelow(Document& parent)
    {
        const auto child = parent.Children.begin() + std::ptrdiff_t(Below(parent.Children.size()));
        // 0 erases the child, 1 appends a copy, 2 overwrites it even if it has children. 3 to 19
        // go deeper, or overwrite a leaf.
        const std::size_t roll = Below(20);
        if (roll == 0)
            parent.Children.erase(child);
        else if (roll == 1)
            parent.Children.push_back(Document(*child));
        else if (roll > 2 && !child->Children.empty())
            DamageBelow(*child);
        else
            *child = OddValue(child->Name);
    }

    std::mt19937 _Dice;
};
}
