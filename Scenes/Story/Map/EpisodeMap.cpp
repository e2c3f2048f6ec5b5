/*
 * Builds the story map: a city with markers, a panel of locations, a sliding menu, and the rows
 * and columns of buttons around them. BuildEpisodeMap creates the EpisodeMapDialog and hands it
 * from builder to builder, each of which fills in the dialog's fields and binds its handlers.
 * MapSlots travels along and gathers the nodes that later builders put their buttons in, so a slot
 * must be filled before the builder that reads it runs. Siblings built later lie in front, which
 * makes the order of the calls matter for the picture and for taps as well.
 */
#include "Scenes/Story/Map/EpisodeMap.h"

#include "Engine/UI/ScrollBar.h"
#include "Scenes/Story/Map/LocationCard.h"
#include "Scenes/Story/Map/MapButtons.h"
#include "Scenes/Story/Map/MapFeatures.h"
#include "Scripts/Features/CityQuests/QuestCompletedAnim.h"
#include "Scripts/Features/CityQuests/UICityQuestButton.h"
#include "Scripts/Story/Map/EpisodeMapEnvironment.h"
#include "Scripts/Story/Map/StoryButtons.h"
#include "Scripts/Story/Map/UICaseButton.h"
#include "Scripts/Story/Map/UILocationPanel.h"

namespace Lanternfold
{
namespace
{
// The tips of the markers, all within what a 4:3 screen leaves between the two columns.
const Vec2 QuestSlots[] = {{-130, -40}, {140, 60}, {-300, 110}, {20, -150}, {310, 120}};
const Vec2 DailyChallengeSpot{290, -110};
const Vec2 EventSpot{-300, -150};

constexpr float BottomHeight = 124;

// Moves a picture in a straight line at constant speed, fading in over the first two seconds and
// out over the last two. The duration must be more than 4, or the alpha keys would be out of
// order; with 16, the picture is fully visible from 2 to 14.
Ref<Animation> Crossing(Node sky, const char* picture, Vec2 from, Vec2 to, float seconds)
{
    const auto traveller = Kit::Picture(sky, MapArt(picture)).At(Anchor::Center).Named(picture);
    // No size is given above, so the picture takes that of its art.
    traveller->SetNativeSize();
    return traveller.With<Animation>(
        Clip()
            .Animate(traveller, Property::X, {{0, from.x}, {seconds, to.x, Ease::Linear}})
            .Animate(traveller, Property::Y, {{0, from.y}, {seconds, to.y, Ease::Linear}})
            .Animate(traveller, Property::Alpha, {{0, 0}, {2, 1}, {seconds - 2, 1}, {seconds, 0}}));
}

void BuildEnvironment(Node city)
{
    const auto sky = Kit::Box(city, "Environment").With<EpisodeMapEnvironment>();
    sky->Anims = {Crossing(sky, "ferry", {-300, -300}, {520, -345}, 30),
                  Crossing(sky, "airship", {-700, 170}, {700, 260}, 44),
                  Crossing(sky, "gulls", {-420, -260}, {560, 120}, 16)};
    // Lanterns that were let go from the quays.
    Kit::Box(sky, "Lanterns")
        .With<ParticleSystem>(ParticleSettings{.Picture = Kit::Decor::Glow,
                                               .Rate = 2,
                                               .Loop = true,
                                               .PlayAutomatically = true,
                                               .Area = {1500, 600},
                                               .Life = {7, 11},
                                               .Speed = {8, 18},
                                               .Direction = {60, 100},
                                               .Size = {14, 30},
                                               .StartColor = Kit::Colors::Lamp,
                                               .FadeIn = 0.3f});
}

Ref<QuestCompletedAnim> BuildArrest(Node city, Vec2 slot)
{
    // The slot is the tip of a marker that is 128 high; 70 above it the scene plays about the
    // middle of the pin. The node has no size and just serves as the origin for the pictures.
    const auto arrest =
        Kit::Box(city, "Arrest").Size(0).At(Anchor::Center, slot + Vec2(0, 70)).With<QuestCompletedAnim>();
    // The pictures that follow lie in front of both lights.
    const auto red = Kit::Glow(arrest, 420, Color::Hex(0xff4030)), blue = Kit::Glow(arrest, 420, Color::Hex(0x3080ff));
    const auto crook = Kit::Picture(arrest, {}, 170).At(Anchor::Center);
    const auto sign = Kit::Picture(arrest, {}, 110).At(Anchor::Center);
    arrest->CrimeIcon = crook;
    arrest->Icon = sign;

    // The lights take turns every 0.22 s: red is lit at the odd flashes, blue at 2, 4, 6 and 8.
    // Leaving out 0 and 10 for blue makes both start and end dark, the last key falling at 2.2 s.
    KeyCurve redLight, blueLight;
    for (int flash = 0; flash <= 10; ++flash)
    {
        redLight.push_back({float(flash) * 0.22f, float(flash % 2)});
        blueLight.push_back({float(flash) * 0.22f, float(flash % 10 > 0 && flash % 2 == 0)});
    }
    // The sign swings out to the left and darts back at 1.15 s, and the crook tilts from 1.1 s on
    // as if struck. The times of the two belong together, so move them together. Both have shrunk
    // to nothing by 2.2 s.
    arrest->Anim = Kit::Animate(
        arrest,
        Clip()
            .Animate(red, Property::Alpha, redLight)
            .Animate(blue, Property::Alpha, blueLight)
            .Animate(sign, Property::X,
                     {{0, 0}, {0.4f, -130, Ease::OutCubic}, {0.9f, -140}, {1.15f, -70, Ease::InBack}})
            .Animate(sign, Property::Scale, {{0, 0.5f}, {0.4f, 1, Ease::OutBack}, {1.8f, 1}, {2.1f, 0, Ease::InBack}})
            .Animate(crook, Property::Scale, {{0.3f, 0}, {0.7f, 1, Ease::OutBack}, {1.9f, 1}, {2.2f, 0, Ease::InBack}})
            .Animate(crook, Property::Angle, {{1.1f, 0}, {1.2f, -12}, {1.4f, 6}, {1.6f, -3}}));
    return arrest.Hidden();
}

void BuildQuestReward(Ref<EpisodeMapDialog> map, Node city)
{
    // The animation and the hiding apply to the child Burst, while this outer node stays active
    // and keeps a position of its own.
    map->QuestRewardParent = city->AddChild("QuestReward");
    const Node burst = map->QuestRewardParent->AddChild("Burst");
    const auto rays = Kit::Rays(burst, 460);
    const auto sparks = Kit::Burst(burst, Kit::Colors::Lamp, 48);
    Clip clip;
    clip.Animate(rays, Property::Alpha, {{0, 0}, {0.3f, 1}, {1.8f, 1}, {2.4f, 0}})
        .At(0, {sparks, &ParticleSystem::Play});
    // The icons spread to x = -110, 0 and 110. Their height of 30 - |x| / 3 forms an arc, 30 in
    // the middle and about -7 at the sides, before they fly up and shrink away.
    float x = -110;
    for (const char* reward : {"experience", "badge", "coins"})
    {
        const auto icon = Kit::Picture(burst, Kit::Icon(reward), 104).At(Anchor::Center);
        clip.Animate(icon, Property::X, {{0, 0}, {0.6f, x, Ease::OutBack}})
            .Animate(icon, Property::Y,
                     {{0, 0}, {0.6f, 30 - std::abs(x) / 3, Ease::OutBack}, {1.7f, 10}, {2.4f, 320, Ease::InBack}})
            .Animate(icon, Property::Scale, {{0, 0}, {0.5f, 1, Ease::OutBack}, {2, 1}, {2.4f, 0}});
        x += 110;
    }
    // The clip is handed over once all three icons have added their curves to it.
    map->QuestReward = burst->Add<Animation>(clip);
    // Nothing of the reward shows until the burst is activated.
    burst->SetActive(false);
}

// Besides the city itself this fills slots.DailyChallenge and slots.Event, which is why the slots
// come in as a mutable reference.
void BuildCity(MapSlots& slots)
{
    const auto map = slots.Map;
    const auto city = Kit::Box(map->Owner(), "City");
    map->MapPanel = city;
    BuildEnvironment(city);
    slots.DailyChallenge = city->AddChild("DailyChallenge")->SetPosition(DailyChallengeSpot);
    slots.Event = city->AddChild("Event")->SetPosition(EventSpot);
    for (const Vec2 slot : QuestSlots)
    {
        const auto marker = Marker<UICityQuestButton>(city, {}).Named("Quest");
        // The marker handles its own tap, so the handler is bound to the component and not to the
        // map. The pin's pivot is its lower end, so Position sets where the tip points.
        marker.OnClick(marker, &UICityQuestButton::OnClick).Owner()->Position = slot;
        marker->Icon = marker.Icon();
        map->CityQuestButtons.push_back(marker);
    }
    // A loop of its own puts the arrests in front of all quest markers; in the loop above, later
    // markers would cover earlier arrests. Both lists follow QuestSlots, so equal indices mean the
    // same place.
    for (const Vec2 slot : QuestSlots)
        map->CompletedAnims.push_back(BuildArrest(city, slot));
    BuildQuestReward(map, city);

    // The menu button takes 6 to 118 from the right edge, so 124 leaves a gap of 6. The button
    // back to the city has the same position in the location panel.
    const auto button = MapButton(city, MapArt("locations"), MapWords("Locations")).At(Anchor::BottomRight, {-124, 8});
    map->LocationButton = button.OnClick(map, &EpisodeMapDialog::OnLocations);
    map->LocationButtonCenterRT = button->Squeezed;
    // The backdrop is no child of the city and doesn't fade with it, so a callback darkens it to
    // 0.4 while the city disappears. The lambda keeps its own copy of the reference, as it runs
    // after this function has returned.
    const Callback<float> dim{map, [map](float light) { map->Back->Tint = {light, light, light}; }};
    map->MapPanelAnim = Kit::Animate(
        city, Clip().Animate(dim, {{0, 1}, {0.35f, 0.4f}}).Animate(city, Property::Alpha, {{0, 1}, {0.35f, 0}}));
}

void BuildLocations(Ref<EpisodeMapDialog> map)
{
    const auto face = Kit::Box(map->Owner(), "LocationPanel");
    // The width is exact for three cards: 3 * 250, two gaps of 4 and a padding of 8 + 18 make 784.
    // Two rows need 2 * 222 + 4 + 20 = 468 of the 470. Changing LocationCardSize means changing
    // this too.
    const auto shelf = Kit::Box(face, "Shelf").Size(784, 470).At(Anchor::Center, {0, -4});
    map->LocationPanel = face;
    // The builder itself is stored, not a card, so that cards can be made on demand.
    map->LocationTemplate = BuildLocationCard;
    map->LocationScroll = Kit::ScrollList(shelf, {.Kind = LayoutKind::Grid,
                                                  .Spacing = 4,
                                                  .Padding = {8, 10, 18, 10},
                                                  .Align = Anchor::Top,
                                                  .CellSize = LocationCardSize,
                                                  .Columns = EpisodeMapDialog::MaxLocationsInContainer});
    // The bar is 12 wide and fits into the list's right padding of 18, clear of the cards.
    const auto track = Kit::Panel(shelf, Kit::Skin::Rounded).Tint(Kit::Colors::Shade).Dock(Anchor::Right, 12, {0, 16});
    const auto bar = track.Named("LocationScrollBar").With<ScrollBar>();
    bar->View = map->LocationScroll;
    bar->Handle = Kit::Panel(track, Kit::Skin::Rounded).Tint(Kit::Colors::Brass).Fill();

    MapButton(face, MapArt("town"), MapWords("City"))
        .At(Anchor::BottomRight, {-124, 8})
        .OnClick(map, &EpisodeMapDialog::OnMap);
    // The shelf rises from 120 below its place while the panel fades in.
    map->LocationPanelAnim =
        Kit::Animate(face, Clip()
                               .Animate(face, Property::Alpha, {{0, 0}, {0.25f, 1}})
                               .Animate(shelf, Property::OffsetY, {{0, -120}, {0.35f, 0, Ease::OutCubic}}));
}

// A map button with a news dot, bound to a handler of the dialog.
Ref<UINotificationButton> NewsButton(Ref<EpisodeMapDialog> map, Node parent, Sprite icon, Kit::Words words,
                                     void (EpisodeMapDialog::*handler)(), float captionWidth = 112)
{
    return Kit::NewsDot(MapButton(parent, std::move(icon), std::move(words), captionWidth).OnClick(map, handler));
}

// The insets keep a column below the top bar and above the buttons along the lower edge.
Kit::Piece<LayoutGroup> SideColumn(Node map, Vec2 edge)
{
    return Kit::Column(map, 6, Anchor::Top).Dock(edge, SideColumnWidth, {0, Kit::TopBarHeight + 6, 0, BottomHeight});
}

void BuildMenu(Ref<EpisodeMapDialog> map, Node offers)
{
    // How far the tray and the offers slide, which is also the tray's width. The tray overhangs
    // the screen by 24, so this distance takes it out of sight with 24 to spare.
    constexpr float Aside = SideColumnWidth + 40;
    const auto tray = Kit::Panel(map->Owner(), Kit::Skin::Plate).Named("MenuPanel");
    // As a raycast target the tray catches taps between its buttons that would otherwise reach the
    // map behind it.
    tray.Dock(Anchor::Right, SideColumnWidth + 40, {0, Kit::TopBarHeight - 10, -24, BottomHeight - 14})->RaycastTarget =
        true;
    // The insets of 14 and 26 leave 120 of the tray's 160, exactly SideColumnWidth, which the
    // captions below use in full.
    const auto menu = Kit::Column(tray, 0).Fill({14, 22, 26, 10});
    map->AchievementsButton = NewsButton(map, menu, Kit::Icon("trophy"), MapWords("AchievementTitle"),
                                         &EpisodeMapDialog::OnAchievments, SideColumnWidth);
    map->CollectionButton = NewsButton(map, menu, Kit::Icon("card"), MapWords("CollectionTitle"),
                                       &EpisodeMapDialog::OnCollections, SideColumnWidth);
    map->InventoryButton = NewsButton(map, menu, MapArt("pawnshop"), MapWords("InventoryShop"),
                                      &EpisodeMapDialog::OnInventory, SideColumnWidth);
    map->MostWantedButton = NewsButton(map, menu, MapArt("wanted"), MapWords("MostWantedTitle"),
                                       &EpisodeMapDialog::OnMostWanted, SideColumnWidth);
    MapButton(menu, MapArt("settings"), MapWords("Options"), SideColumnWidth)
        .OnClick(map, &EpisodeMapDialog::OnOptions);

    // Starts the tray off screen, in agreement with the first key of its animation.
    tray.Owner()->Offset.x = Aside;
    map->MenuPanelAnim =
        Kit::Animate(tray, Clip().Animate(tray, Property::OffsetX, {{0, Aside}, {0.3f, 0, Ease::OutCubic}}));
    // The offers leave by the same distance and in the same 0.3 s in which the tray comes in, as
    // both use the right edge.
    map->PopupRightPanel = Kit::Animate(offers, Clip().Animate(offers, Property::OffsetX, {{0, 0}, {0.3f, Aside}}));
    // A child of the map and not of the tray, so it stays in reach while the tray is away.
    map->MenuButton = Kit::NewsDot(MapButton(map->Owner(), Kit::Glyph("list"), MapWords("Menu"))
                                       .At(Anchor::BottomRight, {-6, 8})
                                       .OnClick(map, &EpisodeMapDialog::OnMenu));
}

// Each of these buttons carries a component that handles its own tap; the map just keeps
// references to them.
void BuildStoryButtons(const MapSlots& slots)
{
    const auto clue = StoryButton(slots.Story, MapArt("search"), MapWords("Search")).With<UIClueButton>();
    slots.Map->ClueButton = clue.OnClick(clue, &UIClueButton::OnClick);
    const auto minigame = StoryButton(slots.Story, MapArt("puzzle"), MapWords("Puzzle")).With<UIMinigameButton>();
    slots.Map->MinigameButton = minigame.OnClick(minigame, &UIMinigameButton::OnClick);
    const auto next = StoryButton(slots.Story, MapArt("next_case"), MapWords("NextCase")).With<UICaseButton>();
    slots.Map->CaseButton = next.OnClick(next, &UICaseButton::OnClick);
    next->Arrow =
        Kit::Picture(next, Kit::Glyph("down"), 64).Named("Arrow").Tint(Kit::Colors::Lamp).At(Anchor::Top, {0, 52});
    Kit::Bob(next->Arrow, {0, 14}, 0.8f);
}
}

Ref<EpisodeMapDialog> BuildEpisodeMap(Node parent)
{
    const auto map = Kit::Overlay<EpisodeMapDialog>(parent);
    map->Back = Kit::Backdrop(map, MapArt("city"));
    // Lets the backdrop take the taps that hit nothing in front of it.
    map->Back->RaycastTarget = true;
    map->AwardTemplate = Kit::Award;
    // Just Map is set here; BuildCity and the lines below fill in the rest before BuildMapFeatures
    // reads them.
    MapSlots slots{map};
    BuildCity(slots);
    BuildLocations(map);

    slots.Left = SideColumn(map, Anchor::Left).Named("LeftOffers");
    // The dialog and the slots share this one node.
    slots.Right = map->DailyRewardButtonPanel = SideColumn(map, Anchor::Right).Named("RightOffers");
    // Three buttons of 112 with two gaps of 4 take 344 of the 350.
    slots.Bottom =
        Kit::Row(map, 4, Anchor::BottomLeft).Named("Features").Size(350, BottomHeight).At(Anchor::BottomLeft, {6, 8});
    // Two story buttons of 170 fit side by side, and 150 is exactly their height.
    slots.Story = Kit::Row(map, 0, Anchor::Bottom).Named("Story").Size(350, 150).At(Anchor::Bottom, {40, 6});
    slots.Reputation = Kit::Box(map, "Reputation").Size(300, 64).At(Anchor::Top, {0, -Kit::TopBarHeight});
    // Needs the right column, since opening the menu pushes it aside.
    BuildMenu(map, slots.Right);
    // Created after the rows and columns, so it stays in front even of buttons that are added to
    // those later.
    slots.Tooltips = Kit::Box(map, "Tooltips");

    map->JournalButton =
        NewsButton(map, slots.Bottom, MapArt("journal"), StringName::JournalTitle, &EpisodeMapDialog::OnJournal);
    map->JackButton =
        NewsButton(map, slots.Bottom, MapArt("case_file"), StringName::MetagameJack, &EpisodeMapDialog::OnMetagame);
    // Looks the medal up by the node name that MapButton gives it; renaming it there would break
    // this.
    map->JackButtonCenterRT = map->JackButton->Owner()->Find("Medal");
    BuildStoryButtons(slots);
    BuildMapFeatures(slots);
    // Added after the features, so these two come below the offers in the right column.
    map->FacebookLikeButton =
        MapButton(slots.Right, MapArt("like"), MapWords("Like")).OnClick(map, &EpisodeMapDialog::OnLikeButton);
    map->InviteFriendsButton =
        MapButton(slots.Right, MapArt("invite"), MapWords("Invite")).OnClick(map, &EpisodeMapDialog::OnInviteFriends);
    return map;
}
}
