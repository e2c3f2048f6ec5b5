// Where reports of play go. The fourth sink is the social network's app events.
#pragma once

#include "Platform/Service.h"

#include <string>
#include <variant>
#include <vector>

namespace Lanternfold
{
using AnalyticsValue = std::variant<std::string, double, bool>;
// Names and values, in the order in which they are sent.
using AnalyticsValues = std::vector<std::pair<std::string, AnalyticsValue>>;

// General game analytics, with standard reports for a start and a purchase.
class GameAnalytics : public Service<GameAnalytics>
{
public:
    virtual void CustomEvent(const std::string& name, const AnalyticsValues& values) = 0;
    virtual void GameStart(const AnalyticsValues& values) = 0;
    virtual void Transaction(const std::string& productID, double price, const std::string& currency) = 0;
    virtual void InAppPurchase(const std::string& context, double price, const std::string& productID,
                               const AnalyticsValues& values) = 0;
};

// Events, and a profile of named attributes for each player.
class MobileAnalytics : public Service<MobileAnalytics>
{
public:
    virtual void ReportEvent(const std::string& name, const AnalyticsValues& values) = 0;
    virtual void ReportUserProfile(const AnalyticsValues& attributes) = 0;
    virtual void Flush() = 0;
};

// Tells which campaign brought a player.
class Attribution : public Service<Attribution>
{
public:
    virtual void Start(const std::string& devKey, const std::string& applicationID) = 0;
    virtual void SendEvent(const std::string& name, const AnalyticsValues& values) = 0;
};
}
