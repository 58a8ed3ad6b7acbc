// Small SDL utilities: the first SDL failure kept for the start-up error
// box, millisecond ticks for the main loop, and BMP images from memory.
#pragma once

#include <SDL.h>

// Records sdlCode and SDL's error text if nothing is recorded yet; returns
// appCode so that a failing operation can return through this call.
int save_sdl_err(int sdlCode, int appCode);
// The recorded code into *sdlCode and the recorded text.
const char* get_sdl_err(int* sdlCode);

void sdl_tick();
// Milliseconds since the last tick or tock, correct across the 32-bit wrap.
unsigned sdl_tock();

// Windows keep their normal rectangle while maximised. The window
// manager's word where it gives one: SDL takes a minimised window for no
// longer maximised, and its return for a restore.
bool sdl_is_maximized(SDL_Window* w);
// Keeps max as the state the window is in, for both windows alike: asked at
// each of its window events, and with event SDL_WINDOWEVENT_NONE as it goes.
// The window manager's word where it gives one, else SDL's maximise and
// restore; a window the program hid keeps what it had.
void sdl_keep_max(SDL_Window* w, Uint8 event, bool& max);

SDL_Surface* sdl_surface_from_bmp_mem(const void* mem, int size);
