// Catching a code. In a field of flickering digits one now and then stands still, and its key must be pressed before
// it moves on. A wrong or a missed digit clears the code.
#pragma once

#include "Engine/Render/Image.h"
#include "Scripts/App/Utils.h"
#include "Scripts/Minigames/Minigame.h"

#include <array>

namespace Lanternfold
{
class MinigamePassButton : public Component
{
public:
    static constexpr float LightDuration = 0.2f;

    Ref<Image> Frame;
    Ref<Image> Number;

    void Light(bool red);

private:
    void OnFrame() override;

    float _Timer = 0;
};

class MinigamePass : public Minigame
{
public:
    enum class AudioClipName
    {
        Denied,
        Granted,
        Click
    };

    enum class GameState
    {
        // Waiting to choose a cell.
        Change,
        // The chosen cell will hold its next digit.
        WaitNumber,
        HoldNumber,
        Denied,
        Granted
    };

    static constexpr Color Red = Utils::ToColor(255, 1, 0);
    static constexpr Color Green = Utils::ToColor(61, 255, 2);
    static constexpr float FieldStepX = 42;
    static constexpr float FieldStepY = 78;
    static constexpr float PasswordStepX = 64;

    // These two are by digit. The last sprite never shows in the field.
    std::vector<Ref<MinigamePassButton>> Buttons;
    std::vector<Sprite> Sprites;
    Node Denied;
    Node Granted;
    int Rows = 3;
    int Columns = 10;
    int PasswordCount = 5;
    float FieldChangeMinTime = 0.1f;
    float FieldChangeMaxTime = 0.2f;
    float NextNumberMinTime = 2;
    float NextNumberMaxTime = 3;
    float HoldNumberDuration = 2;
    float DeniedDuration = 2;
    // A cell of the field and a place of the code, and where each is built.
    Template<Image> Number;
    Node Field;
    Template<Image> PasswordSymbol;
    Node PasswordSymbols;
    Sprite Undescore;
    Ref<AudioSource> Audio;
    std::array<std::string, 3> Clips;

    void OnButtonClick(int index);
    GameState State() const { return _State; }
    std::optional<int> HeldDigit() const;

protected:
    void OnStarted() override;

private:
    struct FieldCell
    {
        Ref<Lanternfold::Image> Image;
        int Number = 0;
        float Timer = 0;
    };

    void OnFrame() override;
    void Reset();
    void NextNumber();
    void Flicker(int index);
    void Grant(int index);
    void Deny();
    int RandomDigit() const;
    void PlayClip(AudioClipName clip) const { Play(Audio, Clips[std::size_t(clip)]); }

    std::vector<Ref<Image>> _Password;
    std::vector<FieldCell> _Field;
    int _CurrentPass = 0;
    // The chosen cell.
    int _CurrentNumber = -1;
    float _Timer = 0;
    GameState _State = GameState::Change;
};
}
