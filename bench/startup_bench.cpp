// The start-up benchmark: launches the program and a bare Qt window of the same size in turn, as
// whole processes that say "first frame" once their window's first frame is painted, and end
// (VERBAGRILLO_EXIT_AFTER_FIRST_FRAME). Reports for each the median time from launch to that
// line, the start, and to the process's end, and the median of its peak memory (the largest
// resident set the system counted for it), and the ratios of the starts and of the memories.
//
//   vg_startup_bench PROGRAM BARE_WINDOW [PAIRS]
//
// The display is the one the environment names (DISPLAY, QT_QPA_PLATFORM); the processes get a
// home and a runtime folder of their own, so that a program already running for the user takes
// no part.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "vg_startup_bench: %s\n", message.c_str());
    std::exit(1);
}

// A child that has not painted in this long never will.
constexpr int kTimeoutSeconds = 30;

using Clock = std::chrono::steady_clock;

double milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

struct Times
{
    double firstFrame = 0; // ms from launch to the line
    double exit = 0;       // ms from launch to the end
    double peak = 0;       // MiB, the largest resident set
};

class Launcher
{
public:
    explicit Launcher(const std::filesystem::path &home)
    {
        const std::string runtime = (home / "runtime").string();
        std::filesystem::create_directory(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        const std::vector<std::string> own
            = {"HOME=" + home.string(), "XDG_CONFIG_HOME=" + (home / "config").string(),
               "XDG_RUNTIME_DIR=" + runtime, "VERBAGRILLO_EXIT_AFTER_FIRST_FRAME=1"};
        for (const std::string &variable : own)
            m_environment.push_back(variable);
        for (char **variable = environ; *variable; ++variable) {
            const std::string entry = *variable;
            const std::string name = entry.substr(0, entry.find('=') + 1);
            if (std::none_of(own.begin(), own.end(), [&](const std::string &mine) {
                    return mine.compare(0, name.size(), name) == 0;
                }))
                m_environment.push_back(entry);
        }
        for (std::string &variable : m_environment)
            m_pointers.push_back(variable.data());
        m_pointers.push_back(nullptr);

        // The child's end is waited for as a signal, with a time limit.
        sigemptyset(&m_childEnded);
        sigaddset(&m_childEnded, SIGCHLD);
        sigprocmask(SIG_BLOCK, &m_childEnded, nullptr);
    }

    Times run(const char *program)
    {
        int line[2];
        if (pipe2(line, O_CLOEXEC) != 0)
            fail(std::string("no pipe: ") + std::strerror(errno));
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, line[1], STDOUT_FILENO);
        // The child starts with no signal blocked, as from a desktop.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
        char *argv[] = {const_cast<char *>(program), nullptr};

        const Clock::time_point start = Clock::now();
        pid_t child = 0;
        const int error
            = posix_spawn(&child, program, &actions, &attributes, argv, m_pointers.data());
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        close(line[1]);
        if (error != 0)
            fail(std::string("cannot launch ") + program + ": " + std::strerror(error));

        // The line, or the end of the output when the child ends without it.
        pollfd said{line[0], POLLIN, 0};
        char text[64] = {};
        if (poll(&said, 1, kTimeoutSeconds * 1000) != 1)
            stop(child, program);
        const Clock::time_point firstFrame = Clock::now();
        const ssize_t length = read(line[0], text, sizeof text - 1);
        close(line[0]);

        int status = 0;
        rusage usage{};
        const timespec limit{kTimeoutSeconds, 0};
        while (wait4(child, &status, WNOHANG, &usage) == 0) {
            if (sigtimedwait(&m_childEnded, nullptr, &limit) < 0 && errno == EAGAIN)
                stop(child, program);
        }
        const Clock::time_point end = Clock::now();
        if (length <= 0 || std::strncmp(text, "first frame\n", 12) != 0)
            fail(std::string(program) + " ended without its first frame");
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            fail(std::string(program) + " did not end normally");
        // The system counts the resident set in KiB.
        return {milliseconds(firstFrame - start), milliseconds(end - start),
                double(usage.ru_maxrss) / 1024};
    }

private:
    [[noreturn]] static void stop(pid_t child, const char *program)
    {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        fail(std::string(program) + " painted nothing in " + std::to_string(kTimeoutSeconds)
             + " s");
    }

    std::vector<std::string> m_environment;
    std::vector<char *> m_pointers;
    sigset_t m_childEnded{};
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Series
{
    std::vector<double> firstFrame;
    std::vector<double> exit;
    std::vector<double> peak;

    void add(const Times &times)
    {
        firstFrame.push_back(times.firstFrame);
        exit.push_back(times.exit);
        peak.push_back(times.peak);
    }
};

std::string where()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const char *display = std::getenv("DISPLAY");
    if (platform && *platform)
        return std::string("the Qt platform ") + platform;
    if (display && *display)
        return std::string("the X display ") + display;
    return "Qt's default platform";
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: vg_startup_bench PROGRAM BARE_WINDOW [PAIRS]\n");
        return 2;
    }
    const char *program = argv[1];
    const char *bare = argv[2];
    const int pairs = argc == 4 ? std::atoi(argv[3]) : 20;
    if (pairs < 1)
        fail("PAIRS is not a positive number");

    char folder[] = "/tmp/vg-startup-XXXXXX";
    if (!mkdtemp(folder))
        fail(std::string("cannot make a home: ") + std::strerror(errno));
    const std::filesystem::path home = folder;
    {
        Launcher launcher(home);
        // The libraries, fonts and caches into memory, the home's folders made.
        for (int i = 0; i < 3; ++i) {
            launcher.run(program);
            launcher.run(bare);
        }
        // In turn, so that whatever else the machine does weighs on both alike.
        Series programTimes;
        Series bareTimes;
        for (int i = 0; i < pairs; ++i) {
            programTimes.add(launcher.run(program));
            bareTimes.add(launcher.run(bare));
        }
        std::printf("Start-up: launch to first frame (and to exit) and peak memory, median of %d "
                    "pairs in turn, on %s\n",
                    pairs, where().c_str());
        for (const auto &[name, series] :
             {std::pair{"program", &programTimes}, std::pair{"bare window", &bareTimes}}) {
            std::printf("  %-12s %6.1f ms  (exit %6.1f ms)  peak %5.1f MiB\n", name,
                        median(series->firstFrame), median(series->exit), median(series->peak));
        }
        std::printf("  ratio        %6.2fx                     memory %4.2fx\n",
                    median(programTimes.firstFrame) / median(bareTimes.firstFrame),
                    median(programTimes.peak) / median(bareTimes.peak));
    }
    std::filesystem::remove_all(home);
    return 0;
}
