// The display under SDL: how frames reach it, no display at all, a display
// that goes away or refuses a request, and where windows are.
#pragma once

#include <SDL.h>

// SDL_Init for video: SDL_Init's result. Frames are shown with a plain blit
// where the video driver allows it (X11), and as SDL chooses elsewhere
// (Wayland), unless SDL_FRAMEBUFFER_ACCELERATION says otherwise.
int sdl_init_video();

// Whether the video driver tells where a window is. Wayland does not: SDL
// then says 0,0 for every window, which is no place to keep.
bool sdl_tells_place();

// Whether SDL started on a video driver that shows no window (offscreen,
// dummy) although SDL_VIDEODRIVER did not ask for it: with no display to
// open, SDL falls back to one of them.
bool sdl_shows_nothing();

// Saves with save() and ends the process with status 1 when the X display
// connection breaks. Xlib would otherwise call exit(), whose destructors of
// the global windows then wait for ever on the dead connection.
void sdl_on_display_lost(void (*save)());

// Saves with save() and ends the process with status 1 on an X error that
// SDL does not catch itself, such as a request about a window that another
// program destroyed: Xlib's own handler would end it without saving. save()
// is given the error and the request that caused it, as Xlib names them,
// e.g. "BadWindow (invalid Window parameter), request 20 X_GetProperty". Set
// after SDL_Init, it takes the place of SDL's handler for the whole run,
// which only puts back display modes this program never changes; SDL's
// handlers around single calls restore it when they are done.
void sdl_on_x_error(void (*save)(const char* error));

// Tells the window manager that the place a window asks for is that of its
// client area, not of the frame put around it, as SDL and the settings
// mean it. The window manager reads it when the window is mapped, so it is
// called while the window is still hidden.
void sdl_place_client_area(SDL_Window* w);

// Shows a hidden window. On X11 it returns once the window manager has
// had the window to place, so that where it put it can be asked. The
// window carries the time of the user's last act in from, the window that
// has the keyboard, if any: a window manager that keeps a window from
// taking the keyboard when it carries an older act than the focused
// window's then gives it, as the user asked for it there.
void sdl_show_window(SDL_Window* w, SDL_Window* from);

// Where the window's client area is on the screen, and its size, as the X
// server has them, with the border X draws around the window itself: SDL's
// own record of the place can be a few pixels off under some window
// managers. False on other video drivers.
bool sdl_client_rect(SDL_Window* w, SDL_Rect& r, int* border = nullptr);

// How far the window manager's frame reaches out of the window and its X
// border on each side (left, top, right, bottom), as it tells it, or as the
// frame around the window lies where it tells nothing; 0 with no frame.
// client and border are the window's, as sdl_client_rect read them.
void sdl_frame_extents(SDL_Window* w, const SDL_Rect& client, int border, int extents[4]);

// Asks for a hidden window to show at the place given (X11), as a window
// asks at its creation, unless the window manager that let go of it left
// its client area where it was when it was hidden, or it is there already.
// Nothing is asked of one that keeps the hidden window in its frame: it
// shows it again itself, and a place would be read in the frame's terms.
void sdl_ask_place(SDL_Window* w, SDL_Point hidden, SDL_Point place);

// Asks for a hidden window to show maximised (X11), with the normal Rect
// given to go back to, as a window asks at its creation: a window manager
// may drop the state of a window it lets go of, and leave it at the size
// it had maximised. Not of one that keeps the hidden window in its frame.
void sdl_ask_maximized(SDL_Window* w, const SDL_Rect& normal);

// Whether a pointer button is held on the window or on its frame (X11):
// the user drags it. One held on another window drags nothing of it.
bool sdl_pointer_drags(SDL_Window* w);

// Whether the window manager keeps the window maximised, as it says in the
// window's state (X11). False, with max untouched, when it says nothing: on
// another video driver, or with no window manager that keeps that state.
bool sdl_wm_maximized(SDL_Window* w, bool& max);
