/*
 * Checks the pictures and sound the application supplies and passes them into the engine's
 * conference. Frames from inputLocalVideoStream go through preprocessFrame and shared content goes
 * through shareFrameGoes; both consult the cache about the conference before asking a frame-rate
 * filter, and each filter has its own lock. Frames that pass are counted per stream and described
 * by plane pointers, without copying pixels. Control calls are forwarded to interfaces looked up
 * at the time of the call, so each caller has to handle a null one.
 */
#include "rtcbusiness/meeting/facade/RVideoProcess.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/room/IZentrolConference.h"
#include "rtcbusiness/meeting/room/IZentrolConferenceControl.h"
#include "rtcbusiness/meeting/room/ZQSdk.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcAudioDevices.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"

#include <climits>
#include <cstdint>

namespace Zq::RRtc {

namespace {

// inputVideoRawStream also answers this for a frame it refuses, so there -1 does not prove that
// the engine is absent.
constexpr int kNoEngine = -1;
// The streams of the conference's video input.
constexpr int kShareStream = 0;
constexpr int kCameraStream = 1;
// The first frames a share filter lets through a second until the
// conference sets the share's own rate.
constexpr unsigned kShareRate = 10;

// Null while no SDK is current. The pointer is used for one call and not stored, so an SDK that
// comes or goes is noticed at the next call.
ZQ::IZentrolConference *conference()
{
    ZQ::ZQSdk *sdk = ZQ::ZQSdk::current();
    return sdk ? sdk->ConferenceInterface() : nullptr;
}

ZQ::IZentrolConferenceControl *control()
{
    ZQ::ZQSdk *sdk = ZQ::ZQSdk::current();
    return sdk ? sdk->ConferenceControlInterface() : nullptr;
}

RRtcAudioDevices *audioDevices()
{
    RRtcEnginePort *port = RRtcEnginePort::installed();
    return port ? port->audioDevices() : nullptr;
}

// Odd sizes round up, so the last column and row still have chroma samples: 5 by 3 gives 3 * 2 = 6
// bytes for each chroma plane.
int64_t chromaSize(int width, int height)
{
    return int64_t((width + 1) / 2) * ((height + 1) / 2);
}

// The upper bound also keeps the later narrowing to 32 bits within range: 8192 by 8192 is
// 67,108,864 luma bytes.
bool frameSize(int width, int height)
{
    return width > 0 && height > 0 && width <= 8192 && height <= 8192;
}

// The planes of a 4:2:0 frame, with the sizes its width and height give.
VimoroRtc::ZQMediaData planesOf(const unsigned char *y, const unsigned char *u,
                                const unsigned char *v, int width, int height)
{
    VimoroRtc::ZQMediaData d;
    // The engine's record takes non-const pointers, hence the casts. The pixels stay in the
    // caller's buffers, which must remain valid while the engine reads them.
    d.y = const_cast<uint8_t *>(y);
    d.u = const_cast<uint8_t *>(u);
    d.v = const_cast<uint8_t *>(v);
    // For 640 by 360 this gives 230,400 luma bytes and 320 * 180 = 57,600 bytes for each chroma
    // plane.
    d.yValue = static_cast<int32_t>(int64_t(width) * height);
    d.uValue = d.vValue = static_cast<int32_t>(chromaSize(width, height));
    return d;
}

} // namespace

RVideoProcess::RVideoProcess(RRtcMasterControl *ctrl, const RClock &clock)
    : m_ctrl(ctrl)
    , m_input(clock)
    , m_second(clock)
{
    RMutexLocker hold(m_secondLock);
    m_second.setTargetFrameRate(kShareRate);
}

int RVideoProcess::preprocessFrame(int width, int height, bool &handOn)
{
    // Cleared first, so each early return holds the frame back. A frame held back still returns 0,
    // which means callers must test handOn as well as the return value.
    handOn = false;
    RRazUvodaCache *c = m_ctrl ? m_ctrl->cache() : nullptr;
    if (!c)
        return -1;
    if (!frameSize(width, height) || c->selectConfActivity() != 2)
        return 0;
    const uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    // Starts false, so an own terminal that the cache does not visit counts as having its video
    // closed.
    bool open = false;
    c->visitTermState(own, [&](const Zq::RRazUvodaItemState &state) {
        open = own != 0 && state.videoState() == Zq::Open;
    });
    if (!open)
        return 0;
    // Every frame counts for the rates the monitor reads; the filter decides
    // only while the monitor steers it.
    const bool steered = m_ctrl->getMonitorThread() != nullptr;
    RMutexLocker hold(m_inputLock);
    // Counted before the drop decision, so the incoming rate reflects what the camera delivers and
    // not what is passed on.
    m_input.updateIncomingFrameRate();
    // Without a monitor thread the condition is settled before dropFrame is called, so the filter
    // is not asked and the frame passes.
    if (!steered || !m_input.dropFrame()) {
        handOn = true;
    } else {
        ++m_dropped;
        if (m_dropped != m_reportedDrops)
            rtraceLog(1, "RVideoProcess::preprocess_frame::drop video::2count:{0}", 1);
    }
    m_reportedDrops = m_dropped;
    return 0;
}

void RVideoProcess::inputLocalVideoStream(unsigned char *y, unsigned char *u, unsigned char *v,
                                          int width, int height, bool)
{
    bool handOn = false;
    // The planes are tested first, so a frame lacking one never reaches the filter's count. A zero
    // from preprocessFrame also proves that m_ctrl is not null, which the code below relies on.
    if (!y || !u || !v || preprocessFrame(width, height, handOn) != 0 || !handOn)
        return;
    // The camera's frames are the own terminal's primary source.
    int source = 0;
    if (RRazUvodaCache *c = m_ctrl->cache()) {
        const uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
        c->visitTermState(own, [&](const Zq::RRazUvodaItemState &state) {
            // A negative id means no primary source is known, and source 0 stays in use.
            const int primary = state.selectPrimryVideoId();
            if (primary >= 0)
                source = primary;
        });
    }
    ++m_handed[kCameraStream];
    if (ZQ::IZentrolConference *conf = conference())
        conf->InputVideoFrame(kCameraStream, source, planesOf(y, u, v, width, height), width,
                              height);
}

bool RVideoProcess::shareFrameGoes()
{
    RRazUvodaCache *c = m_ctrl ? m_ctrl->cache() : nullptr;
    // The conference and share states are checked before the filter, so frames arriving while
    // nothing is shared do not count towards the share's rate.
    if (!c || c->selectConfActivity() != 2 || c->selectProjectorState() != 2)
        return false;
    const uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    // Zero is tested separately because two zero ids would compare equal and pass for this
    // terminal being the sharer.
    if (own == 0 || own != c->selectConfTermIdByType(Zq::eTerminalType_Sharer))
        return false;
    RMutexLocker hold(m_secondLock);
    // This is more than a query: each call counts one incoming frame and may use up a filter
    // decision, so it must be made once per frame.
    m_second.updateIncomingFrameRate();
    return !m_second.dropFrame();
}

int RVideoProcess::setVideoRawStream(unsigned char *y, unsigned char *u, unsigned char *v,
                                     int width, int height, int)
{
    // shareFrameGoes comes last, so malformed frames do not count in the filter. The return is 0
    // whether the frame is refused, dropped or handed on.
    if (!y || !u || !v || !frameSize(width, height) || !shareFrameGoes())
        return 0;
    ++m_handed[kShareStream];
    if (ZQ::IZentrolConference *conf = conference())
        conf->InputVideoFrame(kShareStream, 0, planesOf(y, u, v, width, height), width, height);
    return 0;
}

int RVideoProcess::setVideoRawStream(int width, int height, unsigned char *planes[3], int sizes[3])
{
    if (!planes || !sizes || !planes[0] || !planes[1] || !planes[2] || !frameSize(width, height) ||
        !shareFrameGoes())
        return 0;
    rtraceLog(1, "RVideoProcess::preprocess_rawstream::count:{0}", 1);
    // The planes as given, each no shorter than a 4:2:0 frame of the size
    // needs: the engine reads that much of each.
    const int64_t chroma = chromaSize(width, height);
    // A 1280 by 720 frame needs at least 921,600 luma bytes and 230,400 bytes in each chroma
    // plane; longer planes are accepted.
    if (sizes[0] < int64_t(width) * height || sizes[1] < chroma || sizes[2] < chroma)
        return 0;
    // The engine is told the sizes computed from width and height, not the caller's, so surplus
    // bytes at the end of a plane are ignored.
    VimoroRtc::ZQMediaData d = planesOf(planes[0], planes[1], planes[2], width, height);
    ++m_handed[kShareStream];
    if (ZQ::IZentrolConference *conf = conference())
        conf->InputVideoFrame(kShareStream, 0, d, width, height);
    return 0;
}

int RVideoProcess::inputVideoRawStream(const RRtcRawFrame &frame, int value)
{
    // Only the value 1 selects the camera stream; anything else, such as 7, is treated as shared
    // content.
    const int stream = value == kCameraStream ? kCameraStream : kShareStream;
    if (!frameSize(frame.width, frame.height) || !frame.planes[0] || !frame.planes[1] ||
        !frame.planes[2])
        return kNoEngine;
    const int64_t chroma = chromaSize(frame.width, frame.height);
    if (frame.sizes[0] < int64_t(frame.width) * frame.height || frame.sizes[1] < chroma ||
        frame.sizes[2] < chroma)
        return kNoEngine;
    // Only shared content is filtered here. Frames for the camera stream skip preprocessFrame, so
    // neither the cached conference state nor the camera filter affects them. A share frame held
    // back answers 0, unlike the -1 for a malformed one.
    if (stream == kShareStream && !shareFrameGoes())
        return 0;
    ++m_handed[stream];
    ZQ::IZentrolConference *conf = conference();
    return conf ? conf->InputVideoFrame(stream, 0,
                                        planesOf(frame.planes[0], frame.planes[1], frame.planes[2],
                                                 frame.width, frame.height),
                                        frame.width, frame.height)
                : kNoEngine;
}

int RVideoProcess::setOutputAudioFramePcm(const void *pcm, int sampleRate, int bitsPerSample,
                                          int channels, int samples)
{
    // Samples must fill whole bytes: 16 bits become 2 bytes per sample, while 12 bits are refused.
    // Refused sound answers 0, not -1.
    if (!pcm || sampleRate <= 0 || bitsPerSample <= 0 || bitsPerSample % 8 != 0 || channels <= 0 ||
        samples <= 0)
        return 0;
    VimoroRtc::AudioFrame frame;
    frame.samplesPerSec = sampleRate;
    frame.bytesPerSample = bitsPerSample / 8;
    frame.channels = channels;
    frame.samples = samples;
    // The samples are borrowed, not copied, so the caller's buffer has to last through the engine
    // call.
    frame.buffer = static_cast<char *>(const_cast<void *>(pcm));
    ZQ::IZentrolConference *conf = conference();
    return conf ? conf->InputAudioFramePcm(frame) : kNoEngine;
}

void RVideoProcess::startWatchLive(bool on)
{
    // While a live broadcast is watched the speaker plays without a test
    // sound of its own.
    ZQ::IZentrolConference *conf = conference();
    RRtcAudioDevices *devices = audioDevices();
    // The conference is only tested for presence; the switch itself goes to the audio devices. As
    // nothing is returned, the log is the only place the outcome shows.
    if (!conf || !devices) {
        rtraceLog(3, "RVideoProcess::startWatchLive:{0}: no engine", on);
        return;
    }
    const int result = on ? devices->startPlayoutTest(std::string()) : devices->stopPlayoutTest();
    rtraceLog(2, "RVideoProcess::startWatchLive:{0}, result:{1}", on, result);
}

unsigned RVideoProcess::inputFrameRate()
{
    RMutexLocker hold(m_inputLock);
    return m_input.inputFrameRate();
}

unsigned RVideoProcess::decimatedFrameRate()
{
    RMutexLocker hold(m_inputLock);
    return m_input.decimatedFrameRate();
}

int RVideoProcess::setTargetFrameRate(unsigned rate)
{
    RMutexLocker hold(m_inputLock);
    return m_input.setTargetFrameRate(rate);
}

int RVideoProcess::setSecondTargetFrameRate(int rate)
{
    // Tested while still signed, because a cast would turn -1 into a huge rate. The answer -3
    // keeps a bad rate distinct from the -1 of a missing engine.
    if (rate <= 0)
        return -3;
    RMutexLocker hold(m_secondLock);
    // Stored before the filter answers, so secondTargetFrameRate reports the last positive rate
    // asked for, whatever code the filter returns.
    m_secondTarget = static_cast<unsigned>(rate);
    return m_second.setTargetFrameRate(m_secondTarget);
}

unsigned RVideoProcess::secondTargetFrameRate()
{
    RMutexLocker hold(m_secondLock);
    return m_secondTarget;
}

unsigned RVideoProcess::handedFrames(int stream) const
{
    // The comparison also guards the two-element array: any other stream number reads as 0 frames.
    return stream == kCameraStream || stream == kShareStream ? m_handed[stream].load() : 0;
}

unsigned RVideoProcess::droppedFrames()
{
    RMutexLocker hold(m_inputLock);
    return m_dropped;
}

int RVideoProcess::stopSendDualVideo()
{
    ZQ::IZentrolConference *c = conference();
    return c ? c->StopSendDualVideo() : kNoEngine;
}

void RVideoProcess::reqConfRollCallInfoStatus(int)
{
    if (ZQ::IZentrolConferenceControl *c = control())
        c->ReqConfRollCallInfoStatus();
}

int RVideoProcess::changeConfMode(const VimoroRtc::ZQConferenceCtrlChangeConfMode &request)
{
    ZQ::IZentrolConferenceControl *c = control();
    // A missing interface takes the same path as an engine error, so the -1 is logged as well as
    // returned.
    const int result = c ? c->ChangeConfMode(request) : kNoEngine;
    rtraceLog(2, "RVideoProcess::changeConfMode mode:{0} result:{1}", request.newconfmode, result);
    return result;
}

int RVideoProcess::setScreenZQLayout(const VimoroRtc::ZQConferenceCtrlSetScreenLayout &request)
{
    ZQ::IZentrolConferenceControl *c = control();
    const int result = c ? c->SetScreenZQLayout(request) : kNoEngine;
    rtraceLog(2, "RVideoProcess::setScreenZQLayout mode:{0} result:{1}", request.layout.layoutmode,
              result);
    return result;
}

int RVideoProcess::requestKeyFrame(int termId, int videoId)
{
    ZQ::IZentrolConferenceControl *c = control();
    const int result = c ? c->RequestKeyFrame(termId, videoId) : kNoEngine;
    rtraceLog(2, "RVideoProcess::requestKeyFrame term:{0} video:{1} result:{2}", termId, videoId,
              result);
    return result;
}

int RVideoProcess::changeFilterNoVideo(const VimoroRtc::ZQConferenceCtrlFilterNoVideo &request)
{
    ZQ::IZentrolConferenceControl *c = control();
    return c ? c->ChangeFilterNoVideo(request) : kNoEngine;
}

} // namespace Zq::RRtc
