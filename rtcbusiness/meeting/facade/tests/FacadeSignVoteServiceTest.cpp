// Sign-in and votes through the facade against the local service on
// 127.0.0.1: each request is handed over at once (code 104), the meeting's
// REST thread asks the service, and the service's answer reaches the room
// callback as the meeting window's sign-in and vote pages take it. Also the
// end of the transcription notices, which the same thread carries.

// The cache before any Qt header: Qt's "slots" keyword would break it.
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "messages/RSandripDoamins_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/shared/components/RRoomCallBack.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"
#include "rtcbusiness/shared/rest/RRtcMeetingRestful.h"
#include "rtcbusiness/shared/rest/RSandripTool.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <string>
#include <vector>

using rudvane::RResult;

namespace {

// The sign-in and vote reports of the room callback, in order.
class SignVoteRoom : public rudvane::RRoomCallBack
{
public:
    struct Report
    {
        std::string name;
        RResult result;
        std::string payload;
    };

    void onSignStartConfirm(RResult r) override { add({"start", r, {}}); }
    void onSignStopConfirm(RResult r) override { add({"stop", r, {}}); }
    void onSignAddConfirm(RResult r) override { add({"add", r, {}}); }
    void onSignListConfirm(RResult r, const rudvane::RSignList &l) override
    {
        add({"list", r, l.json});
    }
    void onSignDetailsConfirm(RResult r, const rudvane::RSignDetail &d) override
    {
        add({"details", r, d.json});
    }
    void onSignStateConfirm(RResult r, const rudvane::RSignStateDetail &s) override
    {
        add({"state", r, s.json});
    }
    void onCreateVoteUrlConfirm(RResult r, const std::string &url) override
    {
        add({"voteUrl", r, url});
    }
    void onVoteListConfirm(RResult r, const rudvane::RVoteList &l) override
    {
        add({"votes", r, l.json});
    }

    // The next report of that name (an event, not a time).
    bool next(const std::string &name, Report &out)
    {
        Zq::RUniqueLock lock(m_lock);
        const bool arrived =
            lock.wait_for(m_changed, std::chrono::seconds(30), [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
                for (const Report &r : m_reports)
                    if (r.name == name)
                        return true;
                return false;
            });
        if (!arrived)
            return false;
        for (auto it = m_reports.begin(); it != m_reports.end(); ++it)
            if (it->name == name) {
                out = *it;
                m_reports.erase(it);
                break;
            }
        return true;
    }

private:
    void add(Report r)
    {
        Zq::RMutexLocker guard(m_lock);
        m_reports.push_back(std::move(r));
        m_changed.notify_all();
    }

    mutable Zq::RMutex m_lock;
    std::condition_variable m_changed;
    std::vector<Report> m_reports ZQ_GUARDED_BY(m_lock);
};

slothjson::RMessage_t busMessage(const std::string &endpoint, int action, const std::string &data)
{
    slothjson::RMessage_t m;
    m.header.endpoint = endpoint;
    m.header.action = action;
    m.header.from = "client:test";
    m.header.to = "razuvoda";
    m.data = data;
    return m;
}

template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

class SignVoteService : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Zq::RRtc::RSandripTool::clear_api_versions();
        RLocalService::Options options;
        options.dataDir = m_data.path();
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        QString error;
        ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
        Zq::Tls::setExtraCaFile(service.caFile().toStdString());
        facade = createCorvendEngine();
        rudvane::RInitInfo info;
        info.appId = "local-app";
        info.domains = service.address().toStdString();
        info.logDir = m_data.filePath("logs").toStdString();
        info.userId = 5001;
        const RResult init = facade->init(info);
        ASSERT_TRUE(init.bSuccess) << init.iErrorCode << " " << init.strErrorReason;
        ctrl = facade->getRoomControlMgr();
        ctrl->setCallBack(&room);
    }
    void TearDown() override
    {
        destroyCorvendEngine();
        service.stop();
        Zq::Tls::setExtraCaFile("");
        Zq::RRtc::RSandripTool::clear_api_versions();
    }
    static Zq::RRtc::RRtcMasterControl *master()
    {
        return rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
    }
    // The user logged in to the service, in the meeting `confId`.
    void loginAndJoin(const std::string &confId)
    {
        Zq::RRtc::RRtcMeetingRestful *restful = master()->meetingRestful();
        ASSERT_NE(restful, nullptr);
        slothjson::RSandripDoamins_t domains;
        domains.addr = service.address().toStdString();
        auto check = busMessage("rrazuvoda:rapp:login:checkversion", 1, json(domains));
        ASSERT_EQ(restful->business()->update(&check).result.code, 100u);
        slothjson::RSandripLoginReq_t req;
        req.account = "alice";
        req.password = "alice-local-1";
        req.appid = "local-app";
        auto login = busMessage("rrazuvoda:rapp:login:loginlogin", 1, json(req));
        ASSERT_EQ(restful->business()->update(&login).result.code, 100u);
        slothjson::RSandripJoinMeetingRsp_t joined;
        joined.confid = confId;
        master()->cache()->updateRestfulJoinMeetingRsp(joined);
    }
    // Handed over: the handler queued it for the service.
    static void expectHandedOver(const RResult &r)
    {
        EXPECT_TRUE(r.bSuccess);
        EXPECT_EQ(r.iErrorCode, 104);
    }

    QTemporaryDir m_data;
    RLocalService service;
    SignVoteRoom room;
    rudvane::RRazUvodaEngine *facade = nullptr;
    rudvane::RRoomControlMgr *ctrl = nullptr;
};

} // namespace

// A sign-in from its start to its end: the state, a member's sign-in, the
// conference's list and the members of the sign-in, each as the service
// answered it; a second stop finds nothing running and is refused.
TEST_F(SignVoteService, ASignInRunsAgainstTheService)
{
    loginAndJoin("900000000001");
    rudvane::RRSignStartReOptions start;
    start.description = "daily";
    expectHandedOver(ctrl->getSignStartRequest(start));
    SignVoteRoom::Report r;
    ASSERT_TRUE(room.next("start", r));
    EXPECT_TRUE(r.result.bSuccess) << r.result.iErrorCode << " " << r.result.strErrorReason;

    expectHandedOver(ctrl->getSignStateRequest());
    ASSERT_TRUE(room.next("state", r));
    EXPECT_TRUE(r.result.bSuccess);
    EXPECT_NE(r.payload.find("daily"), std::string::npos) << r.payload;

    expectHandedOver(ctrl->getSignAddRequest());
    ASSERT_TRUE(room.next("add", r));
    EXPECT_TRUE(r.result.bSuccess) << r.result.iErrorCode << " " << r.result.strErrorReason;

    expectHandedOver(ctrl->getSignListRequest());
    ASSERT_TRUE(room.next("list", r));
    EXPECT_TRUE(r.result.bSuccess);
    EXPECT_NE(r.payload.find("group_list"), std::string::npos) << r.payload;
    const std::string key = "\"signId\":\"";
    const std::size_t at = r.payload.find(key);
    ASSERT_NE(at, std::string::npos) << r.payload;
    const std::string signId =
        r.payload.substr(at + key.size(), r.payload.find('"', at + key.size()) - at - key.size());

    rudvane::RRSignDetailReOptions detail;
    detail.signId = signId;
    expectHandedOver(ctrl->getSignDetailRequest(detail));
    ASSERT_TRUE(room.next("details", r));
    EXPECT_TRUE(r.result.bSuccess);
    EXPECT_NE(r.payload.find("user_list"), std::string::npos) << r.payload;
    EXPECT_NE(r.payload.find("signTime"), std::string::npos) << "alice signed in: " << r.payload;

    expectHandedOver(ctrl->getSignStopRequest());
    ASSERT_TRUE(room.next("stop", r));
    EXPECT_TRUE(r.result.bSuccess);
    expectHandedOver(ctrl->getSignStopRequest());
    ASSERT_TRUE(room.next("stop", r));
    EXPECT_FALSE(r.result.bSuccess);
}

// Without a meeting the service refuses to open a sign-in, and the refusal
// reaches the page with the service's code.
TEST_F(SignVoteService, TheServicesRefusalReachesThePage)
{
    loginAndJoin(std::string());
    expectHandedOver(ctrl->getSignStartRequest(rudvane::RRSignStartReOptions()));
    SignVoteRoom::Report r;
    ASSERT_TRUE(room.next("start", r));
    EXPECT_FALSE(r.result.bSuccess);
    EXPECT_NE(r.result.iErrorCode, 0);
}

// The vote pages: the create page's address and the conference's list.
TEST_F(SignVoteService, TheVotePagesGetTheServicesAnswers)
{
    loginAndJoin("900000000001");
    expectHandedOver(ctrl->getCreateVoteUrl());
    SignVoteRoom::Report r;
    ASSERT_TRUE(room.next("voteUrl", r));
    EXPECT_TRUE(r.result.bSuccess) << r.result.iErrorCode << " " << r.result.strErrorReason;
    EXPECT_NE(r.payload.find("900000000001"), std::string::npos) << r.payload;

    expectHandedOver(ctrl->getVoteList());
    ASSERT_TRUE(room.next("votes", r));
    EXPECT_TRUE(r.result.bSuccess);
    EXPECT_NE(r.payload.find("votelist"), std::string::npos) << r.payload;
}

// The password check is answered within the call: a meeting with a
// password, one without, and one the service does not know (its refusal
// leaves "no password").
TEST_F(SignVoteService, ThePasswordCheckAsksTheService)
{
    loginAndJoin("900000000001");
    const std::string token = master()->cache()->selectRestfulLoginRsp().token;
    ASSERT_FALSE(token.empty());
    const struct
    {
        const char *number;
        bool havePwd;
    } cases[] = {{"80018002", true}, {"80018001", false}, {"99999999", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        bool havePwd = !c.havePwd;
        const RResult r = ctrl->getHavePwd(token, c.number, havePwd);
        EXPECT_TRUE(r.bSuccess) << r.iErrorCode << " " << r.strErrorReason;
        EXPECT_EQ(havePwd, c.havePwd);
    }
}

// Switching live transcription off ends the meeting's transcription notices
// at the service whatever the engine says; the request goes on the
// meeting's REST thread and names the meeting of the join.
TEST_F(SignVoteService, SwitchingTranscriptionOffUnsubscribesAtTheService)
{
    loginAndJoin("5001");
    service.http()->clearRequests();
    ctrl->setTransEnable(2);
    ASSERT_TRUE(service.http()->waitForRequests(1, 30000));
    const auto request = service.http()->requests().front();
    EXPECT_EQ(request.path, "/api/v3/confNotice/unsubscribe");
    EXPECT_NE(request.body.find("5001"), std::string::npos) << request.body;
    EXPECT_NE(request.body.find("audioToText"), std::string::npos) << request.body;
    // Switching on asks nothing of the service here: that waits for the
    // engine's acceptance.
    ctrl->setTransEnable(1);
    ctrl->setTransEnable(2);
    ASSERT_TRUE(service.http()->waitForRequests(2, 30000));
    EXPECT_EQ(service.http()->requests().back().path, "/api/v3/confNotice/unsubscribe");
}
