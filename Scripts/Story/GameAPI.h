// The lobby's story host: it runs one record of the story a frame, opens the windows that the records name, plays the
// videos and sends the player into plays and minigames. When the story has nothing to show, it brings up the map. Its
// Instance is empty in every other scene.
//
// A window that the story opened reports exactly once. Most of them fade to black first and leave the screen black for
// the next one to fade in.
#pragma once

#include "Scripts/App/GameOptions.h"
#include "Scripts/Story/Script/ScriptAPI.h"
#include "Scripts/UI/Dialogs/Dialog.h"

namespace Lanternfold
{
class PopupDesc;
class UIAward;
class VideoPlayer;
struct PopupConfig;

class GameAPI : public Singleton<GameAPI>
{
public:
    using Parameters = ScriptAPI::Parameters;

    // By WindowType: what is switched off to make room for another story window. An entry may be empty.
    std::array<Ref<Dialog>, std::size_t(WindowType::Count)> Dialogs;
    Node Popups;
    std::function<Ref<PopupDesc>(Node parent, const PopupConfig& config)> PopupTemplate;
    Ref<VideoPlayer> Video;
    Template<UIAward> UIAwardTemplate;

    // After every window, since those hide themselves as they start.
    GameAPI() { StartOrder = 1000; }

    ScriptAPI& Script() { return _Script; }
    void ActionCompleted(ScriptActionType actionType, const Parameters& parameters);
    // The report of a story window.
    void WindowCompleted(WindowType windowType);
    void RaiseEvent(ScriptEventType eventType, const Parameters& parameters);

    void ShowWindow(WindowType windowType, const Parameters& parameters);
    // The popup raises HidedEvent at its end. Empty, after logging, when there is no such popup.
    Ref<Dialog> ShowEventPopup(const std::string& id);
    void StopVideo();

    // These two start a play of the selected location.
    void TryLoadHog(PlayLocationType playLocationType);
    void LoadHog(bool withCost, PlayLocationType playLocationType);
    // Starts the active episode's pending minigame.
    void LoadMinigame();

    Ref<UIAward> SpawnAward(Vec2 worldPosition, Node parent);

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

    bool IsStoryAtRest() const;
    bool IsWindowUp() const;
    void ClearScreenFor(WindowType windowType);
    bool TryShowMiner();
    void HidedMinerHandler();
    void ShowPopup(const Parameters& parameters);
    Ref<Dialog> OpenPopup(const PopupConfig* config);
    Routine PlayVideo(Parameters parameters);
    void VideoEndReached();
    Routine LeaveForHog(PlayLocationType playLocationType);
    Routine LeaveForMinigame(std::string scene);

    ScriptAPI _Script;
    Parameters _VideoParameters;
    // The story has moved since the player was last known to have something on the screen.
    bool _StoryMoved = false;
    bool _Leaving = false;
};
}
