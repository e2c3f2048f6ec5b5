// Reads the members of an enumeration from their names. An unknown name throws an EngineError.
#pragma once

#include "Engine/Core/Error.h"
#include "Engine/Core/Strings.h"
#include "Engine/Serialization/Fields.h"

namespace Lanternfold::TxtHelper
{
template <ListedEnum T>
T ToEnum(std::string_view name)
{
    if (const auto value = ParseEnum<T>(Trim(name)))
        return *value;
    throw EngineError(Format("<{0}> is no {1}", name, TypeName(typeid(T))));
}

// The names are separated by commas and may stand in double quotes.
template <ListedEnum T>
std::vector<T> ToEnumArray(std::string_view names)
{
    std::vector<T> values;
    for (const std::string& name : Split(ReplaceAll(std::string(names), "\"", " "), ','))
        values.push_back(ToEnum<T>(name));
    return values;
}
}
