// Tells a player who is short of energy how long a full bar will take, and leads on to the energy panel.
#pragma once

#include "Scripts/App/GameOptions.h"
#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class Label;

class LowEnergyDialog : public Singleton<LowEnergyDialog, Dialog>
{
public:
    Ref<SimpleAnimationComponent> Anim;
    Ref<Label> Timer;

    using Dialog::Show;
    // `type` is that of the play which was refused.
    void Show(PlayLocationType type);
    void Close();

    // The first time ever, it leads to the energy panel all the same.
    void OnClose();
    void OnAdd();

protected:
    void OnFrame() override;

private:
    void OpenEnergyPanel();

    PlayLocationType _PlayLocationType = PlayLocationType::Lobby;
};
}
