#pragma once

#include "messages/LurmontRect_t.h"
#include "messages/RBeforeJoiningInfos_t.h"
#include "messages/RBeforeJoiningOtherInfos_t.h"
#include "messages/RBeforeJoiningSdkInfos_t.h"
#include "messages/RConferences_t.h"
#include "messages/RDevice_t.h"
#include "messages/REncodeParameter_t.h"
#include "messages/RLiveInfo_t.h"
#include "messages/RModeVideoSelectBean_t.h"
#include "messages/RRazUvodaItemState_t.h"
#include "messages/RRazUvodaModeBean_t.h"
#include "messages/RRecordState_t.h"
#include "messages/RRectF_t.h"
#include "messages/RRect_t.h"
#include "messages/RRecvAudioStream_t.h"
#include "messages/RRecvStream_t.h"
#include "messages/RRecvVideoStream_t.h"
#include "messages/RRenderRect_t.h"
#include "messages/RRtcLayoutInfoRect_t.h"
#include "messages/RRtcLayoutInfo_t.h"
#include "messages/RRtcRectSelectBean_t.h"
#include "messages/RRtcSDKMPInfo_t.h"
#include "messages/RRtcSDKMediaScreen_t.h"
#include "messages/RRtcSDKZQLayoutInfo_t.h"
#include "messages/RRtcSDKZQPaneInfo_t.h"
#include "messages/RRtcSDKZQTemplateLayout_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RSendStream_t.h"
#include "messages/RVideoSelectBean_t.h"
#include "messages/RVideoSelecteds_t.h"
#include "messages/SubtitleInfo_t.h"
#include "messages/WhiteListInfo_t.h"
#include "rtcengine/managers/ZQEngineRecords.h"
#include "rtcengine/managers/ZQEngineTypes.h"
#include "rtcengine/managers/ZQJoinOptions.h"
#include "rtcengine/managers/ZQMediaRecords.h"
#include "rtcengine/managers/ZQRoomControlRecords.h"
#include "rtcshared_export.h"

#include <list>
#include <map>
#include <string>
#include <vector>

namespace Zq {

class RRazUvodaItemState;
class RRtcConfStatus;
namespace RRtc {
class RRazUvodaModeBean;
class RRazUvodaSelectBean;
class RTermSrcId;
class RRenderRect;
class RRtcRectSelectBean;
struct RRect;
struct RRectF;
} // namespace RRtc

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

    // Trimming of the before-joining records; an empty list keeps them whole.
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
    // ---- engine records -------------------------------------------------
    // The engine's conference status, then the conference filter. Lists
    // are appended to; user ids beyond 2^31 keep their bits.
    static void make_json_t_from_r_type(const VimoroRtc::ConfStatus &status, const Fields &fields,
                                        slothjson::RConferences_t &target);
    static slothjson::RConferences_t make_json_t_from_r_type(const VimoroRtc::ConfStatus &status);
    static void make_json_t_from_r_type(const VimoroRtc::RecInfo &source, const Fields &fields,
                                        slothjson::RRecordState_t &target);
    static void make_json_t_from_r_type(const VimoroRtc::LiveInfo &source, const Fields &fields,
                                        slothjson::RLiveInfo_t &target);
    static void make_json_t_from_r_type(const VimoroRtc::SubtitleInfo &source, const Fields &fields,
                                        slothjson::SubtitleInfo_t &target);
    static void make_json_t_from_r_type(const VimoroRtc::WhiteListInfo &source,
                                        const Fields &fields, slothjson::WhiteListInfo_t &target);
    // Stream statistics. Codec names are read up to their array's end at
    // most; a loss rate is truncated toward zero (not a number counts as 0,
    // beyond int as the nearest int).
    static void make_json_t_from_r_type(const VimoroRtc::SendStreamInfo &source,
                                        const Fields &fields, slothjson::RSendStream_t &target);
    static slothjson::RSendStream_t make_json_t_from_r_type(const VimoroRtc::SendStreamInfo &s);
    static void make_json_t_from_r_type(const VimoroRtc::RecvStreamInfo &source,
                                        const Fields &fields, slothjson::RRecvStream_t &target);
    static slothjson::RRecvStream_t make_json_t_from_r_type(const VimoroRtc::RecvStreamInfo &s);
    static void make_json_t_from_r_type(const VimoroRtc::RecvAudioStream &source,
                                        const Fields &fields,
                                        slothjson::RRecvAudioStream_t &target);
    static void make_json_t_from_r_type(const VimoroRtc::RecvVideoStream &source,
                                        const Fields &fields,
                                        slothjson::RRecvVideoStream_t &target);
    // The engine's terminal: audio state 1 muted, 2 not. Always true.
    static bool structToJsonStruct(const VimoroRtc::TermInfo &source,
                                   slothjson::RRazUvodaItemState_t &target);
    // A video device as an engine source: on live when its state is 2.
    static void make_r_type_from_json_t(const slothjson::RDevice_t &device, const Fields &fields,
                                        VimoroRtc::ZQSourceInfo &target);
    // Video selections.
    static slothjson::RVideoSelectBean_t
    make_json_t_from_r_type(const RRtc::RRazUvodaSelectBean &bean);
    static slothjson::RVideoSelecteds_t
    make_json_t_from_r_type(const std::map<RRtc::RTermSrcId, RRtc::RRazUvodaSelectBean> &beans);
    static slothjson::RModeVideoSelectBean_t
    make_json_t_from_r_type(int mode,
                            const std::map<RRtc::RTermSrcId, RRtc::RRazUvodaSelectBean> &beans);

    // Skips the conference record's members the list does not ask for.
    static void filterConferences(slothjson::RConferences_t &target, const Fields &fields);

    // ---- joins and encoder parameters ------------------------------------
    // The ordinary join's context over the caller's infos (which must
    // outlive it): the media controller by id, else by "address:port" (an
    // address with three or more colons sets the IPv6 flag); a terminal
    // type code of 0 is taken as 4, in the before-joining infos as well.
    // Malformed or out-of-range numbers become 0 or the nearest value that
    // fits. Always true.
    static bool make_r_type_from_json_t(vimoro::rtc::ZentrolJoinConfContext &context,
                                        VimoroRtc::McInfo &mc, VimoroRtc::UserInfo &user,
                                        VimoroRtc::ConfInfo &conf,
                                        slothjson::RBeforeJoiningInfos_t &infos,
                                        slothjson::RSandripJoinMeetingRsp_t &joined);
    // The cascade join's context; the terminal type code is taken as it is.
    static bool make_r_type_from_json_t(VimoroRtc::ZentrolJoinCASContext &context,
                                        VimoroRtc::UserInfo &user, VimoroRtc::ConfInfo &conf,
                                        slothjson::RBeforeJoiningInfos_t &infos,
                                        slothjson::RSandripJoinMeetingRsp_t &joined);
    // The engine's terminal type of a before-joining code (2 for unknown ones).
    static VimoroRtc::ZQEngineTermType systemVersion_toSdkChange(int code);
    // Capture, encode and bitrate values (the resolutions are not passed).
    static bool make_r_type_from_json_t(const slothjson::REncodeParameter_t &source,
                                        VimoroRtc::VideoAndAudioParameter &target);

    // Every value compared: capture and encode sizes, resolutions, frame
    // rates and the three bitrates. Parameters that differ in any of them
    // are applied again.
    static bool isEqual(const slothjson::REncodeParameter_t &a,
                        const slothjson::REncodeParameter_t &b);

    // ---- layouts and geometry -------------------------------------------
    // The field lists are accepted and not consulted: every mapped member
    // is written. Members a conversion does not map keep the target's value.

    // Engine layouts and their message mirrors, both ways.
    static void make_json_t_from_r_type(const VimoroRtc::ZQLayoutInfo &source, const Fields &fields,
                                        slothjson::RRtcSDKZQLayoutInfo_t &target);
    static void make_json_t_from_r_type(const VimoroRtc::ZQPaneInfo &source, const Fields &fields,
                                        slothjson::RRtcSDKZQPaneInfo_t &target);
    static void make_json_t_from_r_type(const VimoroRtc::ZQTemplateLayout &source,
                                        const Fields &fields,
                                        slothjson::RRtcSDKZQTemplateLayout_t &target);
    static void make_json_t_from_r_type(const VimoroRtc::ZQMediaPInfo &source, const Fields &fields,
                                        slothjson::RRtcSDKMPInfo_t &target);
    // chairfollow and terms do not go back to the engine.
    static void make_r_type_from_json_t(const slothjson::RRtcSDKZQLayoutInfo_t &source,
                                        const Fields &fields, VimoroRtc::ZQLayoutInfo &target);
    // A content type 3 pane carries no video id.
    static void make_r_type_from_json_t(const slothjson::RRtcSDKZQPaneInfo_t &source,
                                        const Fields &fields, VimoroRtc::ZQPaneInfo &target);
    static void make_r_type_from_json_t(const slothjson::RRtcSDKMPInfo_t &source,
                                        const Fields &fields, VimoroRtc::ZQMediaPInfo &target);
    static void make_r_type_from_json_t(const slothjson::RRtcSDKMediaScreen_t &source,
                                        const Fields &fields,
                                        VimoroRtc::ZQMediaPScreenInfo &target);

    // Engine mirrors into the library's layout info: the layout type from
    // the engine layout mode (unmapped modes leave it as it was), display 1,
    // toSet "1", one rectangle per pane.
    static void make_json_t_from_r_type(const slothjson::RRtcSDKZQLayoutInfo_t &source,
                                        const Fields &fields, slothjson::RRtcLayoutInfo_t &target);
    static void make_json_t_from_r_type(const slothjson::RRtcSDKZQTemplateLayout_t &source,
                                        const Fields &fields, slothjson::RRtcLayoutInfo_t &target);
    static void make_json_t_from_r_type(const slothjson::RRtcSDKZQPaneInfo_t &source,
                                        const Fields &fields,
                                        slothjson::RRtcLayoutInfoRect_t &target);
    // The layout type of an engine layout mode; false for a mode without one.
    static bool layoutStyleOfEngineMode(int layoutMode, int &layoutType);

    // Rectangles and rectangle selection beans.
    static void make_json_t_from_r_type(const RRtc::RRtcRectSelectBean &source,
                                        const Fields &fields,
                                        slothjson::RRtcLayoutInfoRect_t &target);
    static void make_r_type_from_json_t(const slothjson::RRtcLayoutInfoRect_t &source,
                                        const Fields &fields, RRtc::RRtcRectSelectBean &target);
    static void make_r_type_from_json_t(const slothjson::RRtcLayoutInfoRect_t &source,
                                        const Fields &fields, VimoroRtc::ZQPaneInfo &target);
    static void make_r_type_from_json_t(const std::list<RRtc::RRtcRectSelectBean> &source,
                                        const Fields &fields,
                                        std::vector<slothjson::RRtcLayoutInfoRect_t> &target);
    static void make_r_type_from_json_t(const std::vector<slothjson::RRtcLayoutInfoRect_t> &source,
                                        const Fields &fields,
                                        std::list<RRtc::RRtcRectSelectBean> &target);
    static void make_r_type_from_json_t(const std::vector<slothjson::RRtcLayoutInfoRect_t> &source,
                                        const Fields &fields,
                                        std::list<VimoroRtc::ZQPaneInfo> &target);
    static bool structToJsonStruct(const RRtc::RRtcRectSelectBean &source,
                                   slothjson::RRtcRectSelectBean_t &target);
    static bool jsonStructToStruct(const slothjson::RRtcRectSelectBean_t &source,
                                   RRtc::RRtcRectSelectBean &target);

    // Geometry.
    static bool structToJsonStruct(const RRtc::RRect &source, slothjson::RRect_t &target);
    static bool structToJsonStruct(const RRtc::RRectF &source, slothjson::RRectF_t &target);
    static bool structToJsonStruct(const RRtc::RRazUvodaModeBean &source,
                                   slothjson::RRazUvodaModeBean_t &target);
};

// The second adapter: render rectangles.
class RTCSHARED_EXPORT RRtcJsonAdapterV2 : public RRtcJsonAdapter
{
public:
    using RRtcJsonAdapter::structToJsonStruct;
    static bool structToJsonStruct(const RRtc::RRenderRect &source,
                                   slothjson::RRenderRect_t &target);
    static bool structToJsonStruct(const RRtc::RRenderRect &source,
                                   slothjson::LurmontRect_t &target);
};

} // namespace Zq
