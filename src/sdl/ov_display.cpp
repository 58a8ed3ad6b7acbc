// The display under SDL: how frames reach it, no display at all, a display
// that goes away or refuses a request, and where windows are.
#include "sdl/ov_display.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void (*s_save)() = nullptr;
void (*s_saveOnError)(const char*) = nullptr;

// Core requests have opcodes below 128; the others belong to extensions,
// whose names only the server could tell.
constexpr unsigned char kFirstExtensionOpcode = 128;

// Xlib calls this once the connection is gone; nothing may talk to the
// display after it, so the process ends here without running destructors.
int s_ioError(Display*)
{
    if (s_save) s_save();
    std::_Exit(1);
}

// The error and its request as Xlib's own texts and error database name
// them; both are read locally, without a request to the display.
void s_describe(Display* d, const XErrorEvent& e, char* text, size_t n)
{
    char error[256] = "";
    XGetErrorText(d, e.error_code, error, sizeof error);
    if (e.request_code >= kFirstExtensionOpcode) {
        std::snprintf(text, n, "%s, request %u minor %u", error, e.request_code, e.minor_code);
        return;
    }
    char major[8];
    std::snprintf(major, sizeof major, "%u", e.request_code);
    char request[256] = "";
    XGetErrorDatabaseText(d, "XRequest", major, "", request, sizeof request);
    std::snprintf(text, n, "%s, request %u%s%s", error, e.request_code, *request ? " " : "", request);
}

// Called inside an Xlib call, where no further request may be made: the
// process ends here as well.
int s_xError(Display* d, XErrorEvent* e)
{
    char text[600];
    s_describe(d, *e, text, sizeof text);
    if (s_saveOnError) s_saveOnError(text);
    std::_Exit(1);
}

// Whether the comma-separated list names the driver, as SDL reads it.
bool s_names(const char* list, const char* driver)
{
    const size_t n = std::strlen(driver);
    for (const char* p = list; *p;) {
        const size_t len = std::strcspn(p, ",");
        if (len == n && SDL_strncasecmp(p, driver, n) == 0) return true;
        p += len;
        if (*p == ',') ++p;
    }
    return false;
}

// The drivers that keep a window's pixels in memory of their own and its
// place as the program gives it: X11, and the two that show nothing.
// Wayland's compositor owns both.
bool s_keepsWindows(const char* driver)
{
    return driver && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "offscreen") == 0 ||
                      std::strcmp(driver, "dummy") == 0);
}

// The window's X11 display and window, when it has them.
bool s_x11(SDL_Window* w, Display*& d, Window& x)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    d = info.info.x11.display;
    x = info.info.x11.window;
    return true;
}

// The 32-bit items of a property of this type; none when it is not there.
std::vector<unsigned long> s_items(Display* d, Window x, Atom property, Atom type)
{
    Atom got = None;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    // An atom no one has made names no property, and asking for it is an X error.
    if (property == None) return items;
    if (XGetWindowProperty(d, x, property, 0, 4096, False, type, &got, &format, &n, &after, &data) ==
            Success &&
        data && got == type && format == 32) {
        // Xlib hands 32-bit items over as longs.
        const unsigned long* a = reinterpret_cast<const unsigned long*>(data);
        items.assign(a, a + n);
    }
    if (data) XFree(data);
    return items;
}

// The atoms a list property holds (an Atom is an unsigned long).
std::vector<Atom> s_atoms(Display* d, Window x, Atom property) { return s_items(d, x, property, XA_ATOM); }

bool s_holds(const std::vector<Atom>& atoms, Atom a)
{
    return a != None && std::find(atoms.begin(), atoms.end(), a) != atoms.end();
}

// SDL's own hints are kept; a window without any gets just this one.
void s_setGravity(Display* d, Window x, int gravity)
{
    XSizeHints* hints = XAllocSizeHints();
    if (!hints) return;
    long supplied = 0;
    if (!XGetWMNormalHints(d, x, hints, &supplied)) hints->flags = 0;
    hints->flags |= PWinGravity;
    hints->win_gravity = gravity;
    XSetWMNormalHints(d, x, hints);
    XFree(hints);
}

// The window's ancestor just below the root: the window manager's frame
// around it, or the window itself when it has none.
Window s_topLevel(Display* d, Window x)
{
    Window top = x, parent = None, root = None, *children = nullptr;
    unsigned n = 0;
    while (XQueryTree(d, top, &root, &parent, &children, &n)) {
        if (children) XFree(children);
        children = nullptr;
        if (parent == root || parent == None) break;
        top = parent;
    }
    return top;
}

// X's places are 16-bit and its sides 16-bit unsigned; a larger value is
// cut, not clamped, on the wire.
short s_coordinate(int v) { return static_cast<short>(std::clamp(v, -32768, 32767)); }
unsigned s_side(int v) { return static_cast<unsigned>(std::clamp(v, 1, 32767)); }

}  // namespace

int sdl_init_video()
{
    // A frame drawn in software is best shown with a plain blit, as on
    // Windows, rather than through a GL stack loaded just to show it. Only
    // a driver that keeps the window's pixels itself can do that; elsewhere
    // SDL finds no software renderer at all. The environment variable wins.
    if (SDL_getenv(SDL_HINT_FRAMEBUFFER_ACCELERATION)) return SDL_Init(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const int r = SDL_Init(SDL_INIT_VIDEO);
    if (r != 0 || s_keepsWindows(SDL_GetCurrentVideoDriver())) return r;
    // SDL takes the hint when video starts, so it starts again without it.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    return SDL_Init(SDL_INIT_VIDEO);
}

bool sdl_tells_place() { return s_keepsWindows(SDL_GetCurrentVideoDriver()); }

bool sdl_shows_nothing()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return false;
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return !wanted || !s_names(wanted, driver);
}

void sdl_on_display_lost(void (*save)())
{
    s_save = save;
    XSetIOErrorHandler(s_ioError);
}

void sdl_on_x_error(void (*save)(const char* error))
{
    s_saveOnError = save;
    XSetErrorHandler(s_xError);
}

void sdl_place_client_area(SDL_Window* w)
{
    Display* d = nullptr;
    Window x = None;
    // Static: the place is the client area's own corner, whatever frame the
    // window manager puts around it. Without it the frame's corner goes
    // there, and the window opens lower by its title bar at every start.
    if (s_x11(w, d, x)) s_setGravity(d, x, StaticGravity);
}

void sdl_show_window(SDL_Window* w, SDL_Window* from)
{
    Display* d = nullptr;
    Window x = None, fromX = None;
    if (from && from != w && s_x11(from, d, fromX) && s_x11(w, d, x)) {
        // SDL marks a window with the server's time of each key or click in it.
        const Atom userTime = XInternAtom(d, "_NET_WM_USER_TIME", True);
        const std::vector<unsigned long> t = s_items(d, fromX, userTime, XA_CARDINAL);
        if (t.size() == 1)
            XChangeProperty(d, x, userTime, XA_CARDINAL, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(t.data()), 1);
    }
    SDL_ShowWindow(w);
    // SDL waited for the map, and the window manager framed and placed the
    // window before it mapped it, unless it places it later.
    if (s_x11(w, d, x)) XSync(d, False);
}

bool sdl_client_rect(SDL_Window* w, SDL_Rect& r, int* border)
{
    Display* d = nullptr;
    Window x = None, root = None, child = None;
    int at_x = 0, at_y = 0;
    unsigned width = 0, height = 0, edge = 0, depth = 0;
    if (!s_x11(w, d, x) || !XGetGeometry(d, x, &root, &at_x, &at_y, &width, &height, &edge, &depth) ||
        !XTranslateCoordinates(d, x, root, 0, 0, &at_x, &at_y, &child))
        return false;
    // X's sides and borders are 16-bit, so they fit an int.
    r = {at_x, at_y, static_cast<int>(width), static_cast<int>(height)};
    if (border) *border = static_cast<int>(edge);
    return true;
}

void sdl_frame_extents(SDL_Window* w, const SDL_Rect& client, int border, int extents[4])
{
    std::fill(extents, extents + 4, 0);
    Display* d = nullptr;
    Window x = None;
    if (!s_x11(w, d, x)) return;
    // Left, right, top, bottom.
    const std::vector<unsigned long> v =
        s_items(d, x, XInternAtom(d, "_NET_FRAME_EXTENTS", True), XA_CARDINAL);
    constexpr unsigned long kMostOnAScreen = 32767;  // X's coordinates are 16-bit
    const auto onAScreen = [](unsigned long e) { return e <= kMostOnAScreen; };
    if (v.size() == 4 && std::all_of(v.begin(), v.end(), onAScreen)) {
        const int side[4] = {0, 2, 1, 3};  // where each of extents' sides is in the property
        for (int i = 0; i < 4; ++i) extents[i] = static_cast<int>(v[side[i]]);
        return;
    }
    const Window frame = s_topLevel(d, x);
    if (frame == x) return;
    Window root = None;
    int fx = 0, fy = 0;
    unsigned fw = 0, fh = 0, fb = 0, depth = 0;
    if (!XGetGeometry(d, frame, &root, &fx, &fy, &fw, &fh, &fb, &depth)) return;
    // Both outer boxes, borders included; X's sides are 16-bit.
    const int f = static_cast<int>(fb);
    const int outer[4] = {client.x - border - fx, client.y - border - fy,
                          fx + static_cast<int>(fw) + 2 * f - (client.x + client.w + border),
                          fy + static_cast<int>(fh) + 2 * f - (client.y + client.h + border)};
    for (int i = 0; i < 4; ++i) extents[i] = std::max(outer[i], 0);
}

void sdl_ask_place(SDL_Window* w, SDL_Point hidden, SDL_Point place)
{
    Display* d = nullptr;
    Window win = None;
    SDL_Rect now;
    int border = 0;
    if (!s_x11(w, d, win) || s_topLevel(d, win) != win || !sdl_client_rect(w, now, &border) ||
        (now.x == hidden.x && now.y == hidden.y))
        return;
    // The place a window asks for is its outer corner, border included.
    if (now.x - border == place.x && now.y - border == place.y) return;
    XMoveWindow(d, win, s_coordinate(place.x), s_coordinate(place.y));
}

void sdl_ask_maximized(SDL_Window* w, const SDL_Rect& normal)
{
    Display* d = nullptr;
    Window x = None;
    if (!s_x11(w, d, x) || s_topLevel(d, x) != x) return;
    XMoveResizeWindow(d, x, s_coordinate(normal.x), s_coordinate(normal.y), s_side(normal.w),
                      s_side(normal.h));
    // A withdrawn window sets its state itself; the window manager reads it
    // when the window is mapped.
    const Atom state = XInternAtom(d, "_NET_WM_STATE", False);
    std::vector<Atom> atoms = s_atoms(d, x, state);
    for (const char* name : {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}) {
        const Atom a = XInternAtom(d, name, False);
        if (!s_holds(atoms, a)) atoms.push_back(a);
    }
    XChangeProperty(d, x, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(atoms.data()), static_cast<int>(atoms.size()));
}

bool sdl_pointer_drags(SDL_Window* w)
{
    Display* d = nullptr;
    Window x = None, root = None, child = None;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned mask = 0;
    const unsigned buttons = Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask;
    // False with the pointer on another screen. Asked of the window's root,
    // child is the top-level window under the pointer.
    if (!s_x11(w, d, x) || !XQueryPointer(d, x, &root, &child, &rx, &ry, &wx, &wy, &mask) ||
        (mask & buttons) == 0 || !XQueryPointer(d, root, &root, &child, &rx, &ry, &wx, &wy, &mask))
        return false;
    return child != None && child == s_topLevel(d, x);
}

bool sdl_wm_maximized(SDL_Window* w, bool& max)
{
    Display* d = nullptr;
    Window x = None;
    if (!s_x11(w, d, x)) return false;
    // Only a window manager that says it keeps the state: without one, a
    // state that is not there means nothing.
    const Atom state = XInternAtom(d, "_NET_WM_STATE", True);
    if (!s_holds(s_atoms(d, DefaultRootWindow(d), XInternAtom(d, "_NET_SUPPORTED", True)), state)) return false;
    const std::vector<Atom> now = s_atoms(d, x, state);
    max = s_holds(now, XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_VERT", True)) &&
          s_holds(now, XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_HORZ", True));
    return true;
}
