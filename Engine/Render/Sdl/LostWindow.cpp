#include "Engine/Render/Sdl/LostWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>

namespace Lanternfold::LostWindow
{
namespace
{
::Display* Connection = nullptr;
std::atomic<XID> Watched = 0;
std::atomic<bool> Lost = false;
XErrorHandler OtherErrors = nullptr;
int FirstGlxError = -1;
// GLX's own refusals of a drawable, counted from its first error code.
constexpr int GlxBadDrawable = 2, GlxBadCurrentWindow = 5, GlxBadWindow = 12;

bool NamesTheWindow(const XErrorEvent& error)
{
    // While the window is being made, the only window SDL names besides it is the root, which nothing destroys.
    if (error.resourceid != Watched && Watched != 0)
        return false;
    if (error.error_code == BadWindow || error.error_code == BadDrawable)
        return true;
    if (Watched == 0)
        return false;
    // Presenting goes through GLX, whose refusals of a window that is gone are errors of its own.
    const int glx = int(error.error_code) - FirstGlxError;
    return FirstGlxError >= 0 && (glx == GlxBadDrawable || glx == GlxBadCurrentWindow || glx == GlxBadWindow);
}

int HandleError(::Display* display, XErrorEvent* error)
{
    // Once the window is gone, what is still sent for it on the way out is refused in turn, the GL context first.
    if (Lost || NamesTheWindow(*error))
    {
        Lost = true;
        return 0;
    }
    return OtherErrors ? OtherErrors(display, error) : 0;
}

// The server tells of the destruction as soon as it happens, which is mostly before the game next draws.
int NoticeDestruction(void*, SDL_Event* event)
{
    if (event->type == SDL_SYSWMEVENT && event->syswm.msg->subsystem == SDL_SYSWM_X11)
    {
        const XEvent& x = event->syswm.msg->msg.x11.event;
        if (x.type == DestroyNotify && x.xdestroywindow.window == Watched)
            Lost = true;
    }
    return 0;
}
}

void Begin()
{
    if (const XErrorHandler previous = XSetErrorHandler(HandleError); previous != HandleError)
        OtherErrors = previous;
}

void Watch(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    Connection = info.info.x11.display;
    Watched = info.info.x11.window;
    if (int opcode = 0, firstEvent = 0; !XQueryExtension(Connection, "GLX", &opcode, &firstEvent, &FirstGlxError))
        FirstGlxError = -1;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_AddEventWatch(NoticeDestruction, nullptr);
}

bool IsLost()
{
    return Lost;
}

bool IsLostNow()
{
    if (Connection && !Lost)
    {
        Window root;
        int x, y;
        unsigned width, height, border, depth;
        XGetGeometry(Connection, Watched, &root, &x, &y, &width, &height, &border, &depth);
    }
    return Lost;
}

void Settle()
{
    if (Connection)
        XSync(Connection, False);
}
}
