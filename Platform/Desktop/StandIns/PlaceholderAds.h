// The desktop's ads: a sheet that advertises nothing. The rewarded one counts down, and pays only when it was left open
// to the end. The deployment setting "StandIns.Ads" makes them fail: "no-fill" at loading, "fail-display" at showing.
#pragma once

#include "Engine/Scene/Routine.h"
#include "Platform/Ads.h"

#include <set>

namespace Lanternfold
{
class StandInSheet;

class PlaceholderAds : public Ads, public Referable
{
public:
    static constexpr float RewardedSeconds = 5;

    void Initialize(const std::string& sdkKey) override;
    void Load(AdKind kind, const std::string& unitID) override;
    bool IsReady(AdKind kind, const std::string&) const override { return _Loaded.contains(kind); }
    void Show(AdKind kind, const std::string& unitID) override;

private:
    Routine CountDown(Ref<StandInSheet> sheet);
    void RaiseNextFrame(const Event<>& event);

    std::set<AdKind> _Loaded;
};
}
