// Which items a play shows, and which of those it asks for. The rest stay in the picture as decoys.
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/Containers/Set.h"
#include "Scripts/App/GameOptions.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Config/HogConfig.h"
#include "Scripts/Data/Config/LocationConfig.h"
#include "Scripts/Data/Config/LocationGameConfig.h"
#include "Scripts/Data/Profile/LocationData.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Play/Picture/HogGroup.h"
#include "Scripts/Play/Picture/HogScene.h"
#include "Scripts/Play/Picture/HogWorld.h"
#include "Scripts/Play/Picture/PhotoshopHog.h"

namespace Lanternfold
{
namespace
{
const LocationGameBaseConfig& Rules()
{
    return Profile::CurrentLocationConfig->BaseConfig;
}

bool IsListMode(LocationGameType gameType)
{
    return gameType == LocationGameType::Words || gameType == LocationGameType::WordsShuffle ||
           gameType == LocationGameType::Icons;
}

bool IsTutorialPlay(const LocationData& location)
{
    constexpr int LastGuidedStep = 4;
    return Profile::Data().Tutorial <= LastGuidedStep && location.EpisodeID == Globals::TutorialEpisodeID &&
           location.LocationID == Globals::TutorialLocationID;
}
}

// Works in two steps: fill the pool with what the play asks for, then move entries to the list.
// What stays in the pool waits for CollectUIItem to free a slot. If Pairs does not match the kind
// of play, the old list and pool are left as they were.
void HogScene::Generate()
{
    if (Pairs != GameOptions::DailyChallenge())
        return Log::Error("Location with Pairs only for Daily Challenge");
    _HintIndex = 0;
    _UIItems.clear();
    _Pool.clear();

    const LocationGameType gameType = Profile::CurrentLocationConfig->TypeConfig.GameType;
    if (Pairs)
        GenerateDailyChallenge(gameType);
    else
        GenerateUsual(gameType);
}

void HogScene::GenerateUsual(LocationGameType gameType)
{
    const LocationData& location = *Profile::Location();
    if (Profile::CurrentLocationConfig->TypeConfig.Test)
        PoolEveryItem();
    else
    {
        const LocationVariantConfig& variant =
            DataBase::Instance->GetLocationConfig(location.EpisodeID, location.LocationID)
                ->GetVariant(location.VariantIndex);
        DrawByDifficulty(variant);
        SwapInObligatory(variant);
    }
    // Counted while the pool is still whole, because listing takes items out of it.
    _TotalItems = CountOf(_Pool);

    if (gameType == LocationGameType::Differences)
        return SetupDifferences();
    if (!IsListMode(gameType))
        return Log::Error("Not implemented!");
    if (IsTutorialPlay(location))
    {
        // Taken ahead of the random fill, so that both are on the list from the start.
        ListTutorialItem(Globals::TutorialItemID, "Tutorial item not found <{0}>");
        ListTutorialItem(Globals::TutorialHintItemID, "Tutorial hint item not found <{0}>");
    }
    FillList(gameType);
}

void HogScene::GenerateDailyChallenge(LocationGameType gameType)
{
    if (gameType == LocationGameType::Pairs)
        return ListPairs();
    // Both halves share the PairID that names their text, so a word would fit two objects if only
    // one half were not chosen.
    if (gameType == LocationGameType::Words || gameType == LocationGameType::WordsShuffle)
        PoolOneOfEachPair();
    else if (gameType == LocationGameType::Icons || gameType == LocationGameType::Differences)
        PoolEveryItem();
    else
        return;

    // Dropped entries stay visible and become decoys: with 14 pooled and 10 required, four are no
    // longer asked for.
    while (CountOf(_Pool) > Rules().RequiredPairsItems)
        DrawFromPool();
    _TotalItems = CountOf(_Pool);
    if (IsListMode(gameType))
        FillList(gameType);
    else
        SetupDifferences();
}

void HogScene::ShowInBothWorlds(std::size_t index, bool shown)
{
    // One index serves both worlds, so their Groups have to be in the same order, and World2 must
    // be set even when the mode does not use it.
    for (const Ref<HogWorld>& world : {World, World2})
        shown ? world->Groups[index]->Show() : world->Groups[index]->Hide();
}

void HogScene::AddToPool(Ref<HogGroup> group)
{
    // World is entered for now; SetupDifferences may change it. An empty SecondID marks an item
    // asked for by itself.
    _Pool.push_back({group->Name(), World, Pairs ? group->GroupID() : "", ""});
}

void HogScene::PoolEveryItem()
{
    for (std::size_t index = 0; index < World->Groups.size(); ++index)
    {
        if (!World->Groups[index]->IsItem())
            continue;
        ShowInBothWorlds(index, true);
        AddToPool(World->Groups[index]);
    }
}

void HogScene::DrawByDifficulty(const LocationVariantConfig& variant)
{
    std::vector<int> required = Rules().RequiredItems;
    if (CountOf(required) < PhotoshopHog::MaxItemDifficulty)
        Log::Warning("RequiredItems has counts for only {0} difficulties", required.size());
    // Difficulties missing from the config count as 0 and surplus entries are cut off, so the list
    // has exactly one count for each bucket.
    required.resize(PhotoshopHog::MaxItemDifficulty);

    std::array<Set<std::string>, PhotoshopHog::MaxItemDifficulty> buckets;
    for (std::size_t index = 0; index < World->Groups.size(); ++index)
    {
        const HogGroup& group = *World->Groups[index];
        if (!group.IsItem())
        {
            // Variant 0 marks decoration that belongs to every variant.
            ShowInBothWorlds(index, group.Variant() == 0 || group.Variant() == variant.ElementVariant);
            continue;
        }
        const bool graded = IsIndexOf(required, group.Difficulty());
        if (!graded)
            Log::Error("Wrong difficulty {0} of <{1}>", group.Difficulty(), group.Name());
        // An item is shown when its difficulty is asked for or it is obligatory, but Invisible
        // outranks both. NonInteractable items are shown too, yet stay out of the buckets and so
        // are not drawn from them.
        const bool wanted =
            ((graded && required[group.Difficulty()] > 0) || Contains(variant.Obligatory, group.Name())) &&
            !Contains(variant.Invisible, group.Name());
        ShowInBothWorlds(index, wanted);
        if (wanted && graded && !Contains(variant.NonInteractable, group.Name()))
            buckets[group.Difficulty()].Add(group.Name());
    }

    for (int difficulty = 0; difficulty < PhotoshopHog::MaxItemDifficulty; ++difficulty)
    {
        Set<std::string>& bucket = buckets[difficulty];
        if (bucket.Count() < required[difficulty])
            Log::Error("Only {0} of {1} items of difficulty {2}", bucket.Count(), required[difficulty], difficulty);
        // With 5 in the bucket and 3 required, three are pooled and two remain as decoys; with
        // only 2, both are pooled and the pool is one short.
        for (int draws = std::min(bucket.Count(), required[difficulty]); draws > 0; --draws)
            AddToPool(World->GetItem(bucket.ExtractRandom()));
    }
}

// Drawn items give way, so that the play keeps its length.
void HogScene::SwapInObligatory(const LocationVariantConfig& variant)
{
    const int size = CountOf(_Pool);
    std::vector<std::string> obligatory;
    for (const std::string& id : variant.Obligatory)
    {
        if (!World->HasItem(id) || Contains(variant.Invisible, id) || Contains(obligatory, id))
            Log::Error("Wrong item Obligatory <{0}> in variant: {1}", id, Profile::Location()->VariantIndex);
        else
            obligatory.push_back(id);
    }

    // Take a pool of 10 and three obligatory items, one of them already drawn: removing that one
    // leaves 9, random drops bring it to 7, and adding the three restores 10.
    std::erase_if(_Pool, [&](const ItemWorldPair& item) { return Contains(obligatory, item.ID); });
    while (!_Pool.empty() && CountOf(_Pool) + CountOf(obligatory) > size)
        DrawFromPool();
    for (const std::string& id : obligatory)
        AddToPool(World->GetItem(id));
    // Happens when there are more obligatory items than the pool had entries: all of them go in,
    // and _TotalItems then follows the larger pool.
    if (CountOf(_Pool) != size)
        Log::Error("{0} is not equal to {1}", size, _Pool.size());
}

void HogScene::PoolOneOfEachPair()
{
    for (const HogGroupPair& pair : World->PairDictionary)
    {
        const bool first = Random::Value() >= 0.5f;
        // Hiding the other half leaves one object that fits the text. Both halves of the pair have
        // to be set.
        const Ref<HogGroup> shown = first ? pair.Group1 : pair.Group2;
        (first ? pair.Group2 : pair.Group1)->Hide();
        shown->Show();
        AddToPool(shown);
    }
}

// A pair that is not asked for loses one half.
void HogScene::ListPairs()
{
    for (const HogGroupPair& pair : World->PairDictionary)
    {
        pair.Group1->Show();
        pair.Group2->Show();
        _Pool.push_back({pair.Group1->Name(), World, pair.ID, pair.Group2->Name()});
    }
    while (CountOf(_Pool) > Rules().RequiredPairsItems)
    {
        // The half to hide is chosen at random; the other stays as a decoy without a partner.
        const ItemWorldPair dropped = DrawFromPool();
        World->GetItem(Random::Value() >= 0.5f ? dropped.SecondID : dropped.ID)->Hide();
    }
    _TotalItems = CountOf(_Pool);
    // Pairs are all listed at once, so nothing is left to refill from and a found pair leaves its
    // slot vacant.
    _UIItems.assign(_Pool.rbegin(), _Pool.rend());
    _Pool.clear();
    EnableUIItemsCollision();
}

void HogScene::ListTutorialItem(const char* id, std::string_view missingPattern)
{
    const auto found = std::ranges::find(_Pool, id, &ItemWorldPair::ID);
    if (found == _Pool.end())
        return Log::Error(missingPattern, id);
    // Copied before the erase, which invalidates the iterator.
    _UIItems.push_back(*found);
    _Pool.erase(found);
}

void HogScene::FillList(LocationGameType gameType)
{
    const int slots = gameType == LocationGameType::Icons ? HogConfig::IconCount : HogConfig::WordCount;
    // Slots filled earlier count: with 6 slots, two of them taken by tutorial items, and 20 in the
    // pool, four are drawn and 16 wait. A small pool gives a shorter list.
    while (CountOf(_UIItems) < slots && !_Pool.empty())
        _UIItems.push_back(DrawFromPool());
    // Has to follow every Show, which switches collision off.
    EnableUIItemsCollision();
}

// A difference is an item that only one of the two pictures shows.
void HogScene::SetupDifferences()
{
    World2->Owner()->SetActive(true);
    _UIItems.assign(_Pool.rbegin(), _Pool.rend());
    _Pool.clear();
    for (auto& item : _UIItems)
    {
        const bool left = Random::Value() <= 0.5f;
        // Points the entry at the picture that still shows the item, so that hits, hints and picks
        // go there.
        item->World = left ? World : World2;
        (left ? World2 : World)->GetItem(item->ID)->Hide();
    }
    EnableUIItemsCollision();
}
}
