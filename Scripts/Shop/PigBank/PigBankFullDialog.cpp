/*
 * Lets the player buy the full bank or break it. Show decides from the timer which choices there
 * are; OnBreak then either breaks the pig at once or turns to the second page, where
 * OnConfirmBreak does it. Both outcomes run in the same order: the bank's data changes, the map
 * button is set up again, the award is spawned and a delayed close follows.
 */
#include "Scripts/Shop/PigBank/PigBankFullDialog.h"

#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Shop/PigBank/UIPigBankButton.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
namespace
{
const PigBankConfig& Config()
{
    return DataBase::MetagameConfig().PigBankConfig;
}

// Call it after starting the animation, as one that is not playing counts as finished. The lambda
// holds its own Ref for as long as the wait lasts.
Wait Rests(Ref<SimpleAnimationComponent> anim)
{
    return Until([anim] { return !anim->IsPlaying(); });
}
}

void PigBankFullDialog::Show()
{
    OfferDialog::Show();
    Page1Anim->Owner()->SetActive(true);
    // An earlier showing may have ended on the second page or with a broken pig, so the pages and
    // both pigs are put back to their starting positions.
    Page1Anim->JumpToEnd();
    Page2Anim->Owner()->SetActive(false);
    Localize();

    // The exact comparison works because PigBankData::Update clamps the timer to 0. It is read
    // once per showing, so the choices on view do not change if the time runs out meanwhile.
    _NoTime = Profile::Data().PigBankData.Timer == 0;
    HappyPig->SetActive(!_NoTime);
    Description1->Owner()->SetActive(!_NoTime);
    BuyButton->SetActive(!_NoTime);
    Broke1Anim->Owner()->SetActive(_NoTime);
    Broke1Anim->JumpToStart();
    Broke2Anim->JumpToStart();
}

void PigBankFullDialog::Localize()
{
    const std::string all = UIOptions::GemTagBig + ToText(Config().MaxDiamonds);
    const std::string free = UIOptions::GemTagBig + ToText(Config().FreeGems);
    // Without the product these two captions keep their previous text.
    if (const ProductConfig* product = DataBase::MetagameConfig().GetProductConfig(PigBankProductID))
    {
        BuyCaption2->SetText(Localization::Get(StringName::PiggybankGetFor, all, product->GetPrice()));
        BuyDiscount->SetText(Localization::Get(StringName::PiggybankProfit, product->Title));
    }
    Title->SetText(Localization::Get(StringName::PiggybankGetGems));
    Description1->SetText(Localization::Get(StringName::PiggybankFull, all));
    Description2->SetText(Localization::Get(StringName::PiggybankSure, free));
    BreakCaption2->SetText(Localization::Get(StringName::PiggybankFree, free));
    ConfirmBreakCaption2->SetText(BreakCaption2->Text());
}

void PigBankFullDialog::OnBreak()
{
    Sound::Play(SoundName::Click);
    // With the time up there is no purchase to lose, so the pig on the first page breaks without a
    // second question.
    StartRoutine(_NoTime ? Break(Broke1Anim) : AskToConfirm());
}

void PigBankFullDialog::OnConfirmBreak()
{
    Sound::Play(SoundName::Click);
    StartRoutine(Break(Broke2Anim));
}

Routine PigBankFullDialog::AskToConfirm()
{
    // Held until the second page rests, so that no click lands between the pages.
    Hold().Take();
    Page1Anim->PlayBackward();
    co_await Rests(Page1Anim);
    Page1Anim->Owner()->SetActive(false);
    co_await Seconds(0.25f);
    // Changed while neither page is on view.
    Title->SetText(Localization::Get(StringName::PiggybankCrash));
    Page2Anim->Owner()->SetActive(true);
    Page2Anim->PlayForward();
    co_await Rests(Page2Anim);
    Hold().Release();
}

Routine PigBankFullDialog::Break(Ref<SimpleAnimationComponent> pig)
{
    // Keeps a second click from starting another break while the pig falls apart.
    Hold().Take();
    pig->PlayForward();
    co_await Rests(pig);
    // Only now, after the animation, does the bank change; a routine cut short earlier leaves it
    // full.
    Profile::Data().PigBankData.Break();
    // Like any award, it is saved as it is given: a kill must not mend the bank and take its diamonds back.
    Profile::SaveAtEndOfFrame();
    EpisodeMapDialog::Instance->PigBankButton->Setup();
    SpawnAward(pig->Owner())->SetDiamond(Config().FreeGems);
    CloseAfter(2);
}

void PigBankFullDialog::OnBuy()
{
    Sound::Play(SoundName::Click);
    _Purchase.Buy(PigBankProductID, {this, &PigBankFullDialog::Give});
}

void PigBankFullDialog::Give()
{
    Profile::Data().PigBankData.Buy();
    EpisodeMapDialog::Instance->PigBankButton->Setup();
    // The same amount that Buy grants. The bank's own count is already 0 here, and the last win
    // could have carried it past the maximum.
    SpawnAward(BuyButton)->SetDiamond(Config().MaxDiamonds);
    CloseAfter(1);
}
}
