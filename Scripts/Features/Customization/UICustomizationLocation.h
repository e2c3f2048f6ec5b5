// One room in the chooser: its picture, its name and how much of it is done.
#pragma once

#include "Engine/Text/Label.h"
#include "Scripts/Features/Customization/CustomizationConfig.h"

namespace Lanternfold
{
class UICustomizationLocation : public Component
{
public:
    Ref<Label> Caption;
    Callback<CustomizationName> ClickEvent;

    static const std::string& GetTitle(CustomizationName name);

    void Setup(CustomizationName name);
    void OnClick();

private:
    CustomizationName _Name = CustomizationName::KateOffice;
};
}
