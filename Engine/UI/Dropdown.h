// A button that opens a list of options below itself, in front of everything else in its scene.
#pragma once

#include "Engine/Text/Label.h"
#include "Engine/UI/Button.h"

namespace Lanternfold
{
class Dropdown : public Button
{
public:
    Event<int> ChangedEvent;
    // Shows the chosen option, and lends the list its type and colour.
    Ref<Label> Caption;
    Color ListColor = Color::Hex(0x202830);

    const std::vector<std::string>& Options() const { return _Options; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _Value; }
    void SetValue(int index, bool notify = true);

    void OnPointerClick(const PointerEvent& pointer) override;

protected:
    void OnDisabled() override;

private:
    Node BuildList(Node sceneRoot);
    void CloseList();

    std::vector<std::string> _Options;
    int _Value = 0;
    Node _List;
};
}
