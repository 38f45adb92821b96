// Whole-process figures for a windowed program on the X server in DISPLAY:
// the time from starting the process to its first window being mapped, the
// CPU time its threads had used by then, the resident size a second later,
// and optionally the CPU time it uses while left idle. Run under a bare Xvfb (no window manager), so the program's
// own map request is what the root window reports.
//
//   startup_probe RUNS IDLE_SECONDS PROGRAM [ARGS...]
//   startup_probe --against YARDSTICK RUNS PROGRAM [ARGS...]
//   startup_probe --files YARDSTICK PROGRAM [ARGS...]
//
// The second form starts the yardstick and the program in turn, RUNS times
// each (ABBA order, so that neither always comes first), and states each
// of the program's figures as a ratio to the yardstick's of the same pair:
// load on the machine then falls on both alike. On a busy machine the time
// to the window is mostly waiting for a processor; the CPU time is not.
// The third lists the files (libraries, data) the program has mapped a
// second after its window showed that the yardstick has not, with their
// resident size: what start-up touches beyond the smallest Qt program.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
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

// The time all the process's threads have spent on a processor, from the
// scheduler's nanosecond counts.
double cpuMs(pid_t pid)
{
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    double nanoseconds = 0;
    for (const auto &task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double onCpu = 0;
        if (schedstat >> onCpu)
            nanoseconds += onCpu;
    }
    return nanoseconds / 1e6;
}

std::string loadAverage()
{
    std::ifstream loadavg("/proc/loadavg");
    std::string one, five, fifteen;
    loadavg >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The files mapped into the process, with the resident KiB of their mappings.
std::map<std::string, long> mappedFiles(pid_t pid)
{
    std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
    std::map<std::string, long> files;
    std::string line, current;
    while (std::getline(smaps, line)) {
        std::istringstream fields(line);
        std::string first, second, path;
        fields >> first;
        if (first == "Rss:") {
            long kib = 0;
            fields >> kib;
            if (!current.empty())
                files[current] += kib;
        } else if (first.find('-') != std::string::npos && first.back() != ':') {
            std::string skip;
            fields >> skip >> skip >> skip >> skip; // permissions, offset, device, inode
            std::getline(fields >> std::ws, path);
            current = !path.empty() && path[0] == '/' ? path : std::string();
        }
    }
    return files;
}

struct Figures
{
    double startMs = 0;
    double cpuMs = 0; // by the time the window was mapped
    double residentKiB = 0;
    double idleTicks = 0;
    std::map<std::string, long> files; // a second after the map
};

// Listens for windows being mapped anywhere on the screen.
class MapWatch
{
public:
    MapWatch()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }
    ~MapWatch() { xcb_disconnect(m_connection); }
    MapWatch(const MapWatch &) = delete;
    MapWatch &operator=(const MapWatch &) = delete;

    bool connected() const { return !xcb_connection_has_error(m_connection); }

    // One start of the program, killed once measured.
    Figures run(char *const program[], int idleSeconds)
    {
        Figures figures;
        const auto started = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            execv(program[0], program);
            _exit(127);
        }
        for (;;) {
            xcb_generic_event_t *event = xcb_wait_for_event(m_connection);
            if (!event)
                std::exit(1);
            const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
            std::free(event);
            if (mapped)
                break;
        }
        figures.startMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        figures.cpuMs = cpuMs(pid);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        figures.residentKiB = double(residentKiB(pid));
        figures.files = mappedFiles(pid);
        if (idleSeconds > 0) {
            const long before = cpuTicks(pid);
            std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
            figures.idleTicks = double(cpuTicks(pid) - before);
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        // Drop the unmap and destroy events of this run.
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
            std::free(event);
        return figures;
    }

private:
    xcb_connection_t *m_connection;
};

int measureOne(MapWatch &watch, int runs, int idleSeconds, char *const program[])
{
    std::vector<double> startMs, cpu, rssKiB, idleTicks;
    for (int run = 0; run < runs; ++run) {
        const Figures figures = watch.run(program, idleSeconds);
        startMs.push_back(figures.startMs);
        cpu.push_back(figures.cpuMs);
        rssKiB.push_back(figures.residentKiB);
        idleTicks.push_back(figures.idleTicks);
    }
    std::printf("%s: start-to-map median %.1f ms (CPU %.1f ms), resident median %.0f KiB", program[0], median(startMs),
                median(cpu), median(rssKiB));
    if (idleSeconds > 0)
        std::printf(", CPU over %d idle s median %.0f ticks", idleSeconds, median(idleTicks));
    std::printf(" (%d runs)\n", runs);
    return 0;
}

// The median of the ratios of the pairs, and their lowest and highest.
void printRatio(const char *what, const std::vector<double> &ratios)
{
    const auto [lowest, highest] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("%s ratio: median %.2fx (pairs from %.2fx to %.2fx)\n", what, median(ratios), *lowest, *highest);
}

void printFigures(const char *program, const std::vector<Figures> &runs)
{
    std::vector<double> startMs, cpu, rssKiB;
    for (const Figures &figures : runs) {
        startMs.push_back(figures.startMs);
        cpu.push_back(figures.cpuMs);
        rssKiB.push_back(figures.residentKiB);
    }
    std::printf("%s: start-to-map median %.1f ms (CPU %.1f ms), resident median %.0f KiB (%zu runs)\n", program,
                median(startMs), median(cpu), median(rssKiB), runs.size());
}

int measureAgainst(MapWatch &watch, char *yardstick, int runs, char *const program[])
{
    char *const yardstickArgv[] = {yardstick, nullptr};
    std::printf("load average before: %s\n", loadAverage().c_str());
    std::vector<Figures> ofYardstick, ofProgram;
    for (int run = 0; run < runs; ++run) {
        if (run % 2 == 0) {
            ofYardstick.push_back(watch.run(yardstickArgv, 0));
            ofProgram.push_back(watch.run(program, 0));
        } else {
            ofProgram.push_back(watch.run(program, 0));
            ofYardstick.push_back(watch.run(yardstickArgv, 0));
        }
    }
    std::printf("load average after: %s\n", loadAverage().c_str());
    printFigures(yardstick, ofYardstick);
    printFigures(program[0], ofProgram);
    const auto ratios = [&](double Figures::*figure) {
        std::vector<double> pairs;
        for (int run = 0; run < runs; ++run)
            pairs.push_back(ofProgram[run].*figure / ofYardstick[run].*figure);
        return pairs;
    };
    printRatio("start-to-map", ratios(&Figures::startMs));
    printRatio("CPU to map", ratios(&Figures::cpuMs));
    printRatio("resident", ratios(&Figures::residentKiB));
    return 0;
}

constexpr long kMoreKiB = 32;

int listFiles(MapWatch &watch, char *yardstick, char *const program[])
{
    char *const yardstickArgv[] = {yardstick, nullptr};
    const std::map<std::string, long> ofYardstick = watch.run(yardstickArgv, 0).files;
    const std::map<std::string, long> ofProgram = watch.run(program, 0).files;
    long total = 0;
    for (const auto &[path, kib] : ofProgram) {
        const auto there = ofYardstick.find(path);
        const long more = kib - (there == ofYardstick.end() ? 0 : there->second);
        // Files both map count where the program touches more of them.
        if (path == program[0] || (there != ofYardstick.end() && more < kMoreKiB))
            continue;
        std::printf("%6ld KiB  %s%s\n", more, path.c_str(), there == ofYardstick.end() ? "" : " (more of it)");
        total += more;
    }
    std::printf("%6ld KiB  resident in files beyond the yardstick's\n", total);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool against = argc >= 5 && std::strcmp(argv[1], "--against") == 0;
    const bool files = argc >= 4 && std::strcmp(argv[1], "--files") == 0;
    if (argc < 4 || (std::strcmp(argv[1], "--against") == 0 && !against)) {
        std::fprintf(stderr,
                     "usage: %s RUNS IDLE_SECONDS PROGRAM [ARGS...]\n"
                     "       %s --against YARDSTICK RUNS PROGRAM [ARGS...]\n"
                     "       %s --files YARDSTICK PROGRAM [ARGS...]\n",
                     argv[0], argv[0], argv[0]);
        return 2;
    }
    MapWatch watch;
    if (!watch.connected()) {
        std::fprintf(stderr, "no X server\n");
        return 1;
    }
    if (against)
        return measureAgainst(watch, argv[2], std::atoi(argv[3]), argv + 4);
    if (files)
        return listFiles(watch, argv[2], argv + 3);
    return measureOne(watch, std::atoi(argv[1]), std::atoi(argv[2]), argv + 3);
}
