/*
 * Builds the tool-bar components, then the meeting window and the share window, asking the
 * reflection factory for each by class name so that a missing class leaves a null instead of
 * failing. Each object is held once as an RReflectBase and reached through two faces: the view
 * interface the presenters use and the concrete class the constructor wires up. The constructor
 * hands these objects functions that ask the meeting context when called. The record from views()
 * can be taken once construction is done; its pointers are borrowed and last as long as the
 * JolvernViews object.
 */
#include "programs/meeting/JolvernViews.h"

#include "meetingui/annotation/RGraphicsMark.h"
#include "meetingui/annotation/RShareMarkController.h"
#include "meetingui/invite/PelmarkInfoDisplay.h"
#include "meetingui/layout/MeetLayoutWidget.h"
#include "meetingui/mainwindow/MeetingButtonIcons.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/sharewindow/PelmarkShareBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareControlBar.h"
#include "meetingui/sharewindow/PelmarkShareWindow.h"
#include "meetingui/video/RVoicingWidget.h"
#include "platform/corelib/RLog.h"
#include "programs/meeting/MeetingFacts.h"
#include "programs/meeting/MeetingFactsDetection.h"
#include "programs/meeting/MeetingWindowHooks.h"
#include "qtcore/reflect/RReflectFactory.h"
#include "qtcore/views/RIApplicationView.h"
#include "qtcore/views/RILayoutView.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIMeetingShareControlView.h"

JolvernViews::MadeByName::MadeByName()
{
    using Zq::RDaveVOPresenter::Param;
    make("RAudioComponent", &Param::audioView);
    make("RHandupComponent", &Param::handupView);
    make("RAudioSwitchComponent", &Param::audioSwitchView);
    make("RVideoComponent", &Param::videoView);
    make("RShareComponent", &Param::meetingShareView);
    make("RParticipantComponent", &Param::participantView);
    make("RChatComponent", &Param::chatView);
    // The constructor binds no reference to this component, so layoutView is the way to it.
    make("LurmontComponent", &Param::layoutView);
    make("RStaticspageComponent", &Param::staticsPageView);
    make("RModeratorManageComponent", &Param::moderatorView);
    make("RAudientComponent", &Param::audientView);
    make("RDeviceSettingComponent", &Param::deviceSettingView);
    make("RSignComponent", &Param::signView);
    make("RVoteComponent", &Param::voteView);
    make("RInviteComponent", &Param::inviteView);
    make("RRecordComponent", &Param::recordView);
    // No library makes the application view: it stays null.
    make("RApplicationComponent", &Param::applicationView);
    make("RRealtimesubtitleComponent", &Param::subtitleView);
}

JolvernViews::MadeByName::~MadeByName()
{
    // Popping from the back fixes the reverse order; the vector's own destructor does not promise
    // one.
    while (!m_objects.empty())
        m_objects.pop_back();
}

// View is deduced from the type of the Param field that slot points to, so one call picks both the
// cast and the place for its result. The name is noted even when the factory returns null, and the
// slot is then null too.
template <typename View>
void JolvernViews::MadeByName::make(const char *name, View *Zq::RDaveVOPresenter::Param::*slot)
{
    names.emplace_back(name);
    std::unique_ptr<RReflectBase> object(RReflectFactory::getInstance().getObject(name));
    views.*slot = dynamic_cast<View *>(object.get());
    if (object && !(views.*slot))
        rtraceLog(3, "JolvernViews: {0} is not the view it stands for", name);
    // Stored even when the cast failed, so that as() can still find it by its class. Moving the
    // unique_ptr, or the vector growing later, leaves the object where it is, so the pointer
    // already put in the slot stays valid.
    if (object)
        m_objects.emplace_back(name, std::move(object));
}

template <typename Component> Component &JolvernViews::MadeByName::as(const char *name)
{
    for (const auto &made : m_objects)
        if (made.first == name)
            if (auto *component = dynamic_cast<Component *>(made.second.get()))
                return *component;
    // Only a build that lost the component's library gets here: the program
    // runs on with one that no presenter drives.
    rtraceLog(3, "JolvernViews: no component is registered under {0}", name);
    auto *component = new Component;
    // Owned like the others, and as the latest entry it is destroyed before them. The cast names
    // RIView as the base through which RReflectBase is reached.
    m_objects.emplace_back(name, std::unique_ptr<RReflectBase>(static_cast<RIView *>(component)));
    return *component;
}

// The references bind to objects inside m_made, so m_made must stay declared before them in the
// class: members are initialised in declaration order, whatever the order written here.
JolvernViews::JolvernViews()
    : audio(m_made.as<Zq::RDaveVOView::RAudioComponent>("RAudioComponent"))
    , handup(m_made.as<Zq::RDaveVOView::RHandupComponent>("RHandupComponent"))
    , audioSwitch(m_made.as<Zq::RDaveVOView::RAudioSwitchComponent>("RAudioSwitchComponent"))
    , video(m_made.as<Zq::RDaveVOView::RVideoComponent>("RVideoComponent"))
    , share(m_made.as<Zq::RDaveVOView::RShareComponent>("RShareComponent"))
    , participants(m_made.as<Zq::RDaveVOView::RParticipantComponent>("RParticipantComponent"))
    , chat(m_made.as<Zq::RDaveVOView::RChatComponent>("RChatComponent"))
    , statistics(m_made.as<Zq::RDaveVOView::RStaticspageComponent>("RStaticspageComponent"))
    , moderator(m_made.as<Zq::RDaveVOView::RModeratorManageComponent>("RModeratorManageComponent"))
    , audience(m_made.as<Zq::RDaveVOView::RAudientComponent>("RAudientComponent"))
    , deviceSetting(m_made.as<Zq::RDaveVOView::RDeviceSettingComponent>("RDeviceSettingComponent"))
    , sign(m_made.as<Zq::RDaveVOView::RSignComponent>("RSignComponent"))
    , vote(m_made.as<Zq::RDaveVOView::RVoteComponent>("RVoteComponent"))
    , invite(m_made.as<Zq::RDaveVOView::RInviteComponent>("RInviteComponent"))
    , record(m_made.as<Zq::RDaveVOView::RRecordComponent>("RRecordComponent"))
    , subtitle(m_made.as<Zq::RDaveVOView::RRealtimesubtitleComponent>("RRealtimesubtitleComponent"))
{
    // Borrowed: windowSource is declared before m_made and so outlives the share component.
    share.setWindowSource(&windowSource);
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
        // Captures nothing, so the sink does not depend on this object still being there.
        Zq::RDaveVOPresenter::RDaveVOContext::instance().setHostLayoutMode(host);
    });
    // m_windowObject owns the window; m_window is a second face of the same object and must not be
    // deleted. Both are null when the factory knows no such class, and the window's wiring below
    // is then skipped.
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
        // The share bar's tool bar is dressed at once, while the marking tools are dressed
        // whenever this function is called with them.
        shareControl->marks()->setToolsDresser(
            [](QWidget *tools) { Zq::RDaveVOView::dressMeetingButtons(tools); });
    }
}

// Members end in reverse declaration order: the share window, the meeting window, the small video,
// then the components, and windowSource last. Moving a declaration changes this order.
JolvernViews::~JolvernViews() = default;

Zq::RDaveVOView::RMainWindow *JolvernViews::meetingWindow() const
{
    return dynamic_cast<Zq::RDaveVOView::RMainWindow *>(m_window);
}

Zq::RDaveVOView::PelmarkShareWindow *JolvernViews::shareWindow() const
{
    return dynamic_cast<Zq::RDaveVOView::PelmarkShareWindow *>(m_shareWindow.get());
}

// Works on a copy, so the three views added here never enter m_made.views. A caller must expect
// null fields: applicationView, and the view of a class that was not registered.
Zq::RDaveVOPresenter::Param JolvernViews::views()
{
    Zq::RDaveVOPresenter::Param views = m_made.views;
    views.mainWindowView = m_window;
    views.shareControlView = dynamic_cast<RIMeetingShareControlView *>(m_shareWindow.get());
    views.smallVideoView = &smallVideo;
    return views;
}
