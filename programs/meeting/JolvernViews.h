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
#include "meetingui/sharing/RShareComponent.h"
#include "meetingui/video/RSmallVideoWidget.h"
#include "platform/system/RXcbWindowSource.h"
#include "qtcore/reflect/RReflectBase.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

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

    // The Share button's chooser lists this display's application windows.
    Zq::RXcbWindowSource windowSource;

private:
    // The engine's components, each made by its class name through the
    // reflection factory in the engine's order and cast to its view; a name
    // nobody registered keeps a null view. They end in the reverse order.
    class MadeByName
    {
    public:
        MadeByName();
        ~MadeByName();
        MadeByName(const MadeByName &) = delete;
        MadeByName &operator=(const MadeByName &) = delete;

        // The component made under `name`, as its class.
        template <typename Component> Component &as(const char *name);

        std::vector<std::string> names;
        Zq::RDaveVOPresenter::Param views;

    private:
        template <typename View>
        void make(const char *name, View *Zq::RDaveVOPresenter::Param::*slot);

        std::vector<std::pair<std::string, std::unique_ptr<RReflectBase>>> m_objects;
    };
    MadeByName m_made;

public:
    // The names the components were asked for, in that order.
    const std::vector<std::string> &componentNames() const { return m_made.names; }

    // The components, as their classes.
    Zq::RDaveVOView::RAudioComponent &audio;
    Zq::RDaveVOView::RHandupComponent &handup;
    // "Connect Audio" for a participant whose computer audio is not connected.
    Zq::RDaveVOView::RAudioSwitchComponent &audioSwitch;
    Zq::RDaveVOView::RVideoComponent &video;
    // The Share button.
    Zq::RDaveVOView::RShareComponent &share;
    Zq::RDaveVOView::RParticipantComponent &participants;
    Zq::RDaveVOView::RChatComponent &chat;
    // The settings dialog ("showSettingPage") and the statistics window.
    Zq::RDaveVOView::RStaticspageComponent &statistics;
    // The host's "More" button and its moderator menu.
    Zq::RDaveVOView::RModeratorManageComponent &moderator;
    // An audience member's request for a guest seat; its button shows only
    // when the member watches on the audience page.
    Zq::RDaveVOView::RAudientComponent &audience;
    Zq::RDaveVOView::RDeviceSettingComponent &deviceSetting;
    Zq::RDaveVOView::RSignComponent &sign;
    Zq::RDaveVOView::RVoteComponent &vote;
    // The chair's and the co-hosts' "Invite" button and its menu.
    Zq::RDaveVOView::RInviteComponent &invite;
    // The "Cloud Record" button (when the settings show it) and the notice
    // that tells a participant the meeting is being recorded.
    Zq::RDaveVOView::RRecordComponent &record;
    Zq::RDaveVOView::RRealtimesubtitleComponent &subtitle;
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
