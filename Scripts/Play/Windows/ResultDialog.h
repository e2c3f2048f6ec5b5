// The end of a won search. It counts the results up one by one and books each as it is shown, or all that are left on
// a skip. This is the only place where a location's stages advance.
#pragma once

#include "Engine/Animation/Animation.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Text/Label.h"
#include "Scripts/Play/GameDialog.h"
#include "Scripts/UI/Animation/SimpleAnimationComponent.h"
#include "Scripts/UI/Dialogs/Dialog.h"
#include "Scripts/UI/Localization/StringName.h"
#include "Scripts/UI/Rewards/UIAward.h"

namespace Lanternfold
{
class ResultDialog : public Singleton<ResultDialog, Dialog>
{
public:
    Ref<SimpleAnimationComponent> Anim;
    // Each of these stays hidden until its clip brings it in.
    Ref<Animation> TimePanel;
    Ref<Animation> ScorePanel;
    Ref<Animation> ExperiencePanel;
    Ref<Animation> CoinsPanel;
    Ref<Animation> CoinsBonus;
    Ref<Label> TimeValue;
    Ref<Label> ScoreCaption;
    Ref<Label> ScoreValue;
    Ref<Label> ExperienceCaption;
    Ref<Label> CoinsCaption;
    Ref<Label> CoinsBonusCaption;
    Ref<Image> CoinsBonusPicture;
    // By the city's mood.
    std::vector<Sprite> Smiles;

    Node ProgressBarPanel;
    Ref<Image> Progress;
    Ref<Label> ProgressCaption;
    // The stage's prize at the end of the bar, with the clips "lootbox_appear" and "lootbox_give".
    Ref<Image> Lootbox;
    Ref<Animation> LootboxAnim;
    std::map<std::string, Sprite> LootboxSprites;

    Node Pig;
    Ref<Animation> PigBankAnim;
    Node SkipButton;
    // The skip, plain to see while the figures count; the OK takes its place.
    Node SkipHint;
    Node OkButton;
    Node AdButton;
    Ref<Label> AdMultiplier;
    Template<UIAward> UIAwardTemplate;

    void Show() override;
    void OnSkip();
    void OnOK();
    void OnAd();

private:
    enum class State
    {
        Begin,
        Time,
        Score,
        ScoreBonus,
        ScoreTotal,
        ProgressBar,
        Lootbox,
        ProressBar2,
        Experience,
        Coins,
        PigBank,
        End
    };

    // The back key does nothing here.
    void OnFrame() override;
    void Report() const;
    void SetState(State state);
    // False when the state has nothing to show.
    bool Enter(State state);
    void ShowTime();
    void ShowScore(StringName caption, int value);
    void GiveScore();
    bool GiveExperience(bool showZero);
    void GiveCoins();
    void SetupEndState();

    void SetupProgressBar();
    void ShowProgress(float value);
    void FillProgressBar(float target);

    void VideoCallback();
    Routine WaitAdCoinsEnd(int coins);
    void Close();
    void OpenStageLootbox();
    void Leave();

    Ref<GameDialog> _GameDialog;
    State _State = State::End;
    float _Timer = 0;
    int _Coins = 0;
    bool _StageCompleted = false;
};
}
