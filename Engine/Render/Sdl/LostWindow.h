// A window can be destroyed from outside the game. The X server then refuses the next request that names it, and Xlib's
// own answer to that is to end the process on the spot, without the quit steps that save the player's progress.
// Watching the window turns that refusal into a flag, which the main loop takes for a normal quit.
#pragma once

struct SDL_Window;

namespace Lanternfold::LostWindow
{
// Before the window is made: it can be closed while SDL still sets it up, and until it is watched any refusal of a
// window is taken for its loss.
void Begin();
// Does nothing for a window that is not an X one.
void Watch(SDL_Window* window);
bool IsLost();
// Asks the server, before a frame is drawn and shown: the graphics driver then reads the window's size, and what it
// makes of a refusal brings the game down.
bool IsLostNow();
// Waits for the server's answers to what was sent so far, while the watch is still on: SDL puts Xlib's own handler back
// when video shuts down, and the refusal to destroy a window that is gone already would otherwise reach that one.
void Settle();
}
