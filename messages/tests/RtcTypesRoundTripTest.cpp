// Every generated RTC message type, driven by its schema: a default record
// and a few random ones are written by the generated encoder and, where the
// type decodes, loaded into a fresh record, and must come back unchanged.
// The reference text comes from a writer generated straight from the schema,
// independent of the library's encoder.

#include "messages/tests/RtcRoundTrip.h"

#include <gtest/gtest.h>

namespace {

TEST(RtcTypesRoundTrip, EveryTypeSurvivesDumpAndLoad)
{
    size_t types = 0;
    for (size_t t = 0; t < rtctest::kRoundTripTableCount; ++t) {
        const rtctest::RoundTripTable &table = rtctest::kRoundTripTables[t];
        for (size_t i = 0; i < table.count; ++i, ++types) {
            const rtctest::RoundTripCase &c = table.cases[i];
            // Seed 0 is the default record; the others fill every member.
            for (uint64_t seed = 0; seed < 6; ++seed) {
                SCOPED_TRACE(::testing::Message() << c.type << " seed " << seed);
                const rtctest::RoundTripResult r = c.run(seed == 0 ? 0 : seed * 7919 + types);
                // The generated encoder writes exactly what the schema says.
                if (r.encodes) {
                    EXPECT_EQ(r.dumped, r.reference);
                }
                if (r.decodes) {
                    EXPECT_TRUE(r.loaded) << r.reference;
                    EXPECT_EQ(r.reloaded, r.reference);
                    EXPECT_EQ(r.redumped, r.reference);
                    EXPECT_TRUE(r.equal);
                    // A copy keeps values and flags alike.
                    EXPECT_EQ(r.copied, r.reference);
                }
            }
        }
    }
    EXPECT_GT(types, 0u);
}

} // namespace
