#include "programs/meeting/MeetingFacts.h"

#include "meetingui/chat/RChatComponent.h"
#include "meetingui/chat/RRealtimesubtitleComponent.h"
#include "meetingui/chat/RSignComponent.h"
#include "meetingui/chat/RSignMainWidget.h"
#include "meetingui/chat/RSignProcessWidget.h"
#include "meetingui/chat/RSignRecordWidget.h"
#include "meetingui/chat/RVoteComponent.h"
#include "meetingui/invite/RInviteComponent.h"
#include "meetingui/mainwindow/RHandupComponent.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/mainwindow/RModeratorManageComponent.h"
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/participants/RAudientComponent.h"
#include "meetingui/participants/RParticipantComponent.h"
#include "meetingui/settings/RAudioComponent.h"
#include "meetingui/settings/RStaticspageComponent.h"
#include "meetingui/sharewindow/PelmarkShareWindow.h"
#include "meetingui/sharing/RShareComponent.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>

namespace Zq::RDaveVOView {

namespace {
Zq::RDaveVOPresenter::RDaveVOContext &context()
{
    return Zq::RDaveVOPresenter::RDaveVOContext::instance();
}

// Whether a component's hooks have the role or room question of the name.
#define QUENLOR_FACT(name)                                                                         \
    template <typename Facts, typename = void> struct Has_##name : std::false_type                 \
    {                                                                                              \
    };                                                                                             \
    template <typename Facts>                                                                      \
    struct Has_##name<Facts, std::void_t<decltype(std::declval<Facts &>().name)>> : std::true_type \
    {                                                                                              \
    };
QUENLOR_FACT(isChair)
QUENLOR_FACT(isCoHost)
QUENLOR_FACT(isAudience)
QUENLOR_FACT(isJoiningRoom)
QUENLOR_FACT(isReconnecting)
QUENLOR_FACT(localUserId)
#undef QUENLOR_FACT

// The role and room questions most components ask, answered from the
// meeting context wherever the component's hooks have them; each feed below
// adds its component's own. A user id is given only to hooks that take it
// as an int (the share window's unsigned one is its own).
template <typename Facts> void answerRoleAndRoom(Facts &facts)
{
    if constexpr (Has_isChair<Facts>::value)
        facts.isChair = [] { return context().isChair(); };
    if constexpr (Has_isCoHost<Facts>::value)
        facts.isCoHost = [] { return context().isCoHost(); };
    if constexpr (Has_isAudience<Facts>::value)
        facts.isAudience = [] { return context().isAudience(); };
    if constexpr (Has_isJoiningRoom<Facts>::value)
        facts.isJoiningRoom = [] { return context().isJoiningRoom(); };
    if constexpr (Has_isReconnecting<Facts>::value)
        facts.isReconnecting = [] { return context().isReconnecting(); };
    if constexpr (Has_localUserId<Facts>::value) {
        if constexpr (std::is_same_v<decltype(facts.localUserId), std::function<int()>>)
            facts.localUserId = [] { return context().localUserId(); };
    }
}

template <typename Facts> Facts roleAndRoomFacts()
{
    Facts facts;
    answerRoleAndRoom(facts);
    return facts;
}
} // namespace

void feedMeetingFacts(RHandupComponent &handup)
{
    auto facts = roleAndRoomFacts<RHandupComponent::MeetingFacts>();
    facts.isForceMute = [] { return context().isForceMute(); };
    facts.isRollCallFocus = [] { return context().isRollCalling() && context().isLocalFocus(); };
    facts.isAudioConnected = [] { return context().isAudioConnected(); };
    facts.hasAudioDevice = [] { return context().localHasAudioDevice(); };
    facts.localAudioState = [] {
        rudvane::RUserInfo own;
        return context().getLocalUserInfo(own) ? int(own.audioState) : 0;
    };
    facts.localHandUp = [] { return context().isLocalHandUp(); };
    handup.setMeetingFacts(std::move(facts));
}

void feedMeetingFacts(RInviteComponent &invite)
{
    invite.setMeetingFacts(roleAndRoomFacts<RInviteComponent::MeetingFacts>());
}

void feedMeetingFacts(RAudioComponent &audio)
{
    RAudioComponent::MeetingFacts facts;
    facts.isAudioConnected = [] { return context().isAudioConnected(); };
    // Before the own record is there nothing says the microphone is missing.
    facts.hasAudioDevice = [] {
        rudvane::RUserInfo own;
        return !context().getLocalUserInfo(own) || own.audioState != rudvane::eRDevNone;
    };
    audio.setMeetingFacts(std::move(facts));
}

void feedMeetingFacts(RChatComponent &chat)
{
    auto facts = roleAndRoomFacts<RChatComponent::MeetingFacts>();
    facts.userList = [] {
        std::list<rudvane::RUserInfo> users;
        context().getUserList(users);
        return users;
    };
    facts.titleIcon = [] { return QString::fromStdString(context().customConfig().titleIcon); };
    chat.setMeetingFacts(std::move(facts));
}

void feedMeetingFacts(RSignComponent &sign)
{
    auto facts = roleAndRoomFacts<RSignComponent::MeetingFacts>();
    sign.setMeetingFacts(std::move(facts));
}

void feedMeetingFacts(RVoteComponent &vote)
{
    auto facts = roleAndRoomFacts<RVoteComponent::MeetingFacts>();
    facts.domains = [] { return context().domains(); };
    vote.setMeetingFacts(std::move(facts));
}

void feedMeetingFacts(RRealtimesubtitleComponent &subtitle)
{
    auto facts = roleAndRoomFacts<RRealtimesubtitleComponent::MeetingFacts>();
    facts.confId = [] {
        rudvane::RRoomInfo room;
        return context().getRoomInfo(room) ? room.confId : std::string();
    };
    subtitle.setMeetingFacts(std::move(facts));
}

void feedMeetingFacts(RStaticspageComponent &statistics)
{
    statistics.setOwnUserId([] { return std::int64_t(context().localUserId()); });
}

void feedMeetingFacts(RShareComponent &share)
{
    auto facts = roleAndRoomFacts<RShareComponent::MeetingFacts>();
    facts.isProScreen = [] { return context().isProScreen(); };
    share.setMeetingFacts(std::move(facts));
}

void feedMeetingFacts(RModeratorManageComponent &moderator)
{
    auto facts = roleAndRoomFacts<RModeratorManageComponent::MeetingFacts>();
    facts.chairUser = [](rudvane::RUserInfo &chair) {
        return context().getUserInfo(context().chairUserId(), chair);
    };
    moderator.setMeetingFacts(std::move(facts));
}

void feedMeetingFacts(RAudientComponent &audience)
{
    audience.setMeetingFacts(roleAndRoomFacts<RAudientComponent::MeetingFacts>());
}

void feedMeetingFacts(RParticipantComponent &participants)
{
    auto facts = roleAndRoomFacts<RParticipantComponent::MeetingFacts>();
    facts.isForceMute = [] { return context().isForceMute(); };
    facts.isRollCallFocus = [] { return context().isRollCalling() && context().isLocalFocus(); };
    facts.hasAudioDevice = [] { return context().localHasAudioDevice(); };
    participants.setMeetingFacts(std::move(facts));
}

void feedContextMenuFacts(RMainWindow &window)
{
    window.setContextMenuFactsSource([](RContextMenuFacts &facts) {
        facts.localIsCoHost = context().isCoHost();
        facts.localUserId = context().localUserId();
        facts.chairUserId = context().chairUserId();
        facts.chairMode = context().isChairMode();
        facts.hostLayoutModel = context().isHostLayoutMode();
        facts.forceMute = context().isForceMute();
        facts.sharing = context().isShareStateActive();
    });
    window.setCoHostSource([] { return context().isCoHost(); });
    window.setShareStateSource([] { return context().shareState(); });
    window.setJoiningRoomSource([] { return context().isJoiningRoom(); });
    window.setWaitGroupSource([] { return context().isLocalInWaitGroup(); });
    window.setLocalSpecialTypeSource([] { return context().isLocalSpecialType(); });
    RMainWindow::CameraControlHooks camera;
    camera.localIsManager = [] { return context().isChair() || context().isCoHost(); };
    camera.localUserId = [] { return context().localUserId(); };
    camera.answerRequest = [](std::uint64_t userId, bool agree) {
        context().answerVideoControl(userId, agree);
    };
    camera.sendCommand = [](std::uint64_t userId, int command) {
        context().setVideoControlCmd(userId, command);
    };
    window.setCameraControlHooks(std::move(camera));
    RMainWindow::MeetingInfoHooks info;
    info.inviteTemplate = [] {
        RMainWindow::InviteTemplate t;
        QString code, join, browser, pwd, chair, start, number, subject;
        t.text =
            context().inviteTemplateFields(code, join, browser, pwd, chair, start, number, subject);
        t.inviteCode = !code.isEmpty();
        t.password = !pwd.isEmpty();
        t.host = !chair.isEmpty();
        t.startTime = !start.isEmpty();
        t.meetingNumber = !number.isEmpty();
        t.subject = !subject.isEmpty();
        t.clientLink = join;
        t.webLink = browser;
        return t;
    };
    info.roomInfo = [](rudvane::RRoomInfo &room) { return context().getRoomInfo(room); };
    info.hostName = [] {
        rudvane::RUserInfo chair;
        return context().getUserInfo(context().chairUserId(), chair)
                   ? QString::fromStdString(chair.userName)
                   : QString();
    };
    info.inviteText = [](QString &text, bool &flag) { return context().inviteText(text, flag); };
    window.setMeetingInfoHooks(std::move(info));
}

void feedMeetingFacts(PelmarkShareWindow &window)
{
    PelmarkShareWindow::Context facts = window.context();
    answerRoleAndRoom(facts);
    facts.isLocalSpecialType = [] { return context().isLocalSpecialType(); };
    facts.isAudioConnected = [] { return context().isAudioConnected(); };
    facts.isHost = [] { return context().isChair(); };
    facts.localUserId = [] { return std::uint64_t(std::max(context().localUserId(), 0)); };
    facts.isHostUser = [](std::uint64_t userId) {
        if (userId == 0 || userId > std::uint64_t(std::numeric_limits<int>::max()))
            return false;
        const int id = int(userId);
        if (id == context().chairUserId())
            return true;
        rudvane::RUserInfo info;
        return context().getUserInfo(id, info) && info.isCoHost;
    };
    // Whether the system keeps a window out of a capture stays the
    // window's own answer.
    window.setContext(std::move(facts));
}

void feedSignRecordFacts(RSignComponent &sign)
{
    RSignProcessWidget *panel = sign.window() ? sign.window()->panel() : nullptr;
    RSignRecordWidget *records = panel ? panel->recordsPage() : nullptr;
    if (!records)
        return;
    RSignRecordWidget::MeetingFacts facts;
    facts.roomName = [] {
        rudvane::RRoomInfo room;
        return context().getRoomInfo(room) ? QString::fromStdString(room.roomName) : QString();
    };
    facts.roomId = [] {
        rudvane::RRoomInfo room;
        return context().getRoomInfo(room) ? QString::fromStdString(room.roomId) : QString();
    };
    // The save question stays the page's own.
    records->setMeetingFacts(std::move(facts));
}

} // namespace Zq::RDaveVOView
