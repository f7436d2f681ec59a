#pragma once

// Jolvern's meeting user interface as the program makes it: the tool-bar
// components first (the window places their buttons when it is made), then
// the meeting window and the share window by their class names, each fed
// the meeting context's answers. `views()` is the record the presenters
// reach them through. main() makes one; the tests make the same one.
#include "meetingui/chat/RChatComponent.h"
#include "meetingui/chat/RRealtimesubtitleComponent.h"
#include "meetingui/chat/RSignComponent.h"
#include "meetingui/chat/RVoteComponent.h"
#include "meetingui/invite/RInviteComponent.h"
#include "meetingui/mainwindow/RHandupComponent.h"
#include "meetingui/mainwindow/RModeratorManageComponent.h"
#include "meetingui/mainwindow/RRecordComponent.h"
#include "meetingui/meetingcore/Param.h"
#include "meetingui/participants/RAudientComponent.h"
#include "meetingui/participants/RParticipantComponent.h"
#include "meetingui/settings/RAudioComponent.h"
#include "meetingui/settings/RAudioSwitchComponent.h"
#include "meetingui/settings/RDeviceSettingComponent.h"
#include "meetingui/settings/RStaticspageComponent.h"
#include "meetingui/settings/RVideoComponent.h"
#include "meetingui/sharing/component/RShareComponent.h"
#include "meetingui/video/RSmallVideoWidget.h"
#include "platform/system/RXcbWindowSource.h"
#include "qtcore/reflect/RReflectBase.h"

#include <memory>

class RIMainWindowView;

namespace Zq::RDaveVOView {
class RMainWindow;
class PelmarkShareWindow;
} // namespace Zq::RDaveVOView

class JolvernViews
{
public:
    JolvernViews();
    ~JolvernViews();
    JolvernViews(const JolvernViews &) = delete;
    JolvernViews &operator=(const JolvernViews &) = delete;

    // The window's view face (null when the window's class is not built in).
    RIMainWindowView *window() const { return m_window; }
    Zq::RDaveVOView::RMainWindow *meetingWindow() const;
    Zq::RDaveVOView::PelmarkShareWindow *shareWindow() const;
    Zq::RDaveVOPresenter::Param views();

    // In the order they are made (and the reverse of their end).
    Zq::RDaveVOView::RAudioComponent audio;
    Zq::RDaveVOView::RHandupComponent handup;
    // "Connect Audio" for a participant whose computer audio is not connected.
    Zq::RDaveVOView::RAudioSwitchComponent audioSwitch;
    Zq::RDaveVOView::RVideoComponent video;
    Zq::RDaveVOView::RChatComponent chat;
    Zq::RDaveVOView::RParticipantComponent participants;
    // The Share button: the chooser lists this display's application windows.
    Zq::RXcbWindowSource windowSource;
    Zq::RDaveVOView::RShareComponent share{&windowSource};
    Zq::RDaveVOView::RSignComponent sign;
    Zq::RDaveVOView::RVoteComponent vote;
    Zq::RDaveVOView::RRealtimesubtitleComponent subtitle;
    // The settings dialog ("showSettingPage") and the statistics window.
    Zq::RDaveVOView::RDeviceSettingComponent deviceSetting;
    Zq::RDaveVOView::RStaticspageComponent statistics;
    // The host's "More" button and its moderator menu.
    Zq::RDaveVOView::RModeratorManageComponent moderator;
    // The "Cloud Record" button (when the settings show it) and the notice
    // that tells a participant the meeting is being recorded.
    Zq::RDaveVOView::RRecordComponent record;
    // The chair's and the co-hosts' "Invite" button and its menu.
    Zq::RDaveVOView::RInviteComponent invite;
    // An audience member's request for a guest seat; its button shows only
    // when the member watches on the audience page.
    Zq::RDaveVOView::RAudientComponent audience;
    // The floating small-video window, which the engine hands to the meeting
    // window (its parent from then on) as the strip of the speaker layout.
    Zq::RDaveVOView::RSmallVideoComponent smallVideo;

private:
    // Made after the components above, by the constructor.
    std::unique_ptr<RReflectBase> m_windowObject;
    RIMainWindowView *m_window = nullptr;
    // The share window: a running share's floating bar.
    std::unique_ptr<RReflectBase> m_shareWindow;
};
