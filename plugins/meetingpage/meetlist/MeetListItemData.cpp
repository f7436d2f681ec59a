/*
 * Copies one service entry into the flat record that the models hand to the row painting and the
 * join signals.
 */
#include "plugins/meetingpage/meetlist/MeetListItemData.h"

namespace Pelmark {

MeetListItemData MeetListItemData::fromEntry(const slothjson::RMeetListItem_t &entry, bool plain)
{
    auto text = [](const std::string &s) { return QString::fromStdString(s); };
    MeetListItemData d;
    d.startTime = text(entry.meetingtime.starttime);
    d.confName = text(entry.meetoption.confName);
    d.confId = text(entry.meetoption.confId);
    d.chairmanName = text(entry.meetoption.chairmanName);
    d.thirdConfId = text(entry.meetoption.thirdConfId);
    d.meetingOwner = entry.meetoption.meetingOwner;
    d.hasStarted = entry.othermessage.hasStarted;
    // When true, timeText() gives the start time even for a meeting that has started or begins in
    // ten minutes, instead of "Has started" or a countdown.
    d.plainStartTime = plain;
    d.confPwd = text(entry.meetoption.confPwd);
    d.permanentEnable = entry.othermessage.permanentEnable;
    return d;
}

} // namespace Pelmark
