// The client of the statistic service, which ranks the players' scores by metric, time range and region.
#pragma once

#include "Scripts/Services/Web/ApiProviderBase.h"
#include "Scripts/Services/Web/LeaderboardDTO.h"

#include <map>

namespace Lanternfold
{
struct LeaderboardMetricDTO
{
    std::string id;
    std::map<std::string, std::string> meta;
};
BOOST_DESCRIBE_STRUCT(LeaderboardMetricDTO, (), (id))

class StatisticServiceApiProvider : public ApiProviderBase
{
public:
    Event<const std::vector<LeaderboardMetricDTO>&> LeaderboardMetricsReceivedEvent;
    ErrorEvent LeaderboardMetricsErrorEvent;
    Event<const LeaderboardDTO&> LeaderboardReceivedEvent;
    ErrorEvent LeaderboardErrorEvent;
    Event<> LeaderboardUpdateSuccessEvent;
    ErrorEvent LeaderboardUpdateErrorEvent;
    Event<> RemoveUserSuccessEvent;
    ErrorEvent RemoveUserErrorEvent;

    StatisticServiceApiProvider() : ApiProviderBase("Statistic") {}

    void GetLeaderboardMetrics();
    void GetLeaderboard(const std::string& playerId, const std::string& metricId, const std::string& region,
                        const std::string& range, int topLimit);
    void UpdateLeaderboard(const std::string& playerId, const std::string& metricId, const std::string& region,
                           std::int64_t score);
    // These two share the RemoveUser events. A player is removed from every region.
    void RemoveUser(const std::string& playerId, const std::string& metricId);
    void DeleteAll();
};
}
