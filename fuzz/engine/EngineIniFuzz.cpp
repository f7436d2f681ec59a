// libFuzzer target over the engine's INI reader: any file read, looked up,
// changed and written back, then read again: what was set reads back, and
// what was read before is still there.

#include "engine/workcentre/ZQreaderINI.h"
#include "fuzz/support/FuzzScratch.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

std::string scratchFile()
{
    static const std::string path = fuzzsupport::scratchDir() + "/engine.ini";
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string path = scratchFile();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(data), std::streamsize(size));
    }
    VimoroRtc::ZQreaderINI ini;
    if (ini.readINI(path) == 0) {
        std::string value, comment;
        int number = 0;
        const int hadA = ini.getValue("General", "a", value, comment);
        const std::string a = value;
        ini.getValue("", "", value);
        ini.getValue("General", "n", number);
        ini.getValue("x", "y", number, 7);
        ini.setValue("added", "value", "General");
        ini.setValue("count", 3, "New");
        if (ini.writeINI() == 1) {
            // What was set reads back, and what was read stays.
            VimoroRtc::ZQreaderINI again;
            if (again.readINI(path) != 0)
                std::abort();
            std::string added, aAgain;
            int count = 0;
            if (again.getValue("General", "added", added) != 0 || added != "value" ||
                again.getValue("New", "count", count) != 0 || count != 3)
                std::abort();
            if (hadA == 0 && (again.getValue("General", "a", aAgain) != 0 || aAgain != a))
                std::abort();
        }
    }
    std::remove(path.c_str());
    return 0;
}
