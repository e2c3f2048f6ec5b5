/*
 * Turns each call into one request to the leaderboard endpoints and pairs it with the event for an
 * answer and the event for a failure. The calls return nothing, so a caller listens to the events
 * before it asks. Metrics go through the general array reader and a leaderboard through
 * ReadLeaderboard, while the update and the deletions name no reader, since their success events
 * carry no data.
 */
#include "Scripts/Services/Web/StatisticServiceApiProvider.h"

#include "Engine/Core/Log.h"
#include "Scripts/Services/Web/WebServicesExtensions.h"

namespace Lanternfold
{
using namespace WebServicesExtensions;

namespace
{
struct UpdateLeaderboardRequest
{
    std::string id;
    std::string playerId;
    std::string region;
    std::int64_t score = 0;
};
BOOST_DESCRIBE_STRUCT(UpdateLeaderboardRequest, (), (id, playerId, region, score))

// One player's entry that cannot be read, say with a level beyond what the game counts, must not cost everybody else
// the list: it is left out.
LeaderboardDTO ReadLeaderboard(const std::string& json)
{
    Document document = ParseObject(json);
    std::vector<Document> entries;
    // The list is taken out before the rest is read, because one bad entry inside it would make
    // the read of the whole board fail. The exchange leaves an empty list behind, so board.top
    // starts empty and is filled below.
    for (Document& field : document.Children)
        if (field.Name == "top" && field.Kind == DocumentKind::List)
            entries = std::exchange(field.Children, {});

    LeaderboardDTO board;
    ReadDocument(document, board);
    for (const Document& entry : entries)
        try
        {
            // The element is added before it is read, so a failure leaves a half-read one at the
            // end, which the handler removes. Of three entries with a bad second one, the first
            // and third stay, in order.
            ReadDocument(entry, board.top.emplace_back());
        }
        catch (const SerializationError& failure)
        {
            board.top.pop_back();
            Log::Warning("A leaderboard entry cannot be read and is left out: {0}", failure.what());
        }
    return board;
}
}

void StatisticServiceApiProvider::GetLeaderboardMetrics()
{
    Get(Address("/statistic/leaderboard/metrics"),
        Expect(FromJsonArray<LeaderboardMetricDTO>, LeaderboardMetricsReceivedEvent, LeaderboardMetricsErrorEvent));
}

void StatisticServiceApiProvider::GetLeaderboard(const std::string& playerId, const std::string& metricId,
                                                 const std::string& region, const std::string& range, int topLimit)
{
    Get(Address("/statistic/leaderboard?id={0}&top={1}&region={2}&playerId={3}&range={4}", metricId, topLimit, region,
                playerId, range),
        Expect(ReadLeaderboard, LeaderboardReceivedEvent, LeaderboardErrorEvent));
}

void StatisticServiceApiProvider::UpdateLeaderboard(const std::string& playerId, const std::string& metricId,
                                                    const std::string& region, std::int64_t score)
{
    // The request is filled by position and starts with three strings, so a swapped pair would
    // still compile; the metric goes first, under "id".
    Post(Address("/statistic/leaderboard"), ToJson(UpdateLeaderboardRequest{metricId, playerId, region, score}),
         Expect(LeaderboardUpdateSuccessEvent, LeaderboardUpdateErrorEvent));
}

void StatisticServiceApiProvider::RemoveUser(const std::string& playerId, const std::string& metricId)
{
    Delete(Address("/statistic/leaderboard?id={0}&playerId={1}", metricId, playerId),
           Expect(RemoveUserSuccessEvent, RemoveUserErrorEvent));
}

void StatisticServiceApiProvider::DeleteAll()
{
    Delete(Address("/statistic/leaderboard/all"), Expect(RemoveUserSuccessEvent, RemoveUserErrorEvent));
}
}
