// The room's report of who speaks now reaches the meeting window: in a
// lecture layout (the library reports every lecture style as 100) the
// small-video strip names the speaker, otherwise the window's speaker label
// does; a speaker with a closed microphone is named by neither.
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "platform/corelib/RLog.h"
#include "qtcore/views/RIMainWindowView.h"
#include "rtcbusiness/meeting/facade/LurmontMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

namespace Zq::RDaveVOPresenter {

namespace {

constexpr int kLectureMode = 100;

} // namespace

void RMainScreenBusiness::connectSpeaker()
{
    if (m_roomCallBack)
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_UserSpeakConfirm, this,
                &RMainScreenBusiness::slot_UserSpeakConfirm, Qt::QueuedConnection);
    RIMainWindowView *window = m_param ? m_param->mainWindowView : nullptr;
    if (!window)
        return;
    // The window's questions before it shows its speaker label: the layout
    // shown now and whether it leaves out the participants without video.
    keepConnection(
        window->signal_getLayoutConfigType.connect([this](rudvane::LurmontConfigType &mode) {
            mode = rudvane::LurmontConfigType(currentLayoutType());
        }));
    keepConnection(window->signal_getLayoutFilter.connect([this](bool &filter) {
        rudvane::LurmontMgr *layouts =
            m_param && m_param->rtcRoot ? m_param->rtcRoot->getLayoutMgr() : nullptr;
        filter = false;
        if (layouts)
            layouts->getLayoutFilter(filter);
    }));
}

int RMainScreenBusiness::currentLayoutType() const
{
    rudvane::LurmontMgr *layouts =
        m_param && m_param->rtcRoot ? m_param->rtcRoot->getLayoutMgr() : nullptr;
    if (!layouts)
        return 0;
    // The library's own answer, else the display shown of the two it names.
    std::list<rudvane::RCurrentLayoutInfo> current;
    layouts->getCurrentLayout(std::string(), current);
    if (current.empty()) {
        std::list<rudvane::RCurrentLayoutInfo> both;
        layouts->getCurrentLayout("1,2", both);
        for (const rudvane::RCurrentLayoutInfo &layout : both)
            if (layout.isCurrentDisplay)
                current.push_back(layout);
    }
    return current.empty() ? 0 : current.front().layoutType;
}

void RMainScreenBusiness::slot_UserSpeakConfirm(qint64 userId, QString userName)
{
    if (!m_param)
        return;
    rudvane::RUserInfo speaker;
    bool micOpen = false;
    if (m_param->roomControlMgr &&
        m_param->roomControlMgr->getUserInfo(speaker, static_cast<int>(userId)).bSuccess)
        micOpen = speaker.audioState == rudvane::eRDevOn;
    const bool lecture = currentLayoutType() == kLectureMode;
    RIMainWindowView *window = m_param->mainWindowView;
    if (!window)
        return;
    const std::string name = micOpen ? userName.toStdString() : std::string();
    rtraceLog(2, "RMainScreenBusiness::slot_UserSpeakConfirm user {0} lecture {1} named {2}",
              userId, lecture, micOpen);
    if (lecture) {
        window->setVoiceWgtSpeakerName(false, std::string());
        window->setsmallVideoWidgetSpeakerName(name);
    } else {
        window->setVoiceWgtSpeakerName(micOpen, name);
        window->setsmallVideoWidgetSpeakerName(std::string());
    }
}

} // namespace Zq::RDaveVOPresenter
