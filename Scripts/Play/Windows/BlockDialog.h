// The lock-out for tapping wildly. It counts a few seconds down while the play's own clock runs on.
#pragma once

#include "Engine/Core/Numbers.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"
#include "Scripts/App/Globals.h"
#include "Scripts/UI/Dialogs/Dialog.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/Localization/StringName.h"

namespace Lanternfold
{
class BlockDialog : public Singleton<BlockDialog, Dialog>
{
public:
    Ref<Label> Caption;
    // Runs down with the wait.
    Ref<Image> Dial;

    void Show() override
    {
        Dialog::Show();
        _Timer = Globals::MissBlockBan;
        Refresh();
    }

private:
    void OnFrame() override
    {
        _Timer = std::max(_Timer - Time::Delta(), 0.0f);
        Refresh();
        if (_Timer == 0)
            Hide();
    }

    void Refresh()
    {
        Caption->SetText(Localization::Get(StringName::HogContinue, CeilToInt(_Timer)));
        Dial->FillAmount = _Timer / Globals::MissBlockBan;
    }

    float _Timer = 0;
};
}
