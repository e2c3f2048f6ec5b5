// A sheet of one of the desktop's stand-ins for a phone's services. It lies in front of the game and takes input even
// while the game's is blocked. It looks like the system, not like the game, and speaks the system's language.
#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Text/Label.h"

namespace Lanternfold
{
class StandInSheet : public Component
{
public:
    // A text of the "StandIns" table.
    static std::string Text(const std::string& id);

    // Opens with the texts "<name>Title" and "<name>Notice". `dismissed` is for the back key and the "Close" button.
    static Ref<StandInSheet> Open(const std::string& name, Action dismissed);

    Ref<Label> AddText(const std::string& text, float size = 24);
    Ref<Label> AddHeadline(const std::string& text);
    void AddPicture(Sprite picture, float height);
    // Returns the bar, to be filled.
    Ref<class Image> AddProgress();
    // A line of a list; choosing it closes the sheet.
    void AddChoice(const std::string& name, const std::string& caption, Sprite picture, Action chosen);
    // The buttons along the foot, from the left. Both return their caption.
    Ref<Label> AddCloseButton(const std::string& captionID);
    Ref<Label> AddMainButton(const std::string& captionID, Action clicked);

    // Closes the sheet and calls `then`; a second call does nothing.
    void Close(const Action& then);

private:
    void OnFrame() override;
    Ref<Label> AddFootButton(const std::string& name, const std::string& captionID, Color face, Color ink,
                             Action clicked);

    Node _Body;
    Node _Foot;
    Action _Dismissed;
    bool _Closed = false;
};
}
