#pragma once

#include "platform/ipc/ZQPaasRecords.h"

#include <QColor>
#include <QJsonObject>
#include <QString>

#include <list>

#include "quenloripc_export.h"

// The payload codec of the host IPC: {"type": name, "content": {...}} in
// compact JSON. Writers escape "<" and ">" inside strings ("\u003c",
// "\u003e"), so no text a payload carries (a room name, a push message) can
// end or open a frame. Readers never fail: a missing or mistyped member
// gives its default.
class QUENLORIPC_EXPORT IPCSerialize
{
public:
    static const QString &KEY_INITIALIZE;
    static const QString &KEY_STARTMEETING;
    static const QString &KEY_JOINMEETING;
    static const QString &KEY_ENDMEETING;
    static const QString &KEY_LEAVEMEETING;
    static const QString &KEY_QUITMODULE;
    static const QString &KEY_INVITEUSER;
    static const QString &KEY_LOGOUTPUSHSERVER;
    static const QString &KEY_CHANGEVIDEOFONTSIZE;
    static const QString &KEY_CHANGEVIDEOFONTCOLOR;
    static const QString &KEY_CHANGEVIDEOBACKGROUNDCOLOR;
    static const QString &KEY_SETROOMPOLLDURATIONTIME;
    static const QString &KEY_SHOWSETTINGPAGE;
    static const QString &KEY_SETACCOUNT;
    static const QString &KEY_SETCUSTOMCONFIG;
    static const QString &KEY_SETFUNCTIONCONFIG;
    static const QString &KEY_JOINMEETINGCB;
    static const QString &KEY_LEAVEMEETINGCB;
    static const QString &KEY_EDNMEETINGCB;
    static const QString &KEY_SHOWINVITEWGTCB;
    static const QString &KEY_PUSHSERVERMESSAGECB;
    static const QString &KEY_PUSHSERVERISCONNECTEDCB;
    static const QString &KEY_CANCELAPPQUITCONFERENCECB;
    // The open join waits for its user (true: the password window is open)
    // or goes on (false); content a flag. A peer that does not know it
    // ignores it.
    static const QString &KEY_JOINMEETINGWAITINGCB;

    static QString toJosonString(const QString &type);
    static QString toJosonString(const QString &type, const QString &text);
    static QString toJosonString(const QString &type, int value);
    static QString toJosonString(const QString &type, bool value);
    static QString toJosonString(const QString &type, const QJsonObject &object);
    static QString toJosonString(const QString &type, const QColor &colour);
    static QString toJosonString(const QString &type, int x, int y, int w, int h, bool visible);
    static QString toJosonString(const QString &type, std::list<int> users, int mode,
                                 std::list<int> types);
    static QString toJosonString(const QString &type, const zqpaas::Configuration &config);
    // A start or join request; one marked as a return (true) asks only for
    // the window of the meeting the program runs, never a new entry, and is
    // read by isReturnRequest (other readers ignore the mark).
    static QString toJosonString(const QString &type, const QString &roomId,
                                 const zqpaas::RoomConfiguration &room, bool asReturn = false);
    static QString toJosonString(const QString &type, const zqpaas::RResult &result);
    static QString toJosonString(const QString &type, const zqpaas::RResult &result,
                                 const zqpaas::RRoomInfo &room);
    static QString toJosonString(const QString &type, const zqpaas::RPAASCustomConfig &config);
    static QString toJosonString(const QString &type, const zqpaas::RPAASFunctionConfig &config);

    static void fromJsonString(const QJsonObject &content, int &value);
    static void fromJsonString(const QJsonObject &content, bool &value);
    static void fromJsonString(const QJsonObject &content, QString &text);
    static void fromJsonString(const QJsonObject &content, QJsonObject &object);
    static void fromJsonString(const QJsonObject &content, QColor &colour);
    static void fromJsonString(const QJsonObject &content, int &x, int &y, int &w, int &h,
                               bool &visible);
    // The integers are appended to the lists passed in.
    static void fromJsonString(const QJsonObject &content, std::list<int> &users, int &mode,
                               std::list<int> &types);
    static void fromJsonString(const QJsonObject &content, zqpaas::Configuration &config);
    static void fromJsonString(const QJsonObject &content, QString &roomId,
                               zqpaas::RoomConfiguration &room);
    static void fromJsonString(const QJsonObject &content, zqpaas::RResult &result);
    static bool isReturnRequest(const QJsonObject &content);
    static void fromJsonString(const QJsonObject &content, zqpaas::RResult &result,
                               zqpaas::RRoomInfo &room);
    static void fromJsonString(const QJsonObject &content, zqpaas::RPAASCustomConfig &config);
    static void fromJsonString(const QJsonObject &content, zqpaas::RPAASFunctionConfig &config);

    // Splits a payload; an unreadable one leaves both targets unchanged, one
    // with an empty type leaves the content unchanged.
    static void fromJsonString(const QString &payload, QString &type, QJsonObject &content);

    // The list text "3,5" of a list, and back ("7,,9" reads 7, 0, 9).
    static QString listText(const std::list<int> &values);
    static void appendList(const QString &text, std::list<int> &values);
};
