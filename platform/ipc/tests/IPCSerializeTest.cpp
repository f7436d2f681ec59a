/*
 * Checks the text that IPCSerialize writes for each message type and what its readers make of it.
 * A table pairs a writer with a reader per type, and each payload also passes through an
 * IPCMessage frame, so escaping and framing are tested along with the values. The remaining tests
 * feed hand-written JSON to the readers, to pin down the defaults for missing or mistyped members,
 * the comma-separated list text, and which outputs a malformed payload leaves alone. The readers
 * fill their arguments in place, so these tests first load them with values that differ from the
 * expected result.
 */
#include "platform/ipc/IPCSerialize.h"
#include "platform/ipc/IPCMessage.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <list>

namespace {

// Splits a payload and returns its content member. The object starts empty, so a payload whose
// content is not taken over gives an empty object, not an error. The type is handed out only when
// the caller passes a pointer for it.
QJsonObject contentOf(const QString &payload, QString *type = nullptr)
{
    QString t;
    QJsonObject content;
    IPCSerialize::fromJsonString(payload, t, content);
    if (type)
        *type = t;
    return content;
}

// Text that does not parse, or whose top level is not an object, comes back as an empty object
// with no failure reported. A slip in a literal given to this helper therefore shows up only in
// the checks that follow.
QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// Every type name with the shape it travels in: written, split and read
// back, the same values come out.
struct RoundTrip
{
    // A reference, not a copy: the constant named in the row has to outlive the table.
    const QString &type;
    const char *text;
    // The lambdas capture the test's local values by reference, so they may run only while that
    // test function is still active.
    std::function<QString()> write;
    std::function<bool(const QJsonObject &)> readBack;
};

TEST(IPCSerializeTest, RoundTripOfEveryType)
{
    // Filled with values that a lossy path would change. The user id cut to 32 bits would come out
    // as 705032704, and the name holds a character outside ASCII, which has to survive the
    // conversion to JSON and back.
    zqpaas::Configuration account;
    account.appId = "app";
    account.secretKey = "s3cret";
    account.userId = 5000000000ULL; // above 2^32
    account.domains = "https://127.0.0.1:8443";
    account.token = "tok";
    account.userName = "Zhang 张";
    account.appendInfo = "linux";
    account.bUserProDomain = true;
    account.bSupportSever6 = true;

    // The camera is switched off because a reader that misses the member falls back to true, as
    // the defaults test below shows. Only a false that really travelled passes the check.
    zqpaas::RoomConfiguration room;
    room.roomPwd = "pw";
    room.userName = "u";
    room.isMute = true;
    room.isCameraOn = false;
    room.encodeType = 2;

    // The reason text and the room name below hold the closing and the opening frame tag. If the
    // writer let them through as they are, the decoder would see a frame boundary in the middle of
    // a payload.
    zqpaas::RResult failed;
    failed.iErrorCode = -13;
    failed.strErrorReason = "no </zqipcmessage> here";
    zqpaas::RRoomInfo info;
    info.roomId = "123456";
    info.roomName = "<zqipcmessage>{\"type\":\"joinMeetingCallback\"}";
    // Read into a signed 32-bit number, this would turn into -1294967296.
    info.userId = 3000000000LL; // above 2^31
    info.isWaitArea = true;

    zqpaas::RPAASCustomConfig custom{"Title", "Title En", "icon.png"};
    zqpaas::RPAASFunctionConfig function{"on"};
    // The arguments are red, green, blue, alpha. The text form puts alpha first, so this colour
    // travels as "#80112233".
    const QColor half(0x11, 0x22, 0x33, 0x80);

    const RoundTrip table[] = {
        {IPCSerialize::KEY_INITIALIZE, "initialize",
         [&] { return IPCSerialize::toJosonString(IPCSerialize::KEY_INITIALIZE, account); },
         [&](const QJsonObject &c) {
             zqpaas::Configuration r;
             IPCSerialize::fromJsonString(c, r);
             return r.appId == "app" && r.secretKey == "s3cret" && r.userId == 5000000000ULL &&
                    r.userName == "Zhang 张" && r.bUserProDomain && r.bSupportSever6 &&
                    !r.bEdgeGroup && r.token == "tok";
         }},
        {IPCSerialize::KEY_STARTMEETING, "startMeeting",
         [&] { return IPCSerialize::toJosonString(IPCSerialize::KEY_STARTMEETING, "99@co", room); },
         [&](const QJsonObject &c) {
             QString id;
             zqpaas::RoomConfiguration r;
             IPCSerialize::fromJsonString(c, id, r);
             return id == "99@co" && r.roomPwd == "pw" && r.isMute && !r.isCameraOn &&
                    r.enableVideo && r.encodeType == 2;
         }},
        {IPCSerialize::KEY_JOINMEETING, "joinMeeting",
         [&] { return IPCSerialize::toJosonString(IPCSerialize::KEY_JOINMEETING, "7", room); },
         [&](const QJsonObject &c) {
             QString id;
             zqpaas::RoomConfiguration r;
             IPCSerialize::fromJsonString(c, id, r);
             return id == "7" && r.userName == "u";
         }},
        {IPCSerialize::KEY_ENDMEETING, "endMeeting",
         [&] { return IPCSerialize::toJosonString(IPCSerialize::KEY_ENDMEETING, failed); },
         [&](const QJsonObject &c) {
             zqpaas::RResult r;
             // Set to the opposite of what was sent, so the check fails if the reader leaves the
             // member alone.
             r.bSuccess = true;
             IPCSerialize::fromJsonString(c, r);
             return !r.bSuccess && r.iErrorCode == -13 && r.strErrorReason == failed.strErrorReason;
         }},
        {IPCSerialize::KEY_LEAVEMEETING, "leaveMeeting",
         [&] { return IPCSerialize::toJosonString(IPCSerialize::KEY_LEAVEMEETING); },
         [&](const QJsonObject &c) { return c.isEmpty(); }},
        {IPCSerialize::KEY_QUITMODULE, "quitModule",
         [&] { return IPCSerialize::toJosonString(IPCSerialize::KEY_QUITMODULE); },
         [&](const QJsonObject &c) { return c.isEmpty(); }},
        {IPCSerialize::KEY_INVITEUSER, "inviteUser",
         [&] {
             // The two lists travel as text, not as JSON arrays: {3, 5} becomes "3,5" and the
             // empty list becomes an empty string. The reader below looks at the lists and at the
             // raw text, because the other end of the channel depends on that form.
             return IPCSerialize::toJosonString(IPCSerialize::KEY_INVITEUSER, {3, 5}, 2, {});
         },
         [&](const QJsonObject &c) {
             std::list<int> users, types;
             int mode = 0;
             IPCSerialize::fromJsonString(c, users, mode, types);
             return users == std::list<int>{3, 5} && mode == 2 && types.empty() &&
                    c.value("listUserId").toString() == "3,5" &&
                    c.value("inviteType").toString().isEmpty();
         }},
        {IPCSerialize::KEY_LOGOUTPUSHSERVER, "logoutPushServer",
         [&] { return IPCSerialize::toJosonString(IPCSerialize::KEY_LOGOUTPUSHSERVER); },
         [&](const QJsonObject &c) { return c.isEmpty(); }},
        {IPCSerialize::KEY_CHANGEVIDEOFONTSIZE, "changeVideoFontSize",
         [&] { return IPCSerialize::toJosonString(IPCSerialize::KEY_CHANGEVIDEOFONTSIZE, 18); },
         [&](const QJsonObject &c) {
             int v = 0;
             IPCSerialize::fromJsonString(c, v);
             return v == 18;
         }},
        {IPCSerialize::KEY_CHANGEVIDEOFONTCOLOR, "changeVideoFontColor",
         [&] {
             return IPCSerialize::toJosonString(IPCSerialize::KEY_CHANGEVIDEOFONTCOLOR,
                                                QColor(Qt::red));
         },
         [&](const QJsonObject &c) {
             QColor v;
             IPCSerialize::fromJsonString(c, v);
             return v == QColor(Qt::red) && c.value("data").toString() == "#ffff0000";
         }},
        {IPCSerialize::KEY_CHANGEVIDEOBACKGROUNDCOLOR, "changeVideoBackgroundColor",
         [&] {
             // A half transparent colour shows that alpha is kept; the red of the row above is
             // opaque and would also pass if alpha were dropped and then taken as 255.
             return IPCSerialize::toJosonString(IPCSerialize::KEY_CHANGEVIDEOBACKGROUNDCOLOR, half);
         },
         [&](const QJsonObject &c) {
             QColor v;
             IPCSerialize::fromJsonString(c, v);
             return v == half && c.value("data").toString() == "#80112233";
         }},
        {IPCSerialize::KEY_SETROOMPOLLDURATIONTIME, "setRoomPollDurationTime",
         [&] {
             return IPCSerialize::toJosonString(IPCSerialize::KEY_SETROOMPOLLDURATIONTIME, 3000);
         },
         [&](const QJsonObject &c) {
             int v = 0;
             IPCSerialize::fromJsonString(c, v);
             return v == 3000;
         }},
        {IPCSerialize::KEY_SHOWSETTINGPAGE, "showSettingPage",
         [&] {
             return IPCSerialize::toJosonString(IPCSerialize::KEY_SHOWSETTINGPAGE, 1, -2, 300, 400,
                                                true);
         },
         [&](const QJsonObject &c) {
             int x, y, w, h;
             bool visible = false;
             IPCSerialize::fromJsonString(c, x, y, w, h, visible);
             return x == 1 && y == -2 && w == 300 && h == 400 && visible;
         }},
        {IPCSerialize::KEY_SETACCOUNT, "setAccount",
         [&] {
             // The text is made a QString first, because overload resolution turns a bare char
             // pointer into bool sooner than into a QString, and a bool is also sent through this
             // function name.
             return IPCSerialize::toJosonString(IPCSerialize::KEY_SETACCOUNT,
                                                QStringLiteral("acc <b>"));
         },
         [&](const QJsonObject &c) {
             QString v;
             IPCSerialize::fromJsonString(c, v);
             return v == "acc <b>";
         }},
        {IPCSerialize::KEY_SETCUSTOMCONFIG, "setCustomConfig",
         [&] { return IPCSerialize::toJosonString(IPCSerialize::KEY_SETCUSTOMCONFIG, custom); },
         [&](const QJsonObject &c) {
             zqpaas::RPAASCustomConfig r;
             IPCSerialize::fromJsonString(c, r);
             return r.titleBarName == "Title" && r.titleBarName_En == "Title En" &&
                    r.titleIcon == "icon.png";
         }},
        {IPCSerialize::KEY_SETFUNCTIONCONFIG, "setFunctionConfig",
         [&] { return IPCSerialize::toJosonString(IPCSerialize::KEY_SETFUNCTIONCONFIG, function); },
         [&](const QJsonObject &c) {
             zqpaas::RPAASFunctionConfig r;
             IPCSerialize::fromJsonString(c, r);
             return r.realtimeSubtitle == "on";
         }},
        {IPCSerialize::KEY_JOINMEETINGCB, "joinMeetingCallback",
         [&] { return IPCSerialize::toJosonString(IPCSerialize::KEY_JOINMEETINGCB, failed, info); },
         [&](const QJsonObject &c) {
             zqpaas::RResult r;
             zqpaas::RRoomInfo i;
             IPCSerialize::fromJsonString(c, r, i);
             return r.iErrorCode == -13 && i.roomId == "123456" && i.roomName == info.roomName &&
                    i.userId == 3000000000LL && i.isWaitArea && !i.isAudience;
         }},
        {IPCSerialize::KEY_LEAVEMEETINGCB, "leaveMeetingCallback",
         [&] {
             zqpaas::RResult ok;
             ok.bSuccess = true;
             return IPCSerialize::toJosonString(IPCSerialize::KEY_LEAVEMEETINGCB, ok);
         },
         [&](const QJsonObject &c) {
             zqpaas::RResult r;
             IPCSerialize::fromJsonString(c, r);
             return r.bSuccess;
         }},
        {IPCSerialize::KEY_EDNMEETINGCB, "endMeetingCallback",
         [&] { return IPCSerialize::toJosonString(IPCSerialize::KEY_EDNMEETINGCB, failed); },
         [&](const QJsonObject &c) { return c.value("iErrorCode").toInt() == -13; }},
        {IPCSerialize::KEY_SHOWINVITEWGTCB, "showInviteWgtCallback",
         [&] {
             // This text happens to be JSON itself. It has to stay a string, with its quotes
             // escaped, and must not become a nested object.
             return IPCSerialize::toJosonString(IPCSerialize::KEY_SHOWINVITEWGTCB,
                                                QStringLiteral("{\"invisible\":true}"));
         },
         [&](const QJsonObject &c) {
             QString v;
             IPCSerialize::fromJsonString(c, v);
             return v == "{\"invisible\":true}";
         }},
        {IPCSerialize::KEY_PUSHSERVERMESSAGECB, "pushServerRecvMsgCallback",
         [&] {
             // Here the value is an object and travels as one, nested levels included, in contrast
             // to the row above.
             return IPCSerialize::toJosonString(IPCSerialize::KEY_PUSHSERVERMESSAGECB,
                                                parse("{\"a\":{\"b\":1}}"));
         },
         [&](const QJsonObject &c) {
             QJsonObject v;
             IPCSerialize::fromJsonString(c, v);
             return v == parse("{\"a\":{\"b\":1}}");
         }},
        {IPCSerialize::KEY_PUSHSERVERISCONNECTEDCB, "pushServerIsConnectedCallback",
         [&] {
             return IPCSerialize::toJosonString(IPCSerialize::KEY_PUSHSERVERISCONNECTEDCB, true);
         },
         [&](const QJsonObject &c) {
             bool v = false;
             IPCSerialize::fromJsonString(c, v);
             return v;
         }},
        {IPCSerialize::KEY_CANCELAPPQUITCONFERENCECB, "cancelAppQuitConferenceCallback",
         [&] { return IPCSerialize::toJosonString(IPCSerialize::KEY_CANCELAPPQUITCONFERENCECB); },
         [&](const QJsonObject &c) { return c.isEmpty(); }},
    };
    // Ties the table to the number of message types it covers. Adding or removing a row means
    // changing this number as well.
    ASSERT_EQ(std::size(table), 23u);
    for (const RoundTrip &row : table) {
        // The constant is compared with its spelled-out text because the round trip cannot notice
        // a changed constant: the writer and the type check further down would both use the new
        // text and still agree.
        EXPECT_EQ(row.type, QString::fromLatin1(row.text));
        const QString payload = row.write();
        // Indented JSON puts a space after the colon and line breaks between members. Line breaks
        // inside values are escaped and do not count, but a new row whose text holds a quote, a
        // colon and a space in a row would trip this check.
        EXPECT_FALSE(payload.contains("\": ") || payload.contains(", \"") || payload.contains('\n'))
            << row.text << ": not compact";
        // No text carried can form a frame tag.
        EXPECT_FALSE(payload.contains('<') || payload.contains('>')) << row.text;
        // Through a frame and back.
        const QStringList decoded = IPCMessage::decodeMessage(IPCMessage::encodeMessage(payload));
        // Must stop the test on failure, since the next lines take the first element. A payload
        // with an unescaped tag inside could come out as none or as several.
        ASSERT_EQ(decoded.size(), 1) << row.text;
        QString type;
        const QJsonObject content = contentOf(decoded[0], &type);
        EXPECT_EQ(type, row.type);
        EXPECT_TRUE(row.readBack(content)) << row.text;
    }
}

TEST(IPCSerializeTest, EmptyContentIsCompact)
{
    // A message without arguments still carries its content member, as an empty object. The order
    // of members has no meaning in JSON, so both orders are accepted.
    const QString payload = IPCSerialize::toJosonString(IPCSerialize::KEY_QUITMODULE);
    EXPECT_TRUE(payload == "{\"content\":{},\"type\":\"quitModule\"}" ||
                payload == "{\"type\":\"quitModule\",\"content\":{}}")
        << payload.toStdString();
}

TEST(IPCSerializeTest, MissingAndMistypedMembersTakeDefaults)
{
    zqpaas::RoomConfiguration room;
    // Each of these members starts as the opposite of its default, and the id and the encode type
    // start with values of their own. A reader that skips an absent or mistyped member would leave
    // the old value and be caught.
    room.enableVideo = room.enableAudio = room.isCameraOn = false;
    room.isMute = room.enableRec = true;
    room.encodeType = 9;
    QString id = "old";
    // Three members have the wrong type: text for a bool, a fraction for an integer and a number
    // for a text. They are expected to give false, 0 and an empty string; 1.5 is not rounded. The
    // other members are missing.
    IPCSerialize::fromJsonString(parse("{\"enableRec\":\"yes\",\"encodeType\":1.5,\"roomId\":7}"),
                                 id, room);
    EXPECT_TRUE(id.isEmpty());
    EXPECT_TRUE(room.enableVideo && room.enableAudio && room.isCameraOn);
    EXPECT_FALSE(room.isMute || room.enableRec || room.isDisAudioDev || room.isProScreen);
    EXPECT_EQ(room.encodeType, 0);

    int value = 5;
    // The value is 2^32, beyond what an int can hold. The variable starts at 5, so the 0 shows
    // that the reader wrote to it.
    IPCSerialize::fromJsonString(parse("{\"data\":4294967296}"), value);
    EXPECT_EQ(value, 0) << "out of 32-bit range";
    // A number in quotes is not converted; if it were, 12 would appear here.
    IPCSerialize::fromJsonString(parse("{\"data\":\"12\"}"), value);
    EXPECT_EQ(value, 0);

    QColor colour(Qt::red);
    // In the short form each digit is doubled, so "#abc" stands for aa, bb, cc.
    IPCSerialize::fromJsonString(parse("{\"data\":\"#abc\"}"), colour);
    EXPECT_EQ(colour, QColor(0xaa, 0xbb, 0xcc));
    // An unknown colour gives an invalid QColor. The colour from the step before does not stay in
    // place.
    IPCSerialize::fromJsonString(parse("{\"data\":\"notacolour\"}"), colour);
    EXPECT_FALSE(colour.isValid());

    zqpaas::Configuration account;
    // A negative id would become a huge number if it were simply cast to the unsigned type. The
    // reader has to give 0 instead, and the 77 shows that it was overwritten.
    account.userId = 77;
    IPCSerialize::fromJsonString(parse("{\"userId\":-1}"), account);
    EXPECT_EQ(account.userId, 0u);
}

TEST(IPCSerializeTest, ListTexts)
{
    // An empty piece or one that is no number counts as 0, so "7,,9" gives 7, 0, 9 and "3," gives
    // 3, 0. Wholly empty text is the exception: it adds nothing, not a single 0.
    struct Case
    {
        const char *text;
        std::list<int> values;
    } cases[] = {
        {"", {}}, {"7,,9", {7, 0, 9}}, {"1", {1}}, {"x,2", {0, 2}}, {"3,", {3, 0}},
    };
    for (const Case &c : cases) {
        // The 42 is there before the call and has to remain at the front, which shows that values
        // are appended and the list is not cleared.
        std::list<int> values{42};
        IPCSerialize::appendList(c.text, values);
        std::list<int> expected{42};
        expected.insert(expected.end(), c.values.begin(), c.values.end());
        EXPECT_EQ(values, expected) << c.text;
    }
    // The opposite direction. An empty list gives empty text, which appendList reads as no values,
    // so empty lists survive the trip.
    EXPECT_EQ(IPCSerialize::listText({}), "");
    EXPECT_EQ(IPCSerialize::listText({3, 5}), "3,5");
}

TEST(IPCSerializeTest, SplittingPayloads)
{
    // The type and the content are expected to behave separately. Text that is not JSON leaves the
    // type as it was, while an array or an unusable type empties it. The content is replaced only
    // when there is a usable type.
    struct Case
    {
        const char *name;
        const char *payload;
        QString type;
        bool contentReplaced;
    } cases[] = {
        {"not JSON", "{oops", "before", false},
        {"array", "[1,2]", "", false},
        {"empty type", "{\"type\":\"\",\"content\":{\"a\":1}}", "", false},
        {"type not a string", "{\"type\":3,\"content\":{\"a\":1}}", "", false},
        {"content not an object", "{\"type\":\"x\",\"content\":3}", "x", true},
        {"whole", "{\"type\":\"x\",\"content\":{\"a\":1}}", "x", true},
    };
    for (const Case &c : cases) {
        QString type = "before";
        // The "keep" member marks the old object. It disappears as soon as the content is
        // overwritten, even when the payload's own content is the number 3 and not an object.
        QJsonObject content = parse("{\"keep\":true}");
        IPCSerialize::fromJsonString(QString::fromUtf8(c.payload), type, content);
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(!content.contains("keep"), c.contentReplaced) << c.name;
    }
}

} // namespace
