// The video selection's layout notice as the caller receives it: converted
// rect by rect, the two-screen layout split into its two halves, and handed
// to the video-stream callback.
#include "rtcbusiness/meeting/facade/tests/FacadeFixture.h"

#include "rtcbusiness/meeting/facade/RMsgSubscriber.h"
#include "rtcbusiness/meeting/facade/RVideoStreamCallBack.h"
#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberRegistry.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <vector>

using namespace facadetest;
using rudvane::LurmontOptionsList;
using rudvane::RMsgSubscriber;
using rudvane::RScreenLayout;

namespace {

// A parse failure is recorded but does not stop the test, since EXPECT_TRUE goes on; the JSON is
// in the failure text because the checks that follow would then run on a partly filled notice.
slothjson::LurmontOptionsList_t notice(const std::string &json)
{
    slothjson::LurmontOptionsList_t n;
    EXPECT_TRUE(slothjson::load_from_string(json, n)) << json;
    return n;
}

std::vector<int> rectIds(const RScreenLayout &layout)
{
    std::vector<int> ids;
    for (const auto &r : layout.listRects)
        ids.push_back(r.iRectId);
    return ids;
}

// The text goes between the brackets as it stands, so several rects are joined with commas by the
// caller. The speaker, share, lock and local ids are fixed here, and the checks on the two halves
// below count on them: 1, 0, 3 and {0,1,3}.
std::string layout104(const std::string &rects)
{
    return R"({"layouts":[{"modeid":10001,"layoutstyle":104,"toSet":"1","speaker_rectid":1,
        "share_rectid":0,"lock_rectid":3,"local_rectids":[0,1,3],"rects":[)" +
           rects + "]}]}";
}

// The default terminal is not 0 because a rect of terminal 0 counts as empty, which changes its
// video state.
std::string rect(int id, int term = 7)
{
    return R"({"rectid":)" + std::to_string(id) + R"(,"termid":)" + std::to_string(term) +
           R"(,"videoid":2})";
}

class RecordingStream : public rudvane::RVideoStreamCallBack
{
public:
    // Keeps a copy of the list, so a test can look at it after the callback has returned.
    void onLayoutChanged(const LurmontOptionsList &layouts) override { calls.push_back(layouts); }
    std::vector<LurmontOptionsList> calls;
};

} // namespace

// The two-screen style splits by its rects (or always on a projector); the
// second half renumbers its rects and rect ids, other styles stay whole.
TEST(FacadeLayoutNotice, TheTwoScreenStyleSplitsByItsRects)
{
    struct Row
    {
        std::string json;
        bool projector;
        // An inner {} is an entry without rects, while an outer {} means no entries at all: {{},
        // {1}} is two screens with the first one bare.
        std::vector<std::vector<int>> rects; // per resulting entry
    };
    // Off the projector rect 0 stays in the first half and higher ones move to the second, one
    // less: 0 and 1 give {0} and {0}, and 2 alone gives {} and {1}. Rect 0 alone does not split.
    // On a projector the first half is empty and the second takes the rects with their ids
    // unchanged, so 0, 1, 2 stay 0, 1, 2. Style 4 stays in one piece even there.
    const Row rows[] = {
        {layout104(rect(0) + "," + rect(1)), false, {{0}, {0}}},
        {layout104(rect(0)), false, {{0}}},
        {layout104(rect(0)), true, {{}, {0}}},
        {layout104(rect(2)), false, {{}, {1}}},
        {layout104(rect(0) + "," + rect(1) + "," + rect(2)), true, {{}, {0, 1, 2}}},
        {R"({"layouts":[{"modeid":10001,"layoutstyle":4,"rects":[)" + rect(0) + "," + rect(1) +
             "]}]}",
         true,
         {{0, 1}}},
        {R"({"layouts":[]})", false, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.json + (row.projector ? " projector" : ""));
        const LurmontOptionsList out =
            RMsgSubscriber::convertLayouts(notice(row.json), row.projector);
        // Fatal on a mismatch, because the loop below indexes row.rects by the position of the
        // entry.
        ASSERT_EQ(out.layouts.size(), row.rects.size());
        std::size_t i = 0;
        for (const RScreenLayout &entry : out.layouts) {
            // The screen index follows the order of the list and starts at 0, while both halves
            // keep the mode id of the layout they came from.
            EXPECT_EQ(entry.iScreenIndex, static_cast<int>(i));
            EXPECT_EQ(entry.iModeId, 10001);
            EXPECT_EQ(rectIds(entry), row.rects[i]);
            ++i;
        }
    }
    // The second half's rect ids are one less, or -1; its own rects are
    // those above 0, less one.
    const LurmontOptionsList split =
        RMsgSubscriber::convertLayouts(notice(layout104(rect(0) + "," + rect(1))), false);
    // Must hold before front() and back() are taken: with a single entry both would name the same
    // half.
    ASSERT_EQ(split.layouts.size(), 2u);
    const RScreenLayout &main = split.layouts.front();
    const RScreenLayout &second = split.layouts.back();
    EXPECT_EQ(main.iSpeakerRectId, 1);
    EXPECT_EQ(main.iShareRectId, 0);
    EXPECT_EQ(main.iLockRectId, 3);
    EXPECT_EQ(main.listLocalRectIds, (std::list<int>{0, 1, 3}));
    EXPECT_EQ(main.strToSet, "1");
    EXPECT_EQ(second.iSpeakerRectId, 0);
    // The share rect 0 belongs to the first screen, so one less leaves -1 here, no rect of this
    // half. Speaker 1 becomes 0 and lock 3 becomes 2.
    EXPECT_EQ(second.iShareRectId, -1);
    EXPECT_EQ(second.iLockRectId, 2);
    // Local ids are filtered as well as lowered: from {0, 1, 3} the 0 is dropped instead of
    // turning into -1, and 1 and 3 become 0 and 2.
    EXPECT_EQ(second.listLocalRectIds, (std::list<int>{0, 2}));
    EXPECT_EQ(second.iLayoutStyle, 104);
}

// Each rect's fields, its device states turned around, an empty rect's
// video on whatever it says, and both geometries.
TEST(FacadeLayoutNotice, RectFieldsAndStates)
{
    struct Row
    {
        int term, audioOption, videoOption;
        int audioState, videoState;
    };
    // Options 1 and 2 swap to states 2 and 1, and 0 or an unknown value such as 5 gives 0. In the
    // last row terminal 0 makes the video state 1 where option 1 would give 2; its audio state is
    // still turned around to 2.
    const Row rows[] = {
        {7, 1, 1, 2, 2}, {7, 2, 2, 1, 1}, {7, 0, 0, 0, 0}, {7, 5, 5, 0, 0}, {0, 1, 1, 2, 1},
    };
    for (const Row &row : rows) {
        // The rect's own type is 3 and the one inside rect_options is 4, so a conversion that took
        // one for the other would show up in iRectType or iRectOptionType.
        const std::string json =
            R"({"layouts":[{"modeid":10001,"layoutstyle":4,"rects":[{"rectid":5,"recttype":3,"isR":1,
            "contenttype":2,"termid":)" +
            std::to_string(row.term) + R"(,"videoid":9,"nickname":"Ada, \"the\" first",
            "audio_option":)" +
            std::to_string(row.audioOption) + R"(,"video_option":)" +
            std::to_string(row.videoOption) + R"(,"rect_options":{"rectid":5,"recttype":4,
            "rectF":{"top_left":{"x":0.5,"y":0.25},"size":{"w":0.5,"h":0.75}},
            "rect":{"top_left":{"x":320,"y":90},"size":{"w":320,"h":270}}}}]}]})";
        SCOPED_TRACE(json);
        const LurmontOptionsList out = RMsgSubscriber::convertLayouts(notice(json), false);
        // Both sizes are checked fatally because front() on an empty list is undefined.
        ASSERT_EQ(out.layouts.size(), 1u);
        ASSERT_EQ(out.layouts.front().listRects.size(), 1u);
        const rudvane::RScreenLayoutRect &r = out.layouts.front().listRects.front();
        EXPECT_EQ(r.iRectId, 5);
        EXPECT_EQ(r.iRectType, 3);
        EXPECT_EQ(r.iIsR, 1);
        EXPECT_EQ(r.iContentType, 2);
        EXPECT_EQ(r.iTermId, row.term);
        EXPECT_EQ(r.iVideoId, 9);
        EXPECT_EQ(r.strNickName, "Ada, \"the\" first");
        EXPECT_EQ(r.iAudioState, row.audioState);
        EXPECT_EQ(r.iVideoState, row.videoState);
        EXPECT_EQ(r.iRectOptionType, 4);
        // rectF keeps the fractions of the notice and rect the whole numbers; neither is worked
        // out from the other in these checks, they come from separate objects in the JSON.
        EXPECT_DOUBLE_EQ(r.rectF.x, 0.5);
        EXPECT_DOUBLE_EQ(r.rectF.y, 0.25);
        EXPECT_DOUBLE_EQ(r.rectF.width, 0.5);
        EXPECT_DOUBLE_EQ(r.rectF.height, 0.75);
        EXPECT_EQ(r.rect.x, 320);
        EXPECT_EQ(r.rect.y, 90);
        EXPECT_EQ(r.rect.width, 320);
        EXPECT_EQ(r.rect.height, 270);
    }
}

// Published on the bus, the notice reaches the stream callback once;
// an empty notice is an empty list, a body that does not read is nothing.
TEST_F(FacadeTest, TheLayoutNoticeReachesTheStreamCallback)
{
    RecordingStream stream;
    facade->getVideoStreamMgr()->setCallBack(&stream);
    // Hands a successful response to the bus directly, with the body as the one thing that varies.
    // The counts are read right after each call without waiting, so the test relies on delivery
    // within notifySubscribers.
    const auto publish = [](const std::string &data) {
        slothjson::RMessageResponse_t msg;
        msg.header.endpoint = Zq::RRtc::RTopic::kLayouts;
        msg.header.action = 1;
        msg.header.schema = 2;
        msg.result.code = 0;
        msg.data = data;
        Zq::RRtc::RMessageSubscriberRegistry::instance().notifySubscribers(&msg);
    };
    // The split yields two layouts inside one list, so the callback still runs once and not once
    // per screen.
    publish(layout104(rect(0) + "," + rect(1)));
    ASSERT_EQ(stream.calls.size(), 1u);
    EXPECT_EQ(stream.calls.back().layouts.size(), 2u);
    publish("");
    ASSERT_EQ(stream.calls.size(), 2u);
    EXPECT_TRUE(stream.calls.back().layouts.empty());
    // The first body is valid JSON with a string where modeid needs a number, the second is no
    // JSON at all. The count staying at 2 shows that neither is passed on as an empty list.
    publish(R"({"layouts":[{"modeid":"x"}]})");
    publish("{not json");
    EXPECT_EQ(stream.calls.size(), 2u);
    // Taking the callback away stops delivery, as the good notice after it shows, and must come
    // before the local stream object goes out of scope.
    facade->getVideoStreamMgr()->setCallBack(nullptr);
    publish(layout104(rect(0)));
    EXPECT_EQ(stream.calls.size(), 2u);
}
