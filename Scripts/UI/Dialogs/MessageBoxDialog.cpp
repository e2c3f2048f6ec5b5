/*
 * Fills the box anew on each Show and plays its opening. The other forms of Show all end in the
 * one with options. The buttons lead through Answer, which plays the closing and calls the stored
 * callback only at its end, while Hide closes without calling it.
 */
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"

#include "Engine/Input/Input.h"
#include "Platform/Device.h"
#include "Scripts/Story/GameAPI.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
namespace
{
constexpr float OkCaptionMargin = 80;
constexpr float MinMessageWidth = 424;
constexpr float FixedMessageWidth = 800;
constexpr float FixedMessageWidthWithIcon = 600;
// A longer text is set in smaller type.
constexpr float MaxMessageHeight = 440;
}

void MessageBoxDialog::OnCreated()
{
    Dialog::OnCreated();
    // Kept because Show overwrites the button's width to suit its caption.
    _OkButtonSize = OkButton->Size().x;
}

void MessageBoxDialog::Show(std::string title, std::string ok, std::string message, Callback<bool> callback,
                            const MessageBoxOptions& options)
{
    // This may finish a closing whose answer is still due. It has to happen before the new
    // callback is stored, or that one would hear the old answer.
    Dialog::Show();
    _Options = options;
    _Callback = std::move(callback);

    TitlePanel->SetActive(!title.empty());
    Title->SetText(std::move(title));
    OkButton->SetActive(!ok.empty());
    OkCaption->SetText(std::move(ok));
    // Beside a red cancel button OK keeps its first width; otherwise a caption 100 wide gives a
    // button of 180.
    OkButton->SetWidth(options.RedCancel ? _OkButtonSize : OkCaption->Measure().x + OkCaptionMargin);

    Icon->Owner()->SetActive(bool(options.Icon));
    Icon->Picture = options.Icon;
    IconBorder->SetActive(options.Border);
    SetMessage(std::move(message), options);

    CloseButton->SetActive(options.Cancel);
    RedCancelButton->SetActive(options.RedCancel);
    if (!options.RedCancelCaption.empty())
        RedCancelCaption->SetText(options.RedCancelCaption);
    PlayOpening(Anim);
}

void MessageBoxDialog::SetMessage(std::string message, const MessageBoxOptions& options)
{
    Message->Style.Size = options.FontSize;
    Message->Style.Rich = !options.PlainText;
    Message->SetText(std::move(message));

    const float widest = options.Icon ? FixedMessageWidthWithIcon : FixedMessageWidth;
    // Without an icon, a text 300 wide gives 424, one of 700.2 gives 701 and one of 1000 gives
    // 800.
    const float width =
        options.FixedWidth ? widest : std::clamp(std::ceil(Message->Measure().x), MinMessageWidth, widest);
    // The height depends on where the lines break, so it is measured at the width just chosen.
    Message->Owner()->SetSize({width, std::min(std::ceil(Message->Measure(width).y), MaxMessageHeight)});
}

void MessageBoxDialog::Show(StringName text, StringName ok, StringName link)
{
    ShowLink(Localization::Get(text), Localization::Get(ok), Localization::Get(link));
}

void MessageBoxDialog::Show(const std::vector<std::string>& parameters)
{
    // The first parameter is the window's name and is not read here.
    if (parameters.size() == 4)
        ShowLink(Localization::Get(parameters[1]), Localization::Get(parameters[2]), Localization::Get(parameters[3]));
    else if (parameters.size() == 2)
        Show("", Localization::Get(StringName::OK), Localization::Get(parameters[1]));
    GameAPI::Instance->ActionCompleted(ScriptActionType::ShowWindow, {"MessageBox"});
}

void MessageBoxDialog::ShowLink(std::string message, std::string ok, std::string url)
{
    const auto open = [url](bool confirmed) {
        if (confirmed)
            Device::Current().OpenUrl(url);
    };
    // The close button answers false, and then the link stays unopened.
    Show("", std::move(ok), std::move(message), open, {.Cancel = true});
}

void MessageBoxDialog::ShowNoVideo(Callback<bool> callback)
{
    Show(Localization::Get(StringName::VideoCaption), Localization::Get(StringName::VideoButton),
         Localization::Get(StringName::VideoMessage), std::move(callback));
}

void MessageBoxDialog::ShowSkipVideo(Callback<bool> callback)
{
    Show("", Localization::Get(StringName::VideoButton), Localization::Get(StringName::VideoNoRewardMessage),
         std::move(callback));
}

// Ends in HideAndNotify, so HidedEvent is raised, which Answer does not do.
void MessageBoxDialog::Hide()
{
    // An answer that is on its way is not taken back.
    if (!IsClosing())
        PlayClosing(Anim, {this, &MessageBoxDialog::HideAndNotify});
}

void MessageBoxDialog::CloseDialog()
{
    // Whether or not it closes the box, the key must not reach the windows behind it.
    Input::ConsumeBack();
    // A box with neither button stays open until OK.
    if (_Options.Cancel || _Options.RedCancel)
        OnClose();
}

void MessageBoxDialog::OnFullscreen()
{
    if (!_Options.Cancel && _Options.AllowFullscreenOK)
        OnOK();
}

void MessageBoxDialog::Answer(bool confirmed)
{
    // A second tap would otherwise replace the waiting call, and with it the first answer.
    if (IsClosing())
        return;
    Sound::Play(SoundName::Click);
    PlayClosing(Anim, [this, confirmed] {
        // The field is emptied and the object hidden before the call, so a callback that shows the
        // box again keeps its new content and callback.
        const Callback<bool> callback = std::exchange(_Callback, nullptr);
        Dialog::Hide();
        callback(confirmed);
    });
}
}
