/*
 * Tests of the main window over the stations list. MainWinTest loads the stations, then updates
 * the raw data and objects, and opens the window for each test. The tests feed the window
 * hand-built key, click and window events, then check the selection, the path and its projection,
 * the projection name box, the panel layout, the stored window rectangle and the pixels drawn. The
 * event helpers fill SDL's structs field by field, so the handlers see only the type, key,
 * modifiers, button, click count and position they set. A separate test compares the icon surface
 * with its character map and palette.
 */
#include "app/MainWin.h"

#include <cstring>
#include <vector>

#include "app/icon.h"
#include "orbit/ov_obj.h"
#include "pipeline/data.h"
#include "pipeline/projection_data.h"
#include "pipeline/raw_data.h"
#include "pipeline/screen_data.h"
#include "sdl/SdlFont.h"
#include "view_env.h"

namespace {

// Catalogue numbers from the stations list. The Tab test shows their places in its order: kFirst
// comes first, kSecond right after it and kLast last, while kOther lies somewhere else in it.
constexpr int kFirst = 25544, kSecond = 36086, kLast = 69180, kOther = 48274;  // stations list

class MainWinTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        load_stations();
        init_data(0xF000 | DATA_PATH);
        update_data(DATA_RAW | DATA_OBJS);
    }
    void TearDown() override
    {
        win.Destroy();
        win.msg.visible = false;
        ViewTest::TearDown();
    }
    int open()
    {
        const int r = win.Create();
        // W and H are read only when Create succeeds, so after a failed open they keep the last
        // window's size.
        if (r == 0) SDL_GetWindowSize(win.window.window, &W, &H);
        return r;
    }
    // The selected object's catalogue number, or 0 when nothing is selected.
    static int selected() { return g_var.sel.obj ? static_cast<int>(obj_catnum(g_var.sel.obj)) : 0; }
    uint32_t pixel(int x, int y) const
    {
        SDL_Rect r{x, y, 1, 1};
        uint32_t p = 0;
        // Reads one pixel as ARGB8888 into four bytes; the alpha is masked off below so the value
        // can be compared with rgb() of a colour.
        SDL_RenderReadPixels(win.window.renderer, &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return p & 0xFFFFFF;
    }
    // The panel and the map view with the panel at pos: 25 cells wide at a
    // side, 4 rows high at the top or bottom.
    void expect_layout(int pos) const
    {
        // Worked example with cells of 8 by 16 pixels in an 800 by 600 window: pw is 200 and ph is
        // 64, so position 1 gives the panel {600,0,200,600} and the map {0,0,600,600}.
        const int pw = 25 * win.info.font->dst.w, ph = 4 * win.info.font->dst.h;
        const SDL_Rect info[4] = {{0, 0, W, ph}, {W - pw, 0, pw, H}, {0, H - ph, W, ph}, {0, 0, pw, H}};
        const SDL_Rect map[4] = {
            {0, ph, W, H - ph}, {0, 0, W - pw, H}, {0, 0, W, H - ph}, {pw, 0, W - pw, H}};
        EXPECT_TRUE(SDL_RectEquals(&win.info.rect, &info[pos])) << "panel, position " << pos;
        EXPECT_TRUE(SDL_RectEquals(&win.plot.rect, &map[pos])) << "map view, position " << pos;
        // Only positions 1 and 3, the two sides, lay the panel out vertically.
        EXPECT_EQ(win.info.vertical, pos % 2 == 1) << pos;
    }

    int W = 0, H = 0;
};

SDL_KeyboardEvent key(SDL_Keycode k, int mod = 0)
{
    // The scancode is left unknown, so the handler can act only on the keycode and the modifiers;
    // the modifiers are narrowed to Uint16 to fit the keysym.
    return {SDL_KEYDOWN, 0, 0, SDL_PRESSED, 0, 0, 0, {SDL_SCANCODE_UNKNOWN, k, static_cast<Uint16>(mod), 0}};
}

SDL_MouseButtonEvent click(int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 type = SDL_MOUSEBUTTONDOWN,
                           Uint8 clicks = 1)
{
    // The state field is SDL_PRESSED even when type is SDL_MOUSEBUTTONUP, so a handler must tell
    // the two apart by type. A clicks value of 0 builds a press that counts no click.
    return {type, 0, 0, 0, button, SDL_PRESSED, clicks, 0, x, y};
}

// data1 and data2 are zero, so a handler that stores the window's place or size must ask SDL for
// it, not read it from the event.
SDL_WindowEvent window_event(Uint8 ev) { return {SDL_WINDOWEVENT, 0, 0, ev, 0, 0, 0, 0, 0}; }

// Each show of a window, with the minimum size it had then.
int SDLCALL s_onShown(void* shows, SDL_Event* e)
{
    // An event watch is called for each event as it is added to the queue, so the minimum size is
    // read at the very moment the window is shown. The return value is ignored for watches.
    if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_SHOWN) {
        SDL_Point limit{};
        SDL_GetWindowMinimumSize(SDL_GetWindowFromID(e->window.windowID), &limit.x, &limit.y);
        static_cast<std::vector<SDL_Point>*>(shows)->push_back(limit);
    }
    return 0;
}

}  // namespace

TEST_F(MainWinTest, StartUpSelectsTheSavedSatelliteOrNoneWhenItIsGone)
{
    g_var.sel.catnum = kOther;
    // With the path saved in points form, the window must start without polylines.
    g_var.path.show = 1;  // points, as the p key would have left the path
    // A window manager places a window when it is shown, and SDL moves a
    // shown window to set its limits: it is shown once, with them.
    std::vector<SDL_Point> shows;
    // The watch covers Create alone, so only the shows made while opening are counted.
    SDL_AddEventWatch(s_onShown, &shows);
    ASSERT_EQ(open(), 0);
    SDL_DelEventWatch(s_onShown, &shows);
    ASSERT_EQ(shows.size(), 1u) << "shown once";
    EXPECT_TRUE(shows[0].x == 640 && shows[0].y == 480) << "with its minimum size";
    int minW = 0, minH = 0;
    SDL_GetWindowMinimumSize(win.window.window, &minW, &minH);
    EXPECT_TRUE(W == g_var.win.rect.w && H == g_var.win.rect.h && minW == 640 && minH == 480);
    EXPECT_TRUE(selected() == kOther && !g_path.polylines);
    expect_layout(0);

    win.Destroy();
    // An unknown catalogue number selects nothing, but the number itself is kept in the settings.
    g_var.sel = {99999, nullptr};
    ASSERT_EQ(open(), 0);
    EXPECT_TRUE(g_var.sel.obj == nullptr && g_var.sel.catnum == 99999);
}

TEST_F(MainWinTest, SelectingResetsThePathAndProjectsItForTheNewSatellite)
{
    ASSERT_EQ(open(), 0);
    g_path.elapsedMs = 777;
    win.SelObj(kOther);
    EXPECT_TRUE(selected() == kOther && g_var.sel.catnum == kOther);
    EXPECT_EQ(g_path.elapsedMs, 0u);
    // Requiring points[1].y to be nonzero keeps the comparison below from passing on a path that
    // is all zeros.
    ASSERT_TRUE(g_path.numPoints > 1 && g_opMP.numPoints == g_path.numPoints && g_path.points[1].y != 0.0f);
    EXPECT_TRUE(g_opMP.points[1].x == g_path.points[1].x && g_opMP.points[1].y == g_path.points[1].y);
    // An unknown number leaves the current selection as it was.
    win.SelObj(99999);
    EXPECT_EQ(selected(), kOther);
}

// Shift is one Shift key alone; lock keys do not count.
TEST_F(MainWinTest, TabWalksTheListWrappingAtBothEndsWithNoOrOneShiftKey)
{
    ASSERT_EQ(open(), 0);
    EXPECT_EQ(win.KeyDownEvent(key(SDLK_TAB)), 1);
    EXPECT_EQ(g_var.sel.obj, nullptr) << "nothing selected, nothing to walk";
    select(kFirst);
    // Traced from kFirst: left Shift goes back and wraps to kLast; Caps and Num count as no Shift,
    // so it goes forward and wraps to kFirst; no modifier goes on to kSecond; right Shift goes
    // back to kFirst.
    const int kMods[] = {KMOD_LSHIFT, KMOD_CAPS | KMOD_NUM, 0, KMOD_RSHIFT};
    const int kThen[] = {kLast, kFirst, kSecond, kFirst};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(win.KeyDownEvent(key(SDLK_TAB, kMods[i])), 1) << kMods[i];
        EXPECT_EQ(selected(), kThen[i]) << kMods[i];
    }
    // The unary plus turns the SDL_Keymod enumerators into int, so that every element of the
    // braced list has the same type. Both Shifts, Ctrl, Shift with Alt, and GUI are each refused
    // with -1.
    for (int mod : {KMOD_LSHIFT | KMOD_RSHIFT, +KMOD_LCTRL, KMOD_LSHIFT | KMOD_LALT, +KMOD_RGUI}) {
        EXPECT_TRUE(win.KeyDownEvent(key(SDLK_TAB, mod)) == -1 && selected() == kFirst) << mod;
    }
    // -1 marks a key the window does not handle.
    EXPECT_EQ(win.KeyDownEvent(key(SDLK_q)), -1);
}

TEST_F(MainWinTest, ShiftIMovesThePanelRoundTheWindowAndIHidesIt)
{
    ASSERT_EQ(open(), 0);
    // Each Shift+i moves the panel one step: top 0, right 1, bottom 2, left 3, then back to 0.
    for (int pos : {1, 2, 3, 0}) {
        EXPECT_EQ(win.KeyDownEvent(key(SDLK_i, KMOD_RSHIFT)), 1);
        EXPECT_EQ(g_var.info.pos, pos);
        expect_layout(pos);
    }
    EXPECT_TRUE(win.KeyDownEvent(key(SDLK_i, KMOD_LSHIFT | KMOD_RSHIFT)) == -1 && g_var.info.pos == 0);

    const SDL_Rect panel = win.info.rect;
    // Caps Lock is not Shift, so this is a plain i, which hides the panel and gives the map the
    // whole window.
    EXPECT_EQ(win.KeyDownEvent(key(SDLK_i, KMOD_CAPS)), 1);
    EXPECT_FALSE(g_var.info.show || win.info.visible);
    const SDL_Rect whole{0, 0, W, H};
    EXPECT_TRUE(SDL_RectEquals(&win.plot.rect, &whole));
    EXPECT_TRUE(SDL_RectEquals(&win.info.rect, &panel)) << "a hidden panel keeps its place";
    // While the panel is hidden, Shift+i is refused and the position does not change.
    EXPECT_TRUE(win.KeyDownEvent(key(SDLK_i, KMOD_LSHIFT)) == -1 && g_var.info.pos == 0);

    g_var.info.pos = 9;  // out of the cycle: starts again at the top
    EXPECT_EQ(win.KeyDownEvent(key(SDLK_i)), 1);
    EXPECT_TRUE(g_var.info.show && win.info.visible);
    EXPECT_TRUE(win.KeyDownEvent(key(SDLK_i, KMOD_LSHIFT)) == 1 && g_var.info.pos == 0);
    expect_layout(0);
}

TEST_F(MainWinTest, LCyclesTheLabelModes)
{
    ASSERT_EQ(open(), 0);
    // Each l steps the label mode, and after 2 it wraps to 0; a mode out of range, such as 7, also
    // goes to 0.
    for (int mode : {0, 1, 2, 0}) {
        EXPECT_EQ(win.KeyDownEvent(key(SDLK_l)), 1);
        EXPECT_EQ(g_var.obj.label.show, mode);
    }
    g_var.obj.label.show = 7;
    EXPECT_TRUE(win.KeyDownEvent(key(SDLK_l)) == 1 && g_var.obj.label.show == 0);
    EXPECT_TRUE(win.KeyDownEvent(key(SDLK_l, KMOD_LSHIFT)) == -1 && g_var.obj.label.show == 0);
}

// After the key the map is already fitted and projected for the new
// projection: doing that again changes nothing.
TEST_F(MainWinTest, MStepsThroughTheProjectionsAndShowsTheNameCentredInTheWindow)
{
    ASSERT_EQ(open(), 0);
    const int start = g_var.plot.projection;
    // The projection codes are checked as the window uses them: 100 and 102 come next to each
    // other forward, and stepping back from 100 wraps to 703.
    ASSERT_EQ(start, 100) << "Equirectangular";
    EXPECT_EQ(win.KeyDownEvent(key(SDLK_m)), 1);
    ASSERT_EQ(g_var.plot.projection, 102) << "m steps forward, to Miller";
    const boundsS_t fitted = g_boundsS;
    const point2i_t pt = g_oePtsS[3];
    update_screen_bounds();
    update_data(DATA_PROJECTED | 0xFF);
    EXPECT_EQ(std::memcmp(&fitted, &g_boundsS, sizeof fitted), 0);
    EXPECT_TRUE(pt.x == g_oePtsS[3].x && pt.y == g_oePtsS[3].y);

    EXPECT_TRUE(win.msg.visible && std::strcmp(win.msg.text, projection_name()) == 0);
    EXPECT_TRUE(win.msg.rect.x == W / 2 - win.msg.rect.w / 2 && win.msg.rect.y == H / 2 - win.msg.rect.h / 2);

    // The message's time is advanced first, so the reset checked below shows that a new message
    // starts its time again.
    win.Animate(1500);
    EXPECT_TRUE(win.KeyDownEvent(key(SDLK_m, KMOD_LSHIFT)) == 1 && g_var.plot.projection == start);
    EXPECT_STREQ(win.msg.text, projection_name());
    EXPECT_EQ(win.msg.elapsed, 0u) << "a new message gets the full time";
    EXPECT_EQ(win.KeyDownEvent(key(SDLK_m, KMOD_LSHIFT | KMOD_RSHIFT)), -1);
    EXPECT_TRUE(win.KeyDownEvent(key(SDLK_m, KMOD_RSHIFT)) == 1 && g_var.plot.projection == 703)
        << "Shift+m steps back, from Equirectangular to Bottomley";
}

// The raw path update restarts the path's timer; the screen stage in point
// form is placed by it.
// The path is computed afresh from now: it starts where the satellite is,
// as after a selection, not a step ahead of it.
TEST_F(MainWinTest, PCyclesThePathModesSwitchingItsFormAndStartingItAtTheSatellite)
{
    ASSERT_EQ(open(), 0);
    win.SelObj(kOther);
    // After a selection the path is in form 2, drawn as polylines.
    ASSERT_EQ(g_var.path.show, 2);
    g_path.elapsedMs = 77;
    const point2f_t first = g_path.points[0];
    // Going from 2 to 0 keeps both the polylines and the running timer.
    EXPECT_TRUE(win.KeyDownEvent(key(SDLK_p)) == 1 && g_var.path.show == 0);
    EXPECT_TRUE(g_path.polylines && g_path.elapsedMs == 77u);
    EXPECT_TRUE(g_path.points[0].x == first.x && g_path.points[0].y == first.y);

    EXPECT_TRUE(win.KeyDownEvent(key(SDLK_p)) == 1 && g_var.path.show == 1);
    EXPECT_TRUE(!g_path.polylines && g_path.elapsedMs == 0u);
    const point2f_t& sat = *g_var.sel.obj->point;
    EXPECT_TRUE(g_path.points[0].x == sat.x && g_path.points[0].y == sat.y) << "the path starts at the satellite";
    // The index is the satellite's offset in m_points, so this compares the path's first projected
    // point with the satellite's own.
    EXPECT_TRUE(g_opMP.points[0].x == g_oePointsMP[g_var.sel.obj->point - g_objs.m_points].x);
    const SDL_Rect r = g_opRectsS[5];
    // Projecting the path again gives the same rectangles, so the key had already placed the
    // point-form screen stage.
    update_data(DATA_PROJECTED | DATA_PATH);
    EXPECT_TRUE(SDL_RectEquals(&r, &g_opRectsS[5]));

    g_path.elapsedMs = 77;
    EXPECT_TRUE(win.KeyDownEvent(key(SDLK_p, KMOD_CAPS)) == 1 && g_var.path.show == 2);
    EXPECT_TRUE(g_path.polylines && g_path.elapsedMs == 0u);
    EXPECT_TRUE(g_path.points[0].x == sat.x && g_path.points[0].y == sat.y);
    EXPECT_TRUE(win.KeyDownEvent(key(SDLK_p, KMOD_LCTRL)) == -1 && g_var.path.show == 2);
}

TEST_F(MainWinTest, OnlyALeftClickInsideTheMapViewSelectsTheNearestSatellite)
{
    // Position 3 puts the panel on the left, so the map view starts right of x 0 and window and
    // view coordinates differ.
    g_var.info.pos = 3;
    ASSERT_EQ(open(), 0);
    const SDL_Rect& v = win.plot.rect;
    ASSERT_GT(v.x, 0);
    // A satellite that a click read in window coordinates would miss.
    unsigned i = 0;
    for (object_t* o = g_objs.m_head; o; o = o->next, ++i)
        if (win.plot.NearestObj(g_oePtsS[i].x, g_oePtsS[i].y) == o &&
            win.plot.NearestObj(g_oePtsS[i].x + v.x, g_oePtsS[i].y) != o)
            break;
    ASSERT_LT(i, g_objs.m_count);
    const int x = v.x + g_oePtsS[i].x, y = v.y + g_oePtsS[i].y;

    // Each event is ignored with 0: a press just left of the view, a right button, a release, a
    // press that counts no click, and a press one row below the view.
    for (const SDL_MouseButtonEvent& e :
         {click(v.x - 1, y), click(x, y, SDL_BUTTON_RIGHT), click(x, y, SDL_BUTTON_LEFT, SDL_MOUSEBUTTONUP),
          click(x, y, SDL_BUTTON_LEFT, SDL_MOUSEBUTTONDOWN, 0), click(x, v.y + v.h)})
        EXPECT_EQ(win.MouseButtonEvent(e), 0);
    EXPECT_EQ(g_var.sel.obj, nullptr);
    win.MouseButtonEvent(click(x, y));
    EXPECT_EQ(g_var.sel.obj, win.plot.NearestObj(g_oePtsS[i].x, g_oePtsS[i].y));
    win.MouseButtonEvent(click(v.x, v.y));
    EXPECT_EQ(g_var.sel.obj, win.plot.NearestObj(0, 0)) << "the map view's first pixel is inside";
}

TEST_F(MainWinTest, MovingAndResizingStoreTheRectangleAndClosingHidesTheWindow)
{
    ASSERT_EQ(open(), 0);
    // The window manager may put the window elsewhere, so the stored place is compared with the
    // place SDL reports.
    SDL_SetWindowPosition(win.window.window, 31, 47);
    win.WindowEvent(window_event(SDL_WINDOWEVENT_MOVED));
    int x = 0, y = 0;
    SDL_GetWindowPosition(win.window.window, &x, &y);
    EXPECT_TRUE(g_var.win.rect.x == x && g_var.win.rect.y == y);

    SDL_SetWindowSize(win.window.window, 700, 520);
    win.WindowEvent(window_event(SDL_WINDOWEVENT_SIZE_CHANGED));
    // A SIZE_CHANGED event alone leaves the stored width at the old size.
    EXPECT_EQ(g_var.win.rect.w, W) << "only a finished resize counts";
    win.WindowEvent(window_event(SDL_WINDOWEVENT_RESIZED));
    EXPECT_TRUE(g_var.win.rect.w == 700 && g_var.win.rect.h == 520);
    SDL_GetWindowSize(win.window.window, &W, &H);
    expect_layout(0);

    win.WindowEvent(window_event(SDL_WINDOWEVENT_MAXIMIZED));
    EXPECT_TRUE(g_var.win.max);
    win.WindowEvent(window_event(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(g_var.win.max);
    // Minimised, a maximised window is no longer maximised to SDL.
    win.WindowEvent(window_event(SDL_WINDOWEVENT_MAXIMIZED));
    win.WindowEvent(window_event(SDL_WINDOWEVENT_MINIMIZED));
    win.WindowEvent(window_event(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(g_var.win.max) << "the close keeps the state the window's events left";
    EXPECT_NE(SDL_GetWindowFlags(win.window.window) & SDL_WINDOW_HIDDEN, 0u);
}

// Each layer is drawn over the one before: the panel and the box survive
// the map's clearing of the window.
TEST_F(MainWinTest, AFrameIsTheMapThenThePanelThenTheMessageBox)
{
    // The objects have the plot background's colour, so a sampled map pixel is the same whether or
    // not a satellite lies under it.
    g_var.plot.bg_color = g_var.obj.color = {0, 0, 200, 255};
    g_var.info.bg_color = {10, 200, 10, 255};
    g_var.lat.show = g_var.lon.show = g_var.lines.show = false;
    ASSERT_EQ(open(), 0);
    win.ShowMsg("Mercator");
    win.Render();
    EXPECT_EQ(pixel(1, H - 2), rgb(g_var.plot.bg_color));
    EXPECT_EQ(pixel(W - 2, 2), rgb(g_var.info.bg_color));
    const uint32_t box = pixel(win.msg.rect.x + 1, win.msg.rect.y + 1);
    // With red and green at 0, a value under 100 is a blue below the background's 200; the box
    // darkens the map under it.
    EXPECT_TRUE(box > 0 && box < 100) << std::hex << box << ": the map darkened";

    // A plain i hides the panel, so the corner that the panel covered shows the map background
    // again.
    win.KeyDownEvent(key(SDLK_i));
    win.msg.visible = false;
    win.Render();
    EXPECT_EQ(pixel(W - 2, 2), rgb(g_var.plot.bg_color));
    EXPECT_EQ(pixel(win.msg.rect.x + 1, win.msg.rect.y + 1), rgb(g_var.plot.bg_color));
}

TEST(Icon, IsA48PixelPictureInThePaletteColours)
{
    SDL_Surface* s = icon_surface();
    ASSERT_TRUE(s && s->w == 48 && s->h == 48);
    int opaque = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const iconColor_t* c = icon_palette;
            while (c->ch && c->ch != icon_map[y][x]) ++c;
            ASSERT_NE(c->ch, 0) << "no colour for '" << icon_map[y][x] << "'";
            // The row offset divides the pitch by 4, which reads the surface as four-byte pixels.
            const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
            Uint8 r, g, b, a;
            SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
            EXPECT_TRUE(r == c->r && g == c->g && b == c->b && a == c->a) << x << "," << y;
            opaque += a == 255;
        }
    // 48*48/4 is 576, so more than a quarter of the pixels must be fully opaque.
    EXPECT_GT(opaque, 48 * 48 / 4) << "a picture, not a blank";
    SDL_FreeSurface(s);
}
