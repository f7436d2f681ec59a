// The meeting context and the meeting data record over scripted facade
// managers: the answers without managers, the room and role answers, the
// invitation text, and the screens and modes loaded through the layout bus.
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RDaveVOMeetingData.h"
#include "meetingui/presenters/tests/GeneratedFakes.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::RDaveVOContext;
using Zq::RDaveVOPresenter::RDaveVOMeetingData;

namespace {

class ScriptedRoom : public presenterfakes::NullRoomControlMgr
{
public:
    rudvane::RResult getRoomInfo(rudvane::RRoomInfo &info) override
    {
        info = room;
        return answer(roomOk);
    }
    rudvane::RResult getRoomDetailInfo(rudvane::RRoomDetailInfo &info) override
    {
        info = detail;
        return answer(detailOk);
    }
    rudvane::RResult getUserInfo(rudvane::RUserInfo &info, int userId) override
    {
        const auto found = users.find(userId);
        if (found == users.end())
            return answer(false);
        info = found->second;
        return answer(true);
    }
    rudvane::RResult getUserList(std::list<rudvane::RUserInfo> &list,
                                 rudvane::eRUserListType type) override
    {
        listTypes.push_back(int(type));
        for (const auto &entry : users)
            list.push_back(entry.second);
        return answer(true);
    }
    int getUserId(rudvane::eRUserIdType kind) override
    {
        const auto found = ids.find(int(kind));
        return found == ids.end() ? 0 : found->second;
    }
    bool getIsChair() override { return chair; }
    bool getIsDisConnectAudio() override { return audioDisconnected; }
    rudvane::eRDevSate getOwnAudioState() override { return ownAudio; }
    rudvane::eRDevSate getOwnVideoState() override { return ownVideo; }
    rudvane::RResult getConfInviteTemplate(bool &, std::string &text) override
    {
        text = inviteTemplate;
        return {};
    }

    static rudvane::RResult answer(bool ok)
    {
        rudvane::RResult r;
        r.bSuccess = ok;
        return r;
    }

    bool roomOk = true;
    bool detailOk = true;
    rudvane::RRoomInfo room;
    rudvane::RRoomDetailInfo detail;
    std::map<int, rudvane::RUserInfo> users;
    std::map<int, int> ids;
    std::vector<int> listTypes;
    bool chair = false;
    bool audioDisconnected = false;
    rudvane::eRDevSate ownAudio = rudvane::eRDevNone;
    rudvane::eRDevSate ownVideo = rudvane::eRDevNone;
    std::string inviteTemplate;
};

class ScriptedShare : public presenterfakes::NullScreenShareMgr
{
public:
    rudvane::eShareState getShareState() override { return state; }
    rudvane::eShareState state = rudvane::eShareNone;
};

// A facade root whose stream manager answers the layout bus's screens and
// modes requests with a scripted code and data.
class LayoutAnswers : public presenterfakes::NullVideoStreamMgr
{
public:
    rudvane::RResult sendLayoutMessage(const std::string &message, std::string &reply) override
    {
        requests.push_back(message);
        const bool screens = message.find("layouts:screens") != std::string::npos;
        reply = std::string(R"({"result": {"code": )") + std::to_string(code) +
                R"(, "des": "x"}, "data": )" + quoted(screens ? screensData : modesData) + "}";
        return {};
    }
    static std::string quoted(const std::string &text)
    {
        std::string out = "\"";
        for (char c : text) {
            if (c == '"' || c == '\\')
                out += '\\';
            out += c;
        }
        return out + "\"";
    }
    unsigned code = 100;
    std::string screensData = R"({"max_count": 2, "screens": [{"id": 0}, {"id": 1}]})";
    std::string modesData = R"({"modes": [{"modeid": 10001}, {"modeid": 10002}]})";
    std::vector<std::string> requests;
};

class LayoutRoot : public presenterfakes::NullRtcRoot
{
public:
    rudvane::RVideoStreamMgr *getVideoStreamMgr() override { return &streams; }
    LayoutAnswers streams;
};

class MeetingContext : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ::setenv("QUENLOR_APP_DIR", m_dir.path().toLocal8Bit().constData(), 1);
        context().reset();
    }
    void TearDown() override
    {
        context().reset();
        ::unsetenv("QUENLOR_APP_DIR");
    }
    static RDaveVOContext &context() { return RDaveVOContext::instance(); }
    // The context over the scripted managers.
    void attach(bool withShare = true)
    {
        auto param = std::make_shared<Param>();
        param->roomControlMgr = &room;
        param->screenShareMgr = withShare ? &share : nullptr;
        context().setEngine(param);
    }

    QTemporaryDir m_dir;
    ScriptedRoom room;
    ScriptedShare share;
};

} // namespace

TEST_F(MeetingContext, AnswersForNoMeetingBeforeAnyEngine)
{
    EXPECT_TRUE(context().isAudioConnected());
    EXPECT_TRUE(context().isAudioDisconnected());
    EXPECT_EQ(context().ownAudioState(), 1);
    EXPECT_EQ(context().ownVideoState(), 1);
    EXPECT_FALSE(context().isChair());
    EXPECT_TRUE(context().isLocalFocus());
    EXPECT_FALSE(context().isLocalSharing());
    EXPECT_FALSE(context().isLocalSharer());
    EXPECT_FALSE(context().isInMeeting());
    EXPECT_EQ(context().localUserId(), 0);
    EXPECT_EQ(context().shareState(), 0);
    EXPECT_FALSE(context().isShareStateNone());
    rudvane::RUserInfo info;
    EXPECT_FALSE(context().getLocalUserInfo(info));
    EXPECT_EQ(context().sharerName(), "");
    // Nothing to invite to.
    QString text = "stale";
    bool flag = false;
    EXPECT_FALSE(context().inviteText(text, flag));
    EXPECT_TRUE(text.isEmpty());
    QString code = "kept";
    QString dummy;
    EXPECT_TRUE(context()
                    .inviteTemplateFields(code, dummy, dummy, dummy, dummy, dummy, dummy, dummy)
                    .isEmpty());
    EXPECT_EQ(code, "kept");
}

TEST_F(MeetingContext, SkinNamesTitleBarAndDomains)
{
    QDir(m_dir.path()).mkpath("config");
    std::ofstream(m_dir.filePath("config/davevo.ini").toStdString())
        << "[UiStyle]\nqssfolder=blue\nqssmeetfolder=dark\n";
    context().reset();
    EXPECT_EQ(context().uiSkinName(), "default");
    EXPECT_EQ(context().meetSkinName(), "dark");
    context().setMeetSkinName("light");
    EXPECT_EQ(context().meetSkinName(), "light");
    const zqpaas::RPAASCustomConfig title = context().customConfig();
    EXPECT_EQ(title.titleIcon, "/config/image/tolvaneTitleHD.png");
    EXPECT_EQ(title.titleBarName_En, "TolVane");
    EXPECT_EQ(title.titleBarName, "Tolvane");

    // Whether the service address changed with the last initialisation.
    EXPECT_TRUE(context().isDomainChanged());
    context().setDomains("https://a");
    EXPECT_TRUE(context().isDomainChanged());
    context().setDomains("https://a");
    EXPECT_FALSE(context().isDomainChanged());
    context().setDomains("https://b");
    EXPECT_TRUE(context().isDomainChanged());
    EXPECT_EQ(context().domains(), "https://b");
}

TEST_F(MeetingContext, RoomStatesAndRolesComeFromTheManagers)
{
    attach();
    // Room state table: only its own state answers each question.
    const struct
    {
        int state;
        bool joining, inMeeting, reconnecting;
    } states[] = {{1, true, false, false},
                  {2, false, true, false},
                  {8, false, false, true},
                  {0, false, false, false}};
    for (const auto &s : states) {
        room.room.roomState = s.state;
        EXPECT_EQ(context().isJoiningRoom(), s.joining) << s.state;
        EXPECT_EQ(context().isInMeeting(), s.inMeeting) << s.state;
        EXPECT_EQ(context().isReconnecting(), s.reconnecting) << s.state;
    }
    // A room that cannot be read answers no to each.
    room.room.roomState = 8;
    room.room.isAudience = true;
    EXPECT_TRUE(context().isAudience());
    room.roomOk = false;
    EXPECT_FALSE(context().isReconnecting());
    EXPECT_FALSE(context().isInMeeting());
    EXPECT_FALSE(context().isJoiningRoom());
    EXPECT_FALSE(context().isAudience());

    // The chair and the local user's flags.
    room.chair = true;
    EXPECT_TRUE(context().isChair());
    room.ids = {{4, 7001}, {5, 7002}, {0, 7001}, {1, 7003}};
    rudvane::RUserInfo own;
    own.userId = 7001;
    own.userName = "me";
    own.isCoHost = true;
    own.isHandup = true;
    own.eGroupType = 1;
    own.audioState = rudvane::eRDevOff;
    room.users[7001] = own;
    EXPECT_EQ(context().localUserId(), 7001);
    EXPECT_EQ(context().chairUserId(), 7002);
    EXPECT_TRUE(context().isCoHost());
    EXPECT_TRUE(context().isLocalHandUp());
    EXPECT_TRUE(context().isLocalInWaitGroup());
    EXPECT_TRUE(context().localHasAudioDevice());
    EXPECT_FALSE(context().isLocalFocus());
    EXPECT_EQ(context().sharerName(), "me");
    room.users[7001].audioState = rudvane::eRDevNone;
    EXPECT_FALSE(context().localHasAudioDevice());
    // An unknown local user: no co-host, no hand up.
    room.ids[4] = 7009;
    EXPECT_FALSE(context().isCoHost());
    EXPECT_FALSE(context().isLocalHandUp());
    room.ids[4] = 7001;

    // Sharing: the sharer is the local user, unless the share manager
    // says nothing is shared.
    EXPECT_TRUE(context().isLocalSharing());
    share.state = rudvane::eShareNone;
    EXPECT_FALSE(context().isLocalSharer());
    EXPECT_TRUE(context().isShareStateNone());
    share.state = rudvane::eShareRunning;
    EXPECT_TRUE(context().isLocalSharer());
    EXPECT_TRUE(context().isShareStateActive());
    EXPECT_EQ(context().shareState(), 1);
    attach(false);
    EXPECT_TRUE(context().isLocalSharer()) << "without a share manager the ids decide";
    EXPECT_FALSE(context().isShareStateNone());

    // The room detail's mode and forced mute.
    room.detail.roomMode = 1;
    room.detail.isForceMute = true;
    EXPECT_TRUE(context().isChairMode());
    EXPECT_TRUE(context().isForceMute());
    room.detailOk = false;
    EXPECT_FALSE(context().isChairMode());
    EXPECT_FALSE(context().isForceMute());

    // Device states as the views count them.
    const struct
    {
        rudvane::eRDevSate facade;
        int view;
    } devices[] = {{rudvane::eRDevNone, 0}, {rudvane::eRDevOn, 2}, {rudvane::eRDevOff, 1}};
    for (const auto &d : devices) {
        room.ownAudio = d.facade;
        room.ownVideo = d.facade;
        EXPECT_EQ(context().ownAudioState(), d.view) << int(d.facade);
        EXPECT_EQ(context().ownVideoState(), d.view) << int(d.facade);
    }
    room.audioDisconnected = false;
    EXPECT_TRUE(context().isAudioConnected());
    EXPECT_FALSE(context().isAudioDisconnected());

    // The user list, plain and of list type 5.
    std::list<rudvane::RUserInfo> list;
    EXPECT_TRUE(context().getUserList(list));
    EXPECT_TRUE(context().getUserListOfType5(list));
    EXPECT_EQ(room.listTypes, (std::vector<int>{0, 5}));

    // A dropped engine takes its managers along.
    context().setEngine(nullptr);
    EXPECT_FALSE(context().isChair());
    EXPECT_EQ(context().localUserId(), 0);
}

TEST_F(MeetingContext, InvitationTextFromTheServicesTemplate)
{
    attach();
    room.room.roomId = "";
    room.room.confId = "88";
    room.room.roomPwd = "1234";
    room.room.roomName = "weekly";
    room.room.userId = 7005;
    room.room.companyId = "33";
    room.room.startTime = "10:00";
    room.room.inviteCode = "XY";
    room.ids[5] = 7006;
    rudvane::RUserInfo ownerInfo;
    ownerInfo.userName = "Olga";
    room.users[7005] = ownerInfo;
    rudvane::RUserInfo chairInfo;
    chairInfo.userName = "Carl";
    room.users[7006] = chairInfo;

    const struct
    {
        const char *what;
        std::string templ;
        bool ok;
        QString text;
    } cases[] = {
        {"no placeholder", "Join us", false, ""},
        {"conference id for an empty room id", "No {thirdConfId}", true, "No 88"},
        {"every field, twice",
         "{subject} {subject} {confPwd} {inviteCode} {startTime} {invitePerson} {chairman} "
         "{companyID}",
         true, "weekly weekly 1234 XY 10:00 Olga Carl 33"},
    };
    for (const auto &c : cases) {
        room.inviteTemplate = c.templ;
        QString text;
        bool flag = false;
        EXPECT_EQ(context().inviteText(text, flag), c.ok) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
    }
    // With neither number the placeholder stays; the room id wins over the
    // conference id.
    room.inviteTemplate = "No {thirdConfId}";
    room.room.confId.clear();
    QString text;
    bool flag = false;
    EXPECT_TRUE(context().inviteText(text, flag));
    EXPECT_EQ(text, "No {thirdConfId}");
    room.room.roomId = "8001";
    room.room.confId = "88";
    EXPECT_TRUE(context().inviteText(text, flag));
    EXPECT_EQ(text, "No 8001");
    // A room that cannot be read: empty texts, the owner's name too.
    room.roomOk = false;
    room.inviteTemplate = "[{subject}][{invitePerson}][{chairman}]";
    EXPECT_TRUE(context().inviteText(text, flag));
    EXPECT_EQ(text, "[][][Carl]");
}

TEST_F(MeetingContext, InvitationTemplateFields)
{
    attach();
    const QString t =
        QStringLiteral("会议主题：x\n会议时间：y\n会议号：z\n会议密码：p\n主持人：c\n"
                       "点击链接直接加入会议：\nhttps://join/1\n浏览器入会\n邀请码 7");
    room.inviteTemplate = t.toStdString();
    QString code, join, browser, pwd, chairman, start, conf, subject;
    EXPECT_EQ(
        context().inviteTemplateFields(code, join, browser, pwd, chairman, start, conf, subject),
        t);
    EXPECT_EQ(code, "{inviteCode}");
    EXPECT_EQ(start, "{startTime}");
    EXPECT_EQ(conf, "{thirdConfId}");
    EXPECT_EQ(pwd, "{confPwd}");
    EXPECT_EQ(chairman, "{chairman}");
    EXPECT_EQ(subject, "{subject}");
    EXPECT_EQ(join, "https://join/1");
    EXPECT_TRUE(browser.isEmpty());

    // With the browser label: the join link ends at it, and the browser link
    // runs to the invitation code.
    room.inviteTemplate =
        QStringLiteral("点击链接直接加入会议：\nhttps://j\n浏览器打开直接加入会议："
                       "\nhttps://b\n邀请码 7")
            .toStdString();
    QString code2, join2, browser2, pwd2 = "kept", chairman2, start2, conf2, subject2;
    context().inviteTemplateFields(code2, join2, browser2, pwd2, chairman2, start2, conf2,
                                   subject2);
    EXPECT_EQ(join2, "https://j");
    EXPECT_EQ(browser2, "https://b");
    EXPECT_EQ(pwd2, "kept") << "a label absent leaves its output";
}

TEST(MeetingData, ScreensAndModesThroughTheLayoutBus)
{
    RDaveVOMeetingData *data = RDaveVOMeetingData::instance();
    data->reset();
    EXPECT_FALSE(data->isShareAppRequest());
    EXPECT_FALSE(data->isWhiteBoardRequest());
    EXPECT_EQ(data->screenCount(), 0);

    // Code 100 fills both; the requests carry the bus envelope.
    LayoutRoot root;
    auto param = std::make_shared<Param>();
    param->rtcRoot = &root;
    data->setParam(param);
    ASSERT_EQ(root.streams.requests.size(), 2u);
    for (const std::string &r : root.streams.requests) {
        EXPECT_NE(r.find(R"("sign":"davevo")"), std::string::npos) << r;
        EXPECT_NE(r.find(R"("to":"razuvoda")"), std::string::npos) << r;
        EXPECT_NE(r.find(R"("from":"davevo")"), std::string::npos) << r;
    }
    EXPECT_EQ(data->screens().max_count, 2);
    EXPECT_EQ(data->screens().screens.size(), 2u);
    ASSERT_EQ(data->modes().modes.size(), 2u);
    EXPECT_EQ(data->modes().modes.back().modeid, 10002);

    // Another code, or data that does not decode, leaves them as they were.
    root.streams.code = 203;
    root.streams.modesData = R"({"modes": []})";
    data->setParam(param);
    EXPECT_EQ(data->modes().modes.size(), 2u);
    root.streams.code = 100;
    root.streams.modesData = "not json";
    data->setParam(param);
    EXPECT_EQ(data->modes().modes.size(), 2u);
    // Without a facade root nothing is sent and the answer stays empty.
    data->reset();
    data->setParam(std::make_shared<Param>());
    std::string answer;
    data->sendLayoutRequest("x", "", 0, answer);
    EXPECT_TRUE(answer.empty());
    EXPECT_TRUE(data->modes().modes.empty());

    // Share requests, user id and window halves.
    slothjson::PelmarkShareReq_t request;
    request.screenname = "ShareApp";
    data->setShareRequest(request);
    EXPECT_TRUE(data->isShareAppRequest());
    EXPECT_EQ(data->shareName(), "ShareApp");
    request.screenname = "WhiteBoard";
    data->setShareRequest(request);
    EXPECT_TRUE(data->isWhiteBoardRequest());
    EXPECT_FALSE(data->isShareAppRequest());
    data->setUserId(0x123456789ull);
    EXPECT_EQ(data->userId(), 0x123456789ull);
    data->setAppliedWindow(0x1, 0x80000002u);
    EXPECT_EQ(data->appliedWindow(), 0x180000002ull);

    // The render table: absent keys answer null and 0.
    EXPECT_EQ(data->findInner(0, 0), nullptr);
    EXPECT_EQ(data->innerCount(3), 0);
    auto *channel = reinterpret_cast<Zq::RRazUvodaRenderChannel *>(&root);
    data->renderTable()[1][2] = channel;
    EXPECT_EQ(data->findInner(1, 2), channel);
    EXPECT_EQ(data->findInner(1, 3), nullptr);
    EXPECT_EQ(data->innerCount(1), 1);
    data->reset();
}
