// The scene that puts a downloaded cloud copy in place of the live record and starts the game again from it. The
// subscriptions and lasting purchases stay those of this device.
#pragma once

#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class ProfileLoader : public Component
{
public:
    // The copy to apply, as the user service delivered it.
    static inline int Version = 0;
    static inline std::string Buffer;
    static inline std::int64_t TimestampServer = 0;

    // The busy indicator.
    Node LoaderDialog;

    static void Load();

protected:
    void OnStarted() override;
};
}
