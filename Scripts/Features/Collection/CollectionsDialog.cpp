/*
 * Draws one spread of the album at a time from the saved page and the owned cards. Show chooses
 * the page, Setup empties all places and LoadPictures then fills the owned ones. The page buttons
 * go through TurnTo, which stores the page and redraws. The page lives in the profile, so the
 * album reopens where it was left.
 */
#include "Scripts/Features/Collection/CollectionsDialog.h"

#include "Engine/Core/Log.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/Data/Config/DataBase.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Scripts/UI/Localization/Localization.h"

namespace Lanternfold
{
namespace
{
const std::vector<CollectionConfig>& Album()
{
    return DataBase::MetagameConfig().CollectionConfigs;
}
}

void CollectionsDialog::Show()
{
    Dialog::Show();
    CustomAnalytics::Log(CustomAnalytics::CollectionOpened);
    CollectionsData& data = Profile::CollectionsData();
    // Opening the album clears the notification count. Only when there were new cards does the
    // page jump to the newest.
    if (std::exchange(data.NotificationCount, 0) > 0 && !data.Cards.empty())
        data.Page = GetCardPage(data.Cards.back());
    Setup();
    BlackDialog::FadeIn({this, &CollectionsDialog::FadedInHandler});
}

void CollectionsDialog::FadedInHandler()
{
    CollectionsData& data = Profile::CollectionsData();
    // FirstShow turns true on the first opening even if cards are owned, so the explanation comes
    // up by itself at most once.
    if (!std::exchange(data.FirstShow, true) && data.Cards.empty())
        ExplainCards();
}

void CollectionsDialog::ExplainCards()
{
    MessageBoxDialog::Instance->Show("", Localization::Get(StringName::MsgCollectionOK),
                                     Localization::Get(StringName::MsgCollectionMessage));
}

void CollectionsDialog::Setup()
{
    const CollectionsData& data = Profile::CollectionsData();
    Progress->SetText(Format("{0} / {1}", CountOf(data.Cards), CountOf(Album())));
    PrevButton->SetActive(data.Page > 0);
    BeginButton->SetActive(data.Page > 0);
    // With 20 cards, page 1 gives 16 < 20 and shows the button, while page 2 gives 24 and hides
    // it. Exactly 16 cards end at page 1.
    NextButton->SetActive((data.Page + 1) * CardsPerPage < CountOf(Album()));
    // Pages count from 0 and each spread has two sides, so page 2 is labelled 5 and 6.
    PageLeft->SetText(ToText(2 * data.Page + 1));
    PageRight->SetText(ToText(2 * data.Page + 2));

    std::vector<int> owned;
    for (int place = 0; place < CardsPerPage; ++place)
    {
        const int index = data.Page * CardsPerPage + place;
        const bool exists = IsIndexOf(Album(), index);
        Numbers[place]->SetText(exists ? ToText(index + 1) : "");
        // Each place is emptied first, so no card of the previous spread remains while the new
        // pictures load.
        Cards[place]->Setup({});
        if (exists && Contains(data.Cards, Album()[index].CardID))
            owned.push_back(place);
    }
    if (!owned.empty())
        StartRoutine(LoadPictures(std::move(owned)));
}

// One picture a frame, so that a full page does not stall the game.
Routine CollectionsDialog::LoadPictures(std::vector<int> places)
{
    const Ref<InputHold> hold = Owner()->GetOrAdd<InputHold>();
    // Input is held until the last picture is in, so the page cannot be turned while places still
    // refer to this one.
    hold->Take();
    const int first = Profile::CollectionsData().Page * CardsPerPage;
    for (const int place : places)
    {
        co_await NextFrame();
        Cards[place]->Setup(LoadSprite(Album()[first + place].CardID));
    }
    hold->Release();
}

// An empty sprite makes the panel treat its place as empty, even though the card is owned.
Sprite CollectionsDialog::LoadSprite(const std::string& id)
{
    const std::string path = "Art/Cards/" + id;
    if (Sprite::Exists(path))
        return path;
    Log::Error("card not found <{0}>", id);
    return {};
}

int CollectionsDialog::GetCardPage(std::string_view cardID)
{
    const auto card = std::ranges::find(Album(), cardID, &CollectionConfig::CardID);
    // Integer division gives the page: the card at index 11 is on page 11 / 8 = 1.
    return card == Album().end() ? 0 : int(card - Album().begin()) / CardsPerPage;
}

void CollectionsDialog::OnBegin()
{
    TurnTo(0);
}

void CollectionsDialog::OnPrev()
{
    TurnTo(Profile::CollectionsData().Page - 1);
}

void CollectionsDialog::OnNext()
{
    TurnTo(Profile::CollectionsData().Page + 1);
}

// The page is not checked against the album's range. That rests on Setup hiding the buttons that
// would lead outside it.
void CollectionsDialog::TurnTo(int page)
{
    Sound::Play(SoundName::CollectionPage);
    if (std::exchange(Profile::CollectionsData().Page, page) != page)
        Setup();
}
}
