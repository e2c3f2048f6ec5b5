/*
 * Builds the tutorial for each kind of scene. Every public function creates a Steps, whose
 * constructor makes the TutorialDialog, and then adds the steps one by one. A step is a node with
 * its own component, filed in the host under its TutorialName and carrying the name of the step
 * that follows, if there is one. Steps derived from TutorialSpotlight also get the darkened
 * screen, the note with its portrait and the pointing hand.
 */
#include "Scenes/Story/Tutorial.h"

#include "Scenes/Kit/Kit.h"
#include "Scripts/Story/Tutorial/CaseFileSteps.h"
#include "Scripts/Story/Tutorial/FeatureSteps.h"
#include "Scripts/Story/Tutorial/PlaySteps.h"
#include "Scripts/Story/Tutorial/QuestSteps.h"
#include "Scripts/Story/Tutorial/TutorialDialog.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
namespace
{
// Kate does the explaining.
Node BuildBubble(Ref<TutorialSpotlight> step)
{
    // The hint to tap hangs below the note, and is kept clear of the light with it.
    step->BubbleRT = step->Owner()->AddChild("Bubble")->SetSize({580, 196});
    // In a bubble of 580 by 196 this leaves a note of 530 by 164. The 50 on the left makes room
    // for the portrait, which is shifted out by as much, and the 32 below for the hint, which
    // reaches 14 under the note.
    const auto note = Kit::Panel(step->BubbleRT, Kit::Skin::CardGold).Fill({50, 0, 0, 32});
    Kit::Portrait(note, "Art/Characters/kate/photo", 132).At(Anchor::Left, {-50, 0});
    // The portrait reaches 132 - 50 = 82 into the note, so the text starts at 98.
    step->Caption = Kit::Text(note, "", Kit::Ink).Named("Caption").Fill({98, 22, 28, 26}).Align(Anchor::Left);
    const auto hint = Kit::Text(note, Localization::GetTutorial("TapToGoOn"), Kit::Outlined).FontSize(20).Size(340, 28);
    step->TapHint = hint.At(Anchor::BottomRight, {-20, -14}).Align(Anchor::Right);
    return note;
}

// Ring and hand are children of one node, so moving that node moves both. The ring is centred on
// it and marks the spot; the hand is set off to the side.
void BuildHand(Ref<TutorialSpotlight> step)
{
    step->Hand = step->Owner()->AddChild("Hand");
    const auto ring = Kit::Picture(step->Hand, Kit::Decor::Ring, 110).At(Anchor::Center).Tint(Kit::Colors::Lamp);
    const auto hand = Kit::Picture(step->Hand, "Art/Map/hand", 84).At(Anchor::Center, {-38, -48}).Tilt(-35);
    Kit::Bob(hand, {-10, -12}, 0.9f);
    // The ring has faded out completely when the loop ends, so its jump from full size back to 0.3
    // can't be seen.
    ring.With<Animation>(Clip()
                             .Animate(ring, Property::Scale, {{0, 0.3f}, {0.9f, 1, Ease::OutCubic}})
                             .Animate(ring, Property::Alpha, {{0, 1}, {0.9f, 0}})
                             .Looping(),
                         true);
}

// Fills in the parts a spotlight step works with. The note is needed again at the end: the whole
// step fades in, but only the note springs up from 0.7 of its size.
void BuildSpotlight(Ref<TutorialSpotlight> step)
{
    const Node root = step->Owner();
    step->CustomImage = Kit::Box(root, "Spotlight").With<CustomImage>(Sprite(Kit::Skin::Spotlight));
    step->CustomImage->Tint = Color::Black.WithAlpha(0.62f);
    step->TapCatcher = Kit::Box(root, "TapCatcher").With<EmptyGraphics>();
    const Node note = BuildBubble(step);
    BuildHand(step);
    step->Anim = Kit::Animate(root, Clip()
                                        .Animate(root, Property::Alpha, {{0, 0}, {0.3f, 1}})
                                        .Animate(note, Property::Scale, {{0, 0.7f}, {0.35f, 1, Ease::OutBack}}));
}

// A helper for the time of building only. The steps live on as nodes under the host, so a Steps
// may go out of scope, or be a temporary, once they are added.
struct Steps
{
    Ref<TutorialDialog> Host;

    explicit Steps(Node parent) : Host(Kit::Overlay<TutorialDialog>(parent)) {}

    // The enum name serves as key and as node name: Add<Tutorial_1>(Skip) makes a node "Skip" with
    // a Tutorial_1 on it and no next step. Adding a name twice would replace the first entry,
    // while its node stayed under the host. Further arguments go to the step's component.
    template <class Step, class... Args>
    void Add(TutorialName name, std::optional<TutorialName> next = {}, Args... args) const
    {
        Host->Tutorials[name] = Make<Step>(std::string(EnumName(name)), next, args...);
    }

    // Does the building for Add, but files nothing, so the caller must keep the result itself.
    template <class Step, class... Args>
    Ref<Step> Make(std::string name, std::optional<TutorialName> next, Args... args) const
    {
        const Ref<Step> step = Kit::Box(Host->Owner(), name).template With<Step>(args...);
        step->Next = next;
        // Decided at compile time, since BuildSpotlight would not accept a step of another type.
        // Such a step stays a bare node with its component.
        if constexpr (std::derived_from<Step, TutorialSpotlight>)
            BuildSpotlight(step);
        return step;
    }
};
}

void BuildLobbyTutorial(Node parent)
{
    using enum TutorialName;
    const Steps steps(parent);
    steps.Add<Tutorial_1>(Skip);
    steps.Add<Tutorial_9>(TalkToKate);
    steps.Add<Tutorial_10>(JackButton);
    // The start of the longest chain here: Badge, IntroCityQuest, CityQuestButton,
    // CityQuestDialog, CityQuestSelectLocation. There it ends, for CityQuestComplete is a step of
    // its own that no other names as its next.
    steps.Add<Tutorial_15>(Badge, IntroCityQuest);
    steps.Add<Tutorial_16>(IntroCityQuest, CityQuestButton);
    steps.Add<Tutorial_17>(CityQuestButton, CityQuestDialog);
    steps.Add<Tutorial_18>(CityQuestDialog, CityQuestSelectLocation);
    steps.Add<Tutorial_19>(CityQuestSelectLocation);
    steps.Add<Tutorial_20>(CityQuestComplete);
    steps.Add<Tutorial_21>(NewEpisode);
    steps.Add<Tutorial_25>(OfficeCustomization);
    steps.Add<Tutorial_26>(OfficeButton);
    steps.Add<Tutorial_31>(LocationList);
    steps.Add<Tutorial_PeterTernerCasino>(PeterTernerCasino);
    steps.Add<Tutorial_VipSubscription>(VipSubscription);
    steps.Add<Tutorial_34>(AvatarIntro);
    steps.Add<Tutorial_35>(AvatarButton);
    steps.Add<Tutorial_Rate>(Rate);
    steps.Add<Tutorial_Share>(Share);
    // These two have no entry in the table under a TutorialName and are held in fields of the
    // host. The first still leads on to a step that is in the table.
    steps.Host->DailyChallengeIntro = steps.Make<Tutorial_29>("DailyChallengeIntro", PeterTernerCasino);
    steps.Host->DailyChallengeButton = steps.Make<Tutorial_30>("DailyChallengeButton", {});
}

void BuildPlayTutorial(Node parent)
{
    using enum TutorialName;
    // Two chains meet in HogTakeAll: one runs from HogList over the item and the hint, the other
    // from HogZoomIn over HogZoomOut.
    const Steps steps(parent);
    steps.Add<Tutorial_2>(HogList, HogItem);
    steps.Add<Tutorial_3>(HogItem, HogHint);
    steps.Add<Tutorial_4>(HogHint, HogTakeHint);
    steps.Add<Tutorial_5>(HogTakeHint, HogTakeAll);
    steps.Add<Tutorial_6>(HogZoomIn, HogZoomOut);
    steps.Add<Tutorial_7>(HogZoomOut, HogTakeAll);
    steps.Add<Tutorial_8>(HogTakeAll);
}

void BuildCaseFileTutorial(Node parent)
{
    using enum TutorialName;
    // Two separate pairs, one for the clue and one for the suspects; neither leads into the other.
    const Steps steps(parent);
    steps.Add<Tutorial_11>(JackClue, JackClueResearch);
    steps.Add<Tutorial_12>(JackClueResearch);
    steps.Add<Tutorial_13>(JackSuspects, JackDescription);
    steps.Add<Tutorial_14>(JackDescription);
}

void BuildRoomChooserTutorial(Node parent)
{
    Steps(parent).Add<Tutorial_27>(TutorialName::CustomizationSelect);
}

void BuildRoomEditorTutorial(Node parent)
{
    Steps(parent).Add<Tutorial_28>(TutorialName::CustomizationLocation);
}
}
