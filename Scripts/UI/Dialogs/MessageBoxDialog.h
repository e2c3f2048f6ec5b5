// The game's one modal box, for errors, questions and notices. The callback hears true for OK and false for the close
// or cancel button, once the box has gone; it may open the box again. A Show on an open box replaces content and
// callback.
#pragma once

#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"
#include "Scripts/UI/Dialogs/Dialog.h"
#include "Scripts/UI/Localization/StringName.h"

namespace Lanternfold
{
struct MessageBoxOptions
{
    // Adds a close button, and the back key with it.
    bool Cancel = false;
    Sprite Icon;
    bool Border = true;
    float FontSize = 30;
    // A wide box for long texts; otherwise the box grows with its text.
    bool FixedWidth = false;
    // A tap beside a box without a close button counts as OK.
    bool AllowFullscreenOK = true;
    bool RedCancel = false;
    std::string RedCancelCaption;
    // For text from outside, such as a server's error, whose tags and links must not act.
    bool PlainText = false;
};

class MessageBoxDialog : public Singleton<MessageBoxDialog, Dialog>
{
public:
    Ref<SimpleAnimationComponent> Anim;
    Node TitlePanel;
    Ref<Label> Title;
    Node OkButton;
    Ref<Label> OkCaption;
    Ref<Label> Message;
    Node CloseButton;
    Node RedCancelButton;
    Ref<Label> RedCancelCaption;
    Ref<Image> Icon;
    Node IconBorder;

    using Dialog::Show;
    // An empty title or OK caption is left out.
    void Show(std::string title, std::string ok, std::string message, Callback<bool> callback = {},
              const MessageBoxOptions& options = {});
    // OK opens the address that `link` holds.
    void Show(StringName text, StringName ok, StringName link);
    // The story's form: the window's name and a text id, or those with the ids of an OK caption and a link. The story
    // goes on at once.
    void Show(const std::vector<std::string>& parameters);
    void ShowNoVideo(Callback<bool> callback = {});
    void ShowSkipVideo(Callback<bool> callback = {});

    // Closes without an answer.
    void Hide() override;
    void CloseDialog() override;

    void OnOK() { Answer(true); }
    void OnClose() { Answer(false); }
    void OnFullscreen();

protected:
    void OnCreated() override;

private:
    void ShowLink(std::string message, std::string ok, std::string url);
    void SetMessage(std::string message, const MessageBoxOptions& options);
    void Answer(bool confirmed);

    float _OkButtonSize = 0;
    Callback<bool> _Callback;
    MessageBoxOptions _Options;
};
}
