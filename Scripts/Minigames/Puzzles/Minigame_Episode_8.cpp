/*
 * Lets the player sort tiles by swapping pairs. A tap on a misplaced tile marks it, and a tap on a
 * second misplaced one makes the two trade spots and numbers. Input stays blocked until the slide
 * ends, when the tiles are counted again and a full count completes the game.
 */
#include "Scripts/Minigames/Puzzles/Minigame_Episode_8.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Render/Image.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/UIManager.h"

namespace Lanternfold
{
bool Episode_8_Tile::Check()
{
    const bool inPlace = Position == Solution;
    Owner()->Get<Image>()->Tint = inPlace ? Color::White : Red;
    return inPlace;
}

void Episode_8_Tile::MoveTo(Vec2 pos, int position, Action completed)
{
    Position = position;
    Owner()->BringToFront();
    Tween::LocalPosition(Owner(), pos, {.Seconds = AnimTime, .Completed = std::move(completed)});
}

void Minigame_Episode_8::OnClick(int tile)
{
    const Ref<Episode_8_Tile> tapped = Tiles.at(tile);
    if (tapped->Check())
        return;
    if (!_Selected || _Selected == tapped)
    {
        Sound::Play(SoundName::Mg8Take);
        return Select(_Selected ? nullptr : tapped);
    }

    Sound::Play(SoundName::Mg8Put);
    UIManager::Block();
    // Both values are copied first, because MoveTo overwrites Position at once.
    const Vec2 spot = _Selected->Owner()->LocalPosition();
    const int position = _Selected->Position;
    // Both slides last AnimTime, so one callback serves the pair and matches the single Block with
    // a single Unblock.
    _Selected->MoveTo(tapped->Owner()->LocalPosition(), tapped->Position,
                      {this, &Minigame_Episode_8::CompletedHandler});
    tapped->MoveTo(spot, position);
    Select(nullptr);
}

void Minigame_Episode_8::Select(Ref<Episode_8_Tile> tile)
{
    _Selected = tile;
    Selection->SetActive(bool(tile));
    if (!tile)
        return;
    Selection->BringToFront();
    Selection->SetLocalPosition(tile->Owner()->LocalPosition());
}

void Minigame_Episode_8::CompletedHandler()
{
    UIManager::Unblock();
    // Counting visits every tile, and so refreshes every tint.
    if (std::ranges::count_if(Tiles, [](const auto& tile) { return tile->Check(); }) == std::ssize(Tiles))
        CompleteAfter(1);
}
}
