// The terminal-list manager's video states: the terminal-level state and
// the state of each video source of every terminal, the own terminal's
// camera changes told to the engine, and the layout roles that follow the
// speaker's and the own terminal's video.

#include "messages/RDeviceStateOptions_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/cache/RRazUvodaItem.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/conference/RRtcTerminalMgrBusiness.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"

#include <list>

namespace Zq::RRtc {

using RMessage::RMessageTool;

namespace {

// The camera's status class of the engine's running-status notice.
constexpr int kCameraStatus = 4;
// Outside this activity the record form makes no mute or unmute call for sources that change; for
// the own terminal the camera notice's result then decides.
constexpr int kInMeeting = 2;

std::list<int> listOf(const std::vector<int> &ids)
{
    return std::list<int>(ids.begin(), ids.end());
}

// Another terminal's camera is the chair's or a co-host's to switch.
bool mayDriveCamera(RRazUvodaCache *c, std::uint32_t termId)
{
    // The own terminal passes without any role; for another id, either the cache's master flag or
    // the plugin manager's flag is enough.
    return termId == c->selectConfTermIdByType(Zq::eTerminalType_Own) || c->isMaster() ||
           RRtcPluginMgr::instance()->getIsChariAndCo();
}

} // namespace

// A "client" request goes to the engine first and reaches the cache only when the engine answered
// 0. A message from any other sender skips the engine and is written to the cache directly.
int RRtcTerminalMgrBusiness::itemVideoStateChanged(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = cache();
    slothjson::RDeviceStateOptions_t body;
    if (!msg || !c || !slothjson::load_from_string(msg->data, body))
        return -1;
    const auto termId = static_cast<std::uint32_t>(body.termid);
    const int state = body.state;
    const std::list<int> vids = listOf(body.videoids);
    // Stays -1 when no engine call is made: a close that names no source while the camera is
    // marked present ends as refused and writes nothing.
    int result = -1;
    const Zq::RRazUvodaItemState st = c->termState(termId);
    if (msg->header.from == "client") {
        if (!mayDriveCamera(c, termId)) {
            rtraceLog(2, "RRtcTerminalMgrBusiness::itemVideoStateChanged:notmaster:termId:{0}",
                      termId);
            return -1;
        }
        if (state == Zq::NoDevice) {
            result = engine()->RunningStatusNotify(kCameraStatus, 0, "unExist");
        } else if (state == Zq::Open) {
            result = engine()->UnMuteVideo(termId, vids);
        } else {
            // (The record is not written back here: it is unchanged, and an
            // older copy would undo what other threads wrote since.)
            if (st.videoDev() == Zq::VideoDev_None)
                result = engine()->RunningStatusNotify(kCameraStatus, 1, "Exist");
            // With sources named, this result replaces the one from the notice above; with none,
            // the notice alone decides.
            if (!vids.empty())
                result = engine()->MuteVideo(termId, vids);
        }
    } else {
        result = 0;
    }
    if (result != 0)
        return -1;
    // The cache takes the own terminal's source states through a separate call besides the
    // terminal record, so both have to be written.
    if (termId == c->selectConfTermIdByType(Zq::eTerminalType_Own))
        c->updateVideosStates(state, vids);
    Zq::RRazUvodaItemState st2;
    // The change is made on the record as it stands now, not on the copy read before the engine
    // call. The outcome is copied to st2, so the log and the layout see what was written.
    result = c->modifyTermState(termId, [&](Zq::RRazUvodaItemState &s) {
        s.updateVideosStates(state, vids);
        if (state == Zq::NoDevice)
            for (int id : vids)
                s.setVideoDev(id, Zq::VideoDev_None);
        st2 = s;
        return true;
    });
    rtraceLog(2, "RRtcTerminalMgrBusiness::itemVideoStateChanged:itemId:{0},termInfo:{1}", termId,
              st2.logText());
    // Runs after modifyTermState has returned, not inside the change: it reads and writes the
    // conference's role ids, and a change made under the terminal table's lock should take no
    // other lock.
    updateLayoutSpeakerAndLocal(termId, st2);
    return result;
}

// Only a report from "rtcengine" about another terminal goes straight to the cache. An "rtcengine"
// message about the own terminal still takes the engine path, through the record form below.
slothjson::RMessageResponse_t
RRtcTerminalMgrBusiness::itemVideoStateChanged_multiVideo(slothjson::RMessage_t *msg)
{
    const slothjson::RMessage_t req = msg ? *msg : slothjson::RMessage_t();
    RRazUvodaCache *c = cache();
    slothjson::RDeviceStateOptions_t opt;
    if (!c || !slothjson::load_from_string(req.data, opt))
        return RMessageTool::paramerror_result(req);
    if (opt.termid == 0)
        return RMessageTool::invalid_terminal_result(req);
    const auto termId = static_cast<std::uint32_t>(opt.termid);
    const std::uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    const int newState = opt.state;
    Zq::RRazUvodaItemState st = c->termState(termId);
    for (int srcId : opt.videoids) {
        rtraceLog(2, "RRtcControl itemVideoStateChanged_multiVideo: srcId:{0},videostate:{1}",
                  srcId, st.videoState(srcId));
        // Changes a local copy only, which serves the log lines; the cache is still untouched if
        // the request is turned down below.
        st.setVideoState(srcId, newState);
    }
    if (termId == own || req.header.from != "rtcengine") {
        // An empty source list is an error on this path, while the engine's report about another
        // terminal may carry one and then only refreshes the layout roles.
        if (opt.videoids.empty())
            return RMessageTool::paramerror_result(req);
        // Every sender but the engine speaks for this program's user, so
        // another terminal's camera stays the chair's or a co-host's,
        // whichever name the request carries.
        if (!mayDriveCamera(c, termId))
            return RMessageTool::notmaster_result(req);
        if (itemVideoStateChanged_multiVideo(opt) == 0)
            return RMessageTool::noerror_result(req);
        std::string data;
        slothjson::dump_to_string(opt, data);
        return RMessageTool::make_error_response(req, RMessage::eRtcEngine, 1,
                                                 "UnMuteVideo or MuteVideo err", data);
    }
    // Another terminal's change, reported by the engine: the cache only.
    for (int srcId : st.videoSrcIds())
        rtraceLog(2,
                  "RRtcTerminalMgrBusiness::itemVideoStateChanged:itemId:{0},srcId:{1},state:{2}",
                  termId, srcId, st.videoState(srcId));
    // Makes the changes again on the stored record, since the copy in st may be out of date by
    // now, and takes the outcome back into st for the layout.
    c->modifyTermState(termId, [&](Zq::RRazUvodaItemState &s) {
        for (int srcId : opt.videoids)
            s.setVideoState(srcId, newState);
        st = s;
        return true;
    });
    updateLayoutSpeakerAndLocal(termId, st);
    return RMessageTool::noerror_result(req);
}

// Works out on a copy which sources really change, asks the engine, and stores only after a 0.
// With source 1 open and 2 closed, a request in a meeting to open 1 and 2 calls UnMuteVideo with 2
// alone, then marks the terminal as a whole open.
int RRtcTerminalMgrBusiness::itemVideoStateChanged_multiVideo(
    const slothjson::RDeviceStateOptions_t &opt)
{
    RRazUvodaCache *c = cache();
    const auto termId = static_cast<std::uint32_t>(opt.termid);
    const int state = opt.state;
    if (!c || termId == 0)
        return -1;
    const bool own = termId == c->selectConfTermIdByType(Zq::eTerminalType_Own);
    const bool inMeeting = c->selectConfActivity() == kInMeeting;
    int result = -1;
    Zq::RRazUvodaItemState st = c->termState(termId);
    std::list<int> changed;
    for (int srcId : opt.videoids) {
        rtraceLog(1,
                  "RRtcTerminalMgrBusiness::itemVideoStateChanged_multiVideo:srcId:{0},state:{1},"
                  "new:{2}",
                  srcId, st.videoState(srcId), state);
        // Negative ids and sources already in the wanted state are left out, so the engine hears
        // only of real changes. The copy is updated at once, so a repeated id is compared with the
        // new value.
        if (st.videoState(srcId) != state && srcId >= 0) {
            st.setVideoState(srcId, state);
            changed.push_back(srcId);
        }
    }
    // The terminal's video state as a whole, where the request sets it.
    int overall = -1;
    // The own state goes into the cache once the engine has taken it, its
    // changes made again on the record as it then stands (another thread may
    // have written it during the engine calls).
    auto storeOwn = [&] {
        // For another terminal the engine call is the whole effect here; the message form writes
        // that terminal's state when the engine reports it.
        if (!own)
            return;
        // By the time this runs, changed may hold the 0 that stands in for an empty list.
        c->updateVideosStates(state, changed);
        result = c->modifyTermState(termId, [&](Zq::RRazUvodaItemState &s) {
            for (int srcId : opt.videoids)
                if (srcId >= 0 && s.videoState(srcId) != state)
                    s.setVideoState(srcId, state);
            // Still -1 when sources were opened or closed outside a meeting; the terminal-level
            // state is then left alone while the single sources are written.
            if (overall >= 0)
                s.setVideoState(static_cast<Zq::eVideoState>(overall));
            st = s;
            return true;
        });
        updateLayoutSpeakerAndLocal(termId, st);
    };
    // Only the own camera's absence is told to the engine. For another terminal result stays -1,
    // so the request is refused.
    if (state == Zq::NoDevice) {
        if (own)
            result = engine()->RunningStatusNotify(kCameraStatus, 0, "unExist");
        st.setVideoState(Zq::NoDevice);
        overall = Zq::NoDevice;
    } else {
        if (own)
            result = engine()->RunningStatusNotify(kCameraStatus, 1, "Exist");
        if (state == Zq::Open) {
            // Outside a meeting the notice's result stands: opening own source 1 there stores it
            // as open once the notice returns 0, without an UnMuteVideo call.
            if (inMeeting) {
                // Nothing had to change, yet the engine is still asked, with 0 in place of an
                // empty list.
                if (changed.empty())
                    changed.push_back(0);
                st.setVideoState(Zq::Open);
                overall = Zq::Open;
                result = engine()->UnMuteVideo(termId, changed);
            }
        } else if (!changed.empty()) {
            if (inMeeting) {
                st.setVideoState(Zq::Closed);
                overall = Zq::Closed;
                result = engine()->MuteVideo(termId, changed);
            }
        } else {
            // A close that changes nothing is sent with 0 as its source, in or out of a meeting,
            // unlike the branch above.
            changed.push_back(0);
            st.setVideoState(Zq::Closed);
            overall = Zq::Closed;
            result = engine()->MuteVideo(termId, changed);
        }
    }
    rtraceLog(2, "RRtcTerminalMgrBusiness::itemVideoStateChanged_multiVideo:termId:{0},result:{1}",
              termId, result);
    // A refused request writes nothing: the cache keeps what the engine has.
    if (result != 0)
        return -1;
    // For the own terminal this replaces result with the answer of modifyTermState, so the return
    // value then tells of the cache write.
    storeOwn();
    return result;
}

// With sources 0, 1 and 2 of which 0 and 2 are open, the engine gets 0 and 2. It is called even
// when none is open, and its answer is returned. The record change writes only the device mark.
int RRtcTerminalMgrBusiness::localItemMuteVideo()
{
    RRazUvodaCache *c = cache();
    if (!c)
        return -1;
    const std::uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    // Read before the terminal table's lock: the change takes no other.
    const auto sources = c->selectVideoSrcIds();
    std::list<int> collected;
    c->modifyTermState(own, [&](Zq::RRazUvodaItemState &st) {
        for (int srcId : sources) {
            if (st.videoState(srcId) == Zq::Open) {
                st.setVideoDev(srcId, Zq::VideoDev_Present);
                collected.push_back(srcId);
            }
        }
        return true;
    });
    return engine()->MuteVideo(own, collected);
}

void RRtcTerminalMgrBusiness::updateLayoutSpeakerAndLocal(std::uint32_t termId,
                                                          const Zq::RRazUvodaItemState &state)
{
    RRazUvodaCache *c = cache();
    // Id 0 stands for no terminal, so it could match a role that is not set yet.
    if (!c || termId == 0)
        return;
    // With the filter on, closing the primary source of speaker 12 sets the shown speaker to 0,
    // and opening it again sets 12. With the filter off the id is kept whatever the video state.
    const bool shown =
        !c->isFilterNoVideo() || state.videoState(state.selectPrimryVideoId()) == Zq::Open;
    if (termId == c->selectConfTermIdByType(Zq::eTerminalType_Speaker))
        c->updateConfTermIdByType(Zq::eTerminalType_SpeakerShown, shown ? termId : 0);
    // Not an else branch: the own terminal can be the speaker too, and then both shown roles
    // change.
    if (termId == c->selectConfTermIdByType(Zq::eTerminalType_Own)) {
        if (!shown)
            rtraceLog(2, "updateLayoutSpeakerAndLocal:termId:{0}", 0);
        c->updateConfTermIdByType(Zq::eTerminalType_OwnShown, shown ? termId : 0);
    }
}

void RRtcTerminalMgrBusiness::updateLocalPri(int videoId, int pri)
{
    RRazUvodaCache *c = cache();
    const std::uint32_t own = c ? c->selectConfTermIdByType(Zq::eTerminalType_Own) : 0;
    // Before the own terminal is known its id reads as 0, and the priority is dropped, not kept
    // for later.
    if (own == 0)
        return;
    c->modifyTermState(own, [videoId, pri](Zq::RRazUvodaItemState &st) {
        st.setVideoPrimry(videoId, pri);
        return true;
    });
}

int RRtcTerminalMgrBusiness::updateLocalVideos(const slothjson::RDevices_t &devs)
{
    RRazUvodaCache *c = cache();
    const std::uint32_t own = c ? c->selectConfTermIdByType(Zq::eTerminalType_Own) : 0;
    if (own == 0)
        return -1;
    c->modifyTermState(own, [&devs](Zq::RRazUvodaItemState &st) {
        st.setVideos(devs.devices);
        return true;
    });
    return 0;
}

int RRtcTerminalMgrBusiness::applyTermVideos(const slothjson::RTermDevices_t &devices, bool removal)
{
    RRazUvodaCache *c = cache();
    // Checked before the cast, because a negative id would turn into a large unsigned one: -1
    // would become 4294967295.
    if (!c || devices.termid < 1)
        return -1;
    const auto termId = static_cast<std::uint32_t>(devices.termid);
    Zq::RRazUvodaItemState st;
    c->modifyTermState(termId, [&](Zq::RRazUvodaItemState &s) {
        s.setVideos(devices.devices);
        // On removal the list holds what remains. Taking away one of two cameras leaves one entry
        // and the terminal's state as it was; taking away the last leaves none and sets NoDevice.
        if (removal && devices.devices.empty())
            s.setVideoState(Zq::NoDevice);
        st = s;
        return true;
    });
    updateLayoutSpeakerAndLocal(termId, st);
    return 0;
}

} // namespace Zq::RRtc
