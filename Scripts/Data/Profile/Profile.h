// The one door to the player's record. Every change of currencies, energy, level and episodes goes through here, so
// that the rules stay in one place and the screens hear of it. Changes are not saved until somebody calls Save.
// A contentType says why something changed and a contentID for what; both go to analytics.
#pragma once

#include "Scripts/Data/Profile/GameResource.h"
#include "Scripts/Data/Profile/ProfileData.h"

#include <utility>

namespace Lanternfold
{
class Profile
{
public:
    static constexpr int CurrentVersion = 10;

    // Keys of the settings store: the save; the last one that could not be used as it stood, with older such ones under
    // BackupKey.2 and on; and the last one that loaded well, which stands in for a save that cannot be used.
    static constexpr const char* Key = "ProfileData";
    static constexpr const char* BackupKey = "ProfileData.Backup";
    static constexpr int BackupCount = 3;
    static constexpr const char* LastGoodKey = "ProfileData.LastGood";

    // old value, new value, contentType, contentID
    using BalanceEvent = Event<int, int, const std::string&, const std::string&>;

    static Event<int, int> ExperienceChangedEvent; // old, new
    static Event<int, int> LevelChangedEvent;      // new level, energy added
    static BalanceEvent BadgesChangedEvent;
    static BalanceEvent CoinsChangedEvent;
    static BalanceEvent DiamondsChangedEvent;
    static Event<int, int, const std::string&> EnergyChangedEvent; // old, new, contentType
    static Event<const StringIntPair&> FoodChangedEvent;
    static Event<int, int> HintsChangedEvent;   // old, new
    static Event<int, int> TicketsChangedEvent; // old, new
    static Event<bool> MusicChangedEvent;
    static Event<bool> SoundChangedEvent;
    static Event<int> EpisodeUnlockedEvent; // the episode's index
    static Event<int> AvatarChangedEvent;
    static Event<bool> SubscriptionEnergyEvent;
    static Event<> VipCaseUpdatedEvent;
    static Event<float> ReputationChangedEvent;
    static Event<int, int> InventoryItemCountChangedEvent; // item id, count
    static Event<> CakeEndedEvent;
    static Event<> DailyGiftUpdatedEvent;

    // The game about to be played: its own copy, which the play may change freely.
    static std::optional<LocationGameIntanceConfig> CurrentLocationConfig;

    // Loading and saving (ProfileSave.cpp)

    static void Initialize();
    static bool Exists();
    // Forgets the record without saving, when the game shuts down.
    static void Release();
    // The save, or the last one that loaded well in place of one that cannot be used.
    static std::optional<ProfileData> Load();
    static ProfileData Create();
    // Makes a record from elsewhere the live one: migrated, repaired and initialized.
    static void Replace(ProfileData data);
    // Returns whether the record needed repairs.
    static bool ConvertAndInitializeProfile();
    static void Save(bool withTime);
    // For code that runs in the middle of somebody else's transaction.
    static void SaveAtEndOfFrame() { _SavePending = true; }
    // For the game clock, which carries that save out.
    static bool TakeSaveRequest() { return std::exchange(_SavePending, false); }
    static void Reset();
    static void ResetEpisode();

    // The cloud form: JSON, compressed, in Base64 (ProfileCloud.cpp)

    static std::string SaveToCompressedString(bool withTime);
    static std::string GetCompressedString(const ProfileData& data);
    // These two throw a SerializationError, and change nothing, when the text is no player record.
    static ProfileData GetProfileData(int version, const std::string& str);
    static void LoadFromCompressedString(int version, const std::string& str);

    // The record and its parts

    static ProfileData& Data();
    static Lanternfold::AchievementsData& AchievementsData() { return Data().AchievementsData; }
    static Lanternfold::CollectionsData& CollectionsData() { return Data().CollectionsData; }
    static Lanternfold::JournalData& JournalData() { return Data().JournalData; }
    static Lanternfold::JackData& JackData() { return Data().JackData; }
    static Lanternfold::CityQuestsData& CityQuestsData() { return Data().CityQuestData; }
    static Lanternfold::DailyChallengeData& DailyChallengeData() { return Data().DailyChallengeData; }
    static Lanternfold::MostWantedData& MostWantedData() { return Data().MostWantedData; }
    static Lanternfold::SaleData& SaleData() { return Data().SaleData; }
    static Lanternfold::CustomizationData& CustomizationData() { return Data().CustomizationData; }
    // Null while no event is on.
    static Lanternfold::EventData* EventData() { return Data().EventData ? &*Data().EventData : nullptr; }

    // Currencies, energy and level (ProfileResources.cpp). Balances have no lower bound: check before spending.

    static int Coins() { return Data().Coins; }
    static int Diamonds() { return Data().Diamonds; }
    static int Badges() { return Data().Badges; }
    static void ChangeCoins(int amount, const std::string& contentType, const std::string& contentID);
    static void ChangeDiamonds(int amount, const std::string& contentType, const std::string& contentID);
    static void ChangeBadges(int amount, const std::string& contentType, const std::string& contentID);

    static int Energy() { return Data().Energy; }
    static float OneEnergyRecoveryTime() { return Data().OneEnergyRecoveryTime; }
    static bool IsUsingCake() { return Data().CakeTimer > 0; }
    // May overfill the bar. Spending is free while a cake runs.
    static void ChangeEnergy(int amount, const std::string& contentType);
    // Regeneration, which stops at the cap. Returns what was added.
    static int EnergyIncrement(int amount, const std::string& contentType);
    // An energy price after the VIP discount.
    static int GetCost(int amount);
    static int EnergyPerGame();
    static int EnergyPerCompletedGame();
    static int EnergyDailyChallenge();
    static void SetSubscriptionEnergy(bool enabled);
    static void SetExtendedEnergyBar(bool enabled);
    static void UpdateCakeTimer(float seconds);

    static StringIntPair* FoodGet(std::string_view foodID);
    static void FoodAdd(std::string_view foodID, int amount);

    static int Hints() { return Data().Hints; }
    static void SetHints(int value);
    static int Tickets() { return Data().Tickets; }
    static void SetTickets(int value);

    static int Experience() { return Data().Experience; }
    // Gains one level at most; a larger surplus waits for the next call.
    static void SetExperience(int value);
    static int Level() { return Data().Level; }
    static void SetLevel(int value);

    static void GiveGameResource(GameResourceName name, int amount, const std::string& contentType);
    static void GiveGameResource(GameResourceType type, int amount, const std::string& contentType,
                                 const std::string& contentID);

    static float Reputation() { return Data().Reputation; }
    static void SetReputation(float value);
    static void IncreaseReputation();
    // The city's mood: 0 sad, 1 trust, 2 joy.
    static int GetReputationIndex();
    // Applies the decay that is due by the game clock.
    static void UpdateReputation();

    static bool IsVip() { return Data().VipSubscription || Data().VipProduct; }
    static void TakeVipCase();
    static void UpdateVipCase(float seconds);
    static void SetSubscriptionVip(bool enabled);

    static bool IsInterstitialEnabled();
    static void UpdatePaidTotal(double paid, const std::string& currency);

    // Settings, episodes and locations (ProfileProgress.cpp)

    static bool Music() { return Data().Music; }
    static void SetMusic(bool value);
    static bool Sound() { return Data().Sound; }
    static void SetSound(bool value);
    static int LanguageIndex() { return static_cast<int>(Data().Language); }
    static void SetLanguageIndex(int value);
    static int Avatar() { return Data().Avatar; }
    static void SetAvatar(int value);
    // The account's id; a guest has none.
    static std::optional<std::string> PlayerID();

    static EpisodeData& ActiveEpisode() { return Data().ActiveEpisode(); }
    static void SetActiveEpisode(int index) { Data().SetActiveEpisode(index); }
    static EpisodeData& GetEpisode(int index) { return Data().GetEpisode(index); }
    static EpisodeData* GetEpisode(std::string_view episodeID);
    static int EpisodeCount() { return static_cast<int>(Data().Episodes.size()); }
    // Null after the last episode.
    static EpisodeData* GetNextEpisode();
    // Once the active episode is completed, brings the next one's state in line with the badges and the case file.
    static void UnlockEpisode(bool withEvent);

    // The selected location, or null.
    static LocationData* Location() { return Data().Location(); }
    static LocationData* GetLocation(std::string_view episodeID, std::string_view locationID);
    static void UnlockLocation(std::string_view episodeID, std::string_view locationID);
    static void SetLocationVariant(std::string_view episodeID, std::string_view locationID, int variant);
    // Selects the location and makes its next game the CurrentLocationConfig; an unknown location leaves neither.
    static void SelectLocation(std::string_view episodeID, std::string_view locationID, bool fromScenario,
                               int inventoryItemID);
    static LocationGameIntanceConfig GetLocationGameIntanceConfig(const LocationData& locationData, bool fromScenario);
    static bool IsClueOnLocation();

    static void UnclockMostWanted();
    static void GiveInventoryItem(int itemID);
    static void UpdateDailyGift(float seconds);
    // Moves the calendar on; true when that completed a full round.
    static bool TakeDailyGift();

private:
    static bool _SavePending;
};
}
