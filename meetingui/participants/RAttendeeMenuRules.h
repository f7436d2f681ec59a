#pragma once

#include "mivarexwindow_export.h"

namespace Zq::RDaveVOView {

// The actions the attendee action menu offers, as flags.
enum eAttendeeAction : int {
    eAttendeeAction_SetAsMaster = 0x1,
    eAttendeeAction_Invite = 0x2,
    eAttendeeAction_PhoneInvite = 0x4,
    eAttendeeAction_EmailInvite = 0x8,
    eAttendeeAction_Drop = 0x10,
    eAttendeeAction_ChangeName = 0x20,
    eAttendeeAction_SetFocus = 0x40,
    eAttendeeAction_CancelFocus = 0x80,
    eAttendeeAction_AddWait = 0x100,
    eAttendeeAction_RefuseApplySpeech = 0x200,
    eAttendeeAction_SelectVideo = 0x400,
    eAttendeeAction_CameraControl = 0x800,
    eAttendeeAction_CancelSelectVideo = 0x1000,
    eAttendeeAction_DropAudience = 0x2000,
    eAttendeeAction_CtrCamera = 0x4000,
    eAttendeeAction_StopCtrCamera = 0x8000,
    eAttendeeAction_CancelApplication = 0x10000,
    eAttendeeAction_SetCoHost = 0x20000,
    eAttendeeAction_CancelCoHost = 0x40000,
};

// Which actions one participant's menu offers, from who the local user is,
// what the row shows and how the meeting stands. A pure decision: the
// component gathers the inputs, the panel shows the result.
struct MIVAREXWINDOW_EXPORT RAttendeeMenuRules
{
    struct Row
    {
        int userId = 0;
        bool online = false;
        bool cameraOn = false;
        bool handUp = false;
        bool special = false;
        int terminalType = 0;
        bool focus = false;
        int videoPower = 3;
        int videoControl = 0;
        bool coHost = false;
    };
    struct Meeting
    {
        int localUserId = 0;
        bool localIsChair = false;
        bool localIsCoHost = false;
        bool rollCall = false;
        bool sharing = false;
        int shareState = 0;
        bool forceMute = false;
        int conferenceMode = 0;
        bool focusSet = false;
        bool onlineListEmpty = false;
        int roomType = 0;
        bool waitArea = false;
        int selectedUserId = 0;
        int exclusiveUserId = -1;
        int chairUserId = 0;
        // The row user's own record says co-host (asked by a co-host only).
        bool rowUserIsCoHost = false;
        bool localCameraPtz = false;
        bool cameraControlInChairMode = false;
    };

    static int actionsFor(const Row &row, const Meeting &meeting);
};

} // namespace Zq::RDaveVOView
