// An SDL window with its renderer, both owned, and where it is kept: a
// window manager may add to the place and size a window asks for.
#pragma once

#include <SDL.h>

#include <optional>

class SdlWindow {
public:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;

    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // 0, 101 (window) or 102 (renderer; the window is kept). The window is
    // made hidden whatever the flags say: the caller shows it once its
    // limits are set, as SDL moves a shown window to set one. The rect is
    // the place and size the window asks for.
    int Create(const char* title, SDL_Rect* rect, unsigned int windowFlags, unsigned int rendererFlags);
    // The renderer, then the window; both are forgotten.
    void Destroy();
    // Shows the window. At its first show what the window manager adds to
    // the Rect it asked for is learned for a while, as some place a window
    // a little later. Shown again, it asks to come back where it was hidden,
    // and maximised if it was.
    void Show();
    // Hides the window, noting how it is to come back.
    void Hide();
    // Learns the window manager's addition again while it may still place
    // the window; called every pass, since some tell nothing of it.
    void Settle();
    // Client area position and size, borders excluded, as SDL has them.
    void GetClientRect(SDL_Rect* r);
    // The client area's Rect to save: asked for at the next start, it
    // brings the window back where and as it is now. That is less what the
    // window manager added when the window first showed; one that placed
    // it its own way instead keeps the place asked for until the window
    // moves from where it was put, and the same for its size.
    void GetKeptRect(SDL_Rect* r);
    // Stores the kept Rect's place in rect while the window is in its
    // normal place, on a video driver that tells where it is.
    void KeepPlace(SDL_Rect& rect);
    // Stores the kept Rect's size in rect while the window is in its
    // normal place.
    void KeepSize(SDL_Rect& rect);
    // Outer frame, borders included where SDL can tell them.
    void GetPos(int* x, int* y);
    void GetSize(int* w, int* h);
    void SetPos(int x, int y);
    void SetSize(int w, int h);
    // Moves a window whose title bar is off its display back onto it.
    bool SetPosInDisplayBounds();

private:
    // Shown, and neither maximised, minimised nor full screen, as SDL has
    // it and as the window manager says.
    bool IsNormal();
    void Settle(bool justMapped);

    // How it is to show again, noted when it was hidden: where its client
    // area was, and the Rect to ask for (only its place, unless it was
    // maximised).
    struct Back {
        SDL_Point hidden;
        SDL_Rect ask;
        bool max;
    };
    // How it would show again if hidden now; none where nothing is known.
    std::optional<Back> WayBack();

    // Where and at what size the window asked to be at its first show, and
    // where and at what size the window manager put it then; whether it
    // kept to each, give or take what its frame adds.
    SDL_Rect m_asked{}, m_landed{};
    bool m_keptPlace = true, m_keptSize = true;
    SDL_Point m_given{};      // the place as given: SDL's marker, to centre it
    SDL_Rect m_kept{};        // the kept Rect, as last stored in its normal place
    bool m_shown = false;     // whether it has shown once
    bool m_settling = false;  // whether its placing is still learned
    Uint32 m_shownAt = 0;     // the tick before its first show
    Uint32 m_mappedAt = 0;    // the tick once it could be seen
    std::optional<Back> m_back;
};
