#include "meetingui/presenters/RMeetingPresenters.h"

#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/LurmontBusiness.h"
#include "meetingui/presenters/PelmarkShareBusiness.h"
#include "meetingui/presenters/RAudientBusiness.h"
#include "meetingui/presenters/RAudioBusiness.h"
#include "meetingui/presenters/RChatBusiness.h"
#include "meetingui/presenters/RDeviceSettingBusiness.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "meetingui/presenters/RModeratorManageBusiness.h"
#include "meetingui/presenters/RParticipantBusiness.h"
#include "meetingui/presenters/RRecordSubtitleBusiness.h"
#include "meetingui/presenters/RRenderBusiness.h"
#include "meetingui/presenters/RScreenControlBusiness.h"
#include "meetingui/presenters/RSignVoteBusiness.h"
#include "meetingui/presenters/RSmallVideoBusiness.h"
#include "meetingui/presenters/RStaticsPageBusiness.h"
#include "meetingui/presenters/RVideoBusiness.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "qtcore/reflect/RReflectFactory.h"
#include "rtcbusiness/meeting/facade/LurmontMgr.h"
#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"

namespace Zq::RDaveVOPresenter {

namespace {

// A render view's size, as the library's layout engine takes it: without it
// every rectangle of the display has no size and the video selection binds
// nobody to them.
class StreamManagerGeometry : public RMeetingGeometrySink
{
public:
    explicit StreamManagerGeometry(std::shared_ptr<Param> param)
        : m_param(std::move(param))
    {}
    void setGeometry(int modeId, int viewIndex, int width, int height) override
    {
        if (!m_param || !m_param->videoStreamMgr)
            return;
        rudvane::RRtcLayoutInfo area;
        area.modeId = modeId;
        area.pri = viewIndex;
        area.width = width;
        area.height = height;
        m_param->videoStreamMgr->setGeometry(area);
    }

private:
    std::shared_ptr<Param> m_param;
};

// A presenter made by its class name, as the engine makes its presenters;
// one whose name nobody registered is made directly, and the gap logged.
template <typename Presenter> std::unique_ptr<Presenter> byName(const char *name)
{
    RReflectBase *made = RReflectFactory::getInstance().getObject(name);
    if (auto *presenter = dynamic_cast<Presenter *>(made))
        return std::unique_ptr<Presenter>(presenter);
    delete made;
    rtraceLog(3, "RMeetingPresenters: no presenter registered as {0}", name);
    return std::make_unique<Presenter>();
}

} // namespace

RMeetingPresenters::RMeetingPresenters(std::shared_ptr<Param> param, const QString &configDir)
    : m_param(std::move(param))
{
    const QString dir =
        configDir.isEmpty() ? QString::fromStdString(Zq::RApp::appDir()) + "/config" : configDir;
    m_mainScreen = byName<RMainScreenBusiness>("RMainScreenBusiness");
    m_mainScreen->setSettingsPath(dir + "/davevo.ini");
    // Made by name they read the application's config folder; a folder of
    // another's is given to them.
    const bool ownFolder = configDir.isEmpty();
    m_render = ownFolder ? byName<RRenderBusiness>("RRenderBusiness")
                         : std::make_unique<RRenderBusiness>(dir + "/davevo.ini");
    m_screens = ownFolder ? byName<RScreenControlBusiness>("RScreenControlBusiness")
                          : std::make_unique<RScreenControlBusiness>(dir);
    m_geometry = std::make_unique<StreamManagerGeometry>(m_param);
    m_screens->setGeometrySink(m_geometry.get());
    m_audio = byName<RAudioBusiness>("RAudioBusiness");
    m_audioSwitch = byName<RAudioSwitchBusiness>("RAudioSwitchBusiness");
    m_video = ownFolder ? byName<RVideoBusiness>("RVideoBusiness")
                        : std::make_unique<RVideoBusiness>(dir + "/davevo.ini");
    m_chat = byName<RChatBusiness>("RChatBusiness");
    m_audient = byName<RAudientBusiness>("RAudientBusiness");
    m_deviceSetting = byName<RDeviceSettingBusiness>("RDeviceSettingBusiness");
    m_sign = byName<RSignBusiness>("RSignBusiness");
    m_vote = byName<RVoteBusiness>("RVoteBusiness");
    m_record = byName<RRcordBusiness>("RRcordBusiness");
    m_subtitle = byName<RRealTimeSubTitleBusiness>("RRealTimeSubTitleBusiness");
    m_statistics = byName<RStaticsPageBusiness>("RStaticsPageBusiness");
    m_participants = byName<RParticipantBusiness>("RParticipantBusiness");
    m_share = byName<PelmarkShareBusiness>("PelmarkShareBusiness");
    m_moderator = byName<RModeratorManageBusiness>("RModeratorManageBusiness");
    m_layout = byName<LurmontBusiness>("LurmontBusiness");
    m_smallVideo = byName<RSmallVideoBusiness>("RSmallVideoBusiness");

    m_mainScreen->init(m_param);
    m_render->init(m_param);
    m_screens->init(m_param);
    m_audio->init(m_param);
    m_audioSwitch->init(m_param);
    m_video->init(m_param);
    m_chat->init(m_param);
    m_audient->init(m_param);
    m_deviceSetting->init(m_param);
    m_sign->init(m_param);
    m_vote->init(m_param);
    m_record->init(m_param);
    m_subtitle->init(m_param);
    m_statistics->init(m_param);
    m_participants->init(m_param);
    m_share->init(m_param);
    m_moderator->init(m_param);
    // The layout presenter after the moderator's, the small-video one after
    // the screens': each takes its views from the record.
    m_layout->init(m_param);
    m_layout->followLayoutsOf(m_render.get());
    m_smallVideo->init(m_param);
    m_smallVideo->followStripOf(m_render.get());

    QObject::connect(m_video.get(), &RVideoBusiness::localVideoStateChanged, m_render.get(),
                     &RRenderBusiness::slot_userVideoStateUpdate);
    QObject::connect(m_video.get(), &RVideoBusiness::localVideoStateChanged, m_mainScreen.get(),
                     &RMainScreenBusiness::slot_ownVideoStateChanged);
}

RMeetingPresenters::~RMeetingPresenters()
{
    // No frame may reach a render view once the presenters start to go.
    if (m_render)
        m_render->detachRenders();
}

} // namespace Zq::RDaveVOPresenter
