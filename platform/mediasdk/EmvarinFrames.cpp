// The media SDK stand-in: raw video and audio frames handed in.

#include "platform/mediasdk/EmvarinState.h"

#include "platform/videocapture/RVideoFrameConverter.h"

#include <utility>

using namespace emvarin::detail;

namespace {

// The shared screen's 32-bit pixels (bytes B, G, R, A) come under two codes:
// 4, which the engine makes of its own code for them, and 5, the code the
// screen capture hands them in with, which the engine passes on unchanged.
constexpr int kFormat32Bit = 4;
constexpr int kFormatCapture32Bit = 5;

bool is32Bit(int format)
{
    return format == kFormat32Bit || format == kFormatCapture32Bit;
}

// A shared screen of 32-bit pixels as I420, the one format the network
// carries.
bool screenToI420(const EmvRawVideoFrame &f, int srcid, Frame &out)
{
    if (!is32Bit(f.format) || f.width <= 0 || f.height <= 0 || !f.plane0)
        return false;
    // One converter per thread: each holds its own scratch.
    thread_local Zq::Video::RVideoFrameConverter converter;
    Zq::Video::RVideoFrameView view;
    view.format = Zq::Video::RVideoFormat::ARGB;
    view.width = f.width;
    view.height = f.height;
    view.data = f.plane0;
    view.size = static_cast<size_t>(f.size0);
    view.stride = f.width * 4;
    std::vector<uint8_t> planes;
    if (!converter.toI420(view, planes))
        return false;
    const size_t y = size_t(f.width) * size_t(f.height);
    const size_t c = size_t((f.width + 1) / 2) * size_t((f.height + 1) / 2);
    out.kind = EMV_KIND_SCREEN;
    out.srcid = srcid;
    out.width = f.width;
    out.height = f.height;
    out.y.assign(planes.begin(), planes.begin() + static_cast<std::ptrdiff_t>(y));
    out.u.assign(planes.begin() + static_cast<std::ptrdiff_t>(y),
                 planes.begin() + static_cast<std::ptrdiff_t>(y + c));
    out.v.assign(planes.begin() + static_cast<std::ptrdiff_t>(y + c),
                 planes.begin() + static_cast<std::ptrdiff_t>(y + 2 * c));
    return true;
}

// Copies an I420 frame of consistent sizes; anything else is not moved.
bool copyFrame(int kind, const EmvRawVideoFrame *f, int srcid, Frame &out)
{
    if (!f || f->format != EMV_FORMAT_I420 || f->width <= 0 || f->height <= 0 || f->width > 8192 ||
        f->height > 8192 || !f->plane0 || !f->plane1 || !f->plane2)
        return false;
    const int64_t y = int64_t(f->width) * f->height;
    const int64_t c = int64_t((f->width + 1) / 2) * ((f->height + 1) / 2);
    if (f->size0 < y || f->size1 < c || f->size2 < c)
        return false;
    out.peer = 0;
    out.kind = kind;
    out.srcid = srcid;
    out.width = f->width;
    out.height = f->height;
    out.y.assign(f->plane0, f->plane0 + y);
    out.u.assign(f->plane1, f->plane1 + c);
    out.v.assign(f->plane2, f->plane2 + c);
    return true;
}

int inRawVideo(const char *name, int kind, const EmvRawVideoFrame *frame, int srcid)
{
    State &s = st();
    Fields fields{{"kind", kind}, {"srcid", srcid}};
    if (frame) {
        fields.insert(fields.end(), {{"format", frame->format},
                                     {"rotation", frame->rotation},
                                     {"mirror", frame->mirror},
                                     {"width", frame->width},
                                     {"height", frame->height},
                                     {"size0", frame->size0},
                                     {"size1", frame->size1},
                                     {"size2", frame->size2}});
    }
    record(name, fields);
    if (!frame)
        return -1;
    Frame copy;
    // A camera picture is kept for the media thread only when it will reach
    // someone there: the peers of a running talk or the own preview of a
    // picture the SDK captured. Otherwise the caller, which shows its own
    // pictures itself, would pay for a copy nobody reads.
    bool wanted = true;
    {
        Zq::RMutexLocker lock(s.m);
        if (kind == EMV_KIND_CAMERA)
            wanted = s.talking || s.init.rec.useOwnCapture != 0;
        if (wanted && !s.spareFrames.empty()) {
            copy = std::move(s.spareFrames.back());
            s.spareFrames.pop_back();
        }
    }
    bool ok = wanted && copyFrame(kind, frame, srcid, copy);
    // A screen in 32-bit pixels is kept whole, the last one only, so that a
    // test can read what the peers were sent.
    Frame screen;
    const int64_t bytes = int64_t(frame->width) * frame->height * 4;
    const bool whole = kind == EMV_KIND_SCREEN && frame->format != EMV_FORMAT_I420 &&
                       frame->width > 0 && frame->height > 0 && frame->plane0 &&
                       frame->size0 >= bytes;
    // Such a screen goes to other machines as I420, converted only while a
    // share is sent in a running talk with someone to carry it.
    bool carried = false;
    if (whole) {
        Zq::RMutexLocker lock(s.m);
        carried = s.networkSender && s.initialised && !s.stopping && s.shareSendStream && s.talking;
    }
    if (carried)
        ok = screenToI420(*frame, srcid, copy);
    if (whole) {
        {
            Zq::RMutexLocker lock(s.m);
            screen = std::move(s.spareScreen);
            s.spareScreen = Frame();
        }
        screen.kind = kind;
        screen.width = frame->width;
        screen.height = frame->height;
        screen.y.assign(frame->plane0, frame->plane0 + bytes);
    }
    Zq::RMutexLocker lock(s.m);
    if (whole) {
        std::swap(s.lastScreen, screen);
        s.spareScreen = std::move(screen);
    }
    s.frameRecords.push_back(*frame);
    if (s.frameRecords.size() > 64)
        s.frameRecords.erase(s.frameRecords.begin());
    // A shared screen reaches the peers in whatever picture format it was handed in.
    if (kind == EMV_KIND_SCREEN && s.initialised && !s.stopping && s.shareSendStream && s.talking &&
        frame->width > 0 && frame->height > 0 && frame->plane0 && frame->size0 > 0)
        for (int peer : s.peers)
            ++s.screenSentTo[peer];
    if (ok && s.initialised && !s.stopping && (kind == EMV_KIND_CAMERA || s.shareSendStream)) {
        if (s.frames.size() >= 3) {
            // The media thread fell behind: the oldest picture is lost.
            if (s.frames.front().kind == EMV_KIND_CAMERA && s.talking)
                ++s.sendTally.dropped;
            s.frames.pop_front();
        }
        s.frames.push_back(std::move(copy));
        s.cond.notify_all();
    }
    return 0;
}

} // namespace

extern "C" {

int MediaCoreInRawVideo(int kind, const EmvRawVideoFrame *frame)
{
    return inRawVideo("MediaCoreInRawVideo", kind, frame, 0);
}

int MediaCoreInRawVideoWithSrcid(int kind, const EmvRawVideoFrame *frame, int srcid)
{
    return inRawVideo("MediaCoreInRawVideoWithSrcid", kind, frame, srcid);
}

int MediaCoreInRawAudio(const EmvAudioFormat *format)
{
    State &s = st();
    record("MediaCoreInRawAudio", format ? Fields{{"sampleRate", format->sampleRate},
                                                  {"channels", format->channels},
                                                  {"bytesPerSample", format->bytesPerSample},
                                                  {"samplesPerFrame", format->samplesPerFrame},
                                                  {"reserved", format->reserved}}
                                         : Fields{});
    Zq::RMutexLocker lock(s.m);
    if (format)
        s.audio = *format;
    return 0;
}

} // extern "C"
