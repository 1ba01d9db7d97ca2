// The stand-in game of the benchmarks: it reports that it runs by writing one byte to
// the pipe named by RUNBOLT_BENCH_REPORT, and exits at once. It does nothing else, so
// a launch's figure is the launcher's work and the start of a process, not a game's.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

int main()
{
    const char *report = getenv("RUNBOLT_BENCH_REPORT");
    if (report == nullptr)
        return 0;
    const int fd = open(report, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return 3;
    const char started = 's';
    const bool written = write(fd, &started, 1) == 1;
    close(fd);
    return written ? 0 : 4;
}
