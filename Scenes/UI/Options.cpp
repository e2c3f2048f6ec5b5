/*
 * Builds the settings window as a column of rows: sound and music, the language, the actions, the
 * links and, at the bottom, the reset. Every control calls a method of OptionsDialog. Only those
 * the dialog has to reach again later, such as the switches and the captions, are also stored in
 * its fields.
 */
#include "Scenes/UI/Options.h"

#include "Scenes/Kit/Kit.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/Options/OptionsDialog.h"

namespace Lanternfold
{
void BuildOptions(Node parent)
{
    auto [dialog, body] = Kit::Window<OptionsDialog>(parent, {.Size = {820, 620}, .Title = StringName::Options});
    const auto column = Kit::Column(body, 12, Anchor::Top).Fill({0, 10, 0, 0});

    // Two cells to a line take 2 * 368 + 12 = 748 of the window's 820, so a wider cell soon runs
    // out of room.
    const auto audio = Kit::Grid(column, {368, 88}, 2, 12);
    dialog->SoundToggle = Kit::Switch(Kit::Setting(audio, "sound", StringName::Sound))
                              .Named("SoundSwitch")
                              .OnClick(dialog, &OptionsDialog::OnSound);
    dialog->MusicToggle = Kit::Switch(Kit::Setting(audio, "music", StringName::Music))
                              .Named("MusicSwitch")
                              .OnClick(dialog, &OptionsDialog::OnMusic);

    // The caption between the arrows gets what the others leave. Globe, arrows and Apply need 44 +
    // 2 * 68 + 250 = 430, to which four gaps of 8 and the insets of 30 add 62. A long language
    // name has to fit in the rest. Stepping through the languages and applying one are separate
    // handlers.
    const auto language = Kit::Row(Kit::Panel(column, Kit::Skin::Inset).Height(96), 8).Fill({20, 0, 10, 0});
    Kit::Picture(language, Kit::Glyph("globe"), 44).Tint(Kit::Colors::Brass);
    Kit::RoundButton(language, Kit::Glyph("left"), Kit::Tone::Blue, 68).OnClick(dialog, &OptionsDialog::OnPrevLanguage);
    dialog->LanguageCaption = Kit::Text(language, {}, Kit::Heading).Flex();
    Kit::RoundButton(language, Kit::Glyph("right"), Kit::Tone::Blue, 68)
        .OnClick(dialog, &OptionsDialog::OnNextLanguage);
    Kit::TextButton(language, StringName::ChangeLangugage, Kit::Tone::Green, Kit::Glyph("check"))
        .Named("Apply")
        .Width(250)
        .OnClick(dialog, &OptionsDialog::ApplyLanguage);

    const auto actions = Kit::Row(column, 4);
    Kit::TextButton(actions, StringName::ContactSupport, Kit::Tone::Blue, Kit::Glyph("mail"))
        .Flex()
        .OnClick(dialog, &OptionsDialog::OnContact);
    Kit::TextButton(actions, StringName::RestartEpisode, Kit::Tone::Blue, Kit::Glyph("replay"))
        .Flex()
        .OnClick(dialog, &OptionsDialog::OnResetEpisode);
    // The one button of this row that is kept in a field, so the dialog can get at it after the
    // window is built. Its text comes from the settings' own strings and not from a StringName.
    dialog->ManageSubscriptionGO = Kit::PriceButton(actions, Localization::GetSettings("ManageSubscription"))
                                       .Named("ManageSubscription")
                                       .Flex()
                                       .OnClick(dialog, &OptionsDialog::OnManegeSubscription);

    const auto links = Kit::Row(column);
    Kit::LinkButton(links, StringName::PrivacyPolicy).Flex().OnClick(dialog, &OptionsDialog::OnPrivacyPolicy);
    Kit::LinkButton(links, StringName::TermsOfUse).Flex().OnClick(dialog, &OptionsDialog::OnTermsOfUse);
    // Whatever is added to the column after this stands below the line, which is why the reset
    // comes last in the code.
    Kit::Divider(column);

    // This text and the version hang on the body, not on the column, so they stay in the lower
    // corners and take no row. Both can be clicked, though they look like plain text.
    dialog->SupportID = Kit::Text(body, {}, Kit::Small)
                            .Named("SupportID")
                            .Plain()
                            .Align(Anchor::Left)
                            .Size(420, 64)
                            .At(Anchor::BottomLeft, {24, -6})
                            .OnClick(dialog, &OptionsDialog::OnPlayerClick);
    dialog->Version = Kit::Text(body, {}, Kit::Small)
                          .Named("Version")
                          .Align(Anchor::Right)
                          .Size(140, 64)
                          .At(Anchor::BottomRight, {-24, -6})
                          .OnClick(dialog, &OptionsDialog::OnVersionClick);

    // Red, on a line of its own below the others, since it erases at once.
    Kit::TextButton(Kit::Row(column), Localization::GetSettings("ResetGame"), Kit::Tone::Red, Kit::Glyph("trash"))
        .Named("ResetGame")
        .FontSize(20)
        .Size(370, 64)
        .OnClick(dialog, &OptionsDialog::OnResetGame);
}
}
