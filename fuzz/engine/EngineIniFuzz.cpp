// libFuzzer target over the engine's INI reader: any file read, looked up,
// changed and written back, then read again.

#include "engine/workcentre/ZQreaderINI.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

std::string scratchFile()
{
    static const std::string path =
        "/tmp/quenlor-fuzz-engine-ini-" + std::to_string(::getpid()) + ".ini";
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
        ini.getValue("General", "a", value, comment);
        ini.getValue("", "", value);
        ini.getValue("General", "n", number);
        ini.getValue("x", "y", number, 7);
        ini.setValue("added", "value", "General");
        ini.setValue("count", 3, "New");
        ini.writeINI();
        VimoroRtc::ZQreaderINI again;
        again.readINI(path);
    }
    std::remove(path.c_str());
    return 0;
}
