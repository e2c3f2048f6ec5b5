// Plays the game from wherever it stands. It may read any state, but acts only as a person can: by taps, drags, waiting
// and going away. It buys nothing and skips no puzzle.
#pragma once

#include "Tests/Support/Harness.h"

namespace Lanternfold
{
class AutoPlayer
{
public:
    // Raised before every move.
    Event<> MovingEvent;

    explicit AutoPlayer(Harness& game) : _Game(game) {}

    // Each gives the reason when it is stuck.
    std::optional<std::string> PlayUntil(const std::function<bool()>& done);
    // Until the story is at that record or beyond it.
    std::optional<std::string> PlayTo(int episode, int record);

    // The most searches that were played from the map between two episodes.
    int LongestGate() const { return _LongestGate; }

private:
    bool Act();
    void CountMapPlays();

    Harness& _Game;
    int _Episode = 0;
    int _MapPlays = 0;
    int _LongestGate = 0;
    bool _Searching = false;
};
}
