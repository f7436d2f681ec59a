// The media generator as the local service uses it: many calls in one
// process, some of which fail.
#include "platform/mediagen/MediaGen.h"

#include <malloc.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Bytes the process holds from the heap, both arenas and mapped blocks.
size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

} // namespace

TEST(MediaGen, AFailedCallGivesBackWhatItTook)
{
    struct Case
    {
        const char *name;
        std::string out;
    } cases[] = {
        // The encoders are open when the file cannot be made.
        {"no such folder", "/nonexistent-mediagen-folder/live.ts"},
        {"no such folder, mp4", "/nonexistent-mediagen-folder/live.mp4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        mediagen::Options o;
        o.out = c.out;
        o.width = 640;
        o.height = 360;
        std::string error;
        // The first call settles the library's own one-time tables.
        EXPECT_FALSE(mediagen::generate(o, error));
        EXPECT_NE(error.find("open output"), std::string::npos) << error;
        const size_t before = heapInUse();
        for (int i = 0; i < 20; ++i)
            EXPECT_FALSE(mediagen::generate(o, error));
        const size_t grown = heapInUse() > before ? heapInUse() - before : 0;
        EXPECT_LT(grown, size_t(256 * 1024))
            << "each failed call kept about " << grown / 20 << " bytes";
    }
}
