#include "programs/meeting/JolvernViews.h"

#include "meetingui/invite/PelmarkInfoDisplay.h"
#include "meetingui/layout/MeetLayoutWidget.h"
#include "meetingui/mainwindow/MeetingButtonIcons.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/sharing/PelmarkShareBarWidget.h"
#include "meetingui/sharing/PelmarkShareControlBar.h"
#include "meetingui/sharing/PelmarkShareWindow.h"
#include "meetingui/sharing/annotation/RGraphicsMark.h"
#include "meetingui/sharing/annotation/RShareMarkController.h"
#include "meetingui/video/RVoicingWidget.h"
#include "programs/meeting/MeetingFacts.h"
#include "programs/meeting/MeetingFactsDetection.h"
#include "programs/meeting/MeetingWindowHooks.h"
#include "qtcore/reflect/RReflectFactory.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIMeetingShareControlView.h"

JolvernViews::JolvernViews()
{
    record.setReconnectingQuery(
        [] { return Zq::RDaveVOPresenter::RDaveVOContext::instance().isReconnecting(); });
    // Their role and room questions are the meeting context's.
    feedMeetingFacts(handup);
    feedMeetingFacts(audio);
    feedMeetingFacts(chat);
    feedMeetingFacts(share);
    feedMeetingFacts(sign);
    feedMeetingFacts(vote);
    feedMeetingFacts(subtitle);
    feedMeetingFacts(moderator);
    feedMeetingFacts(audience);
    feedMeetingFacts(participants);
    feedMeetingFacts(statistics);
    feedMeetingFacts(invite);
    feedDetectionFacts(deviceSetting);
    // The layout window's chairman mode is the meeting context's, which the
    // video menu reads.
    MeetLayoutWidget::setHostLayoutSink([](bool host) {
        Zq::RDaveVOPresenter::RDaveVOContext::instance().setHostLayoutMode(host);
    });
    m_windowObject.reset(RReflectFactory::getInstance().getObject("RMainWindow"));
    m_window = dynamic_cast<RIMainWindowView *>(m_windowObject.get());
    feedSignRecordFacts(sign);
    if (auto *window = meetingWindow()) {
        feedContextMenuFacts(*window);
        // The information button's panel; an audience member is not shown the host.
        window->setMeetingInfoDisplayFactory([](QWidget *parent) {
            auto *panel = new Zq::RDaveVOView::PelmarkInfoDisplay(parent);
            panel->setAudienceCheck(
                [] { return Zq::RDaveVOPresenter::RDaveVOContext::instance().isAudience(); });
            return panel;
        });
        feedWaterMarks(*window);
        // The label over the video that names who speaks.
        window->setVoiceWidgetFactory(
            [](QWidget *parent) { return static_cast<QWidget *>(new RVoicingWidget(parent)); });
        feedLiveDialog(*window);
        Zq::RDaveVOView::feedDialUpLogo();
    }
    m_shareWindow.reset(RReflectFactory::getInstance().getObject("PelmarkShareWindow"));
    if (auto *shareControl = shareWindow()) {
        feedMeetingFacts(*shareControl);
        // The share bar's buttons draw the tool bar's pictures (the skin
        // carries no sheet of its own for them).
        Zq::RDaveVOView::dressMeetingButtons(shareControl->shareBar()->controlToolbar());
        shareControl->marks()->setToolsDresser(
            [](QWidget *tools) { Zq::RDaveVOView::dressMeetingButtons(tools); });
    }
}

JolvernViews::~JolvernViews() = default;

Zq::RDaveVOView::RMainWindow *JolvernViews::meetingWindow() const
{
    return dynamic_cast<Zq::RDaveVOView::RMainWindow *>(m_window);
}

Zq::RDaveVOView::PelmarkShareWindow *JolvernViews::shareWindow() const
{
    return dynamic_cast<Zq::RDaveVOView::PelmarkShareWindow *>(m_shareWindow.get());
}

Zq::RDaveVOPresenter::Param JolvernViews::views()
{
    Zq::RDaveVOPresenter::Param views;
    views.mainWindowView = m_window;
    views.audioView = &audio;
    views.handupView = &handup;
    views.audioSwitchView = &audioSwitch;
    views.videoView = &video;
    views.chatView = &chat;
    views.participantView = &participants;
    views.meetingShareView = &share;
    views.shareControlView = dynamic_cast<RIMeetingShareControlView *>(m_shareWindow.get());
    views.signView = &sign;
    views.voteView = &vote;
    views.subtitleView = &subtitle;
    views.deviceSettingView = &deviceSetting;
    views.staticsPageView = &statistics;
    views.moderatorView = &moderator;
    views.recordView = &record;
    views.inviteView = &invite;
    views.audientView = &audience;
    views.smallVideoView = &smallVideo;
    return views;
}
