// libFuzzer target over the cloud push texts of the RTC business library:
// any text as the push websocket delivers it, through the socket's reader
// into the push business and on to the cache, the user interface and the
// bus subscribers of a master control in a joined conference.

// The cache before any Qt header: one of its parameters is called "slots".
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "fuzz/support/FuzzUi.h"

#include "messages/RSandripJoinMeetingRsp_t.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/hub/RRtcWebSocketForCloud.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

struct Hub
{
    Hub()
    {
        ctrl.setDaveVOCallback(&ui);
        slothjson::RSandripJoinMeetingRsp_t join;
        join.confid = "C1";
        join.userId = "77";
        cache.updateRestfulJoinMeetingRsp(join);
    }
    Zq::RRtc::RRazUvodaCache cache;
    Zq::RRtc::RRtcMasterControl ctrl{&cache};
    fuzzsupport::FuzzUi ui;
    // No factory: the socket is never opened, only its reader is fed.
    Zq::RRtc::RRtcWebSocketForCloud socket{&ctrl, nullptr};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Hub *hub = new Hub;
    hub->socket.handle_text_message(std::string(reinterpret_cast<const char *>(data), size));
    return 0;
}
