/*
 * Shows the notebook two pages at a time and turns them. The spread is kept in the profile as its
 * left page, which the buttons move by two and which therefore stays even. TurnTo changes it, and
 * Setup then redraws everything from the profile.
 */
#include "Scripts/Story/Journal/JournalDialog.h"

#include "Scripts/App/CleanupLoader.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/Localization/LocalizationJournal.h"

namespace Lanternfold
{
void JournalDialog::Show()
{
    Dialog::Show();
    Setup();
    BlackDialog::FadeIn();
}

void JournalDialog::Setup()
{
    const JournalData& journal = Profile::JournalData();
    SetupPage(Left, journal.Page);
    SetupPage(Right, journal.Page + 1);
    // Has to follow SetupPage, which blanks the left caption on page 0; the contents heading then
    // replaces it.
    SetupContents();
    PrevButton->SetActive(journal.Page > 0);
    // With three entries, page 2 shows entries 2 and 3 and 2 < 2 ends there; a fourth entry makes
    // it 2 < 3 and opens page 4.
    NextButton->SetActive(journal.Page < CountOf(journal.Records) - 1);
    for (const Ref<ScrollView>& scroll : {Left.Scroll, Right.Scroll})
    {
        scroll->Velocity = {0, 0};
        scroll->SetVerticalPosition(1);
    }
}

void JournalDialog::SetupPage(const JournalPage& page, int number)
{
    const auto& entries = Profile::JournalData().Records;
    // Page n is at index n - 1. Page 0 gives -1 and, like a page past the end, is left blank.
    const StringStringPair* entry = IsIndexOf(entries, number - 1) ? &entries[number - 1] : nullptr;
    page.Caption->SetText(entry ? LocalizationJournal::GetHeading(entry->ID) : "");
    page.Text->SetText(entry ? LocalizationJournal::Get(entry->ID, entry->Value) : " ");
    page.Number->SetText(entry ? ToText(number) : "");
}

void JournalDialog::SetupContents()
{
    const JournalData& journal = Profile::JournalData();
    const bool open = journal.Page == 0;
    Left.Text->Owner()->SetActive(!open);
    if (open)
        Left.Caption->SetText(Localization::Get(StringName::TableOfContent));

    for (int index = 0; index < CountOf(Table); ++index)
    {
        const bool listed = open && IsIndexOf(journal.Table, index);
        Table[index]->Owner()->SetActive(listed);
        if (!listed)
            continue;
        Table[index]->Caption->SetText(LocalizationJournal::GetHeading(journal.Table[index].ID));
        Table[index]->Page->SetText("..." + ToText(journal.Table[index].Value));
    }
}

void JournalDialog::TurnTo(int page)
{
    if (std::exchange(Profile::JournalData().Page, page) != page)
        Setup();
}

void JournalDialog::OnPrev()
{
    Sound::Play(SoundName::JournalPage);
    TurnTo(Profile::JournalData().Page - 2);
}

void JournalDialog::OnNext()
{
    Sound::Play(SoundName::JournalPage);
    TurnTo(Profile::JournalData().Page + 2);
}

void JournalDialog::OnBegin()
{
    Sound::Play(SoundName::JournalPage);
    TurnTo(0);
}

void JournalDialog::OnTableRecord(int index)
{
    Sound::Play(SoundName::Click);
    // Rounds down to the left page: an episode that begins on page 5 opens spread 4, with 5 on the
    // right.
    TurnTo(Profile::JournalData().Table.at(index).Value / 2 * 2);
}

void JournalDialog::CloseDialog()
{
    Sound::Play(SoundName::Click);
    // Leave is handed over as a callback, so that the lobby loads behind the black screen.
    BlackDialog::FadeOut({this, &JournalDialog::Leave});
}

void JournalDialog::Leave()
{
    Hide();
    CleanupLoader::LoadLobby(false, false);
}
}
