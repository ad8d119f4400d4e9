// Runs one command and says how long it took and how much memory it held:
//     measured REPORT PROGRAM [ARGUMENT...]
// writes "SECONDS PEAK_KIB STATUS" to REPORT. The command inherits standard input
// and output. The benches start commands through this small program and not from
// Python itself: a child started by a large process would carry that process's
// peak resident memory in its own until it calls exec.
#include <chrono>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fputs("usage: measured REPORT PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        ::execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child)
        return 2;
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::FILE *report = std::fopen(argv[1], "w");
    if (!report)
        return 2;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::fprintf(report, "%.6f %ld %d\n", seconds.count(), usage.ru_maxrss, code);
    return std::fclose(report) == 0 ? 0 : 2;
}
