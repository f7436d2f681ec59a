// The answer to our own audience entry: raised on the engine wrapper's hub,
// it reaches the control core's engine callback, whose message the
// conference process records; the cache keeps the cascade side's share and
// whether the audience picks among the cascade's screens.

#include "rtcbusiness/meeting/room/RRtcEngineCallback.h"
#include "rtcbusiness/meeting/room/ZQSdk.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcControl.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Zq::RRtc;

// Runs a table of join answers through the whole path: each row makes a new control, raises
// OnRspTerJoinCAS on the ZQSdk hub, then reads the one message that came out and the state left in
// the cache. The recording subclass copies the message before the base class handles it, so
// message and cache are checked from the same run. The control must exist before the signal is
// raised, because its engine callback is what turns the answer into a message.
class PostRecordingControl : public RRtcControl
{
public:
    slothjson::RMessageResponse_t handleEngineMessage(const slothjson::RMessage_t &msg) override
    {
        posted.push_back(msg);
        return RRtcControl::handleEngineMessage(msg);
    }
    std::vector<slothjson::RMessage_t> posted;
};

// Screen ids count from 1 within one processor: channel 2 with types {1, 2} gives screen 1 of type
// 1 and screen 2 of type 2. They restart for the next processor, so an id is unique only together
// with its channel.
VimoroRtc::ZQMediaPInfo mediaProcessor(int channel, std::vector<int> screenTypes)
{
    VimoroRtc::ZQMediaPInfo mp;
    mp.channelid = channel;
    int id = 1;
    for (int type : screenTypes) {
        VimoroRtc::ZQMediaPScreenInfo s;
        s.screenid = id++;
        s.screentype = type;
        mp.screens.push_back(s);
    }
    return mp;
}

struct Row
{
    const char *name;
    bool ok;
    int sharer;           // the cascade side's sharing terminal, 0: none
    std::vector<int> mp1; // screen types of the first media processor
    std::vector<int> mp2; // and of the second
    bool selectCas;       // the audience picks among the cascade's screens
    bool audience;        // recorded as an audience member
    int activity;         // the conference activity afterwards
    // Pieces searched for in the JSON body, so field order and further fields are free, but
    // spacing inside a piece must match.
    std::vector<std::string> bodyHas;
};

TEST(EngineCallbackAudience, TheJoinAnswerIsPostedAndRecorded)
{
    VimoroRtc::ZQConferenceAbnormal refused;
    refused.errorcode = 262145;
    refused.reason = "cascade refused";
    // The first row puts its type 6 screen on the second processor, so an implementation that
    // looked only at the first would miss the pick.
    const std::vector<Row> rows = {
        {"accepted, a share running, a pick screen on the second processor",
         true,
         12,
         {1, 2},
         {6},
         true,
         true,
         2,
         {R"("isok":true)", R"("stermid":41)", R"("casId":9001)", R"("casToken":"tok")",
          R"("termId":12)", R"("duovideoname":"slides")", R"("tranPower":0)", R"("channelid":3)",
          R"("screentype":6)"}},
        {"accepted, no share, no pick screen",
         true,
         0,
         {1},
         {},
         false,
         true,
         2,
         {R"("isok":true)", R"("termId":0)", R"("channelid":2)"}},
        {"refused",
         false,
         0,
         {},
         {},
         false,
         false,
         0,
         {R"("isok":false)", R"("cur_error":262145)", R"("cascade refused")"}},
    };
    for (const Row &row : rows) {
        auto control = std::make_unique<PostRecordingControl>();
        ASSERT_NE(dynamic_cast<RRtcEngineCallback *>(control->engineCallback()), nullptr);
        RRazUvodaCache *cache = control->masterCtrl()->cache();
        // A former answer's pick and an active meeting.
        cache->updateAudienceSelectCas(true);
        // Starting from 1 makes both outcomes visible as a change: an accepted answer must lead to
        // 2, a refused one to 0.
        control->updateConfActivity(1);
        cache->updateProjectorState(0);

        // The refused row carries the same terminal, cascade id and token as the others, so only
        // the ok flag can keep it from being recorded as an audience member.
        VimoroRtc::RspJoinCasContent content;
        content.sTermId = 41;
        content.casid = 9001;
        content.castoken = "tok";
        content.duovideoterid = row.sharer;
        content.duovideoname = row.sharer ? "slides" : "";
        content.avtype = 2;
        content.sharedaudio = 1;
        content.rttpermission = 0;
        content.mps.push_back(mediaProcessor(2, row.mp1));
        // The second processor is added only if it has screens, so the first row sends two
        // processors and the others one; the size check at the end relies on this.
        if (!row.mp2.empty())
            content.mps.push_back(mediaProcessor(3, row.mp2));
        ZQ::ZQSdk::instance()->getRtcEngineSignals()->OnRspTerJoinCAS(
            row.ok, row.ok ? VimoroRtc::ZQConferenceAbnormal() : refused, content);

        // Checked straight after the signal without waiting, so delivery has to be synchronous.
        // The ASSERT also protects front() from an empty vector.
        ASSERT_EQ(control->posted.size(), 1u) << row.name;
        const slothjson::RMessage_t &m = control->posted.front();
        EXPECT_EQ(m.header.endpoint, "conferences:id:audience") << row.name;
        EXPECT_EQ(m.header.sign, "conference") << row.name;
        EXPECT_EQ(m.header.action, 1) << row.name;
        EXPECT_EQ(m.header.from, "rtcengine") << row.name;
        for (const std::string &part : row.bodyHas)
            EXPECT_NE(m.data.find(part), std::string::npos) << row.name << ": " << m.data;

        EXPECT_EQ(cache->selectAudienceSelectCas(), row.selectCas) << row.name;
        EXPECT_EQ(cache->isAudience(), row.audience) << row.name;
        EXPECT_EQ(cache->infoTable()->selectConfActivity(), row.activity) << row.name;
        EXPECT_EQ(cache->selectROtherTermShareInfo().termId, row.sharer) << row.name;
        // The state was set to 0 above, so the 2 expected for sharer 12 can only come from this
        // answer.
        EXPECT_EQ(cache->selectProjectorState(), row.sharer ? 2 : 0) << row.name;
        if (row.audience) {
            const slothjson::RRtcRspJoinCASConf_t kept = cache->getAudienceRspJoinCASConf();
            EXPECT_EQ(kept.stermid, 41) << row.name;
            EXPECT_EQ(kept.caseinfo.casToken, "tok") << row.name;
            EXPECT_EQ(kept.mpis.size(), content.mps.size()) << row.name;
        }
    }
}

} // namespace
