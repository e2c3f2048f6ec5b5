#include "Scenes/Lobby.h"

#include "Scenes/Features/Achievements.h"
#include "Scenes/Features/CityQuests.h"
#include "Scenes/Kit/Kit.h"
#include "Scenes/Services/Services.h"
#include "Scenes/Shop/Daily.h"
#include "Scenes/Shop/Offers.h"
#include "Scenes/Story/Map/EpisodeMap.h"
#include "Scenes/Story/Story.h"
#include "Scenes/Story/Tutorial.h"
#include "Scenes/UI/Options.h"
#include "Scenes/UI/TopBar.h"

namespace Lanternfold
{
// Each feature has a builder file of its own, and one line under its layer here.
void BuildLobby(Node root)
{
    const Kit::Stage stage = Kit::BuildStage(root);

    // Screens
    BuildEpisodeMap(stage.Screens);
    BuildInventory(stage.Screens);
    BuildEventMap(stage.Screens);
    BuildLeaderboard(stage.Screens);

    // Windows below the top bar
    BuildCityQuests(stage.Windows);
    BuildAchievements(stage.Windows);
    BuildDailyChallenge(stage.Windows);
    BuildEventEntry(stage.Windows);
    BuildDailyGift(stage.Windows);
    BuildInviteFriends(stage.Windows);

    BuildTopBar(stage);

    // Windows over the top bar
    BuildSale(stage.Popups);
    BuildPigBank(stage.Popups);
    BuildMiner(stage.Popups);
    BuildVip(stage.Popups);
    BuildOptions(stage.Popups);

    BuildLobbyTutorial(stage.Tutorial);

    BuildStory(stage);
}
}
