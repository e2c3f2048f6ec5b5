/*
 * Runs one tutorial step at a time and keeps the player's progress as the number of the last step
 * counted. A step comes from the lobby, from the story script or, without a number, through
 * ShowUnnumbered(). When it ends, Completed() stores the number and goes on to Complete(), which
 * clears the state and reports to the script if the script had asked.
 */
#include "Scripts/Story/Tutorial/TutorialDialog.h"

#include "Engine/Core/Log.h"
#include "Scripts/App/CustomAnalytics.h"
#include "Scripts/Data/Profile/Profile.h"
#include "Scripts/Story/GameAPI.h"
#include "Scripts/Story/Map/LobbyWindows.h"
#include "Scripts/Story/Tutorial/TutorialBase.h"

namespace Lanternfold
{
bool TutorialDialog::CanShowTutorial()
{
    return !LobbyWindows::IsLargeWindowOpen();
}

bool TutorialDialog::IsAnyStepActive()
{
    return Instance && Instance->RunningStep() && Instance->RunningStep()->Owner()->IsActive();
}

Ref<TutorialBase> TutorialDialog::RunningStep() const
{
    if (_Unnumbered)
        return _Unnumbered;
    const auto found = _Running ? Tutorials.find(*_Running) : Tutorials.end();
    return found == Tutorials.end() ? nullptr : found->second;
}

void TutorialDialog::OnCreated()
{
    Dialog::OnCreated();
    for (const auto& [name, step] : Tutorials)
        step->Setup();
    for (const Ref<TutorialBase>& step : {DailyChallengeIntro, DailyChallengeButton})
        if (step)
            step->Setup();
}

void TutorialDialog::OnDisabled()
{
    // The step is put away before the fields are cleared, because RunningStep() reads them.
    // Nothing is counted or reported to the script here.
    if (const Ref<TutorialBase> step = RunningStep())
        step->Setup();
    _Running.reset();
    _Unnumbered = nullptr;
    _FromScript = false;
}

void TutorialDialog::Show(TutorialName step)
{
    if (IsBusy())
        return;
    // Set before the test, because RunningStep() looks the step up by it. With progress at 12, a
    // request for step 12 completes at once without being stored again, while step 13 runs.
    _Running = step;
    // The request for a rating comes again until it is granted.
    if ((step != TutorialName::Rate && Profile::Data().Tutorial >= int(step)) || !RunningStep())
        return Complete();
    Dialog::Show();
    CustomAnalytics::Log(CustomAnalytics::TutorialStep, CustomAnalytics::Index, ToText(int(step) - 1));
    RunningStep()->Show();
}

void TutorialDialog::Show(const std::vector<std::string>& parameters)
{
    if (const auto step = ParseEnum<TutorialName>(parameters.at(1)))
    {
        // Set before Show(), which may complete a finished step at once and must still report it
        // to the script.
        _FromScript = true;
        return Show(*step);
    }
    Log::Error("Could not find tutorial <{0}>", parameters.at(1));
    // An unknown name counts as a finished window, so that the story is not left waiting.
    GameAPI::Instance->WindowCompleted(WindowType::Tutorial);
}

void TutorialDialog::ShowUnnumbered(Ref<TutorialBase> step)
{
    if (IsBusy())
        return;
    _Unnumbered = step;
    Dialog::Show();
    step->Show();
}

void TutorialDialog::Completed()
{
    if (_Unnumbered)
        return Complete();
    if (!_Running)
        return Log::Error("TutorialIndex negative");
    if (_Running != TutorialName::Rate)
        Profile::Data().Tutorial = int(*_Running);
    Complete();
}

void TutorialDialog::Complete()
{
    // All state is cleared before the report, so a step that the script starts from inside that
    // call is not wiped afterwards.
    _Running.reset();
    _Unnumbered = nullptr;
    if (std::exchange(_FromScript, false))
        GameAPI::Instance->WindowCompleted(WindowType::Tutorial);
}
}
