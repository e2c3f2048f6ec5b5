// The languages the game speaks. The value is a text's position in every localized row.
#pragma once

#include "Engine/Serialization/Fields.h"

namespace Lanternfold
{
enum class LanguageType
{
    En,
    Ru,
    Fr,
    Jp,
    PtBr,
    Ko,
    EsEu,
    De,
    Count
};
BOOST_DESCRIBE_ENUM(LanguageType, En, Ru, Fr, Jp, PtBr, Ko, EsEu, De, Count)
}
