// Keeps the player's fingers off a scene while something moves. Blocks are counted: each Block needs its Unblock. The
// counter lives and dies with its scene. For a block that cannot be forgotten, see Dialog::PlayOpening and InputHold.
#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Scene/Component.h"

namespace Lanternfold
{
class UIManager : public Singleton<UIManager>
{
public:
    Ref<Lanternfold::Raycaster> Raycaster;

    // With `showLoader`, the busy indicator stays up until the last block is gone.
    static void Block(bool showLoader = false);
    static void Unblock();
    static bool Blocked() { return Instance && Instance->_BlockCounter > 0; }

protected:
    void OnCreated() override;

private:
    int _BlockCounter = 0;
    bool _ShowLoader = false;
};
}
