// What a search from the map turns up: an item for the city's quests, which is the player's as soon as it is shown.
#pragma once

#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"
#include "Scripts/UI/Dialogs/DialogAnimated.h"

namespace Lanternfold
{
class InventoryItemDialog : public Singleton<InventoryItemDialog, DialogAnimated>
{
public:
    Ref<Image> Photo;
    Ref<Label> Item;

    void Show() override;
    void OnNext();

private:
    void BackwardEndedHandler() override;
};
}
