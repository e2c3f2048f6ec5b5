#include "Scripts/UI/TopBar/LootboxInterlude.h"

#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Shop/Lootbox/LootboxPanel.h"
#include "Scripts/Shop/Lootbox/OpenLootbox.h"
#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold
{
void LootboxInterlude::Add(std::string id, std::string source)
{
    if (!Owner()->IsActive())
        return GrantUnseen(id);
    _Waiting.push_back({std::move(id), std::move(source)});
    if (!IsUnderWay())
        _Routine = StartRoutine(Run());
}

void LootboxInterlude::Abandon()
{
    _Routine.Stop();
    Release();
    for (const Box& box : std::exchange(_Waiting, {}))
        GrantUnseen(box.ID);
}

Routine LootboxInterlude::Run()
{
    const auto atRest = [this] { return !_Anim->IsPlaying(); };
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
    _Waiting.pop_front();
    const Ref<LootboxPanel> panel = TopDialog::Instance ? TopDialog::Instance->LootboxPanel : nullptr;
    if (!panel || !panel->HasLayout(box.ID))
    {
        GrantUnseen(box.ID);
        co_return;
    }
    panel->Show(box.ID, box.Source, false);
    const auto closed = [panel] { return !panel || !panel->IsVisible(); };
    co_await Until(closed);
}

void LootboxInterlude::GrantUnseen(const std::string& id)
{
    if (const LootboxConfig* config = DataBase::MetagameConfig().GetLootboxConfig(id))
    {
        OpenLootbox(*config).TakeAll();
        Profile::Save(false);
    }
}
}
