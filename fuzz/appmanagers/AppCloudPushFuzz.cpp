// libFuzzer target over the application business's dispatcher of the cloud
// push texts: any text the main program's bridge hands over, with a master
// control in a joined conference behind it.

// The cache before any Qt header: one of its parameters is called "slots".
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "fuzz/support/FuzzUi.h"

#include "appmanagers/managers/RRtcPushMsgBusiness.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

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
    Zq::RAppBusiness::RRtcPushMsgBusiness push{Zq::RRtc::RRtcBusinessConfig(&ctrl)};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Hub *hub = new Hub;
    hub->push.handle_cloud_push_msg(std::string(reinterpret_cast<const char *>(data), size));
    return 0;
}
