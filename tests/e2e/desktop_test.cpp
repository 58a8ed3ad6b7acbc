// The program on ordinary desktops end to end: under a window manager that
// frames its windows, with a German keyboard, with no display at all, with
// a display that goes away while it runs and with its window destroyed by
// another program.
#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <regex>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "app_fixture.h"
#include "foundation/CIniFile.h"

namespace {

using Rect = std::array<int, 4>;  // a client area's x, y, width and height

const Rect kMapRect{300, 400, 800, 600}, kConsoleRect{1200, 300, 640, 480};
// Clear of the screen's edges, frame and all: some window managers move a
// window whose frame would reach past one.
const Rect kMapClear{300, 250, 800, 600};
// Over the map window's right edge: a window manager that keeps windows
// apart does not put it there.
const Rect kConsoleOverMap{1000, 300, 640, 480};

std::optional<Rect> s_saved(const std::string& ini, const char* section)
{
    Rect r{};
    if (CIniFile{ini}.Get(section, "Rect", r.data(), 4) != 4) return std::nullopt;
    return r;
}

std::string s_ini(const Rect& map, const Rect& con)
{
    const auto line = [](const Rect& r) {
        return "Rect=" + std::to_string(r[0]) + " " + std::to_string(r[1]) + " " + std::to_string(r[2]) +
               " " + std::to_string(r[3]) + "\n";
    };
    return "[Window]\n" + line(map) + "[Console]\n" + line(con);
}

std::string s_text(const std::optional<Rect>& r)
{
    if (!r) return "(none)";
    return std::to_string((*r)[0]) + "," + std::to_string((*r)[1]) + " " + std::to_string((*r)[2]) + "x" +
           std::to_string((*r)[3]);
}

class Desktop : public Orbivane {
protected:
    // A setting changed through the program, for a test to find saved.
    void HideThePanel()
    {
        const auto panel = [](Rgb p) { return p == kPanel; };
        ASSERT_TRUE(WaitFor([&](const Image& i) { return count(i, i.all(), panel) > 0; }))
            << "the panel shows";
        ASSERT_NO_FATAL_FAILURE(Key("i"));
        ASSERT_TRUE(WaitFor([&](const Image& i) { return count(i, i.all(), panel) == 0; }))
            << "i hides the panel";
    }

    // The window manager may finish a move after the program has drawn.
    void AssertAt(const std::string& id, const Rect& want, const char* what)
    {
        ASSERT_TRUE(wait_until([&] { return x.Rect(id) == want; }, kWaitMs))
            << what << " at " << s_text(x.Rect(id)) << ", not " << s_text(want);
    }

    // Moved and resized through the window manager, as a user's tool asks;
    // where the window manager then puts the window is its own choice.
    void MoveAndResize(const std::string& id, const Rect& to)
    {
        const auto from = x.Rect(id);
        ASSERT_TRUE(from);
        ASSERT_TRUE(x.Tool({OV_XDOTOOL, "windowmove", id, std::to_string(to[0]), std::to_string(to[1])}));
        ASSERT_TRUE(x.Tool({OV_XDOTOOL, "windowsize", id, std::to_string(to[2]), std::to_string(to[3])}));
        std::optional<Rect> now;
        ASSERT_TRUE(wait_until(
            [&] {
                now = x.Rect(id);
                return now && (*now)[0] != (*from)[0] && (*now)[1] != (*from)[1] && (*now)[2] != (*from)[2] &&
                       (*now)[3] != (*from)[3];
            },
            kWaitMs))
            << "moved and resized from " << s_text(from) << " to " << s_text(now);
    }

    // Opened maximised under openbox, then taken back to its normal size.
    void StartMaximisedAndRestore()
    {
        ASSERT_NO_FATAL_FAILURE(StartWindowManager());
        WriteSettings("[Window]\nRect=300 400 800 600\nMax=1\n");
        ASSERT_NO_FATAL_FAILURE(Launch());
        ASSERT_TRUE(WaitFor([](const Image& i) { return i.w > 2000 && bounds(i, kGrid); }))
            << "the map window starts maximised";
        ASSERT_TRUE(x.Tool({OV_XWIN, "restore", window}));
        // The program takes the window manager's changes in the order they came.
        ASSERT_TRUE(WaitFor([](const Image& i) { return i.w == 800 && bounds(i, kGrid); }))
            << "the map window back at its normal size";
    }

    // Until the window manager says the map window is maximised, or not.
    void AwaitMaximised(bool max)
    {
        std::optional<std::string> state;
        ASSERT_TRUE(wait_until(
            [&] {
                return (state = x.Tool({OV_XWIN, "state", window})) &&
                       (state->find("MAXIMIZED") != std::string::npos) == max;
            },
            kWaitMs))
            << "the window's state: " << state.value_or("(xwin state failed)");
    }

    // The console shown at its saved place, then maximised by the window manager.
    void MaximiseTheConsole()
    {
        ASSERT_NO_FATAL_FAILURE(Key("grave"));
        ASSERT_TRUE(WaitIn(console, [](const Image& i) { return shows_text(i, 0, 0, ">", kText); }));
        ASSERT_NO_FATAL_FAILURE(AssertAt(console, kConsoleRect, "the console"));
        ASSERT_TRUE(x.Tool({OV_XWIN, "maximize", console}));
        ASSERT_TRUE(WaitIn(console, [](const Image& i) {
            return i.w > 2000 && shows_text(i, 0, 0, ">", kText);
        })) << "the console fills the screen";
    }

    // The console shown, maximised if asked, then hidden and shown again as
    // often as asked: it comes back to the place it had. Where it first is
    // each time it shows goes into seen. Under a window manager that gives
    // a window shown by a key the keyboard, it must have it at each show.
    void ShowTheConsole(const std::optional<Rect>& at, int hides = 1, std::vector<Rect>* seen = nullptr,
                        bool keyboard = false, bool max = false)
    {
        const auto focused = [&] {
            if (keyboard) {
                ASSERT_TRUE(wait_until([&] { return x.HasFocus(console); }, kWaitMs))
                    << "the console shown has no keyboard: " << x.Describe();
            }
            else {
                ASSERT_TRUE(x.Tool({OV_XDOTOOL, "windowfocus", "--sync", console}));
            }
        };
        // Clicked, under a window manager that gives a new window no keyboard.
        ASSERT_TRUE(x.Tool({OV_XDOTOOL, "windowfocus", "--sync", window}));
        ASSERT_NO_FATAL_FAILURE(Key("grave"));
        ASSERT_TRUE(WaitIn(console, [](const Image& i) { return shows_text(i, 0, 0, ">", kText); }));
        if (seen) seen->push_back(x.Rect(console).value_or(Rect{}));
        // Placed for good, as the program takes it.
        std::this_thread::sleep_for(kSettle);
        if (at) {
            ASSERT_NO_FATAL_FAILURE(AssertAt(console, *at, "the console"));
        }
        ASSERT_NO_FATAL_FAILURE(focused());
        if (max) {
            ASSERT_TRUE(x.Tool({OV_XWIN, "maximize", console}));
            ASSERT_TRUE(wait_until([&] { return x.Rect(console).value_or(Rect{})[2] > 2000; }, kWaitMs))
                << "the console fills the screen: " << x.Describe();
        }
        const std::optional<Rect> shown = x.Rect(console);
        ASSERT_TRUE(shown);

        for (int hide = 1; hide <= hides; ++hide) {
            std::this_thread::sleep_for(kToggleGap);
            ASSERT_NO_FATAL_FAILURE(focused());
            ASSERT_NO_FATAL_FAILURE(KeyIn(console, "grave"));
            ASSERT_TRUE(wait_until([&] { return !x.Viewable(console); }, kWaitMs));
            ASSERT_TRUE(x.Tool({OV_XDOTOOL, "windowfocus", "--sync", window}));
            std::this_thread::sleep_for(kToggleGap);
            ASSERT_NO_FATAL_FAILURE(Key("grave"));
            ASSERT_TRUE(wait_until([&] { return x.Viewable(console); }, kWaitMs));
            if (seen) seen->push_back(x.Rect(console).value_or(Rect{}));
        }
        if (hides == 0) return;
        ASSERT_NO_FATAL_FAILURE(focused());
        ASSERT_NO_FATAL_FAILURE(TypeIn(console, "x"));
        ASSERT_TRUE(WaitIn(console, [](const Image& i) { return shows_text(i, 0, 0, ">x", kText); }));
        ASSERT_NO_FATAL_FAILURE(AssertAt(console, *shown, "the console back"));
    }

    void Close(bool byWindowManager)
    {
        if (byWindowManager) {
            ASSERT_TRUE(x.Tool({OV_XDOTOOL, "windowactivate", "--sync", window}));
            ASSERT_NO_FATAL_FAILURE(Key("alt+F4"));
            EXPECT_EQ(app->Wait(kWaitMs), 0) << "closing the map window ends the program";
        }
        else {
            EXPECT_EQ(Quit(), 0);
        }
    }

    // Three runs that show both windows and close the program; the second
    // also moves and resizes both. Each later run must show them where and
    // as the last one left them. A window manager that keeps the places and
    // sizes asked for shows them as saved; under any, the first run saves
    // the Rects it started with, and the third those the second saved.
    // framed checks the map window's frame in the first run.
    void RelaunchThrice(bool closeByWindowManager, bool keepsPlaces = true,
                        const std::function<void()>& framed = {})
    {
        const char* const sections[2] = {"Window", "Console"};
        const Rect asked[2] = {kMapClear, kConsoleOverMap};
        WriteSettings(s_ini(asked[0], asked[1]));
        // Where each window is to show, once known, and what the last run saved.
        std::optional<Rect> at[2], saved[2];
        if (keepsPlaces) at[0] = asked[0], at[1] = asked[1];
        for (int run = 1; run <= 3; ++run) {
            SCOPED_TRACE("run " + std::to_string(run));
            ASSERT_NO_FATAL_FAILURE(Launch());
            ASSERT_TRUE(WaitFor([](const Image& i) { return bounds(i, kGrid).has_value(); }));
            std::this_thread::sleep_for(kSettle);
            if (at[0]) {
                ASSERT_NO_FATAL_FAILURE(AssertAt(window, *at[0], "the map"));
            }
            if (run == 1 && framed) {
                ASSERT_NO_FATAL_FAILURE(framed());
            }
            ASSERT_NO_FATAL_FAILURE(ShowTheConsole(at[1]));
            if (run == 2) {
                ASSERT_NO_FATAL_FAILURE(MoveAndResize(window, {200, 150, 1000, 700}));
                ASSERT_NO_FATAL_FAILURE(MoveAndResize(console, {1300, 250, 600, 400}));
            }
            at[0] = x.Rect(window);
            at[1] = x.Rect(console);
            ASSERT_NO_FATAL_FAILURE(Close(closeByWindowManager));

            for (int i = 0; i < 2; ++i) {
                const std::optional<Rect> now = s_saved(ini(), sections[i]);
                if (run == 1) {
                    EXPECT_EQ(now, asked[i]) << sections[i] << " not moved, saved " << s_text(now);
                }
                if (run == 3) {
                    EXPECT_TRUE(saved[i] && now == saved[i])
                        << sections[i] << " saved " << s_text(now) << " after " << s_text(saved[i]);
                }
                if (keepsPlaces) {
                    EXPECT_TRUE(at[i] && now == at[i])
                        << sections[i] << " left at " << s_text(at[i]) << ", saved " << s_text(now);
                }
                saved[i] = now;
            }
        }
    }
};

TEST_F(Desktop, WindowsStayWhereTheyWereUnderAWindowManager)
{
    ASSERT_NO_FATAL_FAILURE(StartWindowManager());
    RelaunchThrice(true);
}

// A title bar and nothing at the sides: the client area lies below the
// frame's place but not beside it, so only its y is off.
TEST_F(Desktop, WindowsStayWhereTheyWereUnderAWindowManagerThatDrawsNoBorder)
{
    const std::string theme = home() + "/.themes/Bare/openbox-3";
    std::filesystem::create_directories(theme);
    write_file(theme + "/themerc", "border.width: 0\nwindow.client.padding.width: 0\n");
    std::string rc = read_file("/etc/xdg/openbox/rc.xml");
    const auto name = rc.find("<name>Clearlooks</name>");
    ASSERT_NE(name, std::string::npos) << "openbox's own configuration names its theme";
    rc.replace(name, std::strlen("<name>Clearlooks</name>"), "<name>Bare</name>");
    std::filesystem::create_directories(home() + "/.config/openbox");
    write_file(home() + "/.config/openbox/rc.xml", rc);
    ASSERT_NO_FATAL_FAILURE(StartWindowManager());
    // Otherwise this would only repeat the bordered case.
    RelaunchThrice(true, true, [&] {
        const auto f = x.Frame(window);
        ASSERT_TRUE(f) << x.Describe();
        EXPECT_EQ((*f)[2], (*f)[0]) << "no border beside the map window";
        EXPECT_GT((*f)[3], (*f)[1]) << "a title bar above it";
    });
}

TEST_F(Desktop, WindowsStayWhereTheyWereWithoutAWindowManager) { RelaunchThrice(false); }

// A window manager under which both windows must come back where and as
// they were left.
struct Manager {
    const char* name;
    const char* program;
    Strings args;
    bool closes;       // closes the map window on alt+F4
    bool keepsPlaces;  // shows a window where and as it asks to be
};

// Named so in the test's name.
void PrintTo(const Manager& m, std::ostream* os) { *os << m.name; }
std::string s_named(const ::testing::TestParamInfo<Manager>& info) { return info.param.name; }

class UnderAWindowManager : public Desktop, public ::testing::WithParamInterface<Manager> {};

TEST_P(UnderAWindowManager, WindowsComeBackWhereAndAsTheyWereLeft)
{
    const Manager& m = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartWindowManager(m.program, m.args));
    RelaunchThrice(m.closes, m.keepsPlaces);
    EXPECT_TRUE(wm->Running()) << m.name << " ran throughout";
}

// Fluxbox tells the frame's borders only after the window shows, and puts
// the frame where the window asks to be unless told the place is its client
// area's. Window Maker puts the frame there whatever the window's gravity,
// and no key of its own closes a window; it runs as its own program, with
// no parent watching it. fvwm3 shows a window lower than it asks to be, and
// xmonad a floating one smaller by its border. mwm puts the frame there
// too, and tells nothing of how far it reaches. Our own moves a window a
// tenth of a second after showing it, telling it nothing, or puts the
// console beside the map window it would cover.
INSTANTIATE_TEST_SUITE_P(
    Desktop, UnderAWindowManager,
    ::testing::Values(Manager{"fluxbox", OV_FLUXBOX, {}, true, true},
                      Manager{"WindowMaker",
                              OV_WMAKER,
                              {"--for-real", "--no-dock", "--no-clip", "--no-autolaunch"},
                              false,
                              false},
                      Manager{"fvwm3", OV_FVWM3, {}, false, false},
                      Manager{"xmonad", OV_XMONAD, {}, false, false},
                      Manager{"mwm", OV_MWM, {}, false, false},
                      Manager{"late", OV_TESTWM, {"late"}, false, false},
                      Manager{"apart", OV_TESTWM, {"apart"}, false, false}),
    s_named);

// The console's case: its saved Rect (none: no settings file at all),
// whether it shows there, and whether it is maximised before it is hidden.
struct Showing {
    const char* name;
    Manager wm;
    std::optional<Rect> saved;
    bool there;
    bool max;
};

void PrintTo(const Showing& s, std::ostream* os) { *os << s.name; }
std::string s_showing(const ::testing::TestParamInfo<Showing>& info) { return info.param.name; }

class ConsoleUnder : public Desktop, public ::testing::WithParamInterface<Showing> {};

// Hidden and shown again three times, the console shows as it was each
// time, with the keyboard, is saved as it was asked for and shows where it
// first did at the next start. Maximised, it comes back maximised, and back
// at its Rect once restored.
TEST_P(ConsoleUnder, AConsoleShownAgainComesBackWhereItWasHidden)
{
    const Showing& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartWindowManager(c.wm.program, c.wm.args));
    if (c.saved) WriteSettings(s_ini(kMapRect, *c.saved));
    std::optional<Rect> at;
    if (c.there) at = c.saved;
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        ASSERT_NO_FATAL_FAILURE(Launch());
        ASSERT_TRUE(WaitFor([](const Image& i) { return bounds(i, kGrid).has_value(); }));
        std::vector<Rect> seen;
        ASSERT_NO_FATAL_FAILURE(ShowTheConsole(at, run == 1 ? 3 : 0, &seen, true, c.max && run == 1));
        // Once maximised, it shows maximised each time.
        const size_t first = c.max && run == 1 ? 1 : 0;
        for (size_t k = first; k < seen.size(); ++k)
            EXPECT_EQ(seen[k], seen[first]) << "shown at " << s_text(seen[k]) << " at show " << k;
        at = seen[0];
        if (c.max && run == 1) {
            ASSERT_TRUE(x.Tool({OV_XWIN, "restore", console}));
            ASSERT_NO_FATAL_FAILURE(AssertAt(console, *at, "the console restored"));
        }
        EXPECT_EQ(Quit(), 0);
        if (c.saved) {
            EXPECT_EQ(s_saved(ini(), "Console"), c.saved) << "saved " << s_text(s_saved(ini(), "Console"));
        }
    }
}

// Metacity, as GNOME's window managers do, leaves a window it lets go of
// where its frame was, and drops its maximised state; openbox leaves it
// where it was. With no settings SDL centres the console; a Rect beyond the
// screen's right edge metacity pulls onto it. fvwm3 shows a window lower
// than it asks to be. Our own keeps the window in its frame while it is
// hidden, and moves the frame meanwhile.
INSTANTIATE_TEST_SUITE_P(
    Desktop, ConsoleUnder,
    ::testing::Values(
        Showing{"metacity", {"", OV_METACITY, {}, true, true}, kConsoleRect, true, false},
        Showing{"openbox", {"", OV_OPENBOX, {}, true, true}, kConsoleRect, true, false},
        Showing{"metacity_first", {"", OV_METACITY, {}, true, true}, std::nullopt, false, false},
        Showing{"fvwm3_first", {"", OV_FVWM3, {}, false, false}, std::nullopt, false, false},
        Showing{
            "metacity_offscreen", {"", OV_METACITY, {}, true, true}, Rect{2700, 300, 640, 480}, false, false},
        Showing{"metacity_maximised", {"", OV_METACITY, {}, true, true}, kConsoleRect, true, true},
        Showing{"openbox_maximised", {"", OV_OPENBOX, {}, true, true}, kConsoleRect, true, true},
        Showing{"kept", {"", OV_TESTWM, {"kept"}, false, true}, kConsoleRect, true, false}),
    s_showing);

// Something may move a window before it shows, as one window manager does
// with every new window: what the window asked for is still the Rect the
// program gave it.
TEST_F(Desktop, AWindowMovedBeforeItShowsSavesTheRectItAskedFor)
{
    ASSERT_NO_FATAL_FAILURE(StartWindowManager());
    WriteSettings(s_ini(kMapRect, kConsoleRect));
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_TRUE(WaitFor([](const Image& i) { return bounds(i, kGrid).has_value(); }));
    const Rect moved{32, 32, kConsoleRect[2], kConsoleRect[3]};
    ASSERT_TRUE(x.Tool({OV_XDOTOOL, "windowmove", console, "32", "32"}));
    ASSERT_NO_FATAL_FAILURE(AssertAt(console, moved, "the hidden console"));
    ASSERT_NO_FATAL_FAILURE(ShowTheConsole(moved, 0));
    // Its place is kept as the map window closes.
    ASSERT_NO_FATAL_FAILURE(Close(true));
    EXPECT_EQ(s_saved(ini(), "Console"), kConsoleRect) << "saved " << s_text(s_saved(ini(), "Console"));
}

// Moved at once by a tool, or dragged by its title bar a little, each
// window is saved where it was taken, not where it showed.
TEST_F(Desktop, AWindowMovedAsSoonAsItShowsIsSavedWhereItWasTaken)
{
    ASSERT_NO_FATAL_FAILURE(StartWindowManager());
    WriteSettings(s_ini(kMapRect, kConsoleRect));
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_TRUE(WaitFor([](const Image& i) { return bounds(i, kGrid).has_value(); }));
    const Rect map{200, 150, 1000, 700};
    // Past what a window manager's own placing could be, yet within the second.
    std::this_thread::sleep_for(kPlacedOwnWay);
    ASSERT_NO_FATAL_FAILURE(MoveAndResize(window, map));

    ASSERT_NO_FATAL_FAILURE(Key("grave"));
    ASSERT_TRUE(WaitIn(console, [](const Image& i) { return shows_text(i, 0, 0, ">", kText); }));
    // Less far than the title bar is high: a window manager could have put it so.
    const auto f = x.Frame(console);
    ASSERT_TRUE(f) << x.Describe();
    const std::string across = std::to_string(kConsoleRect[0] + 100);
    const int bar = ((*f)[1] + (*f)[3]) / 2;
    Strings drag{OV_XDOTOOL, "mousemove", across, std::to_string(bar), "mousedown", "1"};
    for (const int by : {5, 10})
        drag.insert(drag.end(), {"sleep", "0.05", "mousemove", across, std::to_string(bar + by)});
    drag.insert(drag.end(), {"sleep", "0.05", "mouseup", "1"});
    ASSERT_TRUE(x.Tool(drag));
    const Rect dragged{kConsoleRect[0], kConsoleRect[1] + 10, kConsoleRect[2], kConsoleRect[3]};
    ASSERT_NO_FATAL_FAILURE(AssertAt(console, dragged, "the console dragged"));

    EXPECT_EQ(Quit(), 0);
    EXPECT_EQ(s_saved(ini(), "Window"), map) << "saved " << s_text(s_saved(ini(), "Window"));
    EXPECT_EQ(s_saved(ini(), "Console"), dragged) << "saved " << s_text(s_saved(ini(), "Console"));
}

// Where a button is held down on another window, from before the start
// until the console has shown.
struct Held {
    Manager wm;
    const char* at;  // xmessage's -geometry
};

void PrintTo(const Held& h, std::ostream* os) { *os << h.wm.name; }
std::string s_held(const ::testing::TestParamInfo<Held>& info) { return info.param.wm.name; }

class ButtonHeld : public Desktop, public ::testing::WithParamInterface<Held> {};

// The button drags neither window: what the window manager adds to each as
// it places it is learned. The console is saved as it asked to be, and the
// map window where it is moved to later.
TEST_P(ButtonHeld, AButtonHeldElsewhereAsTheWindowsShowIsNoDrag)
{
    const Held& h = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartWindowManager(h.wm.program, h.wm.args));
    WriteSettings(s_ini(kMapClear, kConsoleRect));
    Proc note({OV_XMESSAGE, "-geometry", h.at, "held"}, environment({}, {"DISPLAY=" + x.display()}));
    std::string held;
    ASSERT_TRUE(
        wait_until([&] { return !(held = x.FindWindow("xmessage")).empty() && x.Viewable(held); }, kWaitMs))
        << x.Describe();
    const auto r = x.Rect(held);
    ASSERT_TRUE(r);
    ASSERT_TRUE(x.Tool({OV_XDOTOOL, "mousemove", std::to_string((*r)[0] + (*r)[2] / 2),
                        std::to_string((*r)[1] + (*r)[3] / 2), "mousedown", "1"}));
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_TRUE(WaitFor([](const Image& i) { return bounds(i, kGrid).has_value(); }));
    ASSERT_NO_FATAL_FAILURE(ShowTheConsole(std::nullopt, 0));
    ASSERT_TRUE(x.Tool({OV_XDOTOOL, "mouseup", "1"}));
    const Rect moved{200, 150, 1000, 700};
    ASSERT_NO_FATAL_FAILURE(MoveAndResize(window, moved));
    EXPECT_EQ(Quit(), 0);
    EXPECT_EQ(s_saved(ini(), "Window"), moved) << "saved " << s_text(s_saved(ini(), "Window"));
    EXPECT_EQ(s_saved(ini(), "Console"), kConsoleRect) << "saved " << s_text(s_saved(ini(), "Console"));
}

// mwm frames a window before it shows: the console shows under the
// pointer. Our own moves its frame a tenth of a second after it shows,
// with the pointer in the screen's corner.
INSTANTIATE_TEST_SUITE_P(Desktop, ButtonHeld,
                         ::testing::Values(Held{{"mwm", OV_MWM, {}, false, false}, "+1400+450"},
                                           Held{{"late", OV_TESTWM, {"late"}, false, false}, "+0+0"}),
                         s_held);

// SDL's own Wayland driver, under weston drawing into a window of the test's
// X server. Wayland tells no program where its windows are.
TEST_F(Desktop, RunsOnWaylandAndKeepsThePlacesItIsNotTold)
{
    const std::string runtime = tmp / "runtime";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    const std::string wayland = "XDG_RUNTIME_DIR=" + runtime;
    wm = std::make_unique<Proc>(Strings{OV_WESTON, "--backend=x11-backend.so", "--use-pixman", "--no-config",
                                        "--idle-time=0", "--socket=ov", "--width=1600", "--height=1000"},
                                environment({}, {"DISPLAY=" + x.display(), "HOME=" + home(), wayland}),
                                home());
    std::string output;
    ASSERT_TRUE(wait_until(
        [&] {
            return !(output = x.FindWindow("Weston Compositor - screen0")).empty() &&
                   std::filesystem::exists(runtime + "/ov");
        },
        kWaitMs))
        << "weston shows its output";
    WriteSettings("[Window]\nRect=300 400 800 600\n");
    // The plain blit the program asks for elsewhere is what Wayland lacks.
    // The GL stack that SDL presents through instead leaks at exit, with
    // stacks no suppression can name.
    const Strings onWayland{"SDL_VIDEODRIVER=wayland", "WAYLAND_DISPLAY=ov", wayland,
                            "ASAN_OPTIONS=verify_asan_link_order=0:symbolize=0:detect_leaks=0"};

    // Told to show frames without it, the program stops at once and says why.
    Strings withoutGl = onWayland;
    withoutGl.push_back("SDL_FRAMEBUFFER_ACCELERATION=0");
    Start(withoutGl);
    ASSERT_NO_FATAL_FAILURE(Await("Orbivane", window));
    ASSERT_TRUE(WaitFor([](const Image&) { return true; })) << "the box shows";
    ASSERT_TRUE(x.Tool({OV_XDOTOOL, "windowfocus", "--sync", window}));
    ASSERT_NO_FATAL_FAILURE(Key("Return"));
    EXPECT_EQ(app->Wait(kWaitMs), 1);
    EXPECT_EQ(Output().rfind("Orbivane: Error 102\n", 0), 0u) << Output();

    Start(onWayland, {"SDL_FRAMEBUFFER_ACCELERATION"});
    Image shown;
    WaitIn(
        output, [&](const Image& i) { return bounds(i, kGrid) || !app->Running(); }, &shown);
    ASSERT_TRUE(bounds(shown, kGrid)) << "the map shows in weston's output";
    EXPECT_EQ(Quit(), 0);
    expect_saved(ini(), {{"Window", "Rect", "300 400 800 600"}});
}

// The console too, shown maximised when the map window closes.
TEST_F(Desktop, AMaximisedWindowKeepsItsNormalPlaceAndSize)
{
    ASSERT_NO_FATAL_FAILURE(StartWindowManager());
    WriteSettings("[Window]\nRect=300 400 800 600\n[Console]\nRect=1200 300 640 480\n");
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_TRUE(WaitFor([](const Image& i) { return bounds(i, kGrid).has_value(); }));
    ASSERT_TRUE(x.Tool({OV_XWIN, "maximize", window}));
    // Drawn at the screen's width, the program has seen the move and the resize.
    ASSERT_TRUE(WaitFor([](const Image& i) { return i.w > 2000 && bounds(i, kGrid); }))
        << "the map window fills the screen";
    // Minimised and brought back, it is maximised still, though SDL then
    // tells of a restore.
    ASSERT_TRUE(x.Tool({OV_XDOTOOL, "windowminimize", "--sync", window}));
    ASSERT_TRUE(wait_until([&] { return !x.Viewable(window); }, kWaitMs)) << "the map window is minimised";
    ASSERT_TRUE(x.Tool({OV_XDOTOOL, "windowactivate", "--sync", window}));
    ASSERT_TRUE(WaitFor([](const Image& i) { return i.w > 2000 && bounds(i, kGrid); }))
        << "the map window fills the screen again";
    ASSERT_NO_FATAL_FAILURE(MaximiseTheConsole());
    ASSERT_TRUE(x.Tool({OV_XDOTOOL, "windowactivate", "--sync", window}));
    ASSERT_NO_FATAL_FAILURE(Key("alt+F4"));
    EXPECT_EQ(app->Wait(kWaitMs), 0);
    expect_saved(ini(), {{"Window", "Rect", "300 400 800 600"},
                         {"Window", "Max", "1"},
                         {"Console", "Rect", "1200 300 640 480"},
                         {"Console", "Max", "1"}});
}

// A logout ends the program with a quit, not a close: the state the window
// is in by then is what the next start opens with, not the one it started in.
TEST_F(Desktop, AQuitWhileMinimisedKeepsTheWindowNoLongerMaximised)
{
    ASSERT_NO_FATAL_FAILURE(StartMaximisedAndRestore());
    ASSERT_TRUE(x.Tool({OV_XDOTOOL, "windowminimize", "--sync", window}));
    ASSERT_TRUE(wait_until([&] { return !x.Viewable(window); }, kWaitMs)) << "the map window is minimised";
    EXPECT_EQ(Quit(), 0);
    expect_saved(ini(), {{"Window", "Rect", "300 400 800 600"}, {"Window", "Max", "0"}});
}

// Our own window manager tells the window's state a second after each
// resize: the size the window has maximised is none of its normal Rect,
// whether the program maximised it as it started or the user did.
TEST_F(Desktop, AMaximiseToldLateKeepsTheWindowsNormalRect)
{
    ASSERT_NO_FATAL_FAILURE(StartWindowManager(OV_TESTWM, {"late"}));
    const auto wide = [](const Image& i) { return i.w > 2000 && bounds(i, kGrid); };
    const auto normal = [](const Image& i) { return i.w == 800 && bounds(i, kGrid); };
    WriteSettings("[Window]\nRect=300 400 800 600\nMax=1\n");
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_TRUE(WaitFor(wide)) << "the map window starts maximised";
    ASSERT_NO_FATAL_FAILURE(AwaitMaximised(true));
    EXPECT_EQ(Quit(), 0);
    expect_saved(ini(), {{"Window", "Rect", "300 400 800 600"}, {"Window", "Max", "1"}});

    WriteSettings("[Window]\nRect=300 400 800 600\n");
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_TRUE(WaitFor(normal));
    // Placed for good, as the program takes it: a change in the first moments
    // may be the window manager's own.
    std::this_thread::sleep_for(kSettle);
    ASSERT_TRUE(x.Tool({OV_XWIN, "maximize", window}));
    ASSERT_TRUE(WaitFor(wide)) << "the map window maximised";
    ASSERT_NO_FATAL_FAILURE(AwaitMaximised(true));
    ASSERT_TRUE(x.Tool({OV_XWIN, "restore", window}));
    ASSERT_TRUE(WaitFor(normal)) << "the map window back at its normal size";
    ASSERT_NO_FATAL_FAILURE(AwaitMaximised(false));
    EXPECT_EQ(Quit(), 0);
    expect_saved(ini(), {{"Window", "Rect", "300 400 800 600"}, {"Window", "Max", "0"}});
}

// A logout may take the display away instead: the state the window is in
// by then is saved all the same.
TEST_F(Desktop, ADisplayGoneAfterARestoreKeepsTheWindowNoLongerMaximised)
{
    ASSERT_NO_FATAL_FAILURE(StartMaximisedAndRestore());
    // SDL learns of the restore from the window's state, which openbox may
    // change after the resize; a key sent after that change reaches the
    // program after it too.
    ASSERT_NO_FATAL_FAILURE(AwaitMaximised(false));
    ASSERT_NO_FATAL_FAILURE(HideThePanel());
    x.Stop();
    EXPECT_EQ(app->Wait(kWaitMs).value_or(-1), 1) << "the program ends, failing";
    expect_saved(ini(), {{"Window", "Rect", "300 400 800 600"}, {"Window", "Max", "0"}});
}

// A minimised console cannot be hidden: the program must end all the same,
// keeping the console's normal place and size, not those it had maximised.
TEST_F(Desktop, ClosingTheMapWindowEndsTheProgramWithTheConsoleMinimised)
{
    ASSERT_NO_FATAL_FAILURE(StartWindowManager());
    WriteSettings("[Window]\nRect=300 400 800 600\n[Console]\nRect=1200 300 640 480\n");
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_TRUE(WaitFor([](const Image& i) { return bounds(i, kGrid).has_value(); }));
    ASSERT_NO_FATAL_FAILURE(AssertAt(window, kMapRect, "the map"));
    ASSERT_NO_FATAL_FAILURE(MaximiseTheConsole());

    ASSERT_TRUE(x.Tool({OV_XDOTOOL, "windowminimize", "--sync", console}));
    ASSERT_TRUE(wait_until([&] { return !x.Viewable(console); }, kWaitMs)) << "the console is minimised";
    ASSERT_TRUE(x.Tool({OV_XDOTOOL, "windowactivate", "--sync", window}));
    ASSERT_NO_FATAL_FAILURE(Key("alt+F4"));
    EXPECT_EQ(app->Wait(kWaitMs), 0) << "closing the map window ends the program";
    EXPECT_EQ(s_saved(ini(), "Window"), kMapRect) << "the map saved at " << s_text(s_saved(ini(), "Window"));
    expect_saved(ini(), {{"Console", "Rect", "1200 300 640 480"}});
}

// A taskbar closes a minimised window too, and a minimised window cannot be hidden.
TEST_F(Desktop, ClosingTheMinimisedMapWindowEndsTheProgramAndSavesTheSettings)
{
    ASSERT_NO_FATAL_FAILURE(StartWindowManager());
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(HideThePanel());
    ASSERT_TRUE(x.Tool({OV_XDOTOOL, "windowminimize", "--sync", window}));
    ASSERT_TRUE(wait_until([&] { return !x.Viewable(window); }, kWaitMs)) << "the map window is minimised";
    ASSERT_TRUE(x.Tool({OV_XWIN, "close", window}));
    EXPECT_EQ(app->Wait(kWaitMs), 0) << "closing the map window ends the program";
    expect_saved(ini(), {{"Info", "Show", "0"}});
}

TEST_F(Desktop, TheKeyLeftOfOneTogglesTheConsoleOnAGermanKeyboard)
{
    ASSERT_TRUE(x.Tool({OV_SETXKBMAP, "de"}));
    ASSERT_NE(x.Tool({OV_SETXKBMAP, "-query"}).value_or("").find("layout:     de"), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(Launch());
    const std::string& con = console;
    // X key code 49 is the key left of 1; on this layout it sends a dead
    // circumflex, not a backquote.
    ASSERT_NO_FATAL_FAILURE(Key("49"));
    EXPECT_TRUE(wait_until([&] { return x.Viewable(con) && x.HasFocus(con); }, kWaitMs))
        << "the key shows the console and gives it the keyboard";
    std::this_thread::sleep_for(kToggleGap);
    ASSERT_NO_FATAL_FAILURE(KeyIn(con, "49"));
    EXPECT_TRUE(wait_until([&] { return !x.Viewable(con); }, kWaitMs)) << "and hides it again";
    EXPECT_EQ(Quit(), 0);
}

TEST_F(Desktop, FailsAloudWithoutADisplayAndStillSavesTheSettings)
{
    WriteSettings("[Plot]\nProjection=103\n");
    // SDL falls back to a driver that shows nothing.
    Start({}, {"DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_EQ(app->Wait(kWaitMs).value_or(-1), 1) << "the program ends rather than run unseen, failing";
    // Said by the program itself, once, whatever box SDL may have tried:
    // zenity, where it is installed, cannot show one either.
    const std::string said = Output();
    const auto at = said.find("Orbivane: Error 100\n\nSDL Error -1:\nNo display could be opened");
    EXPECT_NE(at, std::string::npos) << said;
    EXPECT_EQ(said.find("Orbivane: Error", at + 1), std::string::npos) << said;
    expect_saved(ini(), {{"Plot", "Projection", "103"}, {"Object", "Size", "3"}});

    // Asked for X11 with no X display, SDL itself fails.
    Start({"SDL_VIDEODRIVER=x11"}, {"DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_EQ(app->Wait(kWaitMs).value_or(-1), 1);
    EXPECT_NE(Output().find("Error 100"), std::string::npos) << Output();
}

TEST_F(Desktop, EndsAndSavesTheSettingsWhenTheDisplayGoesAway)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Key("m"));
    // Miller's map is no longer twice as wide as high; the name it shows
    // for two seconds could be gone before a busy machine looks.
    ASSERT_TRUE(WaitFor([](const Image& i) {
        const auto g = bounds(i, kGrid);
        return g && (g->x1 - g->x0) * 10 < (g->y1 - g->y0) * 16;
    })) << "m changes the projection";
    x.Stop();
    EXPECT_EQ(app->Wait(kWaitMs).value_or(-1), 1) << "the program ends, failing";
    expect_saved(ini(), {{"Plot", "Projection", "102"}});
}

// Closing the terminal the program was started from hangs it up.
TEST_F(Desktop, AHangUpEndsTheProgramAndSavesTheSettingsOnAFirstRun)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(HideThePanel());
    ASSERT_FALSE(std::filesystem::exists(ini())) << "nothing saved before the end";
    app->Signal(SIGHUP);
    EXPECT_EQ(app->Wait(kWaitMs).value_or(-1), 0) << "the program ends as on a quit";
    expect_saved(ini(), {{"Info", "Show", "0"}});

    // Started under nohup, it ignores a hang-up as nohup means it to: the
    // panel then comes and goes in passes of the loop after the signal.
    command = {OV_NOHUP, OV_PROGRAM};
    ASSERT_NO_FATAL_FAILURE(Launch());
    app->Signal(SIGHUP);
    ASSERT_TRUE(wait_until([&] { return !app->Pending(SIGHUP) || !app->Running(); }, kWaitMs));
    ASSERT_NO_FATAL_FAILURE(Key("i"));
    ASSERT_TRUE(WaitFor([](const Image& i) { return count(i, i.all(), [](Rgb p) { return p == kPanel; }) > 0; }))
        << "i shows the panel again";
    ASSERT_NO_FATAL_FAILURE(HideThePanel());
    EXPECT_EQ(Quit(), 0);
}

// A second quit while the settings are saved (Ctrl+C pressed twice, or a
// logout that repeats its SIGTERM) waits for the save. Here another
// program holds a lock on the file, which has a second name and so is
// rewritten in place: the save waits for the lock.
TEST_F(Desktop, ASecondQuitDuringTheSaveLetsItFinish)
{
    WriteSettings("[Plot]\nProjection=103\n");
    std::filesystem::create_hard_link(ini(), tmp / "other");
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(HideThePanel());
    const int lock = open(ini().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    app->Signal(SIGTERM);
    // The program has the file open only while it saves.
    ASSERT_TRUE(wait_until([&] { return app->Holds(ini()) || !app->Running(); }, kWaitMs)) << "no save began";
    app->Signal(SIGTERM);
    const bool taken = wait_until([&] { return !app->Pending(SIGTERM) || !app->Running(); }, kWaitMs);
    close(lock);
    ASSERT_TRUE(taken) << "the second signal was never taken";
    EXPECT_EQ(app->Wait(kWaitMs).value_or(-1), 0) << "the program ends as on one quit";
    expect_saved(ini(), {{"Info", "Show", "0"}, {"Plot", "Projection", "103"}});
}

// The next request about the window that is gone is an X error, which
// Xlib's own handler answers by ending the process, saving nothing.
TEST_F(Desktop, EndsAndSavesTheSettingsWhenAnotherProgramDestroysTheMapWindow)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(HideThePanel());
    ASSERT_TRUE(x.Tool({OV_XDOTOOL, "windowclose", window}));
    EXPECT_EQ(app->Wait(kWaitMs).value_or(-1), 1) << "the program ends, failing";
    expect_saved(ini(), {{"Info", "Show", "0"}});
    // The error as Xlib names it and the request it answered, a core one by
    // name, an extension's by its minor code. Which request meets the gone
    // window first depends on timing: it may be a drawing request
    // (BadDrawable) as well as one about the window (BadWindow).
    const std::regex named{
        "Orbivane: the display refused a request \\(Bad[A-Za-z]+ \\([^)]+\\), request [0-9]+"
        "( X_[A-Za-z]+| minor [0-9]+)\\); a window may have been destroyed\\.\n"};
    EXPECT_TRUE(std::regex_search(Output(), named)) << Output();
}

}  // namespace
