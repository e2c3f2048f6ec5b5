/*
 * Counts invitations by the time spent away from the game and pays for the last one.
 * ShowNativeShare notes the time and sets _StartInvite, and the next OnApplicationResumed clears
 * it and decides whether AddOneFriend is called. The count is kept in the profile, from which the
 * slots are drawn.
 */
#include "Scripts/Services/Social/InviteFriendsDialog.h"

#include "Engine/Core/Log.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/App/Globals.h"
#include "Scripts/Data/Config/MetagameConfig.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Services/Social/NativeShare.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/Rewards/FlyingAnimationComponent.h"
#include "Scripts/UI/TopBar/TopDialog.h"

namespace Lanternfold
{
void InviteFriendsDialog::OnCreated()
{
    DialogAnimated::OnCreated();
    Title->SetText(Localization::Get(StringName::InviteFriendTitle));
    Message->SetText(Localization::Get(StringName::InviteFriendDescription));
    Button->SetText(Localization::Get(StringName::Share));
}

void InviteFriendsDialog::Show()
{
    DialogAnimated::Show();
    CustomAnalytics::Log(CustomAnalytics::InviteTapFreeBurger);
    FillSlots();
    _StartInvite = false;
}

void InviteFriendsDialog::CloseDialog()
{
    _StartInvite = false;
    Close();
}

void InviteFriendsDialog::ShowNativeShare()
{
    Sound::Play(SoundName::Click);
    CustomAnalytics::Log(CustomAnalytics::InviteTapToInvite);
    // Noted before the share sheet opens, because that can take the player out of the game at
    // once.
    _InviteTime = Globals::GetGlobalTime();
    _StartInvite = true;
    NativeShare::CallSocialShareSimple(Localization::Get(StringName::ShareTitle),
                                       Localization::Get(StringName::ShareDescription),
                                       Localization::Get(StringName::InviteFriendLink));
}

void InviteFriendsDialog::OnClose()
{
    Sound::Play(SoundName::Click);
    CloseDialog();
}

void InviteFriendsDialog::OnApplicationResumed()
{
    // Clearing the flag here lets one share count for one resume at most. Resumes without a share
    // are ignored, as are those after CloseDialog.
    if (!std::exchange(_StartInvite, false))
        return;
    const double elapsed = Globals::GetGlobalTime() - _InviteTime;
    Log::Info("Away for {0} s after the invitation", ToFixedText(elapsed, 2));
    // A stay of exactly 7 seconds counts, one of 6.9 does not.
    if (elapsed >= FakeTime)
        AddOneFriend();
}

void InviteFriendsDialog::BackwardEndedHandler()
{
    DialogAnimated::BackwardEndedHandler();
    // Only the show: AddOneFriend has already put the burger in the profile.
    if (Profile::Data().InvitedFriends == FriendCount)
        FlyingAnimationComponent::Instance->Play(FlyingAnimationComponent::EnergyIcon, Owner()->WorldPosition(),
                                                 TopDialog::Instance->Energy->Owner()->WorldPosition(), 1);
}

void InviteFriendsDialog::FillSlots()
{
    for (int i = 0; i < FriendCount; ++i)
    {
        // With 2 friends invited, slots 0 and 1 are shown as invited and slots 2 to 4 as empty.
        const bool invited = i < Profile::Data().InvitedFriends;
        Invited[i]->SetActive(invited);
        Empty[i]->SetActive(!invited);
    }
}

void InviteFriendsDialog::AddOneFriend()
{
    CustomAnalytics::Log(CustomAnalytics::InviteDone);
    ++Profile::Data().InvitedFriends;
    FillSlots();
    // Only the step from 4 to 5 gets past this line, so a count already beyond 5 would not pay
    // again.
    if (Profile::Data().InvitedFriends != FriendCount)
        return;
    CustomAnalytics::Log(CustomAnalytics::InviteCollectedBurger);
    Profile::FoodAdd(MetagameConfig::FoodBurger, 1);
    AllInvitedEvent.Raise();
    CloseDialog();
}
}
