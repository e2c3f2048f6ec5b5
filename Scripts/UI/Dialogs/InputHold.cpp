#include "Scripts/UI/Dialogs/InputHold.h"

namespace Lanternfold
{
void InputHold::Take()
{
    if (_Blocked || !Owner()->IsActive())
        return;
    UIManager::Block();
    _Blocked = UIManager::Instance;
}

void InputHold::Release()
{
    // A block on a scene that has been left went with it.
    if (const Ref<UIManager> blocked = std::exchange(_Blocked, nullptr); blocked && blocked == UIManager::Instance)
        UIManager::Unblock();
}
}
