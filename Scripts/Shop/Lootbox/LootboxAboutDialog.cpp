/*
 * Describes a lootbox product and reports the player's choice after the window has closed. Show
 * finds the box's picture and title by id, and ShowContents lays out the amounts. OnBuy only
 * records the wish and closes; the end of the closing animation raises BuyEvent, with false unless
 * OnBuy came first.
 */
#include "Scripts/Shop/Lootbox/LootboxAboutDialog.h"

#include "Engine/Text/Label.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
void LootboxAboutDialog::Show(const std::string& productID)
{
    const ProductConfig* product = DataBase::MetagameConfig().GetProductConfig(productID);
    // An unknown product returns before anything in the window changes.
    if (!product)
        return;
    Owner()->BringToFront();
    DialogAnimated::Show();
    // The window is reused, and a yes from last time must not count now.
    _Buy = false;
    Cost->SetText(product->GetPrice());

    const GameResourceTypeConfig* entry = product->GetResource(GameResourceType::Lootbox);
    const std::string id = entry ? entry->ID : "";
    // Pictures and titles share an index, so a match at 2 takes title 2. With no match the first
    // title is used.
    std::size_t shown = 0;
    for (std::size_t index = 0; index < Lootboxes.size(); ++index)
    {
        Lootboxes[index]->SetActive(Lootboxes[index]->Name == id);
        if (Lootboxes[index]->Name == id)
            shown = index;
    }
    Title->SetText(Localization::Get(LootboxesLocalization.at(shown)));
    ShowContents(id);
}

// The kinds a box holds take the boxes in order; three of them make a row of their own.
void LootboxAboutDialog::ShowContents(const std::string& lootboxID)
{
    const LootboxConfig* found = DataBase::MetagameConfig().GetLootboxConfig(lootboxID);
    // An unknown id becomes an empty config, whose zero amounts leave both rows hidden.
    const LootboxConfig config = found ? *found : LootboxConfig();
    const std::pair<const char*, int> contents[] = {{UIOptions::CoinTagBig, config.Coins},
                                                    {UIOptions::GemTagBig, config.Diamonds},
                                                    {UIOptions::EnergyTagBig, config.Energy},
                                                    {UIOptions::BurgerTagBig, config.FoodCount},
                                                    {UIOptions::HintTagBig, config.Hints}};
    // From the label up to its box, and from there to the row.
    const auto rowOf = [](const Ref<Label>& box) { return box->Owner()->Parent()->Parent(); };
    // This counts kinds and not amounts. Coins 100, energy 5 and food 2 make three, so filling
    // starts at the first box of the lower row; with two or four kinds it starts at the very first
    // box.
    const bool oneRow = config.GetResourceCount() == 3;
    auto box =
        oneRow ? std::ranges::find_if(Count, [&](const auto& each) { return rowOf(each) == Panel2; }) : Count.begin();
    // An earlier lootbox may have left more boxes on than this one fills.
    for (const Ref<Label>& each : Count)
        each->Owner()->Parent()->SetActive(false);
    for (const auto& [tag, amount] : contents)
    {
        if (amount <= 0 || box == Count.end())
            continue;
        (*box)->Owner()->Parent()->SetActive(true);
        (*box++)->SetText(tag + ToText(amount));
    }
    // Rows come last, because a row is on only if one of its own boxes was switched on above.
    for (const Node& row : {Panel1, Panel2})
        row->SetActive(std::ranges::any_of(
            Count, [&](const auto& each) { return rowOf(each) == row && each->Owner()->Parent()->IsActiveSelf(); }));
}

void LootboxAboutDialog::OnBuy()
{
    _Buy = true;
    CloseDialog();
}

void LootboxAboutDialog::CloseDialog()
{
    Sound::Play(SoundName::Click);
    Close();
}

void LootboxAboutDialog::BackwardEndedHandler()
{
    DialogAnimated::BackwardEndedHandler();
    BuyEvent(_Buy);
}
}
