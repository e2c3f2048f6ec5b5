// What the two kinds of popup window share. Each lives for one showing, inside the PopupDesc that holds its frames.
#pragma once

#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"
#include "Scripts/Story/Popups/PopupConfig.h"
#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class PopupDialog : public Dialog
{
public:
    Ref<Image> Picture;
    Ref<Label> Caption;

protected:
    void ClosePopup()
    {
        Hide();
        Owner()->Parent()->Destroy();
    }

    const PopupConfig* _Config = nullptr;
};
}
