/*
 * Connects the analytics sinks, then installs a local implementation for each of the store, ads,
 * social network, games service and sharing interfaces. It does not call their Initialize; that is
 * left to their users.
 */
#include "Platform/Desktop/StandIns/StandIns.h"

#include "Platform/Desktop/StandIns/AnalyticsFile.h"
#include "Platform/Desktop/StandIns/ClipboardSharing.h"
#include "Platform/Desktop/StandIns/LocalGamesService.h"
#include "Platform/Desktop/StandIns/LocalSocialNetwork.h"
#include "Platform/Desktop/StandIns/PlaceholderAds.h"
#include "Platform/Desktop/StandIns/TestStore.h"

namespace Lanternfold
{
void InstallStandIns()
{
    AnalyticsFile::InstallSinks();
    Store::Install<TestStore>();
    Ads::Install<PlaceholderAds>();
    SocialNetwork::Install<LocalSocialNetwork>();
    GamesService::Install<LocalGamesService>();
    Sharing::Install<ClipboardSharing>();
}
}
