// The small two-field records of saves and content. Their names are the element names of the save.
#pragma once

#include "Engine/Serialization/Fields.h"

#include <string>

namespace Lanternfold
{
struct StringIntPair
{
    std::string ID;
    int Value = 0;

    bool operator==(const StringIntPair&) const = default;
};
BOOST_DESCRIBE_STRUCT(StringIntPair, (), (ID, Value))

// Value is a double because saves keep clock times in it.
struct StringFloatPair
{
    std::string ID;
    double Value = 0;

    bool operator==(const StringFloatPair&) const = default;
};
BOOST_DESCRIBE_STRUCT(StringFloatPair, (), (ID, Value))

struct StringStringPair
{
    std::string ID;
    std::string Value;

    bool operator==(const StringStringPair&) const = default;
};
BOOST_DESCRIBE_STRUCT(StringStringPair, (), (ID, Value))

struct StringSpritePair
{
    std::string ID;
    std::string Picture;
};
BOOST_DESCRIBE_STRUCT(StringSpritePair, (), (ID, Picture))

// Value is a double because saves keep clock times in it.
struct IntFloatPair
{
    int Count = 0;
    double Value = 0;

    bool operator==(const IntFloatPair&) const = default;
};
BOOST_DESCRIBE_STRUCT(IntFloatPair, (), (Count, Value))

struct IntPair
{
    int X = 0;
    int Y = 0;

    bool operator==(const IntPair&) const = default;
};
BOOST_DESCRIBE_STRUCT(IntPair, (), (X, Y))
}
