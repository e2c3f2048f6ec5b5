// What a story search was for: shows the clue and marks it found, which lets the story go on.
#pragma once

#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"
#include "Scripts/UI/Dialogs/DialogAnimated.h"

namespace Lanternfold
{
class ClueDialog : public Singleton<ClueDialog, DialogAnimated>
{
public:
    Ref<Image> Photo;
    Ref<Label> Clue;

    void Show() override;
    void OnNext();

private:
    void BackwardEndedHandler() override;
};
}
