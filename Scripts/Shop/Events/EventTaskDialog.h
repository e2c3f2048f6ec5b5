// The window in which the player joins an event, for coins.
#pragma once

#include "Engine/Render/Image.h"
#include "Engine/Text/Label.h"
#include "Scripts/Shop/Events/EventConfig.h"
#include "Scripts/UI/Dialogs/DialogAnimated.h"

namespace Lanternfold
{
class EventTaskDialog : public Singleton<EventTaskDialog, DialogAnimated>
{
public:
    Ref<Label> Description;
    Ref<Label> BuyCaption;
    Ref<Image> Set;
    // By event.
    std::vector<Sprite> Sets;

    using DialogAnimated::Show;
    // The callback hears once whether the player joined. If so, the window stays up until the caller hides it.
    void Show(const EventTaskConfig& config, Callback<bool> callback);
    void CloseDialog() override;

    void OnBuy();
    void OnClose();

private:
    void BackwardEndedHandler() override { HideAndNotify(); }

    EventTaskConfig _Config;
    Callback<bool> _Callback;
};
}
