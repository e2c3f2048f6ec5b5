/*
 * Settles turned discs on whole steps and checks the signs they show. Letting a disc go picks the
 * nearest step and starts a glide to it; its end raises the event that runs the check, which gives
 * up at the first repeated sign.
 */
#include "Scripts/Minigames/Puzzles/Minigame_Episode_12.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Log.h"
#include "Scripts/UI/Audio/Sound.h"

namespace Lanternfold
{
std::optional<Episode_12_PartDesc> Episode_12_PartDesc::FromText(std::string_view text)
{
    // Without an underscore both halves are the whole text, as npos + 1 wraps to 0. No name is
    // both a type and a colour, so the result is empty.
    const std::size_t split = text.find('_');
    const auto type = ParseEnum<Episode_12_PartType>(text.substr(0, split));
    const auto color = ParseEnum<Episode_12_PartColor>(text.substr(split + 1));
    return type && color ? std::optional(Episode_12_PartDesc{*type, *color}) : std::nullopt;
}

std::array<Episode_12_PartDesc, 2> Episode_12_Part::SingsAt(int offset) const
{
    return {Sings.at(offset), Sings[(offset + Sings.size() / 2) % Sings.size()]};
}

void Episode_12_Part::OnBeginDrag(const PointerEvent& event)
{
    Sound::Play(SoundName::Mg12);
    Tween::Stop(Owner());
    TurnedPiece::OnBeginDrag(event);
}

void Episode_12_Part::OnEndDrag(const PointerEvent&)
{
    // With 8 signs a step is 45 degrees: 350 rounds to step 8, so the disc glides on to 360 while
    // the offset wraps to 0.
    const int steps = RoundToInt(Owner()->Angle / StepAngle());
    _Offset = steps % int(Sings.size());
    Tween::Angle(Owner(), StepAngle() * float(steps),
                 {.Seconds = AnimTime, .Completed = {this, [this] { CompletedEvent.Raise(); }}});
}

void Minigame_Episode_12::OnCreated()
{
    Minigame::OnCreated();
    DragAtOnce();
    for (const auto& part : Parts)
        part->CompletedEvent.Set(this, &Minigame_Episode_12::Check);
}

void Minigame_Episode_12::Check()
{
    if (_Win)
        return;
    std::vector<Episode_12_PartDesc> shown;
    for (const auto& part : Parts)
        for (const Episode_12_PartDesc& sign : part->CurrentSings())
        {
            if (std::ranges::count(shown, sign) > 0)
                return;
            shown.push_back(sign);
        }
    _Win = true;
    Log::Info("WIN!");
    CompletedEvent.Raise();
}
}
