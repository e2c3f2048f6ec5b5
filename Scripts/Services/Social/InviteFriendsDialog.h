// The invite-friends window of the episode map. Nobody can tell whether an invitation was really sent, so each stay of
// some seconds in the share sheet counts as one friend. The fifth pays a burger.
#pragma once

#include "Engine/Text/Label.h"
#include "Scripts/UI/Dialogs/DialogAnimated.h"

#include <array>

namespace Lanternfold
{
class InviteFriendsDialog : public Singleton<InviteFriendsDialog, DialogAnimated>
{
public:
    static constexpr int FriendCount = 5;
    static constexpr float FakeTime = 7;

    Ref<Label> Title;
    Ref<Label> Message;
    Ref<Label> Button;
    std::array<Node, FriendCount> Empty;
    std::array<Node, FriendCount> Invited;
    // The last friend is in: the map hides its invite button.
    Event<> AllInvitedEvent;

    void Show() override;
    void CloseDialog() override;
    void ShowNativeShare();
    void OnClose();

protected:
    void OnCreated() override;
    void OnApplicationResumed() override;
    void BackwardEndedHandler() override;

private:
    void FillSlots();
    void AddOneFriend();

    bool _StartInvite = false;
    double _InviteTime = 0;
};
}
