// The pawnshop: every thing that a city quest can ask for, a row for each kind of quest, with how many the player
// holds. A tap on one offers it for diamonds.
#pragma once

#include "Engine/Text/Label.h"
#include "Engine/UI/ScrollView.h"
#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class InventoryDialog : public Singleton<InventoryDialog, Dialog>
{
public:
    Ref<ScrollView> Scroll;
    // By item id.
    std::vector<Ref<Label>> InventoryItemCount;

    // The screen is black when it is called.
    void Show() override;
    void CloseDialog() override;
    void OnClick(int itemID);

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    void UpdateCount(int itemID, int amount);
};
}
