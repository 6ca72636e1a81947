// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomCrash.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Starts the test program again from inside a fatal signal handler, so that a fresh process can
// look into the run that crashed. Arming prepares the path, arguments and environment,
// SetCrashPoint then keeps the position current, and the handler reads them all. A crash before
// the first SetCrashPoint, or after disarming, just ends the process by its signal.
extern char** environ;

namespace {

constexpr int kSignals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};

// Everything the handler uses is made beforehand: it may only format into fixed buffers, write,
// fork, exec and wait.
char seedVar[64];
char atVar[64];
char filterArg[] = "--gtest_filter=RandomActions.CutsACrashingRunDown";
std::string program;
std::vector<char*> environment;
char* arguments[3];
volatile sig_atomic_t position = -1;
bool armed = false;

// Writes `prefix` and the decimal value into `buffer`.
void Format(char* buffer, const char* prefix, unsigned long long value) {
    std::size_t n = 0;
    for (; prefix[n]; ++n) buffer[n] = prefix[n];
    // A 64-bit value has at most 20 digits. They come out last digit first: 407 is stored as 7, 0,
    // 4 and copied back in reverse.
    char digits[24];
    int d = 0;
    do {
        digits[d++] = char('0' + value % 10);
        value /= 10;
    } while (value);
    while (d) buffer[n++] = digits[--d];
    buffer[n] = '\0';
}

void Say(const char* text) {
    ssize_t ignored = write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

void OnFatal(int signal) {
    if (armed && position >= 0) {
        // Cleared first, so that a further fatal signal cannot start a second child.
        armed = false;
        Format(atVar, "KEMRA_RANDOM_CRASH_AT=", static_cast<unsigned long long>(position));
        Say("\nrandom actions: the program crashed; ");
        Say(seedVar);
        Say(", ");
        Say(atVar);
        Say(" (position in the actions played). Cutting the run down...\n");
        const pid_t child = fork();
        if (child == 0) {
            execve(program.c_str(), arguments, environment.data());
            _exit(127);
        }
        if (child > 0) waitpid(child, nullptr, 0);
    }
    ::signal(signal, SIG_DFL);
    // The signal is blocked while its handler runs, so this one arrives on return and ends the
    // process with the original signal.
    raise(signal);
}

}  // namespace

void ArmCrashCutter(std::uint64_t seed) {
    if (std::getenv("KEMRA_RANDOM_CHILD")) return;
    program = QCoreApplication::applicationFilePath().toStdString();
    Format(seedVar, "KEMRA_RANDOM_SEED=", seed);
    Format(atVar, "KEMRA_RANDOM_CRASH_AT=", 0);
    environment.clear();
    for (char** var = environ; *var; ++var) {
        // strncmp gives 0 on a match. An inherited seed would compete with the one added below,
        // and GTEST_ settings would steer the child's run.
        if (std::strncmp(*var, "KEMRA_RANDOM_SEED=", 18) && std::strncmp(*var, "GTEST_", 6))
            environment.push_back(*var);
    }
    environment.push_back(seedVar);
    environment.push_back(atVar);
    environment.push_back(nullptr);
    // Points into the string's own buffer, so `program` must not change while armed.
    arguments[0] = program.data();
    arguments[1] = filterArg;
    arguments[2] = nullptr;
    position = -1;
    armed = true;
    for (const int signal : kSignals) {
        struct sigaction now {};
        sigaction(signal, nullptr, &now);
        // A sanitizer's own handler reports better than we could; it ends in an abort anyway.
        if (signal != SIGABRT && now.sa_handler != SIG_DFL) continue;
        struct sigaction mine {};
        mine.sa_handler = OnFatal;
        sigemptyset(&mine.sa_mask);
        sigaction(signal, &mine, nullptr);
    }
}

void SetCrashPoint(int at) {
    position = at;
}

void DisarmCrashCutter() {
    armed = false;
    position = -1;
}
