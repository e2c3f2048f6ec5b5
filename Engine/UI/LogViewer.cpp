/*
 * Opens a log panel by building a small object tree under the persistent root, and closes it by
 * destroying that tree. Viewer is the only state at this level, and closing does not reset it, so
 * IsOpen relies on the node testing false once its object is gone. Log lines are queued as they
 * are written and become labels once a frame.
 */
#include "Engine/UI/LogViewer.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/Image.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollView.h"

namespace Lanternfold::LogViewer
{
namespace
{
Node Viewer;

class LogList : public ScrollView
{
protected:
    void OnStarted() override
    {
        for (const LogLine& line : Log::Recent())
            _Unseen.push_back(line);
        Log::WrittenEvent.Add(this, [this](const LogLine& line) { _Unseen.push_back(line); });
    }

private:
    void OnFrame() override
    {
        constexpr Color LevelColors[] = {Color::Hex(0xD8E0E0), Color::Hex(0xFFD060), Color::Hex(0xFF7060)};
        if (_Unseen.empty())
            return;
        // The queue is swapped for an empty one first, so a line logged while a label is being
        // built waits for the next frame instead of changing the vector being walked.
        for (const LogLine& line : std::exchange(_Unseen, {}))
        {
            const TextStyle style{.Size = 16, .Align = Anchor::TopLeft, .Rich = false};
            Content->AddChild("Line")->Add<Label>(line.Text, style, LevelColors[int(line.Level)])->FitsHeight = true;
        }
        // Labels are added at the end, so the front holds the oldest. The loop needs each child
        // gone at once, or the count would not fall.
        while (Content->ChildCount() > int(Log::Recent().size()))
            Content->Child(0)->DestroyNow();
        // 0 is the lower end, where the newest line is. Frames without new lines leave the
        // position alone, so one can read further up.
        SetVerticalPosition(0);
    }

    std::vector<LogLine> _Unseen;
};

Node BuildViewer(Node parent)
{
    const Node viewer = parent->AddChild("LogViewer")->Stretch({0, 0.4f}, {1, 1});
    viewer->Add<Image>(Color::Black.WithAlpha(0.85f));
    const Node lines = viewer->AddChild("Lines")->Dock(Anchor::Top, 0);
    lines->Add<LayoutGroup>(LayoutSettings{.Spacing = 2, .Padding = 12, .StretchChildren = true, .FitHeight = true});
    viewer->Add<LogList>()->Content = lines;
    return viewer;
}
}

void SetOpen(bool open)
{
    if (open && !Viewer)
        Viewer = Instantiate(BuildViewer, SceneManager::PersistentRoot());
    else if (!open && Viewer)
        Viewer->DestroyNow();
}

bool IsOpen()
{
    return bool(Viewer);
}
}
