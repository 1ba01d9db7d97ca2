// The stand-in for the game. It writes its working directory, each argument it was
// given and, outside Windows, whether it leads a session of its own, one per line, to
// the file named by RUNBOLT_STANDIN_RECORD (appending, so two starts leave two records),
// and exits.
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char **argv)
{
    const char *record = std::getenv("RUNBOLT_STANDIN_RECORD");
    if (record == nullptr)
        return 2;
    std::FILE *out = std::fopen(record, "a");
    if (out == nullptr)
        return 3;
    char cwd[4096];
    std::fprintf(out, "cwd=%s\n", getcwd(cwd, sizeof cwd) != nullptr ? cwd : "?");
    for (int i = 1; i < argc; ++i)
        std::fprintf(out, "arg=%s\n", argv[i]);
#ifndef _WIN32
    std::fprintf(out, "session=%s\n", getsid(0) == getpid() ? "own" : "inherited");
#endif
    std::fprintf(out, "end\n");
    std::fclose(out);
    return 0;
}
