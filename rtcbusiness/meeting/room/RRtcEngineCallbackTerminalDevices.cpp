// The engine callback's reports of other terminals' devices: their video
// sources added, removed, renamed or reordered, and the running status a
// terminal reports of its microphone, camera, share marks and video power.

#include "messages/RDeviceStateOptions_t.h"
#include "messages/RMessageKeyValueType_t.h"
#include "messages/RTermDevices_t.h"
#include "rtcbusiness/meeting/room/RRtcEngineCallback.h"
#include "rtcbusiness/meeting/room/RRtcEngineCallbackBodies.h"
#include "rtcbusiness/shared/cache/RRazUvodaItemState.h"
#include "rtcbusiness/shared/components/RRtcControl.h"
#include "rtcbusiness/shared/components/RRtcEngineMsgTool.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

namespace Zq::RRtc {

namespace {

using namespace EngineCallbackBodies;

// Builds the message text the four source reports share: the terminal number, then one device
// entry for each source in the order the engine listed them. An empty list still gives a body,
// with the terminal number and no devices.
std::string devicesBody(int termId, const std::list<VimoroRtc::ZQSourceInfo> &sources)
{
    slothjson::RTermDevices_t body;
    body.termid = termId;
    for (const VimoroRtc::ZQSourceInfo &source : sources) {
        slothjson::RDevice_t device;
        device.type = 1;
        device.options = RRtcEngineMsgTool::sdkChange__SorceInfo(source);
        body.devices.push_back(device);
    }
    return encodedBody(body);
}

} // namespace

void RRtcEngineCallback::OnVideoSourceAdd(int termId,
                                          const std::list<VimoroRtc::ZQSourceInfo> &added,
                                          const std::list<VimoroRtc::ZQSourceInfo> &)
{
    // Only the sources just added go out; the second list the engine hands over is left unread, so
    // a receiver has to merge these into what it already holds.
    post(kTerminals, RTopic::kTerminalsIdDevicesVideos, 1, devicesBody(termId, added));
}

void RRtcEngineCallback::OnVideoSourceRemove(int termId, const std::list<VimoroRtc::ZQSourceInfo> &,
                                             const std::list<VimoroRtc::ZQSourceInfo> &removed)
{
    // Operation 2 marks a removal. Adds, renames and reorders are posted on the same topic with
    // operation 1.
    post(kTerminals, RTopic::kTerminalsIdDevicesVideos, 2, devicesBody(termId, removed));
}

// A rename goes out exactly as an add does, same topic and same operation 1, so a receiver must
// treat an entry for a source it already knows as an update.
void RRtcEngineCallback::OnVideoSourceNameChange(int termId,
                                                 const std::list<VimoroRtc::ZQSourceInfo> &sources)
{
    post(kTerminals, RTopic::kTerminalsIdDevicesVideos, 1, devicesBody(termId, sources));
}

void RRtcEngineCallback::OnVideoSourcePriorityChange(
    int termId, const std::list<VimoroRtc::ZQSourceInfo> &sources)
{
    post(kTerminals, RTopic::kTerminalsIdDevicesVideos, 1, devicesBody(termId, sources));
}

// Sorts the report by kind: 5 is share marks, 6 video power, 3 the microphone, 4 the camera, and
// another kind is dropped. Kind 5 works without the control; the others look the terminal up in
// its cache and do nothing when there is none.
void RRtcEngineCallback::onOtherTermRunningStatus(int termId, int kind, int type,
                                                  const std::string &)
{
    if (kind == 5) {
        if (type == 1 || type == 2)
            onShareMarkChanged(type == 1);
        return;
    }
    if (kind == 6) {
        if (!m_control)
            return;
        // The report names the terminal by its number, while the room component is given the
        // user's suid, so the number is translated through the cached state first.
        const Zq::RRazUvodaItemState state = m_control->termState(static_cast<unsigned>(termId));
        if (RRtcRoomComponent *room = RRtcPluginMgr::instance()->getRoomComponet({}))
            room->setTermVideoPower(static_cast<uint64_t>(state.suid()), type);
        return;
    }
    if ((kind != 3 && kind != 4) || !m_control)
        return;
    const Zq::RRazUvodaItemState state = m_control->termState(static_cast<unsigned>(termId));
    if (kind == 3) {
        const int stored = static_cast<int>(state.audioState());
        slothjson::RMessageKeyValueType_t body;
        body.kvalue = termId;
        // Type 1 gives 0. Type 2 lifts a stored 0 to 1 but keeps another stored value: stored 2
        // with type 2 stays 2. A type other than these repeats the stored state.
        body.vvalue = type == 1 ? 0 : (type == 2 && stored == 0) ? 1 : stored;
        post(kTerminals, RTopic::kTerminalsIdStatesAudio, 1, encodedBody(body));
        return;
    }
    const int stored = static_cast<int>(state.videoState());
    slothjson::RDeviceStateOptions_t body;
    body.termid = termId;
    // The camera's types are numbered one lower than the microphone's: 0 gives 0, and 1 lifts a
    // stored 0 to 1. With 3 stored, type 1 posts 3, so a more specific state is not flattened to
    // 1.
    body.state = type == 0 ? 0 : (type == 1 && stored == 0) ? 1 : stored;
    post(kTerminals, RTopic::kTerminalsIdStatesVideo, 1, encodedBody(body));
}

} // namespace Zq::RRtc
