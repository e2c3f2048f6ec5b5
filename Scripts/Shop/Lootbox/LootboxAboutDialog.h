// What a lootbox in the shop holds, shown before the player buys it.
#pragma once

#include "Scripts/UI/Dialogs/DialogAnimated.h"
#include "Scripts/UI/Localization/StringName.h"

namespace Lanternfold
{
class Label;

class LootboxAboutDialog : public Singleton<LootboxAboutDialog, DialogAnimated>
{
public:
    Ref<Label> Title;
    Ref<Label> Cost;
    // A box for each kind of resource, with the label as its child.
    std::vector<Ref<Label>> Count;
    // A picture for each kind of lootbox, named by its id, and the titles that go with them.
    std::vector<Node> Lootboxes;
    std::vector<StringName> LootboxesLocalization;
    // Once the window has closed: whether the player wants to buy.
    Callback<bool> BuyEvent;

    using DialogAnimated::Show;
    void Show(const std::string& productID);
    void CloseDialog() override;
    void OnBuy();

protected:
    void BackwardEndedHandler() override;

private:
    void ShowContents(const std::string& lootboxID);

    bool _Buy = false;
};
}
