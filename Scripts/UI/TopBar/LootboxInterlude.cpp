/*
 * Queues lootboxes and opens them in a single routine, which slides the panel out, shows the boxes
 * in turn and slides it back.
 */
#include "Scripts/UI/TopBar/LootboxInterlude.h"

#include "Scripts/Shop/Lootbox/LootboxPanel.h"
#include "Scripts/Shop/Lootbox/OwedLootboxes.h"
#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold
{
void LootboxInterlude::Add(std::string id, std::string source)
{
    OwedLootboxes::Add(id);
    if (!Owner()->IsActive())
        return OwedLootboxes::GrantUnseen(id);
    _Waiting.push_back({std::move(id), std::move(source)});
    if (!IsUnderWay())
        _Routine = StartRoutine(Run());
}

void LootboxInterlude::Abandon()
{
    _Routine.Stop();
    // The routine may have been stopped between a Take and its Release.
    Release();
    for (const Box& box : std::exchange(_Waiting, {}))
        OwedLootboxes::GrantUnseen(box.ID);
}

Routine LootboxInterlude::Run()
{
    const auto atRest = [this] { return !_Anim->IsPlaying(); };
    // A box added while the panel slides back finds the routine still running, so Add starts no
    // second one and this loop goes round again.
    while (!_Waiting.empty())
    {
        Take();
        co_await Seconds(0.5f);
        _Anim->PlayBackward();
        co_await Until(atRest);
        Release();

        while (!_Waiting.empty())
            co_await OpenNext();

        Take();
        _Anim->PlayForward();
        co_await Until(atRest);
        Release();
    }
}

Routine LootboxInterlude::OpenNext()
{
    const Box box = _Waiting.front();
    // Taken off the queue before it is shown, so that Abandon does not grant it as well.
    _Waiting.pop_front();
    const Ref<LootboxPanel> panel = TopDialog::Instance ? TopDialog::Instance->LootboxPanel : nullptr;
    if (!panel || !panel->HasLayout(box.ID))
    {
        OwedLootboxes::GrantUnseen(box.ID);
        co_return;
    }
    panel->Show(box.ID, box.Source, false);
    const auto closed = [panel] { return !panel || !panel->IsVisible(); };
    co_await Until(closed);
}
}
