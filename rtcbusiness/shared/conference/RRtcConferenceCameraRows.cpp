// The conference process's own-camera and extender-screen rows: a camera
// renamed, the own camera opened and closed by the user, and the network
// extenders of a 4K device added, removed, exchanged, initialised and
// reported ready. The camera work is the camera manager's, the extenders'
// bookkeeping the extender manager's; the process keeps only which
// extender modes are ready, under `m_lock`.

#include "messages/RDevice_t.h"
#include "messages/RScreen_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RUId2ModeIds_t.h"
#include "messages/RVideoOptions_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcExtenderManager.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <algorithm>
#include <chrono>
#include <list>
#include <pthread.h>
#include <thread>

namespace Zq::RRtc {

using RMessage::RMessageTool;
using P = RRtcConferenceProcess;

namespace {

template <typename T> std::string json(const T &value)
{
    std::string out;
    slothjson::dump_to_string(value, out);
    return out;
}

} // namespace

RRtcCameraManagerSeam *P::cameraManager() const
{
    return masterControl() ? masterControl()->cameraManagerBusiness() : nullptr;
}

RRtcExtenderManager *P::extenderManager() const
{
    return masterControl() ? masterControl()->getRRtcExtenderManager() : nullptr;
}

slothjson::RMessage_t P::push_camera_status(bool on)
{
    slothjson::RSingleValue_bool_t value;
    value.value = on;
    const slothjson::RMessage_t msg = RMessageTool::make_msg(
        RMessageTool::make_msg_header("conference", RTopic::kActionDeviceCamerasIdStatus, "davevo",
                                      "razuvoda", RMessage::eSchemaV1, RMessage::eActionUpdate),
        json(value));
    postRequest(msg);
    return msg;
}

slothjson::RMessageResponse_t P::rename_camera(slothjson::RMessage_t *msg)
{
    slothjson::RDeviceOptions_t options;
    if (!slothjson::load_from_string(msg->data, options))
        return RMessageTool::paramerror_result(*msg);
    RRtcCameraManagerSeam *cameras = cameraManager();
    const int code =
        cameras ? cameras->setCameraName(options) : static_cast<int>(RMessage::eNonSupport);
    if (code == RMessage::eNoError)
        return success_result(*msg);
    if (code == RMessage::eRtcEngine)
        return RMessageTool::make_error_response(*msg, RMessage::eRtcEngine, 1,
                                                 "ChangeVideoSourceNameOrPriority", std::string());
    return RMessageTool::make_code_response(*msg, static_cast<unsigned>(code), msg->data);
}

slothjson::RMessageResponse_t P::open_own_camera(slothjson::RMessage_t *msg)
{
    // Only the user opens the own camera.
    RRtcCameraManagerSeam *cameras = cameraManager();
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    if (msg->header.from != "client" || !cameras || !c)
        return RMessageTool::paramerror_result(*msg);
    const slothjson::RMessageResponse_t opened = cameras->videoDeviceOpen(msg);
    slothjson::RVideoOptions_t device;
    if (opened.result.code != RMessage::eNoError ||
        !slothjson::load_from_string(opened.data, device))
        return RMessageTool::paramerror_result(*msg);
    const int v = device.video.options.state;
    if (v < Zq::NoDevice || v > Zq::Open)
        return RMessageTool::paramerror_result(*msg);
    const std::uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    rtraceLog(2, "RVideoCaptureBusiness::send_video_state::currentvideostate:{0}",
              Zq::RRazUvodaItemState::videosate_to_str(static_cast<Zq::eVideoState>(v)));
    if (v != Zq::NoDevice && v != Zq::Closed)
        push_camera_status(true);
    c->modifyTermState(own, [v](Zq::RRazUvodaItemState &state) {
        state.setVideoState(static_cast<Zq::eVideoState>(v));
        if (v == Zq::NoDevice)
            state.setVideoDev(Zq::VideoDev_None);
        else if (v != Zq::Closed)
            state.setVideoDev(Zq::VideoDev_Present);
        return true;
    });
    if (RRtcModeManagerSeam *modes = masterControl()->getModeMgr())
        modes->terminalVideoStateChanged(static_cast<int>(own));
    if (RRtcSelectionThreadSeam *selection = masterControl()->getVideoThread())
        selection->setSendMessageFlag();
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, opened.data);
}

slothjson::RMessageResponse_t P::close_own_camera(slothjson::RMessage_t *msg)
{
    RRtcCameraManagerSeam *cameras = cameraManager();
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    if (msg->header.from != "client" || !cameras || !c)
        return RMessageTool::paramerror_result(*msg);
    const slothjson::RMessageResponse_t closed = cameras->videoDeviceClose(msg);
    if (RRtcModeManagerSeam *modes = masterControl()->getModeMgr())
        modes->terminalVideoStateChanged(
            static_cast<int>(c->selectConfTermIdByType(Zq::eTerminalType_Own)));
    if (RRtcSelectionThreadSeam *selection = masterControl()->getVideoThread())
        selection->setSendMessageFlag();
    // The manager's own verdict: a close that worked is no failure.
    return closed;
}

slothjson::RMessageResponse_t P::exchange_screens(slothjson::RMessage_t *msg)
{
    rtraceLog(2, "RRtcConferenceProcess::exchangedScreen:data:{0}", msg->data);
    slothjson::RUId2ModeIds_t ids;
    if (!slothjson::load_from_string(msg->data, ids))
        return RMessageTool::paramerror_result(*msg);
    RRtcSelectionThreadSeam *selection =
        masterControl() ? masterControl()->getVideoThread() : nullptr;
    if (selection)
        selection->extrlExchanged(ids);
    if (RRtcExtenderManager *extenders = extenderManager())
        extenders->exchangedScreen(ids);
    if (RRtcModeManagerSeam *modes = masterControl() ? masterControl()->getModeMgr() : nullptr)
        modes->exchangedScreen(ids);
    if (selection)
        selection->extrlExchangedFinished(ids);
    return success_result(*msg);
}

void P::extenderModeGone(const std::string &data)
{
    slothjson::RScreen_t screen;
    if (!slothjson::load_from_string(data, screen))
        return;
    RMutexLocker hold(m_lock);
    auto found = m_extrModeFinished.find(screen.options.modeid);
    if (found != m_extrModeFinished.end())
        found->second = false;
}

slothjson::RMessageResponse_t P::extender_id(slothjson::RMessage_t *msg)
{
    RRtcExtenderManager *extenders = extenderManager();
    if (msg->header.action == RMessage::eActionUpdate) {
        if (!extenders || !extenders->addNetExternder(msg))
            return RMessageTool::paramerror_result(*msg);
        return success_result(*msg);
    }
    if (!extenders || !extenders->removeExtender(msg))
        return RMessageTool::paramerror_result(*msg);
    extenderModeGone(msg->data);
    return success_result(*msg);
}

slothjson::RMessageResponse_t P::extender_diswork(slothjson::RMessage_t *msg)
{
    if (RRtcExtenderManager *extenders = extenderManager())
        extenders->extenderDiswork(msg);
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t P::extender_disconnect(slothjson::RMessage_t *msg)
{
    RRtcExtenderManager *extenders = extenderManager();
    if (!extenders)
        return nonsupport(msg);
    const slothjson::RMessageResponse_t answer = extenders->extenderDisconnect_v2(msg);
    extenderModeGone(msg->data);
    return answer;
}

slothjson::RMessageResponse_t P::extender_init(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    RRtcExtenderManager *extenders = extenderManager();
    if (!c || !c->is4K() || !extenders)
        return nonsupport(msg);
    const slothjson::RMessageResponse_t answer = extenders->initExtender(msg);
    slothjson::RScreen_t screen;
    if (slothjson::load_from_string(answer.data, screen)) {
        rtraceLog(2, "RRtcConferenceProcess::update::extender:init::data:{0}", answer.data);
        RMutexLocker hold(m_lock);
        m_extrModeFinished.emplace(screen.options.modeid, false);
    }
    return answer;
}

void P::markExtenderFinished(int modeId)
{
    auto found = m_extrModeFinished.find(modeId);
    if (found != m_extrModeFinished.end() && found->second) {
        // A second report of a ready screen: what waited is dropped and
        // nothing is delivered until another screen reports.
        m_extrScreensFinished = true;
        m_extrWaitTicks = 0;
        m_extrScreenIds.clear();
        return;
    }
    if (found == m_extrModeFinished.end())
        m_extrModeFinished.emplace(modeId, true);
    else
        found->second = true;
    if (std::find(m_extrScreenIds.begin(), m_extrScreenIds.end(), modeId) == m_extrScreenIds.end())
        m_extrScreenIds.push_back(modeId);
    bool all = true;
    for (const auto &entry : m_extrModeFinished) {
        rtraceLog(2,
                  "RRtcConferenceProcess::update::extender:id:finished::modeId:{0}, isFinished:{1}",
                  entry.first, entry.second);
        all = all && entry.second;
    }
    m_extrScreensFinished = all;
}

void P::setExtrInitThreadEnabled(bool enabled)
{
    m_extrThreadEnabled.store(enabled);
}

slothjson::RMessageResponse_t P::extender_finished(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    if (!c || !c->is4K())
        return nonsupport(msg);
    rtraceLog(2, "RRtcConferenceProcess::update::extender:id:finished::data:{0}", msg->data);
    slothjson::RSingleValue_int_t mode;
    if (!slothjson::load_from_string(msg->data, mode))
        return RMessageTool::paramerror_result(*msg);
    {
        RMutexLocker hold(m_lock);
        markExtenderFinished(mode.value);
        m_extrWaiting = true;
    }
    // The first report starts the delivery.
    if (m_extrThreadEnabled.load())
        startExtrInitThread();
    return success_result(*msg);
}

bool P::extrThreadStarted() const
{
    return m_extrThreadStarted.load();
}

void P::startExtrInitThread()
{
    for (;;) {
        std::thread ended;
        {
            RMutexLocker hold(m_extrThreadLock);
            if (!m_extrInitThread.joinable()) {
                // Each thread has a stop signal of its own: a stop handed to
                // one thread is never taken back by the start of the next,
                // which left the thread that was told to end sleeping on and
                // whoever waited for it waiting for ever.
                auto stop = std::make_shared<Zq::RStopSignal>();
                m_extrStop = stop;
                Zq::RClock *clock = m_extrClock.load();
                // A pass every 100 ms on the process's clock, its wait cut
                // short when the conference ends.
                m_extrInitThread = std::thread([this, clock, stop] {
                    // Named, so that a look at the process's threads finds it.
                    ::pthread_setname_np(::pthread_self(), "RExtrInitThread");
                    do {
                        extrlInitProcess();
                    } while (clock->sleepMs(100, *stop));
                });
                m_extrThreadStarted.store(true);
                return;
            }
            if (!m_extrStop->requested() || m_extrInitThread.get_id() == std::this_thread::get_id())
                return;
            // A thread told to end (by a delivery that ended the conference
            // on it) is waited for, outside the lock, which it may ask for
            // before its wait; then it is replaced.
            ended = std::move(m_extrInitThread);
        }
        ended.join();
    }
}

void P::stopExtrInitThread()
{
    std::thread thread;
    {
        RMutexLocker hold(m_extrThreadLock);
        if (!m_extrInitThread.joinable())
            return;
        m_extrStop->request();
        m_extrThreadStarted.store(false);
        // A delivery that ends the conference on the thread itself cannot
        // wait for it: the thread ends at its next wait and whoever comes
        // next (the next start, the destructor) waits for it.
        if (m_extrInitThread.get_id() == std::this_thread::get_id())
            return;
        thread = std::move(m_extrInitThread);
    }
    thread.join();
}

bool P::extrlInitProcess()
{
    std::vector<int> ready;
    bool timedOut = false;
    {
        RMutexLocker hold(m_lock);
        if (!m_extrWaiting)
            return false;
        if (!m_extrScreensFinished && m_extrWaitTicks <= 5) {
            ++m_extrWaitTicks;
            return false;
        }
        if (m_extrScreenIds.empty())
            return false;
        timedOut = !m_extrScreensFinished;
        ready.swap(m_extrScreenIds);
        m_extrWaitTicks = 0;
        m_extrScreensFinished = false;
    }
    // The managers are told outside the lock: they push messages whose
    // handlers may come back to the extender rows.
    if (timedOut)
        rtraceLog(2, "RRtcConferenceProcess::extrlInitProcess::timeout");
    RRtcMasterControl *ctrl = masterControl();
    RRtcModeManagerSeam *modes = ctrl ? ctrl->getModeMgr() : nullptr;
    if (modes)
        modes->start();
    rtraceLog(2, "RRtcConferenceProcess::extrlInitProcess::::screenFinished");
    if (RRtcCameraManagerSeam *cameras = cameraManager()) {
        RRazUvodaCache *c = ctrl->cache();
        cameras->sendMessage_mirror(c && c->selectCamerasMirr() == 1);
    }
    if (modes)
        modes->screenFinished(ready);
    if (RRtcSelectionThreadSeam *selection = ctrl ? ctrl->getVideoThread() : nullptr)
        selection->updateExtrFinished(std::list<int>(ready.begin(), ready.end()));
    return true;
}

P::ExtenderReadiness P::extenderReadiness() const
{
    RMutexLocker hold(m_lock);
    ExtenderReadiness out;
    out.screensFinished = m_extrScreensFinished;
    out.waiting = m_extrWaiting;
    out.modeFinished = m_extrModeFinished;
    out.screenIds = m_extrScreenIds;
    return out;
}

} // namespace Zq::RRtc
