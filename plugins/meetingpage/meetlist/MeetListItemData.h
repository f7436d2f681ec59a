#pragma once

#include "messages/RMeetListItem_t.h"

#include <QString>

namespace Pelmark {

// One row of the two server meeting lists, as both models hold it and both
// delegates paint it.
struct MeetListItemData
{
    QString startTime; // "yyyy-MM-dd hh:mm:ss", the sort key
    QString confName;
    QString confId;
    QString chairmanName;
    QString thirdConfId;
    int meetingOwner = 0; // 1: arranged by the user
    bool hasStarted = false;
    bool plainStartTime = false; // always the start time, never a countdown
    QString confPwd;
    int permanentEnable = 0; // 2: periodic

    static MeetListItemData fromEntry(const slothjson::RMeetListItem_t &entry, bool plain);
};

} // namespace Pelmark
