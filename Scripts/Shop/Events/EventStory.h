// The told part of an event: its conversations, the entry window, the task cards and the closing popup, each leading
// to the next. Apart from the entry window they begin and end on a black screen.
#pragma once

namespace Lanternfold
{
class EventStory
{
public:
    // There is an event, and the player has not finished it.
    static bool IsOn();
    // Opens whatever the saved phase is waiting for; the lobby's map if there is nothing.
    static void Resume();

    static void ShowEventTask();
    static void ShowAboutMinigame();
    static void ShowAboutFinal();
    static void ShowFinalPopup();

private:
    static void ShowInitial();
    static void ShowAbout();
    static void EventTaskCallback(bool joined);
    static void ShowMinigameTask();
    static void LoadMinigame();
    static void ShowMostWanted();
};
}
