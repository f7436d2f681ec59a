// Qt's keywords (slots, signals, emit) are macros: a caller that includes a
// Qt header before the cache must still compile and reach the device
// records.
#include <QObject>

#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include <gtest/gtest.h>

using namespace Zq::RRtc;

TEST(CacheWithQt, PresetsThroughTheCacheAfterAQtHeader)
{
    RRazUvodaCache cache;
    slothjson::RNetCameraPresetpositionOptions_t preset;
    preset.presetid = 2;
    preset.presetname = "door";
    cache.updatePresetpositionsByHWUniqname("cam-1", {preset});
    EXPECT_EQ(cache.selectPresetpositionByHWUniqnameId("cam-1", 2).presetname, "door");
}
