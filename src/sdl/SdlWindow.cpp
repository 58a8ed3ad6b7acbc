// An SDL window with its renderer, both owned, and where it is kept: a
// window manager may add to the place and size a window asks for.
#include "sdl/SdlWindow.h"

#include <algorithm>
#include <cstdlib>

#include "sdl/ov_display.h"
#include "sdl/ov_sdl.h"

namespace {
constexpr int kTitleBarGuess = 32;  // when SDL cannot tell the top border
// How long a window manager may take to place a window that showed. Any
// change after it is the user's, or the window manager's for the user.
constexpr Uint32 kSettleMs = 1000;
// How soon one that places a window its own way does so: nobody takes a
// window further than its frame reaches that fast once it shows.
constexpr Uint32 kOwnPlaceMs = 250;

// One pair of the rectangle to keep (place, or size), from the pair now.
// A window manager that kept to the pair asked for adds the same again at
// the next start, so what it added is taken back; one that chose its own
// chooses again, so the pair asked for stands until the window leaves it.
void s_keep(int& a, int& b, int askedA, int askedB, int landedA, int landedB, bool kept)
{
    if (kept) {
        a -= landedA - askedA;
        b -= landedB - askedB;
    }
    else if (a == landedA && b == landedB) {
        a = askedA;
        b = askedB;
    }
}
}  // namespace

SdlWindow::~SdlWindow() { Destroy(); }

void SdlWindow::Destroy()
{
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    renderer = nullptr;
    window = nullptr;
    m_asked = m_landed = m_kept = {};
    m_given = {};
    m_keptPlace = m_keptSize = true;
    m_shown = m_settling = false;
    m_shownAt = m_mappedAt = 0;
    m_back.reset();
}

int SdlWindow::Create(const char* title, SDL_Rect* rect, unsigned int windowFlags, unsigned int rendererFlags)
{
    // Made hidden, so that the window manager reads where its place is
    // meant to be when it is shown.
    window = SDL_CreateWindow(title, rect->x, rect->y, rect->w, rect->h, windowFlags | SDL_WINDOW_HIDDEN);
    if (!window) return save_sdl_err(0, 101);
    // Noted now: a window manager may move a window before it shows. A
    // window to centre, or to place anywhere, asks for the middle of its
    // display, where SDL put it; the marker itself is no place.
    m_asked = *rect;
    m_given = {rect->x, rect->y};
    if (SDL_WINDOWPOS_ISCENTERED(rect->x) || SDL_WINDOWPOS_ISUNDEFINED(rect->x) ||
        SDL_WINDOWPOS_ISCENTERED(rect->y) || SDL_WINDOWPOS_ISUNDEFINED(rect->y))
        SDL_GetWindowPosition(window, &m_asked.x, &m_asked.y);
    m_landed = m_asked;
    sdl_place_client_area(window);
    renderer = SDL_CreateRenderer(window, -1, rendererFlags);
    if (!renderer) return save_sdl_err(0, 102);
    return 0;
}

void SdlWindow::Show()
{
    const bool first = !m_shown;
    if (first) {
        // SDL grew the window to its minimum size, set since it was made.
        int minW = 0, minH = 0;
        SDL_GetWindowMinimumSize(window, &minW, &minH);
        m_asked.w = std::max(m_asked.w, minW);
        m_asked.h = std::max(m_asked.h, minH);
        m_landed = m_asked;
        m_kept = {m_given.x, m_given.y, m_asked.w, m_asked.h};
        // Taken before the show, so that nothing after the time is counted.
        m_shownAt = SDL_GetTicks();
        m_settling = true;
    }
    // Some window managers leave a window they let go of where their frame
    // was, or drop its state, and would show it so. Asked for as at a next
    // start, it comes back as it was hidden.
    else if (m_back && m_back->max) {
        sdl_ask_maximized(window, m_back->ask);
    }
    else if (m_back) {
        sdl_ask_place(window, m_back->hidden, {m_back->ask.x, m_back->ask.y});
    }
    m_back.reset();
    m_shown = true;
    // Shown by the user from the window that has the keyboard, it takes it.
    sdl_show_window(window, SDL_GetKeyboardFocus());
    // Nobody takes a window before it can be seen.
    if (first) m_mappedAt = SDL_GetTicks();
    Settle(true);
}

void SdlWindow::Hide()
{
    Settle();
    m_back = WayBack();
    SDL_HideWindow(window);
}

std::optional<SdlWindow::Back> SdlWindow::WayBack()
{
    SDL_Rect now;
    int border = 0;
    // Only where the video driver tells where the window is.
    if (!sdl_client_rect(window, now, &border)) return std::nullopt;
    if (IsNormal()) {
        // One that kept to the place asked for adds the same again; one that
        // placed the window its own way is asked for where it was, as the
        // place asked for is the corner of the window's X border.
        SDL_Point ask{now.x, now.y};
        if (m_keptPlace)
            s_keep(ask.x, ask.y, m_asked.x, m_asked.y, m_landed.x, m_landed.y, true);
        else
            ask = {now.x - border, now.y - border};
        return Back{{now.x, now.y}, {ask.x, ask.y, now.w, now.h}, false};
    }
    const Uint32 flags = SDL_GetWindowFlags(window);
    if ((flags & (SDL_WINDOW_SHOWN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN)) != SDL_WINDOW_SHOWN ||
        !sdl_is_maximized(window))
        return std::nullopt;
    // The normal Rect as kept, at a real place rather than SDL's marker.
    SDL_Rect normal = m_kept;
    if (normal.x == m_given.x && normal.y == m_given.y) {
        normal.x = m_asked.x;
        normal.y = m_asked.y;
    }
    return Back{{now.x, now.y}, normal, true};
}

bool SdlWindow::IsNormal()
{
    const Uint32 away =
        SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN;
    // SDL marks a window maximised as soon as it asks for it, the window
    // manager once it has; a window between the two is neither normal.
    const Uint32 flags = SDL_GetWindowFlags(window);
    return (flags & SDL_WINDOW_SHOWN) != 0 && (flags & away) == 0 && !sdl_is_maximized(window);
}

void SdlWindow::Settle() { Settle(false); }

void SdlWindow::Settle(bool justMapped)
{
    if (!m_settling) return;
    // Maximised, minimised or hidden, where it is says nothing of its place.
    // A button held on it is the user's drag, no part of the window
    // manager's; nobody drags a window before it can be seen.
    SDL_Rect now;
    int border = 0;
    if (!IsNormal() || (!justMapped && sdl_pointer_drags(window)) || !sdl_client_rect(window, now, &border)) {
        m_settling = false;
        return;
    }
    // Read after the place: a place read in time was where the window
    // manager put it, not where the user took it since.
    const Uint32 ticks = SDL_GetTicks();
    if (ticks - m_shownAt >= kSettleMs) {
        m_settling = false;
        return;
    }
    // What the frame reaches on each side (left, top, right, bottom), with
    // the border X draws around the window itself.
    int reach[4];
    sdl_frame_extents(window, now, border, reach);
    for (int& side : reach) side += border;
    // The ask is any int; X's places and sizes are 16-bit.
    const auto off = [](int a, int b) { return std::llabs(static_cast<long long>(a) - b); };
    const bool place = off(now.x, m_asked.x) <= std::max(reach[0], reach[2]) &&
                       off(now.y, m_asked.y) <= std::max(reach[1], reach[3]);
    const bool size =
        off(now.w, m_asked.w) <= reach[0] + reach[2] && off(now.h, m_asked.h) <= reach[1] + reach[3];
    // Taken further, later, the window is the user's.
    const bool soon = ticks - m_mappedAt < kOwnPlaceMs;
    if (place || soon) {
        m_landed.x = now.x;
        m_landed.y = now.y;
        m_keptPlace = place;
    }
    if (size || soon) {
        m_landed.w = now.w;
        m_landed.h = now.h;
        m_keptSize = size;
    }
}

void SdlWindow::GetClientRect(SDL_Rect* r)
{
    SDL_GetWindowPosition(window, &r->x, &r->y);
    SDL_GetWindowSize(window, &r->w, &r->h);
}

void SdlWindow::GetKeptRect(SDL_Rect* r)
{
    Settle();
    if (!sdl_client_rect(window, *r)) GetClientRect(r);
    s_keep(r->x, r->y, m_asked.x, m_asked.y, m_landed.x, m_landed.y, m_keptPlace);
    s_keep(r->w, r->h, m_asked.w, m_asked.h, m_landed.w, m_landed.h, m_keptSize);
    // Nothing smaller is ever shown, and a side of 0 would not be read back.
    int minW = 0, minH = 0;
    SDL_GetWindowMinimumSize(window, &minW, &minH);
    r->w = std::max({r->w, minW, 1});
    r->h = std::max({r->h, minH, 1});
    // Still where SDL centred it, it asks to be centred again.
    if (r->x == m_asked.x && r->y == m_asked.y) {
        r->x = m_given.x;
        r->y = m_given.y;
    }
}

void SdlWindow::KeepPlace(SDL_Rect& rect)
{
    if (!IsNormal() || !sdl_tells_place()) return;
    SDL_Rect r;
    GetKeptRect(&r);
    rect.x = m_kept.x = r.x;
    rect.y = m_kept.y = r.y;
}

void SdlWindow::KeepSize(SDL_Rect& rect)
{
    if (!IsNormal()) return;
    SDL_Rect r;
    GetKeptRect(&r);
    rect.w = m_kept.w = r.w;
    rect.h = m_kept.h = r.h;
}

void SdlWindow::GetPos(int* x, int* y)
{
    SDL_GetWindowPosition(window, x, y);
    int top, left, bottom, right;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return;
    *x -= left;
    *y -= top;
}

void SdlWindow::GetSize(int* w, int* h)
{
    SDL_GetWindowSize(window, w, h);
    int top, left, bottom, right;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return;
    *w += left + right;
    *h += top + bottom;
}

void SdlWindow::SetPos(int x, int y)
{
    int top, left, bottom, right;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return;
    SDL_SetWindowPosition(window, x + left, y + top);
}

void SdlWindow::SetSize(int w, int h)
{
    int top, left, bottom, right;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return;
    SDL_SetWindowSize(window, w - left - right, h - top - bottom);
}

bool SdlWindow::SetPosInDisplayBounds()
{
    int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0) return false;
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(display, &bounds) != 0) return false;
    int top = kTitleBarGuess, left, bottom, right;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = kTitleBarGuess;
    int x, y;
    SDL_GetWindowPosition(window, &x, &y);
    int outerTop = y - top;
    // The title bar must lie wholly on the display, or the window cannot be dragged.
    if (outerTop >= bounds.y && outerTop <= bounds.y + bounds.h - top) return false;
    SDL_SetWindowPosition(window, x, bounds.y + top);
    return true;
}
