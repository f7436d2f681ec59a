#pragma once

#include "quenlorservicelib_export.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>

// The data the local service starts from, read from its seed file (JSON):
// users with their passwords, address books with groups and members, the
// terminal book, meetings, recordings, lives, schedules and the dictionary.
// Unknown members are ignored; a missing member takes an empty value.
struct QUENLORSERVICELIB_EXPORT RSeedUser
{
    std::int64_t suid = 0;
    QString account, password, nickname, phone, email, smsCode, adDomain, personalConference;
};

struct QUENLORSERVICELIB_EXPORT RSeedGroup
{
    std::int64_t id = 0;
    std::int64_t parentId = 0;
    QString name;
    int orderNo = 0;
    int visibility = 1;
    std::int64_t timestamp = 0;
};

struct QUENLORSERVICELIB_EXPORT RSeedMember
{
    std::int64_t id = 0;
    QList<std::int64_t> groups;
    QString name, account, phone, email, duty;
    int type = 1;
    int orderNo = 0;
    std::int64_t timestamp = 0;
};

struct QUENLORSERVICELIB_EXPORT RSeedBook
{
    std::int64_t id = 0;
    QString name;
    QList<RSeedGroup> groups;
    QList<RSeedMember> members;
};

struct QUENLORSERVICELIB_EXPORT RSeedMeeting
{
    QString confId, thirdConfId, confName, confPwd, ctrlPwd, startTime, endTime, endWithDate;
    QString permanentEnable = QStringLiteral("0"), maxAudientNum = QStringLiteral("0");
    QString videoSize, watermarkEnable = QStringLiteral("0"), serverExtendJson, msgType;
    QString inviteCode, createTime;
    int confType = 1, maxTerm = 25, startType = 2, confRate = 0, encryptAlg = 0, confCategory = 0;
    bool autoRec = false, anonymous = false, micAutoEnable = false, camaraAutoEnable = false;
    bool audioEnable = true, videoEnable = true, hasStarted = false;
    std::int64_t owner = 0;
    QList<std::int64_t> participants, rooms;
};

struct QUENLORSERVICELIB_EXPORT RSeedRecord
{
    QString recordId, reportId, confName, subject, startTime, endTime, taskId;
    std::int64_t confId = 0, owner = 0;
    int timespan = 0, fileSize = 0;
    QList<std::int64_t> sharedWith;
    // The transcript: 0 none, 1 being made, 3 ready, 4 failed.
    int convertStatus = 0;
};

class QUENLORSERVICELIB_EXPORT RServiceSeed
{
public:
    // Reads the seed; false with a reason for a file that cannot be read, is
    // not a JSON object, or holds no user.
    static bool load(const QString &path, RServiceSeed &out, QString &error);
    static bool parse(const QByteArray &text, RServiceSeed &out, QString &error);

    QJsonObject company;
    QList<RSeedUser> users;
    QList<RSeedBook> books;
    RSeedBook terminals;
    QList<RSeedMeeting> meetings;
    QList<RSeedRecord> records;
    QJsonArray lives;
    QJsonArray schedules;
    QJsonObject dictionary;
    // The company's video watermark: "isEnable" ("1" on), "custom" (its
    // text) and "columns" (the names of the items shown, in order). Without
    // it the watermark is off.
    QJsonObject watermark;
    // The newest client the version check offers (texts as the check
    // answers them) and "packageBytes", the size of the package served.
    QJsonObject clientVersion;
    QString mcIpPort = QStringLiteral("127.0.0.1:7000");
    QStringList relayMcInfos = {QStringLiteral("127.0.0.1:7000:1")};
};
