// The conference-state manager's locked video, active speakers and the
// conference lock's state as the meeting window sees it.

#include "messages/RLockVideoOptions_t.h"
#include "messages/RMessageKeyValueType_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RVoiceActives_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <algorithm>
#include <list>

namespace Zq::RRtc {

using RMessage::RMessageTool;

// Returns -1 without a cache, otherwise the engine's own result. The lock is recorded through
// setLockId only after the engine answers 0, so a refused request leaves the recorded lock as it
// was.
int RRtcConfStateMgrBusiness::setFocusVideo(std::uint32_t lockId, int srcId)
{
    slothjson::RLockVideoOptions_t options;
    options.termid = static_cast<int>(lockId);
    options.videoids.push_back(srcId);
    options.islock = true;
    rtraceLog(2, "RRtcConfStateMgrBusiness::setFocusVideo::lockId:{0}, srcId:{1}", lockId, srcId);
    RRazUvodaCache *c = cache();
    if (!c)
        return -1;
    // Only a video the terminal has goes to the engine.
    std::list<int> ids;
    // The list holds one id at most. When the terminal has no video with this srcId it stays
    // empty, and LockVideo is still called with the empty list.
    for (const slothjson::RDevice_t &device : c->termState(lockId).videos())
        if (device.options.id == srcId) {
            ids.push_back(srcId);
            break;
        }
    const int result = engine()->LockVideo(lockId, ids);
    if (result == 0)
        setLockId(options);
    return result;
}

// Takes the engine's list of voices as text and makes the loudest one the speaker. Text that does
// not decode, an empty list or a missing cache changes nothing, so the speaker named before stays.
void RRtcConfStateMgrBusiness::updateSpeaker(const std::string &text)
{
    RRazUvodaCache *c = cache();
    slothjson::RVoiceActives_t list;
    if (!c || !slothjson::load_from_string(text, list) || list.voice_acives.empty())
        return;
    std::vector<slothjson::RVoiceActive_t> voices(list.voice_acives.begin(),
                                                  list.voice_acives.end());
    // Loudest first; the sort is stable, so voices of equal energy keep the order in which the
    // engine listed them.
    std::stable_sort(voices.begin(), voices.end(),
                     [](const auto &a, const auto &b) { return a.energy > b.energy; });
    const slothjson::RVoiceActive_t &first = voices.front();
    // Has to be read before setSpeackerId, because the check for a silent speaker below needs the
    // one from before this report.
    const std::uint32_t previous = c->selectConfTermIdByType(Zq::eTerminalType_Speaker);
    setSpeackerId(static_cast<std::uint32_t>(first.talk_id));
    RSpeakekrVolume item{first.talk_id, first.energy};
    const bool own = first.talk_id != 0 && static_cast<std::uint32_t>(first.talk_id) ==
                                               c->selectConfTermIdByType(Zq::eTerminalType_Own);
    // The own voice over a speaker who fell silent names no speaker.
    if (own && std::any_of(voices.begin(), voices.end(), [previous](const auto &v) {
            // Example: own terminal 7, previous speaker 9, voices 9 with energy 0 and 7 with
            // energy 40. Terminal 7 sorts first, 9 is found silent, and the volume item is reset
            // to its default, while the speaker and layout ids are still set to 7.
            return static_cast<std::uint32_t>(v.talk_id) == previous && v.energy == 0;
        }))
        item = RSpeakekrVolume{};
    rtraceLog(2,
              "RRtcConfStateMgrBusiness::updateSpeaker::updateSpeakerVolume::speakerId:{0},"
              "volume:{1}",
              item.first, item.second);
    c->updateSpeakerVolume(item);
    setLayoutSpeakerId(static_cast<std::uint32_t>(first.talk_id));
    // The second loudest voice; a report with a single voice leaves this entry untouched.
    if (voices.size() >= 2)
        c->updateConfTermIdByType(Zq::eTerminalType_Speaker2,
                                  static_cast<std::uint32_t>(voices[1].talk_id));
}

// A state equal to the cached one returns early, so repeated reports cause no further messages. On
// a change the cache is written first, then the same encoded body goes out by both routes.
void RRtcConfStateMgrBusiness::setLockConfState(bool locked)
{
    RRazUvodaCache *c = cache();
    if (!c || c->selectConfStatus().isLocked() == locked)
        return;
    c->modifyConfStatus([locked](RRtcConfStatus &status) { status.setConflocked(locked); });
    slothjson::RSingleValue_bool_t body;
    body.value = locked;
    std::string data;
    slothjson::dump_to_string(body, data);
    pushState(RTopic::kConferencesIdStatesLockconf, "davevo", "rtcengine", data);
    notfiyMsg(RTopic::kRoomStatesLockConf, data);
}

// Compares the cached speaker before and after updateSpeaker to find out whether it changed. The
// message must not be null, since its header is read and it is copied into the answers.
slothjson::RMessageResponse_t RRtcConferenceProcess::speaker_update(slothjson::RMessage_t *msg)
{
    RRtcConfStateMgrBusiness *conf = confMgr();
    if (!conf)
        return RMessageTool::nonsupport_result(*msg);
    // Only the engine hears who speaks.
    if (msg->header.from != "rtcengine")
        return RMessageTool::make_code_response(*msg, RMessage::eParamError, "from error");
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    const std::uint32_t before = c ? c->selectConfTermIdByType(Zq::eTerminalType_Speaker) : 0;
    conf->updateSpeaker(msg->data);
    const std::uint32_t now = c ? c->selectConfTermIdByType(Zq::eTerminalType_Speaker) : 0;
    // A report that updateSpeaker drops leaves both ids equal and skips this branch.
    if (c && now != before) {
        // Keeps the former speaker together with its primary video id, looked up by the old id.
        c->updateOldSpeakerIdToInfo(RTermSrcId(before, c->termState(before).selectPrimryVideoId()));
        rtraceLog(2, "RRtcConferenceProcess::update::INDEXS_SPEAKER::newId:{0}, oldId:{1}", now,
                  before);
        // masterControl() needs no check here, as a non-null cache was obtained through it.
        if (RRtcModeManagerSeam *modes = masterControl()->getModeMgr())
            modes->updateSpeakerStateChanged(msg->data);
    }
    // The room's user interface hears of the speaker each time the engine
    // names one (its speaker label goes back to "none" when no one is
    // named again for a while); a speaker 0 is told to no one.
    if (now != 0) {
        // Carries the new speaker in kvalue and the former in vvalue: a change from 5 to 9 sends 9
        // and 5, an unchanged 9 sends 9 twice.
        slothjson::RMessageKeyValueType_t kv;
        kv.kvalue = static_cast<int>(now);
        kv.vvalue = static_cast<int>(before);
        kv.type = 0;
        std::string data;
        slothjson::dump_to_string(kv, data);
        conf->notfiyMsg(RTopic::kRoomSpeaker, data);
    }
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

} // namespace Zq::RRtc
