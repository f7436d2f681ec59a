/*
 * Supplies the do-nothing defaults behind the embedder's callbacks: arguments are discarded, and a
 * result, where there is one, is -1 or a default response.
 */
#include "rtcbusiness/shared/hub/RDaveVOCallback.h"

namespace Zq {
namespace RRtc {

RDaveVOCallback::~RDaveVOCallback() = default;

slothjson::RMessageResponse_t RDaveVOCallback::recv_msg(const std::string &json)
{
    (void)json;
    return slothjson::RMessageResponse_t();
}

int RDaveVOCallback::recv_push_msg(const slothjson::RMessage_t &msg)
{
    (void)msg;
    // An override that serves the push needs a result other than -1 to be told apart from this
    // default.
    return -1;
}

void RDaveVOCallback::onNewFrameReceived(int termId, int source, int flag,
                                         const VimoroRtc::VideoFrame &frame)
{
    (void)termId;
    (void)source;
    (void)flag;
    (void)frame;
}

// The format is left as the caller passed it, so it carries no answer when -1 comes back.
int RDaveVOCallback::onVideoDataRecieved(int id, int source, VimoroRtc::ZQMediaData data,
                                         VimoroRtc::ZQMediaFormat &format)
{
    (void)id;
    (void)source;
    (void)data;
    (void)format;
    return -1;
}

int RDaveVOCallback::onVideoDataRecieved(int termId, int source, int flag, unsigned char *y,
                                         unsigned char *u, unsigned char *v, int width, int height)
{
    (void)termId;
    (void)source;
    (void)flag;
    (void)y;
    (void)u;
    (void)v;
    (void)width;
    (void)height;
    return -1;
}

// The buffer is not even cleared: without an override it keeps what it held before the call.
void RDaveVOCallback::onNeedAudioData(char *buffer, int size)
{
    (void)buffer;
    (void)size;
}

} // namespace RRtc
} // namespace Zq
