// libFuzzer target over the conference process's payload readers: any body
// under any topic of its get, update and remove tables (the conference's
// states, the devices, the extender screens, the engine's reports), from
// the engine, the meeting window or another sender, routed as the bus
// routes them to the handler of that row, in a master control with two
// participants in the cache.
//
// Input: one byte picks the table, one the row, one the sender; the rest is
// the body.
// The cache before any Qt header: one of its parameters is called "slots".
#include "rtcbusiness/cache/RRazUvodaCache.h"

#include "fuzz/support/FuzzUi.h"

#include "rtcbusiness/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/hub/RMessageTool.h"
#include "rtcbusiness/hub/RRtcMasterControl.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

struct Conference
{
    Conference()
    {
        ctrl.setDaveVOCallback(&ui);
        for (std::uint32_t id : {3u, 7u}) {
            Zq::RRazUvodaItemState s;
            s.setTerId(id);
            s.setSuid(static_cast<int>(id * 10));
            s.setNickName("t" + std::to_string(id));
            s.setOnline(true);
            cache.addItem(id, s);
        }
    }
    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    RRtcConferenceProcess process{&ctrl};
    fuzzsupport::FuzzUi ui;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Conference *c = new Conference;
    if (size < 3)
        return 0;
    const int action = data[0] % 3;
    const std::vector<RRtcConferenceProcess::Row> &rows =
        action == 0   ? RRtcConferenceProcess::getTable()
        : action == 1 ? RRtcConferenceProcess::updateTable()
                      : RRtcConferenceProcess::removeTable();
    const char *topic = rows[data[1] % rows.size()].topic;
    static const char *const kSenders[] = {"rtcengine", "davevo", "razuvoda", "conference"};
    const char *from = kSenders[data[2] % 4];
    slothjson::RMessage_t msg = RMessageTool::make_msg(
        RMessageTool::make_msg_header("conference", topic, "razuvoda", from, 0, action),
        std::string(reinterpret_cast<const char *>(data + 3), size - 3));
    c->process.handle_msg_by_router(&msg);
    return 0;
}
