// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program as a user would and watches its X server from outside: prints the time from
// the start to the first drawing into one of its mapped windows, and the peak memory the program
// had used by then; then ends it.
//   first_paint [TIMEOUT_SECONDS] -- PROGRAM [ARGUMENTS...]
// prints "MILLISECONDS PEAK_KIB". Meant for a private X server with only this program on it and
// no window manager, so that every window made there is the program's.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

long PeakKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

pid_t Start(char** argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    return pid;
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// Watches the windows made on the root: each gets a damage record as it is made, so the first
// drawing into it, which can only come once it is mapped, is reported.
class Watcher {
public:
    explicit Watcher(xcb_connection_t* c) : c_(c) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, root_, XCB_CW_EVENT_MASK, &mask);
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
        if (!damage || !damage->present) return;
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
        ready_ = true;
        xcb_flush(c);
    }
    bool Ready() const { return ready_; }

    // Handles one event; true when it was the first drawing into a mapped window.
    bool Painted(const xcb_generic_event_t* event) {
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* e = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            xcb_damage_create(c_, xcb_generate_id(c_), e->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(c_);
        } else if (type == XCB_MAP_NOTIFY) {
            mapped_.insert(reinterpret_cast<const xcb_map_notify_event_t*>(event)->window);
        } else if (type == damageEvent_) {
            const auto* e = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
            return mapped_.count(e->drawable) > 0;
        }
        return false;
    }

private:
    xcb_connection_t* c_;
    xcb_window_t root_ = 0;
    int damageEvent_ = -1;
    bool ready_ = false;
    std::set<xcb_window_t> mapped_;
};

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    double timeout = 20;
    if (first < argc && std::strcmp(argv[first], "--") != 0) timeout = std::atof(argv[first++]);
    if (first < argc && std::strcmp(argv[first], "--") == 0) ++first;
    if (first >= argc) {
        std::fprintf(stderr, "usage: first_paint [TIMEOUT_SECONDS] -- PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (const int error = xcb_connection_has_error(c)) {
        std::fprintf(stderr, "first_paint: no X display (error %d)\n", error);
        return 2;
    }
    Watcher watcher(c);
    if (!watcher.Ready()) {
        std::fprintf(stderr, "first_paint: the X server has no DAMAGE extension\n");
        return 2;
    }
    const Clock::time_point start = Clock::now();
    const pid_t pid = Start(argv + first);
    const Clock::time_point deadline =
        start + std::chrono::milliseconds(static_cast<long>(timeout * 1000));
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            const bool painted = watcher.Painted(event);
            free(event);
            if (!painted) continue;
            const auto ms =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            const long peak = PeakKiB(pid);
            Stop(pid);
            std::printf("%.1f %ld\n", ms, peak);
            return 0;
        }
        if (xcb_connection_has_error(c)) break;
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "first_paint: %s ended before it painted\n", argv[first]);
            return 1;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) break;
        // Wakes now and then to see whether the program has ended.
        poll(&fd, 1, static_cast<int>(std::min<long>(left.count(), 50)));
    }
    Stop(pid);
    std::fprintf(stderr, "first_paint: %s showed no painted window in time\n", argv[first]);
    return 1;
}
