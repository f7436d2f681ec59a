// libFuzzer target over the engine's INI reader: any file read, looked up,
// changed and written back, then read again: what was set reads back (a set
// changes only an entry the file has), and what was read before is still
// there.

#include "fuzz/support/FuzzScratch.h"
#include "platform/webrtckit/tsk_debug.h"
#include "rtcengine/workcentre/ZQreaderINI.h"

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

// The reader logs every lookup that misses and every line it cannot take:
// on standard error, with no engine log to take them, that was tens of
// thousands of lines a minute. Only errors are written.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    tsk_debug_set_level(DEBUG_LEVEL_ERROR);
    return 0;
}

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
        // A set changes an entry the file has, and adds none.
        std::string old;
        const bool hadAdded = ini.getValue("General", "added", old) == 0;
        const bool hadCount = ini.getValue("New", "count", old) == 0;
        ini.setValue("added", "value", "General");
        ini.setValue("count", 3, "New");
        if (ini.writeINI() == 1) {
            // What was set reads back, and what was read stays.
            VimoroRtc::ZQreaderINI again;
            if (again.readINI(path) != 0)
                std::abort();
            std::string added, aAgain;
            int count = 0;
            if ((again.getValue("General", "added", added) == 0) != hadAdded ||
                (hadAdded && added != "value"))
                std::abort();
            if ((again.getValue("New", "count", count) == 0) != hadCount ||
                (hadCount && count != 3))
                std::abort();
            if (hadA == 0 && (again.getValue("General", "a", aAgain) != 0 || aAgain != a))
                std::abort();
        }
    }
    std::remove(path.c_str());
    return 0;
}
