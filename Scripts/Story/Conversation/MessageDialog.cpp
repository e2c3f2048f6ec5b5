/*
 * Plays one conversation from a black screen back to a black screen. Open turns away an absent or
 * empty one, and otherwise resets the window and copies the config. After the fade, SetupRecord,
 * HidedCallback and SetupBubble hand each line on by callbacks: the old bubble shrinks, the
 * speaker comes in if need be, the new bubble grows. A line can be tapped away once its bubble is
 * open; OnNext then moves _Current on or calls End. _Config holds a value only while a
 * conversation runs, so late callbacks and button handlers test it first.
 */
#include "Scripts/Story/Conversation/MessageDialog.h"

#include "Engine/Core/Log.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Episodes/DefaultEpisodeConfig.h"
#include "Scripts/Data/Episodes/EpisodeLocalization.h"
#include "Scripts/Data/Episodes/EpisodeScriptConfig.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Features/Jack/JackDialog.h"
#include "Scripts/Story/GameAPI.h"
#include "Scripts/Story/Tutorial/TutorialDialog.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold
{
namespace
{
// On a wide screen the player's bubble moves this far into a side that nobody stands on.
constexpr float PlayerBubbleShift = 200;
constexpr int TapTutorialStep = 1;
}

void MessageDialog::OnCreated()
{
    Dialog::OnCreated();
    _Hold = Owner()->Add<InputHold>();
}

void MessageDialog::Show(const std::vector<std::string>& parameters)
{
    Open(LocalizationType::Episode, EpisodeScriptConfig::Instance->GetMessage(parameters.at(1)));
}

void MessageDialog::Show(const std::string& metagameID)
{
    Open(LocalizationType::Metagame, DefaultEpisodeConfig::Instance->GetMetagameMessageConfig(metagameID));
}

void MessageDialog::ShowEvent(const std::string& eventID)
{
    Open(LocalizationType::Event, DefaultEpisodeConfig::Instance->GetEventMessageConfig(eventID));
}

void MessageDialog::Show(const MessageConfig* config)
{
    Open(LocalizationType::Tutorial, config);
}

void MessageDialog::Open(LocalizationType type, const MessageConfig* config)
{
    _LocalizationType = type;
    if (config && config->Records.empty())
        Log::Error("Message without lines: {0}", config->ID);
    if (!config || config->Records.empty())
        return ForwardEndedHandler();
    Show();
    Setup(*config);
}

void MessageDialog::Show()
{
    Dialog::Show();
    if (TopDialog::Instance)
        TopDialog::Instance->Hide();
    // With no current bubble, the first SetupRecord has nothing to shrink and goes straight to
    // HidedCallback.
    _Bubble = BubbleName::None;
    for (const Ref<UIBubble>& bubble : Bubbles)
    {
        bubble->Anim->JumpToStart();
        bubble->Owner()->SetActive(false);
    }
    FullScreenButton->Owner()->SetActive(true);
    SkipButton->Owner()->SetActive(false);
    SkipButton->SetInteractable(true);
    AboutPanel->SetActive(false);
    ResetHint();
}

void MessageDialog::Setup(const MessageConfig& config)
{
    // This has to come first: IsPhoneCall reads _Config, not the parameter, and dereferences it
    // without a test.
    _Config = config;
    _Current = 0;
    BackImage->Setup(config.BackPicture);
    // With nobody on the right x becomes 200, otherwise 0. A narrow screen keeps the position it
    // has.
    if (Globals::WideScreen)
        PlayerBubbleRT->Position.x = config.RightCharacter.ID.empty() ? PlayerBubbleShift : 0;

    // A tap answers the phone; face to face it has to wait for the first line.
    FullScreenButton->SetInteractable(IsPhoneCall());
    if (IsPhoneCall())
    {
        Phone->Show(config);
        LeftCharacter->Owner()->SetActive(false);
        RightCharacter->Owner()->SetActive(false);
        // The phone stays Idle until the fade is over, so an early tap finds neither ringing to
        // cut short nor a line to leave.
        BlackDialog::FadeIn({this, [this] { Phone->Call({this, &MessageDialog::PhoneCallback}); }});
    }
    else
    {
        Phone->Owner()->SetActive(false);
        LeftCharacter->Setup(config.LeftCharacter, -1);
        RightCharacter->Setup(config.RightCharacter, 1);
        BlackDialog::FadeIn({this, &MessageDialog::SetupRecord});
    }
}

void MessageDialog::PhoneCallback()
{
    // On the phone there is no speaker for HidedCallback to place the left bubble by, so it gets
    // its place here, before the first line.
    Bubbles[std::size_t(BubbleName::Left)]->Owner()->SetLocalPosition(Phone->BubblePos);
    SetupRecord();
}

void MessageDialog::ResetHint()
{
    _Timer = Globals::MessageNextCaptionWaitTime;
    NextCaption->SetActive(false);
}

void MessageDialog::OnFrame()
{
    _Timer -= Time::Delta();
    // Once the caption is on, each later frame stops here, so the tutorial is asked once until
    // ResetHint starts a new wait.
    if (_Timer > 0 || NextCaption->IsActiveSelf() || !_Config)
        return;
    NextCaption->SetActive(true);
    if (TutorialDialog::Instance)
        TutorialDialog::Instance->Show(TapTutorialStep);
}

// Takes the line on screen away, if there is one, and then shows the current one.
void MessageDialog::SetupRecord()
{
    // Taps stay locked until ForwardCallback, so _Current cannot move on while the bubbles change.
    FullScreenButton->SetInteractable(false);
    if (const Ref<UIBubble> bubble = GetCurrentBubble())
        bubble->Hide({this, &MessageDialog::HidedCallback});
    else
        HidedCallback();
}

void MessageDialog::HidedCallback()
{
    if (!_Config)
        return;
    _Bubble = GetBubbleName(Line().Character);
    const Ref<UICharacter> speaker = GetCurrentCharacter();
    // When the left one speaks, the right one is dimmed. When the player speaks there is no
    // speaker, and both are lit.
    for (const Ref<UICharacter>& side : {LeftCharacter, RightCharacter})
        side->SetListening(speaker && side != speaker);
    if (!speaker)
        return SetupBubble();

    // The position is taken before MoveIn puts the speaker off screen; later, the bubble would be
    // placed by the starting point of the walk.
    GetCurrentBubble()->SetPosition(speaker->MouthPosition());
    if (speaker->Owner()->IsActiveSelf())
        return SetupBubble();
    // OnEndMoveIn gives this back, so it must run for every walk that starts here.
    _Hold->Take();
    speaker->MoveIn({this, &MessageDialog::OnEndMoveIn});
}

void MessageDialog::OnEndMoveIn()
{
    if (_Config)
        SetupBubble();
    // Released even if the player skipped the conversation during the walk; only the bubble
    // depends on _Config.
    _Hold->Release();
}

void MessageDialog::SetupBubble()
{
    const MessageRecordConfig& line = Line();
    const Ref<UIBubble> bubble = GetCurrentBubble();
    SetupFace(line.FaceIn);
    // A character without a localized entry gets an empty name, and SetName then hides the whole
    // plate.
    if (bubble->Name)
        bubble->SetName(EpisodeLocalization::HasCharacter(line.Character)
                            ? EpisodeLocalization::GetCharacterPhoneName(line.Character)
                            : "");
    bubble->Show({this, &MessageDialog::ForwardCallback},
                 GetStoryText(_LocalizationType, line.Phrase, EpisodeLocalization::GetMessage));
}

void MessageDialog::ForwardCallback()
{
    FullScreenButton->SetInteractable(true);
}

void MessageDialog::SetupFace(const std::string& faceID)
{
    if (const Ref<UICharacter> speaker = GetCurrentCharacter())
        speaker->SetupFace(faceID);
}

MessageDialog::BubbleName MessageDialog::GetBubbleName(const std::string& characterID) const
{
    if (characterID == Globals::Player)
        return BubbleName::Player;
    // In a call everybody but the player speaks from the left bubble, whatever the id, so a wrong
    // id is noticed only face to face.
    if (IsPhoneCall() || characterID == _Config->LeftCharacter.ID)
        return BubbleName::Left;
    if (characterID == _Config->RightCharacter.ID)
        return BubbleName::Right;
    // The words still get a bubble: the one that points at nobody.
    Log::Error("Wrong character <{0}> {1}", characterID, _Config->ID);
    return BubbleName::Player;
}

Ref<UIBubble> MessageDialog::GetCurrentBubble() const
{
    // None is -1 and would turn into a huge index, so it must be caught before the cast.
    return _Bubble == BubbleName::None ? nullptr : Bubbles[std::size_t(_Bubble)];
}

Ref<UICharacter> MessageDialog::GetCurrentCharacter() const
{
    // Below Left are None (-1) and Player (0), neither of which has a figure on the screen.
    if (IsPhoneCall() || _Bubble < BubbleName::Left)
        return nullptr;
    return _Bubble == BubbleName::Left ? LeftCharacter : RightCharacter;
}

void MessageDialog::OnNext()
{
    Sound::Play(SoundName::Click);
    ResetHint();
    // The tutorial's hint calls this too, and may do so at a moment when the button would not.
    if (!_Config || !FullScreenButton->IsInteractable())
        return;
    if (Phone->IsCalling())
    {
        // The slide of the phone and the opening of the first bubble follow, and taps stay locked
        // through both.
        FullScreenButton->SetInteractable(false);
        return Phone->Skip();
    }
    if (AboutPanel->IsActiveSelf())
        return AboutPanel->SetActive(false);
    // No line has been set up yet: the call is still fading in, or the phone is sliding aside
    // after it rang to the end by itself.
    if (_Bubble == BubbleName::None)
        return;

    // Line() goes by _Current, so the parting face has to be set before the index moves.
    SetupFace(Line().FaceOut);
    // With three records the index goes 0, 1, 2; the tap on the last line makes it 3, which equals
    // the size, and the conversation ends.
    if (++_Current == _Config->Records.size())
        return End();
    SkipButton->Owner()->SetActive(true);
    SetupRecord();
}

void MessageDialog::OnSkip()
{
    if (!_Config)
        return;
    Sound::Play(SoundName::Click);
    // The id must be logged before End, which empties _Config.
    CustomAnalytics::Log(CustomAnalytics::SkipMessage, Profile::ActiveEpisode().ID, _Config->ID);
    End();
}

void MessageDialog::End()
{
    if (const Ref<UIBubble> bubble = GetCurrentBubble())
        bubble->Hide();
    SkipButton->SetInteractable(false);
    FullScreenButton->Owner()->SetActive(false);
    // IsPhoneCall needs _Config, so the phone is hung up before the reset.
    if (IsPhoneCall())
        Phone->Hang();
    // From here on OnNext and OnSkip do nothing, so End cannot run twice during the fade.
    _Config.reset();
    BlackDialog::FadeOut({this, &MessageDialog::ForwardEndedHandler});
}

// Open comes here directly when there is nothing to play, so the story still hears that its window
// is completed. Event and Tutorial conversations need no more than Hide.
void MessageDialog::ForwardEndedHandler()
{
    // A listener may start the next conversation.
    const LocalizationType ended = _LocalizationType;
    Hide();
    if (ended == LocalizationType::Metagame)
        JackDialog::Instance->Show();
    else if (ended == LocalizationType::Episode)
        GameAPI::Instance->WindowCompleted(WindowType::Message);
}

void MessageDialog::OnPhonePhoto()
{
    if (_Config)
        ToggleAbout(Phone->Owner(), _Config->LeftCharacter.ID);
}

void MessageDialog::OnLeftCharacter()
{
    if (_Config)
        ToggleAbout(LeftCharacter->Owner(), _Config->LeftCharacter.ID);
}

void MessageDialog::OnRightCharacter()
{
    if (_Config)
        ToggleAbout(RightCharacter->Owner(), _Config->RightCharacter.ID);
}

void MessageDialog::ToggleAbout(Node over, const std::string& characterID)
{
    // The panel follows the same lock as the taps, so it cannot open while bubbles change.
    if (!FullScreenButton->IsInteractable())
        return;
    Sound::Play(SoundName::Click);
    AboutPanel->SetActive(!AboutPanel->IsActiveSelf());
    if (!AboutPanel->IsActiveSelf())
        return;
    AboutPanel->SetLocalPosition({over->LocalPosition().x, AboutPanel->LocalPosition().y});
    // The first line is the name.
    std::string about = EpisodeLocalization::GetCharacter(characterID);
    // "Ann\nA witness" becomes "<b>Ann</b>\nA witness". A text without a line break stays plain.
    if (const std::size_t nameEnd = about.find('\n'); nameEnd != about.npos)
        about = "<b>" + about.insert(nameEnd, "</b>");
    AboutText->SetText(std::move(about));
}
}
