/*
 * Builds the invite window and hands its changing parts to InviteFriendsDialog: the title, message
 * and button caption start out empty, and each friend's slot holds two nodes, one for an open
 * place and one for an invited friend.
 */
#include "Scenes/Kit/Kit.h"
#include "Scenes/Services/Services.h"
#include "Scripts/Services/Social/InviteFriendsDialog.h"

namespace Lanternfold
{
void BuildInviteFriends(Node canvas)
{
    auto [dialog, body] = Kit::Window<InviteFriendsDialog>(canvas, {.Size = {860, 470}, .Title = ""});
    dialog->Title = body.Title;

    const auto column = Kit::Column(body, 22);
    dialog->Message = Kit::Text(column).FontSize(28).Height(84);

    const auto line = Kit::Row(column, 8);
    // FriendCount sizes the array: too many names do not compile, while too few leave null
    // pointers, from which the path below cannot be built.
    const char* const friends[InviteFriendsDialog::FriendCount] = {"owl", "fox", "cat", "gull", "owl"};
    for (int i = 0; i < InviteFriendsDialog::FriendCount; ++i)
    {
        const auto slot = Kit::Panel(line, Kit::Skin::Inset).Size(108);
        dialog->Empty[i] = Kit::Picture(slot, Kit::Glyph("person"), 60).Tint(Kit::Colors::Mist.WithAlpha(0.35f));
        // The portrait and its check share one node, so a single switch covers both.
        const auto invited = Kit::Box(slot, "Invited").Fill();
        Kit::Portrait(invited, std::string("Art/Accounts/") + friends[i], 92);
        Kit::Picture(invited, Kit::Glyph("check"), 36).At(Anchor::BottomRight, {-2, 2}).Tint(Kit::Colors::Green);
        dialog->Invited[i] = invited;
    }
    Kit::Picture(line, Kit::Glyph("right"), 44).Tint(Kit::Colors::Brass);
    const auto prize = Kit::Box(line, "Prize").Size(132);
    Kit::Glow(prize, 220, Kit::Colors::Lamp.WithAlpha(0.5f));
    Kit::Picture(prize, Kit::Icon(GameResourceType::Burger), 124);

    // The chain ends in Caption, so the dialog's Button field receives the label and not the
    // button.
    dialog->Button = Kit::TextButton(column, "", Kit::Tone::Green, Kit::Glyph("share"))
                         .Width(320)
                         .Named("Share")
                         .OnClick(dialog, &InviteFriendsDialog::ShowNativeShare)
                         .Caption();
}
}
