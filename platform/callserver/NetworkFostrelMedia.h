#pragma once

#include "fostrel_export.h"
#include "platform/callserver/MediaWire.h"
#include "platform/corelib/RMutex.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace IFOSTREL {

// A picture a terminal sends or received, its planes whole.
struct VideoFrame
{
    int kind = 1; // 1 camera, 0 shared screen
    int srcid = 0;
    int width = 0;
    int height = 0;
    const uint8_t *y = nullptr;
    const uint8_t *u = nullptr;
    const uint8_t *v = nullptr;
    // The sender's terminal, on a received picture.
    int32_t termid = 0;
    uint64_t takenUs = 0;
};
using FrameReceiver = std::function<void(const VideoFrame &)>;

// The pictures of one client of the call server: the latest picture of each
// own source waiting to go out (an older one not yet written is replaced:
// a slow connection loses pictures, not time), and where received ones go.
// Offered from any thread; taken and received on the client's event thread.
class FOSTREL_EXPORT NetworkFostrelMedia
{
public:
    explicit NetworkFostrelMedia(std::function<void()> wake);
    ~NetworkFostrelMedia();

    // Pictures come from and go to the process's media SDK unless the
    // terminal brings its own (a receiver given: then only what
    // offer() is handed goes out). Set before the join.
    void setOwnMedia(FrameReceiver receiver);
    // While joined: the SDK's camera pictures are handed here.
    void setJoined(bool joined);
    // Copies the picture to go out; false for one that cannot be carried.
    // A shared screen larger than the wire's largest picture is scaled down
    // to fit it.
    // A camera picture of a source no one subscribed to is not sent (true).
    bool offer(const VideoFrame &frame);
    // The camera sources someone subscribed to, as the server told; none
    // until it tells, and none again once the connection closes.
    void setWanted(const std::vector<int> &srcids);
    // The bodies to write now, their length words not included.
    std::vector<std::string> takeOutgoing();
    // A body the server sent.
    void onFrame(const uint8_t *body, size_t length);
    int droppedOutgoing() const;
    int received() const;

private:
    // Shared with the sender the media SDK holds, which may outlive this.
    struct Outbox;
    const std::shared_ptr<Outbox> outbox_;
};

} // namespace IFOSTREL
