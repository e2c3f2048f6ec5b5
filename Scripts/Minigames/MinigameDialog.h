// The frame around every puzzle: its rule, a countdown to a free skip, a skip for diamonds, restart, pause and the way
// out. A win goes back into the story or into the running event.
#pragma once

#include "Engine/Serialization/Fields.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/Button.h"
#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class UIBackImage;

enum class MinigameType
{
    Episode,
    Event
};
BOOST_DESCRIBE_ENUM(MinigameType, Episode, Event)

class MinigameDialog : public Singleton<MinigameDialog, Dialog>
{
public:
    float WaitTime = 2.5f;
    Lanternfold::MinigameType MinigameType = Lanternfold::MinigameType::Episode;
    // An event step's rule, in the event texts.
    std::string LocalizationID;
    Ref<Button> PayButton;
    Ref<Label> PriceValue;
    Ref<Label> PriceCaption;
    Ref<Button> CompleteButton;
    Ref<Label> CompleteCaption;
    Ref<Label> Timer;
    // The timer with whatever it is mounted on.
    Node TimerPanel;
    Ref<Label> Description;
    Ref<UIBackImage> Back;

    // Until the opening fade ends, under the pause window or the shop, and from the win on.
    bool Pause() const { return _Pause || _Won; }

    void OnPay();
    void OnComplete();
    void OnRestart();
    void OnClose() { CloseDialog(); }
    void OnPause();
    void CloseDialog() override;

    // Only the first call in a scene acts. `wait` leaves the solved board up for a moment.
    void Win(bool wait);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void OnApplicationPaused() override { OnPause(); }

private:
    bool IsEvent() const { return MinigameType == Lanternfold::MinigameType::Event; }
    // False for a scene that was opened by itself, with no story or event behind it.
    bool IsPartOfGame() const;
    static bool HasOnTopWindows();
    int SkipCost() const;

    void Localize();
    void SetupEpisode();
    void SetupEvent();
    void OpenShop();
    static void CompleteEpisodeStep();
    Routine LeaveAfter(float seconds);
    static void Leave();

    void HandleCompletedEvent();
    void ClosedHandler();
    void TopPanelHidedHandler();

    float _Timer = 0;
    bool _Pause = true;
    bool _Won = false;
    bool _Restarting = false;
};
}
