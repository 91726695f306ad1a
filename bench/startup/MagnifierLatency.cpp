// magnifier-latency: times Chromik's magnifier as a user sees it: from a pointer move to the
// magnifier drawn for the new place. It fills the screen with a pattern whose every pixel has a
// colour of its own, starts the program, starts its pick with Ctrl+Shift+P and moves the pointer
// through the XTEST extension; a move counts as drawn once the magnifier's centre cell, read
// back after each drawing into it (DAMAGE extension), shows the colour of the pixel under the
// pointer. Prints the median and the slowest of --repeat moves.
//
//   magnifier-latency [--repeat N] -- PROGRAM [ARGUMENTS...]
//
// No window manager needed; the program's window and the magnifier must lie in the screen's top
// left corner and beside the pointer, as Chromik's do.
#include "XcbWait.h"

#include <xcb/xtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Keysyms of the keys pressed.
constexpr xcb_keysym_t ControlL = 0xffe3;
constexpr xcb_keysym_t ShiftL = 0xffe1;
constexpr xcb_keysym_t LetterP = 0x70;
constexpr xcb_keysym_t Escape = 0xff1b;

// Where the magnifier shows the pointer's pixel: the border and nine cells of 8 pixels before
// it, and half a cell into it.
constexpr int16_t CentreCell = 1 + 9 * 8 + 4;
// Moves stay clear of the program's window in the top left corner.
constexpr int Margin = 600;
constexpr auto MoveTimeout = std::chrono::seconds(2);

// A colour of its own for each pixel of a screen up to 4096 x 4096, as 0x00RRGGBB.
uint32_t PatternPixel(int x, int y) {
    return uint32_t(x & 0xFF) << 16 | uint32_t(y & 0xFF) << 8 | uint32_t((x >> 8) << 4 | (y >> 8));
}

xcb_keycode_t KeycodeOf(xcb_connection_t* xcb, xcb_keysym_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(xcb);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping(
        xcb_get_keyboard_mapping_reply(
            xcb, xcb_get_keyboard_mapping(xcb, setup->min_keycode, uint8_t(count)), nullptr),
        &std::free);
    if (!mapping)
        return 0;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    for (int code = 0; code < count; ++code)
        for (int i = 0; i < mapping->keysyms_per_keycode; ++i)
            if (keysyms[code * mapping->keysyms_per_keycode + i] == keysym)
                return xcb_keycode_t(setup->min_keycode + code);
    return 0;
}

void Keys(xcb_connection_t* xcb, xcb_window_t root, std::initializer_list<xcb_keysym_t> keysyms) {
    std::vector<xcb_keycode_t> codes;
    for (const xcb_keysym_t keysym : keysyms)
        codes.push_back(KeycodeOf(xcb, keysym));
    for (const xcb_keycode_t code : codes)
        xcb_test_fake_input(xcb, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, root, 0, 0, 0);
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        xcb_test_fake_input(xcb, XCB_KEY_RELEASE, *code, XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_flush(xcb);
}

void MovePointer(xcb_connection_t* xcb, xcb_window_t root, int x, int y) {
    xcb_test_fake_input(xcb, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, int16_t(x), int16_t(y),
                        0);
    xcb_flush(xcb);
}

// A full-screen window whose background is the pattern, so that the server itself draws it
// wherever it is uncovered.
void ShowPattern(xcb_connection_t* xcb, const xcb_screen_t& screen) {
    const int width = screen.width_in_pixels;
    const int height = screen.height_in_pixels;
    const xcb_pixmap_t pattern = xcb_generate_id(xcb);
    xcb_create_pixmap(xcb, screen.root_depth, pattern, screen.root, uint16_t(width),
                      uint16_t(height));
    const xcb_gcontext_t gc = xcb_generate_id(xcb);
    xcb_create_gc(xcb, gc, pattern, 0, nullptr);
    constexpr int Band = 8; // rows a request, well within the smallest request size
    std::vector<uint32_t> rows(std::size_t(width) * Band);
    for (int top = 0; top < height; top += Band) {
        const int count = std::min(Band, height - top);
        for (int y = 0; y < count; ++y)
            for (int x = 0; x < width; ++x)
                rows[std::size_t(y * width + x)] = PatternPixel(x, top + y);
        xcb_put_image(xcb, XCB_IMAGE_FORMAT_Z_PIXMAP, pattern, gc, uint16_t(width), uint16_t(count),
                      0, int16_t(top), 0, screen.root_depth,
                      uint32_t(std::size_t(width) * count * 4),
                      reinterpret_cast<const uint8_t*>(rows.data()));
    }
    const xcb_window_t window = xcb_generate_id(xcb);
    const uint32_t values[] = {pattern, 1};
    xcb_create_window(xcb, screen.root_depth, window, screen.root, 0, 0, uint16_t(width),
                      uint16_t(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual,
                      XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(xcb, window);
    xcb_free_gc(xcb, gc);
    xcb_flush(xcb);
}

// The next top-level window mapped, an override-redirect one (a tooltip, a magnifier) or not.
xcb_window_t NextMappedWindow(xcb_connection_t* xcb, xcb_window_t root, bool overrideRedirect) {
    while (Event event = NextEvent(xcb, Clock::now() + std::chrono::seconds(30))) {
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            continue;
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        if (map->event == root && bool(map->override_redirect) == overrideRedirect)
            return map->window;
    }
    return XCB_NONE;
}

std::optional<uint32_t> PixelOf(xcb_connection_t* xcb, xcb_window_t window, int16_t x, int16_t y) {
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(
            xcb, xcb_get_image(xcb, XCB_IMAGE_FORMAT_Z_PIXMAP, window, x, y, 1, 1, ~0u), nullptr),
        &std::free);
    if (!image || xcb_get_image_data_length(image.get()) < 4)
        return std::nullopt;
    uint32_t pixel = 0;
    std::memcpy(&pixel, xcb_get_image_data(image.get()), 4);
    return pixel & 0xFFFFFF;
}

// Milliseconds from the move until the magnifier shows the pixel, or nothing past the timeout.
std::optional<double> TimeMove(xcb_connection_t* xcb, xcb_window_t root, xcb_window_t magnifier,
                               DamageWatch& drawing, int x, int y) {
    const Clock::time_point start = Clock::now();
    MovePointer(xcb, root, x, y);
    const Clock::time_point until = start + MoveTimeout;
    while (Clock::now() < until) {
        const Clock::time_point drawn = drawing.NextDrawing(until);
        if (PixelOf(xcb, magnifier, CentreCell, CentreCell) == PatternPixel(x, y))
            return MillisecondsBetween(start, drawn);
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    int repeat = 50;
    int first = 1;
    if (first + 1 < argc && std::strcmp(argv[first], "--repeat") == 0) {
        repeat = std::atoi(argv[first + 1]);
        first += 2;
    }
    if (first + 1 >= argc || std::strcmp(argv[first], "--") != 0 || repeat < 1) {
        std::fprintf(stderr, "usage: magnifier-latency [--repeat N] -- PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    char** program = argv + first + 1;

    xcb_connection_t* xcb = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(xcb)) {
        std::fprintf(stderr, "magnifier-latency: cannot open the X display\n");
        return 1;
    }
    const xcb_screen_t screen = *xcb_setup_roots_iterator(xcb_get_setup(xcb)).data;
    const xcb_window_t root = screen.root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(xcb, root, XCB_CW_EVENT_MASK, &mask);
    ShowPattern(xcb, screen);

    const pid_t child = fork();
    if (child == 0) {
        execvp(program[0], program);
        _exit(127);
    }
    int status = 1;
    const xcb_window_t window = NextMappedWindow(xcb, root, false);
    if (window != XCB_NONE) {
        DamageWatch(xcb, window).LastDrawing(Clock::now());
        // Keys go where the pointer is, without a window manager to give the focus.
        MovePointer(xcb, root, 20, 20);
        xcb_set_input_focus(xcb, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        Keys(xcb, root, {ControlL, ShiftL, LetterP});
    }
    const xcb_window_t magnifier =
        window != XCB_NONE ? NextMappedWindow(xcb, root, true) : XCB_NONE;
    std::optional<DamageWatch> drawing;
    if (magnifier != XCB_NONE)
        drawing.emplace(xcb, magnifier);
    if (drawing && drawing->Works()) {
        drawing->LastDrawing(Clock::now());
        std::vector<double> moves;
        int missed = 0;
        // A fixed walk over the screen, each step far enough that no two squares overlap.
        unsigned seed = 12345;
        const auto next = [&seed](int range) {
            seed = seed * 1103515245u + 12345u;
            return int((seed >> 8) % unsigned(range));
        };
        for (int i = 0; i < repeat; ++i) {
            const int x = Margin + next(screen.width_in_pixels - 2 * Margin);
            const int y = Margin / 2 + next(screen.height_in_pixels - Margin);
            if (const std::optional<double> ms = TimeMove(xcb, root, magnifier, *drawing, x, y))
                moves.push_back(*ms);
            else
                ++missed;
            // Between moves the screen settles, as between a user's moves.
            drawing->LastDrawing(Clock::now());
        }
        Keys(xcb, root, {Escape});
        std::sort(moves.begin(), moves.end());
        if (!moves.empty()) {
            std::printf("screen %dx%d\nmoves %zu\nmissed %d\nredraw_median_ms %.2f\n"
                        "redraw_max_ms %.2f\naim_ms 16\n",
                        screen.width_in_pixels, screen.height_in_pixels, moves.size(), missed,
                        moves[moves.size() / 2], moves.back());
            status = missed == 0 ? 0 : 1;
        } else {
            std::fprintf(stderr, "magnifier-latency: the magnifier never showed a move\n");
        }
    } else {
        std::fprintf(stderr, "magnifier-latency: %s showed no magnifier, or no DAMAGE extension\n",
                     program[0]);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(xcb);
    return status;
}
