// The developer console's screen for the leaderboards of the statistic service.
#pragma once

#include "Engine/UI/Dropdown.h"
#include "Scripts/Services/Console/WebServicesTestScreen.h"
#include "Scripts/Services/Web/StatisticServiceApiProvider.h"

namespace Lanternfold
{
class StatisticTestScreen : public WebServicesTestScreen
{
public:
    Ref<InputField> MetricIdInput;
    // May stay empty: no check asks for a region, and the text is sent as it is.
    Ref<InputField> RegionInput;
    Ref<InputField> ScoreInput;
    // The text of the chosen option is itself sent as the range, so the options must be spelled
    // the way the service expects.
    Ref<Dropdown> RangeDropdown;

    void OnGetMetrics() { _StatisticApiProvider->GetLeaderboardMetrics(); }
    void OnGetLeaderboard();
    void OnUpdateLeaderboard();
    void OnClearAllFields() override;

protected:
    void OnStarted() override;

private:
    bool RequirePlayerAndMetric() { return RequirePlayerId() && Require(MetricIdInput, "Metric Id is required"); }

    Ref<StatisticServiceApiProvider> _StatisticApiProvider;
};
}
