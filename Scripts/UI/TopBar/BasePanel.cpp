/*
 * Slides a panel in and out and grants what a product holds. Plain resources go straight to the
 * profile, while lootboxes go to a LootboxInterlude that is added with the first box and then
 * reused. The interlude plays the same `Anim`, so Hide and OnFrame must take it into account.
 */
#include "Scripts/UI/TopBar/BasePanel.h"

#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Shop/Products/ProductConfig.h"
#include "Scripts/UI/TopBar/LootboxInterlude.h"

namespace Lanternfold
{
void BasePanel::Show()
{
    Dialog::Show();
    PlayOpening(Anim);
}

void BasePanel::Hide()
{
    // Stops the interlude's routine and grants its waiting boxes before the closing animation
    // takes over `Anim`.
    if (_Interlude)
        _Interlude->Abandon();
    PlayClosing(Anim, {this, &BasePanel::HideAndNotify});
}

void BasePanel::OnFrame()
{
    if (!_Interlude || !_Interlude->IsUnderWay())
        Dialog::OnFrame();
}

Ref<UIAward> BasePanel::SpawnAward(Vec2 worldPosition)
{
    return UIAward::Create(UIAwardTemplate, worldPosition, Owner()->Parent());
}

void BasePanel::GiveGameResources(const ProductConfig& product)
{
    Profile::SaleData().MadeAnyPurchase = true;
    Profile::SaleData().MadeCoinOrGemsPurchase = true;
    for (const GameResourceTypeConfig& entry : product.Resources)
    {
        // The range test relies on the order of GameResourceType; other kinds are skipped.
        if (entry.Name == GameResourceType::Lootbox)
            GiveLootbox(entry.ID, CustomAnalytics::Purchase);
        else if (entry.Name >= GameResourceType::Coin && entry.Name <= GameResourceType::Ticket)
            Profile::GiveGameResource(entry.Name, entry.TotalCount(), CustomAnalytics::Purchase, product.ID);
    }
}

void BasePanel::GiveLootbox(const std::string& id, const std::string& source)
{
    if (id.empty())
        return;
    if (!_Interlude)
        _Interlude = Owner()->Add<LootboxInterlude>(Anim);
    _Interlude->Add(id, source);
}
}
