/*
 * Answers layout questions and carries layout commands for the meeting's user interface. Most
 * methods fill a message record, encode it as text, route it through the hub under a topic, and
 * decode the answer into the facade's own types. The rectangle and mode lookups skip the messages
 * and read the cache directly, and the comparison is asked of the hub. Query outputs are written
 * only after the answer has decoded, so a failed call leaves the caller's data alone. The callback
 * pointer is the only state these methods touch in the object itself.
 */
#include "rtcbusiness/meeting/facade/LurmontMgrImp.h"

#include "messages/Lurmont_t.h"
#include "messages/RConfStatus_t.h"
#include "messages/RFilterNoVideo_t.h"
#include "messages/RLayouts_t.h"
#include "messages/RPriPoint_t.h"
#include "messages/RRtcLayoutInfo_t.h"
#include "messages/RRtcLayoutInfos_t.h"
#include "messages/RRtcPollTables_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RSingleValue_string_t.h"
#include "messages/RTermMenuOptions_t.h"
#include "messages/RTermSelected_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <cmath>

namespace RTopic = Zq::RRtc::RTopic;

namespace rudvane {

namespace {

RRazUvodasEngineImp *hub()
{
    return RRazUvodasEngineImp::instance();
}

// Null while the hub has no master control, and possibly also when there is one. Callers must test
// the result and fall back to an empty answer.
Zq::RRtc::RRazUvodaCache *cache()
{
    Zq::RRtc::RRtcMasterControl *ctrl = hub()->masterCtrl();
    return ctrl ? ctrl->cache() : nullptr;
}

template <typename T> std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// A query: success only when the handler answered 100 and its data decode;
// any other answer is a failure with code 0 and no text, and the caller's
// output stays as it was.
template <typename T> bool query(const std::string &topic, const std::string &json, T &reply)
{
    // The request is a get, and the handler's answer comes back in the same call. The code is
    // tested first, so data from a refused request is never decoded. The reply may be partly
    // filled when decoding fails, which is why callers pass a local record and copy from it only
    // on true.
    const slothjson::RMessageResponse_t answer =
        hub()->routeMessageRsp(topic, json, Zq::RMessage::eActionGet);
    return answer.result.code == Zq::RMessage::eNoError &&
           slothjson::load_from_string(answer.data, reply);
}

// Turns a yes or no into the facade's result. The default RResult stands for success, and a
// failure carries code 0, so callers must look at the success flag and not at the code.
RResult queried(bool ok)
{
    return ok ? RResult() : RResult{false, 0, std::string()};
}

// Flattens the nested message geometry into plain fields. Each rectangle keeps both of its
// geometries: rectF goes to the fields starting with f, and rect goes to x, y, width and height.
// The order of the rectangles is kept.
RRtcLayoutInfo fromLayout(const slothjson::Lurmont_t &in)
{
    RRtcLayoutInfo out;
    out.modeId = in.modeid;
    out.pri = in.pri;
    out.layoutStyle = in.layoutstyle;
    out.x = in.geo.top_left.x;
    out.y = in.geo.top_left.y;
    out.width = in.geo.size.w;
    out.height = in.geo.size.h;
    out.rects.reserve(in.rects.size());
    for (const slothjson::LurmontRect_t &r : in.rects) {
        RRtcLayoutRect rect;
        rect.rectId = r.rectid;
        rect.fx = r.rectF.top_left.x;
        rect.fy = r.rectF.top_left.y;
        rect.fwidth = r.rectF.size.w;
        rect.fheight = r.rectF.size.h;
        rect.x = r.rect.top_left.x;
        rect.y = r.rect.top_left.y;
        rect.width = r.rect.size.w;
        rect.height = r.rect.size.h;
        rect.rectType = r.recttype;
        out.rects.push_back(rect);
    }
    return out;
}

} // namespace

// Only the pointer is kept, and LurmontCallBack's protected destructor rules out deleting the
// object through it. The registrant owns the object and should set null here before destroying it.
void LurmontMgrImp::setCallBack(LurmontCallBack *callBack)
{
    m_callBack.store(callBack);
}

LurmontCallBack *LurmontMgrImp::getCallBack()
{
    return m_callBack.load();
}

// Returns the hub's result as it is, with its code and text, unlike the methods that reduce the
// answer through queried().
RResult LurmontMgrImp::bindAndSubscribeLayout(int layoutType)
{
    rtraceLog(2, "LurmontMgr::bindAndSubscribeLayout layoutType {0}", layoutType);
    slothjson::RSingleValue_int_t body;
    body.value = layoutType;
    return hub()->routeMessage(RTopic::kEpLayoutLayoutsIdStyle, encoded(body),
                               Zq::RMessage::eActionUpdate);
}

RResult LurmontMgrImp::getAllLayouts(std::vector<RRtcLayoutInfo> &layouts)
{
    slothjson::RLayouts_t reply;
    if (!query(RTopic::kEpLayoutLayoutsAll, std::string(), reply))
        return queried(false);
    // Layouts are appended, not replaced: a vector that already holds 2 and a reply with 3 end up
    // as 5. Callers wanting only the new ones must pass an empty vector.
    layouts.reserve(layouts.size() + reply.layouts.size());
    for (const slothjson::Lurmont_t &layout : reply.layouts)
        layouts.push_back(fromLayout(layout));
    return queried(true);
}

RResult LurmontMgrImp::getMeetLayouts(int &confMode)
{
    slothjson::RConfStatus_t reply;
    if (!query(RTopic::kEpLayoutLayoutsMeet, std::string(), reply))
        return queried(false);
    confMode = reply.confmode;
    return queried(true);
}

RResult LurmontMgrImp::getLayoutFilter(bool &filter)
{
    slothjson::RFilterNoVideo_t reply;
    if (!query(RTopic::kLayoutsIdFilter, std::string(), reply))
        return queried(false);
    filter = reply.isfilterNoVideo;
    return queried(true);
}

RResult LurmontMgrImp::setLayoutFilter(bool filter)
{
    rtraceLog(2, "LurmontMgr::setLayoutFilter bFilter {0}", filter);
    slothjson::RFilterNoVideo_t body;
    body.isfilterNoVideo = filter;
    const slothjson::RMessageResponse_t answer = hub()->routeMessageRsp(
        RTopic::kLayoutsIdFilter, encoded(body), Zq::RMessage::eActionUpdate);
    // The answer's code alone decides the result; any data that comes with it is not read.
    return queried(answer.result.code == Zq::RMessage::eNoError);
}

RResult LurmontMgrImp::getCurrentLayout(const std::string &key,
                                        std::list<RCurrentLayoutInfo> &layouts)
{
    slothjson::RSingleValue_string_t body;
    body.value = key;
    slothjson::RRtcLayoutInfos_t reply;
    if (!query(RTopic::kEpLayoutLayoutsIdCurrent, encoded(body), reply))
        return queried(false);
    // This output is replaced, unlike the appending vector queries. Clearing comes after the query
    // has succeeded, so a failure keeps the previous list.
    layouts.clear();
    for (const slothjson::RRtcLayoutInfo_t &in : reply.layoutInfos) {
        RCurrentLayoutInfo out;
        out.op = in.op;
        out.isCurrentDisplay = in.isCurrentDisplay;
        out.isUseLectureToEnd = in.isUseLectureToEnd;
        out.displayId = in.displayid;
        out.toSet = in.toSet;
        out.layoutType = in.layouttype;
        for (const slothjson::RRtcLayoutInfoRect_t &r : in.rectList) {
            RCurrentLayoutRect rect;
            rect.rectId = r.rectid;
            rect.rectType = r.recttype;
            rect.termId = r.termid;
            rect.videoId = r.videoid;
            rect.videoPri = r.videopri;
            rect.contentType = r.contenttype;
            rect.opType = r.optype;
            rect.nickName = r.nickname;
            rect.pollTime = r.polltime;
            rect.isR = r.isR;
            rect.terSuid = r.tersuid;
            rect.pollIds.assign(r.pollids.begin(), r.pollids.end());
            out.rectList.push_back(rect);
        }
        layouts.push_back(out);
    }
    return queried(true);
}

RResult LurmontMgrImp::getPollList(std::vector<RPollInfo> &polls)
{
    slothjson::RRtcPollTables_t reply;
    if (!query(RTopic::kEpLayoutLayoutsPollList, std::string(), reply))
        return queried(false);
    // Appends like getAllLayouts, with room reserved for the old and new entries together.
    polls.reserve(polls.size() + reply.pollLists.size());
    for (const auto &in : reply.pollLists) {
        RPollInfo out;
        out.id = in.id;
        out.name = in.name;
        out.opType = in.optype;
        out.suids.assign(in.suids.begin(), in.suids.end());
        polls.push_back(out);
    }
    return queried(true);
}

// Asks for one layout computed at a given scale. The scale is only read, and the returned geometry
// replaces the caller's layout on success.
RResult LurmontMgrImp::getFixLayout(int layoutStyle, float *scale, RRtcLayoutInfo &layout)
{
    // No scale is no size to ask for.
    if (!scale)
        return RResult{false, static_cast<int>(Zq::RMessage::eParamError), "no scale"};
    slothjson::Lurmont_t body;
    // Two style numbers are translated for the handler: 5 is sent as 1001 and 100 as 104. Others
    // pass unchanged, so 3 stays 3.
    body.layoutstyle = layoutStyle == 5 ? 1001 : layoutStyle == 100 ? 104 : layoutStyle;
    // The base size is 460 by 280, and fractions are cut off rather than rounded. A scale of 1.5
    // asks for 690 by 420; a scale of 0.33 gives 151.8 and 92.4, sent as 151 by 92.
    body.geo.size.w = static_cast<int>(std::trunc(460 * *scale));
    body.geo.size.h = static_cast<int>(std::trunc(280 * *scale));
    slothjson::Lurmont_t reply;
    if (!query(RTopic::kEpLayoutLayoutsFix, encoded(body), reply))
        return queried(false);
    layout = fromLayout(reply);
    return queried(true);
}

// Builds the reverse of getCurrentLayout's conversion, field by field. A field added to one of the
// two loops is lost on the way back unless the other gets it too.
void LurmontMgrImp::setCurrentLayout(const RCurrentLayoutInfo &layout)
{
    slothjson::RRtcLayoutInfo_t body;
    body.op = layout.op;
    body.isCurrentDisplay = layout.isCurrentDisplay;
    body.isUseLectureToEnd = layout.isUseLectureToEnd;
    body.displayid = layout.displayId;
    body.toSet = layout.toSet;
    body.layouttype = layout.layoutType;
    for (const RCurrentLayoutRect &r : layout.rectList) {
        slothjson::RRtcLayoutInfoRect_t rect;
        rect.rectid = r.rectId;
        rect.recttype = r.rectType;
        // A rectangle named by its user alone gets that user's terminal.
        rect.termid = r.termId == 0 ? hub()->termIdOfUser(r.terSuid) : r.termId;
        rect.videoid = r.videoId;
        rect.videopri = r.videoPri;
        rect.contenttype = r.contentType;
        rect.optype = r.opType;
        rect.nickname = r.nickName;
        rect.polltime = r.pollTime;
        rect.isR = r.isR;
        rect.tersuid = r.terSuid;
        rect.pollids.assign(r.pollIds.begin(), r.pollIds.end());
        body.rectList.push_back(rect);
    }
    const std::string json = encoded(body);
    // The method returns nothing and the answer is dropped, so a refusal by the handler does not
    // reach the caller. The log line below holds the text that was sent, not proof that it was
    // accepted.
    hub()->routeMessageRsp(RTopic::kEpLayoutLayoutsIdOperation, json, Zq::RMessage::eActionUpdate);
    rtraceLog(2, "LurmontMgr::setCurrentLayout rtcLayoutInfo {0}", json);
}

RResult LurmontMgrImp::selectUserVideo(uint64_t userId, int streamId)
{
    rtraceLog(2, "LurmontMgr::selectUserVideo userId {0} streamId {1}", userId, streamId);
    return selectVideo(userId, streamId, true);
}

RResult LurmontMgrImp::cancelUserVideo(uint64_t userId, int streamId)
{
    rtraceLog(2, "LurmontMgr::cancelUserVideo userId {0} streamId {1}", userId, streamId);
    return selectVideo(userId, streamId, false);
}

// Shared path of selecting and cancelling; bSelected is the only field in which the two requests
// differ for the same user and cache state.
RResult LurmontMgrImp::selectVideo(uint64_t userId, int streamId, bool select)
{
    // With engine version 2 nothing is sent and the call still reports success.
    if (hub()->engineVersion() == 2)
        return RResult();
    slothjson::RTermSelected_t body;
    body.bSelected = select;
    // The record stores the user id as int, so ids passed in must fit that range.
    body.terminfo.suid = static_cast<int>(userId);
    Zq::RRtc::RRtcMasterControl *ctrl = hub()->masterCtrl();
    // With a cache, the terminal id and the video id both come from the user's cached state.
    // Without one, the request still goes out, carrying the user id and the caller's stream id but
    // no terminal id set here.
    if (Zq::RRtc::RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr) {
        const Zq::RRazUvodaItemState state = c->termStatefromSuid(static_cast<int>(userId));
        body.terminfo.terminalid = static_cast<int>(state.terId());
        // Overwrites the caller's stream id with the primary video id from the cache. A call with
        // stream 7 for a user whose state gives 2 sends 2, and the log line after it shows 2 as
        // well.
        streamId = state.selectPrimryVideoId();
        rtraceLog(2,
                  select ? "LurmontMgr::selectUserVideo 2222 userId {0} streamId {1}"
                         : "LurmontMgr::cancelUserVideo 2222 userId {0} streamId {1}",
                  userId, streamId);
    }
    body.terminfo.videoid = streamId;
    return hub()->routeClientMessage(RTopic::kEpLayoutLayoutsIdSelectterminal, encoded(body),
                                     Zq::RMessage::eActionUpdate);
}

// Asks which user's video lies at a point and which menu entries to show for it. Under engine
// version 2 it reports success without touching the menu, so the caller should pass one
// initialised to its defaults.
RResult LurmontMgrImp::getLayoutPoint(LurmontMenu &menu, int x, int y, bool pri)
{
    if (hub()->engineVersion() == 2)
        return RResult();
    slothjson::RPriPoint_t body;
    body.pri = pri ? 1 : 0;
    body.point.x = x;
    body.point.y = y;
    slothjson::RTermMenuOptions_t reply;
    if (!query(RTopic::kEpLayoutLayoutsIdPoint, encoded(body), reply))
        return queried(false);
    menu.suid = reply.terminfo.suid;
    menu.videoId = reply.terminfo.videoid;
    menu.isShowMute = reply.isshowmute;
    menu.isShowUnmute = reply.isshowunmute;
    menu.isShowRename = reply.isshowrename;
    menu.isShowSetFocus = reply.isshowsetfocus;
    menu.isShowCancelFocus = reply.isshowcancelfocus;
    menu.isShowSetLocalFocus = reply.isshowsetlocalfocus;
    menu.isShowCancelLocalFocus = reply.isshowcancellocalfocus;
    menu.isShowSetMaster = reply.isshowsetmaster;
    menu.isShowRemove = reply.isshowremove;
    return queried(true);
}

// A default rectangle is returned when there is no cache. The mode number is cast without a range
// check, so it must be one eRtcMode knows.
RRenderRect LurmontMgrImp::getModeRenderRect(int rectId, int confMode)
{
    Zq::RRtc::RRazUvodaCache *c = cache();
    return c ? c->selectModeRenderRect(static_cast<Zq::eRtcMode>(confMode), rectId) : RRenderRect();
}

std::list<int> LurmontMgrImp::getRectIdByModeAndTermId(int userId, int confMode, int videoId)
{
    Zq::RRtc::RRazUvodaCache *c = cache();
    // The user is translated to a terminal first, as the cache lookup is keyed by terminal, video
    // and user together.
    const int termId = hub()->termIdOfUser(userId);
    // A negative id means no terminal was found. It has to be stopped here, because the unsigned
    // cast below would turn -1 into 4294967295.
    if (!c || termId < 0)
        return std::list<int>();
    return c->selectRectIdByModeAndTermId(
        static_cast<Zq::eRtcMode>(confMode),
        Zq::RRtc::RTermSrcId(static_cast<uint32_t>(termId), videoId, userId));
}

std::list<RCompareInfo> LurmontMgrImp::getCompareInfo(int confMode)
{
    return hub()->getCompareInfo(confMode);
}

// Copies the cache's modes out as plain numbers in the order given; without a cache the list is
// empty.
std::list<int> LurmontMgrImp::getShowModes()
{
    std::list<int> modes;
    if (Zq::RRtc::RRazUvodaCache *c = cache())
        for (Zq::eRtcMode mode : c->selectShowMode())
            modes.push_back(static_cast<int>(mode));
    return modes;
}

} // namespace rudvane
