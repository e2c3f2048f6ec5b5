// Messages that the system shows later, while the player is away from the game.
#pragma once

#include "Engine/Core/Math.h"
#include "Platform/Service.h"

#include <string>

namespace Lanternfold
{
struct LocalNotification
{
    std::string Title;
    std::string Message;
    Color IconColor;
};

class LocalNotifications : public Service<LocalNotifications>
{
public:
    virtual void Schedule(double delaySeconds, LocalNotification notification) = 0;
    virtual void CancelAll() = 0;
};
}
