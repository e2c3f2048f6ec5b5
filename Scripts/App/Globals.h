// The switches and constants that the whole game shares, and the game clock.
#pragma once

#include "Engine/Core/Math.h"
#include "Platform/Clock.h"

#include <string_view>

namespace Lanternfold
{
struct Globals
{
    static inline bool AmazonStore = false;
    static inline bool AllowAds = true;
    static inline bool Test = false;    // a new player starts at a high level with the episodes open
    static inline bool NoVideo = false; // story videos end at once

    // Set at start-up.
    static inline bool WideScreen = false;
    static inline float ScreenAspect = 0;
    static constexpr float WideAspectRatio = 1.7777778f;

    static constexpr Color BackColor{0.25f, 0.25f, 0.25f, 1}; // tints full-screen backgrounds

    // So many misses within so many seconds lock a play's input for a while.
    static constexpr int MissBlockCount = 4;
    static constexpr float MissBlockTimer = 3;
    static constexpr float MissBlockBan = 5;
    static constexpr float ScoreTimer = 1.5f;
    static constexpr float MessageNextCaptionWaitTime = 5;

    static constexpr const char* Guest = "guest";
    static constexpr const char* Player = "player"; // the player as a character of the story
    static constexpr const char* MinigameClue = "_minigame_";
    static constexpr const char* NotFound = "<not found>";
    static constexpr const char* XSuffix = "x";
    static constexpr const char* StringPlus = "+";
    static constexpr const char* DateTimeFormat = "MM/dd/yyyy";
    static constexpr const char* ResourcesAuto = "_Auto/";

    static constexpr const char* TutorialEpisodeID = "Office";
    static constexpr const char* TutorialLocationID = "detective_room";
    static constexpr const char* TutorialItemID = "coffee_pot";
    static constexpr const char* TutorialHintItemID = "snow_globe";
    static constexpr int JackEpisodeNumber = 12;

    static constexpr float OneDay = 86400;
    static constexpr DateTime InitialTime{.Year = 2017};

    // Seconds since InitialTime, whatever the player does to the device's clock. Keep the result in a double: as a
    // float it moves in steps of half a minute.
    static double GetGlobalTime();

    // Where the story engine's trace lines go: nowhere, unless somebody is debugging it.
    static void Log(std::string_view) {}
};
}
