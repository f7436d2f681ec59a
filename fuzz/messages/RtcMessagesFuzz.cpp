// libFuzzer target over the loading of RTC message texts. The first byte
// picks one of a dozen root types (the deep trees, the large lists and the
// option documents read from files); the rest is the text. A text that loads
// is dumped again, which must succeed, and the dump loads and dumps again to
// the same text. The seeds hold a text of each type (their first byte is the
// type's place below).
#include "messages/PelmarkLists_t.h"
#include "messages/RAppConfigGroups_t.h"
#include "messages/RApp_t.h"
#include "messages/RConferences_t.h"
#include "messages/RRecvStream_t.h"
#include "messages/RRostersMapData_t.h"
#include "messages/RRostersTreeData_t.h"
#include "messages/RRtcLayoutModeList_t.h"
#include "messages/RRtcRollCallStateOption_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RSelectStreams_t.h"
#include "messages/RTermListRsp_t.h"
#include "messages/RTitleBarOptions_t.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

template <class T> void roundTrip(const std::string &text)
{
    T record;
    if (!slothjson::load_from_string(text, record))
        return;
    std::string out;
    if (!slothjson::dump_to_string(record, out))
        std::abort();
    T again;
    std::string outAgain;
    if (!slothjson::load_from_string(out, again) || !slothjson::dump_to_string(again, outAgain) ||
        outAgain != out)
        std::abort();
}

using Runner = void (*)(const std::string &);

const Runner kRunners[] = {
    roundTrip<slothjson::RTermListRsp_t>,
    roundTrip<slothjson::RRostersTreeData_t>,
    roundTrip<slothjson::RRostersMapData_t>,
    roundTrip<slothjson::RAppConfigGroups_t>,
    roundTrip<slothjson::RRtcLayoutModeList_t>,
    roundTrip<slothjson::RTitleBarOptions_t>,
    roundTrip<slothjson::RApp_t>,
    roundTrip<slothjson::RSandripJoinMeetingRsp_t>,
    roundTrip<slothjson::RConferences_t>,
    roundTrip<slothjson::RRecvStream_t>,
    roundTrip<slothjson::PelmarkLists_t>,
    roundTrip<slothjson::RSelectStreams_t>,
    roundTrip<slothjson::RRtcRollCallStateOption_t>,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t pick = data[0] % (sizeof(kRunners) / sizeof(kRunners[0]));
    kRunners[pick](std::string(reinterpret_cast<const char *>(data + 1), size - 1));
    return 0;
}
