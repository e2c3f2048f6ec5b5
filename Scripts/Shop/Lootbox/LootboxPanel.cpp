/*
 * Opens a lootbox and lets the player tap its contents out one by one. Show makes the box and
 * finds its layout, Reveal puts them on screen, and OnTake removes elements until none is pending.
 * CloseAfterAward then settles the box and hides the panel. GiveRemaining is the other way out,
 * taking all that is left at once. _Box and _Layout are shared by these steps and must belong to
 * the same lootbox.
 */
#include "Scripts/Shop/Lootbox/LootboxPanel.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Application.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Shop/Lootbox/LootboxLayout.h"
#include "Scripts/Shop/Lootbox/OwedLootboxes.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/InputHold.h"

namespace Lanternfold
{
void LootboxPanel::OnCreated()
{
    BasePanel::OnCreated();
    _Hold = Owner()->Add<InputHold>();
}

Ref<LootboxLayout> LootboxPanel::FindLayout(const std::string& id) const
{
    const auto found = std::ranges::find_if(Layouts, [&](const auto& layout) { return layout->ID == id; });
    // Null when no layout carries the id, which Show treats as a failed opening.
    return found == Layouts.end() ? nullptr : *found;
}

void LootboxPanel::Show(const std::string& id, const std::string& source, bool black)
{
    // Ends whatever opening is under way.
    Dialog::Hide();

    _Layout = FindLayout(id);
    if (!_Layout)
        Log::Error("No lootbox layout <{0}>", id);
    else if (const LootboxConfig* config = DataBase::MetagameConfig().GetLootboxConfig(id))
        _Box.emplace(*config);
    if (_Box && _Box->Pending().empty())
        Log::Error("Lootbox <{0}> is empty", id);
    // Covers a missing layout, a missing config and a box with nothing in it.
    if (!_Box || _Box->Pending().empty())
    {
        _Box.reset();
        // Whoever waits for the panel to hide can still go on. The event is posted, so it is
        // raised after Show has returned and not in the middle of it.
        return Application::Post({this, [this] { HidedEvent.Raise(); }});
    }

    CustomAnalytics::Log(id, CustomAnalytics::Source, source);
    // No layout may show until Reveal turns on the chosen one, which on black happens after the
    // opening animation.
    for (const Ref<LootboxLayout>& layout : Layouts)
        layout->Owner()->SetActive(false);
    // Hide needs this later to choose the way of closing.
    _Black = black;
    BlackAnim->Owner()->SetActive(black);
    Owner()->BringToFront();
    Dialog::Show();
    if (black)
        PlayOpening(BlackAnim, {this, &LootboxPanel::Reveal});
    else
        Reveal();
}

void LootboxPanel::Reveal()
{
    _Layout->Owner()->SetActive(true);
    _Layout->Setup(*_Box);
    PlayOpening(_Layout->Anim);
}

void LootboxPanel::OnTake(LootboxElement element)
{
    // An element that is no longer pending is refused, so a second tap gives nothing and cannot
    // start the closing again.
    if (!_Box || !_Box->Take(element))
        return;
    Sound::Play(element == LootboxElement::Coins      ? SoundName::CoinsBuy
                : element == LootboxElement::Diamonds ? SoundName::DiamondBuy
                                                      : SoundName::AnyBuy);
    // The layout must have an entry for each element its box can hold, or this throws.
    const LootboxLayout::Element& taken = _Layout->Elements.at(element);
    taken.Object->TakesInput = false;
    taken.Anim->PlayForward();
    ShowAward(element, taken.Object->WorldPosition());

    if (element == LootboxElement::CustomizationCard)
        CustomizationCardGivenEvent.Raise();
    if (_Box->Pending().empty())
        StartRoutine(CloseAfterAward());
}

void LootboxPanel::OnTakeAny()
{
    // Takes one element per call, the first still pending.
    if (_Box && !_Box->Pending().empty())
        OnTake(*_Box->Pending().begin());
}

void LootboxPanel::ShowAward(LootboxElement element, Vec2 position)
{
    const int amount = _Box->AmountOf(element);
    switch (element)
    {
    case LootboxElement::Diamonds:
        return SpawnAward(position)->SetDiamond(amount);
    case LootboxElement::Coins:
        return SpawnAward(position)->SetCoin(amount);
    case LootboxElement::Hints:
        return SpawnAward(position)->SetHint(amount);
    case LootboxElement::Energy:
        return SpawnAward(position)->SetEnergy(amount);
    case LootboxElement::Food:
        // The burger stands for every food.
        for (int food = 0; food < amount; ++food)
            SpawnAward(position)->Setup(GameResourceType::Burger, 1);
        return;
    // The cards spawn no award; the element's own animation is all that plays.
    case LootboxElement::CollectionCard:
    case LootboxElement::CustomizationCard:
        return;
    }
}

Routine LootboxPanel::CloseAfterAward()
{
    // Settling and the request to save come before the wait, so neither depends on the panel
    // lasting through that second.
    OwedLootboxes::Settle(_Layout->ID);
    Profile::SaveAtEndOfFrame();
    _Hold->Take();
    co_await Seconds(1);
    Hide();
}

void LootboxPanel::Hide()
{
    // A second call on a hidden panel does nothing, so listeners are not told twice.
    if (!IsVisible())
        return;
    if (!_Black)
        return HideAndNotify();
    // On black the art goes first, and listeners hear of the hiding only after the closing
    // animation.
    _Layout->Owner()->SetActive(false);
    PlayClosing(BlackAnim, {this, &LootboxPanel::HideAndNotify});
}

void LootboxPanel::CloseDialog()
{
    // The back key is swallowed, so the panel stays until its contents are taken.
    Input::ConsumeBack();
}

void LootboxPanel::GiveRemaining()
{
    // Emptying _Box first means a repeated call finds nothing to give and a late tap is ignored.
    std::optional<OpenLootbox> box = std::exchange(_Box, std::nullopt);
    if (!box || box->Pending().empty() || !Profile::Exists())
        return;
    box->TakeAll();
    // The id is read from _Layout, so this has to run before Show picks another layout.
    OwedLootboxes::Settle(_Layout->ID);
    Profile::Save(false);
}
}
