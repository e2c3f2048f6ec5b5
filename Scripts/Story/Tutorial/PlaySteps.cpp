#include "Scripts/Story/Tutorial/PlaySteps.h"

#include "Scripts/App/Globals.h"
#include "Scripts/Play/Hud/GameHogLayout.h"
#include "Scripts/Play/Hud/UICooldownButton.h"
#include "Scripts/Play/Modes/GameHogDialog.h"
#include "Scripts/Play/Picture/HogScene.h"
#include "Scripts/Play/Picture/HogWorld.h"
#include "Scripts/Play/Picture/WorldController.h"
#include "Scripts/Story/Conversation/MessageDialog.h"

namespace Lanternfold
{
namespace
{
// The list of what to find, in whichever of its three forms the play shows.
std::vector<Node> ItemList()
{
    const Ref<GameHogLayout> layout = GameHogDialog::Instance->Layout;
    return {layout->WordPanel, layout->IconPanel, layout->PairPanel};
}

// Neither the list nor the hint button is to be hidden by a bubble while the player looks.
std::vector<Node> PlayControls()
{
    std::vector<Node> controls = ItemList();
    controls.push_back(GameHogDialog::Instance->Layout->HintButton->Owner());
    return controls;
}

bool IsListed(std::string_view itemID)
{
    return std::ranges::any_of(HogScene::Instance->UIItems(),
                               [itemID](const auto& item) { return item && item->ID == itemID; });
}
}

void Tutorial_1::Show()
{
    std::vector<Node> lines;
    // With the speaker's name, which stands above the line; the player's has none.
    for (const Ref<UIBubble>& bubble : MessageDialog::Instance->Bubbles)
    {
        lines.push_back(bubble->Owner());
        if (bubble->Name)
            lines.push_back(bubble->Name->Owner()->Parent());
    }
    KeepClear = {MessageDialog::Instance->SkipButton->Owner()};
    Explain("t_1", Around(lines));
}

void Tutorial_1::OnClick(const PointerEvent&)
{
    Leave([this] {
        Hide();
        MessageDialog::Instance->OnNext();
    });
}

void Tutorial_2::Show()
{
    const Ref<GameHogLayout> layout = GameHogDialog::Instance->Layout;
    Lock(GameHogDialog::Instance);
    KeepClear = {layout->HintButton->Owner()};
    Explain("t_2", Around(ItemList()));
}

void TutorialFindItem::Show()
{
    // A player who comes to this step in some other search cannot be asked for an item that is not there.
    if (!IsListed(_ItemID))
        return Hide();
    const Ref<HogWorld> world = HogScene::Instance->World;
    Lock(GameHogDialog::Instance);
    KeepClear = PlayControls();
    GameHogDialog::Instance->Layout->Controller->ZoomOut(world->GetItem(_ItemID)->Owner()->WorldPosition());
    PointAt(_CaptionID, [this, world] { return Rect::Around(world->GetItemCanvasPosition(_ItemID), {130, 130}); });
    TapCatcher->SetActive(true);
}

void TutorialFindItem::OnClick(const PointerEvent& pointer)
{
    const Ref<HogWorld> world = HogScene::Instance->World;
    if (world->GetItem(pointer.Position) != _ItemID)
        return GameHogDialog::Instance->SpawnMissEffect(pointer.WorldPosition());
    Leave([this] {
        _Hold->Take();
        FinishAfter(WaitTime);
    });
    world->PickItemByID(_ItemID);
}

void Tutorial_4::Show()
{
    const Ref<GameHogDialog> play = GameHogDialog::Instance;
    Lock(play);
    KeepClear = ItemList();
    PointAt("t_4", Around(play->Layout->HintButton->Owner()));
    Hook(play->TutorialHintEvent, [this, play] {
        if (IsListed(Globals::TutorialHintItemID))
            play->HintItem(Globals::TutorialHintItemID);
        Leave([this, play] {
            Hide();
            play->Layout->HintButton->Setup();
        });
    });
}

// What the list leaves free of the screen: beside it on a wide screen, above it on a narrow one.
Rect TutorialZoom::PictureArea()
{
    Rect area = Rect::Around({0, 0}, Screen::CanvasSize());
    const Rect list = Around(ItemList())();
    if (list.Width() < list.Height())
        area.Max.x = std::min(area.Max.x, list.Min.x);
    else
        area.Min.y = std::max(area.Min.y, list.Max.y);
    return area;
}

void TutorialZoom::Show()
{
    Lock(GameHogDialog::Instance);
    HogScene::Instance->DisableUIItemsCollision();
    Advise(_ZoomIn ? "t_6" : "t_7", PictureArea);
    StartRoutine(WatchZoom());
}

Routine TutorialZoom::WatchZoom()
{
    constexpr float CloseEnough = 0.9f;
    const Ref<WorldController> camera = GameHogDialog::Instance->Layout->Controller;
    while (_ZoomIn ? camera->Zoom() >= CloseEnough : camera->Zoom() != 1)
        co_await NextFrame();
    Anim->PlayBackward();
    co_await Seconds(WaitTime);
    if (!_ZoomIn)
        HogScene::Instance->EnableUIItemsCollision();
    Hide();
}

void Tutorial_8::Show()
{
    Lock(GameHogDialog::Instance);
    Explain("t_8");
}
}
