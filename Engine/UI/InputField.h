// One line of typed text. A tap gives it the keyboard; enter or a tap elsewhere takes it away.
#pragma once

#include "Engine/Input/Pointer.h"
#include "Engine/Text/Label.h"

namespace Lanternfold
{
class InputField : public Component, public PointerListener
{
public:
    Event<const std::string&> ChangedEvent;
    Event<const std::string&> EditEndedEvent;
    Ref<Label> Caption;
    // Shown while the field is empty.
    Node Placeholder;
    // Shows a dot for each character.
    bool Masked = false;
    int CharacterLimit = 4096;

    const std::string& Text() const { return _Text; }
    void SetText(std::string text);
    bool IsFocused() const { return _Focused; }

    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnCreated() override;
    void OnDisabled() override { _Focused = false; }

private:
    void OnFrame() override;
    void Type(char32_t character);
    void Refresh();

    std::string _Text;
    bool _Focused = false;
};
}
