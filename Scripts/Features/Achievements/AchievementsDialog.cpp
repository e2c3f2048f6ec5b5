/*
 * Fills the achievements window from the profile and decides where its list opens. Show sets up
 * the total, the rows and then the scroll position, which is measured from the rows. With diamonds
 * to collect, the list opens at the first such row; otherwise it returns to the position that
 * CloseDialog stored in the profile.
 */
#include "Scripts/Features/Achievements/AchievementsDialog.h"

#include "Engine/UI/LayoutGroup.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/TopBar/TopDialog.h"
#include "Scripts/UI/Widgets/UINotificationButton.h"

namespace Lanternfold
{
namespace
{
// How far below the top of the list the first row to collect is put.
constexpr float FirstAwardDepth = 90;
}

void AchievementsDialog::Show()
{
    DialogAnimated::Show();
    TopDialog::Instance->Hide();
    SetupProgress();
    for (int index = 0; index < std::ssize(Panels); ++index)
        Panels[index]->Setup(index);
    SetupScroll();
    UpdateMapBadge();
}

void AchievementsDialog::CloseDialog()
{
    Sound::Play(SoundName::Click);
    Scroll->Velocity = {0, 0};
    Profile::AchievementsData().ScrollPosition = Clamp01(Scroll->NormalizedPosition().y);
    TopDialog::Instance->Show();
    Close();
}

void AchievementsDialog::UpdateMapBadge()
{
    // The badge can be updated while there is no map dialog, and is then left alone.
    if (EpisodeMapDialog::Instance)
        EpisodeMapDialog::Instance->AchievementsButton->Setup(Profile::AchievementsData().GetFirstNotTakenIndex() !=
                                                              -1);
}

void AchievementsDialog::SetupProgress()
{
    Progress->Setup(Profile::AchievementsData().GetCompletedCount(), DataBase::MetagameConfig().GetTotalAchievements());
}

void AchievementsDialog::SetupScroll()
{
    Scroll->Velocity = {0, 0};
    const int first = Profile::AchievementsData().GetFirstNotTakenIndex();
    if (first == -1)
        return Scroll->SetVerticalPosition(Profile::AchievementsData().ScrollPosition);

    const Node view = Scroll->Owner();
    // The rows must be laid out before one is measured, or its position would be out of date.
    LayoutGroup::Force(view);
    const float row = view->WorldToLocal(Panels[first]->Owner()->WorldRect().Center()).y;
    // Moves the content by the gap between where the row is and where it should be. With the
    // view's top at 300 and the row at -150, the target is 210 and the content rises by 360.
    Scroll->Content->Position.y += view->LocalRect().Max.y - FirstAwardDepth - row;
    // A row near either end would pull the list past its edge, so the result is brought back into
    // range.
    Scroll->SetVerticalPosition(Clamp01(Scroll->NormalizedPosition().y));
}

void AchievementsDialog::IncrementAchievement(AchievementType type)
{
    Profile::AchievementsData().Give(type, 1);
    UpdateAchievement(type);
}

void AchievementsDialog::ResetAchievement(AchievementType type)
{
    // Taken is cleared too, so the levels pay their diamonds again when they are reached anew.
    Profile::AchievementsData().Get(type).Reset();
    UpdateAchievement(type);
}

void AchievementsDialog::UpdateAchievement(AchievementType type)
{
    Panels.at(int(type))->Setup(int(type));
    SetupProgress();
}
}
