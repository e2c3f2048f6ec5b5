// One clue of the case file. It is hidden until the story hands it out, locked until its turn comes, then offered for
// research, and in the end shown with what was learnt from it.
#pragma once

#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"

namespace Lanternfold
{
class UIJackCluePanel : public Component
{
public:
    Node Lock;
    // Holds everything that a locked clue keeps to itself.
    Node Back;
    Ref<Label> Number;
    Ref<Image> Picture;
    Node ResearchBtn;
    Node CostPanel;
    Ref<Label> ResearchCostValue;
    Ref<Label> Description;

    void Setup(int index, Callback<int> clickCallback);
    void OnResearch() { _ClickCallback(_Index); }

private:
    void SetupUpdate();

    int _Index = 0;
    Callback<int> _ClickCallback;
};
}
