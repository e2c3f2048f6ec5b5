/*
 * Fills and places the tooltip bubble, then opens it through DialogAnimated.
 */
#include "Scripts/UI/Dialogs/AboutDialog.h"

#include "Engine/UI/LayoutGroup.h"
#include "Scripts/UI/Audio/Sound.h"

namespace Lanternfold
{
void AboutDialog::OnCreated()
{
    Dialog::OnCreated();
    Hide();
}

void AboutDialog::Show(std::string text, Node rt, Vec2 anchor, float gap)
{
    Caption->SetText(std::move(text));
    // The pivot mirrors the anchor: (1, 0.5) gives (0, 0.5), so the bubble's left edge meets the
    // target's right edge.
    RT->SetPivot(Vec2(1) - anchor);
    const Vec2 away{anchor.x >= 0.5f ? gap : -gap, anchor.y >= 0.5f ? gap : -gap};
    RT->SetWorldPosition(rt->WorldRect().At(anchor) + away);
    KeepOnScreen();
    DialogAnimated::Show();
}

void AboutDialog::KeepOnScreen()
{
    // The clamp needs the bubble's size for the new text, so the layout comes first.
    LayoutGroup::Force(RT);
    const Rect screen = Owner()->LocalRect();
    const Rect bubble = RT->LocalRect();
    RT->SetLocalPosition(glm::clamp(RT->LocalPosition(), screen.Min - bubble.Min, screen.Max - bubble.Max));
}

void AboutDialog::OnClose()
{
    Sound::Play(SoundName::Click);
    Close();
}
}
