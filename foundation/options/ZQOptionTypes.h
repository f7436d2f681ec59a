#pragma once

#include <QMetaType>

namespace ZQ {

// The command id reported for an option: the "ID" of a table option (1 to 7, 2 for "jm"),
// 8 to 11 for options met only on the command line, -1 for any other such option and 0 when
// the command line holds no argument.
enum eCommanlineType : int {
    eCommanlineUnknown = -1,
    eCommanlineNone = 0,
    eCommanlineLogin = 1,
    eCommanlineJoinMeeting = 2,
    eCommanlineStartMeeting = 3,
    eCommanlineQuitMeeting = 4,
    eCommanlineEndMeeting = 5,
    eCommanlineTimerQuit = 6,
    eCommanlineTimerExit = 7,
    eCommanlineJoin = 8,
    eCommanlineStart = 9,
    eCommanlineQuit = 10,
    eCommanlineEnd = 11,
};

enum eOptionType : int {
    eOptionCommandLine = 1,
};

} // namespace ZQ

Q_DECLARE_METATYPE(ZQ::eCommanlineType)
Q_DECLARE_METATYPE(ZQ::eOptionType)
