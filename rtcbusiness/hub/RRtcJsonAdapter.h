#pragma once

#include "messages/RBeforeJoiningInfos_t.h"
#include "messages/RBeforeJoiningOtherInfos_t.h"
#include "messages/RBeforeJoiningSdkInfos_t.h"
#include "messages/RConferences_t.h"
#include "messages/REncodeParameter_t.h"
#include "messages/RRazUvodaItemState_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "rtcshared_export.h"

#include <string>
#include <vector>

namespace Zq {

class RRazUvodaItemState;
class RRtcConfStatus;

// Conversions between business records, engine records and message types,
// and the requested-field rule of get requests: a non-empty list of field
// names ("conferences:id:index:owner", "terminals:id:states:ip", ...) keeps
// only the members it names, through the records' skip flags; an empty list
// keeps everything. Stateless; callable from any thread.
class RTCSHARED_EXPORT RRtcJsonAdapter
{
public:
    using Fields = std::vector<std::string>;

    static bool contains_fields(const Fields &fields, const std::string &name);

    // Trimming of the before-joining records. Only the first tests the list
    // for emptiness; the others skip every listed key an empty list lacks.
    static void make_json_t_by_fields(slothjson::RBeforeJoiningInfos_t &record,
                                      const Fields &fields);
    static void make_json_t_by_fields(slothjson::RBeforeJoiningOtherInfos_t &record,
                                      const Fields &fields);
    static void make_json_t_by_fields(slothjson::RBeforeJoiningSdkInfos_t &record,
                                      const Fields &fields);
    static void make_json_t_by_fields(slothjson::RSandripJoinMeetingRsp_t &record,
                                      const Fields &fields);

    // The business conference status into the conference record, then the
    // conference filter.
    static void make_json_t_from_r_type(const RRtcConfStatus &status, const Fields &fields,
                                        slothjson::RConferences_t &target);
    // A terminal's state, restricted by the list.
    static void make_json_t_from_r_type(const RRazUvodaItemState &state, const Fields &fields,
                                        slothjson::RRazUvodaItemState_t &target);
    static slothjson::RRazUvodaItemState_t make_json_t_from_r_type(const RRazUvodaItemState &state);
    // The record into a business state; the terminal type follows the user
    // type where that names one. Always true.
    static bool jsonStructToStruct(const slothjson::RRazUvodaItemState_t &record,
                                   RRazUvodaItemState &target);
    // Skips the conference record's members the list does not ask for.
    static void filterConferences(slothjson::RConferences_t &target, const Fields &fields);

    // Every value compared: capture and encode sizes, resolutions, frame
    // rates and the three bitrates. Parameters that differ in any of them
    // are applied again.
    static bool isEqual(const slothjson::REncodeParameter_t &a,
                        const slothjson::REncodeParameter_t &b);
};

} // namespace Zq
