// The one place through which the game reports what the player does. An event is a name and a flat list of parameter
// names and values in turn. It is dropped while there is no profile or nobody listens, and for a profile too rich to be
// honest.
#pragma once

#include "Engine/Core/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace Lanternfold
{
// Callers use the static Log overloads and the constants below; receivers subscribe to LogEvent.
// Names and values alternate in one list, so a report with two parameters arrives as four strings:
// name, value, name, value. The constants are plain text with no tie between an event and its
// parameters, so the compiler won't notice a parameter name used as an event.
class CustomAnalytics
{
public:
    // The limit itself counts: 4999 diamonds still report, 5000 don't.
    static constexpr int CheatGems = 5000;
    // Either limit is enough alone: a profile with 200000 coins goes silent even with no diamonds.
    // The balance is read at each event, so reports resume once it falls below the limits.
    static constexpr int CheatCoins = 200000;

    // The name passed to listeners is a temporary string made for that one call, so a listener
    // that needs it later has to copy it.
    static inline Event<const std::string&, const std::vector<std::string>&> LogEvent;

    // For events without parameters; listeners get an empty list.
    static void Log(std::string_view eventName);
    // The second pair is sent only when it has a name.
    static void Log(std::string_view eventName, std::string_view parameterName, std::string_view parameterValue,
                    std::string_view paramName2 = {}, std::string_view paramValue2 = {});
    // The list is passed on as it is. Nothing checks that it has an even length, so the caller
    // must give every name its value, even if an empty one.
    static void Log(std::string_view eventName, const std::vector<std::string>& arguments);

    // False while there is no profile, so false alone doesn't mean that events are being sent.
    static bool IsCheat();

    // Names of events and parameters, spelt as the reports know them.
    static constexpr const char* Facebook = "fb";
    static constexpr const char* Achievement = "achievement";
    static constexpr const char* VideoReward = "rewarded_video";
    static constexpr const char* Minigame = "minigame";
    static constexpr const char* Research = "research";
    static constexpr const char* Food = "food";
    static constexpr const char* Coffee = "coffee";
    static constexpr const char* Purchase = "purchase";
    static constexpr const char* Search = "search";
    static constexpr const char* StarAward = "star_award";
    // Differs from the text of JackClueResearched only by the final "ed", so the two must be
    // compared in full.
    static constexpr const char* ClueResearch = "clue_research";
    static constexpr const char* Quest = "quest";
    static constexpr const char* Hint = "hint";
    static constexpr const char* Badges = "badges";
    static constexpr const char* Energy = "energy";
    static constexpr const char* ChangeUserPic = "change_userpic";
    static constexpr const char* ID = "id";
    // Income and spending are separate events or parameters by name; the text carries no sign for
    // the direction of an amount.
    static constexpr const char* GemsIncome = "gems_income";
    static constexpr const char* Gems = "gems";
    static constexpr const char* Amount = "amount";
    static constexpr const char* GemsSpending = "gems_spending";
    static constexpr const char* Coins = "coins";
    static constexpr const char* CoinsSpending = "coins_spending";
    static constexpr const char* CoinsIncome = "coins_income";
    static constexpr const char* Sale = "sale";
    static constexpr const char* StardAdsWatch = "start_ads_watch";
    static constexpr const char* FinishAdsWatch = "finish_ads_watch";
    static constexpr const char* ShowRewardedVideo = "show_rewarded_video";
    static constexpr const char* ShowInterstitialVideo = "show_interstitial_video";
    static constexpr const char* AdsNetwork = "ads_netwok";
    static constexpr const char* AdsNetworkVantix = "vantix";
    // Not the same text as Facebook above, which is "fb". The two can't stand in for each other.
    static constexpr const char* AdsNetworkFacebook = "facebook";
    static constexpr const char* AdsNetworkGoogle = "google";
    static constexpr const char* SettingsView = "settings_view";
    static constexpr const char* ArchiveOpened = "archive_opened";
    static constexpr const char* CollectionOpened = "collection_opened";
    static constexpr const char* CoinsShopOpened = "coins_shop_opened";
    static constexpr const char* Reason = "reason";
    static constexpr const char* AddButton = "add_button";
    static constexpr const char* JackClue = "jack_clue";
    // The text has no "jack" in it, unlike its neighbours, so a search of the reports for that
    // word misses it.
    static constexpr const char* JackClueResearched = "clue_researched";
    static constexpr const char* JackCaseOpened = "jack_case_view";
    static constexpr const char* GemsShopOpened = "gems_shop_opened";
    static constexpr const char* EnergyShopOpened = "energy_shop_opened";
    // Also the beginning of the longer not_enough texts, so a match by prefix would catch those as
    // well.
    static constexpr const char* NotEnough = "not_enough";
    static constexpr const char* NotEnoughCoinsView = "not_enough_coins_view";
    static constexpr const char* NotEnoughGemsView = "not_enough_gems_view";
    static constexpr const char* NotEnoughEnergyView = "not_enough_energy_view";
    static constexpr const char* HintUsed = "hint_used";
    static constexpr const char* ResearchStarted = "research_started";
    static constexpr const char* ResearchCompleted = "research_completed";
    // GameLoader sends this for a play started from the scenario, with the episode id as the
    // parameter's name and the location id as its value: Office and detective_room give the list
    // "Office", "detective_room".
    static constexpr const char* SearchStarted = "search_started";
    static constexpr const char* SearchCompleted = "search_completed";
    static constexpr const char* JournalOpened = "journal_opened";
    static constexpr const char* MinigameStarted = "minigame_started";
    static constexpr const char* MinigameResolved = "minigame_resolved";
    static constexpr const char* MinigameClosed = "minigame_closed";
    static constexpr const char* EpisodeOpened = "episode_opened";
    static constexpr const char* EpisodeStarted = "episode_started";
    // Has no "_view" at the end, unlike the coins, gems and energy texts above.
    static constexpr const char* NotEnoughLevel = "not_enough_level";
    static constexpr const char* NotEnoughBadges = "not_enough_badges";
    static constexpr const char* PurchaseCancelled = "fb_mobile_purchase_cancelled";
    static constexpr const char* Launch = "launch";
    static constexpr const char* DeepLink = "deep_link";
    static constexpr const char* PushID = "push_id";
    static constexpr const char* TradingCard = "trading_card";
    static constexpr const char* TradingCardCollected = "trading_card_collected";
    static constexpr const char* TradingCardView = "trading_card_view";
    // The text doesn't name the network, so look for "like_button_clicked" in the reports.
    static constexpr const char* FacebookLike = "like_button_clicked";
    static constexpr const char* DailyChallenge = "daily_challenge";
    static constexpr const char* BuyContinueGame = "buy_continue_game";
    static constexpr const char* CityQuests = "city_quests";
    static constexpr const char* Lootbox = "lootbox";
    // The challenge and its stages report apart: each of the three outcomes here has a twin below
    // with "stage" in front of the outcome.
    static constexpr const char* DailyChallengeLaunched = "daily_challenge_launched";
    static constexpr const char* DailyChallengeComplete = "daily_challenge_complete";
    static constexpr const char* DailyChallengeFail = "daily_challenge_fail";
    static constexpr const char* DailyChallengeStageLaunched = "daily_challenge_stage_launched";
    static constexpr const char* DailyChallengeStageComplete = "daily_challenge_stage_complete";
    static constexpr const char* DailyChallengeStageFail = "daily_challenge_stage_fail";
    static constexpr const char* FreeLocationFail = "free_location_fail";
    static constexpr const char* FreeLocationComplete = "free_location_complete";
    // GameLoader sends this for plays from the lobby or the city quests. Its first pair is the
    // starting place and the episode and location ids joined by an underscore, such as
    // "Office_detective_room". The second has the game type as its name and an empty value.
    static constexpr const char* FreeLocationLaunched = "free_location_launched";
    // Capitalised, as are Episode, Level, Time and ItemPrice below, while the other texts are in
    // lower case. Text comparison is case-sensitive, so "source" would be a different parameter.
    static constexpr const char* Source = "Source";
    static constexpr const char* SourceGems = "purchase_gems";
    static constexpr const char* SourceCoins = "purchase_coins";
    static constexpr const char* SourceCompleteStage = "complete_stage";
    static constexpr const char* FirstPurchase = "first_purchase";
    static constexpr const char* Episode = "Episode";
    static constexpr const char* Level = "Level";
    static constexpr const char* Time = "Time";
    static constexpr const char* ItemPrice = "ItemPrice";
    static constexpr const char* EnergyIncome = "energy_income";
    static constexpr const char* LevelUp = "level_up";
    // SubscriptionVip begins with this same text, so only a full comparison tells them apart.
    static constexpr const char* Subscription = "subscription";
    static constexpr const char* SubscriptionVip = "subscription_vip";
    static constexpr const char* ExtendedEnergyBar = "extended_energy_bar";
    static constexpr const char* FortuneWheel = "fortune_wheel";
    static constexpr const char* VipDetectiveCase = "vip_detective_case";
    static constexpr const char* FreeSpin = "free_spin";
    static constexpr const char* GoldenSpin = "golden_spin";
    // Doesn't follow the pattern of the two spins above, whose texts end in "_spin" after a single
    // word.
    static constexpr const char* VideoSpin = "watch_video_for_spin";
    static constexpr const char* GameStart = "game_start";
    static constexpr const char* UserProperty = "user_property";
    static constexpr const char* Segment = "segment";
    // Named like the Source constants further up and kept apart from them only by its place in the
    // list.
    static constexpr const char* SourceTickets = "purchase_tickets";
    static constexpr const char* InventoryItem = "inventory_item";
    static constexpr const char* InAppId = "inapp_id";
    static constexpr const char* Currency = "currency";
    static constexpr const char* Price = "price";
    static constexpr const char* PaidTotal = "paid_total";
    static constexpr const char* DoubleCoins = "double_coins";
    static constexpr const char* ProfileId = "profile_id";
    static constexpr const char* Region = "region";
    static constexpr const char* Social = "social";
    static constexpr const char* Skip = "skip";
    static constexpr const char* EventAward = "event_award";
    // The one text in this Event group that doesn't begin with "event_", so a filter on that
    // prefix misses it.
    static constexpr const char* EventOpen = "open_event_window";
    static constexpr const char* EventJoin = "event_join";
    static constexpr const char* EventMove = "event_move";
    static constexpr const char* EventSkipStep = "event_skip_step";
    static constexpr const char* EventMinigameSkip = "event_minigame_skip";
    static constexpr const char* EventComplete = "event_complete";
    static constexpr const char* TutorialStep = "tutorial_step";
    static constexpr const char* Index = "index";
    static constexpr const char* UnlockEpisode = "unlock_episode";
    // Sent by Loader::EpisodeLoadedHandler while the profile's PrivacyPolicy flag is still clear.
    // The flag is set right after, so later starts with the same record don't repeat it.
    static constexpr const char* FirstStart = "first_start";
    // The parameter of FirstStart; its value is the device's system language, not the language
    // chosen in the game.
    static constexpr const char* UserLocale = "user_locale";
    static constexpr const char* ShowPolicy = "show_policy";
    static constexpr const char* PolicyAccept = "policy_accept";
    static constexpr const char* StartSession = "start_session";
    static constexpr const char* EndSession = "end_session";
    static constexpr const char* BadgeIncome = "badge_income";
    // Ends in "spend", where the gem and coin texts use "spending".
    static constexpr const char* BadgeSpend = "badge_spend";
    static constexpr const char* PlayLocationType = "play_location_type";
    static constexpr const char* LocationGameType = "location_game_type";
    static constexpr const char* SpendAfterPurchase = "spend_after_purchase";
    static constexpr const char* InviteTapFreeBurger = "invite_tap_free_burger";
    static constexpr const char* InviteTapToInvite = "invite_tap_to_invite";
    static constexpr const char* InviteDone = "invite_done";
    static constexpr const char* InviteCollectedBurger = "invite_collected_burger";
    static constexpr const char* SkipMessage = "skip_message";
    static constexpr const char* EpisodeStep = "episode_step";
    static constexpr const char* ShowVipSubscriptionOffer = "show_vip_subscription_offer";
    static constexpr const char* Rated = "rated";
};
}
