// The meeting program never logs in itself: the main program hands it the
// login (its token, user, domain) with the start-up and the join. Here the
// facade is initialised and joins a meeting of the local service on
// 127.0.0.1 over the real engine and the loopback call server with such a
// login only, and the meeting's own service requests (the vote list, the
// sign-in list) carry it: the service answers them for that user.

#include "rtcbusiness/shared/components/tests/FacadeOnLocalService.h"

#include "platform/callserver/client/LoopbackRecorder.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/shared/components/RRoomCallBack.h"
#include "rtcbusiness/shared/rest/RSandripTool.h"
#include "testsupport/GtestWait.h"
#include "testsupport/HttpServer.h"

#include <QJsonDocument>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <string>
#include <vector>

namespace {

// The room's reports this test waits for.
class RoomAnswers : public rudvane::RRoomCallBack
{
public:
    void onRoomJoinConfirm(rudvane::RResult r, const rudvane::RRoomInfo &) override
    {
        add("join", r);
    }
    void onRoomLeaveConfirm(rudvane::RResult r) override { add("leave", r); }
    void onVoteListConfirm(rudvane::RResult r, const rudvane::RVoteList &list) override
    {
        add("voteList", r, list.json);
    }
    void onSignListConfirm(rudvane::RResult r, const rudvane::RSignList &list) override
    {
        add("signList", r, list.json);
    }
    void onCreateVoteUrlConfirm(rudvane::RResult r, const std::string &url) override
    {
        add("createVoteUrl", r, url);
    }

    struct Report
    {
        std::string name;
        rudvane::RResult result;
        std::string json;
    };
    // Waits for the nth report of that name, the first unless told (an
    // event, not a time).
    bool waitFor(const std::string &name, Report *out, int nth = 1)
    {
        Zq::RUniqueLock lock(m_lock);
        return lock.wait_for(m_changed, std::chrono::seconds(30),
                             [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
                                 int seen = 0;
                                 for (const Report &r : m_reports)
                                     if (r.name == name && ++seen == nth) {
                                         *out = r;
                                         return true;
                                     }
                                 return false;
                             });
    }

private:
    void add(const std::string &name, rudvane::RResult r, const std::string &json = {})
    {
        Zq::RMutexLocker guard(m_lock);
        m_reports.push_back({name, r, json});
        m_changed.notify_all();
    }

    mutable Zq::RMutex m_lock;
    std::condition_variable m_changed;
    std::vector<Report> m_reports ZQ_GUARDED_BY(m_lock);
};

// A login of the service's user, as the main program makes it: straight
// at the service, so nothing of it is in the meeting's cache.
std::string tokenOf(RLocalService &service, const char *account, const char *password)
{
    testsupport::HttpRequest login;
    login.method = "POST";
    login.path = "/api/v3/user/login";
    login.body = std::string("account=") + account + "&pwd=" + password;
    login.headers["content-type"] = "application/x-www-form-urlencoded";
    const testsupport::HttpResponse answer = service.handle(login);
    const QJsonObject root =
        QJsonDocument::fromJson(QByteArray::fromStdString(answer.body)).object();
    return root.value("data").toObject().value("token").toString().toStdString();
}

// The token a recorded request carried (its Authorization header, else its
// form or JSON body), as the service reads it.
std::string tokenIn(const testsupport::HttpRequest &request)
{
    const auto header = request.headers.find("authorization");
    if (header != request.headers.end()) {
        const std::string value = header->second;
        return value.compare(0, 7, "Bearer ") == 0 ? value.substr(7) : value;
    }
    const QByteArray body = QByteArray::fromStdString(request.body);
    const QJsonDocument json = QJsonDocument::fromJson(body);
    if (json.isObject())
        return json.object().value("token").toString().toStdString();
    return QUrlQuery(QString::fromUtf8(body)).queryItemValue("token").toStdString();
}

} // namespace

TEST(MeetingLoginService, TheMeetingsRequestsCarryTheLoginItWasHandedAtTheJoin)
{
    IFOSTREL::LoopbackRecorder::setEnabled(true);
    servicetest::FacadeOnLocalService on;
    ASSERT_NO_FATAL_FAILURE(on.start(nullptr));
    const std::string token = tokenOf(on.service, "alice", "alice-local-1");
    ASSERT_FALSE(token.empty());
    RoomAnswers room;
    on.facade->getRoomControlMgr()->setCallBack(&room);
    EXPECT_TRUE(on.cache()->selectRestfulLoginRsp().token.empty()) << "nothing logged in here";

    rudvane::RRoomConfiguration config;
    config.userId = 1001;
    config.userName = "Alice";
    config.domains = on.service.address().toStdString();
    const rudvane::RResult joined = on.facade->joinRoom(token, "80018001", config);
    ASSERT_TRUE(joined.bSuccess) << joined.iErrorCode << " " << joined.strErrorReason;
    RoomAnswers::Report join;
    ASSERT_TRUE(room.waitFor("join", &join));
    ASSERT_TRUE(join.result.bSuccess)
        << join.result.iErrorCode << " " << join.result.strErrorReason;

    // The login the join was given is the meeting's from now on.
    EXPECT_EQ(on.cache()->selectRestfulLoginRsp().token, token);
    EXPECT_EQ(on.cache()->selectRestfulLoginRsp().suid, 1001);
    EXPECT_EQ(on.cache()->selectRestfulLoginDomain(), on.service.address().toStdString());

    on.service.http()->clearRequests();
    on.facade->getRoomControlMgr()->getVoteList();
    on.facade->getRoomControlMgr()->getSignListRequest();
    RoomAnswers::Report votes, signs;
    ASSERT_TRUE(room.waitFor("voteList", &votes));
    ASSERT_TRUE(room.waitFor("signList", &signs));
    // The service answered them for Alice: without her login it refuses.
    EXPECT_TRUE(votes.result.bSuccess)
        << votes.result.iErrorCode << " " << votes.result.strErrorReason;
    EXPECT_TRUE(signs.result.bSuccess)
        << signs.result.iErrorCode << " " << signs.result.strErrorReason;
    int asked = 0;
    for (const testsupport::HttpRequest &r : on.service.http()->requests()) {
        if (r.path != "/api/v3/vote/list" && r.path != "/api/v3/sign/list")
            continue;
        ++asked;
        EXPECT_EQ(on.service.userOfToken(QString::fromStdString(tokenIn(r))), 1001) << r.path;
    }
    EXPECT_EQ(asked, 2);
    // The create page's address names the meeting entered: a poll made
    // there belongs to it (an empty id made the page refuse every poll).
    on.facade->getRoomControlMgr()->getCreateVoteUrl();
    RoomAnswers::Report create;
    ASSERT_TRUE(room.waitFor("createVoteUrl", &create));
    EXPECT_TRUE(create.result.bSuccess);
    EXPECT_NE(create.json.find("/vote/page/create?confId=80018001"), std::string::npos)
        << create.json;

    // Left, the meeting's login is forgotten once the engine has confirmed
    // the leave: its token no longer sits in the process for anyone reading
    // the cache, and the conference is ready for another join.
    ASSERT_TRUE(on.facade->leaveRoom().bSuccess);
    RoomAnswers::Report left;
    ASSERT_TRUE(room.waitFor("leave", &left));
    QUENLOR_WAIT_UNTIL(on.cache()->selectRestfulLoginRsp().token.empty());
    EXPECT_TRUE(on.cache()->selectRestfulLoginReq().secretkey.empty());
    QUENLOR_WAIT_UNTIL(on.cache()->selectConfActivity() == 0);

    // A second meeting in the same process, with the login it is handed.
    const rudvane::RResult again = on.facade->joinRoom(token, "80018001", config);
    ASSERT_TRUE(again.bSuccess) << again.iErrorCode << " " << again.strErrorReason;
    RoomAnswers::Report rejoined;
    ASSERT_TRUE(room.waitFor("join", &rejoined, 2));
    ASSERT_TRUE(rejoined.result.bSuccess)
        << rejoined.result.iErrorCode << " " << rejoined.result.strErrorReason;
    EXPECT_EQ(on.cache()->selectRestfulLoginRsp().token, token);
    on.service.http()->clearRequests();
    on.facade->getRoomControlMgr()->getVoteList();
    RoomAnswers::Report votesAgain;
    ASSERT_TRUE(room.waitFor("voteList", &votesAgain, 2));
    EXPECT_TRUE(votesAgain.result.bSuccess)
        << votesAgain.result.iErrorCode << " " << votesAgain.result.strErrorReason;
    on.facade->leaveRoom();
    IFOSTREL::LoopbackRecorder::setEnabled(false);
}
