/*
 * Fills a field with changing digits and asks the player to press the one that holds still. The
 * state goes from Change, a random wait, to WaitNumber, where a chosen cell waits for its next
 * flicker, to HoldNumber, where its digit can be pressed. A right press fills a password place and
 * returns to Change or, at the last place, ends in Granted. A wrong or early press, or a digit
 * held to the end of its time, leads to Denied and then to Reset. _Timer serves both the wait in
 * Change and the stay in Denied.
 */
#include "Scripts/Minigames/Puzzles/MinigamePass.h"

#include "Engine/Core/Random.h"
#include "Scripts/Minigames/MinigameDialog.h"

namespace Lanternfold
{
void MinigamePassButton::Light(bool red)
{
    Frame->Tint = Number->Tint = red ? MinigamePass::Red : MinigamePass::Green;
    _Timer = LightDuration;
}

void MinigamePassButton::OnFrame()
{
    // Counts only while above zero, so the tint returns to white once per flash.
    if (_Timer > 0 && (_Timer -= Time::Delta()) <= 0)
        Frame->Tint = Number->Tint = Color::White;
}

void MinigamePass::OnStarted()
{
    const auto place = [](const Template<Image>& builder, Node parent, Vec2 position) {
        const Ref<Image> image = Instantiate(builder, parent);
        image->Owner()->Position = position;
        image->Tint = Green;
        return image;
    };
    // Offsets from the centre: a count of 4 gives -1.5, -0.5, 0.5 and 1.5 steps.
    const auto fromMiddle = [](int index, int count) { return float(index) - float(count - 1) / 2; };

    Granted->SetActive(false);
    for (int i = 0; i < PasswordCount; ++i)
        _Password.push_back(place(PasswordSymbol, PasswordSymbols, {fromMiddle(i, PasswordCount) * PasswordStepX, 0}));
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            _Field.push_back({place(Number, Field,
                                    {fromMiddle(column, Columns) * FieldStepX, -fromMiddle(row, Rows) * FieldStepY})});
    Reset();
}

void MinigamePass::Reset()
{
    _CurrentPass = 0;
    NextNumber();
    PasswordSymbols->SetActive(true);
    Denied->SetActive(false);
    for (const auto& place : _Password)
        place->Picture = Undescore;
    for (FieldCell& cell : _Field)
    {
        cell.Timer = Random::Range(FieldChangeMinTime, FieldChangeMaxTime);
        cell.Number = RandomDigit();
        cell.Image->Picture = Sprites[cell.Number];
    }
}

void MinigamePass::NextNumber()
{
    _State = GameState::Change;
    // Matches no index, so until a cell is chosen each flicker is an ordinary one.
    _CurrentNumber = -1;
    _Timer = Random::Range(NextNumberMinTime, NextNumberMaxTime);
}

int MinigamePass::RandomDigit() const
{
    return Random::Range(0, int(Sprites.size()) - 1);
}

std::optional<int> MinigamePass::HeldDigit() const
{
    return _State == GameState::HoldNumber ? std::optional(_Field[_CurrentNumber].Number) : std::nullopt;
}

void MinigamePass::OnFrame()
{
    if (MinigameDialog::Instance->Pause() || _State == GameState::Granted)
        return;
    if (_State == GameState::Denied)
    {
        if ((_Timer -= Time::Delta()) <= 0)
            Reset();
        return;
    }

    if (_State == GameState::Change && (_Timer -= Time::Delta()) <= 0)
    {
        _State = GameState::WaitNumber;
        _CurrentNumber = Random::Range(0, int(_Field.size()));
    }
    for (int i = 0; i < std::ssize(_Field); ++i)
        if ((_Field[i].Timer -= Time::Delta()) <= 0)
            Flicker(i);
}

void MinigamePass::Flicker(int index)
{
    FieldCell& cell = _Field[index];
    const int digit = RandomDigit();
    // A flicker must show a change: drawing 4 over a 4 gives 3, and 0 over a 0 gives 1.
    cell.Number = digit != cell.Number ? digit : digit == 0 ? 1 : digit - 1;
    cell.Image->Picture = Sprites[cell.Number];

    if (index != _CurrentNumber)
        cell.Timer += Random::Range(FieldChangeMinTime, FieldChangeMaxTime);
    else if (_State == GameState::HoldNumber)
        Deny();
    else
    {
        // The cell's own timer now measures the hold; if it runs out before a press, the next
        // Flicker denies.
        cell.Timer = HoldNumberDuration;
        _State = GameState::HoldNumber;
    }
}

void MinigamePass::OnButtonClick(int index)
{
    if (_State == GameState::Denied || _State == GameState::Granted)
        return;
    PlayClip(AudioClipName::Click);
    // With no digit held the optional is empty and equals no index, so an early press is wrong as
    // well.
    const bool right = HeldDigit() == index;
    Buttons.at(index)->Light(!right);
    if (right)
        Grant(index);
    else
        Deny();
}

void MinigamePass::Grant(int index)
{
    _Password[_CurrentPass++]->Picture = Sprites[index];
    if (_CurrentPass < PasswordCount)
    {
        // Makes the pressed cell change in the next OnFrame, as an ordinary one, since NextNumber
        // drops it from _CurrentNumber.
        _Field[_CurrentNumber].Timer = 0;
        return NextNumber();
    }

    PlayClip(AudioClipName::Granted);
    PasswordSymbols->SetActive(false);
    Granted->SetActive(true);
    _State = GameState::Granted;
    CompletedEvent.Raise();
}

void MinigamePass::Deny()
{
    PlayClip(AudioClipName::Denied);
    PasswordSymbols->SetActive(false);
    Denied->SetActive(true);
    _Timer = DeniedDuration;
    _State = GameState::Denied;
}
}
