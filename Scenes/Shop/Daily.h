// What brings the player back: the daily challenge with its leaderboards, the gift calendar, the wheel and the events.
#pragma once

#include "Scenes/Kit/Kit.h"

namespace Lanternfold
{
struct MapSlots;

// In the lobby.
void BuildDailyButtons(const MapSlots& slots);
void BuildDailyChallenge(Node parent);
void BuildLeaderboard(Node parent);
void BuildDailyGift(Node parent);
void BuildEventMap(Node parent);
void BuildEventEntry(Node parent);

// In the play scene.
void BuildChallengeResult(Node parent);

// Scenes of their own.
void BuildChallengeProgress(Node root);
void BuildWheel(Node root);

// A picture of Content/Art/Daily.
Sprite DailyArt(std::string_view name);
// One for each event, from its folder there.
std::vector<Sprite> EventArt(std::string_view name);
// By GameResourceType.
std::vector<Sprite> ResourceIcons();
// A nodding arrow that asks for a tap on what is below it.
Kit::Piece<Image> HintArrow(Node parent);
}
