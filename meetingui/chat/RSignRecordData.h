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

// The meeting's current sign-in as the service states it. status: "-1" none,
// "0" running and not signed in by the local user, "1" signed in.
struct MIVAREXWINDOW_EXPORT RSignStateInfo
{
    QString status = QStringLiteral("-1");
    QString chairName;
    QString description;
    QString signId;
    int duration = 0; // -1: the whole meeting; anything else five minutes
    QString startTime;
    bool currentSign = false;
    QString endTime;
    int signCount = 0;
    QString currentTime;

    // Reads the facade's state text: the state object itself or an answer
    // holding it under "stateDetail". Anything else gives "-1" (no sign-in)
    // and false.
    static RSignStateInfo fromJson(const std::string &json, bool *ok = nullptr);
};

// The members of one sign-in from the facade's details text
// ({"user_list": [...]}); members of the wrong shape are left out.
MIVAREXWINDOW_EXPORT QVector<RSignMember> signMembersFromJson(const std::string &json);

struct MIVAREXWINDOW_EXPORT RSignRecordList
{
    QVector<RSignRecord> records;

    // Reads the facade's list text ({"group_list": [...]}). A text that is
    // not such an object gives an empty list and false; a record or member
    // of the wrong shape is left out and logged.
    static RSignRecordList fromJson(const std::string &json, bool *ok = nullptr);
};
