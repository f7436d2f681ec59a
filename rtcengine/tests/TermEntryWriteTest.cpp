// A call server's terminal record written into a terminal's table entry,
// over what the entry held before (a terminal joining again).

#include "platform/callserver/client/IFostrel.h"
#include "rtcengine/managers/ZQEngineTypes.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace VimoroRtc;

namespace {

struct TextCase
{
    const char *held;
    const char *brought;
};

// Empty and short texts, texts of the same length that differ, and texts
// past the string's in-place room (which a copy and a move treat apart).
const TextCase kTextCases[] = {
    {"", ""},
    {"", "bob"},
    {"bob", "bob"},
    {"bob", "tom"},
    {"bob", "bo"},
    {"bob", ""},
    {"a name well past the small-string room", "a name well past the small-string room"},
    {"a name well past the small-string room", "a name well past the small-string roof"},
    {"bob", "a name well past the small-string room"},
    {"a name well past the small-string room", "bob"},
};

IFOSTREL::TermRecord recordWith(const std::string &text)
{
    IFOSTREL::TermRecord r;
    r.termid = 2;
    r.suid = 6001;
    r.termname = text;
    r.ip = text + "@ip";
    r.text2 = text.empty() ? std::string() : text + "#2";
    return r;
}

void expectTexts(const TermInfo &t, const IFOSTREL::TermRecord &r, const TextCase &c,
                 const char *how)
{
    EXPECT_EQ(t.term_name, r.termname) << how << " held '" << c.held << "'";
    EXPECT_EQ(t.ip, r.ip) << how << " held '" << c.held << "'";
    EXPECT_EQ(t.text2, r.text2) << how << " held '" << c.held << "'";
    EXPECT_TRUE(t.spare.empty()) << how << " held '" << c.held << "'";
}

} // namespace

TEST(TermEntryWrite, TheEntryHoldsTheRecordsTextsWhateverItHeldBefore)
{
    for (const TextCase &c : kTextCases) {
        const IFOSTREL::TermRecord brought = recordWith(c.brought);
        for (bool moved : {false, true}) {
            TermInfo t;
            ZQFostrelEvent::AssignTermInfo(t, recordWith(c.held));
            t.spare = c.held;
            IFOSTREL::TermRecord r = brought;
            if (moved) {
                ZQFostrelEvent::AssignTermInfo(t, std::move(r));
            } else {
                ZQFostrelEvent::AssignTermInfo(t, r);
            }
            expectTexts(t, brought, c, moved ? "moved" : "copied");
        }
    }
}
