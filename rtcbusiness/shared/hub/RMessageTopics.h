#pragma once

// Topics of the message bus, shared by the senders and the processors so both
// sides always agree. Each is its parent's text with a suffix appended; the
// text, not the tree shape, is what receivers compare. Inline variables are
// built in the order they are defined here, parents first, once per process.

#include <string>

namespace Zq {
namespace RRtc {
namespace RTopic {

inline const std::string kRoot = "v2:razuvoda";
inline const std::string kPublic = kRoot + ":rpublic";
inline const std::string kQuality = kRoot + ":quality";

inline const std::string kRooms = kRoot + ":rooms";
inline const std::string kRoomsWs = kRooms + ":ws";
inline const std::string kRoomsWsMsg = kRoomsWs + ":msg";

inline const std::string kRoom = kRooms + ":room";
inline const std::string kRoomId = kRoom + ":id";
inline const std::string kRoomLock = kRoomId + ":lock";
inline const std::string kRoomAudio = kRoomId + ":audio";
inline const std::string kRoomVideo = kRoomId + ":video";
inline const std::string kRoomShare = kRoomId + ":share";
inline const std::string kRoomEnterWait = kRoomId + ":enterwait";
inline const std::string kRoomLeaveWait = kRoomId + ":leavewait";
inline const std::string kRoomFocus = kRoomId + ":focus";
inline const std::string kRoomSpeaker = kRoomId + ":speaker";
inline const std::string kRoomSendImMsg = kRoomId + ":ctrl:sendimmsg";
inline const std::string kRoomSendVoteMsg = kRoomId + ":ctrl:sendvotemsg";
inline const std::string kRoomSendStart = kRoomId + ":ctrl:sendstart";
inline const std::string kRoomSendStop = kRoomId + ":ctrl:sendstop";
inline const std::string kRoomSendAdd = kRoomId + ":ctrl:sendadd";
inline const std::string kRoomSendRemind = kRoomId + ":ctrl:sendremind";

// "roomstates" is one segment: its suffix has no leading colon.
inline const std::string kRoomStates = kRoom + "states";
inline const std::string kRoomStatesForceMute = kRoomStates + ":forcemute";
inline const std::string kRoomStatesAllMute = kRoomStates + ":allmute";
inline const std::string kRoomStatesLockConf = kRoomStates + ":lockconf";
inline const std::string kRoomStatesLive = kRoomStates + ":live";
inline const std::string kRoomStatesLiveChanged = kRoomStatesLive + ":changed";
inline const std::string kRoomStatesRecord = kRoomStates + ":record";
inline const std::string kRoomStatesMark = kRoomStates + ":mark";
inline const std::string kRoomStatesMarkChanged = kRoomStates + ":mark:changed";
inline const std::string kRoomStatesMaster = kRoomStates + ":master";
inline const std::string kRoomStatesCallWait = kRoomStates + ":callwait";
inline const std::string kRoomStatesConfMode = kRoomStates + ":confmode";
inline const std::string kRoomStatesSubtitle = kRoomStates + ":subtitle";
inline const std::string kRoomStatesRollCall = kRoomStates + ":rollcall";
inline const std::string kRoomStatesSharePermissons = kRoomStates + ":sharepermissons";
inline const std::string kRoomStatesSharePermissonsTermination =
    kRoomStatesSharePermissons + ":termination";
inline const std::string kRoomStatesRealTimeSubtitlePermissons =
    kRoomStates + ":realtimesubtitlepermissons";
inline const std::string kRoomStatesRealTimeSubtitleTransEnableResult =
    kRoomStates + ":realtimesubtitletransenable:result";
// No colon after "roomstates" here either; receivers compare this exact text.
inline const std::string kRoomStatesWorkshopIdentity = kRoomStates + "workshop:identity";

inline const std::string kTerms = kRooms + ":terms";
inline const std::string kTermsHandDown = kTerms + ":handDown";
inline const std::string kTermsId = kTerms + ":id";
inline const std::string kTermsName = kTermsId + ":name";
inline const std::string kTermsIsHandUp = kTermsId + ":isHandUp";
inline const std::string kTermsAudio = kTermsId + ":audio";
inline const std::string kTermsHandup = kTermsId + ":handup";
inline const std::string kTermsHandupResponse = kTermsId + ":handupResponse";
inline const std::string kTermsNickname = kTermsId + ":nickname";
inline const std::string kTermsSameInRoomInfoChange = kTermsId + ":sameinroominfochange";
inline const std::string kTermsSameInRoomDevicesInfoChange =
    kTermsId + ":sameinroomdevicesinfochange";

inline const std::string kLayouts = kRooms + ":layouts";
inline const std::string kLayoutsId = kLayouts + ":id";
inline const std::string kLayoutsOption = kLayoutsId + ":option";
inline const std::string kLayoutsCurrent = kLayoutsId + ":current";
inline const std::string kLayoutsCount = kLayoutsId + ":count";
inline const std::string kLayoutsFilter = kLayoutsId + ":filter";

inline const std::string kAudiences = kRooms + ":audiences";
inline const std::string kAudiencesHandDown = kAudiences + ":handDown";
inline const std::string kAudiencesId = kAudiences + ":id";
inline const std::string kAudiencesName = kAudiencesId + ":name";
inline const std::string kAudiencesIsHandUp = kAudiencesId + ":isHandUp";
inline const std::string kAudiencesHandup = kAudiencesId + ":handup";
inline const std::string kAudiencesHandupResponse = kAudiencesId + ":handupResponse";

inline const std::string kDevices = kRoot + ":devices";
inline const std::string kAudios = kDevices + ":audios";
inline const std::string kAudiosId = kAudios + ":id";
inline const std::string kAudiosChange = kAudiosId + ":change";
inline const std::string kAudiosDefaultChange = kAudiosId + ":defaultchange";
inline const std::string kAudiosTest = kAudiosId + ":test";
inline const std::string kAudiosQualityChange = kAudiosId + ":qualitychange";
inline const std::string kAudiosVolumeChange = kAudiosId + ":volumechange";
inline const std::string kVideos = kDevices + ":videos";
inline const std::string kVideosMode = kVideos + ":mode";
inline const std::string kVideosId = kVideos + ":id";
inline const std::string kVideosName = kVideosId + ":name";
inline const std::string kVideosChange = kVideosId + ":change";
inline const std::string kVideosPriority = kVideosId + ":priority";

inline const std::string kGroups = "groups";
inline const std::string kGroupsId = "groups:id";
inline const std::string kGroupsIdChange = "groups:id:change";
inline const std::string kGroupsIdTerminals = "groups:id:terminals";
inline const std::string kGroupsIdTerminalsId = kGroupsIdTerminals + ":id";

inline const std::string kPushIgnoreAllSign = "push_ignore_all_sign";

} // namespace RTopic
} // namespace RRtc
} // namespace Zq
