// One line of a sale page's contents, shown only when the bundle has any of it.
#pragma once

#include "Engine/Core/Strings.h"
#include "Engine/Text/Label.h"

namespace Lanternfold
{
class UISaleItemPanel : public Component
{
public:
    // Of the food, on a line that shows one.
    std::string ID;
    Ref<Label> Caption;

    void Setup(int amount)
    {
        Owner()->SetActive(amount > 0);
        Caption->SetText(ToText(amount) + "x");
    }
};
}
