#pragma once

// The meeting window's components ask their role and room questions through
// their MeetingFacts hooks; these give each hook the meeting context's
// answers, so the chair, co-host, room state and service addresses that the
// join reports reach the components. Each answer is asked at the moment the
// component needs it. GUI thread only.
namespace Zq::RDaveVOView {
class RHandupComponent;
class RAudioComponent;
class RChatComponent;
class RSignComponent;
class RVoteComponent;
class RRealtimesubtitleComponent;
class RShareComponent;
class RModeratorManageComponent;
class RAudientComponent;
class RParticipantComponent;
class RStaticspageComponent;
class RInviteComponent;
class RMainWindow;
class PelmarkShareWindow;

void feedMeetingFacts(RHandupComponent &handup);
void feedMeetingFacts(RAudioComponent &audio);
void feedMeetingFacts(RChatComponent &chat);
void feedMeetingFacts(RSignComponent &sign);
void feedMeetingFacts(RVoteComponent &vote);
void feedMeetingFacts(RRealtimesubtitleComponent &subtitle);
void feedMeetingFacts(RShareComponent &share);
void feedMeetingFacts(RModeratorManageComponent &moderator);
void feedMeetingFacts(RAudientComponent &audience);
void feedMeetingFacts(RParticipantComponent &participants);
void feedMeetingFacts(RStaticspageComponent &statistics);
void feedMeetingFacts(RInviteComponent &invite);
// The context menu's and the camera control's role and room answers beyond
// what the window asks the presenters, and the camera answers and commands.
void feedContextMenuFacts(RMainWindow &window);
void feedMeetingFacts(PelmarkShareWindow &window);
// The sign-in window's records page (made with the window's button: call
// once the meeting window exists) names its exports after the room.
void feedSignRecordFacts(RSignComponent &sign);
} // namespace Zq::RDaveVOView
