/*
 * Runs the event's map, where the hero walks from stop to stop. Show draws it from EventData and
 * hands ArrivalHandler to the fade, to give any award still due and subscribe to the timer.
 * OnButton pays badges to start a walk or coins to skip it; WalkOut puts the hero on the line,
 * timer ticks move him, and WalkIn brings him to the stop and leaves for the story or, after the
 * last leg, opens the lootbox. The phase in the profile decides what is drawn, so reopening the
 * map resumes from it.
 */
#include "Scripts/Shop/Events/EventMapDialog.h"

#include "Engine/Animation/Tween.h"
#include "Scripts/App/Containers/Lookup.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Shop/Events/EventConfig.h"
#include "Scripts/Shop/Events/EventStory.h"
#include "Scripts/Shop/Events/UIEventLocation.h"
#include "Scripts/Shop/Lootbox/LootboxPanel.h"
#include "Scripts/Shop/Lootbox/OwedLootboxes.h"
#include "Scripts/Story/Map/EpisodeMapDialog.h"
#include "Scripts/UI/Audio/Sound.h"
#include "Scripts/UI/Dialogs/BlackDialog.h"
#include "Scripts/UI/Dialogs/MessageBoxDialog.h"
#include "Scripts/UI/Localization/Localization.h"
#include "Scripts/UI/TopBar/TopDialog.h"
#include "Scripts/UI/UIOptions.h"

namespace Lanternfold
{
namespace
{
using enum EventPhase;

// The record can be replaced at any time, so it is never kept.
EventData& Data()
{
    return Profile::Data().EventData.value();
}

bool IsWaiting()
{
    return Data().Phase == BuyMinigame || Data().Phase == BuyFinal;
}

bool IsWalking()
{
    return Data().Phase == MoveToMinigame || Data().Phase == MoveToFinal;
}

// The walk that is next, or under way.
struct Leg
{
    int Badges;
    int Coins;
    float Time;
    bool IsFinal;

    // 1 as the walk starts, 0 as it ends; a walk with no time counts as over, which avoids
    // dividing by 0.
    float ShareLeft() const { return Time > 0 ? Clamp01(Data().Timer / Time) : 0; }
};

Leg CurrentLeg()
{
    const EventConfig& config = Data().GetEventConfig();
    // With every step won, the index has no step config, so the last leg comes from the final
    // fields.
    if (Data().MinigameIndex == CountOf(config.MinigameConfigs))
        return {config.FinalBadges, config.FinalCoins, float(config.FinalTime), true};
    const EventMinigameConfig& step = Data().GetMinigameConfig();
    return {step.Badges, step.Coins, step.Time, false};
}

std::string WithPrice(StringName text, const char* tag, int price)
{
    return Localization::Get(text, tag + ToText(price));
}
}

void EventMapDialog::OnCreated()
{
    Dialog::OnCreated();
    _Hold = Owner()->Add<InputHold>();
}

void EventMapDialog::Show()
{
    Dialog::Show();
    TopDialog::Instance->Hide();
    BlackDialog::FadeIn({this, &EventMapDialog::ArrivalHandler});
    const Look& look = Looks.at(Data().EventIndex);
    Back->Picture = look.Back;
    Hero->Picture = look.Hero;
    BadGuyIcon->Picture = look.BadGuy;
    TopPanelAnim->JumpToStart();
    Setup();
}

void EventMapDialog::Setup()
{
    const EventData& data = Data();
    BadGuy->SetActive(data.Phase == Final);
    Map->SetActive(data.Phase != Final);
    Arrow->SetActive(data.Phase == BuyMinigame && data.MinigameIndex == 0);
    Timer->Owner()->SetActive(IsWalking());
    if (data.Phase == Final)
        return;

    SetupPath();
    Hero->Owner()->Position = GetTimPosition();
    Hero->Owner()->Scale = Vec2(IsWalking() ? TimScale : 1);
    if (IsWaiting())
        Caption->SetText(WithPrice(StringName::NextEventTask, UIOptions::BadgeTag, CurrentLeg().Badges));
    else if (IsWalking())
    {
        Caption->SetText(WithPrice(StringName::SpeedUpEventTask, UIOptions::CoinTag, CurrentLeg().Coins));
        RefreshWalk();
    }
    else if (data.Phase == FinalAward)
    {
        TopPanelAnim->JumpToEnd();
        StartRoutine(GiveFinalAward());
    }
}

void EventMapDialog::SetupPath()
{
    const int won = Data().MinigameIndex;
    for (int i = 0; i < CountOf(Locations); ++i)
        Locations[i]->Setup(i, i < won);
    for (int i = 0; i < CountOf(Lines); ++i)
    {
        const bool underfoot = i == won && IsWalking();
        Lines[i]->Owner()->Get<Image>()->Tint = i < won || underfoot ? GreenColor : Color::White;
        Lines[i]->Animate(underfoot);
    }
}

void EventMapDialog::RefreshWalk()
{
    Timer->SetText(Localization::Get(StringName::RemainingRemainingCaption, Utils::TimeToStringClever(Data().Timer)));
    Hero->Owner()->Position = GetTimPosition();
}

void EventMapDialog::ArrivalHandler()
{
    // The exchange clears the flag as it reads it, so reopening the map does not pay the award
    // twice. CompleteMinigame has already moved the index on, hence the step before it.
    if (std::exchange(Data().MinigameCompleted, false))
    {
        const int won = Data().MinigameIndex - 1;
        const EventMinigameConfig& step = Data().GetMinigameConfig(won);
        UIAward::Create(AwardTemplate, Locations.at(won)->Check->WorldPosition(), Owner())
            ->Setup(step.Resource, step.ResourceCount);
        Profile::GiveGameResource(step.Resource, step.ResourceCount, CustomAnalytics::EventAward, "");
    }
    // A walk may have run out while the map was closed, and a timer at 0 sends no more ticks, so
    // it is checked once by hand.
    UpdateHandler();
    Unsubscribe();
    Data().UpdatedEvent.Add(this, &EventMapDialog::UpdateHandler);
}

void EventMapDialog::Unsubscribe()
{
    if (Profile::Exists() && Profile::EventData())
        Data().UpdatedEvent.RemoveAllOf(this);
}

void EventMapDialog::UpdateHandler()
{
    // During a hop or an arrival the tween owns the hero's position, and a second WalkIn must not
    // start.
    if (!IsWalking() || _Move.IsRunning())
        return;
    RefreshWalk();
    if (Data().Timer == 0)
        _Move = StartRoutine(WalkIn());
}

void EventMapDialog::OnButton()
{
    Sound::Play(SoundName::Click);
    if (IsWaiting())
        StartWalk();
    else if (IsWalking())
        SkipWalk();
}

void EventMapDialog::StartWalk()
{
    const Leg leg = CurrentLeg();
    if (Profile::Badges() < leg.Badges)
        return MessageBoxDialog::Instance->Show(
            "", Localization::Get(StringName::OK),
            WithPrice(StringName::EventNotEnoughBadges, UIOptions::BadgeTag, leg.Badges));

    const std::string name = Data().GetEventConfig().Name;
    const std::string step = ToText(Data().MinigameIndex);
    Profile::ChangeBadges(-leg.Badges, name, leg.IsFinal ? EnumName(BuyFinal) : step);
    CustomAnalytics::Log(CustomAnalytics::EventMove, name, step);
    // Phase and timer are set before WalkOut, since Hop aims at GetTimPosition: with a full timer,
    // that is the start of the line.
    Data().Phase = leg.IsFinal ? MoveToFinal : MoveToMinigame;
    Data().Timer = leg.Time;
    _Move = StartRoutine(WalkOut());
}

void EventMapDialog::SkipWalk()
{
    // The full price, however little of the walk is left.
    const int price = CurrentLeg().Coins;
    if (Profile::Coins() < price)
        return TopDialog::Instance->ShowPanel(TopDialog::PanelType::Shop, false, true);
    Profile::ChangeCoins(-price, CustomAnalytics::EventSkipStep, "");
    CustomAnalytics::Log(CustomAnalytics::EventSkipStep, Data().GetEventConfig().Name, ToText(Data().MinigameIndex));
    _Move = StartRoutine(WalkIn());
}

// The hero

Vec2 EventMapDialog::PointOnLeg(float share) const
{
    const Node leg = Lines.at(Data().MinigameIndex)->Owner();
    return leg->Position + Rotated({(share - 0.5f) * leg->Size().x, 0}, leg->Angle);
}

Vec2 EventMapDialog::StopAfter(int legs) const
{
    // With 3 locations, 0 is the start, 1 to 3 are Locations[0] to Locations[2], and 4 is the end.
    return (legs == 0 ? StartRT : legs > CountOf(Locations) ? EndRT : Locations[legs - 1]->Owner())->Position;
}

Vec2 EventMapDialog::GetTimPosition() const
{
    if (IsWalking())
        return PointOnLeg(1 - CurrentLeg().ShareLeft());
    // While waiting he stands at the last stop won; after a walk he is already at the next, though
    // the index has not moved yet.
    return StopAfter(Data().MinigameIndex + (IsWaiting() ? 0 : 1));
}

Routine EventMapDialog::Hop(float scale)
{
    // The target is read once, here, so the phase must be set before a hop. Move and resize run
    // together, and the hop ends when no tween is left on the hero.
    const Node hero = Hero->Owner();
    Tween::Value(hero, hero->Position, GetTimPosition(), {.Seconds = TimScaleTime},
                 [hero](Vec2 at) { hero->Position = at; });
    Tween::Scale(hero, Vec2(scale), {.Seconds = TimScaleTime});
    const auto landed = [hero] { return !Tween::IsRunning(hero); };
    co_await Until(landed);
}

Routine EventMapDialog::WalkOut()
{
    TopPanelAnim->PlayForward();
    _Hold->Take();
    co_await Hop(TimScale);
    _Hold->Release();
    Setup();
    TopPanelAnim->PlayBackward();
    // A walk that ran out during the hop gets no further tick.
    if (Data().Timer == 0)
        co_await WalkIn();
}

Routine EventMapDialog::WalkIn()
{
    const Leg leg = CurrentLeg();
    // The phase changes first: ticks and taps then no longer count as walking, and the Hop below
    // aims at the stop.
    Data().Phase = leg.IsFinal ? FinalAward : AboutMinigame;
    TopPanelAnim->PlayForward();
    _Hold->Take();

    const Node hero = Hero->Owner();
    // Covers what is left of the line at an even pace: a quarter left takes a quarter of
    // TimLineTime, and a walk that ran out takes none.
    Tween::Value(hero, hero->Position, PointOnLeg(1), {.Seconds = leg.ShareLeft() * TimLineTime, .Shape = Ease::Linear},
                 [hero](Vec2 at) { hero->Position = at; });
    const auto arrived = [hero] { return !Tween::IsRunning(hero); };
    co_await Until(arrived);
    co_await Hop(1);

    _Hold->Release();
    if (leg.IsFinal)
        co_await GiveFinalAward();
    else
        LeaveFor(EventStory::ShowAboutMinigame);
}

// The end

// The phase moves on only as the box opens: a player who quits before that finds it still waiting.
Routine EventMapDialog::GiveFinalAward()
{
    _Hold->Take();
    co_await Seconds(0.5f);
    _Hold->Release();
    Data().Phase = AboutFinal;
    OwedLootboxes::Add(Data().GetEventConfig().LootboxID);
    TopDialog::Instance->Show();
    const Ref<LootboxPanel> panel = TopDialog::Instance->LootboxPanel;
    panel->Show(Data().GetEventConfig().LootboxID, CustomAnalytics::EventAward, true);
    panel->HidedEvent.Add(this, &EventMapDialog::LootboxHidedHandler);
}

void EventMapDialog::LootboxHidedHandler()
{
    // Removed at once, so that a later hiding of the same panel does not start the story again.
    TopDialog::Instance->LootboxPanel->HidedEvent.RemoveAllOf(this);
    LeaveFor(EventStory::ShowAboutFinal);
}

void EventMapDialog::OnBadGuy()
{
    Sound::Play(SoundName::Click);
    Data().Phase = FinalPopup;
    LeaveFor(EventStory::ShowFinalPopup);
}

void EventMapDialog::CloseDialog()
{
    if (TopDialog::Instance->IsVisible() || MessageBoxDialog::Instance->IsVisible())
        return;
    Sound::Play(SoundName::Click);
    LeaveFor([] { EpisodeMapDialog::Instance->Show(); });
}

void EventMapDialog::LeaveFor(Action next)
{
    // Ticks stop before the fade, or one could start WalkIn on a map being left. The next screen
    // opens only after this one is hidden.
    Unsubscribe();
    BlackDialog::FadeOut({this, [this, next] {
                              Hide();
                              next();
                          }});
}
}
