#pragma once

// The engine's reasons for an exit from a conference, a cascade conference
// or a channel, as the plain texts its events carry. A reason matches a
// constant only when the two texts are equal over their whole length: no
// trimming, no case folding, no prefix match.

#include <string>

namespace Zq::RRtc {

inline const std::string kReasonExitRoom = "Exit Room";
inline const std::string kReasonExitWaitArea = "Exit Wait Area";
inline const std::string kReasonExitCasRoom = "Exit Cas Room";
inline const std::string kReasonAudientToGuest = "Audient To Guest";
inline const std::string kReasonMasterAudientToGuest = "Master Audient To Guest";
inline const std::string kReasonReconnectCasJoin = "Reconnect Cas Join";
inline const std::string kReasonReconnectJoin = "Reconnect Join";
inline const std::string kReasonYouReallyWorried = "You really worried!";
inline const std::string kReasonTerJoinConfTwice = "ter Join Conf twice";
inline const std::string kReasonChairDelParticipants = "chair del participants";
inline const std::string kReasonChairDelAndJoinCas = "chair del participants and join cas conf";
inline const std::string kReasonCcsDelAndJoinCas = "ccs del participants and join cas conf";
inline const std::string kReasonToWaitingRoom = "exit main room then to waiting room";
inline const std::string kReasonHeartBeatStopped = "Ter HeartBeat Stopped";
inline const std::string kReasonSameTerminalEnterCas = "same terminal enter cas conf";
inline const std::string kReasonJoinRepeatedly = "Join the meeting repeatedly";
inline const std::string kReasonChairCloseConf = "chair close conf";
inline const std::string kReasonCcsCloseConf = "ccs close conf";
inline const std::string kReasonConfIsEmpty = "conf is empty";

// Not a reason: the conftype of the service's join answer that marks a room.
inline const std::string kConfTypeFive = "5";

} // namespace Zq::RRtc
