// Whole-process figures for a windowed program on the X server in DISPLAY:
// the time from starting the process to its first window being mapped, the
// resident size a second later, and optionally the CPU time it uses while
// left idle. Run under a bare Xvfb (no window manager), so the program's
// own map request is what the root window reports.
//
//   startup_probe RUNS IDLE_SECONDS PROGRAM [ARGS...]
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

long cpuTicks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Fields after the command name in parentheses; utime and stime are 14 and 15.
    std::size_t pos = text.rfind(')');
    long value = 0;
    long ticks = 0;
    for (int field = 3; field <= 15 && pos != std::string::npos; ++field) {
        pos = text.find(' ', pos + 1);
        value = std::strtol(text.c_str() + pos + 1, nullptr, 10);
        if (field == 14 || field == 15)
            ticks += value;
    }
    return ticks;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS IDLE_SECONDS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int idleSeconds = std::atoi(argv[2]);

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X server\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    std::vector<double> startMs, rssKiB, idleTicks;
    for (int run = 0; run < runs; ++run) {
        const auto started = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            execv(argv[3], argv + 3);
            _exit(127);
        }
        for (;;) {
            xcb_generic_event_t *event = xcb_wait_for_event(connection);
            if (!event)
                return 1;
            const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
            std::free(event);
            if (mapped)
                break;
        }
        startMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - started).count());
        std::this_thread::sleep_for(std::chrono::seconds(1));
        rssKiB.push_back(double(residentKiB(pid)));
        if (idleSeconds > 0) {
            const long before = cpuTicks(pid);
            std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
            idleTicks.push_back(double(cpuTicks(pid) - before));
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        // Drop the unmap and destroy events of this run.
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
            std::free(event);
    }
    std::printf("%s: start-to-map median %.1f ms, resident median %.0f KiB", argv[3], median(startMs), median(rssKiB));
    if (!idleTicks.empty())
        std::printf(", CPU over %d idle s median %.0f ticks", idleSeconds, median(idleTicks));
    std::printf(" (%d runs)\n", runs);
    xcb_disconnect(connection);
    return 0;
}
