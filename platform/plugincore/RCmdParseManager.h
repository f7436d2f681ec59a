#pragma once

#include "platform/plugincore/RCmdTypes.h"

#include <string>

#include "cadrimo_export.h"

// Turns a program's arguments, or a meeting link, into the command list the
// main program acts on.
//
//   (no arguments, or only blank ones)            an empty list
//   <protocol>://joinmeeting?k=v&…               type 2, data a conference record
//   <protocol>://host/startmeeting?k=v&…          type 3, data a conference record
//   -login json <text> | -login jsonfile <path>   type 1, data a login record
//   -joinmeeting / -startmeeting json|jsonfile …  type 2 / 3, data a conference record
//   -quitmeeting, -endmeeting                     type 0
//   -timerquit                                    type -1: a starting program ends
//   anything else                                 type 9, which the shell reports as a format error
//
// A link's query is percent-decoded; its keys are those of the conference
// record ("meetid", "domain", "nickname", "meet_pwd", "start_video" …) and of
// its "restful" record ("appId", "token", "secretKey", "serviceId"). A link
// without a meeting number ("meetid" missing, empty or blank) is type 9 like
// any other malformed link. The protocol and the command words are compared
// without case.
class CADRIMO_EXPORT RCmdParseManager
{
public:
    enum CmdType {
        eCmdQuitApp = -1,
        eCmdReset = 0,
        eCmdLogin = 1,
        eCmdJoinMeeting = 2,
        eCmdStartMeeting = 3,
        eCmdUnknown = 9,
    };

    RCmdParseManager(const std::string &linkProtocolName, int &argc, char **argv);

    slothjson::RCmds_t cmds() const;
    // Handed on unchanged by the callers; this parser never sets it.
    bool cmdIs706() const;

    // The percent-decoded text ("%20" → blank); a broken escape stays as it is.
    static std::string percentDecode(const std::string &text);

private:
    void parse(const std::string &protocol, int argc, char **argv);

    slothjson::RCmds_t m_cmds;
    bool m_is706 = false;
};
