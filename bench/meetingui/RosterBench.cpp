// A roster of 1,000 participants through the presenters the meeting window
// connects, fed as the room feeds them: from the library's thread, the
// room's forwarder reports each member's join and then the list, the room
// adapter hands the reports to the GUI thread, and the presenters update
// the real window and view components (participant list, chat, audio,
// video, moderator, sign-in and the rest, as the meeting program wires
// them) until the GUI thread has nothing left to do. Against it, the
// RapidJSON decode of the same roster as it arrives from the service (its
// terminal list, one object of eighteen fields a member). Goal: the
// presenters' handling at most 3 times the decode.
#include "bench/meetingui/MeetingBench.h"
#include "meetingui/chat/RChatComponent.h"
#include "meetingui/chat/RRealtimesubtitleComponent.h"
#include "meetingui/chat/RSignComponent.h"
#include "meetingui/chat/RVoteComponent.h"
#include "meetingui/mainwindow/RHandupComponent.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/mainwindow/RModeratorManageComponent.h"
#include "meetingui/mainwindow/RRecordComponent.h"
#include "meetingui/meetingcore/RCorvendRoomForwarder.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/participants/RAudientComponent.h"
#include "meetingui/participants/RParticipantComponent.h"
#include "meetingui/presenters/RMeetingPresenters.h"
#include "meetingui/presenters/tests/RenderFakes.h"
#include "meetingui/settings/RAudioComponent.h"
#include "meetingui/settings/RDeviceSettingComponent.h"
#include "meetingui/settings/RStaticspageComponent.h"
#include "meetingui/settings/RVideoComponent.h"
#include "meetingui/sharing/RShareComponent.h"
#include "platform/corelib/RApp.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <cstdlib>
#include <list>
#include <memory>
#include <string>
#include <thread>

namespace {

using namespace Zq::RDaveVOPresenter;
using namespace Zq::RDaveVOView;

constexpr int kMembers = 1000;
constexpr int kLocalId = 1;

std::string memberName(int i)
{
    return "member " + std::to_string(i);
}

// The room's terminal list as the service sends it.
const std::string &rosterText()
{
    static const std::string text = [] {
        std::string s = R"({"roomId":"80018001","term1sInfo":[)";
        for (int i = 0; i < kMembers; ++i) {
            if (i)
                s += ',';
            const std::string id = std::to_string(kLocalId + i);
            s +=
                R"({"termid":)" + id + R"(,"termname":")" + memberName(i) +
                R"(","ishandup":false,"suid":)" + id + R"(,"isonline":true,"isChair":)" +
                (i == 0 ? "true" : "false") + R"(,"ispro":0,"producttype":1,"ip":"10.1.)" +
                std::to_string(i / 250) + "." + std::to_string(i % 250) +
                R"(","usertype":0,"fromtype":0,"termtype":1,"termaction":0,)"
                R"("protocoltype":false,"bandwidth":false,"devicetype":1,"audiostate":)" +
                std::to_string(1 + i % 2) +
                R"(,"videostate":1,"audioDev":[],)"
                R"("videoDev":[{"id":"0","name":"Camera","state":1}],"isCoHost":false,"videPw":1})";
        }
        s += R"(],"term2sInfo":[],"audientsInfo":[]})";
        return s;
    }();
    return text;
}

rudvane::RUserInfo member(int i)
{
    rudvane::RUserInfo u;
    u.userId = kLocalId + i;
    u.userName = memberName(i);
    u.isOnLine = true;
    u.audioState = i % 2 ? rudvane::eRDevOff : rudvane::eRDevOn;
    u.videoState = rudvane::eRDevOn;
    u.termType = 1;
    u.listVideoInfo.push_back(rudvane::RUserVideoItem{0, "Camera", true});
    return u;
}

// The room's records: the local user, the chair, and the members as they
// have joined.
class RosterRoom : public presenterfakes::FakeRoom
{
public:
    rudvane::RResult getUserList(std::list<rudvane::RUserInfo> &list,
                                 rudvane::eRUserListType) override
    {
        list.clear();
        for (const auto &entry : users)
            list.push_back(entry.second);
        return {};
    }
    int getUserListCount(rudvane::eRUserListType) override { return int(users.size()); }
};

// Handles what the GUI thread has been handed, until nothing is left.
void settle()
{
    QEventLoop loop;
    for (int rounds = 0; rounds < 100000 && loop.processEvents(QEventLoop::AllEvents); ++rounds) {
    }
}

// The meeting window, its view components and the presenters over them, in
// a meeting the local user chairs.
struct Meeting
{
    QTemporaryDir dir;
    RosterRoom room;
    RRtcRoomCallBack adapter;
    RCorvendRoomForwarder forwarder;
    RAudioComponent audio;
    RHandupComponent handup;
    RVideoComponent video;
    RChatComponent chat;
    RParticipantComponent participants;
    RShareComponent share;
    RSignComponent sign;
    RVoteComponent vote;
    RRealtimesubtitleComponent subtitle;
    RDeviceSettingComponent deviceSetting;
    RStaticspageComponent statistics;
    RModeratorManageComponent moderator;
    RRecordComponent record;
    RAudientComponent audience;
    std::unique_ptr<RMainWindow> window = meetingbench::shownMeetingWindow(1280, 800);
    std::shared_ptr<Param> param = std::make_shared<Param>();
    std::unique_ptr<RMeetingPresenters> presenters;

    Meeting()
    {
        room.local = kLocalId;
        room.chair = true;
        room.addUser(kLocalId, memberName(0));
        forwarder.setListener(&adapter);
        param->roomCallBack = &adapter;
        param->roomControlMgr = &room;
        param->mainWindowView = window.get();
        param->audioView = &audio;
        param->handupView = &handup;
        param->videoView = &video;
        param->chatView = &chat;
        param->participantView = &participants;
        param->meetingShareView = &share;
        param->signView = &sign;
        param->voteView = &vote;
        param->subtitleView = &subtitle;
        param->deviceSettingView = &deviceSetting;
        param->staticsPageView = &statistics;
        param->moderatorView = &moderator;
        param->recordView = &record;
        param->audientView = &audience;
        presenters = std::make_unique<RMeetingPresenters>(param, dir.path());
        rudvane::RRoomInfo info;
        info.roomId = "80018001";
        forwarder.onRoomJoinConfirm(rudvane::RResult(), info);
        settle();
    }
    ~Meeting()
    {
        forwarder.setListener(nullptr);
        presenters.reset();
    }

    // The members other than the local user join, then the list is
    // complete; the room holds each member before its join is reported.
    __attribute__((noinline)) void feedRoster()
    {
        std::thread library([this] {
            for (int i = 1; i < kMembers; ++i) {
                forwarder.onUserJoinConfirm(member(i));
            }
            forwarder.onUserListConfirm(rudvane::RResult());
        });
        library.join();
        settle();
    }
};

void BM_RapidJsonDecode(benchmark::State &state)
{
    const std::string &text = rosterText();
    for (auto _ : state) {
        rapidjson::Document d;
        d.Parse(text.data(), text.size());
        if (d.HasParseError() || d["term1sInfo"].Size() != kMembers) {
            state.SkipWithError("the roster did not decode");
            return;
        }
        benchmark::DoNotOptimize(d);
    }
    state.SetItemsProcessed(state.iterations() * kMembers);
}

void BM_RosterThroughThePresenters(benchmark::State &state)
{
    // The decode is timed beside each roster (the machine's load changes).
    double oursNs = 0, decodeNs = 0;
    for (auto _ : state) {
        Meeting meeting;
        for (int i = 1; i < kMembers; ++i)
            meeting.room.users[kLocalId + i] = member(i);
        QElapsedTimer timer;
        timer.start();
        rapidjson::Document d;
        d.Parse(rosterText().data(), rosterText().size());
        benchmark::DoNotOptimize(d);
        decodeNs += double(timer.nsecsElapsed());
        timer.restart();
        meeting.feedRoster();
        const double o = double(timer.nsecsElapsed());
        oursNs += o;
        state.SetIterationTime(o / 1e9);
    }
    state.SetItemsProcessed(state.iterations() * kMembers);
    state.counters["decode_us"] = decodeNs / double(state.iterations()) / 1e3;
    state.counters["ratio"] = decodeNs > 0 ? oursNs / decodeNs : 0;
}

BENCHMARK(BM_RapidJsonDecode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RosterThroughThePresenters)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    // The presenters' settings and logs in a folder of the run's own.
    QTemporaryDir appDir;
    setenv(Zq::RApp::appDirEnvName(), appDir.path().toLocal8Bit().constData(), 1);
    return meetingbench::runMeetingBenchmarks(argc, argv, [](const benchratios::RatioReporter &t) {
        const char *name = "BM_RosterThroughThePresenters/iterations:5/manual_time";
        const double decode = t.ns("BM_RapidJsonDecode");
        const double ours = t.ns(name);
        if (decode <= 0 || ours <= 0)
            return;
        std::printf("\nRoster of %d (%zu bytes): RapidJSON decode %.0f us alone, through the "
                    "presenters %.1f ms: ratio %.2f to the decode timed beside each roster "
                    "(goal <= 3)\n",
                    kMembers, rosterText().size(), decode / 1e3, ours / 1e6,
                    t.counter(name, "ratio"));
    });
}
