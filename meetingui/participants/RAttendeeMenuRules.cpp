/*
 * Builds the bit mask of menu actions for one row out of the row and the meeting state passed in,
 * and keeps nothing between calls. An offline row is answered at once from its terminal type. An
 * online row gathers flags in stages: member actions by the local user's role, camera control,
 * focus and video selection, then the raised hand. Stages only add bits, so a later one cannot
 * withdraw what an earlier one offered.
 */
#include "meetingui/participants/RAttendeeMenuRules.h"

#include "platform/corelib/RLog.h"

namespace Zq::RDaveVOView {

namespace {

bool oneOf(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value)
            return true;
    return false;
}

// Gives one action per state; an unlisted state gives 0, which leaves the caller's flags unchanged
// when ORed in.
int cameraControlActions(int state)
{
    switch (state) {
    case 0:
        return eAttendeeAction_CtrCamera;
    case 1:
        return eAttendeeAction_StopCtrCamera;
    case 2:
        return eAttendeeAction_CancelApplication;
    default:
        return 0;
    }
}

} // namespace

int RAttendeeMenuRules::actionsFor(const Row &row, const Meeting &m)
{
    int flags = 0;
    const int type = row.terminalType;
    const int id = row.userId;
    const bool host = m.localIsChair || m.localIsCoHost;
    // The local user's role is not asked here: type 2 gives Invite and Drop (0x12), type 0 adds
    // both other invites (0x1E).
    if (!row.online) {
        flags |= eAttendeeAction_Invite | eAttendeeAction_Drop;
        if (!oneOf(type, {2, 3, 4}))
            flags |= eAttendeeAction_PhoneInvite | eAttendeeAction_EmailInvite;
        return flags;
    }
    if (!m.onlineListEmpty) {
        const bool self = id == m.localUserId;
        const bool toWaitArea = m.waitArea && !row.special && type != 9;
        const bool toAudience = m.roomType == 1 && type != 3 && !row.special &&
                                id != m.exclusiveUserId && !oneOf(type, {0, 5, 6, 9, 10});
        // Tested before the roles, so a chair gets ChangeName on the own row and no Drop.
        if (self) {
            flags |= eAttendeeAction_ChangeName;
        } else if (m.localIsChair) {
            flags |= eAttendeeAction_Drop;
            if (!oneOf(type, {3, 5, 6, 10})) {
                if (toWaitArea)
                    flags |= eAttendeeAction_AddWait;
                if (!row.special)
                    flags |= eAttendeeAction_SetAsMaster;
            }
            if (toAudience)
                flags |= eAttendeeAction_DropAudience;
            // One of the pair, never both: a plain type 1 co-host row with no wait area and
            // roomType 0 gives the chair 0x10 + 0x1 + 0x40000 = 0x40011.
            if (!row.special && !oneOf(type, {3, 5, 6, 10}))
                flags |= row.coHost ? eAttendeeAction_CancelCoHost : eAttendeeAction_SetCoHost;
        } else if (m.localIsCoHost && id != m.chairUserId && !m.rowUserIsCoHost) {
            // A co-host acts on neither the chair nor another co-host.
            flags |= eAttendeeAction_Drop;
            if (!oneOf(type, {3, 5, 6}) && toWaitArea)
                flags |= eAttendeeAction_AddWait;
            if (toAudience)
                flags |= eAttendeeAction_DropAudience;
        }
        if (!self && host)
            rtraceLog(2,
                      "RParticipantComponent::slot_showMoreMenu roomType {0}, userType {1}, "
                      "speicalType {2}",
                      m.roomType, type, row.special);
        // Camera control, for the own row as well.
        if (host && row.cameraOn && !m.rollCall && m.shareState != 1 &&
            (m.conferenceMode != 1 || m.cameraControlInChairMode)) {
            // The own camera needs localCameraPtz; another row needs a videoPower other than 3,
            // which is the default.
            if (self) {
                if (m.localCameraPtz)
                    flags |= cameraControlActions(row.videoControl);
            } else if (row.videoPower != 3) {
                flags |= cameraControlActions(row.videoControl);
            }
            rtraceLog(2,
                      "RParticipantComponent::slot_showMoreMenu iCtrType {0}-usid-{1} "
                      "videoPower-{2}",
                      row.videoControl, id, row.videoPower);
        }
        // Focus and the selected video.
        if (row.focus) {
            if (host && !m.rollCall)
                flags |= eAttendeeAction_CancelFocus;
        } else {
            if (host && !row.special && !m.rollCall)
                flags |= eAttendeeAction_SetFocus;
            const bool selected = id == m.selectedUserId;
            if (host && !m.sharing) {
                if (selected && !m.rollCall && !m.focusSet) {
                    // Kept nested: joined to the test above, a selected row with videoControl 1
                    // would fall through to the else branch and be offered SelectVideo.
                    if (row.videoControl != 1 && m.conferenceMode != 1)
                        flags |= eAttendeeAction_CancelSelectVideo;
                } else if (!m.rollCall && !m.focusSet && m.conferenceMode != 1) {
                    flags |= eAttendeeAction_SelectVideo;
                }
            } else if (!host && m.conferenceMode != 1 && !m.sharing) {
                if (selected && !m.rollCall && !m.focusSet)
                    flags |= eAttendeeAction_CancelSelectVideo;
                else if (!m.rollCall && !m.focusSet)
                    flags |= eAttendeeAction_SelectVideo;
            }
        }
    }
    // Outside the block above, so it also applies when the online list is empty.
    if (host && m.forceMute && row.handUp)
        flags |= eAttendeeAction_RefuseApplySpeech;
    return flags;
}

} // namespace Zq::RDaveVOView
