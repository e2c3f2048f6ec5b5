// A location's card: its picture, how far it is played, what its next game will be and costs, and a Play button while
// it is selected. The last card of the map's list is a teaser for the next episode instead.
#pragma once

#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"
#include "Scripts/App/Containers/Pairs.h"
#include "Scripts/App/GameOptions.h"
#include "Scripts/UI/Animation/SimpleAnimationComponent.h"

namespace Lanternfold
{
class InputHold;
struct LocationData;

class UILocationPanel : public Component
{
public:
    Ref<Image> Photo;
    Node SelectButton;
    Node PlayPanel;
    // Forward selects.
    Ref<SimpleAnimationComponent> PlayAnim;
    // It takes taps only while the card is fully selected.
    Node PlayButton;
    Ref<Label> EnergyValue;
    Node FlashlightIcon;
    Ref<Image> MecanicIcon;
    Node LootboxImage;
    Ref<Image> Progress;
    Ref<Label> ProgressValue;
    // By LocationGameType.
    std::vector<Sprite> MecanicIcons;
    Sprite GameCardsPreview;
    // What only a location shows, and what only the teaser does.
    Node LocationDetails;
    Node DisabledPanel;
    Node DisabledPanelWhite;
    Ref<Label> EpisodeName;
    Sprite Episode13Preview;

    Event<Ref<UILocationPanel>> OnSelectEvent;
    Event<> TutorialPlayEvent;

    // `awardParent` shows the energy that a play costs. `itemID` is the quest item to search for, or -1 for any.
    void Setup(std::string episodeID, std::string locationID, Node awardParent, int itemID);
    void Setup(const StringStringPair& pair, Node awardParent, int itemID)
    {
        Setup(pair.ID, pair.Value, awardParent, itemID);
    }
    void SetupDisabled();
    void Select(bool immediate);
    void Deselect(bool immediate);
    void UpdateEnergyCost();
    const std::string& EpisodeID() const { return _EpisodeID; }
    const std::string& LocationID() const { return _LocationID; }

    void OnSelect();
    void OnPlay();

protected:
    void OnCreated() override;

private:
    void SetDisabled(bool disabled);
    void ShowProgress(const LocationData& location);
    void ShowPlayPanel(bool shown);
    Routine StartPlay(PlayLocationType from);

    Ref<InputHold> _Hold;
    std::string _EpisodeID;
    std::string _LocationID;
    Node _AwardParent;
    int _ItemID = -1;
    bool _Selected = false;
    bool _Disabled = false;
};
}
