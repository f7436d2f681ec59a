// libFuzzer target over the command-line and link parser of the programs:
// the input split at NUL bytes into arguments (a link is one argument), as a
// second start or a browser hands them over.

#include "platform/plugincore/RCmdParseManager.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::vector<std::string> words{"Quenlor"};
    std::string current;
    for (std::size_t i = 0; i < size && words.size() < 64; ++i) {
        if (data[i] == 0) {
            words.push_back(current);
            current.clear();
        } else {
            current.push_back(char(data[i]));
        }
    }
    words.push_back(current);
    std::vector<char *> argv;
    for (std::string &w : words)
        argv.push_back(&w[0]);
    argv.push_back(nullptr);
    int argc = int(words.size());
    RCmdParseManager parser("dudizivev", argc, argv.data());
    (void)parser.cmds();
    (void)parser.cmdIs706();
    return 0;
}
