// A conversation, face to face or on the phone: one line at a time, a tap anywhere for the next. A tap on somebody
// tells who they are. It comes out of black and ends in black, raising HidedEvent. The lobby and the case file each
// have one.
#pragma once

#include "Engine/UI/Button.h"
#include "Scripts/Story/Conversation/UIBubble.h"
#include "Scripts/Story/Conversation/UICharacter.h"
#include "Scripts/Story/Conversation/UIPhone.h"
#include "Scripts/Story/LocalizationType.h"
#include "Scripts/UI/Adaptation/UIBackImage.h"
#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class MessageDialog : public Singleton<MessageDialog, Dialog>
{
public:
    enum class BubbleName
    {
        None = -1,
        Player,
        Left,
        Right
    };

    Ref<UIBackImage> BackImage;
    // By BubbleName. The left one also serves the other party of a call.
    std::array<Ref<UIBubble>, 3> Bubbles;
    Ref<UICharacter> LeftCharacter;
    Ref<UICharacter> RightCharacter;
    Ref<UIPhone> Phone;
    Ref<Button> SkipButton;
    Ref<Button> FullScreenButton;
    Node AboutPanel;
    Ref<Label> AboutText;
    // The hint for a player who does not tap.
    Node NextCaption;
    Node PlayerBubbleRT;

    // With any of these, a conversation that cannot be found is over at once.
    // The story's form: the window's name and the conversation's id. It reports to the story.
    void Show(const std::vector<std::string>& parameters);
    // About a clue of the case file, which opens again afterwards.
    void Show(const std::string& metagameID);
    void ShowEvent(const std::string& eventID);
    // With the tutorial's texts.
    void Show(const MessageConfig* config);
    void Hide() override { HideAndNotify(); }

    void OnNext();
    void OnSkip();
    void OnPhonePhoto();
    void OnLeftCharacter();
    void OnRightCharacter();

private:
    void OnCreated() override;
    // Counts down to the hint, and leaves the back key alone.
    void OnFrame() override;

    void Show() override;
    void Open(LocalizationType type, const MessageConfig* config);
    void Setup(const MessageConfig& config);
    void ResetHint();
    void PhoneCallback();
    void SetupRecord();
    void HidedCallback();
    void OnEndMoveIn();
    void SetupBubble();
    void ForwardCallback();
    void SetupFace(const std::string& faceID);
    void ToggleAbout(Node over, const std::string& characterID);
    void End();
    void ForwardEndedHandler();

    bool IsPhoneCall() const { return _Config->DialogType != MessageDialogType::Usual; }
    const MessageRecordConfig& Line() const { return _Config->Records.at(_Current); }
    BubbleName GetBubbleName(const std::string& characterID) const;
    Ref<UIBubble> GetCurrentBubble() const;
    // Empty for the player and on the phone.
    Ref<UICharacter> GetCurrentCharacter() const;

    Ref<InputHold> _Hold;
    float _Timer = 0;
    LocalizationType _LocalizationType = LocalizationType::Episode;
    BubbleName _Bubble = BubbleName::None;
    std::optional<MessageConfig> _Config;
    std::size_t _Current = 0;
};
}
