#pragma once

#include "meetingui/meetingcore/Param.h"

#include <QString>

#include <memory>

#include "mivarex_export.h"

namespace Zq::RDaveVOPresenter {

class RAudioBusiness;
class RAudioSwitchBusiness;
class RAudientBusiness;
class RDeviceSettingBusiness;
class RSignBusiness;
class RRcordBusiness;
class RRealTimeSubTitleBusiness;
class RStaticsPageBusiness;
class RVoteBusiness;
class RChatBusiness;
class RMainScreenBusiness;
class RRenderBusiness;
class RScreenControlBusiness;
class RVideoBusiness;
class PelmarkShareBusiness;
class RMeetingGeometrySink;
class RParticipantBusiness;
class RModeratorManageBusiness;
class LurmontBusiness;
class RSmallVideoBusiness;

// The meeting's presenters over one shared record, initialised in a fixed
// order and wired to each other: the main screen first (it applies the
// reconnect settings), then render, screens, audio, video, chat, audience, device settings, sign-in
// and votes, then the share presenter, the moderator's menu, the layout and the small-video
// presenters; the camera's state reaches the
// render presenter, so the own rectangle shows the camera-off picture. Views and managers that are
// null are skipped. GUI thread; owns the presenters.
class MIVAREX_EXPORT RMeetingPresenters
{
public:
    // configDir empty: the application's config folder.
    explicit RMeetingPresenters(std::shared_ptr<Param> param, const QString &configDir = QString());
    ~RMeetingPresenters();
    RMeetingPresenters(const RMeetingPresenters &) = delete;
    RMeetingPresenters &operator=(const RMeetingPresenters &) = delete;

    RMainScreenBusiness *mainScreen() const { return m_mainScreen.get(); }
    RRenderBusiness *render() const { return m_render.get(); }
    RScreenControlBusiness *screens() const { return m_screens.get(); }
    RAudioBusiness *audio() const { return m_audio.get(); }
    RVideoBusiness *video() const { return m_video.get(); }
    RChatBusiness *chat() const { return m_chat.get(); }
    RParticipantBusiness *participants() const { return m_participants.get(); }
    PelmarkShareBusiness *share() const { return m_share.get(); }
    RSignBusiness *sign() const { return m_sign.get(); }
    RVoteBusiness *vote() const { return m_vote.get(); }
    RRealTimeSubTitleBusiness *subtitle() const { return m_subtitle.get(); }
    RModeratorManageBusiness *moderator() const { return m_moderator.get(); }
    RAudioSwitchBusiness *audioSwitch() const { return m_audioSwitch.get(); }
    RAudientBusiness *audience() const { return m_audient.get(); }
    RDeviceSettingBusiness *deviceSetting() const { return m_deviceSetting.get(); }
    RRcordBusiness *record() const { return m_record.get(); }
    RStaticsPageBusiness *statistics() const { return m_statistics.get(); }
    LurmontBusiness *layout() const { return m_layout.get(); }
    RSmallVideoBusiness *smallVideo() const { return m_smallVideo.get(); }

private:
    std::shared_ptr<Param> m_param;
    std::unique_ptr<RMainScreenBusiness> m_mainScreen;
    std::unique_ptr<RRenderBusiness> m_render;
    // The render views' sizes go to the library's layout engine through it;
    // it outlives the screens presenter that calls it.
    std::unique_ptr<RMeetingGeometrySink> m_geometry;
    std::unique_ptr<RScreenControlBusiness> m_screens;
    std::unique_ptr<RAudioBusiness> m_audio;
    std::unique_ptr<RAudioSwitchBusiness> m_audioSwitch;
    std::unique_ptr<RVideoBusiness> m_video;
    std::unique_ptr<RChatBusiness> m_chat;
    std::unique_ptr<RAudientBusiness> m_audient;
    std::unique_ptr<RDeviceSettingBusiness> m_deviceSetting;
    std::unique_ptr<RSignBusiness> m_sign;
    std::unique_ptr<RVoteBusiness> m_vote;
    std::unique_ptr<RRcordBusiness> m_record;
    std::unique_ptr<RRealTimeSubTitleBusiness> m_subtitle;
    std::unique_ptr<RStaticsPageBusiness> m_statistics;
    std::unique_ptr<RParticipantBusiness> m_participants;
    std::unique_ptr<PelmarkShareBusiness> m_share;
    std::unique_ptr<RModeratorManageBusiness> m_moderator;
    // Last: they go first, before the render presenter they follow.
    std::unique_ptr<LurmontBusiness> m_layout;
    std::unique_ptr<RSmallVideoBusiness> m_smallVideo;
};

} // namespace Zq::RDaveVOPresenter
