// The map's two faces, and the list of locations on the second.
#include "Engine/Render/Image.h"
#include "Engine/UI/ScrollView.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/Story/Map/MapMarker.h"
#include "Scripts/Story/Map/UILocationPanel.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/InputHold.h"
#include "Scripts/UI/Rewards/UIAward.h"

namespace Lanternfold
{
namespace
{
// Those of the finished episodes; of the office, only what the story has opened.
std::vector<const LocationData*> ReplayableLocations()
{
    // These point into the profile's own records, which can be replaced, so use the list at once
    // and do not keep it.
    std::vector<const LocationData*> locations;
    // The walk stops at the first unfinished episode: with 0 and 1 completed and 2 not, episode 3
    // is not looked at.
    for (int index = 0; index < Profile::EpisodeCount() && Profile::GetEpisode(index).Completed(); ++index)
        for (const LocationData& location : Profile::GetEpisode(index).Locations)
            if (index > 0 || location.Unlocked)
                locations.push_back(&location);
    return locations;
}
}

// Brings both faces into the state the profile asks for without playing anything: slides and
// markers jump to where OnLocations or OnMap would have left them.
void EpisodeMapDialog::SetupMapLocations()
{
    const bool locations = Profile::Data().LocationPanel;
    LocationPanel->SetActive(locations);
    MapPanel->SetActive(!locations);
    for (const auto& slide : {LocationPanelAnim, MapPanelAnim})
        locations ? slide->JumpToEnd() : slide->JumpToStart();
    for (const auto& marker : ActiveMarkers())
        locations ? marker->Conceal() : marker->Anim->JumpToEnd();
}

void EpisodeMapDialog::ShowCity()
{
    // The flag is cleared in any case, but the faces are set up again only if the list was
    // showing.
    if (std::exchange(Profile::Data().LocationPanel, false))
        SetupMapLocations();
}

void EpisodeMapDialog::OnLocations()
{
    Sound::Play(SoundName::Click);
    TutorialOnLocationsEvent.Raise();
    Profile::Data().LocationPanel = true;
    // Input is held until the slide ends. Both faces stay active meanwhile, and the city is
    // switched off only in the handler, which also clears itself so that it runs once.
    _Hold->Take();
    LocationPanel->SetActive(true);
    MapPanelAnim->PlayForward();
    for (const auto& marker : ActiveMarkers())
        marker->Hide();
    LocationPanelAnim->PlayForward();
    LocationPanelAnim->ForwardEndedEvent.Set(this, [this] {
        LocationPanelAnim->ForwardEndedEvent.Clear();
        _Hold->Release();
        MapPanel->SetActive(false);
    });
}

void EpisodeMapDialog::OnMap()
{
    Sound::Play(SoundName::Click);
    Profile::Data().LocationPanel = false;
    _Hold->Take();
    // The city must be active again before its slide and markers play. The list goes only when its
    // own slide has run back.
    MapPanel->SetActive(true);
    MapPanelAnim->PlayBackward();
    for (const auto& marker : ActiveMarkers())
        marker->Show();
    LocationPanelAnim->PlayBackward();
    LocationPanelAnim->BackwardEndedEvent.Set(this, [this] {
        LocationPanelAnim->BackwardEndedEvent.Clear();
        _Hold->Release();
        LocationPanel->SetActive(false);
    });
}

Ref<UILocationPanel> EpisodeMapDialog::LocationCard(std::size_t index)
{
    // Cards are kept and used again, and the list grows by one at a time. Indices must therefore
    // be asked for in order: with three cards, 3 makes the fourth, while 4 would be out of range.
    if (index == _LocationCards.size())
        _LocationCards.push_back(Instantiate(LocationTemplate, LocationScroll->Content));
    _LocationCards[index]->OnSelectEvent.Set(this, &EpisodeMapDialog::OnLocationSelect);
    return _LocationCards[index];
}

void EpisodeMapDialog::SetupLocations()
{
    ProfileData& data = Profile::Data();
    const auto locations = ReplayableLocations();
    for (std::size_t i = 0; i < locations.size(); ++i)
    {
        const LocationData& location = *locations[i];
        const Ref<UILocationPanel> card = LocationCard(i);
        card->Setup(location.EpisodeID, location.LocationID, Owner(), -1);
        // With nothing saved, the first location becomes the selection. Storing it at once makes
        // the name non-empty, so the cards after it fail this test and are deselected.
        if (data.LastSelectedEpisode.empty() ||
            (data.LastSelectedEpisode == location.EpisodeID && data.LastSelectedLocation == location.LocationID))
        {
            data.LastSelectedEpisode = location.EpisodeID;
            data.LastSelectedLocation = location.LocationID;
            _LastSelectedLocationPanel = card;
            card->Select(true);
        }
        else
            card->Deselect(true);
    }
    // One disabled card closes the list. With four locations they use cards 0 to 3, the disabled
    // one is 4, and cards left from a longer list are switched off below.
    LocationCard(locations.size())->SetupDisabled();
    for (std::size_t i = 0; i < _LocationCards.size(); ++i)
        _LocationCards[i]->Owner()->SetActive(i <= locations.size());
    LocationScroll->SetVerticalPosition(data.LocationScrollPosition);
}

void EpisodeMapDialog::OnLocationSelect(Ref<UILocationPanel> panel)
{
    if (panel == _LastSelectedLocationPanel)
        return;
    // There may be no earlier card, for instance when the saved location is not in the list.
    if (_LastSelectedLocationPanel)
        _LastSelectedLocationPanel->Deselect(false);
    _LastSelectedLocationPanel = panel;
    panel->Select(false);
    // Saved so that SetupLocations can find the same card again when it rebuilds the list.
    Profile::Data().LastSelectedEpisode = panel->EpisodeID();
    Profile::Data().LastSelectedLocation = panel->LocationID();
}

void EpisodeMapDialog::UpdateLocationCost()
{
    for (const auto& card : _LocationCards)
        card->UpdateEnergyCost();
}

Ref<UIAward> EpisodeMapDialog::SpawnAward(Vec2 worldPosition, Node parent)
{
    return UIAward::Create(AwardTemplate, worldPosition, parent);
}
}
