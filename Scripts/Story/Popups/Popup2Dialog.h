// A short film of stills that runs by itself: each caption waits, fades in, stays and fades out. A picture comes with
// its first caption and goes with its last.
#pragma once

#include "Scripts/Story/Popups/PopupDialog.h"

namespace Lanternfold
{
class Popup2Dialog : public PopupDialog
{
public:
    enum class State
    {
        Delay,
        Appear,
        Show,
        Dissapear
    };

    using Dialog::Show;
    void Show(const PopupConfig& config);

private:
    void OnFrame() override;
    const Popup2RecordDesc& Frame() const { return _Config->Frames[_Index]; }
    bool IsLastCaption() const { return _SubIndex + 1 == Frame().Captions.size(); }
    void SetupCaption();
    // Moves on to `next` once the present state has lasted that long. Gives how far along it is, from 0 to 1.
    float Advance(float seconds, State next);
    void Fade(float alpha, bool withPicture);
    void NextCaption();
    void Finish();

    std::size_t _Index = 0;
    std::size_t _SubIndex = 0;
    State _State = State::Delay;
    float _Timer = 0;
};
}
