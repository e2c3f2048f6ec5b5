/*
 * Puts one clue panel into one of four states by comparing its index with the profile's counts of
 * researched and total clues.
 */
#include "Scripts/Features/Jack/UIJackCluePanel.h"

#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
void UIJackCluePanel::Setup(int index, Callback<int> clickCallback)
{
    _Index = index;
    _ClickCallback = std::move(clickCallback);
    SetupUpdate();
}

void UIJackCluePanel::SetupUpdate()
{
    const JackData& data = Profile::JackData();
    const bool locked = _Index > data.ResearchedClues;
    Owner()->SetActive(_Index < data.TotalClues);
    Lock->SetActive(locked);
    Back->SetActive(!locked);
    // A locked panel reads no config record, so its number, picture and texts stay as they were.
    if (locked)
        return;

    const JackConfigRecord& clue = DataBase::MetagameConfig().JackConfig.Records.at(_Index);
    // With ResearchedClues at 2, panels 0 and 1 show their text, panel 2 offers research and panel
    // 3 is locked.
    const bool next = _Index == data.ResearchedClues;
    Number->SetText(Format("{0}.", _Index + 1));
    Picture->Picture = "Art/Story/Case/" + clue.ID;
    ResearchBtn->SetActive(next);
    CostPanel->SetActive(next && clue.ResearchCost != 0);
    ResearchCostValue->SetText(ToText(clue.ResearchCost));
    Description->SetText(next ? "" : Localization::GetMetagame(clue.ID + "_metagame"));
}
}
