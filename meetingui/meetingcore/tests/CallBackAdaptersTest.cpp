// The adapters of the facade's statistics, share, device and network reports: each
// report made on a library thread reaches a queued receiver on the GUI
// thread as the signal of its kind, in order, with the share and cascade
// start, close, pause and resume reports folded into state signals; the
// audio request is served on the reporting thread before it returns.
#include "meetingui/meetingcore/RRazUvodaDevCallBack.h"
#include "meetingui/meetingcore/RRtcAudioDevCallBack.h"
#include "meetingui/meetingcore/RRtcNetWorkCallback.h"
#include "meetingui/meetingcore/RRtcScreenShareCallBack.h"
#include "meetingui/meetingcore/RRtcStaticsPageCallBack.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace Zq::RDaveVOPresenter;

namespace {

// Runs the reports on a thread of their own, as the library does, and joins
// it: queued signals are delivered later, when the test waits for them.
void reportFromLibraryThread(const std::function<void()> &reports)
{
    // The calling thread blocks in join, so nothing queued for it can be delivered while the
    // reports run. Once join returns, whatever the reports wrote by reference can be read without
    // a lock.
    std::thread library(reports);
    library.join();
}

// Runs the calling thread's event loop until the log holds count entries, and gives false after 30
// seconds. The test is "at least", so a surplus entry does not fail here; the callers' comparison
// of the whole vector catches one delivered in the same pass.
bool waitFor(const std::vector<std::string> &seen, size_t count)
{
    return QTest::qWaitFor([&] { return seen.size() >= count; }, 30000);
}

} // namespace

// Each signal is turned into one line of text in a single log, so one vector comparison checks the
// kind of signal, its arguments and the order across kinds.
TEST(CallBackAdapters, ShareReportsBecomeStateSignalsInOrder)
{
    RRtcScreenShareCallBack adapter;
    // The context object of the connections. It lives on the test's thread, so queued slots run
    // there and the log is touched by one thread alone, without a lock.
    QObject gui;
    std::vector<std::string> seen;
    // The slots below copy this lambda, but every copy holds the same reference, so all of them
    // append to the one log.
    const auto note = [&seen](std::string text) { seen.push_back(std::move(text)); };
    // Four reports share this signal, and the number tells them apart: for user 41 start gives 1,
    // pause 2, resume 1 again and close 0.
    QObject::connect(
        &adapter, &RRtcScreenShareCallBack::signal_OtherShareStateChanged, &gui,
        [note](int user, rudvane::eShareState state) {
            note("other " + std::to_string(user) + " " + std::to_string(int(state)));
        },
        Qt::QueuedConnection);
    // The quotes make an empty name visible. Only the start report carries a name; pause, resume
    // and close arrive with an empty one, as in "cascade '' 2".
    QObject::connect(
        &adapter, &RRtcScreenShareCallBack::signal_CasRecvScreenShareStateChanged, &gui,
        [note](std::string name, rudvane::eShareState state) {
            note("cascade '" + name + "' " + std::to_string(int(state)));
        },
        Qt::QueuedConnection);
    // The success flag prints as 0 or 1, so a failed start with code 7 reads "start 0 7".
    QObject::connect(
        &adapter, &RRtcScreenShareCallBack::signal_ScreenShareStartConfirm, &gui,
        [note](rudvane::RResult r) {
            note("start " + std::to_string(r.bSuccess) + " " + std::to_string(r.iErrorCode));
        },
        Qt::QueuedConnection);
    QObject::connect(
        &adapter, &RRtcScreenShareCallBack::signal_CasRecvTermChangeNameConfirm, &gui,
        [note](std::string name) { note("renamed " + name); }, Qt::QueuedConnection);
    QObject::connect(
        &adapter, &RRtcScreenShareCallBack::signal_UserScreenShareApplyConfirm, &gui,
        [note](int user) { note("apply " + std::to_string(user)); }, Qt::QueuedConnection);
    // The flag prints as 0 or 1 beside the user: agreement for user 42 reads "reply 42 1".
    QObject::connect(
        &adapter, &RRtcScreenShareCallBack::signal_UserScreenShareApplyReply, &gui,
        [note](int user, bool agree) {
            note("reply " + std::to_string(user) + " " + std::to_string(agree));
        },
        Qt::QueuedConnection);
    QObject::connect(
        &adapter, &RRtcScreenShareCallBack::signal_ScreenShareConfigConfirm, &gui,
        [note](rudvane::RScreenConfig c) { note("config " + std::to_string(c.avType)); },
        Qt::QueuedConnection);
    QObject::connect(
        &adapter, &RRtcScreenShareCallBack::signal_AnnotationConfirm, &gui,
        [note](rudvane::RAnnotationInfo) { note("annotation"); }, Qt::QueuedConnection);
    QObject::connect(
        &adapter, &RRtcScreenShareCallBack::signal_AnnotationMarkChanged, &gui,
        [note](bool allow) { note("mark " + std::to_string(allow)); }, Qt::QueuedConnection);
    QObject::connect(
        &adapter, &RRtcScreenShareCallBack::signal_onStopScreenByChair, &gui,
        [note] { note("stopped by chair"); }, Qt::QueuedConnection);

    // Each row pairs a report with the line it must produce. The function takes the library's
    // callback interface, not the adapter, so a report goes in by the same virtual call the
    // library makes. A new row extends both the reports made and the lines expected.
    const std::vector<std::pair<std::function<void(rudvane::RScreenShareCallBack &)>, std::string>>
        table = {
            {[](auto &c) {
                 // A failure with a non-zero code is used so that both fields have to come
                 // through; a default-made result in its place could pass unnoticed.
                 rudvane::RResult r;
                 r.bSuccess = false;
                 r.iErrorCode = 7;
                 c.onScreenShareStartConfirm(r);
             },
             "start 0 7"},
            {[](auto &c) { c.onUserScreenShareStartConfirm(41); }, "other 41 1"},
            {[](auto &c) { c.onUserScreenSharePauseConfirm(41); }, "other 41 2"},
            {[](auto &c) { c.onUserScreenShareResumeConfirm(41); }, "other 41 1"},
            {[](auto &c) { c.onUserScreenShareCloseConfirm(41); }, "other 41 0"},
            {[](auto &c) { c.onCasRecvScreenShareStartConfirm("Far"); }, "cascade 'Far' 1"},
            {[](auto &c) { c.onCasRecvScreenSharePauseConfirm(); }, "cascade '' 2"},
            {[](auto &c) { c.onCasRecvScreenShareResumeConfirm(); }, "cascade '' 1"},
            {[](auto &c) { c.onCasRecvScreenShareCloseConfirm(); }, "cascade '' 0"},
            {[](auto &c) { c.onCasRecvTermChangeNameConfirm("Near"); }, "renamed Near"},
            {[](auto &c) { c.onUserScreenShareApplyConfirm(42); }, "apply 42"},
            {[](auto &c) {
                 // The record is local to the row and gone before the slot runs, so the signal has
                 // to carry its own copy.
                 rudvane::RScreenConfig config;
                 config.avType = 3;
                 c.onScreenShareConfigConfirm(config);
             },
             "config 3"},
            {[](auto &c) { c.onAnnotationConfirm(rudvane::RAnnotationInfo()); }, "annotation"},
            {[](auto &c) { c.onUserScreenShareApplyReply(42, true); }, "reply 42 1"},
            {[](auto &c) { c.onAnnotationMarkChanged(false); }, "mark 0"},
            {[](auto &c) { c.onStopScreenByChair(); }, "stopped by chair"},
        };
    // Taken from the table's second column, so the row order is also the order of delivery the
    // test demands.
    std::vector<std::string> expected;
    for (const auto &row : table)
        expected.push_back(row.second);
    // One thread makes all the reports in turn. Qt delivers events posted to one receiver in the
    // order they were posted, which is what makes the exact comparison below valid.
    reportFromLibraryThread([&] {
        for (const auto &row : table)
            row.first(adapter);
    });
    // A timeout ends the test here, before the comparison, which would only repeat the failure
    // with a partial log.
    ASSERT_TRUE(waitFor(seen, expected.size()));
    EXPECT_EQ(seen, expected);
}

// Unlike the other reports, this one lends a buffer that the receiver fills in place, so a queued
// slot would come too late. The test covers a request with no receiver and one with a direct
// receiver.
TEST(CallBackAdapters, AudioRequestIsServedBeforeTheCallReturns)
{
    RRtcScreenShareCallBack adapter;
    // There is no terminating zero, so the checks build their strings with an explicit length of
    // 4.
    char buffer[4] = {'a', 'b', 'c', 'd'};
    // Nobody connected: the buffer stays as lent.
    reportFromLibraryThread([&] { adapter.onNeedAudioData(buffer, sizeof buffer); });
    EXPECT_EQ(std::string(buffer, 4), "abcd");

    // Both are written on the reporting thread and read after it has been joined, so they need no
    // atomics.
    std::thread::id servedOn;
    int servedSize = 0;
    // The connection type matters: the adapter belongs to the test's thread, so an automatic
    // connection would see a foreign emitter and queue the call. Direct runs the slot inside the
    // emit, on the reporting thread.
    QObject::connect(
        &adapter, &RRtcScreenShareCallBack::signal_onNeedAudioData, &adapter,
        [&](char *data, int size) {
            servedOn = std::this_thread::get_id();
            servedSize = size;
            for (int i = 0; i < size; ++i)
                data[i] = 'z';
        },
        Qt::DirectConnection);
    std::thread::id libraryThread;
    std::string afterReturn;
    // The copy is taken on the reporting thread straight after the call, so a fill that happened
    // later could not show in it. Only 3 of the 4 bytes are offered: "abcd" becomes "zzzd", and
    // the last byte shows that the size was respected.
    reportFromLibraryThread([&] {
        libraryThread = std::this_thread::get_id();
        adapter.onNeedAudioData(buffer, 3);
        afterReturn.assign(buffer, 4);
    });
    EXPECT_EQ(afterReturn, "zzzd") << "the buffer was not filled before the call returned";
    EXPECT_EQ(servedSize, 3);
    // Equal ids prove that the slot ran on the reporting thread and was not handed to another
    // while the caller waited.
    EXPECT_EQ(servedOn, libraryThread);
}

// Three adapters report to one receiver from one thread, so the order holds across the adapters
// too and a single log can check them all.
TEST(CallBackAdapters, DeviceAndNetworkReportsPassUnchanged)
{
    RRtcAudioDevCallBack audio;
    RRazUvodaDevCallBack video;
    RRtcNetWorkCallback network;
    QObject gui;
    std::vector<std::string> seen;
    // Makes a slot that puts its own tag before the device id. The tag is kept as a bare pointer,
    // which holds because the callers pass string literals.
    const auto audioNote = [&seen](const char *what) {
        return [&seen, what](rudvane::RAudioInfo info) {
            seen.push_back(std::string(what) + " " + info.audioId);
        };
    };
    const auto q = Qt::QueuedConnection;
    QObject::connect(&audio, &RRtcAudioDevCallBack::sign_AudioRecordDevAddConfirm, &gui,
                     audioNote("rec+"), q);
    QObject::connect(&audio, &RRtcAudioDevCallBack::sign_AudioRecordDevRemoveConfirm, &gui,
                     audioNote("rec-"), q);
    QObject::connect(&audio, &RRtcAudioDevCallBack::sign_RecordDevDefaultChanageConfirm, &gui,
                     audioNote("rec="), q);
    QObject::connect(&audio, &RRtcAudioDevCallBack::sign_AudioPlayOutDevAddConfirm, &gui,
                     audioNote("play+"), q);
    QObject::connect(&audio, &RRtcAudioDevCallBack::sign_AudioPlayOutDevRemoveConfirm, &gui,
                     audioNote("play-"), q);
    QObject::connect(&audio, &RRtcAudioDevCallBack::sign_PlayOutDevDefaultChanageConfirm, &gui,
                     audioNote("play="), q);
    QObject::connect(
        &audio, &RRtcAudioDevCallBack::sign_AudioQualityLevel, &gui,
        [&seen](int level) { seen.push_back("quality " + std::to_string(level)); }, q);
    QObject::connect(
        &video, &RRazUvodaDevCallBack::sign_videoDevAddConfirm, &gui,
        [&seen](rudvane::RVideoInfo info) { seen.push_back("cam+ " + info.videoId); }, q);
    QObject::connect(
        &video, &RRazUvodaDevCallBack::sign_videoDevRemoveConfirm, &gui,
        [&seen](rudvane::RVideoInfo info) { seen.push_back("cam- " + info.videoId); }, q);
    QObject::connect(
        &network, &RRtcNetWorkCallback::sign_networkStatusConfirm, &gui,
        [&seen](rudvane::RNetWorkQuality n) {
            seen.push_back("net " + std::to_string(n.quality) + "/" + std::to_string(n.value));
        },
        q);

    // The same microphone goes through add, remove and default change, so only the tag differs.
    // Two signals crossed in the adapter would swap, for example, "rec+ mic1" and "rec- mic1".
    reportFromLibraryThread([&] {
        rudvane::RAudioInfo mic;
        mic.audioId = "mic1";
        audio.onAudioRecordDevAddConfirm(mic);
        audio.onAudioRecordDevRemoveConfirm(mic);
        audio.onRecordDevDefaultChanageConfirm(mic);
        rudvane::RAudioInfo speaker;
        speaker.audioId = "spk";
        audio.onAudioPlayOutDevAddConfirm(speaker);
        audio.onAudioPlayOutDevRemoveConfirm(speaker);
        audio.onPlayOutDevDefaultChanageConfirm(speaker);
        // Any level passes as it is.
        for (int level : {-5, 0, 999})
            audio.onAudioQualityChange(level);
        rudvane::RVideoInfo cam;
        cam.videoId = "cam0";
        video.onVideoDevAddConfirm(cam);
        video.onVideoDevRemoveConfirm(cam);
        // The two fields get different numbers, so a mix-up would show: the line must read "net
        // 3/250".
        rudvane::RNetWorkQuality quality;
        quality.quality = 3;
        quality.value = 250;
        network.onNetworkStatusConfirm(quality);
    });
    const std::vector<std::string> expected = {
        "rec+ mic1",  "rec- mic1", "rec= mic1",   "play+ spk", "play- spk", "play= spk",
        "quality -5", "quality 0", "quality 999", "cam+ cam0", "cam- cam0", "net 3/250"};
    ASSERT_TRUE(waitFor(seen, expected.size()));
    EXPECT_EQ(seen, expected);
}

// The statistics reach a queued receiver on the GUI thread as copies made
// while the library's records still lived; an empty list of received
// streams is a report too.
TEST(CallBackAdapters, StatisticsCrossToTheGuiThreadAsCopies)
{
    RRtcStaticsPageCallBack adapter;
    QObject gui;
    std::vector<std::string> seen;
    const auto note = [&seen](std::string text) { seen.push_back(std::move(text)); };
    QObject::connect(
        &adapter, &RRtcStaticsPageCallBack::sign_VideoSendStats, &gui,
        [note](rudvane::RStreamType type, rudvane::RVideoSendStats s) {
            note("send " + std::to_string(int(type)) + " " + std::to_string(s.width) + "x" +
                 std::to_string(s.height));
        },
        Qt::QueuedConnection);
    // One report gives one line however many streams it lists: each adds a space, its name and its
    // user id, and an empty list leaves the bare word "recv".
    QObject::connect(
        &adapter, &RRtcStaticsPageCallBack::sign_VideoRecvStats, &gui,
        [note](std::list<rudvane::RVideoRecvStats> list) {
            std::string text = "recv";
            for (const auto &r : list)
                text += " " + r.name + ":" + std::to_string(r.userId);
            note(text);
        },
        Qt::QueuedConnection);
    QObject::connect(
        &adapter, &RRtcStaticsPageCallBack::sign_VideoCaptureCapabilityStats, &gui,
        [note](rudvane::RVideoCaptureCapability c) { note("capture " + c.collectionType); },
        Qt::QueuedConnection);
    QObject::connect(
        &adapter, &RRtcStaticsPageCallBack::sign_AudioSendStats, &gui,
        [note](rudvane::RAudioSendStats s) { note("audio " + std::to_string(s.sampleRate)); },
        Qt::QueuedConnection);
    QObject::connect(
        &adapter, &RRtcStaticsPageCallBack::sign_AudioRecvStats, &gui,
        [note](rudvane::RAudioRecvStats s) { note("heard " + std::to_string(s.userId)); },
        Qt::QueuedConnection);
    QObject::connect(
        &adapter, &RRtcStaticsPageCallBack::sign_ScreenSendStats, &gui,
        [note](rudvane::RScreenSendStats s) { note("share " + std::to_string(s.frameRate)); },
        Qt::QueuedConnection);
    QObject::connect(
        &adapter, &RRtcStaticsPageCallBack::sign_ScreenRecvStats, &gui,
        [note](rudvane::RScreenRecvStats s) { note("shared " + std::to_string(s.userId)); },
        Qt::QueuedConnection);
    QObject::connect(
        &adapter, &RRtcStaticsPageCallBack::sign_VideoSendBweStats, &gui,
        [note](rudvane::RVideoSendBweStats s) { note("up " + std::to_string(s.bandwidth)); },
        Qt::QueuedConnection);
    QObject::connect(
        &adapter, &RRtcStaticsPageCallBack::sign_VideoRecvBweStats, &gui,
        [note](rudvane::RVideoRecvBweStats s) { note("down " + std::to_string(s.bandwidth)); },
        Qt::QueuedConnection);

    // This is 8589934599, beyond 32 bits; an id cut to 32 bits on the way would arrive as 7. Being
    // a const integer with a constant initialiser, it can be read in the lambda below without
    // being captured.
    const int64_t bigId = (int64_t{1} << 33) + 7;
    reportFromLibraryThread([&adapter] {
        // Calling through the library's observer type checks the overrides the library itself
        // would reach.
        rudvane::RMediaStatsObserver &observer = adapter;
        {
            // The records go away before the signals are delivered.
            rudvane::RVideoSendStats s;
            s.width = 1280;
            s.height = 720;
            // The high stream's enumerator prints as 2, which gives "send 2 1280x720".
            observer.onVideoSendStats(rudvane::eRStreamHigh, s);
            std::list<rudvane::RVideoRecvStats> list(2);
            list.front().name = "Ada";
            list.front().userId = 9001;
            list.back().name = "Bo";
            list.back().userId = bigId;
            observer.onVideoRecvStats(list);
            // Must still emit, as it counts towards the ten lines awaited below.
            observer.onVideoRecvStats({});
            rudvane::RVideoCaptureCapability c;
            c.collectionType = "camera";
            observer.onVideoCaptureCapabilityStats(c);
            rudvane::RAudioSendStats a;
            a.sampleRate = 48000;
            observer.onAudioSendStats(a);
            rudvane::RAudioRecvStats h;
            h.userId = bigId;
            observer.onAudioRecvStats(h);
            rudvane::RScreenSendStats share;
            share.frameRate = 15;
            observer.onScreenSendStats(share);
            rudvane::RScreenRecvStats shared;
            shared.userId = 9002;
            observer.onScreenRecvStats(shared);
            rudvane::RVideoSendBweStats up;
            up.bandwidth = 4000;
            observer.onVideoSendBweStats(up);
            rudvane::RVideoRecvBweStats down;
            down.bandwidth = 3000;
            observer.onVideoRecvBweStats(down);
        }
    });
    // Ten calls are made above, the two lists of received streams counted separately. Adding a
    // report means raising this number as well as extending the expected lines.
    ASSERT_TRUE(waitFor(seen, 10));
    const std::string big = std::to_string(bigId);
    EXPECT_EQ(seen, (std::vector<std::string>{"send 2 1280x720", "recv Ada:9001 Bo:" + big, "recv",
                                              "capture camera", "audio 48000", "heard " + big,
                                              "share 15", "shared 9002", "up 4000", "down 3000"}));
    // The records are known by the names the signals print them with.
    EXPECT_EQ(QMetaType::type("RVideoSendStats"), qMetaTypeId<rudvane::RVideoSendStats>());
    // The lookup by name gives 0 for a name that was never registered, so equality shows that the
    // unqualified spelling leads to the same type id as the namespaced type.
    EXPECT_EQ(QMetaType::type("std::list<RVideoRecvStats>"),
              qMetaTypeId<std::list<rudvane::RVideoRecvStats>>());
    EXPECT_EQ(QMetaType::type("RStreamType"), qMetaTypeId<rudvane::RStreamType>());
}
