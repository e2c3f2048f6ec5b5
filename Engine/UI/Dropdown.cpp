/*
 * Holds the options and the chosen index, and builds the list anew for each opening. A click puts
 * a cover under the topmost object of the scene, with a scrolling column of rows on it; a row
 * closes the list and sets the value, and the cover closes it without a choice. _List is set only
 * while a list is open.
 */
#include "Engine/UI/Dropdown.h"

#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollView.h"

namespace Lanternfold
{
void Dropdown::SetOptions(std::vector<std::string> options)
{
    _Options = std::move(options);
    // Brings the old index into the new range without an event: index 2 becomes 0 when one option
    // is left.
    SetValue(_Value, false);
}

void Dropdown::SetValue(int index, bool notify)
{
    // The inner max keeps the upper bound at 0 for an empty list, since clamp needs bounds in
    // order.
    const int before = std::exchange(_Value, std::clamp(index, 0, std::max(int(_Options.size()) - 1, 0)));
    if (Caption)
        Caption->SetText(_Options.empty() ? "" : _Options[_Value]);
    if (notify && _Value != before)
        ChangedEvent.Raise(_Value);
}

void Dropdown::OnPointerClick(const PointerEvent& pointer)
{
    if (IsInteractable() && !_List)
    {
        Node sceneRoot = Owner();
        while (sceneRoot->Parent() != SceneManager::World())
            sceneRoot = sceneRoot->Parent();
        _List = Instantiate([this](Node parent) { return BuildList(parent); }, sceneRoot);
    }
    Button::OnPointerClick(pointer);
}

// Caption must be set by now, as the rows take their style and tint from it.
Node Dropdown::BuildList(Node sceneRoot)
{
    constexpr float RowsShown = 6.5f;
    const Node cover = sceneRoot->AddChild("DropdownList")->Stretch();
    cover->Add<Button>()->OnClick(this, &Dropdown::CloseList);

    const Rect button = Owner()->WorldRect();
    const float height = std::min(button.Height() * std::min(float(_Options.size()), RowsShown), Screen::CanvasHeight);
    // The list hangs below the button but stops at the canvas's lower edge, over the button if
    // need be. On a canvas 1000 high, a list of 260 under a button ending at -400 starts at -500,
    // not -660.
    const float bottom = std::max(button.Min.y - height, -Screen::CanvasHeight / 2);
    const Node view = cover->AddChild("View")->SetSize({button.Width(), height});
    view->Position = {button.Center().x, bottom + height / 2};
    view->Add<Image>(ListColor);
    const Node rows = view->AddChild("Rows")->Dock(Anchor::Top, 0);
    rows->Add<LayoutGroup>(LayoutSettings{.StretchChildren = true, .FitHeight = true});
    view->Add<ScrollView>()->Content = rows;

    for (int index = 0; index < int(_Options.size()); ++index)
    {
        const Node row = rows->AddChild(_Options[index])->SetHeight(button.Height());
        row->Add<Image>(Caption->Tint.WithAlpha(index == _Value ? 0.2f : 0));
        row->AddChild("Caption")->Stretch({12, 0})->Add<Label>(_Options[index], Caption->Style, Caption->Tint);
        row->Add<Button>()->OnClick(this, [this, index] {
            CloseList();
            SetValue(index);
        });
    }
    return cover;
}

void Dropdown::CloseList()
{
    if (_List)
        std::exchange(_List, nullptr)->Destroy();
}

void Dropdown::OnDisabled()
{
    Button::OnDisabled();
    // The list stands under the scene's top object, not under this one, so it has to be taken down
    // here.
    CloseList();
}
}
