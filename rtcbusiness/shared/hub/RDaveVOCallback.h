#pragma once

#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "rtcengine/managers/ZQMediaRecords.h"
#include "rtcshared_export.h"

#include <string>

namespace Zq {
namespace RRtc {

// The channel back to whoever embeds the library: requests addressed to the
// user interface, pushes, decoded frames and requests for audio to play.
// Every operation has a default that says nothing served the call, so an
// embedder overrides only what it serves. Called from many threads at once
// (callers', push, engine delivery threads); it keeps no state of its own.
class RTCSHARED_EXPORT RDaveVOCallback
{
public:
    RDaveVOCallback() = default;
    RDaveVOCallback(const RDaveVOCallback &) = default;
    RDaveVOCallback &operator=(const RDaveVOCallback &) = default;
    virtual ~RDaveVOCallback();

    // The default-constructed response: code 0, "rinvaliddes", "rinvaliddata".
    virtual slothjson::RMessageResponse_t recv_msg(const std::string &json);
    virtual int recv_push_msg(const slothjson::RMessage_t &msg);
    virtual void onNewFrameReceived(int termId, int source, int flag,
                                    const VimoroRtc::VideoFrame &frame);
    virtual int onVideoDataRecieved(int id, int source, VimoroRtc::ZQMediaData data,
                                    VimoroRtc::ZQMediaFormat &format);
    virtual int onVideoDataRecieved(int termId, int source, int flag, unsigned char *y,
                                    unsigned char *u, unsigned char *v, int width, int height);
    // The engine asks for audio to share: fill size bytes of buffer.
    virtual void onNeedAudioData(char *buffer, int size);
};

} // namespace RRtc
} // namespace Zq
