#pragma once

#include <QMetaType>
#include <QString>

// One recently used meeting.
struct ZQMeetIdInfo
{
    QString meetNo;
    QString password;
    QString userGuid;
    QString lastUseTime;
};

Q_DECLARE_METATYPE(ZQMeetIdInfo)
