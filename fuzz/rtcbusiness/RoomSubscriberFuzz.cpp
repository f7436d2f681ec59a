// libFuzzer target over the room facade's bus subscribers: any body under
// any of the topics the facade subscribes to (the room, terminal, layout,
// audio and video states, the marks on a shared screen, the sign-in, vote
// and subtitle notices, ...), published on the real bus of an initialised
// facade whose room and share callbacks take every call.
//
// Input: one byte picks the topic, one the result code (most often a
// success), the rest is the message body.
#include "fuzz/support/FuzzScratch.h"
#include "rtcbusiness/facade/RMsgSubscriber.h"
#include "rtcbusiness/facade/RRScreenShareMgr.h"
#include "rtcbusiness/facade/RRazUvodaEngine.h"
#include "rtcbusiness/facade/RRoomCallBack.h"
#include "rtcbusiness/facade/RRoomControlMgr.h"
#include "rtcbusiness/facade/RScreenShareCallBack.h"
#include "rtcbusiness/hub/RMessageSubscriberRegistry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Every call taken, none acted on (the bases' own empty bodies).
class Room : public rudvane::RRoomCallBack
{
public:
    ~Room() = default;
};

class Share : public rudvane::RScreenShareCallBack
{
public:
    ~Share() = default;
};

struct Facade
{
    Facade()
    {
        const std::string folder = fuzzsupport::scratchSubdir("facade");
        facade = createCorvendEngine();
        if (!facade)
            std::abort();
        rudvane::RInitInfo info;
        info.appId = "app";
        info.domains = "http://127.0.0.1:1";
        info.logDir = folder;
        info.token = "fuzz-token";
        info.userId = 1001;
        if (!facade->init(info).bSuccess || !facade->getRoomControlMgr() ||
            !facade->getScreenShareMgr())
            std::abort();
        facade->getRoomControlMgr()->setCallBack(&room);
        facade->getScreenShareMgr()->setCallBack(&share);
    }
    rudvane::RRazUvodaEngine *facade = nullptr;
    Room room;
    Share share;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Facade *f = new Facade;
    (void)f;
    if (size < 2)
        return 0;
    const std::vector<std::string> &topics = rudvane::RMsgSubscriber::topics();
    slothjson::RMessageResponse_t msg;
    msg.header.endpoint = topics[data[0] % topics.size()];
    msg.header.action = 1;
    msg.header.schema = 1;
    // Codes 100 (success), 0 (a room result's success) and a few errors.
    static const unsigned kCodes[] = {100, 100, 100, 100, 0, 200, 301, 500};
    msg.result.code = kCodes[data[1] % 8];
    msg.data.assign(reinterpret_cast<const char *>(data + 2), size - 2);
    Zq::RRtc::RMessageSubscriberRegistry::instance().notifySubscribers(&msg);
    return 0;
}
