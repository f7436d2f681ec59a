#pragma once

#include <QMetaType>
#include <Qt>

namespace Zq::RDaveVOView {

// The data of one participant row, under these roles of the list's model.
// A value never set reads as false or 0.
enum ParticipantItemRole {
    UserIdRole = Qt::UserRole,          // 256, int: the key every operation looks a row up by
    OnlineRole,                         // 257, bool: in the meeting; the model's sort role
    VideoStateRole,                     // 258, uint: 0 no camera, 1 on, 2 off
    AudioStateRole,                     // 259, uint: 0 no microphone, 1 unmuted, 2 muted
    HandUpRole,                         // 260, bool
    SpecialTerminalRole,                // 261, bool: pinned after the other pinned rows
    TerminalTypeRole,                   // 262, uint: 0..10 select the online text
    FocusVideoRole,                     // 263, bool: one row at most
    ChairRole,                          // 264, bool: one row at most
    SelfRole,                           // 265, bool: the local user
    WaitingRole,                        // 266, int: a waiting-room row
    CheckedRole,                        // 267, bool: the row's check box
    VoiceLevelRole,                     // 268, int: 0 silent, up to 1999 while speaking
    VideoPowerRole,                     // 269, uint: video permission
    VideoControlStateRole,              // 270, int: camera control; the mark shows at 2
    MoreButtonShownRole,                // 271, bool: written at each paint, read by the hit test
    DeviceTypeRole = Qt::UserRole + 25, // 281, int
    CoHostRole,                         // 282, bool
};

// The buttons of a row that a press reports.
enum eAttendeeButton {
    Btn_None = 0,
    Btn_Mute = 1,
    Btn_Unmute = 2,
    Btn_More = 32,
    Btn_Allow = 0x20000,
    Btn_Reject = 0x40000,
    Btn_Check = 0x80000,
};

} // namespace Zq::RDaveVOView

Q_DECLARE_METATYPE(Zq::RDaveVOView::eAttendeeButton)
