// The audio presenter's side of the raise-hand button and its arrow, and of
// the share bar's hand, "Connect Audio" and microphone arrow: the hand goes
// to the room and its answer back to the buttons, the arrows open the
// microphone's device menu under them, and a meeting left without any
// speaker tells the share bar.
#include "meetingui/presenters/RAudioBusiness.h"
#include "platform/corelib/RLog.h"
#include "qtcore/views/RIAudioSwitchView.h"
#include "qtcore/views/RIAudioView.h"
#include "qtcore/views/RIHnadupView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RIParticipantView.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

namespace Zq::RDaveVOPresenter {

void RAudioBusiness::connectHandAndBars()
{
    if (!m_param)
        return;
    if (RIHnadupView *hand = m_param->handupView) {
        keepConnection(hand->signal_handup.connect([this] { slot_handup(); }));
        keepConnection(hand->signal_handDown.connect([this] { slot_handDown(); }));
        keepConnection(hand->signal_showAudioDeviceMenu.connect(
            [this](const std::string &anchor) { slot_showAudioDeviceMenu(anchor); }));
    }
    if (RIMeetingShareControlView *bar = m_param->shareControlView) {
        keepConnection(bar->signal_handup.connect([this] { slot_handup(); }));
        keepConnection(bar->signal_handDown.connect([this] { slot_handDown(); }));
        // "Connect Audio" on the bar: as the audio switch's own button.
        keepConnection(bar->signal_showConnectAudioWidget.connect([this] {
            if (m_param && m_param->audioSwitchView)
                m_param->audioSwitchView->clickAudioSwitch();
        }));
        keepConnection(bar->signal_showAudioDeviceMenu.connect(
            [this](const std::string &anchor) { slot_showAudioDeviceMenu(anchor); }));
    }
    if (RIAudioView *mic = m_param->audioView)
        keepConnection(mic->signal_noOutPutDeviceAudio.connect([this] {
            rtraceLog(2, "RAudioBusiness::slot_noOutPutDeviceAudio");
            if (m_param && m_param->shareControlView)
                m_param->shareControlView->noticeNoOutPutDeviceAudio();
        }));
}

void RAudioBusiness::slot_handup()
{
    rtraceLog(2, "RAudioBusiness::slot_handup");
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    if (!room)
        return;
    const rudvane::RResult result = room->handUp();
    if (m_param->participantView)
        m_param->participantView->onHandUpResult(result.bSuccess, result.strErrorReason);
    if (m_param->handupView)
        m_param->handupView->onHandUpResult(result.bSuccess, result.strErrorReason);
    if (result.bSuccess && m_param->shareControlView)
        m_param->shareControlView->updateHnadupStyle(zqview::Handup_Up);
}

void RAudioBusiness::slot_handDown()
{
    rtraceLog(2, "RAudioBusiness::slot_handDown");
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    if (!room)
        return;
    const rudvane::RResult result = room->handDown();
    if (m_param->participantView)
        m_param->participantView->onHandDownResult(result.bSuccess, result.strErrorReason);
    if (m_param->handupView)
        m_param->handupView->onHandDownResult(result.bSuccess, result.strErrorReason);
    if (result.bSuccess && m_param->shareControlView)
        m_param->shareControlView->updateHnadupStyle(zqview::Handup_Down);
}

void RAudioBusiness::slot_showAudioDeviceMenu(const std::string &anchor)
{
    if (m_param && m_param->audioView)
        m_param->audioView->showAudioDeviceMenu(anchor);
}

} // namespace Zq::RDaveVOPresenter
