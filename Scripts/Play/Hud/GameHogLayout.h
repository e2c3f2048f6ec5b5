// The display of the list modes: the words or the pictures to find, or the number of pairs.
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Scripts/Data/Config/LocationGameConfig.h"
#include "Scripts/Play/Hud/GameCommonLayout.h"
#include "Scripts/Play/Hud/UIItemControl.h"
#include "Scripts/Play/Picture/WorldController.h"
#include "Scripts/UI/Counters/SmoothProgressBarComponent.h"

namespace Lanternfold
{
// Fits the list display to the kind of search. Setup shows one of the three panels and copies the
// matching slots into Items, so that users of Items need not know whether they hold words or
// pictures.
class GameHogLayout : public GameCommonLayout
{
public:
    // The slots in use.
    std::vector<Ref<UIItemControl>> Items;
    Node WordPanel;
    std::vector<Ref<UIItemControl>> WordItems;
    Node IconPanel;
    std::vector<Ref<UIItemControl>> IconItems;
    Node PairPanel;
    Ref<WorldController> Controller;
    Ref<SmoothProgressBarComponent> Progress;

    void Setup(LocationGameType gameType)
    {
        const bool icons = gameType == LocationGameType::Icons;
        const bool pairs = gameType == LocationGameType::Pairs;
        WordPanel->SetActive(!icons && !pairs);
        IconPanel->SetActive(icons);
        PairPanel->SetActive(pairs);
        Progress->Owner()->SetActive(!pairs);
        Progress->Initialize();
        // A pairs play has no slots of its own, so Items keeps what it held and should not be
        // relied on there.
        if (!pairs)
            Items = icons ? IconItems : WordItems;
    }
};
}
