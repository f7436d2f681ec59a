// The installer tests' stand-in for the main program. Started with the
// argument "block" it reads its input to the end and ends (the program the
// installer waits for); started with no argument (as the installer starts
// the program again) it writes its working folder and whether it saw the
// installer's own variables into the file QUENLOR_STANDIN_MARK names.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "block") == 0) {
        char buffer[256];
        while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
        }
        return 0;
    }
    const char *mark = std::getenv("QUENLOR_STANDIN_MARK");
    if (!mark || argc != 1)
        return 2;
    char folder[4096] = {};
    if (!::getcwd(folder, sizeof folder))
        return 3;
    const std::string temporary = std::string(mark) + ".tmp";
    FILE *out = std::fopen(temporary.c_str(), "w");
    if (!out)
        return 4;
    std::fprintf(out, "%s\n%s\n", folder,
                 std::getenv("QUENLOR_INSTALL_TARGET") ? "inherited" : "clean");
    std::fclose(out);
    // Whole or not at all for the test that waits for it.
    return std::rename(temporary.c_str(), mark) == 0 ? 0 : 5;
}
