// Leads a new player through the game, one step at a time. Every scene that teaches something has one, with the steps
// that run there. The screens ask for the next step whenever they open, so one that was cut short simply comes again.
#pragma once

#include "Scripts/Story/Tutorial/TutorialName.h"
#include "Scripts/UI/Dialogs/Dialog.h"

#include <map>

namespace Lanternfold
{
class TutorialBase;

class TutorialDialog : public Singleton<TutorialDialog, Dialog>
{
public:
    std::map<TutorialName, Ref<TutorialBase>> Tutorials;
    // The daily challenge's two steps. No screen asks for them, so they have no number and count nothing.
    Ref<TutorialBase> DailyChallengeIntro;
    Ref<TutorialBase> DailyChallengeButton;

    // None of the large feature windows is in the way.
    static bool CanShowTutorial();
    static bool IsAnyStepActive();
    // Empty between steps.
    Ref<TutorialBase> RunningStep() const;

    using Dialog::Show;
    // Dropped while a step runs, and over at once for a step that is finished.
    void Show(TutorialName step);
    void Show(int step) { Show(TutorialName(step)); }
    // The story's form, which reports when the step is over.
    void Show(const std::vector<std::string>& parameters);
    // One of the steps without a number; also dropped while another runs.
    void ShowUnnumbered(Ref<TutorialBase> step);

    // The running step is finished, and counts.
    void Completed();
    // The running step is over without counting.
    void Complete();

protected:
    void OnCreated() override;
    // The story has cleared the screen for another window.
    void OnDisabled() override;

private:
    bool IsBusy() const { return _Running || _Unnumbered; }

    std::optional<TutorialName> _Running;
    Ref<TutorialBase> _Unnumbered;
    bool _FromScript = false;
};
}
