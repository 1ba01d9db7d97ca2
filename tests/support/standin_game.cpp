// The stand-in for the game. It writes its working directory, what it was given, the
// first line of the launch script it finds as baseq2/runbolt.tmp and, outside Windows,
// whether it leads a session of its own, one per line, to the file named by
// RUNBOLT_STANDIN_RECORD (appending, so two starts leave two records), and exits. On
// Windows what it was given is its command line exactly as GetCommandLineW hands it over
// (UTF-8); elsewhere each argument. With RUNBOLT_STANDIN_FAIL set to a number it then
// prints a line to standard error and ends with that number as its exit status, as a game
// that cannot go on does. Built for Windows it is a graphical program (no console), as
// the game is.
#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#ifdef _WIN32
namespace {
void writeUtf8(std::FILE *out, const wchar_t *text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return;
    char *bytes = static_cast<char *>(std::malloc(std::size_t(size)));
    if (bytes == nullptr)
        return;
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, size, nullptr, nullptr);
    std::fputs(bytes, out);
    std::free(bytes);
}
} // namespace
#endif

int main(int argc, char **argv)
{
    const char *record = std::getenv("RUNBOLT_STANDIN_RECORD");
    if (record == nullptr)
        return 2;
    std::FILE *out = std::fopen(record, "ab");
    if (out == nullptr)
        return 3;
#ifdef _WIN32
    (void)argc;
    (void)argv;
    wchar_t cwd[4096];
    std::fputs("cwd=", out);
    writeUtf8(out, GetCurrentDirectoryW(4096, cwd) != 0 ? cwd : L"?");
    std::fputs("\ncmdline=", out);
    writeUtf8(out, GetCommandLineW());
    std::fputs("\n", out);
#else
    char cwd[4096];
    std::fprintf(out, "cwd=%s\n", getcwd(cwd, sizeof cwd) != nullptr ? cwd : "?");
    for (int i = 1; i < argc; ++i)
        std::fprintf(out, "arg=%s\n", argv[i]);
    std::fprintf(out, "session=%s\n", getsid(0) == getpid() ? "own" : "inherited");
#endif
    std::FILE *script = std::fopen("baseq2/runbolt.tmp", "rb");
    if (script != nullptr) {
        char line[256] = {};
        if (std::fgets(line, sizeof line, script) != nullptr)
            std::fprintf(out, "script=%s", line);
        std::fclose(script);
    }
    std::fprintf(out, "end\n");
    std::fclose(out);
    const char *fail = std::getenv("RUNBOLT_STANDIN_FAIL");
    if (fail == nullptr)
        return 0;
    static const char complaint[] = "stand-in game: cannot go on\n";
#ifdef _WIN32
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), complaint, DWORD(sizeof complaint - 1), &written,
              nullptr);
#else
    std::fputs(complaint, stderr);
#endif
    return std::atoi(fail);
}
