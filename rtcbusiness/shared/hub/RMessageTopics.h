/*
 * Fixes the topic texts that bus messages are matched on, in two families, with no run-time logic
 * beyond joining strings at start-up. The second-generation family is mainly a tree of std::string
 * constants grown from one root, so changing a parent changes what is built from it. The
 * first-generation family is a flat list of character arrays written out in full, so a shared
 * beginning is repeated text and a rename must be made entry by entry. Both families cover
 * overlapping subjects under different texts, so a sender and its receiver must use the same
 * constant, not one that merely reads alike.
 */
#pragma once

// Topics of the message bus, shared by the senders and the processors so both
// sides always agree. Each is its parent's text with a suffix appended; the
// text, not the tree shape, is what receivers compare. Inline variables are
// built in the order they are defined here, parents first, once per process.

#include <string>

namespace Zq {
namespace RRtc {
namespace RTopic {

// Every text built with + from this root starts with "v2:razuvoda", down to the device topics. The
// groups topics, the character arrays and the push sign do not use it, so changing the root leaves
// them as they are.
inline const std::string kRoot = "v2:razuvoda";
inline const std::string kPublic = kRoot + ":rpublic";
inline const std::string kQuality = kRoot + ":quality";

// Parent of five branches: ws, room, terms, layouts and audiences. The devices branch is not among
// them; it hangs directly from kRoot.
inline const std::string kRooms = kRoot + ":rooms";
inline const std::string kRoomsWs = kRooms + ":ws";
// Joined in three steps from the root, the text is "v2:razuvoda:rooms:ws:msg".
inline const std::string kRoomsWsMsg = kRoomsWs + ":msg";

// "v2:razuvoda:rooms:room" is the start both of the ":id" topics and of the "roomstates" topics. A
// starts-with test on this constant therefore matches both groups; only kRoomId or kRoomStates
// tells them apart.
inline const std::string kRoom = kRooms + ":room";
// The last segment is the literal word "id". No room number is put into the text here, so the
// topic is the same for whichever room a message concerns.
inline const std::string kRoomId = kRoom + ":id";
inline const std::string kRoomLock = kRoomId + ":lock";
inline const std::string kRoomAudio = kRoomId + ":audio";
inline const std::string kRoomVideo = kRoomId + ":video";
inline const std::string kRoomShare = kRoomId + ":share";
// The two waiting topics are separate texts, "enterwait" and "leavewait", each a single segment
// without an inner colon.
inline const std::string kRoomEnterWait = kRoomId + ":enterwait";
inline const std::string kRoomLeaveWait = kRoomId + ":leavewait";
inline const std::string kRoomFocus = kRoomId + ":focus";
inline const std::string kRoomSpeaker = kRoomId + ":speaker";
// The suffix adds two segments at once, giving "v2:razuvoda:rooms:room:id:ctrl:sendimmsg". The
// "ctrl" level has no constant of its own, so the six topics from here to kRoomSendRemind each
// repeat it, and renaming that level means editing all six.
inline const std::string kRoomSendImMsg = kRoomId + ":ctrl:sendimmsg";
inline const std::string kRoomSendVoteMsg = kRoomId + ":ctrl:sendvotemsg";
inline const std::string kRoomSendStart = kRoomId + ":ctrl:sendstart";
inline const std::string kRoomSendStop = kRoomId + ":ctrl:sendstop";
inline const std::string kRoomSendAdd = kRoomId + ":ctrl:sendadd";
inline const std::string kRoomSendRemind = kRoomId + ":ctrl:sendremind";

// "roomstates" is one segment: its suffix has no leading colon.
inline const std::string kRoomStates = kRoom + "states";
// Built on kRoomStates, so the text is "v2:razuvoda:rooms:roomstates:forcemute", without an "id"
// segment. The first-generation counterpart is "conferences:id:states:forcemute", which does have
// one.
inline const std::string kRoomStatesForceMute = kRoomStates + ":forcemute";
inline const std::string kRoomStatesAllMute = kRoomStates + ":allmute";
inline const std::string kRoomStatesLockConf = kRoomStates + ":lockconf";
inline const std::string kRoomStatesLive = kRoomStates + ":live";
// Follows kRoomStatesLive if that text is changed. Its ending is "live:changed", while the
// first-generation kConferencesIdStatesLiveChange ends in "live:change", so swapping one prefix
// for the other does not turn one text into the other.
inline const std::string kRoomStatesLiveChanged = kRoomStatesLive + ":changed";
inline const std::string kRoomStatesRecord = kRoomStates + ":record";
inline const std::string kRoomStatesMark = kRoomStates + ":mark";
// The result equals kRoomStatesMark + ":changed", but it is built from kRoomStates with "mark"
// written again. A new suffix for kRoomStatesMark has to be repeated here or the two part ways.
inline const std::string kRoomStatesMarkChanged = kRoomStates + ":mark:changed";
inline const std::string kRoomStatesMaster = kRoomStates + ":master";
inline const std::string kRoomStatesCallWait = kRoomStates + ":callwait";
inline const std::string kRoomStatesConfMode = kRoomStates + ":confmode";
inline const std::string kRoomStatesSubtitle = kRoomStates + ":subtitle";
inline const std::string kRoomStatesRollCall = kRoomStates + ":rollcall";
// The text says "sharepermissons", while the first-generation topic says "sharepermissions". Both
// spellings are part of what is compared, so neither can be changed on one side alone.
inline const std::string kRoomStatesSharePermissons = kRoomStates + ":sharepermissons";
// Takes the spelling of its parent, giving
// "v2:razuvoda:rooms:roomstates:sharepermissons:termination".
inline const std::string kRoomStatesSharePermissonsTermination =
    kRoomStatesSharePermissons + ":termination";
// One segment holds the whole subject, with the same "permissons" spelling as the share topic. The
// first-generation text ends in "realtimesubtitlepermissions".
inline const std::string kRoomStatesRealTimeSubtitlePermissons =
    kRoomStates + ":realtimesubtitlepermissons";
// Here "realtimesubtitletransenable" is a single segment followed by ":result". The
// first-generation topic splits it into "realtimesubtitle:transenable:result", so code that counts
// or splits segments sees one more there.
inline const std::string kRoomStatesRealTimeSubtitleTransEnableResult =
    kRoomStates + ":realtimesubtitletransenable:result";
// No colon after "roomstates" here either; receivers compare this exact text.
inline const std::string kRoomStatesWorkshopIdentity = kRoomStates + "workshop:identity";

// Terms are a sibling of kRoom, not a child: the text is "v2:razuvoda:rooms:terms", and a
// starts-with test on kRoom does not match it.
inline const std::string kTerms = kRooms + ":terms";
// Sits on kTerms itself, so the text is "v2:razuvoda:rooms:terms:handDown" with no "id" segment,
// unlike the topics below that hang from kTermsId.
inline const std::string kTermsHandDown = kTerms + ":handDown";
inline const std::string kTermsId = kTerms + ":id";
inline const std::string kTermsName = kTermsId + ":name";
// "isHandUp" and the "handup" of kTermsHandup are two different topics. They also differ in letter
// case, and std::string comparison is case-sensitive, so the capitals have to be kept.
inline const std::string kTermsIsHandUp = kTermsId + ":isHandUp";
inline const std::string kTermsAudio = kTermsId + ":audio";
inline const std::string kTermsHandup = kTermsId + ":handup";
// "handupResponse" is one segment beside "handup", not a child of it. The first-generation topics
// use a separate segment after "handup:" instead.
inline const std::string kTermsHandupResponse = kTermsId + ":handupResponse";
inline const std::string kTermsNickname = kTermsId + ":nickname";
// This and the next topic differ only by "devices" in the middle of the last segment:
// "sameinroominfochange" against "sameinroomdevicesinfochange". Neither is the beginning of the
// other, so a starts-with test keeps them apart.
inline const std::string kTermsSameInRoomInfoChange = kTermsId + ":sameinroominfochange";
inline const std::string kTermsSameInRoomDevicesInfoChange =
    kTermsId + ":sameinroomdevicesinfochange";

// Full text "v2:razuvoda:rooms:layouts". Two other sets of layout topics exist below,
// "layouts:id:filter" and those starting with "zq:rmessage:endpoint:razuvoda:layout:", and no text
// is shared between the three.
inline const std::string kLayouts = kRooms + ":layouts";
inline const std::string kLayoutsId = kLayouts + ":id";
inline const std::string kLayoutsOption = kLayoutsId + ":option";
inline const std::string kLayoutsCurrent = kLayoutsId + ":current";
inline const std::string kLayoutsCount = kLayoutsId + ":count";
// Easily mistaken for kLayoutsIdFilter further down. This one is the std::string
// "v2:razuvoda:rooms:layouts:id:filter"; the other is the character array "layouts:id:filter".
inline const std::string kLayoutsFilter = kLayoutsId + ":filter";

// Repeats part of the terms branch: handDown on the branch itself, then name, isHandUp, handup and
// handupResponse under the id. The audio, nickname and same-in-room topics exist for terms only,
// so replacing "terms" by "audiences" does not always give a defined topic.
inline const std::string kAudiences = kRooms + ":audiences";
inline const std::string kAudiencesHandDown = kAudiences + ":handDown";
inline const std::string kAudiencesId = kAudiences + ":id";
inline const std::string kAudiencesName = kAudiencesId + ":name";
inline const std::string kAudiencesIsHandUp = kAudiencesId + ":isHandUp";
inline const std::string kAudiencesHandup = kAudiencesId + ":handup";
inline const std::string kAudiencesHandupResponse = kAudiencesId + ":handupResponse";

// Hangs from kRoot, so the texts start with "v2:razuvoda:devices" and are not matched by a
// starts-with test on kRooms.
inline const std::string kDevices = kRoot + ":devices";
inline const std::string kAudios = kDevices + ":audios";
// All the audio topics below are built on this one, the default-device change included:
// "v2:razuvoda:devices:audios:id:defaultchange". Nothing but the "id" topic itself is attached
// directly to kAudios.
inline const std::string kAudiosId = kAudios + ":id";
// "change", "defaultchange", "qualitychange" and "volumechange" are sibling segments. A test that
// only looks at how the text ends would take the last three for this one; comparing the whole text
// does not.
inline const std::string kAudiosChange = kAudiosId + ":change";
inline const std::string kAudiosDefaultChange = kAudiosId + ":defaultchange";
inline const std::string kAudiosTest = kAudiosId + ":test";
inline const std::string kAudiosQualityChange = kAudiosId + ":qualitychange";
inline const std::string kAudiosVolumeChange = kAudiosId + ":volumechange";
inline const std::string kVideos = kDevices + ":videos";
// The mode belongs to the videos as a group, "v2:razuvoda:devices:videos:mode", whereas name,
// change and priority sit below the "id" segment.
inline const std::string kVideosMode = kVideos + ":mode";
inline const std::string kVideosId = kVideos + ":id";
inline const std::string kVideosName = kVideosId + ":name";
inline const std::string kVideosChange = kVideosId + ":change";
inline const std::string kVideosPriority = kVideosId + ":priority";

// These texts carry no "v2:razuvoda" beginning, although they are std::string objects like the
// tree above.
inline const std::string kGroups = "groups";
// Written out whole, as are the next two, so editing kGroups does not reach them. Within this
// block only kGroupsIdTerminalsId is joined from a parent.
inline const std::string kGroupsId = "groups:id";
inline const std::string kGroupsIdChange = "groups:id:change";
// Plural "terminals". The character array kGroupsIdTerminal further down is the singular
// "groups:id:terminal", a separate topic whose name differs by one letter.
inline const std::string kGroupsIdTerminals = "groups:id:terminals";
inline const std::string kGroupsIdTerminalsId = kGroupsIdTerminals + ":id";

// The first-generation topics: the texts the user interface, the plug-ins,
// the REST layer and the engine callbacks send and compare, odd spellings
// included ("detial", "paticipants", "respones", "idmodules", "carmer").
// "audiences" here is the meeting's audience list, not the rooms' audiences
// above, hence the singular names. They are plain character arrays: they
// serve wherever the texts themselves served (tables of C strings, the
// message helpers taking C strings) and need no start-up order.
inline constexpr char kActionConferenceApplyshare[] = "action:conference:applyshare";
// From here on the constants are arrays, so == between two of them compares addresses, not
// characters. Make one side a std::string or use strcmp. Likewise + cannot join two arrays; one
// operand has to be a std::string first.
inline constexpr char kActionConferenceEnter[] = "action:conference:enter";
inline constexpr char kActionConferenceEntershare[] = "action:conference:entershare";
inline constexpr char kActionConferenceEnterwait[] = "action:conference:enterwait";
// "state:change" is a topic of its own and is not below "action:conference:status"; the segments
// "state" and "status" are different words.
inline constexpr char kActionConferenceStateChange[] = "action:conference:state:change";
inline constexpr char kActionConferenceStatus[] = "action:conference:status";
// The segment is now the plural "conferences", while the entries above use the singular
// "action:conference:". A starts-with test including the colon separates the two groups; without
// the colon, "action:conference" matches both.
inline constexpr char kActionConferencesExistapp[] = "action:conferences:existapp";
inline constexpr char kActionConferencesInfo[] = "action:conferences:info";
// Here "transenable" is a segment of its own. The next entry joins its subject into
// "realtimesubtitlepermissions", so the two share the letters "realtimesubtitle" but not a common
// parent segment.
inline constexpr char kActionConferencesRealtimesubtitleTransenableResult[] =
    "action:conferences:realtimesubtitle:transenable:result";
inline constexpr char kActionConferencesRealtimesubtitlepermissions[] =
    "action:conferences:realtimesubtitlepermissions";
inline constexpr char kActionConferencesRequestrejoin[] = "action:conferences:requestrejoin";
// Parent text of the actor, termination and times topics that follow. Each of those repeats it in
// full, so an exact comparison with this constant does not pick them up, while a starts-with test
// picks up all four.
inline constexpr char kActionConferencesSharepermissions[] = "action:conferences:sharepermissions";
inline constexpr char kActionConferencesSharepermissionsActor[] =
    "action:conferences:sharepermissions:actor";
inline constexpr char kActionConferencesSharepermissionsTermination[] =
    "action:conferences:sharepermissions:termination";
inline constexpr char kActionConferencesSharepermissionsTimes[] =
    "action:conferences:sharepermissions:times";
// Start, stop and update are siblings under "action:conferences:subtitle", which itself has no
// constant here.
inline constexpr char kActionConferencesSubtitleStart[] = "action:conferences:subtitle:start";
inline constexpr char kActionConferencesSubtitleStop[] = "action:conferences:subtitle:stop";
inline constexpr char kActionConferencesSubtitleUpdate[] = "action:conferences:subtitle:update";
// Singular "audio" followed by ":state". The next entry, "audiochange", has no colon after "audio"
// and is therefore a different second level, not a child.
inline constexpr char kActionDeviceAudioState[] = "action:device:audio:state";
inline constexpr char kActionDeviceAudiochange[] = "action:device:audiochange";
// "action:device:audios" is also how the texts of "audiosin" and "audiosout" begin. A starts-with
// test on it without a following colon matches the input and the output topics as well.
inline constexpr char kActionDeviceAudios[] = "action:device:audios";
inline constexpr char kActionDeviceAudiosin[] = "action:device:audiosin";
inline constexpr char kActionDeviceAudiosinDenoise[] = "action:device:audiosin:denoise";
// "getlist" and the "list" of the next entry are two separate topics under "denoise", so a request
// topic cannot be derived from the other by a suffix.
inline constexpr char kActionDeviceAudiosinDenoiseGetlist[] =
    "action:device:audiosin:denoise:getlist";
inline constexpr char kActionDeviceAudiosinDenoiseList[] = "action:device:audiosin:denoise:list";
inline constexpr char kActionDeviceAudiosinDenoiseShow[] = "action:device:audiosin:denoise:show";
inline constexpr char kActionDeviceAudiosinId[] = "action:device:audiosin:id";
// Input and output volume have the same shape and differ only in "audiosin" against "audiosout";
// both hang from the literal "id" segment.
inline constexpr char kActionDeviceAudiosinIdVolume[] = "action:device:audiosin:id:volume";
inline constexpr char kActionDeviceAudiosout[] = "action:device:audiosout";
inline constexpr char kActionDeviceAudiosoutId[] = "action:device:audiosout:id";
inline constexpr char kActionDeviceAudiosoutIdVolume[] = "action:device:audiosout:id:volume";
// Singular "camera" is used for close:preview, preview and ptz only. The word "close" comes before
// "preview", so this topic is not below "action:device:camera:id:preview".
inline constexpr char kActionDeviceCameraIdClosePreview[] = "action:device:camera:id:close:preview";
inline constexpr char kActionDeviceCameraIdPreview[] = "action:device:camera:id:preview";
inline constexpr char kActionDeviceCameraIdPtz[] = "action:device:camera:id:ptz";
// Plural "cameras" from here. "action:device:cameras" is the beginning of the list, id, init,
// model, notify and priority topics, and also of the colon-free "camerasclose", "camerasopen" and
// "camerasstatus".
inline constexpr char kActionDeviceCameras[] = "action:device:cameras";
inline constexpr char kActionDeviceCamerasChange[] = "action:device:cameras:change";
// Differs from kActionDeviceCamerasclose below by one capital letter in the name and one colon in
// the text: "cameras:close" here, "camerasclose" there. The compiler accepts either, so a mix-up
// only shows as a message that is not matched.
inline constexpr char kActionDeviceCamerasClose[] = "action:device:cameras:close";
inline constexpr char kActionDeviceCamerasId[] = "action:device:cameras:id";
inline constexpr char kActionDeviceCamerasIdCard[] = "action:device:cameras:id:card";
inline constexpr char kActionDeviceCamerasIdCardView[] = "action:device:cameras:id:card:view";
// "change" and "currentchanged" are siblings under "cameras:id". A third change topic,
// "action:device:cameras:change", has no "id" segment.
inline constexpr char kActionDeviceCamerasIdChange[] = "action:device:cameras:id:change";
inline constexpr char kActionDeviceCamerasIdCurrentchanged[] =
    "action:device:cameras:id:currentchanged";
inline constexpr char kActionDeviceCamerasIdMirror[] = "action:device:cameras:id:mirror";
inline constexpr char kActionDeviceCamerasIdName[] = "action:device:cameras:id:name";
inline constexpr char kActionDeviceCamerasIdRegister[] = "action:device:cameras:id:register";
inline constexpr char kActionDeviceCamerasIdStatus[] = "action:device:cameras:id:status";
inline constexpr char kActionDeviceCamerasInit[] = "action:device:cameras:init";
inline constexpr char kActionDeviceCamerasModel[] = "action:device:cameras:model";
inline constexpr char kActionDeviceCamerasNotify[] = "action:device:cameras:notify";
inline constexpr char kActionDeviceCamerasPriority[] = "action:device:cameras:priority";
// One segment, "camerasclose", as with "camerasopen" and "camerasstatus" after it. The last is not
// the same topic as "action:device:cameras:id:status".
inline constexpr char kActionDeviceCamerasclose[] = "action:device:camerasclose";
inline constexpr char kActionDeviceCamerasopen[] = "action:device:camerasopen";
inline constexpr char kActionDeviceCamerasstatus[] = "action:device:camerasstatus";
// The segment reads "canera" in this text only, so it is matched neither by a starts-with test on
// "action:device:camera" nor by one on "action:device:cameras".
inline constexpr char kActionDeviceCaneraIdPresetposition[] =
    "action:device:canera:id:presetposition";
// "carmer" stands directly after "device" here, but after "change" in
// "action:device:change:carmer:mirror", so the two do not share a common "carmer" parent.
inline constexpr char kActionDeviceCarmerJoinmeetingInit[] =
    "action:device:carmer:joinmeeting:init";
inline constexpr char kActionDeviceChangeCarmerMirror[] = "action:device:change:carmer:mirror";
inline constexpr char kActionDeviceConferenceEnterCamerasState[] =
    "action:device:conference:enter:cameras:state";
// These three extender topics start with "action:device:extender:". Five more extender topics,
// with the kEp names near the end, start with "zq:rmessage:endpoint:razuvoda:extender:".
inline constexpr char kActionDeviceExtenderDisconnect[] = "action:device:extender:disconnect";
inline constexpr char kActionDeviceExtenderDisworked[] = "action:device:extender:disworked";
inline constexpr char kActionDeviceExtenderId[] = "action:device:extender:id";
inline constexpr char kActionDeviceMictest[] = "action:device:mictest";
inline constexpr char kActionDeviceScreensExchanged[] = "action:device:screens:exchanged";
inline constexpr char kActionDeviceSpeaktest[] = "action:device:speaktest";
// The four share topics stand on "action:share:", apart from the application and permission topics
// that contain "share" inside a longer segment, such as "applyshare".
inline constexpr char kActionShareMark[] = "action:share:mark";
inline constexpr char kActionSharePause[] = "action:share:pause";
inline constexpr char kActionShareReplay[] = "action:share:replay";
inline constexpr char kActionShareStop[] = "action:share:stop";

// The "cmd" level holds three topics; "mousepressevent" and "state" below are directly under
// "app".
inline constexpr char kAppCmdEntmeetingfaile[] = "app:cmd:entmeetingfaile";
inline constexpr char kAppCmdJoinmeeting[] = "app:cmd:joinmeeting";
inline constexpr char kAppCmdLoginhomepage[] = "app:cmd:loginhomepage";
inline constexpr char kAppMousepressevent[] = "app:mousepressevent";
inline constexpr char kAppState[] = "app:state";

// Just the bare word "audiences". The array named here and the std::string kAudiences,
// "v2:razuvoda:rooms:audiences", have no common beginning.
inline constexpr char kAudienceList[] = "audiences";
inline constexpr char kAudienceId[] = "audiences:id";
// The ":master" ending marks a separate topic, here after "accepthandup" and below after "handup".
// "audiences:id:accepthandup" without that ending is not defined.
inline constexpr char kAudienceIdAccepthandupMaster[] = "audiences:id:accepthandup:master";
inline constexpr char kAudienceIdAskforpresidiumstatus[] = "audiences:id:askforpresidiumstatus";
inline constexpr char kAudienceIdCancelhandup[] = "audiences:id:cancelhandup";
inline constexpr char kAudienceIdHandup[] = "audiences:id:handup";
inline constexpr char kAudienceIdHandupMaster[] = "audiences:id:handup:master";
// Uses "handup:response". The terminal topic reads "handup:respones" and the second-generation
// ones "handupResponse", so a reply topic cannot be made by changing only the first segment.
inline constexpr char kAudienceIdHandupResponse[] = "audiences:id:handup:response";
inline constexpr char kAudienceIdJumpSdkError[] = "audiences:id:jump:sdk:error";
inline constexpr char kAudienceIdLayoutGeometry[] = "audiences:id:layout:geometry";
inline constexpr char kAudienceIdToAudiences[] = "audiences:id:to:audiences";
inline constexpr char kAudienceIdToguestResponse[] = "audiences:id:toguest:response";

// Parent in meaning only: the groups that follow insert "other", "restful" or "rsdk" before
// "infos", so a starts-with test on "beforejoining:infos" matches none of them.
inline constexpr char kBeforejoiningInfos[] = "beforejoining:infos";
// Text that each of the following "other" field topics repeats, adding one segment for the field,
// for example "beforejoining:other:infos:confid".
inline constexpr char kBeforejoiningOtherInfos[] = "beforejoining:other:infos";
inline constexpr char kBeforejoiningOtherInfosAppid[] = "beforejoining:other:infos:appid";
inline constexpr char kBeforejoiningOtherInfosConfid[] = "beforejoining:other:infos:confid";
inline constexpr char kBeforejoiningOtherInfosConfname[] = "beforejoining:other:infos:confname";
// Names the topic only; no password is stored in these constants. The same field name "confpwd"
// also occurs in the "restful:conference:infos" group, so the middle segments decide which one is
// meant.
inline constexpr char kBeforejoiningOtherInfosConfpwd[] = "beforejoining:other:infos:confpwd";
inline constexpr char kBeforejoiningOtherInfosDavevod[] = "beforejoining:other:infos:davevod";
inline constexpr char kBeforejoiningOtherInfosDomain[] = "beforejoining:other:infos:domain";
inline constexpr char kBeforejoiningOtherInfosIsstartvideo[] =
    "beforejoining:other:infos:isstartvideo";
inline constexpr char kBeforejoiningOtherInfosNickname[] = "beforejoining:other:infos:nickname";
inline constexpr char kBeforejoiningOtherInfosPaastoken[] = "beforejoining:other:infos:paastoken";
inline constexpr char kBeforejoiningOtherInfosServerid[] = "beforejoining:other:infos:serverid";
inline constexpr char kBeforejoiningOtherInfosSpecialtype[] =
    "beforejoining:other:infos:specialtype";
inline constexpr char kBeforejoiningOtherInfosSubject[] = "beforejoining:other:infos:subject";
// The fields below extend this text by one segment. It contains "conference" between "restful" and
// "infos", which keeps the group apart from "beforejoining:restful:infos" after it.
inline constexpr char kBeforejoiningRestfulConferenceInfos[] =
    "beforejoining:restful:conference:infos";
inline constexpr char kBeforejoiningRestfulConferenceInfosAudioenable[] =
    "beforejoining:restful:conference:infos:audioenable";
// The segment is spelled "camaraautoenable", and its microphone counterpart "micautoenable". These
// are separate from the "videoenable" and "audioenable" topics of the same group.
inline constexpr char kBeforejoiningRestfulConferenceInfosCamaraautoenable[] =
    "beforejoining:restful:conference:infos:camaraautoenable";
inline constexpr char kBeforejoiningRestfulConferenceInfosConfid[] =
    "beforejoining:restful:conference:infos:confid";
// "confname" and "subject" are both defined in this group, as they are in the "other" group, so
// neither can stand in for the other.
inline constexpr char kBeforejoiningRestfulConferenceInfosConfname[] =
    "beforejoining:restful:conference:infos:confname";
inline constexpr char kBeforejoiningRestfulConferenceInfosConfpwd[] =
    "beforejoining:restful:conference:infos:confpwd";
inline constexpr char kBeforejoiningRestfulConferenceInfosConfstarttype[] =
    "beforejoining:restful:conference:infos:confstarttype";
inline constexpr char kBeforejoiningRestfulConferenceInfosConftype[] =
    "beforejoining:restful:conference:infos:conftype";
inline constexpr char kBeforejoiningRestfulConferenceInfosEncryptalg[] =
    "beforejoining:restful:conference:infos:encryptalg";
inline constexpr char kBeforejoiningRestfulConferenceInfosEndtime[] =
    "beforejoining:restful:conference:infos:endtime";
inline constexpr char kBeforejoiningRestfulConferenceInfosGroupid[] =
    "beforejoining:restful:conference:infos:groupid";
inline constexpr char kBeforejoiningRestfulConferenceInfosHasstarted[] =
    "beforejoining:restful:conference:infos:hasstarted";
inline constexpr char kBeforejoiningRestfulConferenceInfosMcaddr[] =
    "beforejoining:restful:conference:infos:mcaddr";
inline constexpr char kBeforejoiningRestfulConferenceInfosMediagroupid[] =
    "beforejoining:restful:conference:infos:mediagroupid";
inline constexpr char kBeforejoiningRestfulConferenceInfosMicautoenable[] =
    "beforejoining:restful:conference:infos:micautoenable";
inline constexpr char kBeforejoiningRestfulConferenceInfosOci[] =
    "beforejoining:restful:conference:infos:oci";
inline constexpr char kBeforejoiningRestfulConferenceInfosPlayaddrprefix[] =
    "beforejoining:restful:conference:infos:playaddrprefix";
inline constexpr char kBeforejoiningRestfulConferenceInfosPulladdrprefix[] =
    "beforejoining:restful:conference:infos:pulladdrprefix";
// "relaymcaddr" and "mcaddr" are different topics although one contains the other; a search for
// the shorter word inside the text would match both.
inline constexpr char kBeforejoiningRestfulConferenceInfosRelaymcaddr[] =
    "beforejoining:restful:conference:infos:relaymcaddr";
inline constexpr char kBeforejoiningRestfulConferenceInfosRelaymcinfo[] =
    "beforejoining:restful:conference:infos:relaymcinfo";
inline constexpr char kBeforejoiningRestfulConferenceInfosRelayserver[] =
    "beforejoining:restful:conference:infos:relayserver";
inline constexpr char kBeforejoiningRestfulConferenceInfosStarttime[] =
    "beforejoining:restful:conference:infos:starttime";
inline constexpr char kBeforejoiningRestfulConferenceInfosSubject[] =
    "beforejoining:restful:conference:infos:subject";
inline constexpr char kBeforejoiningRestfulConferenceInfosTak[] =
    "beforejoining:restful:conference:infos:tak";
inline constexpr char kBeforejoiningRestfulConferenceInfosUsertype[] =
    "beforejoining:restful:conference:infos:usertype";
inline constexpr char kBeforejoiningRestfulConferenceInfosVideoenable[] =
    "beforejoining:restful:conference:infos:videoenable";
// Without the "conference" segment. Only the timestamp field is defined below it, so the other
// restful fields have to be taken from the group above.
inline constexpr char kBeforejoiningRestfulInfos[] = "beforejoining:restful:infos";
inline constexpr char kBeforejoiningRestfulInfosTimestamp[] =
    "beforejoining:restful:infos:timestamp";
// Third group with its own two fields. Their names repeat "rsdk:infos", so they do not collide
// with fields of the other groups.
inline constexpr char kBeforejoiningRsdkInfos[] = "beforejoining:rsdk:infos";
inline constexpr char kBeforejoiningRsdkInfosAdaptinfo[] = "beforejoining:rsdk:infos:adaptinfo";
inline constexpr char kBeforejoiningRsdkInfosThridaudioid[] =
    "beforejoining:rsdk:infos:thridaudioid";

// The bare word "conferences". Topics starting with "action:conferences:" do not begin with it, so
// a starts-with test on this constant leaves them out.
inline constexpr char kConferences[] = "conferences";
inline constexpr char kConferencesId[] = "conferences:id";
inline constexpr char kConferencesIdAudience[] = "conferences:id:audience";
inline constexpr char kConferencesIdBadnet[] = "conferences:id:badnet";
inline constexpr char kConferencesIdChairend[] = "conferences:id:chairend";
inline constexpr char kConferencesIdClear[] = "conferences:id:clear";
// Has "master" between "ctrl" and the command, while the two send topics after it attach directly
// to "ctrl".
inline constexpr char kConferencesIdCtrlMasterDropterm[] = "conferences:id:ctrl:master:dropterm";
inline constexpr char kConferencesIdCtrlSendftpmsg[] = "conferences:id:ctrl:sendftpmsg";
// Same command as kRoomSendImMsg, but under "conferences:id:ctrl" instead of
// "v2:razuvoda:rooms:room:id:ctrl". A receiver comparing with one text does not see messages sent
// with the other.
inline constexpr char kConferencesIdCtrlSendimmsg[] = "conferences:id:ctrl:sendimmsg";
inline constexpr char kConferencesIdIndex[] = "conferences:id:index";
inline constexpr char kConferencesIdIndexFocus[] = "conferences:id:index:focus";
inline constexpr char kConferencesIdIndexMaster[] = "conferences:id:index:master";
inline constexpr char kConferencesIdIndexMyself[] = "conferences:id:index:myself";
inline constexpr char kConferencesIdIndexSharer[] = "conferences:id:index:sharer";
// "conferences:id:index:speaker" is also the beginning of the "speaker2" text that follows.
// Matching has to be on the whole text, or the second speaker is taken for the first.
inline constexpr char kConferencesIdIndexSpeaker[] = "conferences:id:index:speaker";
inline constexpr char kConferencesIdIndexSpeaker2[] = "conferences:id:index:speaker2";
inline constexpr char kConferencesIdInfosRecvstreams[] = "conferences:id:infos:recvstreams";
inline constexpr char kConferencesIdInfosSendstreams[] = "conferences:id:infos:sendstreams";
// Contains "init" before "states", so it is not below kConferencesIdStates; the topic without
// "init" is defined there separately.
inline constexpr char kConferencesIdInitStatesAivideocfg[] =
    "conferences:id:init:states:aivideocfg";
inline constexpr char kConferencesIdJoin[] = "conferences:id:join";
inline constexpr char kConferencesIdProfile[] = "conferences:id:profile";
inline constexpr char kConferencesIdRejoinInfo[] = "conferences:id:rejoin:info";
// "rollcallstates" is one segment directly under the conference id, outside the "states" group.
// Broadcast, startup and terminal follow it as children, and the terminal result lies one level
// deeper.
inline constexpr char kConferencesIdRollcallstates[] = "conferences:id:rollcallstates";
inline constexpr char kConferencesIdRollcallstatesBroadcast[] =
    "conferences:id:rollcallstates:broadcast";
inline constexpr char kConferencesIdRollcallstatesStartup[] =
    "conferences:id:rollcallstates:startup";
inline constexpr char kConferencesIdRollcallstatesTerminal[] =
    "conferences:id:rollcallstates:terminal";
inline constexpr char kConferencesIdRollcallstatesTerminalResult[] =
    "conferences:id:rollcallstates:terminal:result";
inline constexpr char kConferencesIdSdkstatus[] = "conferences:id:sdkstatus";
// Both the name and the text say "smallwidgetsate"; the text is what has to agree between the two
// ends.
inline constexpr char kConferencesIdSmallwidgetsateVisible[] =
    "conferences:id:smallwidgetsate:visible";
inline constexpr char kConferencesIdStart[] = "conferences:id:start";
// Beginning of the whole state group below, each member of which writes it out again. Renaming
// this entry alone would leave the members under the old text.
inline constexpr char kConferencesIdStates[] = "conferences:id:states";
inline constexpr char kConferencesIdStatesActivity[] = "conferences:id:states:activity";
inline constexpr char kConferencesIdStatesAistatus[] = "conferences:id:states:aistatus";
inline constexpr char kConferencesIdStatesAivideocfg[] = "conferences:id:states:aivideocfg";
inline constexpr char kConferencesIdStatesAllmute[] = "conferences:id:states:allmute";
inline constexpr char kConferencesIdStatesApplyshare[] = "conferences:id:states:applyshare";
// The ending ":to:pad" makes a topic of its own beside "applyshare". The same pairing exists for
// "otherapplyshare" further down; the remaining share topics have no such variant.
inline constexpr char kConferencesIdStatesApplyshareToPad[] =
    "conferences:id:states:applyshare:to:pad";
inline constexpr char kConferencesIdStatesBoxTest[] = "conferences:id:states:box:test";
inline constexpr char kConferencesIdStatesCallwait[] = "conferences:id:states:callwait";
inline constexpr char kConferencesIdStatesCancelquitconference[] =
    "conferences:id:states:cancelquitconference";
inline constexpr char kConferencesIdStatesCasprojector[] = "conferences:id:states:casprojector";
// "casshare", "casstopshare" and "casprojector" are single segments beside "othershare",
// "otherstopshare" and "projector", so each prefix word yields its own topic and not a child.
inline constexpr char kConferencesIdStatesCasshare[] = "conferences:id:states:casshare";
inline constexpr char kConferencesIdStatesCasstopshare[] = "conferences:id:states:casstopshare";
inline constexpr char kConferencesIdStatesConfmode[] = "conferences:id:states:confmode";
inline constexpr char kConferencesIdStatesFaceRecognitionSo[] =
    "conferences:id:states:face:recognition:so";
inline constexpr char kConferencesIdStatesForcemute[] = "conferences:id:states:forcemute";
inline constexpr char kConferencesIdStatesIsdisplaytername[] =
    "conferences:id:states:isdisplaytername";
inline constexpr char kConferencesIdStatesIsmaster[] = "conferences:id:states:ismaster";
inline constexpr char kConferencesIdStatesLive[] = "conferences:id:states:live";
// Ends in "change", while the mark topic a few entries below ends in "changed". The ending cannot
// be assumed from one state to the next.
inline constexpr char kConferencesIdStatesLiveChange[] = "conferences:id:states:live:change";
inline constexpr char kConferencesIdStatesLiveSettingChange[] =
    "conferences:id:states:live:setting:change";
inline constexpr char kConferencesIdStatesLockconf[] = "conferences:id:states:lockconf";
inline constexpr char kConferencesIdStatesMark[] = "conferences:id:states:mark";
inline constexpr char kConferencesIdStatesMarkChanged[] = "conferences:id:states:mark:changed";
inline constexpr char kConferencesIdStatesNetworkquality[] = "conferences:id:states:networkquality";
// "otherapplyshare" contains "applyshare" but does not extend it: both stand directly after
// "states:", so a starts-with test tells them apart and a substring search does not.
inline constexpr char kConferencesIdStatesOtherapplyshare[] =
    "conferences:id:states:otherapplyshare";
inline constexpr char kConferencesIdStatesOtherapplyshareToPad[] =
    "conferences:id:states:otherapplyshare:to:pad";
inline constexpr char kConferencesIdStatesOthershare[] = "conferences:id:states:othershare";
inline constexpr char kConferencesIdStatesOtherstopshare[] = "conferences:id:states:otherstopshare";
inline constexpr char kConferencesIdStatesProjector[] = "conferences:id:states:projector";
inline constexpr char kConferencesIdStatesProperty[] = "conferences:id:states:property";
inline constexpr char kConferencesIdStatesRecord[] = "conferences:id:states:record";
inline constexpr char kConferencesIdStatesRecordTransfer[] =
    "conferences:id:states:record:transfer";
inline constexpr char kConferencesIdStatesRejoin[] = "conferences:id:states:rejoin";
inline constexpr char kConferencesIdStatesRole[] = "conferences:id:states:role";
inline constexpr char kConferencesIdStatesServererror[] = "conferences:id:states:servererror";
inline constexpr char kConferencesIdStatesSettingmodelshow[] =
    "conferences:id:states:settingmodelshow";
inline constexpr char kConferencesIdStatesSharevideoneedaudioframe[] =
    "conferences:id:states:sharevideoneedaudioframe";
inline constexpr char kConferencesIdStatesTableCards[] = "conferences:id:states:table:cards";
// A colon separates "states" from "workshop" here, whereas the second-generation text runs them
// together as "roomstatesworkshop:identity".
inline constexpr char kConferencesIdStatesWorkshopIdentity[] =
    "conferences:id:states:workshop:identity";
inline constexpr char kConferencesIdVtableModeselects[] = "conferences:id:vtable:modeselects";
inline constexpr char kConferencesIdVtableRealselects[] = "conferences:id:vtable:realselects";
// The next entries leave out the "id" segment and place a subject such as "invite", "meetlist" or
// "schedulemeeting" directly after "conferences".
inline constexpr char kConferencesInviteCallonline[] = "conferences:invite:callonline";
inline constexpr char kConferencesInviteTerminalsinvite[] = "conferences:invite:terminalsinvite";
inline constexpr char kConferencesIpcNotstart[] = "conferences:ipc:notstart";
// "CreateVote" starts with a capital, while "scheduleList" and "voteList" below start in lower
// case. Exact comparison makes the case part of the topic.
inline constexpr char kConferencesMeetlistCreateVote[] = "conferences:meetlist:CreateVote";
inline constexpr char kConferencesMeetlistId[] = "conferences:meetlist:id";
inline constexpr char kConferencesMeetlistIdDetial[] = "conferences:meetlist:id:detial";
inline constexpr char kConferencesMeetlistMeets[] = "conferences:meetlist:meets";
inline constexpr char kConferencesMeetlistScheduleList[] = "conferences:meetlist:scheduleList";
inline constexpr char kConferencesMeetlistVoteList[] = "conferences:meetlist:voteList";
inline constexpr char kConferencesMostrelMeetingcallin[] = "conferences:mostrel:meetingcallin";
// Adds ":leave" to the call-in topic, as the next entry adds ":option". An equality check on
// "conferences:mostrel:meetingcallin" therefore does not react to either.
inline constexpr char kConferencesMostrelMeetingcallinLeave[] =
    "conferences:mostrel:meetingcallin:leave";
inline constexpr char kConferencesMostrelMeetingcallinOption[] =
    "conferences:mostrel:meetingcallin:option";
inline constexpr char kConferencesPelmarkremindRemind[] = "conferences:pelmarkremind:remind";
inline constexpr char kConferencesSchedulemeetingAddressbook[] =
    "conferences:schedulemeeting:addressbook";
inline constexpr char kConferencesSchedulemeetingAddressbookShow[] =
    "conferences:schedulemeeting:addressbook:show";
// "finished" and "start" are the two ends of the same "invate:roster" level. The spelling "invate"
// is used here, while the invitation topics above use "invite".
inline constexpr char kConferencesSchedulemeetingInvateRosterFinished[] =
    "conferences:schedulemeeting:invate:roster:finished";
inline constexpr char kConferencesSchedulemeetingInvateRosterStart[] =
    "conferences:schedulemeeting:invate:roster:start";
inline constexpr char kConferencesSchedulemeetingTerminals[] =
    "conferences:schedulemeeting:terminals";
// "terminalsdev" begins with the text of the entry before it but is a different topic, because no
// colon follows "terminals".
inline constexpr char kConferencesSchedulemeetingTerminalsdev[] =
    "conferences:schedulemeeting:terminalsdev";
inline constexpr char kConferencesShareaddressAddress[] = "conferences:shareaddress:address";
inline constexpr char kConferencesVideoNamestate[] = "conferences:video:namestate";
inline constexpr char kConferencesVideoState[] = "conferences:video:state";

inline constexpr char kEndpointWsMessageOther[] = "endpoint:ws:message:other";
inline constexpr char kEndpointWsStatusHeartError[] = "endpoint:ws:status:heart:error";

// Singular, and a character array. Where kGroupsIdTerminals was meant, the code still compiles in
// most string uses, but "groups:id:terminal" does not equal "groups:id:terminals".
inline constexpr char kGroupsIdTerminal[] = "groups:id:terminal";

// The four plug-in texts have two colons after "guiplugin". Splitting at single colons gives an
// empty second segment, so "action" comes third: "guiplugin", "", "action", "clickedplugin".
inline constexpr char kGuipluginActionClickedplugin[] = "guiplugin::action:clickedplugin";
inline constexpr char kGuipluginActionClickedshowsettingpage[] =
    "guiplugin::action:clickedshowsettingpage";
inline constexpr char kGuipluginActionClosestate[] = "guiplugin::action:closestate";
inline constexpr char kGuipluginActionGeneralsetinfo[] = "guiplugin::action:generalsetinfo";

inline constexpr char kHomepageGlobalsearch[] = "homepage:globalsearch";
inline constexpr char kHomepageQuit[] = "homepage:quit";
inline constexpr char kHomepageSearchitemclicked[] = "homepage:searchitemclicked";

// Complete text without any prefix, although its name resembles those of the second-generation
// kLayouts constants.
inline constexpr char kLayoutsIdFilter[] = "layouts:id:filter";

// The meeting commands use the singular "meeting:" and do not overlap with the "conferences:"
// texts. "joinmeeting" recurs under "app:cmd:", "restfuls:" and "restfuls:v2:", so the beginning
// is needed to tell them apart.
inline constexpr char kMeetingGetconferenceid[] = "meeting:getconferenceid";
inline constexpr char kMeetingGethaspwd[] = "meeting:gethaspwd";
inline constexpr char kMeetingInfoget[] = "meeting:infoget";
inline constexpr char kMeetingInfoshare[] = "meeting:infoshare";
inline constexpr char kMeetingJoinmeeting[] = "meeting:joinmeeting";
inline constexpr char kMeetingMeetinginfo[] = "meeting:meetinginfo";
inline constexpr char kMeetingQuitmeeting[] = "meeting:quitmeeting";
inline constexpr char kMeetingStartmeeting[] = "meeting:startmeeting";
inline constexpr char kMeetingState[] = "meeting:state";
inline constexpr char kMeetingTosystemsetting[] = "meeting:tosystemsetting";

// "rect2terms" is a whole word followed by an optional ":id"; it is unrelated in text to the
// "rects" topics of the layouts.
inline constexpr char kRect2terms[] = "rect2terms";
inline constexpr char kRect2termsId[] = "rect2terms:id";

inline constexpr char kRegesterNetcamera[] = "regester:netcamera";

// Ends in a colon and is the common beginning of the whole restful group below. It is 9 characters
// long, but sizeof gives 10 because of the closing zero; a prefix comparison using sizeof must
// subtract one.
inline constexpr char kRestfulsPrefix[] = "restfuls:";
inline constexpr char kRestfulsClientcompanyconfig[] = "restfuls:clientcompanyconfig";
inline constexpr char kRestfulsConferencepwd[] = "restfuls:conferencepwd";
inline constexpr char kRestfulsConferencesPersonalinfo[] = "restfuls:conferences:personalinfo";
// Base text of an asynchronous and a scheduling topic, each adding one segment. Equality with this
// entry selects the plain update only.
inline constexpr char kRestfulsConferencesUpdate[] = "restfuls:conferences:update";
inline constexpr char kRestfulsConferencesUpdateAsynchronous[] =
    "restfuls:conferences:update:asynchronous";
inline constexpr char kRestfulsConferencesUpdateScheduling[] =
    "restfuls:conferences:update:scheduling";
inline constexpr char kRestfulsConfnoticesubscribe[] = "restfuls:confnoticesubscribe";
inline constexpr char kRestfulsConfnoticeunsubscribe[] = "restfuls:confnoticeunsubscribe";
inline constexpr char kRestfulsDialupaudiovideocapabilitys[] =
    "restfuls:dialupaudiovideocapabilitys";
inline constexpr char kRestfulsDomains[] = "restfuls:domains";
// Separate from kRestfulsLogin, "restfuls:login", which has no "domains" segment. Only the domain
// login has an ":asynchronous" companion.
inline constexpr char kRestfulsDomainsLogin[] = "restfuls:domains:login";
inline constexpr char kRestfulsDomainsLoginAsynchronous[] = "restfuls:domains:login:asynchronous";
inline constexpr char kRestfulsEdgelist[] = "restfuls:edgelist";
inline constexpr char kRestfulsGatwaylist[] = "restfuls:gatwaylist";
inline constexpr char kRestfulsGetversion[] = "restfuls:getversion";
// The ":asynchronous" ending exists for the unversioned topic; there is no such entry for the v2
// and v3 texts.
inline constexpr char kRestfulsGetversionAsynchronous[] = "restfuls:getversion:asynchronous";
inline constexpr char kRestfulsInviteonline[] = "restfuls:inviteonline";
inline constexpr char kRestfulsJoinmeeting[] = "restfuls:joinmeeting";
inline constexpr char kRestfulsLiveurl[] = "restfuls:liveurl";
inline constexpr char kRestfulsLogin[] = "restfuls:login";
inline constexpr char kRestfulsMeetingdavevoinfo[] = "restfuls:meetingdavevoinfo";
inline constexpr char kRestfulsMeetinginviteinfo[] = "restfuls:meetinginviteinfo";
inline constexpr char kRestfulsModifyuser[] = "restfuls:modifyuser";
inline constexpr char kRestfulsNameplaturl[] = "restfuls:nameplaturl";
inline constexpr char kRestfulsPasswordcheckconfig[] = "restfuls:passwordcheckconfig";
inline constexpr char kRestfulsRejoinmeeting[] = "restfuls:rejoinmeeting";
inline constexpr char kRestfulsResetpassword[] = "restfuls:resetpassword";
inline constexpr char kRestfulsStartmeeting[] = "restfuls:startmeeting";
inline constexpr char kRestfulsSystemconfig[] = "restfuls:systemconfig";
// The version is a middle segment: "restfuls:v2:getversion" still starts with kRestfulsPrefix, but
// not with "restfuls:getversion". It has nothing to do with the leading "v2:" of the kRoot tree.
inline constexpr char kRestfulsV2Getversion[] = "restfuls:v2:getversion";
inline constexpr char kRestfulsV2Joinmeeting[] = "restfuls:v2:joinmeeting";
inline constexpr char kRestfulsV2Modifyuser[] = "restfuls:v2:modifyuser";
inline constexpr char kRestfulsV2Resetpassword[] = "restfuls:v2:resetpassword";
inline constexpr char kRestfulsV2Startmeeting[] = "restfuls:v2:startmeeting";
// Version 3 is defined for getversion, modifyuser, resetpassword and startmeeting. Joinmeeting
// ends at v2, so code that builds names by raising the version finds no constant for it.
inline constexpr char kRestfulsV3Getversion[] = "restfuls:v3:getversion";
inline constexpr char kRestfulsV3Modifyuser[] = "restfuls:v3:modifyuser";
inline constexpr char kRestfulsV3Resetpassword[] = "restfuls:v3:resetpassword";
inline constexpr char kRestfulsV3Startmeeting[] = "restfuls:v3:startmeeting";

// The first segment is "rrazuvoda" with a double r, so none of these texts starts with the
// "razuvoda" spelling used in kRoot. "Record" and "Records" are capitalised, unlike the
// "recording:recordings" topic further down.
inline constexpr char kRrazuvodaRecordRecords[] = "rrazuvoda:Record:Records";
inline constexpr char kRrazuvodaRecordRecordsPermission[] = "rrazuvoda:Record:Records:Permission";
inline constexpr char kRrazuvodaRecordRecordsPermissionState[] =
    "rrazuvoda:Record:Records:Permission:State";
inline constexpr char kRrazuvodaRecordIdCreaterecorder[] = "rrazuvoda:Record:id:createrecorder";
inline constexpr char kRrazuvodaRecordIdDownloadurl[] = "rrazuvoda:Record:id:downloadurl";
inline constexpr char kRrazuvodaRecordIdPlayurl[] = "rrazuvoda:Record:id:playurl";
// Not the same as kRrazuvodaRappConfigCompany, whose text has "rapp" between "rrazuvoda" and
// "config".
inline constexpr char kRrazuvodaConfigCompany[] = "rrazuvoda:config:company";
inline constexpr char kRrazuvodaDictionaryDictionarys[] = "rrazuvoda:dictionary:dictionarys";
inline constexpr char kRrazuvodaDictionaryGet[] = "rrazuvoda:dictionary:get";
inline constexpr char kRrazuvodaLiveLives[] = "rrazuvoda:live:lives";
inline constexpr char kRrazuvodaLiveLivesId[] = "rrazuvoda:live:lives:id";
inline constexpr char kRrazuvodaLiveLivesIdChairman[] = "rrazuvoda:live:lives:id:chairman";
// Several live fields keep an underscore in the text, here "conf_id", also "is_public",
// "playing_status", "relative_url", "start_time" and "status_change". The constant names drop it,
// so the text cannot be worked out from the name.
inline constexpr char kRrazuvodaLiveLivesIdConfId[] = "rrazuvoda:live:lives:id:conf_id";
inline constexpr char kRrazuvodaLiveLivesIdDomain[] = "rrazuvoda:live:lives:id:domain";
inline constexpr char kRrazuvodaLiveLivesIdInfo[] = "rrazuvoda:live:lives:id:info";
inline constexpr char kRrazuvodaLiveLivesIdIsPublic[] = "rrazuvoda:live:lives:id:is_public";
inline constexpr char kRrazuvodaLiveLivesIdPlayingStatus[] =
    "rrazuvoda:live:lives:id:playing_status";
inline constexpr char kRrazuvodaLiveLivesIdPwd[] = "rrazuvoda:live:lives:id:pwd";
inline constexpr char kRrazuvodaLiveLivesIdRelativeUrl[] = "rrazuvoda:live:lives:id:relative_url";
inline constexpr char kRrazuvodaLiveLivesIdStartTime[] = "rrazuvoda:live:lives:id:start_time";
inline constexpr char kRrazuvodaLiveLivesIdStatusChange[] = "rrazuvoda:live:lives:id:status_change";
inline constexpr char kRrazuvodaLiveLivesIdSubject[] = "rrazuvoda:live:lives:id:subject";
inline constexpr char kRrazuvodaLiveLivesIdUrl[] = "rrazuvoda:live:lives:id:url";
inline constexpr char kRrazuvodaOptionsCmd[] = "rrazuvoda:options:cmd";
// This text and the titlebar one end in a colon, though their names lack the word Prefix. The
// colon counts in a comparison: the same text without it is not equal.
inline constexpr char kRrazuvodaOptionsDavevoPrimyscreenControlbar[] =
    "rrazuvoda:options:davevo:primyscreen:controlbar:";
inline constexpr char kRrazuvodaOptionsDavevoPrimyscreenTitlebar[] =
    "rrazuvoda:options:davevo:primyscreen:titlebar:";
// The two following topics extend this text with "pollduration" and "rrectbindfuncversion", so
// match it in full when only the selection itself is meant.
inline constexpr char kRrazuvodaOptionsSelectvideo[] = "rrazuvoda:options:selectvideo";
inline constexpr char kRrazuvodaOptionsSelectvideoPollduration[] =
    "rrazuvoda:options:selectvideo:pollduration";
inline constexpr char kRrazuvodaOptionsSelectvideoRrectbindfuncversion[] =
    "rrazuvoda:options:selectvideo:rrectbindfuncversion";
// The last segment is in capitals with an underscore, "CLIENTCOMPANYCONFIG_INFO", whereas the
// neighbouring action topics are in lower case.
inline constexpr char kRrazuvodaRappActionCLIENTCOMPANYCONFIGINFO[] =
    "rrazuvoda:rapp:action:CLIENTCOMPANYCONFIG_INFO";
inline constexpr char kRrazuvodaRappActionDomaininfo[] = "rrazuvoda:rapp:action:domaininfo";
inline constexpr char kRrazuvodaRappActionGeneralsetjoininfo[] =
    "rrazuvoda:rapp:action:generalsetjoininfo";
inline constexpr char kRrazuvodaRappActionPersonalinfo[] = "rrazuvoda:rapp:action:personalinfo";
inline constexpr char kRrazuvodaRappActionServerinfo[] = "rrazuvoda:rapp:action:serverinfo";
inline constexpr char kRrazuvodaRappActionVideovisiblechanged[] =
    "rrazuvoda:rapp:action:videovisiblechanged";
inline constexpr char kRrazuvodaRappApps[] = "rrazuvoda:rapp:apps";
inline constexpr char kRrazuvodaRappAppsId[] = "rrazuvoda:rapp:apps:id";
inline constexpr char kRrazuvodaRappAppsIdFtp[] = "rrazuvoda:rapp:apps:id:ftp";
inline constexpr char kRrazuvodaRappAppsIdInvite[] = "rrazuvoda:rapp:apps:id:invite";
// One of three places where "login" appears under "rapp": below "apps:id", below "cmds", and as a
// level of its own. Only the last group is covered by kRrazuvodaRappLoginPrefix.
inline constexpr char kRrazuvodaRappAppsIdLogin[] = "rrazuvoda:rapp:apps:id:login";
inline constexpr char kRrazuvodaRappAppsIdMeet[] = "rrazuvoda:rapp:apps:id:meet";
inline constexpr char kRrazuvodaRappCmds[] = "rrazuvoda:rapp:cmds";
inline constexpr char kRrazuvodaRappCmdsLogin[] = "rrazuvoda:rapp:cmds:login";
inline constexpr char kRrazuvodaRappCmdsType[] = "rrazuvoda:rapp:cmds:type";
inline constexpr char kRrazuvodaRappConfigCompany[] = "rrazuvoda:rapp:config:company";
// "companyv3" begins with the text of the entry above. A starts-with test on the older topic would
// also accept this one.
inline constexpr char kRrazuvodaRappConfigCompanyv3[] = "rrazuvoda:rapp:config:companyv3";
inline constexpr char kRrazuvodaRappConfigGroups[] = "rrazuvoda:rapp:config:groups";
inline constexpr char kRrazuvodaRappConfigGroupsId[] = "rrazuvoda:rapp:config:groups:id";
// Here the segment after the group id is "idmodules", not "modules", so the topic is outside the
// "groups:id:modules" texts that follow and a prefix test on them misses it.
inline constexpr char kRrazuvodaRappConfigGroupsIdIdmodulesIdPropsId[] =
    "rrazuvoda:rapp:config:groups:id:idmodules:id:props:id";
inline constexpr char kRrazuvodaRappConfigGroupsIdModules[] =
    "rrazuvoda:rapp:config:groups:id:modules";
inline constexpr char kRrazuvodaRappConfigGroupsIdModulesId[] =
    "rrazuvoda:rapp:config:groups:id:modules:id";
inline constexpr char kRrazuvodaRappConfigGroupsIdModulesIdProps[] =
    "rrazuvoda:rapp:config:groups:id:modules:id:props";
inline constexpr char kRrazuvodaRappFtps[] = "rrazuvoda:rapp:ftps";
// Common beginning, colon included, of the login topics after it. It has 21 characters and sizeof
// gives 22, so leave the closing zero out when comparing only the beginning.
inline constexpr char kRrazuvodaRappLoginPrefix[] = "rrazuvoda:rapp:login:";
inline constexpr char kRrazuvodaRappLoginAdloginlogin[] = "rrazuvoda:rapp:login:adloginlogin";
inline constexpr char kRrazuvodaRappLoginCheckcertcode[] = "rrazuvoda:rapp:login:checkcertcode";
inline constexpr char kRrazuvodaRappLoginCheckversion[] = "rrazuvoda:rapp:login:checkversion";
// "connectwsserver" and the later "wsserver" are two topics, as are "downloadconfig" and
// "updateconfig"; each is one segment directly after the prefix.
inline constexpr char kRrazuvodaRappLoginConnectwsserver[] = "rrazuvoda:rapp:login:connectwsserver";
inline constexpr char kRrazuvodaRappLoginDownloadconfig[] = "rrazuvoda:rapp:login:downloadconfig";
inline constexpr char kRrazuvodaRappLoginGetcheckcode[] = "rrazuvoda:rapp:login:getcheckcode";
inline constexpr char kRrazuvodaRappLoginLogindomain[] = "rrazuvoda:rapp:login:logindomain";
inline constexpr char kRrazuvodaRappLoginLoginlogin[] = "rrazuvoda:rapp:login:loginlogin";
inline constexpr char kRrazuvodaRappLoginOptions[] = "rrazuvoda:rapp:login:options";
inline constexpr char kRrazuvodaRappLoginServeraddress[] = "rrazuvoda:rapp:login:serveraddress";
inline constexpr char kRrazuvodaRappLoginSmsloginlogin[] = "rrazuvoda:rapp:login:smsloginlogin";
inline constexpr char kRrazuvodaRappLoginUpdateconfig[] = "rrazuvoda:rapp:login:updateconfig";
inline constexpr char kRrazuvodaRappLoginWsserver[] = "rrazuvoda:rapp:login:wsserver";
// Two colons stand between "personal" and "password". Code that splits the text gets an empty
// segment there, and a single colon would give a different topic.
inline constexpr char kRrazuvodaRappSystemsettingPersonalPassword[] =
    "rrazuvoda:rapp:systemsetting:personal::password";
inline constexpr char kRrazuvodaRecordingRecordings[] = "rrazuvoda:recording:recordings";
inline constexpr char kRrazuvodaRrosters[] = "rrazuvoda:rrosters";
inline constexpr char kRrazuvodaRrostersAuthority[] = "rrazuvoda:rrosters:authority";
inline constexpr char kRrazuvodaRrostersBooks[] = "rrazuvoda:rrosters:books";
inline constexpr char kRrazuvodaRrostersCount[] = "rrazuvoda:rrosters:count";
// "dev" and "page" occur at three levels: under the rosters, under a roster's groups and under its
// members. The full text is needed to know which list is concerned.
inline constexpr char kRrazuvodaRrostersDev[] = "rrazuvoda:rrosters:dev";
inline constexpr char kRrazuvodaRrostersFinished[] = "rrazuvoda:rrosters:finished";
inline constexpr char kRrazuvodaRrostersId[] = "rrazuvoda:rrosters:id";
inline constexpr char kRrazuvodaRrostersIdGroups[] = "rrazuvoda:rrosters:id:groups";
inline constexpr char kRrazuvodaRrostersIdGroupsDev[] = "rrazuvoda:rrosters:id:groups:dev";
inline constexpr char kRrazuvodaRrostersIdGroupsId[] = "rrazuvoda:rrosters:id:groups:id";
inline constexpr char kRrazuvodaRrostersIdGroupsIdMembers[] =
    "rrazuvoda:rrosters:id:groups:id:members";
// Has three "id" segments, after "rrosters", "groups" and "members". They are the same literal
// word, so only their position tells them apart.
inline constexpr char kRrazuvodaRrostersIdGroupsIdMembersId[] =
    "rrazuvoda:rrosters:id:groups:id:members:id";
inline constexpr char kRrazuvodaRrostersIdGroupsPage[] = "rrazuvoda:rrosters:id:groups:page";
inline constexpr char kRrazuvodaRrostersIdMembersDev[] = "rrazuvoda:rrosters:id:members:dev";
inline constexpr char kRrazuvodaRrostersIdMembersPage[] = "rrazuvoda:rrosters:id:members:page";
inline constexpr char kRrazuvodaRrostersLoadFailed[] = "rrazuvoda:rrosters:load:failed";
// Extends the load-failed topic by ":to:homepage". It is a separate topic, which an equality check
// on "rrazuvoda:rrosters:load:failed" does not catch.
inline constexpr char kRrazuvodaRrostersLoadFailedToHomepage[] =
    "rrazuvoda:rrosters:load:failed:to:homepage";
inline constexpr char kRrazuvodaRrostersPage[] = "rrazuvoda:rrosters:page";
inline constexpr char kRrazuvodaRrostersPercent[] = "rrazuvoda:rrosters:percent";
inline constexpr char kRrazuvodaRrostersReload[] = "rrazuvoda:rrosters:reload";
inline constexpr char kRrazuvodaRrostersTerminals[] = "rrazuvoda:rrosters:terminals";
inline constexpr char kRrazuvodaSignAdd[] = "rrazuvoda:sign:add";
inline constexpr char kRrazuvodaSignDetails[] = "rrazuvoda:sign:details";
inline constexpr char kRrazuvodaSignSignlists[] = "rrazuvoda:sign:signlists";
inline constexpr char kRrazuvodaSignStart[] = "rrazuvoda:sign:start";
inline constexpr char kRrazuvodaSignState[] = "rrazuvoda:sign:state";
inline constexpr char kRrazuvodaSignStop[] = "rrazuvoda:sign:stop";
inline constexpr char kRrazuvodaWatermarkWatermarks[] = "rrazuvoda:watermark:watermarks";

inline constexpr char kShowScheduleMeetingpage[] = "show:scheduleMeetingpage";

// The verb comes first, "start:sharecard", and its partner is "stop:sharecard". Neither shares a
// beginning with the "states:" share-card topics.
inline constexpr char kStartSharecard[] = "start:sharecard";

// A colon stands before "errorinfo", while the "list" and "status" forms are joined to
// "getsharecard" without one. A starts-with test on "states:getsharecard:" therefore finds only
// this entry.
inline constexpr char kStatesGetsharecardErrorinfo[] = "states:getsharecard:errorinfo";
inline constexpr char kStatesGetsharecardlist[] = "states:getsharecardlist";
inline constexpr char kStatesGetsharecardstatus[] = "states:getsharecardstatus";
// Without "get", as is the status entry after it; these two are distinct from the
// "getsharecardlist" and "getsharecardstatus" topics above.
inline constexpr char kStatesSharecardlist[] = "states:sharecardlist";
inline constexpr char kStatesSharecardstatus[] = "states:sharecardstatus";

inline constexpr char kStopSharecard[] = "stop:sharecard";

// Bare first-generation word; the second-generation branch for the same kind of subject uses
// "terms" instead, so the two differ in more than the prefix.
inline constexpr char kTerminals[] = "terminals";
inline constexpr char kTerminalsId[] = "terminals:id";
inline constexpr char kTerminalsIdDevicesVideos[] = "terminals:id:devices:videos";
inline constexpr char kTerminalsIdInfo[] = "terminals:id:info";
inline constexpr char kTerminalsIdStates[] = "terminals:id:states";
// Lies below "terminals:id:states", although kTermsHandDown in the second generation has no "id"
// segment.
inline constexpr char kTerminalsIdStatesAllhanddown[] = "terminals:id:states:allhanddown";
inline constexpr char kTerminalsIdStatesAudio[] = "terminals:id:states:audio";
inline constexpr char kTerminalsIdStatesCasnickname[] = "terminals:id:states:casnickname";
inline constexpr char kTerminalsIdStatesControlvideo[] = "terminals:id:states:controlvideo";
inline constexpr char kTerminalsIdStatesHandup[] = "terminals:id:states:handup";
// The ending is "respones" here and "response" in kAudienceIdHandupResponse. Both are exact texts
// that the two ends must share.
inline constexpr char kTerminalsIdStatesHandupRespones[] = "terminals:id:states:handup:respones";
inline constexpr char kTerminalsIdStatesHandupShowChanged[] =
    "terminals:id:states:handup:show:changed";
inline constexpr char kTerminalsIdStatesNickname[] = "terminals:id:states:nickname";
inline constexpr char kTerminalsIdStatesSpecialtype[] = "terminals:id:states:specialtype";
// The next text, "videoparameter", begins with this one, so compare in full or include the
// following colon when looking for children.
inline constexpr char kTerminalsIdStatesVideo[] = "terminals:id:states:video";
inline constexpr char kTerminalsIdStatesVideoparameter[] = "terminals:id:states:videoparameter";
inline constexpr char kTerminalsPaticipants[] = "terminals:paticipants";

// The kEp names leave out the common beginning "zq:rmessage:endpoint:razuvoda:", which is 30
// characters long and written out in each text. It has no constant here.
inline constexpr char kEpExtenderChangemodeid[] =
    "zq:rmessage:endpoint:razuvoda:extender:changemodeid";
inline constexpr char kEpExtenderGetinfo[] = "zq:rmessage:endpoint:razuvoda:extender:getinfo";
inline constexpr char kEpExtenderHeartbeat[] = "zq:rmessage:endpoint:razuvoda:extender:heartbeat";
inline constexpr char kEpExtenderIdFinished[] =
    "zq:rmessage:endpoint:razuvoda:extender:id:finished";
inline constexpr char kEpExtenderInit[] = "zq:rmessage:endpoint:razuvoda:extender:init";
// Beginning of the layout topics below. Those directly after "layouts:" have no layout id in the
// text; those with "id:" next do, which is why rects and selectvideos occur in both forms.
inline constexpr char kEpLayoutLayouts[] = "zq:rmessage:endpoint:razuvoda:layout:layouts";
inline constexpr char kEpLayoutLayoutsAll[] = "zq:rmessage:endpoint:razuvoda:layout:layouts:all";
inline constexpr char kEpLayoutLayoutsBingdings[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:bingdings";
inline constexpr char kEpLayoutLayoutsDefault[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:default";
inline constexpr char kEpLayoutLayoutsFix[] = "zq:rmessage:endpoint:razuvoda:layout:layouts:fix";
inline constexpr char kEpLayoutLayoutsId[] = "zq:rmessage:endpoint:razuvoda:layout:layouts:id";
// Singular "bingding" goes with the "id" segment; the plural "bingdings" above stands directly
// after "layouts".
inline constexpr char kEpLayoutLayoutsIdBingding[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:id:bingding";
inline constexpr char kEpLayoutLayoutsIdCount[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:id:count";
inline constexpr char kEpLayoutLayoutsIdCurrent[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:id:current";
inline constexpr char kEpLayoutLayoutsIdGeometry[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:id:geometry";
inline constexpr char kEpLayoutLayoutsIdNickname[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:id:nickname";
inline constexpr char kEpLayoutLayoutsIdOperation[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:id:operation";
inline constexpr char kEpLayoutLayoutsIdPoint[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:id:point";
inline constexpr char kEpLayoutLayoutsIdRects[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:id:rects";
// Contains two literal "id" segments, the first after "layouts" and the second after "rects". The
// renderrect, selectstyle and size topics continue from this text.
inline constexpr char kEpLayoutLayoutsIdRectsId[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:id:rects:id";
inline constexpr char kEpLayoutLayoutsIdRectsIdRenderrect[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:id:rects:id:renderrect";
inline constexpr char kEpLayoutLayoutsIdRectsIdSelectstyle[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:id:rects:id:selectstyle";
inline constexpr char kEpLayoutLayoutsIdRectsIdSize[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:id:rects:id:size";
inline constexpr char kEpLayoutLayoutsIdRenderVisible[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:id:render:visible";
inline constexpr char kEpLayoutLayoutsIdScreen[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:id:screen";
inline constexpr char kEpLayoutLayoutsIdScreencout[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:id:screencout";
inline constexpr char kEpLayoutLayoutsIdSdk[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:id:sdk";
inline constexpr char kEpLayoutLayoutsIdSdktemplate[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:id:sdktemplate";
inline constexpr char kEpLayoutLayoutsIdSelectterminal[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:id:selectterminal";
inline constexpr char kEpLayoutLayoutsIdSelectvideos[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:id:selectvideos";
// The acknowledgement is the request text plus ":ack". With no id segment the pair is defined
// again further down, and an answer has to use the form that matches its request.
inline constexpr char kEpLayoutLayoutsIdSelectvideosAck[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:id:selectvideos:ack";
inline constexpr char kEpLayoutLayoutsIdStyle[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:id:style";
inline constexpr char kEpLayoutLayoutsIdThumbnail[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:id:thumbnail";
inline constexpr char kEpLayoutLayoutsIframe[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:iframe";
inline constexpr char kEpLayoutLayoutsMeet[] = "zq:rmessage:endpoint:razuvoda:layout:layouts:meet";
inline constexpr char kEpLayoutLayoutsModes[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:modes";
inline constexpr char kEpLayoutLayoutsOperation[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:operation";
inline constexpr char kEpLayoutLayoutsPollList[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:pollList";
inline constexpr char kEpLayoutLayoutsRects[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:rects";
// Plural and without an id segment; "layouts:id:screen" above is the singular form. ":finished"
// after it is a separate topic.
inline constexpr char kEpLayoutLayoutsScreens[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:screens";
inline constexpr char kEpLayoutLayoutsScreensFinished[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:screens:finished";
inline constexpr char kEpLayoutLayoutsSelectvideos[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:selectvideos";
inline constexpr char kEpLayoutLayoutsSelectvideosAck[] =
    "zq:rmessage:endpoint:razuvoda:layout:layouts:selectvideos:ack";

// A std::string like the tree constants, but its words are joined by underscores and it is not
// built from kRoot. Where a const char * is needed, as in the sign parameter of the header
// builders, it has to be passed with c_str().
inline const std::string kPushIgnoreAllSign = "push_ignore_all_sign";

} // namespace RTopic
} // namespace RRtc
} // namespace Zq
