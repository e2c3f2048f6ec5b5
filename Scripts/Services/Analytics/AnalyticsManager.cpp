/*
 * Turns changes in the game into named events with a list of values and hands them to the
 * analytics sinks. The class only attaches and detaches; the free functions here are the handlers,
 * and they read the level, episode and balances from the profile as each event is built. Send
 * gives one event to all three sinks, while the game start, checkout and purchase handlers address
 * sinks directly. The handlers belong to _Subscription, so clearing it silences them together.
 */
#include "Scripts/Services/Analytics/AnalyticsManager.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Strings.h"
#include "Engine/UI/LogViewer.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/GameOptions.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Services/Social/FacebookManager.h"

namespace Lanternfold
{
namespace
{
using Value = AnalyticsValues::value_type;

Value Level()
{
    return {"Level", ToText(Profile::Level())};
}

Value Episode()
{
    return {"Episode", ToText(Profile::Data().ActiveEpisodeIndex)};
}

// 4.99, not the 4.989999771 that the float holds.
double PriceOf(const ProductConfig& product)
{
    // Multiplied in double: 498.9999771 rounds to 499, and 499 / 100 gives 4.99.
    return std::round(product.Price * 100.0) / 100;
}

// Replaces the value of that name, or adds it.
void Put(AnalyticsValues& values, Value value)
{
    // The list itself does not keep names unique; this search does. A replaced value keeps its
    // place in the order.
    const auto existing = std::ranges::find(values, value.first, &Value::first);
    if (existing == values.end())
        values.push_back(std::move(value));
    else
        *existing = std::move(value);
}

// Only Facebook receives valueToSum. An amount that the other two need must also be among the
// values.
void Send(const std::string& name, const AnalyticsValues& values, std::optional<double> valueToSum = {})
{
    FacebookManager::Instance->LogAppEvent(name, valueToSum, values);
    GameAnalytics::Current().CustomEvent(name, values);
    MobileAnalytics::Current().ReportEvent(name, values);
}

void LogHandler(const std::string& eventName, const std::vector<std::string>& arguments)
{
    AnalyticsValues values;
    // Arguments alternate between name and value, and the first empty name ends the list. A last
    // name without a value gets an empty text: "network", "x", "placement" gives network = x and
    // an empty placement.
    for (std::size_t i = 0; i < arguments.size() && !arguments[i].empty(); i += 2)
        Put(values, {arguments[i], i + 1 < arguments.size() ? arguments[i + 1] : ""});
    // Put after the caller's arguments, so the profile's level and episode win over arguments of
    // the same name.
    Put(values, Level());
    Put(values, Episode());
    Send(eventName, values);
    MobileAnalytics::Current().Flush();
}

void LogGameStartEvent()
{
    const AnalyticsValues values = {Level(),
                                    {"coins", ToText(Profile::Coins())},
                                    {"gems", ToText(Profile::Diamonds())},
                                    {"badges", ToText(Profile::Badges())},
                                    Episode(),
                                    {"energy", ToText(Profile::Energy())}};
    // Not sent through Send, because GameAnalytics has a call of its own for the start of a game.
    FacebookManager::Instance->LogAppEvent("game_start", {}, values);
    GameAnalytics::Current().GameStart(values);
    MobileAnalytics::Current().ReportEvent("game_start", values);
}

// The A/B segment is drawn once and kept.
void LogTestSegmentEvent()
{
    std::optional<std::string>& segment = Profile::Data().Segment;
    // An empty segment counts as not drawn yet. Once one is stored, later starts report nothing
    // here.
    if (segment && !segment->empty())
        return;
    segment = Random::Value() > 0.5f ? "A" : "B";
    Profile::Save(false);
    Send("user_property", {{"segment", *segment}, Level()});
}

// Both events also go to Facebook, so they wait until it is initialized.
void OnFacebookInitialized()
{
    LogGameStartEvent();
    LogTestSegmentEvent();
}

void OnFacebookLogined(bool loggedIn)
{
    if (loggedIn)
        Send("fb_mobile_complete_registration", {{"fb_registration_method", "fb"}, Level()});
}

// The new level travels as fb_level, so the usual Level value is not added.
void LevelChangedHandler(int level, int)
{
    Send("fb_mobile_level_achieved", {{"fb_level", ToText(level)}, Episode()});
}

// Builds the values that currency and badge events share. Empty texts are left out, so badges,
// which pass no currency, get no fb_currency. The amount has no sign; the direction is told by the
// event's name.
AnalyticsValues DescribeChange(int change, const std::string& contentType, const std::string& contentID,
                               const std::string& currency)
{
    AnalyticsValues values;
    for (const auto& [name, text] :
         {std::pair("fb_content_type", contentType), {"fb_content_id", contentID}, {"fb_currency", currency}})
        if (!text.empty())
            values.emplace_back(name, text);
    values.insert(values.end(), {{"amount", ToText(std::abs(change))}, Level(), Episode()});
    return values;
}

void LogCurrencyChange(const std::string& currency, int change, const std::string& contentType,
                       const std::string& contentID)
{
    const AnalyticsValues values = DescribeChange(change, contentType, contentID, currency);
    // Coins going from 120 to 90 are a change of -30: the event is coins_spending, with 30 as both
    // the amount and the value to sum. A change of zero counts as income.
    Send(currency + (change >= 0 ? "_income" : "_spending"), values, std::abs(change));
    // The flag is tested and cleared only on a spending, so income in between leaves it set, and
    // only the first spending that finds it set sends the extra event.
    if (change < 0 && std::exchange(Profile::Data().JustBought, false))
        Send("spend_after_purchase", values, std::abs(change));
}

void DiamondsChangedHandler(int old, int current, const std::string& contentType, const std::string& contentID)
{
    LogCurrencyChange("gems", current - old, contentType, contentID);
}

void CoinsChangedHandler(int old, int current, const std::string& contentType, const std::string& contentID)
{
    LogCurrencyChange("coins", current - old, contentType, contentID);
}

void BadgesChangedHandler(int old, int current, const std::string& contentType, const std::string& contentID)
{
    Send(current >= old ? "badge_income" : "badge_spend", DescribeChange(current - old, contentType, contentID, ""));
}

void EnergyChangedHandler(int, int, const std::string& contentType)
{
    // The source text decides: a change without one is not reported, and the amounts are not
    // looked at.
    if (!contentType.empty())
        Send("energy_income", {{"Source", contentType}, Episode(), Level()});
}

void AvatarChangedHander(int index)
{
    Send("change_userpic", {{"id", ToText(index)}, Level(), Episode()});
}

void HintsChangedHandler(int old, int current)
{
    // A rise in the number of hints is a gain, not a use.
    if (current > old)
        return;
    AnalyticsValues values;
    // The episode's ID serves as the name and the location's ID as the value. Outside a location
    // the pair is left out.
    if (const LocationData* location = Profile::Location())
        values.emplace_back(location->EpisodeID, location->LocationID);
    values.insert(values.end(), {Level(), Episode(), {"play_location_type", EnumName(GameOptions::PlayLocationType)}});
    if (Profile::CurrentLocationConfig)
        values.emplace_back("location_game_type", Profile::CurrentLocationConfig->GetAnalyticsGameType());
    Send("hint_used", values, 1);
}

void BuyProductHandler(const std::string& productID)
{
    const ProductConfig* product = DataBase::MetagameConfig().GetProductConfig(productID);
    // An ID that the config does not know is dropped, as there is no price or currency to report.
    if (!product)
        return;
    const std::string name = "fb_mobile_initiated_checkout";
    const AnalyticsValues values = {
        {"fb_content_id", product->ID}, {"fb_currency", product->IsoCurrencyCode}, Level(), Episode()};
    GameAnalytics::Current().CustomEvent(name, values);
    MobileAnalytics::Current().ReportEvent(name, values);
    FacebookManager::Instance->LogAppEvent(name, PriceOf(*product), values);
}

// Takes the values by copy, since it changes them and the caller's list should stay as it was.
void LogFirstPurchase(const ProductConfig& product, AnalyticsValues values)
{
    ProfileData& data = Profile::Data();
    // A subscription neither counts as the first purchase nor sets the flag, so a later purchase
    // of another type can still be the first.
    if (data.FirstPurchased || product.IAPProductType == IAPProductType::Subscription)
        return;
    data.FirstPurchased = true;
    // Replaces the episode's text with a number under the same name.
    Put(values, {"Episode", static_cast<double>(data.ActiveEpisodeIndex)});
    // The time since the first launch is divided by 60 and kept to two decimals: a difference of
    // 5400 is sent as 90.00.
    Put(values, {"Time", ToFixedText((Globals::GetGlobalTime() - data.FirstLaunch) / 60, 2)});
    Send("first_purchase", values, PriceOf(product));
    MobileAnalytics::Current().Flush();
}

void PurchaseCompletedHandler(const std::string& productID, PurchaseState state)
{
    // Whoever has the log open is testing, not buying.
    if (LogViewer::IsOpen())
        return;
    const ProductConfig* product = DataBase::MetagameConfig().GetProductConfig(productID);
    if (!product)
        return;

    const double price = PriceOf(*product);
    const AnalyticsValues values = {{"fb_content_type", EnumName(product->ProductType)},
                                    {"fb_content_id", product->ID},
                                    {"fb_currency", product->IsoCurrencyCode},
                                    {"ItemPrice", ToFixedText(price, 2)},
                                    Level(),
                                    Episode()};
    // Every state other than Purchased is reported as a cancellation and never reaches the
    // purchase calls or the first-purchase check.
    if (state != PurchaseState::Purchased)
        return Send("fb_mobile_purchase_cancelled", values, price);

    // Facebook takes the price as the value to sum, while GameAnalytics has separate calls for the
    // transaction and the in-app purchase.
    FacebookManager::Instance->LogAppEvent("fb_mobile_purchase", price, values);
    GameAnalytics::Current().Transaction(product->ID, price, product->IsoCurrencyCode);
    GameAnalytics::Current().InAppPurchase("store", price, product->ID, values);
    LogFirstPurchase(*product, values);
}
}

void AnalyticsManager::Initialize()
{
    if (!CustomAnalytics::IsCheat())
        Subscribe();
}

void AnalyticsManager::Subscribe()
{
    // A second call must change nothing: emplace would destroy the owner that the present handlers
    // are tied to.
    if (_Subscription)
        return;
    Referable* owner = &_Subscription.emplace();
    FacebookManager::OnInitialized.Add(owner, OnFacebookInitialized);
    FacebookManager::OnLogined.Add(owner, OnFacebookLogined);
    Profile::LevelChangedEvent.Add(owner, LevelChangedHandler);
    Profile::DiamondsChangedEvent.Add(owner, DiamondsChangedHandler);
    Profile::CoinsChangedEvent.Add(owner, CoinsChangedHandler);
    Profile::BadgesChangedEvent.Add(owner, BadgesChangedHandler);
    Profile::EnergyChangedEvent.Add(owner, EnergyChangedHandler);
    Profile::AvatarChangedEvent.Add(owner, AvatarChangedHander);
    Profile::HintsChangedEvent.Add(owner, HintsChangedHandler);
    CustomAnalytics::LogEvent.Add(owner, LogHandler);
    BillingManager::BuyProductEvent.Add(owner, BuyProductHandler);
    BillingManager::Analytics_PurchaseCompletedEvent.Add(owner, PurchaseCompletedHandler);
}

void AnalyticsManager::OnApplicationResumed()
{
    // Amounts can become implausible while the game runs, so the check is repeated on each return
    // to it. It only detaches; handlers are not attached again here.
    if (Profile::Exists() && CustomAnalytics::IsCheat())
        Unsubscribe();
}
}
