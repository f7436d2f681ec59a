// The conference terminal list settles the share state against what the call
// server lists, and tells the application of each listed member's screen,
// camera and microphone; a member joining later is told the same way.

#include "rtcengine/tests/EngineSceneFixture.h"

#include "rtcengine/jobs/ZQJobUserSelectScreen.h"
#include "rtcengine/managers/ZQEngineImp.h"

using namespace scenes;

namespace {

constexpr int kListOwnTermId = 1;
constexpr uint32_t kListOwnSuid = static_cast<uint32_t>(kUserId);

// Journal of the callbacks for single camera sources. It is separate from m.journal, which takes
// the conference and room callbacks, so the tests check the order within each journal but not
// between the two.
class ListStreamJournal : public ZQVideSteamCallback
{
public:
    void onUserVideoStart(uint64_t id, int32_t src, ZQVideoProfileType p) override
    {
        add("stream.onUserVideoStart(" + std::to_string(id) + "," + std::to_string(src) + "," +
            std::to_string(static_cast<int>(p)) + ")");
    }
    void onUserVideoStop(uint64_t id, int32_t src) override
    {
        add("stream.onUserVideoStop(" + std::to_string(id) + "," + std::to_string(src) + ")");
    }
    std::vector<std::string> lines()
    {
        std::lock_guard<std::mutex> g(m_);
        return lines_;
    }

private:
    void add(std::string line)
    {
        std::lock_guard<std::mutex> g(m_);
        lines_.push_back(std::move(line));
    }
    std::mutex m_;
    std::vector<std::string> lines_;
};

// Only the number, the user and the name are set. isonline keeps its default, which the tests
// count on to mean online; just "away" sets it to false.
IFOSTREL::TermRecord listedTerminal(int termid, uint32_t suid, const std::string &name)
{
    IFOSTREL::TermRecord t;
    t.termid = termid;
    t.suid = suid;
    t.termname = name;
    return t;
}

// The share commands the MC saw since the last clear.
std::vector<std::string> shareCommands(Meeting &m)
{
    std::vector<std::string> out;
    // Chosen by name: "Assist" is part of CmdTermSelectAssistVideo, IndAssistVideoClose and
    // IndSendAssistVideoRelease alike. Order and repeats are kept, so a command sent twice fails
    // the comparison.
    for (const auto &c : m.mc->commands())
        if (c.name.find("Assist") != std::string::npos)
            out.push_back(c.name);
    return out;
}

// The counterpart for the media calls, chosen by "DataShare". The record of emvarin calls belongs
// to no Meeting, so it has to be emptied with emvarin::clearCalls() before the step under test.
std::vector<std::string> shareMediaCalls()
{
    std::vector<std::string> out;
    for (const auto &c : emvarin::calls())
        if (c.name.find("DataShare") != std::string::npos)
            out.push_back(c.name);
    return out;
}

} // namespace

TEST(EngineTermListShare, TheListSettlesTheShareItNamesOrNoLongerNames)
{
    // One row is the share state before the list, the share the list names, and what must follow.
    // An empty commands or media entry says that no share command may be sent, or no share call
    // made.
    struct Case
    {
        const char *name;
        int status;       // sharedep_status before the list
        int sharedId;     // sharer before the list
        bool localScreen; // the user's own share is wanted
        bool paused;      // the current share is paused
        int duoTermId;    // the share the list names
        int wantStatus;   // sharedep_status after the list
        int wantSharedId; // sharer after the list
        bool bobSharing;  // bob's record is marked as sharing
        std::vector<std::string> lines;
        std::vector<std::string> commands;
        std::vector<std::string> media;
    };
    const int bob = 2;
    // The fourth value of room.OnRspConfTermList is the sharer after settling, not the number the
    // server sent: in the fourth case the list names terminal 1 and the report says 0, because the
    // user has no share any more and the engine releases it. In the third, bob's share sets
    // sharedId to 2 but leaves the status at 0: the share is announced, not yet received, so there
    // is no command and no media call. Where a share ends, its stop is reported before the
    // members.
    const Case cases[] = {
        {"receiving a share the list no longer names",
         2,
         bob,
         false,
         false,
         0,
         0,
         0,
         false,
         {"conf.onUserScreenStop(6001)", "conf.onUserJoinIndication(6001,bob)",
          "conf.onTermListConfirm(0)", "room.OnRspConfTermList(true,7000,1,0,[1:me 2:bob])"},
         {"CmdTermSelectAssistVideo"},
         {"MediaCoreMulTalkStopDataShareReceive"}},
        {"sending an own share the list no longer names",
         1,
         kListOwnTermId,
         true,
         false,
         0,
         0,
         0,
         false,
         {"conf.onUserScreenStop(5001)", "conf.onUserJoinIndication(6001,bob)",
          "conf.onTermListConfirm(0)", "room.OnRspConfTermList(true,7000,1,0,[1:me 2:bob])"},
         {"IndAssistVideoClose", "IndSendAssistVideoRelease"},
         {"MediaCoreMulTalkStopDataShareSend"}},
        {"another terminal shares, paused",
         0,
         0,
         false,
         true,
         bob,
         0,
         bob,
         true,
         {"conf.onUserScreenStart(6001)", "conf.onUserScreenMute(6001)",
          "conf.onUserJoinIndication(6001,bob)", "conf.onTermListConfirm(0)",
          "room.OnRspConfTermList(true,7000,1,2,[1:me 2:bob])"},
         {},
         {}},
        {"the own share listed that the user no longer has",
         0,
         0,
         false,
         false,
         kListOwnTermId,
         0,
         0,
         false,
         {"conf.onUserJoinIndication(6001,bob)", "conf.onTermListConfirm(0)",
          "room.OnRspConfTermList(true,7000,1,0,[1:me 2:bob])"},
         {"IndAssistVideoClose", "IndSendAssistVideoRelease"},
         {}},
        {"the own share listed while the user shares",
         1,
         kListOwnTermId,
         true,
         false,
         kListOwnTermId,
         1,
         kListOwnTermId,
         false,
         {"conf.onUserJoinIndication(6001,bob)", "conf.onTermListConfirm(0)",
          "room.OnRspConfTermList(true,7000,1,1,[1:me 2:bob])"},
         {},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Meeting m;
        ASSERT_TRUE(m.ready());
        joinAndAdmit(m);
        ASSERT_EQ(m.mc->addBot(6001, "bob"), bob);
        ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf"));
        ASSERT_TRUE(m.settle());
        // Puts the share state in place directly, without running a share, so that a case starts
        // at exactly the values of its row.
        ASSERT_TRUE(m.onWorker([&] {
            m.wc->sharedep_status = c.status;
            m.wc->sharedId = c.sharedId;
            m.wc->m_bStartLocalScreen = c.localScreen;
            m.wc->shareProperties.isPauseSendDualVideo = c.paused;
            // Not 0, so that the check for 0 at the end of the loop shows the list has reset it.
            m.wc->shareProperties.avtype = 2;
            if (c.sharedId > 0)
                m.wc->TermAt(c.sharedId)->sharing = true;
        }));
        // The engine keeps a sharing flag of its own beside m_bStartLocalScreen. Both start alike,
        // and both must be down once the list has ended the share.
        m.engine->setLocalSharing(c.localScreen);
        // Joining and bob's arrival have left their traces, and the comparisons below are exact,
        // so journal, commands and media calls all start empty.
        m.journal.clear();
        m.mc->clearCommands();
        emvarin::clearCalls();
        const int duo = c.duoTermId;
        m.mc->inject([duo](IFOSTREL::IFostrelInfoSink &s) {
            s.OnRspConfTermList(
                true, 1, 1, 1, duo,
                {listedTerminal(1, kListOwnSuid, "me"), listedTerminal(2, 6001, "bob")});
        });
        // This is the last line that each case expects. settle() then lets the work set off by the
        // list finish before the commands and media calls are read.
        ASSERT_TRUE(m.journal.waitFor("room.OnRspConfTermList"));
        ASSERT_TRUE(m.settle());
        EXPECT_EQ(m.journal.lines(), c.lines);
        EXPECT_EQ(shareCommands(m), c.commands);
        EXPECT_EQ(shareMediaCalls(), c.media);
        EXPECT_EQ(m.wc->sharedep_status.load(), c.wantStatus);
        EXPECT_EQ(m.wc->sharedId.load(), c.wantSharedId);
        bool bobSharing = false;
        bool ownSharing = true;
        ASSERT_TRUE(m.onWorker([&] {
            bobSharing = m.wc->TermAt(bob)->sharing;
            ownSharing = m.wc->TermAt(kListOwnTermId)->sharing;
        }));
        EXPECT_EQ(bobSharing, c.bobSharing);
        // The expectation follows the sharer: only the last case, where sharedId stays 1, keeps
        // the own mark. The second case starts with the mark set and must lose it.
        EXPECT_EQ(ownSharing, c.wantSharedId == kListOwnTermId)
            << "a share the list ended leaves no mark on the own record";
        // A share the list ended is no local share any more.
        if (c.status != 0 && c.wantStatus == 0) {
            // Reached by the first two cases, whose status goes from 2 to 0 and from 1 to 0. The
            // two flags were up only in the second; avtype falls from 2 to 0 in both.
            EXPECT_FALSE(m.wc->m_bStartLocalScreen.load());
            EXPECT_FALSE(m.engine->isLocalSharing());
            EXPECT_EQ(m.wc->shareProperties.avtype, 0);
        }
    }
}

TEST(EngineTermListShare, ListedMembersCamerasAndMicrophonesAreReported)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    ListStreamJournal streams;
    m.wc->SetStreamCallBack(&streams);
    joinAndAdmit(m);
    m.journal.clear();
    m.mc->inject([](IFOSTREL::IFostrelInfoSink &s) {
        // Bob is muted and has one live and one idle camera source; ann has a single idle source
        // and is not muted. The flag that ends a source entry says whether it is live.
        IFOSTREL::TermRecord bob = listedTerminal(2, 6001, "bob");
        bob.ismuted = true;
        // The type is left at its default, which the engine takes for a camera, while the audio
        // device sets 0. The microphone has the same source number as the front camera and must
        // not show up as video.
        IFOSTREL::DeviceRecord camera;
        camera.sources = {{0, "front", 0, true}, {1, "side", 0, false}};
        IFOSTREL::DeviceRecord audio;
        audio.type = 0;
        audio.sources = {{0, "mic", 0, true}};
        bob.devices = {camera, audio};
        IFOSTREL::TermRecord ann = listedTerminal(3, 6002, "ann");
        IFOSTREL::DeviceRecord annCamera;
        annCamera.sources = {{0, "desk", 0, false}};
        ann.devices = {annCamera};
        IFOSTREL::TermRecord away = listedTerminal(4, 6003, "away");
        away.isonline = false;
        s.OnRspConfTermList(true, 1, 1, 1, 0,
                            {listedTerminal(1, kListOwnSuid, "me"), bob, ann, away});
    });
    ASSERT_TRUE(m.journal.waitFor("room.OnRspConfTermList"));
    ASSERT_TRUE(m.settle());
    // Bob's live source gives one onUserVideoStart for the member, and ann, with none live, gets
    // no such line. The member who is away is missing from the joins, yet stays in the list handed
    // to the room callback.
    EXPECT_EQ(m.journal.lines(),
              (std::vector<std::string>{
                  "conf.onUserJoinIndication(6001,bob)", "conf.onUserVideoStart(6001,6)",
                  "conf.onUserAudioMute(6001)", "conf.onUserJoinIndication(6002,ann)",
                  "conf.onTermListConfirm(0)",
                  "room.OnRspConfTermList(true,7000,1,0,[1:me 2:bob 3:ann 4:away])"}))
        << "the own terminal and a member not online are not reported as joined";
    // Here the sources are told one by one: a live one gives a start, an idle one a stop. For
    // ann's only source the stop comes twice, and the comparison wants both.
    EXPECT_EQ(streams.lines(), (std::vector<std::string>{
                                   "stream.onUserVideoStart(6001,0,6)",
                                   "stream.onUserVideoStop(6001,1)",
                                   "stream.onUserVideoStop(6002,0)",
                                   "stream.onUserVideoStop(6002,0)",
                               }));

    // The member not online holds no place in the terminal table: nobody
    // finds it there to select or to name.
    int awayTermId = 0;
    int awayFound = 0;
    ASSERT_TRUE(m.onWorker([&] {
        // TermAt() gives an entry for a free place too; a termid of 0 marks it as free.
        awayTermId = m.wc->TermAt(4)->termid;
        awayFound = m.wc->TermIdOfUser(6003);
    }));
    EXPECT_EQ(awayTermId, 0);
    EXPECT_EQ(awayFound, -1);

    // Without the native reports the conference callback hears nothing.
    m.journal.clear();
    // The switch covers the conf callbacks but not the room callback, which still gets the list's
    // result.
    m.wc->NativeCallbackEnable = false;
    m.mc->inject([](IFOSTREL::IFostrelInfoSink &s) {
        s.OnRspConfTermList(
            true, 1, 1, 1, 0,
            {listedTerminal(1, kListOwnSuid, "me"), listedTerminal(2, 6001, "bob")});
    });
    ASSERT_TRUE(m.journal.waitFor("room.OnRspConfTermList"));
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.journal.lines(),
              (std::vector<std::string>{"room.OnRspConfTermList(true,7000,1,0,[1:me 2:bob])"}));
}

// The list names no share (0), so the outcome hangs on state from before the drop: avtoterid says
// the own terminal was sharing, m_bStartLocalScreen whether the user still wants to. If so, the
// share is taken up and handed on as terminal 1, user 5001. If not, the two release commands go
// out and the status carries 0 for both.
TEST(EngineTermListShare, AReJoinTakesUpTheWantedOwnShareOrReleasesAnEndedOne)
{
    struct Case
    {
        const char *name;
        bool localScreen;
        std::vector<std::string> commands;
    };
    const Case cases[] = {
        {"the user still shares", true, {}},
        {"the user ended the share meanwhile",
         false,
         {"IndAssistVideoClose", "IndSendAssistVideoRelease"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Meeting m;
        ASSERT_TRUE(m.ready());
        joinAndAdmit(m);
        ASSERT_TRUE(m.onWorker([&] {
            // Makes the next list count as a re-join, which is told through OnIndReConnectRoomInfo
            // in place of OnRspConfTermList.
            m.wc->disconnectLeave = true;
            m.wc->m_bStartLocalScreen = c.localScreen;
            m.wc->confStatus.avtoterid = kListOwnTermId;
        }));
        // Down in both cases, so that isLocalSharing() being true afterwards shows that the list
        // raised it.
        m.engine->setLocalSharing(false);
        m.journal.clear();
        m.mc->clearCommands();
        m.mc->inject([](IFOSTREL::IFostrelInfoSink &s) {
            s.OnRspConfTermList(true, 1, 1, 1, 0, {listedTerminal(1, kListOwnSuid, "me")});
        });
        ASSERT_TRUE(m.journal.waitFor("room.OnIndReConnectRoomInfo"));
        ASSERT_TRUE(m.settle());
        EXPECT_EQ(shareCommands(m), c.commands);
        EXPECT_EQ(m.engine->isLocalSharing(), c.localScreen);
        EXPECT_FALSE(m.wc->IsDisconnectLeave());
        const std::vector<ConfStatus> handed = m.journal.rejoinStatuses();
        ASSERT_EQ(handed.size(), 1u);
        EXPECT_EQ(handed[0].duovideoterid, c.localScreen ? kListOwnTermId : 0);
        EXPECT_EQ(handed[0].duovideosuid, c.localScreen ? kListOwnSuid : 0u);
        EXPECT_EQ(handed[0].isduovideostart, c.localScreen);
        // The series ends first, and the list's result follows a re-join too.
        const std::vector<std::string> lines = m.journal.lines();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], "conf.onChannelFailover(1)");
        EXPECT_EQ(lines[1], "conf.onTermListConfirm(0)");
        // Only the beginning of the line is compared; the share fields of the status were checked
        // above through rejoinStatuses().
        EXPECT_EQ(lines[2].rfind("room.OnIndReConnectRoomInfo(true,7000,1,1)", 0), 0u);
    }
}

// Unlike the list, a join reports no stop for an idle source: "off" leaves no line.
// conf.onUserVideoStart comes once for bob although two of his camera sources are live, while the
// stream journal has one start for each.
TEST(EngineTermListShare, AJoiningMemberIsReportedWithItsLiveCamerasThenItsMicrophone)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    ListStreamJournal streams;
    m.wc->SetStreamCallBack(&streams);
    joinAndAdmit(m);
    m.journal.clear();
    m.mc->inject([](IFOSTREL::IFostrelInfoSink &s) {
        IFOSTREL::TermRecord bob = listedTerminal(2, 6001, "bob");
        bob.ismuted = true;
        IFOSTREL::DeviceRecord camera;
        camera.sources = {{0, "front", 0, true}, {1, "side", 0, true}, {2, "off", 0, false}};
        IFOSTREL::DeviceRecord card;
        card.type = 2;
        card.sources = {{3, "card", 0, true}};
        // The card stands in front of the camera, so the engine has to choose by device type and
        // cannot just take the first device.
        bob.devices = {card, camera};
        s.OnIndNewTerJoinConf(1, 2, bob);
        // A member without a live camera is reported without a video start.
        s.OnIndNewTerJoinConf(1, 3, listedTerminal(3, 6002, "ann"));
        // The own terminal's join is stored, and told to nobody.
        s.OnIndNewTerJoinConf(1, kListOwnTermId,
                              listedTerminal(kListOwnTermId, kListOwnSuid, "me"));
    });
    // Ann's line is not the end of the injection: the own terminal's join follows it, and settle()
    // sees to it that this was handled before its silence is checked.
    ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf(3"));
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.journal.lines(),
              (std::vector<std::string>{
                  "conf.onUserJoinIndication(6001,bob)", "conf.onUserVideoStart(6001,6)",
                  "conf.onUserAudioMute(6001)", "room.OnNewTermJoinConf(2,bob)",
                  "conf.onUserJoinIndication(6002,ann)", "room.OnNewTermJoinConf(3,ann)"}));
    EXPECT_EQ(streams.lines(), (std::vector<std::string>{"stream.onUserVideoStart(6001,0,6)",
                                                         "stream.onUserVideoStart(6001,1,6)"}))
        << "the live sources of camera devices, the card left out";
    EXPECT_FALSE(m.wc->IsAudioRecvChannelOpen(kListOwnTermId)) << "nobody listens to oneself";
    EXPECT_TRUE(m.wc->IsAudioRecvChannelOpen(2));
}

TEST(EngineTermListShare, AnEncodedScreenSubscriptionAsksForTheFullSizeShare)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    const int bob = m.mc->addBot(6001, "bob");
    ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf"));
    m.mc->botShare(bob, true, 2);
    ASSERT_TRUE(m.journal.waitFor("room.OnRecvDualVideoOpen"));
    ASSERT_TRUE(m.settle());
    m.mc->clearCommands();
    emvarin::clearCalls();
    auto *job = new ZQJobUserSelectScreen(m.wc);
    job->userId = 6001;
    job->subscribe = true;
    job->operation = 15;
    job->streamType = 1;
    m.wc->PostUserJob(job, true);
    ASSERT_TRUE(m.settle());
    // One subscription leads to two different numbers: the server is asked for type 11, the size,
    // while the media receive is started with mode 6, the frame kind. Collecting all the asks also
    // shows that just one was sent.
    std::vector<IFOSTREL::LoopbackCommand> asks;
    for (const auto &cmd : m.mc->commands())
        if (cmd.name == "CmdTermSelectAssistVideo")
            asks.push_back(cmd);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].num("type"), 11) << "the share's size, not its frame kind";
    EXPECT_EQ(asks[0].num("sharedId"), bob);
    const auto receives = emvarin::callsNamed("MediaCoreMulTalkStartDataShareReceive");
    ASSERT_EQ(receives.size(), 1u);
    EXPECT_EQ(receives[0].num("mode"), 6) << "encoded frames";
}
