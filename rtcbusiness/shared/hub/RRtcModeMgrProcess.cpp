/*
 * Answers the layout topics of the message bus: queries read the cache, the layout business or the
 * mode manager, and changes are applied through the mode manager, the video selection thread and
 * the engine. Each handler matches the message's endpoint against a fixed topic plus a suffix,
 * decodes the JSON body where it needs one, and returns a response built from the request. The
 * entry points get, remove and update check the pointers, and the private helpers rely on that, so
 * those must be reached only after such checks. Conference mode and whether this terminal is the
 * chair decide if a change stays local, goes to the engine or is refused. Layouts reported by the
 * engine come back in through update and are merged with the style stored earlier by setLayout.
 */
#include "rtcbusiness/shared/hub/RRtcModeMgrProcess.h"

#include "messages/Lurmont_t.h"
#include "messages/Lurmonts_t.h"
#include "messages/RConfSummary_t.h"
#include "messages/RFilterNoVideo_t.h"
#include "messages/RMessageIntString_t.h"
#include "messages/RModes_t.h"
#include "messages/RPriPoint_t.h"
#include "messages/RRtcLayoutInfo_t.h"
#include "messages/RRtcLayoutInfos_t.h"
#include "messages/RRtcLayoutTypes_t.h"
#include "messages/RRtcPadScreenInfos_t.h"
#include "messages/RRtcPollTables_t.h"
#include "messages/RRtcSDKZQLayoutInfos_t.h"
#include "messages/RRtcSDKZQTemplateLayouts_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RSingleValue_string_t.h"
#include "messages/RTermSelected_t.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RStringUtil.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <algorithm>

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;

namespace {

// The first argument of the mode manager calls below that read, set, compare or cancel the main
// layout, so that they all address the same one.
constexpr int kMainScreen = 10001;

// Topics registered by init_endpoints. An entry alone is not enough: the topic also needs a branch
// in get, remove or update, or it ends in the unable-to-process result.
const char *const kEndpoints[] = {RTopic::kEpLayoutLayoutsOperation,
                                  RTopic::kEpLayoutLayoutsBingdings,
                                  RTopic::kEpLayoutLayoutsScreens,
                                  RTopic::kEpLayoutLayoutsRects,
                                  RTopic::kEpLayoutLayoutsSelectvideos,
                                  RTopic::kEpLayoutLayoutsIdScreen,
                                  RTopic::kEpLayoutLayoutsIdGeometry,
                                  RTopic::kEpLayoutLayoutsIdRects,
                                  RTopic::kEpLayoutLayoutsIdRectsId,
                                  RTopic::kEpLayoutLayoutsIdBingding,
                                  RTopic::kEpLayoutLayouts,
                                  RTopic::kEpLayoutLayoutsId,
                                  RTopic::kEpLayoutLayoutsIdOperation,
                                  RTopic::kEpLayoutLayoutsIdRectsIdRenderrect,
                                  RTopic::kEpLayoutLayoutsIdRectsIdSelectstyle,
                                  RTopic::kEpLayoutLayoutsIdScreencout,
                                  RTopic::kEpLayoutLayoutsIdSdk,
                                  RTopic::kEpLayoutLayoutsIdSdktemplate,
                                  RTopic::kEpLayoutLayoutsIdCurrent,
                                  RTopic::kEpLayoutLayoutsAll};

// The topic "zq:rmessage:endpoint:razuvoda:layout:layouts" followed by the
// suffix ("" for the bare topic).
bool is(const std::string &endpoint, const char *suffix)
{
    // Sizes are compared first, so only a whole topic matches: ":id" does not match a topic ending
    // in ":id:rects". The branches that use this can therefore stand in any order. The size test
    // also keeps the last compare from starting beyond the end of a short endpoint, which would
    // throw.
    const std::size_t n = std::char_traits<char>::length(RTopic::kEpLayoutLayouts);
    return endpoint.size() == n + std::char_traits<char>::length(suffix) &&
           endpoint.compare(0, n, RTopic::kEpLayoutLayouts) == 0 &&
           endpoint.compare(n, std::string::npos, suffix) == 0;
}

template <typename T> std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// Loads the body into a fresh record; on failure the record keeps its
// defaults (a partly loaded record is never used).
template <typename T> bool decode(const std::string &data, T &record)
{
    // Callers that ignore the result go on with the record's default values, as most queries in
    // get do.
    T loaded;
    if (!slothjson::load_from_string(data, loaded))
        return false;
    record = loaded;
    return true;
}

slothjson::RMessageResponse_t answer(const slothjson::RMessage_t &msg, const std::string &data)
{
    return RMessageTool::make_code_response(msg, RMessage::eNoError, data);
}

// Used where a body must load before anything is changed. The text travels as the response's data,
// unlike tosetError, which passes its text as an error message and leaves the data empty.
slothjson::RMessageResponse_t jsonError(const slothjson::RMessage_t &msg)
{
    return RMessageTool::make_code_response(msg, RMessage::eRazUvoda, "json error");
}

slothjson::RMessageResponse_t tosetError(const slothjson::RMessage_t &msg)
{
    return RMessageTool::make_error_response(msg, RMessage::eRazUvoda, 3, "toset error",
                                             std::string());
}

// May return null; callers treat a missing engine like a refused request.
RRtcVideoProcessSeam *engineOf(RRtcMasterControl *ctrl)
{
    return ctrl ? ctrl->getVideoProcess() : nullptr;
}

} // namespace

RRtcModeMgrProcess::RRtcModeMgrProcess(RRtcMasterControl *ctrl)
    : RRtcRoutedProcess(ctrl, "RRtcModeMgrProcess")
{
    // Virtual dispatch does not reach a derived class from a constructor. The qualified name makes
    // it plain that this class's own list is registered.
    RRtcModeMgrProcess::init_endpoints();
}

RRtcModeMgrProcess::~RRtcModeMgrProcess() = default;

void RRtcModeMgrProcess::init_endpoints()
{
    for (const char *e : kEndpoints)
        add_can_process_endpoint(e);
}

// ---- queries ---------------------------------------------------------------

slothjson::RMessageResponse_t RRtcModeMgrProcess::get(slothjson::RMessage_t *msg)
{
    // Without a message there is no header to answer to, so the error is built from an empty one.
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    RRtcMasterControl *ctrl = masterControl();
    RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
    // A cache implies a master control, so ctrl is used without a test from here on.
    if (!c)
        return RMessageTool::paramerror_result(*msg);
    const std::string &e = msg->header.endpoint;

    // What the cache alone answers.
    if (is(e, ":id:screencout"))
        return answer(*msg, encoded(c->selectScreenInfos()));
    if (e == RTopic::kLayoutsIdFilter) {
        slothjson::RFilterNoVideo_t filter;
        filter.isfilterNoVideo = c->isFilterNoVideo();
        return answer(*msg, encoded(filter));
    }
    if (is(e, ":meet")) {
        // The summary joins three cached sources: the conference status, the reply received when
        // joining, and the terminal ids kept by role. The ids are unsigned in the cache and are
        // cast to the record's int fields.
        const Zq::RRtcConfStatus status = c->selectConfStatus();
        const slothjson::RSandripJoinMeetingRsp_t joined = c->selectRestfulJoinMeetingRsp();
        slothjson::RConfSummary_t summary;
        summary.confmode = status.confMode();
        summary.confid = joined.confid;
        summary.subject = joined.subject;
        summary.chairmanterid =
            static_cast<int>(c->selectConfTermIdByType(Zq::eTerminalType_Chair));
        summary.terid = static_cast<int>(c->selectConfTermIdByType(Zq::eTerminalType_Own));
        summary.chairmansuid = status.status().chairmansuid;
        summary.isforcemute = status.isForceMute();
        summary.share.projectID =
            static_cast<int>(c->selectConfTermIdByType(Zq::eTerminalType_Sharer));
        summary.share.projectState = c->selectProjectorState();
        return answer(*msg, encoded(summary));
    }
    if (is(e, ":modes"))
        return answer(*msg, encoded(c->selectModes()));
    if (is(e, ":pollList"))
        return answer(*msg, encoded(c->selectPollList()));

    // The layout business.
    if (is(e, ":default") || is(e, ":all") || is(e, ":fix")) {
        // The three topics share this lookup, so a missing layout business fails only them and not
        // the mode manager queries below.
        RRtcLayoutBusinessSeam *layouts = ctrl->getLayoutBusiness();
        if (!layouts)
            return RMessageTool::paramerror_result(*msg);
        if (is(e, ":default"))
            return answer(*msg, encoded(layouts->getDefaultLayout(msg)));
        if (is(e, ":all")) {
            slothjson::Lurmonts_t asked;
            // An unreadable body is not an error here: the default record is passed on as the
            // question. The same holds for the other queries that ignore decode's result.
            decode(msg->data, asked);
            return answer(*msg, encoded(layouts->getLayouts(asked)));
        }
        slothjson::Lurmont_t asked;
        decode(msg->data, asked);
        return answer(*msg, encoded(layouts->getLayout(asked)));
    }

    // The mode manager.
    RRtcModeManagerSeam *modes = ctrl->getModeMgr();
    // Tested before the remaining topics are compared, so without a mode manager even an unknown
    // topic gets a parameter error instead of the unable-to-process result.
    if (!modes)
        return RMessageTool::paramerror_result(*msg);
    slothjson::RSingleValue_int_t one;
    slothjson::RSingleValue_string_t ids;
    // Most mode manager queries return text that goes into the response as it is, so it must not
    // be passed through encoded again.
    if (is(e, ":screens"))
        return answer(*msg, modes->getScreenInfo());
    if (is(e, ":id:screen")) {
        decode(msg->data, one);
        return answer(*msg, modes->getScreenInfoByScreenId(one.value));
    }
    if (is(e, ":bingdings"))
        return answer(*msg, modes->getAllmodeData_V2());
    if (is(e, ":id:bingding")) {
        decode(msg->data, one);
        return answer(*msg, modes->getmodeDataByMode_V2(one.value));
    }
    if (is(e, ":operation")) {
        decode(msg->data, ids);
        // The single string from the body is turned into the list of fields that the mode manager
        // expects.
        return answer(*msg, modes->getlayouts_V2(parse_get_fields(ids.value)));
    }
    if (is(e, ":rects"))
        return answer(*msg, modes->getAllModeRects());
    if (is(e, ":id:rects")) {
        decode(msg->data, one);
        return answer(*msg, modes->getLayoutByMode(one.value));
    }
    if (is(e, ":selectvideos"))
        return answer(*msg, modes->getSelectVideos());
    if (is(e, ""))
        return answer(*msg, modes->getAllmodeData());
    if (is(e, ":id")) {
        slothjson::RMessageIntString_t mode;
        decode(msg->data, mode);
        return answer(*msg, modes->getmodeDataByMode(mode.ivalue));
    }
    if (is(e, ":id:operation")) {
        slothjson::RRtcLayoutTypes_t types;
        decode(msg->data, types);
        return answer(*msg, modes->getlayouts(parse_get_fields(types.layouttypes)));
    }
    if (is(e, ":id:current")) {
        decode(msg->data, ids);
        slothjson::RRtcLayoutInfos_t infos;
        // This call fills a record instead of returning text, so its result does need encoding.
        modes->getCurrentlayouts(parse_get_fields(ids.value), infos);
        return answer(*msg, encoded(infos));
    }
    if (is(e, ":id:point")) {
        slothjson::RPriPoint_t point;
        // The one query that rejects an unreadable body, since a default point would look up a
        // terminal nobody asked about.
        if (!decode(msg->data, point))
            return RMessageTool::paramerror_result(*msg);
        return answer(*msg, modes->getTermInfoByPoint(point));
    }
    return be_unable_to_process_result(*msg);
}

// ---- removal ---------------------------------------------------------------

slothjson::RMessageResponse_t RRtcModeMgrProcess::remove(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    if (!is(msg->header.endpoint, ":id:operation"))
        return be_unable_to_process_result(*msg);
    RRtcMasterControl *ctrl = masterControl();
    RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
    RRtcModeManagerSeam *modes = ctrl ? ctrl->getModeMgr() : nullptr;
    if (!c || !modes)
        return RMessageTool::paramerror_result(*msg);
    // Only the chair can cancel the imposed layout. For others this is a successful no-op, not an
    // error.
    if (!c->isMaster())
        return success_result(*msg);
    // Back to the free conference mode, sent by this terminal.
    VimoroRtc::ZQConferenceCtrlChangeConfMode change;
    change.newconfmode = 0;
    change.value = 1;
    RRtcVideoProcessSeam *engine = engineOf(ctrl);
    // The engine is asked before any local state is touched. If it is absent or returns something
    // other than 0, the terminal's mode and the master layout stay as they were.
    if (!engine || engine->changeConfMode(change) != 0)
        return RMessageTool::make_code_response(*msg, RMessage::eRazUvoda, "chang conf mode fail");
    if (RRtcTerminalManagerSeam *terms = ctrl->getTermMgr())
        terms->updateConfMode();
    // Dropped last, once the engine has accepted the free mode. The terminal manager above is
    // optional and its absence does not stop this step.
    modes->cancelMasterLayout(kMainScreen);
    return success_result(*msg);
}

// ---- changes ---------------------------------------------------------------

slothjson::RMessageResponse_t RRtcModeMgrProcess::update(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    RRtcMasterControl *ctrl = masterControl();
    RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
    RRtcModeManagerSeam *modes = ctrl ? ctrl->getModeMgr() : nullptr;
    // Guarantees the master control, cache and mode manager for every helper called below; they
    // dereference all three without testing again.
    if (!c || !modes)
        return RMessageTool::paramerror_result(*msg);
    // May be null. The branches that use the selection thread test it and still report success
    // when there is none.
    RRtcSelectionThreadSeam *thread = ctrl->getVideoThread();
    const std::string &e = msg->header.endpoint;

    // What the media processors lay out and poll is the engine's word alone:
    // nobody else on the bus may set it.
    if ((is(e, ":id:sdk") || is(e, ":id:sdktemplate") || is(e, ":pollList")) &&
        msg->header.from != "rtcengine") {
        rtraceLog(3, "RRtcModeMgrProcess::update: {0} refused from:{1}", e, msg->header.from);
        return RMessageTool::make_code_response(*msg, RMessage::eParamError, "from error");
    }

    if (is(e, ":screens") || is(e, ":id:screencout")) {
        rtraceLog(2, "RRtcModeMgrProcess::update::screenCountChanged");
        modes->screenCountChanged(msg->data);
        return success_result(*msg);
    }
    // Sent as its own topic, separate from the screen count, because it starts the layout work
    // instead of describing the screens.
    if (is(e, ":screens:finished")) {
        screensFinished();
        return success_result(*msg);
    }
    if (is(e, ":id:geometry")) {
        // Only an audience terminal needs the decoded layout here. Its failure returns before
        // updateGeometry, so a bad body changes neither the selection nor the geometry. For other
        // terminals the raw text goes straight to the mode manager.
        if (c->isAudience() && thread) {
            // A body that does not load would steer the audience's video
            // selection with an empty layout.
            slothjson::Lurmont_t layout;
            if (!decode(msg->data, layout))
                return jsonError(*msg);
            thread->setAudienceSelectVideo(layout, false);
        }
        modes->updateGeometry(msg->data);
        return success_result(*msg);
    }
    if (is(e, ":id:rects:id:size")) {
        modes->updateRectMinSize(msg->data);
        return success_result(*msg);
    }
    if (is(e, ":id:render:visible")) {
        if (thread)
            thread->setSendMessageFlag();
        return success_result(*msg);
    }
    if (is(e, ":id:operation"))
        return setLayout(msg);
    if (is(e, ":id:sdk"))
        return setSdkScreenLayouts(msg);
    if (is(e, ":id:sdktemplate")) {
        slothjson::RRtcSDKZQTemplateLayouts_t templates;
        if (!decode(msg->data, templates))
            return jsonError(*msg);
        modes->setSdkTemplateLayout(templates);
        return success_result(*msg);
    }
    if (is(e, ":id:selectvideos:ack")) {
        if (thread)
            thread->updateVideoAndTransNetScreen(msg->data);
        return success_result(*msg);
    }
    if (is(e, ":iframe")) {
        // A non-zero result is reported under the engine's error code, not under the code used by
        // most other failures here.
        if (modes->requestIFrame(msg->data) != 0)
            return RMessageTool::make_error_response(*msg, RMessage::eRtcEngine, 1,
                                                     "RequestKeyFrame error", std::string());
        return success_result(*msg);
    }
    if (e == RTopic::kLayoutsIdFilter)
        return filterNoVideo(msg);
    if (is(e, ":id:selectterminal"))
        return selectTerminal(msg);
    if (is(e, ":id:style"))
        return setLayoutStyle(msg);
    if (is(e, ":id:thumbnail")) {
        slothjson::RSingleValue_bool_t on;
        if (!decode(msg->data, on))
            return jsonError(*msg);
        // The switch is passed on as 1 for on and 2 for off, not as 0 and 1. The thread is flagged
        // only if the mode manager returns true; the response is a success either way.
        if (modes->setLayoutThumbnail(on.value ? 1 : 2, true) && thread)
            thread->setSendMessageFlag();
        return success_result(*msg);
    }
    if (is(e, ":pollList")) {
        slothjson::RRtcPollTables_t tables;
        if (!decode(msg->data, tables))
            return jsonError(*msg);
        // The terminal manager is updated before the message is pushed on, so whoever reacts to
        // the push finds the new table already handed over. A missing terminal manager does not
        // stop the push.
        if (RRtcTerminalManagerSeam *terms = ctrl->getTermMgr())
            terms->updatePollList(tables);
        ctrl->push_msg(*msg);
        return success_result(*msg);
    }
    return be_unable_to_process_result(*msg);
}

// Can arrive more than once. The mode manager is started only the first time, while the selection
// thread is notified on each call.
void RRtcModeMgrProcess::screensFinished()
{
    RRtcMasterControl *ctrl = masterControl();
    RRtcModeManagerSeam *modes = ctrl->getModeMgr();
    // The templates are applied and the layout is processed only right after a start; a running
    // manager skips all three steps.
    if (!modes->isRunning()) {
        modes->start();
        modes->useZQTemplateLayouts();
        modes->modeLayoutProcess();
    }
    if (RRtcSelectionThreadSeam *thread = ctrl->getVideoThread()) {
        // A message is sent only through a running thread, but the meeting state is recorded even
        // if the thread has not started yet.
        if (thread->isRunning())
            thread->sendMessage(true);
        thread->updateMeetingState(true);
    }
}

// The toSet text chooses the target: "1" this terminal only, "2" the layout imposed on the
// meeting, "3" the engine directly. Any other number is refused. Also called by setLayoutStyle
// with a message it builds itself.
slothjson::RMessageResponse_t RRtcModeMgrProcess::setLayout(slothjson::RMessage_t *msg)
{
    RRtcMasterControl *ctrl = masterControl();
    RRazUvodaCache *c = ctrl->cache();
    RRtcModeManagerSeam *modes = ctrl->getModeMgr();
    rtraceLog(2, "setlayout: {0}", msg->data);
    slothjson::RRtcLayoutInfo_t info;
    decode(msg->data, info);

    switch (Zq::RStringUtil::stringToint(info.toSet)) {
    case 1: // the local layout of this terminal
        modes->setLocalLayout(kMainScreen, info.layouttype, info.rectList, false);
        return success_result(*msg);
    case 2: { // the master layout the chair imposes
        // Style 100 is replaced by 104 before it is checked and stored. setSdkScreenLayout does
        // the same with the stored style, so the two compare equal.
        if (info.layouttype == 100)
            info.layouttype = 104;
        rtraceLog(2, "RRtcModeMgrProcess::setMasterSyncLayout::start::data:{0}", msg->data);
        int engineMode = 0;
        // All three must hold: this terminal is the chair, the conference is not in mode 0, and
        // the style has an engine counterpart. engineMode is only there to receive the
        // conversion's output; its value is not used.
        if (!c->isMaster() || c->selectConfStatus().confMode() == 0 ||
            !RRazUvodaCache::getZqConfLayoutByELayoutSytle(info.layouttype, engineMode))
            return tosetError(*msg);
        // The style must be stored because setSdkScreenLayout later reads it back to decide
        // whether an engine layout differs from what the chair chose.
        modes->setMasterStyle(info.layouttype);
        modes->setMasterLayout(kMainScreen, info.layouttype, info.rectList, true, true, false);
        return success_result(*msg);
    }
    case 3: { // straight to the engine
        VimoroRtc::ZQConferenceCtrlSetScreenLayout request;
        request.value = 1;
        request.layout.layouttype = 1;
        // Here the converted mode is part of the request, so a style without an engine counterpart
        // is refused before the panes are filled in.
        if (!RRazUvodaCache::getZqConfLayoutByELayoutSytle(info.layouttype,
                                                           request.layout.layoutmode))
            return tosetError(*msg);
        RRtcJsonAdapter::make_r_type_from_json_t(info.rectList, RRtcJsonAdapter::Fields(),
                                                 request.layout.panes);
        request.layout.mpinfo = c->selectMPInfoByScreenType(1);
        int result = -1;
        // The engine is called only with a channel id of 1 or more. With channel id 0, for
        // example, result keeps its -1 and the request ends in the same error as a refusal.
        if (request.layout.mpinfo.channelid >= 1) {
            RRtcVideoProcessSeam *engine = engineOf(ctrl);
            result = engine ? engine->setScreenZQLayout(request) : -1;
        }
        // The engine accepts with 0; each of its refusals (-1 no right, -3 a
        // bad argument, -4 the wrong state) leaves the layout unset.
        if (result != 0)
            return tosetError(*msg);
        return success_result(*msg);
    }
    default:
        return tosetError(*msg);
    }
}

// Rebuilds the main layout with a new style and runs it through setLayout, so that function's
// checks for the chair and the conference mode apply here too.
slothjson::RMessageResponse_t RRtcModeMgrProcess::setLayoutStyle(slothjson::RMessage_t *msg)
{
    RRtcMasterControl *ctrl = masterControl();
    rtraceLog(2, "setLayoutStyle: {0}", msg->data);
    slothjson::RSingleValue_int_t style;
    if (!decode(msg->data, style))
        return tosetError(*msg);
    slothjson::Lurmont_t main;
    // The rectangles come from the layout currently held for the main screen, because the request
    // carries only a style number.
    decode(ctrl->getModeMgr()->getLayoutByMode(kMainScreen), main);

    slothjson::RRtcLayoutInfo_t info;
    for (const slothjson::LurmontRect_t &r : main.rects) {
        slothjson::RRtcLayoutInfoRect_t rect;
        // Only the rectangle ids are carried over. Type 3 is set on each one, and whatever
        // terminal a rectangle showed before is not copied.
        rect.rectid = r.rectid;
        rect.recttype = 3;
        info.rectList.push_back(rect);
    }
    // While the local layout is shown the change stays on this terminal; otherwise it takes the
    // master path and can be refused there.
    info.toSet = ctrl->cache()->isShowLocalLayout() ? "1" : "2";
    // Only 100 survives as a style; a request for 25, say, becomes 0. On the master path setLayout
    // then turns the 100 into 104, on the local path it stays 100.
    info.layouttype = style.value == 100 ? 100 : 0;

    slothjson::RMessage_t asLayout = RMessageTool::make_msg(
        RMessageTool::make_msg_header("davevo", RTopic::kEpLayoutLayoutsIdOperation, "razuvoda",
                                      "davevo", RMessage::eSchemaV1, RMessage::eActionUpdate),
        encoded(info));
    // Called directly, not pushed on the bus, so the local message outlives its use and the result
    // is known at once.
    return setLayout(&asLayout);
}

// Puts one chosen terminal in focus on this screen, or takes the focus away again. Nothing is sent
// to the engine here, so other terminals are not asked to change.
slothjson::RMessageResponse_t RRtcModeMgrProcess::selectTerminal(slothjson::RMessage_t *msg)
{
    RRtcMasterControl *ctrl = masterControl();
    RRazUvodaCache *c = ctrl->cache();
    RRtcModeManagerSeam *modes = ctrl->getModeMgr();
    slothjson::RTermSelected_t selected;
    if (!decode(msg->data, selected))
        return jsonError(*msg);
    const slothjson::RTermSrcInfo_t &source = selected.terminfo;

    if (!selected.bSelected) {
        rtraceLog(2, "RRtcModeMgrProcess::cancelLocalFouse:start");
        // The cancel call does not take the id, yet a request that names no terminal is still
        // rejected.
        if (source.terminalid <= 0) {
            rtraceLog(4, "RRtcModeMgrProcess::cancelLocalFouse:termid == 0");
            return RMessageTool::invalid_terminal_result(*msg);
        }
        modes->cancelLocalFouse(true, false);
        return success_result(*msg);
    }

    rtraceLog(2, "RRtcModeMgrProcess::setLocalFouse:start");
    // Terminal ids are positive; a negative one names no terminal either.
    if (source.terminalid <= 0) {
        rtraceLog(4, "RRtcModeMgrProcess::setLocalFouse:termid == 0");
        return RMessageTool::invalid_terminal_result(*msg);
    }
    // A non-zero id means somebody is sharing, and a local focus is not allowed then.
    if (c->selectConfTermIdByType(Zq::eTerminalType_Sharer) != 0) {
        rtraceLog(4, "RRtcModeMgrProcess::have lock or share");
        return RMessageTool::nonsupport_result(*msg);
    }
    slothjson::RRtcLayoutInfo_t lecture = modes->getlayout("104");
    // Without the rectangles of layout 104 there is nowhere to place the terminal, so the request
    // is answered as unsupported and the present layout stays.
    if (lecture.rectList.empty()) {
        rtraceLog(4, "RRtcModeMgrProcess::加载演讲者4分屏配置文件失败");
        return RMessageTool::nonsupport_result(*msg);
    }
    // A layout with a single rectangle is passed on unfilled; the terminal id still goes along as
    // the last argument of setLocalFocus.
    if (lecture.rectList.size() > 1) {
        // The lecturer's place is the last or the first rectangle, as the layout says: of four
        // rectangles, index 3 if isUseLectureToEnd is set, else index 0. It is a reference, so the
        // edits below change the list that is passed on.
        slothjson::RRtcLayoutInfoRect_t &rect =
            lecture.isUseLectureToEnd ? lecture.rectList.back() : lecture.rectList.front();
        rect.recttype = 1;
        rect.termid = source.terminalid;
        rect.videoid = source.videoid;
        rect.tersuid = source.suid;
        rect.contenttype = 0;
        // The name is looked up by terminal and video source, since one terminal can have several
        // sources.
        rect.nickname = c->termState(static_cast<std::uint32_t>(source.terminalid))
                            .termSrcNickName(source.videoid);
    }
    modes->setLocalFocus(kMainScreen, lecture.layouttype, lecture.rectList, source.terminalid);
    // Recorded after the focus is set, so the cache names the selected terminal only on the path
    // that reached this point.
    c->updateConfTermIdByType(Zq::eTerminalType_Selected,
                              static_cast<std::uint32_t>(source.terminalid));
    return success_result(*msg);
}

// Stores the setting in one of two places: the selection options for a choice of this terminal, or
// the conference status for one that holds for the meeting. Who sent the message, the conference
// mode and the chair role decide which.
slothjson::RMessageResponse_t RRtcModeMgrProcess::filterNoVideo(slothjson::RMessage_t *msg)
{
    RRtcMasterControl *ctrl = masterControl();
    RRazUvodaCache *c = ctrl->cache();
    RRtcModeManagerSeam *modes = ctrl->getModeMgr();
    slothjson::RFilterNoVideo_t filter;
    if (!decode(msg->data, filter))
        return jsonError(*msg);
    const bool on = filter.isfilterNoVideo;
    const bool fromEngine = msg->header.from == "rtcengine";

    // Runs after the cache has been written, so whatever reads the filter state during the refresh
    // or after the push sees the new value. The message is forwarded with its original body.
    auto refreshAndPush = [&] {
        modes->updateLayoutFilterState();
        ctrl->push_msg(*msg);
    };
    auto storeOptions = [&] {
        // Read, changed and written back as a whole, so the other selection options are preserved.
        // storeStatus does the same with the conference status.
        slothjson::RSelectVideoOptions_t options = c->selectSelectVideoOptions();
        options.isfilterNoVideo = on;
        c->setSelectVideoOptions(options);
        refreshAndPush();
    };
    auto storeStatus = [&](int state) {
        Zq::RRtcConfStatus status = c->selectConfStatus();
        status.setFilterNoVideoState(state);
        c->updateConfStatus(status);
        refreshAndPush();
    };

    // Outside mode 1 the filter is each terminal's own affair. An engine message is then
    // acknowledged but changes nothing.
    if (c->selectConfStatus().confMode() != 1) {
        if (!fromEngine)
            storeOptions();
        return success_result(*msg);
    }
    // The engine reports a state already in force, so it is stored without the chair test and
    // without being sent back to the engine.
    if (fromEngine) {
        storeStatus(on ? 1 : 0);
        return success_result(*msg);
    }
    // In the chair's conference mode only the chair filters for everybody.
    if (!c->isMaster())
        return RMessageTool::make_error_response(*msg, RMessage::eRazUvoda, 3,
                                                 "ChangeFilterNoVideo error", std::string());
    // A chair looking at its local layout filters only its own view; the engine is not involved.
    if (c->isShowLocalLayout()) {
        storeOptions();
        return success_result(*msg);
    }
    VimoroRtc::ZQConferenceCtrlFilterNoVideo request;
    request.value = 1;
    request.filternovideo = on ? 1 : 0;
    RRtcVideoProcessSeam *engine = engineOf(ctrl);
    // Status is stored only after the engine returns 0. This failure carries code 2 and the
    // missing chair role code 3; the message text is the same for both.
    if (!engine || engine->changeFilterNoVideo(request) != 0)
        return RMessageTool::make_error_response(*msg, RMessage::eRazUvoda, 2,
                                                 "ChangeFilterNoVideo error", std::string());
    storeStatus(request.filternovideo);
    return success_result(*msg);
}

// The whole list must decode before the first layout is applied. The layouts are then handled in
// their given order, and the reply is a success even if some are skipped inside
// setSdkScreenLayout.
slothjson::RMessageResponse_t RRtcModeMgrProcess::setSdkScreenLayouts(slothjson::RMessage_t *msg)
{
    slothjson::RRtcSDKZQLayoutInfos_t layouts;
    if (!decode(msg->data, layouts))
        return jsonError(*msg);
    for (const slothjson::RRtcSDKZQLayoutInfo_t &layout : layouts.layoutinfos)
        setSdkScreenLayout(layout);
    return success_result(*msg);
}

// Handles one layout from the engine. Type 1 only updates the cached media outputs; the others go
// through filters on conference mode, chair role and chairfollow before they reach the main
// screen. The early returns sit at different depths on purpose of what has been stored by then, so
// moving one changes which state is kept.
void RRtcModeMgrProcess::setSdkScreenLayout(const slothjson::RRtcSDKZQLayoutInfo_t &layout)
{
    RRtcMasterControl *ctrl = masterControl();
    RRazUvodaCache *c = ctrl->cache();
    RRtcModeManagerSeam *modes = ctrl->getModeMgr();
    const RRtcJsonAdapter::Fields all;

    if (layout.layouttype == 1) { // the media processor's outputs
        const auto &screens = layout.mpinfo.screens;
        auto hasType = [&](int type) {
            return std::any_of(
                screens.begin(), screens.end(),
                [type](const slothjson::RRtcSDKMediaScreen_t &s) { return s.screentype == type; });
        };
        // The two screen types are tested independently, so a layout holding both a type 4 and a
        // type 1 screen updates both cached records.
        if (hasType(4))
            c->updateRecordLibeLayout(layout);
        if (hasType(1)) {
            c->updateGatewayLayout(layout);
            slothjson::RRtcLayoutInfos_t infos;
            // Asked for after the gateway layout has been cached, so the pushed message can
            // reflect the new one.
            modes->getCurrentlayouts({"3"}, infos);
            ctrl->push_msg(RMessageTool::make_msg(
                RMessageTool::make_msg_header("conference", RTopic::kEpLayoutLayoutsIdCurrent,
                                              "davevo", "razuvoda", RMessage::eSchemaV1,
                                              RMessage::eActionUpdate),
                encoded(infos)));
        }
        // Media outputs are handled whatever the conference mode is, which is why this return
        // comes before the mode test below.
        return;
    }

    const std::string text = encoded(layout);
    rtraceLog(2, "RRtcModeMgrProcess::setSdkScreenLayout::data:{0}", text);
    if (RRtcSelectionThreadSeam *thread = ctrl->getVideoThread())
        thread->writeSDKScreenZQLayoutLog(text);
    // The layout has been logged by now, but outside mode 1 it is neither cached nor applied.
    if (c->selectConfStatus().confMode() != 1)
        return;
    // Must be read before setMasterStyle overwrites it below, because the final decisions compare
    // the old style with the new one.
    int prev = modes->getMasterStyle();
    if (prev == 100)
        prev = 104;
    const bool master = c->isMaster();
    // The chair keeps the style it set itself while the engine follows it.
    auto differsFromOwnStyle = [&] {
        slothjson::RRtcLayoutInfo_t info;
        RRtcJsonAdapter::make_json_t_from_r_type(layout, all, info);
        // A stored style of -1 never counts as different. With 104 stored, an engine layout of 5
        // differs and one of 104 does not; with -1 stored, neither does.
        return prev != info.layouttype && prev != -1;
    };
    // With chairfollow 2 a differing layout is dropped before the cache is written. With
    // chairfollow 3, tested further down, it is cached first and only then left unapplied.
    if (layout.chairfollow == 2 && master && differsFromOwnStyle())
        return;
    c->updateConfLayout(layout);
    // Written for each layout that gets this far, so a layout with another chairfollow value
    // clears the mark again.
    c->updateIsNextPoll(layout.chairfollow == 2);
    if (layout.chairfollow == 3 && master && differsFromOwnStyle())
        return;
    // If the mode manager turns the data down, the cached layout stays but the style and the main
    // screen are left alone.
    if (!modes->setSdkLayoutData(layout))
        return;

    slothjson::RRtcLayoutInfo_t m;
    RRtcJsonAdapter::make_json_t_from_r_type(layout, all, m);
    rtraceLog(2, "RRtcModeMgrProcess::setSdkScreenLayout_V2::info:{0}", encoded(m));
    // Has to be asked before the new layout is set, or it would be compared with itself.
    const bool changed = modes->isChangedMasterLayout(kMainScreen, m.layouttype, m.rectList);
    modes->setMasterStyle(m.layouttype);
    // In 4K, styles 7 to 25 stop here while 6 and 26 go on. The new style has already been stored,
    // so the next layout is compared against it.
    if (c->is4K() && m.layouttype > 6 && m.layouttype <= 25)
        return;
    if (master) {
        // With chairfollow 0 or 1 the chair takes over the engine's layout with the flag set.
        // Otherwise it does so only if no style other than -1 was stored, passing on whether
        // anything changed. For example, with 104 stored and 104 arriving under chairfollow 2, the
        // chair's screen is not set again.
        if (layout.chairfollow == 0 || layout.chairfollow == 1)
            modes->setSdkMasterLayout(m, true);
        else if (prev == -1)
            modes->setSdkMasterLayout(m, changed);
        return;
    }
    // Terminals other than the chair take the layout whatever chairfollow says. The fourth
    // argument tells whether the style changed: true going from 104 to 5, false when 5 follows 5.
    modes->setMasterLayout(kMainScreen, m.layouttype, m.rectList, prev != m.layouttype, true,
                           false);
}

} // namespace RRtc
} // namespace Zq
