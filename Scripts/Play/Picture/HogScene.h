// The location being searched, and what is asked for in it: the items on the list now, and those still to come. Its
// Instance is set exactly while a location's scene is open.
#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Scripts/Data/Config/LocationConfig.h"
#include "Scripts/Data/Config/LocationGameConfig.h"
#include "Scripts/Play/Picture/HogGroup.h"
#include "Scripts/Play/Picture/HogLocalizationConfig.h"
#include "Scripts/Play/Picture/HogWorld.h"

namespace Lanternfold
{
struct LocationVariantConfig;

// One thing to find.
struct ItemWorldPair
{
    std::string ID;
    Ref<HogWorld> World;  // the picture that shows it
    std::string PairID;   // in a pairs picture, the group id, which names its text
    std::string SecondID; // its partner, when both halves are asked for

    void Pick() const { World->PickItemByID(ID); }
};

class HogScene : public Singleton<HogScene>
{
public:
    static constexpr int LayerWorld = 1;
    static constexpr int LayerWorld2 = 8;

    Ref<HogWorld> World;
    // The same picture again, for the differences mode.
    Ref<HogWorld> World2;
    bool Pairs = false;
    HogLocalizationConfig LocalizationConfig;

    // Draws the items of the game about to be played (HogSceneGeneration.cpp).
    void Generate();
    int TotalItems() const { return _TotalItems; }
    // By slot of the list. A slot is empty once there is nothing left to put in it.
    const std::vector<std::optional<ItemWorldPair>>& UIItems() const { return _UIItems; }

    // Gives the item that takes the found one's slot, if any is left.
    std::optional<ItemWorldPair> CollectUIItem(std::string_view itemID);
    void CollectUIPair(std::string_view pairID);
    // Marks the slots in turn. Gives the world point to show, or the origin when there is none.
    Vec2 UseHint();
    void HintItem(std::string_view itemID);
    void EnableUIItemsCollision() { SetUIItemsCollision(true); }
    void DisableUIItemsCollision() { SetUIItemsCollision(false); }
    Sprite GetIcon(std::string_view id) const;
    Vec2 GetItemPosition(std::string_view itemID) const { return World->GetItem(itemID)->Position(); }

    // For developers: finding without a tap. Not for the pairs mode.
    void Win();
    void AutoPick();
    void CollectItem(std::string_view itemID);

protected:
    void OnCreated() override;

private:
    int SlotOf(std::string ItemWorldPair::*key, std::string_view value) const;
    std::vector<ItemWorldPair> ListedItems() const;
    ItemWorldPair DrawFromPool();
    void SetUIItemsCollision(bool enabled);

    void GenerateUsual(LocationGameType gameType);
    void GenerateDailyChallenge(LocationGameType gameType);
    void ShowInBothWorlds(std::size_t index, bool shown);
    void AddToPool(Ref<HogGroup> group);
    void PoolEveryItem();
    void DrawByDifficulty(const LocationVariantConfig& variant);
    void SwapInObligatory(const LocationVariantConfig& variant);
    void PoolOneOfEachPair();
    void ListPairs();
    void ListTutorialItem(const char* id, std::string_view missingPattern);
    void FillList(LocationGameType gameType);
    void SetupDifferences();

    std::vector<std::optional<ItemWorldPair>> _UIItems;
    std::vector<ItemWorldPair> _Pool;
    int _TotalItems = 0;
    int _HintIndex = 0;
};
}
