// first-map: starts a program on the current X display and prints the milliseconds from the
// start until the first of its top-level windows is mapped, best of --repeat runs. With --drawn,
// until the first drawing into that window once it is mapped: its first picture, as Qt paints a
// newly shown window whole.
//
//   first-map [--repeat N] [--drawn] -- PROGRAM [ARGUMENTS...]
//
// Listens on the root window for MapNotify, so it needs no window manager (plain Xvfb works).
#include "XcbWait.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Connection {
    xcb_connection_t* Xcb = xcb_connect(nullptr, nullptr);
    ~Connection() { xcb_disconnect(Xcb); }
};

// A round trip, then everything queued: late maps of one run must not end the next.
void DropPendingEvents(xcb_connection_t* xcb) {
    std::free(xcb_get_input_focus_reply(xcb, xcb_get_input_focus(xcb), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(xcb))
        std::free(event);
}

// Milliseconds until a top-level window is mapped (or, with drawing, until the screen is quiet
// after it), or a negative value when the program ended before mapping one.
double TimeToFirstMap(xcb_connection_t* xcb, xcb_window_t root, bool drawn, char* program[]) {
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(program[0], program);
        _exit(127);
    }
    double elapsed = -1;
    while (true) {
        Event event(xcb_wait_for_event(xcb), &std::free);
        if (!event)
            break;
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            continue;
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        if (map->event == root && !map->override_redirect) {
            Clock::time_point end = Clock::now();
            if (drawn)
                end = DamageWatch(xcb, map->window).NextDrawing(end + std::chrono::seconds(10));
            elapsed = MillisecondsBetween(start, end);
            break;
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    DropPendingEvents(xcb);
    return elapsed;
}

} // namespace

int main(int argc, char* argv[]) {
    int repeat = 7;
    int first = 1;
    if (first + 1 < argc && std::strcmp(argv[first], "--repeat") == 0) {
        repeat = std::atoi(argv[first + 1]);
        first += 2;
    }
    const bool drawn = first < argc && std::strcmp(argv[first], "--drawn") == 0;
    if (drawn)
        ++first;
    if (first < argc && std::strcmp(argv[first], "--") == 0)
        ++first;
    if (first >= argc || repeat < 1) {
        std::fprintf(stderr, "usage: first-map [--repeat N] [--drawn] -- PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    Connection connection;
    if (xcb_connection_has_error(connection.Xcb)) {
        std::fprintf(stderr, "first-map: cannot open the X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection.Xcb)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection.Xcb, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection.Xcb);
    if (drawn && !DamageWatch(connection.Xcb, root).Works()) {
        std::fprintf(stderr, "first-map: the X display has no DAMAGE extension\n");
        return 1;
    }

    double best = -1;
    for (int i = 0; i < repeat; ++i) {
        const double ms = TimeToFirstMap(connection.Xcb, root, drawn, argv + first);
        if (ms < 0) {
            std::fprintf(stderr, "first-map: %s ended without mapping a window\n", argv[first]);
            return 1;
        }
        if (best < 0 || ms < best)
            best = ms;
    }
    std::printf("%.1f\n", best);
    return 0;
}
