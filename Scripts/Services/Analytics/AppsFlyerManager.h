// Starts the attribution service and tells it when the player reaches levels 3 and 5.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class AppsFlyerManager : public Singleton<AppsFlyerManager>
{
public:
    void Subsribe();
    void Unsubscribe();

protected:
    void OnCreated() override;
    void OnApplicationResumed() override;

private:
    void LevelChangedHandler(int level, int energy);

    bool _Subscribed = false;
};
}
