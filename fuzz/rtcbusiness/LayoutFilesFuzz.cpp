// libFuzzer target over the layout files a user or the program folder
// supplies: the layout folder ("magiclayoutconfig.xml", the fixed and
// lecture layouts, "changeScreen_5Count.xml", "layoutconfig.xml",
// "extensionalStyle.xml", "screen.xml") read by the layout store, the
// screen file written back and read again, and the calculators' own files
// (the gallery and the box layout) laid out over a geometry.
//
// Input: files separated by NUL bytes; each file's first byte picks its name
// (its value modulo 10, the place in kNames): the magic layout's is 10, since
// a 0 would end the file before it began.
#include "fuzz/support/FuzzScratch.h"
#include "rtcbusiness/shared/layout/LayoutXmlStore.h"
#include "rtcbusiness/shared/layout/RAutoCalculate.h"
#include "rtcbusiness/shared/layout/RScreenXmlConfig.h"
#include "rtcbusiness/shared/layout/RVerticalCalculate.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using namespace Zq::RRtc;

namespace {

const char *const kNames[] = {
    "magiclayoutconfig.xml",   "fixedScreen_4Count.xml",
    "fixedScreen_9Count.xml",  "lectureMode.xml",
    "changeScreen_5Count.xml", "layoutconfig.xml",
    "extensionalStyle.xml",    "screen.xml",
    "gallery_withLayout.xml",  "boxLayout.xml",
};

const fs::path &folder()
{
    static const fs::path dir = fuzzsupport::scratchDir();
    return dir;
}

void write(const fs::path &path, const char *data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    const fs::path dir = folder() / "layoutxml";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const char *data = reinterpret_cast<const char *>(bytes);
    std::size_t at = 0;
    while (at < size) {
        const void *nul = std::memchr(data + at, 0, size - at);
        const std::size_t end = nul ? static_cast<const char *>(nul) - data : size;
        if (end > at) {
            const char *name =
                kNames[static_cast<unsigned char>(data[at]) % (sizeof(kNames) / sizeof(kNames[0]))];
            write(dir / name, data + at + 1, end - at - 1);
        }
        at = end + 1;
    }

    {
        LayoutXmlStore store(dir.string());
        store.screens();
        store.modes();
        store.screenLayouts();
        store.styles();
        store.magicLayoutConfig();
        store.defaultRectState();
        // The keys the files supplied (the others are the built-in
        // templates, which are no outside input).
        for (int key : store.fileKeys())
            store.layout(key);
    }

    // The screen file written back reads as it was.
    const fs::path screenFile = dir / "screen.xml";
    if (fs::exists(screenFile)) {
        RScreenXmlConfig config(screenFile.string());
        if (config.isLoaded()) {
            const slothjson::RScreens_t screens = config.screens();
            const slothjson::RModes_t modes = config.modes();
            if (config.saveScreens(screens) && config.saveModes(modes)) {
                RScreenXmlConfig again(screenFile.string());
                if (!again.isLoaded() || !(again.screens() == screens) || !(again.modes() == modes))
                    std::abort();
            }
        }
    }

    // The calculators read their files (and write the default one when
    // there is none).
    const RRect area{0, 0, 1920, 1080};
    {
        RAutoCalculate gallery((dir / "gallery_withLayout.xml").string());
        gallery.setItemAndGemotry(7, area);
        gallery.itemRects();
        gallery.setItemCount(25);
        gallery.itemRects();
    }
    {
        RVerticalCalculate box((dir / "boxLayout.xml").string());
        box.setItemAndGemotry(5, RRect{0, 0, 400, 2000});
        box.itemRects();
        box.renderRects();
    }
    return 0;
}
