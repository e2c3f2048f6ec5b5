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
    // The two rows of boxes, and the boxes in reading order with the label as a box's child. The lower row holds three.
    Node Panel1, Panel2;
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
