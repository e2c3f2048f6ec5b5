/*
 * Hangs the most-wanted posters on a full-screen cork wall, in a scroll list of rows. One function
 * makes the stage, the dialog and the rows, and calls a helper for each place. The components end
 * up linked from the dialog to its rows and from each row to its places, in building order. Photos
 * and names are left empty here.
 */
#include "Scenes/Features/MostWanted.h"

#include "Scenes/Kit/Kit.h"
#include "Scenes/Kit/ScrollTrack.h"
#include "Scripts/Features/MostWanted/MostWantedDialog.h"

namespace Lanternfold
{
namespace
{
// One place for the criminal of each episode and each event.
constexpr std::array PlacesInRows{5, 4, 5};
// Fourteen places share seven tilts, so the pattern repeats: place 7 leans like place 0.
constexpr std::array Tilts{2.5f, -1.5f, 1.0f, -3.0f, 2.0f, -2.0f, 3.0f};

Ref<UIMostWantedPanel> BuildPlace(Node row, int number)
{
    const auto place = Kit::Box(row, Format("Place{0}", number)).Size(186, 252).With<UIMostWantedPanel>();
    place->Frame = Kit::Panel(place, Sprite("Art/CaseFile/vacant"));

    // The photo, name and pin are children of the poster, so they lean with it while the frame
    // behind stays straight.
    const auto poster = Kit::Panel(place, Sprite("Art/CaseFile/poster"))
                            .Named("Poster")
                            .Tilt(Tilts[number % Tilts.size()])
                            .OnClick(place, &UIMostWantedPanel::OnClick);
    place->Poster = poster;
    place->Photo = Kit::Picture(poster, {}, 148).At(Anchor::Top, {0, -30});
    place->Name = Kit::Text(poster, {}, Kit::InkHeading).FontSize(21).Dock(Anchor::Bottom, 54, {16, 0, 16, 17});
    Kit::Picture(poster, Kit::Decor::Pin, 40).At(Anchor::Top, {0, 6});
    return place;
}
}

void BuildMostWanted(Node root)
{
    const Kit::Stage stage = Kit::BuildStage(root);
    auto [wall, body] = Kit::FullScreen<MostWantedDialog>(
        stage.Screens, {.Backdrop = Kit::Backdrops::Cork, .Title = StringName::MostWantedTitle});
    wall->Scroll =
        Kit::WithScrollBar(Kit::ScrollList(body, {.Spacing = 16, .Padding = {0, 114, 0, 70}}).Fill({0, -100, 6, -20}));

    // Runs on across the rows, so the second row starts at Place5 and the third at Place9.
    int number = 0;
    for (const int places : PlacesInRows)
    {
        const auto row = Kit::Row(wall->Scroll->Content, 10).With<UIMostWantedContainer>();
        for (int column = 0; column < places; ++column)
        {
            const auto place = row->Panels.emplace_back(BuildPlace(row, number++));
            // The tooltip opens towards the middle of the wall.
            place->AboutAnchor = column * 2 < places ? Anchor::Right : Anchor::Left;
        }
        wall->Containers.push_back(row);
    }
}
}
