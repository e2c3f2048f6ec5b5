/*
 * Chooses the dialog that will run the play, going by the game type of the current location, and
 * stores it as the general GameDialog. It also switches multi-touch to match the zoom rule.
 */
#include "Scripts/Play/LocationAPI.h"

#include "Engine/Input/Input.h"
#include "Scripts/Data/Config/LocationGameConfig.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Play/GameDialog.h"
#include "Scripts/Play/HogRules.h"
#include "Scripts/Play/Modes/GameCardsDialog.h"
#include "Scripts/Play/Modes/GameDifferencesDialog.h"
#include "Scripts/Play/Modes/GameHogDialog.h"
#include "Scripts/Play/Modes/GameMozaicDialog.h"

namespace Lanternfold
{
namespace
{
Ref<GameDialog> DialogOf(LocationGameType gameType)
{
    switch (gameType)
    {
    case LocationGameType::Differences:
        return GameDifferencesDialog::Instance;
    case LocationGameType::Mozaic:
        return GameMozaicDialog::Instance;
    case LocationGameType::Cards:
        return GameCardsDialog::Instance;
    // Types without a case of their own share the search dialog, so a new type lands here unless
    // it is given one.
    default:
        return GameHogDialog::Instance;
    }
}
}

void LocationAPI::OnCreated()
{
    Input::MultiTouch = HogRules::UseZoom;
    if (Profile::CurrentLocationConfig)
        GameDialog = DialogOf(Profile::CurrentLocationConfig->TypeConfig.GameType);
}
}
