#pragma once

#include <QString>
#include <QVector>

#include <string>

#include "mivarexwindow_export.h"

// One member's sign-in.
struct RSignMember
{
    QString userName;
    QString signTime;
};

// One sign-in of the meeting as the records page keeps it.
struct RSignRecord
{
    QString chairName;
    QString description;
    QString startTime;
    QString endTime;
    QString currentTime;
    int duration = 0;
    QString signId;
    bool currentSign = false; // still running
    int signCount = 0;
    QVector<RSignMember> members;
};

struct MIVAREXWINDOW_EXPORT RSignRecordList
{
    QVector<RSignRecord> records;

    // Reads the facade's list text ({"group_list": [...]}). A text that is
    // not such an object gives an empty list and false; a record or member
    // of the wrong shape is left out and logged.
    static RSignRecordList fromJson(const std::string &json, bool *ok = nullptr);
};
