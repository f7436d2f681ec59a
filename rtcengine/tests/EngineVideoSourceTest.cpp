// Video sources of the terminals in a meeting: added, removed, replaced
// with a device change, and cameras the chair opens or closes, the own
// terminal's included.

#include "rtcengine/managers/ZQVideSteamCallback.h"
#include "rtcengine/tests/EngineSceneFixture.h"

using namespace scenes;
using IFOSTREL::IFostrelInfoSink;

namespace {

// The video-stream callback, writing into the meeting's journal.
class StreamLines : public ZQVideSteamCallback
{
public:
    explicit StreamLines(Journal &j)
        : journal_(j)
    {}
    void onUserVideoStart(uint64_t id, int32_t src, ZQVideoProfileType p) override
    {
        journal_.add("stream.onUserVideoStart(" + std::to_string(id) + "," + std::to_string(src) +
                     "," + std::to_string(static_cast<int>(p)) + ")");
    }
    void onUserVideoStop(uint64_t id, int32_t src) override
    {
        journal_.add("stream.onUserVideoStop(" + std::to_string(id) + "," + std::to_string(src) +
                     ")");
    }

private:
    Journal &journal_;
};

IFOSTREL::SourceRecord source(int id, const std::string &name, bool live = false)
{
    return {id, name, 0, live};
}

// Lists every device of a terminal as "kind:[src name live]...".
std::vector<std::string> devices(const TermInfo &t)
{
    std::vector<std::string> out;
    for (const auto &d : t.devices) {
        std::string s = std::to_string(d.kind) + ":";
        for (const auto &src : d.sources)
            s += "[" + std::to_string(src.srcid) + " " + src.name + (src.isOnLive ? " on" : "") +
                 "]";
        out.push_back(s);
    }
    return out;
}

class VideoSources : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m.ready());
        m.wc->SetStreamCallBack(&stream);
        m.wc->SetDevInfos(
            {TermDeviceInfo{1, {{0, "own camera", 0, true}, {1, "own hdmi", 0, true}}}});
        joinAndAdmit(m);
        // Bob (2): one camera with source 0.
        m.mc->addBot(6001, "bob");
        ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf(2"));
        ASSERT_TRUE(m.settle());
        m.journal.clear();
    }
    void TearDown() override { m.wc->SetStreamCallBack(nullptr); }

    Meeting m;
    StreamLines stream{m.journal};
};

} // namespace

TEST_F(VideoSources, SourcesAreAddedToEveryCameraAndRemovedWithTheirChannels)
{
    // A second camera device for bob: an added source goes into both.
    m.wc->TermAt(2)->devices.push_back(TermDeviceInfo{1, {}});
    m.mc->inject([](IFostrelInfoSink &s) {
        s.OnIndTerNewVideoSourceJoined(1, 1, 2, {source(3, "doc")},
                                       {source(0, "bob camera"), source(3, "doc")});
        s.OnIndTerNewVideoSourceJoined(1, 1, 9, {source(1, "x")}, {}); // not in the meeting
    });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(devices(*m.wc->TermAt(2)), (std::vector<std::string>{
                                             "1:[0 bob camera on][3 doc]",
                                             "1:[3 doc]",
                                         }));
    // Bob's source 3 is received; removing it closes its channel.
    m.wc->termIdList[0] = 2 << 8 | 3;
    m.wc->selectedStreamCount = 1;
    emvarin::clearCalls();
    m.mc->inject([](IFostrelInfoSink &s) {
        s.OnIndTerVideoSourceLeave(1, 1, 2, {source(3, "doc")}, {source(0, "bob camera")});
    });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(devices(*m.wc->TermAt(2)), (std::vector<std::string>{
                                             "1:[0 bob camera]",
                                             "1:[0 bob camera]",
                                         }));
    const auto removed = emvarin::callsNamed("MediacoreMulTalkRemoveRecStream");
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].num("termId"), 2);
    EXPECT_EQ(removed[0].num("srcId"), 3);
    EXPECT_EQ(m.wc->selectedStreamCount, 0);
    // Nothing remains: the devices go; the next source makes a camera.
    m.mc->inject([](IFostrelInfoSink &s) {
        s.OnIndTerVideoSourceLeave(1, 1, 2, {source(0, "bob camera")}, {});
        s.OnIndTerNewVideoSourceJoined(1, 1, 2, {source(5, "new")}, {source(5, "new")});
    });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(devices(*m.wc->TermAt(2)), (std::vector<std::string>{"1:[5 new]"}));
    EXPECT_EQ(m.journal.lines(), (std::vector<std::string>{
                                     "room.OnVideoSourceAdd(2,[3 doc 0],[0 bob camera 0][3 doc 0])",
                                     "room.OnVideoSourceRemove(2,[3 doc 0],[0 bob camera 0])",
                                     "room.OnVideoSourceRemove(2,[0 bob camera 0],)",
                                     "room.OnVideoSourceAdd(2,[5 new 0],[5 new 0])",
                                 }));
}

TEST_F(VideoSources, ADeviceChangeReselectsTheSourcesThatStayLive)
{
    m.wc->TermAt(2)->presets = {{1, 0, "door"}};
    // Bob's source 3 is received and stays live in the new list; source 4
    // was live but is not any more.
    m.wc->termIdList[0] = 2 << 8 | 3;
    m.wc->termIdList[1] = 2 << 8 | 4;
    m.wc->selectedStreamCount = 2;
    m.mc->inject([](IFostrelInfoSink &s) {
        IFOSTREL::DeviceChangeRecord change;
        change.oldSources = {source(3, "a", true), source(4, "b", true)};
        change.newSources = {source(3, "a2", true), source(4, "b2", false)};
        EXPECT_TRUE(s.OnIndTerChangeDeviceInfos(1, 1, 2, change));
    });
    ASSERT_TRUE(m.journal.waitFor("room.OnIndSameAccountIntoMeetingDevicesChangeInfo"));
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(devices(*m.wc->TermAt(2)), (std::vector<std::string>{"1:", "1:[3 a2 on][4 b2]"}));
    ASSERT_EQ(m.wc->TermAt(2)->presets.size(), 1u) << "no new presets: the old ones stay";
    EXPECT_EQ(m.journal.lines(),
              (std::vector<std::string>{
                  "room.OnIndSameAccountIntoMeetingDevicesChangeInfo(2,[3 a 0][4 b 0]->[3 a2 0][4 "
                  "b2 0],presets 0->0)",
                  // the reselection's result, as every subscription reports it
                  "conf.onUserVideoSubscribe(6001,0)",
              }));
    // The re-selection of source 3 went out as a video selection.
    EXPECT_GE(m.mc->count("SelectVideo"), 1);
}

TEST_F(VideoSources, TheChairOpensAndClosesCameras)
{
    const int own = m.wc->GetOwnTermId();
    m.mc->inject([own](IFostrelInfoSink &s) {
        s.OnIndTersCloseCamera(1, own, 2, {0});
        s.OnIndTersOpenCamera(1, own, 2, {0});
        s.OnIndTersOpenCamera(1, own, own, {0, 1});
        s.OnIndTersCloseCamera(1, own, own, {1});
        s.OnIndTersOpenCamera(1, own, 9, {0}); // not in the meeting
        s.OnIndTersOpenCamera(1, own, 2, {});  // nothing to open
    });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.journal.lines(), (std::vector<std::string>{
                                     "stream.onUserVideoStop(6001,0)",
                                     "conf.onUserVideoStop(6001)",
                                     "stream.onUserVideoStart(6001,0,6)",
                                     "conf.onUserVideoStart(6001,6)",
                                     "stream.onUserVideoStart(5001,0,6)",
                                     "conf.onUserVideoStart(5001,6)",
                                     "stream.onUserVideoStart(5001,1,6)",
                                     "stream.onUserVideoStop(5001,1)",
                                 }));
    EXPECT_EQ(devices(*m.wc->TermAt(2)), (std::vector<std::string>{"1:[0 bob camera on]"}));
    EXPECT_EQ(m.wc->TermAt(2)->sources[0].value, 0);
    const auto own_devices = m.wc->GetDevInfos();
    ASSERT_EQ(own_devices.size(), 1u);
    EXPECT_TRUE(own_devices.front().sources.back().isOnLive) << "the local list is not changed";
}

TEST(EngineDevices, ACameraNamedTwiceIsListedOnce)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    m.wc->setDevName(true, "USB camera");
    m.wc->setDevName(true, "USB camera");
    m.wc->setDevName(false, "other");
    m.wc->setDevName(true, "");
    std::string name;
    EXPECT_TRUE(m.wc->GetDevInfos().size() == 1u);
    EXPECT_TRUE(m.wc->GetDefaultDev(&name));
    EXPECT_EQ(name, "");
    m.wc->setDevName(true, "HD camera");
    EXPECT_EQ(m.wc->GetDevInfos().size(), 2u);
}
