// Sells one quest item for diamonds, from the pawnshop or from a quest's window.
#pragma once

#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"
#include "Scripts/UI/Dialogs/DialogAnimated.h"

namespace Lanternfold
{
class InventoryBuyItemDialog : public Singleton<InventoryBuyItemDialog, DialogAnimated>
{
public:
    Ref<Label> Title;
    Ref<Label> Cost;
    Ref<Image> Picture;

    using DialogAnimated::Show;
    void Show(int itemID);
    void CloseDialog() override;
    void OnBuy();

private:
    void Leave();

    int _Index = 0;
};
}
