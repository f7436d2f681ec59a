// The media SDK stand-in: the hand-over of pictures to and from a client that
// carries them to other machines.

#include "platform/mediasdk/EmvarinState.h"

using namespace emvarin::detail;

namespace emvarin {

void setNetworkSender(NetworkSender sender)
{
    State &s = st();
    // Held by the media thread while it calls it: replacing it never frees
    // the one running.
    auto held = sender ? std::make_shared<const NetworkSender>(std::move(sender)) : nullptr;
    {
        Zq::RMutexLocker lock(s.m);
        s.networkSender.swap(held);
    }
    // The one replaced is not running once this returns; it is freed here,
    // outside the lock.
    waitForDeliveries(s);
}

bool receiveNetworkFrame(int termId, int srcId, const NetworkFrame &frame)
{
    if (termId <= 0 || frame.width <= 0 || frame.height <= 0 || frame.width > 8192 ||
        frame.height > 8192 || !frame.y || !frame.u || !frame.v)
        return false;
    const size_t y = size_t(frame.width) * size_t(frame.height);
    const size_t c = size_t((frame.width + 1) / 2) * size_t((frame.height + 1) / 2);
    Frame f;
    f.peer = termId;
    f.kind = frame.kind;
    f.srcid = srcId;
    f.width = frame.width;
    f.height = frame.height;
    f.y.assign(frame.y, frame.y + y);
    f.u.assign(frame.u, frame.u + c);
    f.v.assign(frame.v, frame.v + c);
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    if (!s.initialised || s.stopping || !s.talking)
        return false;
    // Only a stream open here waits: what the network sends for others is
    // dropped at once, and the queue holds at most one picture per stream.
    // A shared screen's stream is the share receive opened for its sender.
    const bool screen = frame.kind == EMV_KIND_SCREEN;
    bool open = screen && srcId == 0 && s.shareRecv.count(termId) != 0;
    for (const auto &r : s.recv)
        open = open || (!screen && r.termId == termId && r.srcId == srcId && r.type != 0);
    if (!open)
        return false;
    auto &slot = s.netFrames[{frame.kind, termId, srcId}];
    const bool replaced = slot.width > 0;
    if (replaced && !screen)
        ++s.recvTally[{termId, srcId}].dropped;
    slot = std::move(f);
    s.cond.notify_all();
    return !replaced;
}

} // namespace emvarin
