// One row of a leaderboard: place, picture, name and time. The player's own row offers a guest to sign in.
#pragma once

#include "Scripts/Services/Account/ProfileManager.h"
#include "Scripts/Services/Leaderboard/UIPlayerPortrait.h"

namespace Lanternfold
{
struct LeaderboardEntryDTO;

class UILeaderboardPanel : public Component
{
public:
    enum class PlaceName
    {
        _1,
        _2,
        _3,
        Other,
        Out
    };

    Ref<Label> PlaceCaption;
    Ref<UIPlayerPortrait> Portrait;
    Ref<Label> Name;
    Ref<Label> Timer;
    // Only on the player's own row.
    Node SocialPanel;
    // Behind the place, by PlaceName; and behind the time, for the first three places and the rest.
    std::array<Node, 5> PlacePanels;
    std::array<Node, 4> RightPanels;
    Event<> LoginSuccessEvent;

    // Places count from 0; -1 is none.
    void Show(const LeaderboardEntryDTO& entry, int place);
    void SetupLocalUser(std::int64_t place, float score);
    void SetPlace(std::int64_t place);
    const std::string& PlayerID() const { return _PlayerID; }
    // Gives a fetched picture to the first of the rows that shows that player.
    static void SetupAvatarIn(const std::vector<Ref<UILeaderboardPanel>>& rows, const std::string& playerID,
                              const Sprite& picture);

    void OnFacebook() { SignIn(ProfileManager::BindFacebookEvent, &ProfileManager::BindFacebook); }
    void OnGoogle() { SignIn(ProfileManager::BindGoogleEvent, &ProfileManager::BindGoogle); }

private:
    void SignIn(ProfileManager::BindEvent& answer, void (ProfileManager::*bind)());
    void BindHandler(const std::string& error, const UserDTO* user);
    void AvatarLoadedHandler(const Sprite& picture);

    std::string _PlayerID;
};
}
