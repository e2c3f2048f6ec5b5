// The detective's notebook, open at the spread on which it was left. The contents are the first left page.
#pragma once

#include "Engine/UI/ScrollView.h"
#include "Scripts/Story/Journal/UITableRecord.h"
#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
struct JournalPage
{
    Ref<Label> Caption;
    Ref<ScrollView> Scroll;
    Ref<Label> Text;
    Ref<Label> Number;
};

class JournalDialog : public Dialog
{
public:
    JournalPage Left;
    JournalPage Right;
    Node PrevButton;
    Node NextButton;
    std::vector<Ref<UITableRecord>> Table;

    void Show() override;
    void CloseDialog() override;

    void OnPrev();
    void OnNext();
    void OnBegin();
    void OnTableRecord(int index);
    void OnClose() { CloseDialog(); }

private:
    void OnStarted() override { Show(); }
    void TurnTo(int page);
    void Setup();
    void SetupContents();
    static void SetupPage(const JournalPage& page, int number);
    void Leave();
};
}
