// The pause window of searches and minigames: sound, music, the way back in and the way out to the lobby.
#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/UI/Animation/SimpleAnimationComponent.h"
#include "Scripts/UI/Dialogs/Dialog.h"
#include "Scripts/UI/Widgets/SwitchButton.h"

namespace Lanternfold
{
class PauseDialog : public Singleton<PauseDialog, Dialog>
{
public:
    Ref<SimpleAnimationComponent> Anim;
    Ref<SwitchButton> SoundToggle;
    Ref<SwitchButton> MusicToggle;
    // For whoever opened the window: the player has chosen to go on, and the window has gone.
    Event<> BeforeClosedEvent;
    Event<> ClosedEvent;

    void Show() override;
    void CloseDialog() override { OnResume(); }

    void OnResume();
    void OnQuit();
    void OnSound();
    void OnMusic();

private:
    void ClosedHandler();
};
}
