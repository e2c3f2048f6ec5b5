/*
 * Fills the places of the wall, row by row, with the ids from the profile, and opens a tooltip for
 * the photo that is clicked. Setup also remembers the place and the row of the last id. When
 * ShowLast is set, the wall scrolls to that row before the fade-in, and the photo is clicked once
 * the fade-in has ended.
 */
#include "Scripts/Features/MostWanted/MostWantedDialog.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/RunReset.h"
#include "Engine/UI/LayoutGroup.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/UI/Dialogs/AboutDialog.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
namespace
{
// A row this far down the wall scrolls it to its end.
constexpr float SnapDepth = 1000;

const RunReset ForgetShowLast([] { MostWantedDialog::ShowLast = false; });
}

void MostWantedDialog::Show()
{
    Dialog::Show();
    Setup();
    BlackDialog::FadeIn({this, &MostWantedDialog::FadedInHandler});
}

void MostWantedDialog::FadedInHandler()
{
    // The exchange clears the request as it is read, so a later opening does not repeat it.
    if (std::exchange(ShowLast, false))
        _LastPanel->Click();
}

void MostWantedDialog::Setup()
{
    Profile::Data().MostWantedNotification = 0;
    const std::vector<std::string>& ids = Profile::MostWantedData().IDs;
    auto id = ids.begin();
    for (const auto& row : Containers)
        for (const auto& place : row->Panels)
        {
            if (id == ids.end())
            {
                place->Setup({}, "");
                continue;
            }
            place->Setup(GetPhoto(*id), *id);
            place->ClickEvent.Set(this, &MostWantedDialog::ClickHandler);
            // The iterator reaches the end just once, on the place of the last id. With more ids
            // than places it never does, and the last place and row are not set here.
            if (++id == ids.end())
            {
                _LastPanel = place;
                _LastContainer = row;
            }
        }

    // An empty wall has no newest photo, and an overfull one no place for it.
    ShowLast = ShowLast && _LastPanel;
    if (ShowLast)
        SnapTo();
}

void MostWantedDialog::SnapTo()
{
    const Node wall = Scroll->Content;
    const Node row = _LastContainer->Owner();
    // The rectangles read below come from the layout, so it has to be brought up to date first.
    LayoutGroup::Force(wall);
    Scroll->Velocity = {0, 0};
    // The row's depth is measured from the top edge of the wall down to the row's centre: a top at
    // y 0 and a centre at -400 give 400. The scroll position runs the other way, from 1 at the top
    // to 0 at the end.
    const float depth = wall->LocalRect().Max.y - wall->WorldToLocal(row->WorldRect().Center()).y;
    const float share = float(row->SiblingIndex()) / float(wall->ChildCount());
    Scroll->SetVerticalPosition(Clamp01(1 - (Scroll->Owner()->AnchorMin().y + depth + share) / SnapDepth));
}

Sprite MostWantedDialog::GetPhoto(const std::string& id)
{
    const std::string path = Format("Art/Characters/{0}/photo", id);
    if (Sprite::Exists(path))
        return path;
    Log::Error("Photo not found <{0}>", id);
    return {};
}

void MostWantedDialog::ClickHandler(const std::string& id, Node rt, Vec2 anchor, float gap)
{
    // Stops a wall that is still gliding, because the tooltip attaches to a photo that would move
    // on without it.
    Scroll->Velocity = {0, 0};
    const std::string name = UIOptions::ColorStartTag + Localization::GetMostWantedName(id) + UIOptions::ColorEndTag;
    AboutDialog::Instance->Show(name + "\n" + Localization::GetMostWantedDescription(id), rt, anchor, gap);
}
}
