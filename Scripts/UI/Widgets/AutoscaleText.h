// One line, such as a price, whose type shrinks without limit to stay within the width that it was built with.
#pragma once

#include "Engine/Text/Label.h"

namespace Lanternfold
{
class AutoscaleText : public Component
{
public:
    Ref<Lanternfold::Label> Label;

    explicit AutoscaleText(Ref<Lanternfold::Label> label) : Label(label), _DefaultFontSize(label->Style.Size) {}

    const std::string& Text() const { return Label->Text(); }

    void SetText(std::string text)
    {
        Label->Style.Size = _DefaultFontSize;
        Label->SetText(std::move(text));
        const float room = Label->Owner()->Size().x;
        if (const float width = Label->Measure().x; width > room)
            Label->Style.Size *= room / width;
    }

private:
    float _DefaultFontSize;
};
}
