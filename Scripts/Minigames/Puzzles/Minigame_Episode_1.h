// Pairs behind shutters. Two are opened in a try; a pair stays open, and any other two slide shut again.
#pragma once

#include "Engine/Render/Image.h"
#include "Scripts/Minigames/Minigame.h"

namespace Lanternfold
{
struct Episode_1_Pair
{
    int A = 0;
    int B = 0;

    bool Check(int a, int b) const { return (a == A && b == B) || (a == B && b == A); }
};

class Episode_1_Panel : public Component
{
public:
    static constexpr float ShowHideTime = 1;

    // Where the open shutter stands.
    Vec2 EndPosition{0};

    // Slides it open, and shut.
    void Hide();
    void Show();
    bool IsOpen() const { return !_Image->RaycastTarget; }

protected:
    void OnCreated() override;

private:
    void SlideTo(Vec2 position);

    Vec2 _StartPosition{0};
    Ref<Image> _Image;
};

class Minigame_Episode_1 : public Minigame
{
public:
    std::vector<Ref<Episode_1_Panel>> Panels;
    // No two share a shutter.
    std::vector<Episode_1_Pair> Pairs;

    void OnClick(int index);

private:
    Routine ShutAgain(int first, int second);

    // The shutter that began this try.
    std::optional<int> _First;
    int _TotalCount = 0;
};
}
