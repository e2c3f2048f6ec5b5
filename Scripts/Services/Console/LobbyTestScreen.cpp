/*
 * Turns the console's fields into lobby requests and the answers into text. OnStarted joins each
 * pair of events of the provider to a caption and a way of describing the answer; after that the
 * buttons only send, and the result appears whenever its event fires. A check that fails leaves
 * its message on the screen and ends the request.
 */
#include "Scripts/Services/Console/LobbyTestScreen.h"

#include "Engine/Serialization/Serializer.h"
#include "Scripts/Services/Web/WebServicesManager.h"

namespace Lanternfold
{
void LobbyTestScreen::OnStarted()
{
    WebServicesTestScreen::OnStarted();
    _LobbyApiProvider = WebServicesManager::Instance->LobbyService;
    LobbyServiceApiProvider& api = *_LobbyApiProvider;
    const auto asJson = [](const auto& record) { return ToJson(record, {.Indented = true}); };
    // Gives one line for each entry, so an entry with id "7" and title "Spring" is shown as "7
    // Spring".
    const auto headlines = [](const std::vector<NewsEntryDTO>& news) {
        std::vector<std::string> lines;
        for (const NewsEntryDTO& entry : news)
            lines.push_back(entry.id + " " + entry.title);
        return Lines(lines);
    };

    Display(api.NewsReceivedEvent, api.NewsErrorEvent, "News:", headlines);
    Display(api.NewsRewardClaimedEvent, api.NewsRewardErrorEvent, "Claimed reward:", asJson);
    Display(api.InitialUserValuesReceivedEvent, api.InitialUserValuesErrorEvent, "Initial user values:", asJson);
    Display(api.RewardedVideoReceivedEvent, api.RewardedVideoErrorEvent, "Rewarded video:", asJson);
    Display(api.AvailableFeaturesReceivedEvent, api.AvailableFeaturesErrorEvent, "Features:", Lines);
}

void LobbyTestScreen::OnGetNews()
{
    // The checks run one after another and stop at the first that fails, so a later message can't
    // replace the one that explains the failure.
    if (!RequirePlayerId() || !Require(LocaleInput, "Locale is required"))
        return;
    const auto level = RequireNumber<int>(LevelInput, "Level");
    // This tests whether a number was read, not its value, so level 0 is sent like any other.
    if (level && Require(VersionInput, "Version is required"))
        _LobbyApiProvider->GetNews(PlayerId(), LocaleInput->Text(), *level, VersionInput->Text());
}

void LobbyTestScreen::OnClaimNewsReward()
{
    if (RequirePlayerId() && Require(NewsEntryIdInput, "News Entry Id is required"))
        _LobbyApiProvider->ClaimNewsReward(PlayerId(), NewsEntryIdInput->Text());
}

void LobbyTestScreen::OnClearAllFields()
{
    WebServicesTestScreen::OnClearAllFields();
    for (const auto& field : {LocaleInput, LevelInput, VersionInput, NewsEntryIdInput})
        field->SetText("");
}
}
