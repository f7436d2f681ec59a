#include "rtcengine/workcentre/ProcessesTimer.h"

#include "platform/webrtckit/EventWrapper.h"
#include "platform/webrtckit/ThreadWrapper.h"
#include "rtcengine/jobs/ZQJobBase.h"
#include "rtcengine/managers/ZQMediaStatsObserver.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace VimoroRtc {

namespace {

// The period's report runs on the worker thread, where the terminal table
// that names the senders is written: the statistics thread only keeps time.
class ReportMediaStatsJob : public ZQJobBase
{
public:
    explicit ReportMediaStatsJob(ShareWorkCenter *wc)
        : ZQJobBase(wc)
    {}
    int Execute() override
    {
        if (conference->GetEngStatus() == GSTATUS_INCONF && conference->HasMediaStatsTimer())
            ProcessesTimer::Report(conference);
        return 0;
    }
};

} // namespace

ProcessesTimer::ProcessesTimer(ShareWorkCenter *conference, unsigned long waitMs)
    : conference_(conference)
    , waitMs_(waitMs)
{
    startTimer();
}

ProcessesTimer::~ProcessesTimer()
{
    stopTimer();
    Zq::RMutexLocker guard(lock_);
    timers_.clear();
}

int ProcessesTimer::startTimer()
{
    ZQ_INFO("ProcessesTimer::startTimer: ProcessesTimer thread Start.");
    event_ = webrtc::EventWrapper::Create();
    thread_ = webrtc::ThreadWrapper::CreateThread(&ProcessesTimer::Run, this,
                                                  webrtc::kNormalPriority, "ZQengineTimer");
    if (thread_)
        thread_->Start();
    return 0;
}

int ProcessesTimer::stopTimer()
{
    ZQ_INFO("ProcessesTimer::stopTimer: ProcessesTimer thread Stop.");
    if (thread_) {
        thread_->SetNotAlive();
        if (event_)
            event_->Set();
        if (!thread_->Stop())
            ZQ_ERROR("%s: could not stop ProcessesTimer thread", "ProcessesTimer::stopTimer");
        thread_.reset();
    }
    event_.reset();
    return 0;
}

int ProcessesTimer::SetTimer(int id, int intervalMs)
{
    Zq::RMutexLocker guard(lock_);
    timers_.remove_if([id](const Entry &e) { return e.id == id; });
    // The first report comes at the first check: the last run lies an
    // interval in the past.
    timers_.push_back({id, intervalMs, conference_->NowMilliseconds() - 4000});
    return 0;
}

int ProcessesTimer::KillTimer(int id)
{
    if (event_)
        event_->Set();
    Zq::RMutexLocker guard(lock_);
    if (timers_.empty())
        return -1;
    timers_.remove_if([id](const Entry &e) { return e.id == id; });
    return 0;
}

size_t ProcessesTimer::TimerCount() const
{
    Zq::RMutexLocker guard(lock_);
    return timers_.size();
}

bool ProcessesTimer::Run(void *obj)
{
    return static_cast<ProcessesTimer *>(obj)->Step();
}

bool ProcessesTimer::Step()
{
    if (!event_ || event_->Wait(waitMs_) != webrtc::kEventTimeout)
        return true;
    bool empty;
    {
        Zq::RMutexLocker guard(lock_);
        empty = timers_.empty();
    }
    if (empty) {
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::min<unsigned long>(waitMs_, 500)));
        return true;
    }
    Zq::RMutexLocker guard(lock_);
    for (Entry &e : timers_) {
        const int64_t now = conference_->NowMilliseconds();
        if (static_cast<int32_t>(now - e.lastRun) < static_cast<int32_t>(e.interval))
            continue;
        if ((e.id == 1 || e.id == 2) && conference_->GetMedia())
            conference_->PostUserJob(new ReportMediaStatsJob(conference_), true);
        e.lastRun = now;
    }
    return true;
}

// One period's report, in the observer's order. It runs with the observer
// held (ShareWorkCenter::ReportToMediaStatsObserver), so that one replaced or
// removed meanwhile is not called after the caller was told it was.
void ProcessesTimer::Report(ShareWorkCenter *conference)
{
    if (!conference->GetMedia())
        return;
    const EmvStatus *st = conference->GetMedia()->MediaGetStatus();
    if (!st)
        return;
    conference->ReportToMediaStatsObserver(
        [&](ZQMediaStatsObserver *observer) { ReportTo(conference, *st, observer); });
}

void ProcessesTimer::ReportTo(ShareWorkCenter *conference, const EmvStatus &status,
                              ZQMediaStatsObserver *observer)
{
    const EmvStatus *st = &status;
    const int sampleRate = conference->GetAudioSampleRate();
    // Received audio; terminal id 1 is reported as user 0.
    std::list<ZQAudioRecvStats> audios;
    for (int i = 0; i < st->recvCount && i < EMV_MAX_STATUS_STREAMS; ++i) {
        const EmvRecvStreamStatus &r = st->recv[i];
        if (r.type != 0)
            continue;
        ZQAudioRecvStats a;
        a.userid = r.termId == 1 ? 0 : conference->UserIdOfTermOffWorker(r.termId);
        a.bitRate = r.bitrate;
        a.recCodecChs = 5;
        a.sampleRate = st->audioSampleRate;
        ZQ_INFO(" Recv audio  (%s)(termid:%d)(userid: %llu,bitRate: %lld ,sampleRate:%d "
                ",recCodecChs:%d )",
                "opus", r.termId, static_cast<unsigned long long>(a.userid),
                static_cast<long long>(a.bitRate), a.sampleRate, a.recCodecChs);
        observer->onAudioRecvStats(a);
        audios.push_back(a);
    }
    observer->onAudioRecvStatsList(audios);
    // Received video, then the received screen share among them.
    std::list<ZQVideoRecvStats> videos;
    for (int i = 0; i < st->recvCount && i < EMV_MAX_STATUS_STREAMS; ++i) {
        const EmvRecvStreamStatus &r = st->recv[i];
        if (r.type == 0)
            continue;
        ZQVideoRecvStats v;
        v.userId = conference->UserIdOfTermOffWorker(r.termId);
        v.recvBitrate = r.bitrate;
        v.loseRate = static_cast<float>(r.lossFraction * 100 / 255);
        v.width = r.width;
        v.height = r.height;
        v.framerate = r.fps;
        v.codecType = 1;
        v.mediaKind = 1;
        ZQ_INFO(" Recv video (userId:%llu codecType:%d)(recvBitrate:%lld, loseRate:%f)(%d, %d, %d)",
                static_cast<unsigned long long>(v.userId), v.codecType,
                static_cast<long long>(v.recvBitrate), v.loseRate, v.framerate, v.width, v.height);
        observer->onVideoRecvStreamStats(v);
        videos.push_back(v);
    }
    ZQScreenRecvStats screen;
    screen.userId = conference->UserIdOfTermOffWorker(st->screenRecvTermId);
    screen.recvBitrate = st->screenRecv.bitrate;
    screen.loseRate = static_cast<float>(static_cast<int>(st->screenRecvLoss * 100.0f / 255.0f));
    screen.width = st->screenRecv.width;
    screen.height = st->screenRecv.height;
    screen.framerate = st->screenRecv.fps;
    screen.codecType = 1;
    if (screen.userId != 0) {
        ZQVideoRecvStats v;
        v.userId = screen.userId;
        v.recvBitrate = screen.recvBitrate;
        v.loseRate = screen.loseRate;
        v.width = screen.width;
        v.height = screen.height;
        v.framerate = screen.framerate;
        v.codecType = 1;
        v.mediaKind = 2;
        ZQ_INFO(" Recv datashare (userId:%llu codecType:%d)(recvBitrate:%lld, loseRate:%f)(%d, %d, "
                "%d)",
                static_cast<unsigned long long>(v.userId), v.codecType,
                static_cast<long long>(v.recvBitrate), v.loseRate, v.framerate, v.width, v.height);
        videos.push_back(v);
    }
    observer->onVideoRecvStats(videos);
    ZQ_INFO(" Recv datashare (userId:%llu codecType:%d)(recvBitrate:%lld loseRate:%f)(%d, %d, %d)",
            static_cast<unsigned long long>(screen.userId), screen.codecType,
            static_cast<long long>(screen.recvBitrate), screen.loseRate, screen.framerate,
            screen.width, screen.height);
    observer->onScreenRecvStats(screen);
    ZQAudioSendStats audio;
    audio.sendBitrate = st->audioSendBitrate;
    audio.codecType = 5;
    audio.sampleRate = sampleRate;
    ZQ_INFO(" Send audio  (codecType:%d),(sampleRate:%d sendBitrate:%d)", audio.codecType,
            audio.sampleRate, st->audioSendBitrate);
    ZQ_INFO("conference->m_pMediaStatObserver->onAudioSendStats SendAudioStatsInfo start");
    observer->onAudioSendStats(audio);
    ZQ_INFO("conference->m_pMediaStatObserver->onAudioSendStats SendAudioStatsInfo end");
    ZQVideoSendStats layers[3];
    for (int i = 0; i < 3; ++i) {
        layers[i].bitrate = st->layers[i].bitrate;
        layers[i].width = st->layers[i].width;
        layers[i].height = st->layers[i].height;
        layers[i].framerate = st->layers[i].fps;
        layers[i].codecType = 1;
    }
    ZQ_INFO(" Send video  (codecType:%d)(L framerate:%d,bitrate:%d,%d, %d)(M framerate:%d,"
            "bitrate:%d,%d, %d) (H framerate:%d,bitrate:%d,%d, %d)",
            1, layers[0].framerate, static_cast<int>(layers[0].bitrate), layers[0].width,
            layers[0].height, layers[1].framerate, static_cast<int>(layers[1].bitrate),
            layers[1].width, layers[1].height, layers[2].framerate,
            static_cast<int>(layers[2].bitrate), layers[2].width, layers[2].height);
    for (int i = 0; i < 3; ++i)
        observer->onVideoSendStats(static_cast<ZQStreamType>(i), layers[i]);
    observer->onVideoSendStatsDone(layers[2]);
    ZQScreenSendStats share;
    share.sendBitrate = st->screenSend.bitrate;
    share.width = st->screenSend.width;
    share.height = st->screenSend.height;
    share.framerate = st->screenSend.fps;
    share.codecType = 1;
    observer->onScreenSendStats(share);
    if (share.width > 0)
        ZQ_INFO(" Send datashare  (codecType:%d)(framerate:%d,sendBitrate:%d,width:%d, height:%d)",
                share.codecType, share.framerate, static_cast<int>(share.sendBitrate), share.width,
                share.height);
    ZQVideoSendBweStats sendBwe;
    sendBwe.estimate = st->sendBandwidth;
    observer->onVideoSendBweStats(sendBwe);
    ZQVideoRecvBweStats recvBwe;
    recvBwe.estimate = st->recvBandwidth;
    observer->onVideoRecvBweStats(recvBwe);
}

} // namespace VimoroRtc
