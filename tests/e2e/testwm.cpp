// A window manager of the end-to-end tests, in one of three ways that some
// desktops place windows:
//   testwm late    shows a window where it asks to be, then a tenth of a
//                  second later moves its frame down by the title bar's
//                  height, telling the window nothing, and only then tells
//                  the frame's extents;
//   testwm apart   puts a window that would cover another beside it, at
//                  once, and any other where it asks to be;
//   testwm kept    shows a window where it asks to be, below a title bar;
//                  one that is withdrawn it keeps in its frame, which it
//                  moves down by the title bar's height meanwhile and back
//                  up when the window is shown again, unless the window
//                  asked for a place meanwhile: the frame's corner has it.
// A window's later moves, asked for by a program such as xdotool, put the
// frame's corner at the place asked, whatever the window's gravity, and are
// told to the window as the conventions say. Asked to maximise a window, or
// to take it back, it resizes it at once and tells the window's state a
// second later. A window that is withdrawn is otherwise left where its
// frame was.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <poll.h>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTitleBar = 23;  // late: above each window
constexpr int kApart = 10;     // apart: between a window and the one it would cover
constexpr auto kLate = std::chrono::milliseconds(100);
constexpr auto kStateLate = std::chrono::seconds(1);

struct Client {
    Window frame;
    bool placed;
    Clock::time_point due;
    bool hidden;    // kept: withdrawn, in its frame moved down
    bool moveBack;  // kept: the frame goes back up as it shows
    bool max;       // maximised; its state is told at stateDue
    XWindowAttributes normal;
    std::optional<Clock::time_point> stateDue;
};

Display* d = nullptr;
Window root = None;
bool s_apart = false;
bool s_kept = false;
int s_title = kTitleBar;  // the title bar's height; none apart
std::map<Window, Client> s_clients;

int s_ignore(Display*, XErrorEvent*) { return 0; }

void s_state(Window w, long state)
{
    const Atom a = XInternAtom(d, "WM_STATE", False);
    const long data[2] = {state, None};
    XChangeProperty(d, w, a, a, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(data), 2);
}

void s_extents(Window w, long top)
{
    const long data[4] = {0, 0, top, 0};
    XChangeProperty(d, w, XInternAtom(d, "_NET_FRAME_EXTENTS", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(data), 4);
}

// Where the window is on the screen, told as a moved window is told.
void s_tell(Window w)
{
    XWindowAttributes a;
    int x = 0, y = 0;
    Window child = None;
    if (!XGetWindowAttributes(d, w, &a) || !XTranslateCoordinates(d, w, root, 0, 0, &x, &y, &child)) return;
    XEvent e{};
    e.xconfigure = {ConfigureNotify, 0, True, d, w, w, x, y, a.width, a.height, 0, None, False};
    XSendEvent(d, w, False, StructureNotifyMask, &e);
}

// Where a window asking for a's place goes, apart: right of the rightmost
// shown window it would cover.
int s_apartX(const XWindowAttributes& a)
{
    int x = a.x;
    for (const auto& [w, c] : s_clients) {
        XWindowAttributes o;
        if (!XGetWindowAttributes(d, c.frame, &o) || o.map_state != IsViewable) continue;
        if (a.x < o.x + o.width && o.x < a.x + a.width && a.y < o.y + o.height && o.y < a.y + a.height)
            x = std::max(x, o.x + o.width + kApart);
    }
    return x;
}

// The frame goes where the window asks to be, or apart, beside the window
// it would cover; late, the window lies in it below a title bar that
// reaches above that place until the late move.
void s_manage(Window w)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a)) return;
    const int x = s_apart ? s_apartX(a) : a.x;
    const Window frame = XCreateSimpleWindow(d, root, x, a.y - s_title, static_cast<unsigned>(a.width),
                                             static_cast<unsigned>(a.height + s_title), 0, 0, 0);
    XSelectInput(d, frame, SubstructureRedirectMask | SubstructureNotifyMask);
    XAddToSaveSet(d, w);
    XReparentWindow(d, w, frame, 0, s_title);
    XMapWindow(d, w);
    XMapWindow(d, frame);
    s_state(w, NormalState);
    XSetInputFocus(d, w, RevertToPointerRoot, CurrentTime);
    s_clients[w] = {frame, s_apart || s_kept, Clock::now() + kLate, false, false, false, {}, std::nullopt};
    if (s_apart) s_tell(w);
    if (s_kept) s_extents(w, s_title);
}

void s_place(Window w, Client& c)
{
    XWindowAttributes a;
    if (!c.max && XGetWindowAttributes(d, c.frame, &a)) XMoveWindow(d, c.frame, a.x, a.y + s_title);
    s_extents(w, s_title);
    c.placed = true;
}

// Kept in its frame, which is taken down meanwhile, or shown again there.
void s_keep(Window w, Client& c, bool hide)
{
    XWindowAttributes f;
    if (!XGetWindowAttributes(d, c.frame, &f)) return;
    if (hide || c.moveBack) XMoveWindow(d, c.frame, f.x, f.y + (hide ? s_title : -s_title));
    c.hidden = c.moveBack = hide;
    if (hide) {
        XUnmapWindow(d, c.frame);
        XDeleteProperty(d, w, XInternAtom(d, "WM_STATE", False));
        return;
    }
    XMapWindow(d, w);
    XMapWindow(d, c.frame);
    s_state(w, NormalState);
    XSetInputFocus(d, w, RevertToPointerRoot, CurrentTime);
}

// Back on the root where its frame was, as many window managers let a
// window go: shown again, it comes back to the same place.
void s_release(Window w, bool destroyed)
{
    const auto it = s_clients.find(w);
    if (it == s_clients.end()) return;
    if (s_kept && !destroyed) {
        s_keep(w, it->second, true);
        return;
    }
    XWindowAttributes f;
    if (!destroyed && XGetWindowAttributes(d, it->second.frame, &f)) {
        XReparentWindow(d, w, root, f.x, f.y);
        XRemoveFromSaveSet(d, w);
        XDeleteProperty(d, w, XInternAtom(d, "WM_STATE", False));
    }
    XDestroyWindow(d, it->second.frame);
    s_clients.erase(it);
}

void s_configure(const XConfigureRequestEvent& r)
{
    const auto it = s_clients.find(r.window);
    XWindowChanges c{r.x, r.y, r.width, r.height, r.border_width, r.above, r.detail};
    if (it == s_clients.end()) {
        XConfigureWindow(d, r.window, static_cast<unsigned>(r.value_mask), &c);
        return;
    }
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, r.window, &a)) return;
    const int w = (r.value_mask & CWWidth) ? r.width : a.width;
    const int h = (r.value_mask & CWHeight) ? r.height : a.height;
    XResizeWindow(d, r.window, static_cast<unsigned>(w), static_cast<unsigned>(h));
    XWindowAttributes f;
    if (!XGetWindowAttributes(d, it->second.frame, &f)) return;
    if (r.value_mask & (CWX | CWY)) it->second.moveBack = false;
    const int x = (r.value_mask & CWX) ? r.x : f.x;
    const int y = (r.value_mask & CWY) ? r.y : f.y;
    XMoveResizeWindow(d, it->second.frame, x, y, static_cast<unsigned>(w),
                      static_cast<unsigned>(h + s_title));
    s_tell(r.window);
}

Atom s_atom(const char* name) { return XInternAtom(d, name, False); }

// Maximised to the whole screen, or back to where and as it was.
void s_maximize(Window w, Client& c, bool max)
{
    if (max == c.max) return;
    XWindowAttributes f;
    if (!XGetWindowAttributes(d, c.frame, &f)) return;
    if (max) c.normal = f;
    const XWindowAttributes to = max ? XWindowAttributes{} : c.normal;
    const int width = max ? DisplayWidth(d, DefaultScreen(d)) : to.width;
    const int height = max ? DisplayHeight(d, DefaultScreen(d)) : to.height;
    XMoveResizeWindow(d, c.frame, to.x, to.y, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XResizeWindow(d, w, static_cast<unsigned>(width), static_cast<unsigned>(height - s_title));
    s_tell(w);
    c.max = max;
    c.stateDue = Clock::now() + kStateLate;
}

void s_tellState(Window w, Client& c)
{
    const Atom state = s_atom("_NET_WM_STATE");
    const long both[2] = {static_cast<long>(s_atom("_NET_WM_STATE_MAXIMIZED_VERT")),
                          static_cast<long>(s_atom("_NET_WM_STATE_MAXIMIZED_HORZ"))};
    XChangeProperty(d, w, state, XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(both),
                    c.max ? 2 : 0);
    c.stateDue.reset();
}

void s_message(const XClientMessageEvent& m)
{
    const auto it = s_clients.find(m.window);
    if (it == s_clients.end() || m.message_type != s_atom("_NET_WM_STATE") ||
        static_cast<Atom>(m.data.l[1]) != s_atom("_NET_WM_STATE_MAXIMIZED_VERT"))
        return;
    const long action = m.data.l[0];  // remove, add or toggle
    s_maximize(m.window, it->second, action == 2 ? !it->second.max : action == 1);
}

void s_handle(const XEvent& e)
{
    switch (e.type) {
    case MapRequest: {
        const Window w = e.xmaprequest.window;
        if (s_clients.count(w) == 0)
            s_manage(w);
        else if (s_clients[w].hidden)
            s_keep(w, s_clients[w], false);
        break;
    }
    case ConfigureRequest: s_configure(e.xconfigurerequest); break;
    case UnmapNotify:
        // The window's own unmap, seen from its frame: it is withdrawn.
        if (!e.xunmap.send_event && s_clients.count(e.xunmap.window) &&
            s_clients[e.xunmap.window].frame == e.xunmap.event)
            s_release(e.xunmap.window, false);
        break;
    case DestroyNotify: s_release(e.xdestroywindow.window, true); break;
    case ClientMessage: s_message(e.xclient); break;
    default: break;
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string way = argc > 1 ? argv[1] : "";
    if (way != "late" && way != "apart" && way != "kept") {
        std::fprintf(stderr, "usage: testwm late | apart | kept\n");
        return 2;
    }
    s_apart = way == "apart";
    s_kept = way == "kept";
    if (s_apart) s_title = 0;
    d = XOpenDisplay(nullptr);
    if (!d) return 1;
    XSetErrorHandler(s_ignore);
    root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureRedirectMask | SubstructureNotifyMask);
    const long supported[3] = {static_cast<long>(s_atom("_NET_WM_STATE")),
                               static_cast<long>(s_atom("_NET_WM_STATE_MAXIMIZED_VERT")),
                               static_cast<long>(s_atom("_NET_WM_STATE_MAXIMIZED_HORZ"))};
    XChangeProperty(d, root, s_atom("_NET_SUPPORTED"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(supported), 3);
    XSync(d, False);
    for (;;) {
        int wait = -1;
        const auto now = Clock::now();
        // Whether the time has come, or else how long until it does.
        const auto due = [&](Clock::time_point t) {
            if (t <= now) return true;
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t - now).count() + 1;
            wait = wait < 0 ? static_cast<int>(ms) : std::min(wait, static_cast<int>(ms));
            return false;
        };
        for (auto& [w, c] : s_clients) {
            if (!c.placed && due(c.due)) s_place(w, c);
            if (c.stateDue && due(*c.stateDue)) s_tellState(w, c);
        }
        XFlush(d);
        if (!XPending(d)) {
            pollfd p{ConnectionNumber(d), POLLIN, 0};
            poll(&p, 1, wait);
        }
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            s_handle(e);
        }
    }
}
