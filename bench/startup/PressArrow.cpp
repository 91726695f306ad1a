// press-arrow: starts a program on the current X display, clicks one point of its window again
// and again through the XTEST extension and prints how long each click took to reach the
// screen: from the click until the last drawing the click caused (DAMAGE extension), median
// and best of --repeat clicks. Beside it, the yardstick of the arrow press: writing the bytes
// of FILE with one fsync, one fsync of its folder, and reading them back, measured between the
// clicks.
//
//   press-arrow [--repeat N] [--rss] X Y FILE -- PROGRAM [ARGUMENTS...]
//
// With --rss, it waits two seconds before the first click, so that a slow first picture is
// drawn, and prints the program's resident memory once the last click is drawn.
//
// A click counts as drawn once the window has been quiet for 300 ms; no window manager needed.
#include "XcbWait.h"

#include <xcb/xtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

xcb_window_t FirstMappedWindow(xcb_connection_t* xcb, xcb_window_t root) {
    while (Event event = NextEvent(xcb, Clock::now() + std::chrono::seconds(30))) {
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            continue;
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        if (map->event == root && !map->override_redirect)
            return map->window;
    }
    return XCB_NONE;
}

void Click(xcb_connection_t* xcb, xcb_window_t root, int16_t x, int16_t y) {
    xcb_test_fake_input(xcb, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, x, y, 0);
    xcb_test_fake_input(xcb, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_test_fake_input(xcb, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_flush(xcb);
}

// Writing the bytes with one fsync, syncing their folder and reading them back, as a save and a
// load do.
double WriteAndReadBack(const std::string& path, std::vector<char>& bytes) {
    const Clock::time_point start = Clock::now();
    const int out = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || write(out, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        fsync(out) != 0)
        std::perror("press-arrow: yardstick write");
    close(out);
    const std::string folder = path.substr(0, path.find_last_of('/') + 1) + '.';
    const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (directory < 0 || fsync(directory) != 0)
        std::perror("press-arrow: yardstick folder sync");
    close(directory);
    const int in = open(path.c_str(), O_RDONLY);
    if (in < 0 || read(in, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        std::perror("press-arrow: yardstick read");
    close(in);
    const double ms = MillisecondsBetween(start, Clock::now());
    unlink(path.c_str());
    return ms;
}

// VmRSS of the process, from /proc; -1 when it cannot be read.
long ResidentKilobytes(pid_t pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    FILE* status = std::fopen(path.c_str(), "r");
    if (!status)
        return -1;
    long kilobytes = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmRSS: %ld kB", &kilobytes) == 1)
            break;
    std::fclose(status);
    return kilobytes;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    int repeat = 9;
    bool rss = false;
    int first = 1;
    if (first + 1 < argc && std::strcmp(argv[first], "--repeat") == 0) {
        repeat = std::atoi(argv[first + 1]);
        first += 2;
    }
    if (first < argc && std::strcmp(argv[first], "--rss") == 0) {
        rss = true;
        ++first;
    }
    if (first + 4 >= argc || std::strcmp(argv[first + 3], "--") != 0 || repeat < 1) {
        std::fprintf(
            stderr, "usage: press-arrow [--repeat N] [--rss] X Y FILE -- PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const auto x = static_cast<int16_t>(std::atoi(argv[first]));
    const auto y = static_cast<int16_t>(std::atoi(argv[first + 1]));
    struct stat file {};
    if (stat(argv[first + 2], &file) != 0) {
        std::perror(argv[first + 2]);
        return 1;
    }
    std::vector<char> bytes(static_cast<std::size_t>(file.st_size), 'x');
    const std::string yardstickPath = std::string(argv[first + 2]) + ".yardstick";
    char** program = argv + first + 4;

    xcb_connection_t* xcb = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(xcb)) {
        std::fprintf(stderr, "press-arrow: cannot open the X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(xcb)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(xcb, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(xcb);

    const pid_t child = fork();
    if (child == 0) {
        execvp(program[0], program);
        _exit(127);
    }
    int status = 1;
    const xcb_window_t window = FirstMappedWindow(xcb, root);
    std::optional<DamageWatch> drawing;
    if (window != XCB_NONE)
        drawing.emplace(xcb, window);
    if (drawing && drawing->Works()) {
        drawing->LastDrawing(Clock::now());
        if (rss) {
            const Clock::time_point settled = Clock::now() + std::chrono::seconds(2);
            while (drawing->NextDrawing(settled) < settled) {
            }
        }
        std::vector<double> clicks, yardsticks;
        for (int i = 0; i < repeat; ++i) {
            const Clock::time_point start = Clock::now();
            Click(xcb, root, x, y);
            clicks.push_back(MillisecondsBetween(start, drawing->LastDrawing(start)));
            yardsticks.push_back(WriteAndReadBack(yardstickPath, bytes));
        }
        const double click = Median(clicks);
        const double yardstick = Median(yardsticks);
        std::printf("click_median_ms %.1f\nclick_best_ms %.1f\nwrite_read_ms %.1f\n"
                    "x_write_read %.2f\n",
                    click, *std::min_element(clicks.begin(), clicks.end()), yardstick,
                    click / yardstick);
        if (rss)
            std::printf("rss_kb %ld\n", ResidentKilobytes(child));
        status = 0;
    } else {
        std::fprintf(stderr, "press-arrow: %s mapped no window, or no DAMAGE extension\n",
                     program[0]);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(xcb);
    return status;
}
