/*
 * Reads and changes leaderboards with the metric, region, range and score typed into the console.
 * The buttons check their fields and send the request; the answers come back through the events
 * joined in OnStarted, where Describe turns a leaderboard into text.
 */
#include "Scripts/Services/Console/StatisticTestScreen.h"

#include "Scripts/Services/Web/WebServicesManager.h"

namespace Lanternfold
{
namespace
{
// The number of places asked for in one request.
constexpr int ListLength = 10;

std::string Describe(const LeaderboardDTO& leaderboard)
{
    std::vector<std::string> rows;
    // The number comes from the rows gathered so far, so the first entry is 1. An entry without a
    // user takes the name of an empty UserDTO and still keeps its place.
    for (const LeaderboardEntryDTO& entry : leaderboard.top)
        rows.push_back(Format("{0}. {1} : {2}", rows.size() + 1, entry.user.value_or(UserDTO()).Name(), entry.score));
    // The service counts places from zero, so a currentUserPlace of 0 is shown as "1.".
    return Format("\nTop:\n{0}\nPlayer:\n{1}. : {2}", Join(rows, "\n"), leaderboard.currentUserPlace + 1,
                  leaderboard.currentUserScore);
}
}

void StatisticTestScreen::OnStarted()
{
    WebServicesTestScreen::OnStarted();
    _StatisticApiProvider = WebServicesManager::Instance->StatisticService;
    StatisticServiceApiProvider& api = *_StatisticApiProvider;
    Display(api.LeaderboardMetricsReceivedEvent, api.LeaderboardMetricsErrorEvent, "Metrics:", IdLines);
    Display(api.LeaderboardReceivedEvent, api.LeaderboardErrorEvent, "Leaderboard:", Describe);
    Display(api.LeaderboardUpdateSuccessEvent, api.LeaderboardUpdateErrorEvent);
}

void StatisticTestScreen::OnGetLeaderboard()
{
    if (RequirePlayerAndMetric())
        _StatisticApiProvider->GetLeaderboard(PlayerId(), MetricIdInput->Text(), RegionInput->Text(),
                                              RangeDropdown->Options().at(RangeDropdown->Value()), ListLength);
}

void StatisticTestScreen::OnUpdateLeaderboard()
{
    if (!RequirePlayerAndMetric())
        return;
    // The score is read as 64 bits wide, and a score of 0 is sent too, because only a missing
    // number stops the request.
    if (const auto score = RequireNumber<std::int64_t>(ScoreInput, "Score"))
        _StatisticApiProvider->UpdateLeaderboard(PlayerId(), MetricIdInput->Text(), RegionInput->Text(), *score);
}

void StatisticTestScreen::OnClearAllFields()
{
    WebServicesTestScreen::OnClearAllFields();
    RangeDropdown->SetValue(0);
    for (const auto& field : {MetricIdInput, RegionInput, ScoreInput})
        field->SetText("");
}
}
