#pragma once

#include "Engine/Serialization/Fields.h"

namespace Lanternfold
{
// What a story record does.
BOOST_DEFINE_ENUM_CLASS(ScriptActionType, None, ShowWindow, SetClue, GiveResearch, UnlockLocation, SetVariant,
                        LoadLocation, LoadMinigame, Journal, JackCase, ShowSale)
}
