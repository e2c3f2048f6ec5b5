/*
 * Draws one achievement's row and pays out its diamonds. Setup stores the index that the other
 * methods use to read the record afresh from the profile, so it must come first. OnAwardClick pays
 * one level per click and redraws the award area, which then offers the next unpaid level, if
 * there is one.
 */
#include "Scripts/Features/Achievements/UIAchievementPanel.h"

#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Features/Achievements/AchievementsDialog.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
namespace
{
AchievementData& AchievementAt(int index)
{
    return Profile::AchievementsData().Achievements.at(index);
}

Sprite IconOf(const std::string& id)
{
    return "Art/Achievements/" + id;
}
}

void UIAchievementPanel::Setup(int index)
{
    _Index = index;
    SetupTask();
    SetupCup();
    SetupPanel();
}

void UIAchievementPanel::SetupTask()
{
    const AchievementData& data = AchievementAt(_Index);
    const AchievementConfig& config = data.Config();
    // Level is the index of the next goal; once the last level is reached, the clamp keeps showing
    // the last goal.
    const int required = config.Levels.at(std::clamp(data.Level, 0, int(config.Levels.size()) - 1)).Required;
    const std::string id = config.Secret ? Localization::AchievementsSecret : config.AchievementID;
    const bool reached = data.Level > 0;

    Title->SetText(Localization::GetAchievementTitle(id));
    // A secret's own description appears only after it is reached; until then the text shared by
    // all secrets stands in for it.
    Description->SetText(Format(Localization::GetAchievement(reached ? config.AchievementID : id), required));
    // A secret's Amount need not grow towards its goal, as SecretFastFind wins with a low one, so
    // the bar just shows 0 or 1 of 1.
    if (config.Secret)
        Progress->Setup(reached ? 1 : 0, 1);
    else
        Progress->Setup(data.Amount, required);
    Icon->Picture = IconOf(id);
    Icon->SetNativeSize();
    Icon->Owner()->SetActive(reached);
}

void UIAchievementPanel::SetupCup()
{
    const AchievementData& data = AchievementAt(_Index);
    const bool hasStars = data.Config().Levels.size() > 1;
    for (int star = 0; star < TopLevel; ++star)
    {
        Stars[star]->SetActive(hasStars && data.Level > star);
        StarsEmpty[star]->SetActive(hasStars && data.Level <= star);
    }
    // With several levels the cup follows Level; with one level it jumps from Cups[0] to Cups[3].
    Cup->Picture = Cups.at(hasStars || data.Level == 0 ? data.Level : TopLevel);
    Cup->SetNativeSize();
    // Measured from the position kept at creation, so repeated calls do not move the cup further
    // each time.
    Cup->Owner()->Position = _CupPosition + Vec2(0, hasStars ? CupOffset : 0);
}

void UIAchievementPanel::SetupPanel()
{
    const AchievementData& data = AchievementAt(_Index);
    const auto& levels = data.Config().Levels;
    const bool owed = data.Taken < data.Level;
    const bool finished = data.Taken >= std::ssize(levels);
    AwardButton->SetActive(owed);
    RewardPanel->SetActive(!owed && !finished);
    TakenCaption->SetActive(finished);
    // Taken is the index of the next level to pay. At Level 2 with Taken 1 the button offers
    // levels[1]; after the click the reward panel shows levels[2]. When finished, that index would
    // be past the end.
    if (!finished)
        (owed ? AwardValue : RewardValue)->SetText(Globals::XSuffix + ToText(levels[data.Taken].AwardDiamonds));
}

void UIAchievementPanel::OnAwardClick()
{
    AchievementData& data = AchievementAt(_Index);
    Sound::Play(SoundName::DiamondBuy);
    const int amount = data.Config().Levels.at(data.Taken++).AwardDiamonds;
    Profile::ChangeDiamonds(amount, CustomAnalytics::Achievement, data.Config().AchievementID);
    AchievementsDialog::Instance->SpawnAward(AwardButton->WorldRect().Center())->SetDiamond(amount);
    AchievementsDialog::UpdateMapBadge();
    SetupPanel();
}
}
