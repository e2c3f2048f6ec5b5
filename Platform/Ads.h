// The ads mediation service. An ad is loaded, shown once, and loaded again.
#pragma once

#include "Engine/Core/Event.h"
#include "Platform/Service.h"

#include <string>

namespace Lanternfold
{
enum class AdKind
{
    Interstitial,
    Rewarded
};

// A show ends in DisplayFailed or in Hidden. A reward comes before Hidden, never after.
struct AdEvents
{
    Event<> Loaded;
    Event<> LoadFailed;
    Event<> Displayed;
    Event<> DisplayFailed;
    Event<> RewardReceived;
    Event<> Hidden;
};

class Ads : public Service<Ads>
{
public:
    Event<> InitializedEvent;

    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual void Load(AdKind kind, const std::string& unitID) = 0;
    virtual bool IsReady(AdKind kind, const std::string& unitID) const = 0;
    virtual void Show(AdKind kind, const std::string& unitID) = 0;

    AdEvents& Events(AdKind kind) { return kind == AdKind::Rewarded ? _Rewarded : _Interstitial; }

private:
    AdEvents _Interstitial;
    AdEvents _Rewarded;
};
}
