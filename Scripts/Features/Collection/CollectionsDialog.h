// The album of trading cards, eight to a spread. It opens at the newest card, or where it was left.
#pragma once

#include "Scripts/Features/Collection/UICardPanel.h"
#include "Scripts/Features/FeatureScreen.h"

#include <array>

namespace Lanternfold
{
class CollectionsDialog : public Singleton<CollectionsDialog, FeatureScreen>
{
public:
    static constexpr int CardsPerPage = 8;

    Ref<Label> Progress;
    Ref<Label> PageLeft;
    Ref<Label> PageRight;
    Node PrevButton;
    Node NextButton;
    // Back to the first page, from any other.
    Node BeginButton;
    std::array<Ref<Label>, CardsPerPage> Numbers;
    std::array<Ref<UICardPanel>, CardsPerPage> Cards;

    void Show() override;
    void OnBegin();
    void OnPrev();
    void OnNext();

    // The first page for a card that the album does not have.
    static int GetCardPage(std::string_view cardID);
    // Logs a missing picture, and gives none.
    static Sprite LoadSprite(const std::string& id);
    // Tells the player where cards come from.
    static void ExplainCards();

private:
    void Setup();
    void TurnTo(int page);
    Routine LoadPictures(std::vector<int> places);
    void FadedInHandler();
};
}
