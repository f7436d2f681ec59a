// The push-server login of the meeting program against the local service on
// 127.0.0.1, with no login through the meeting's REST business before it (the
// meeting program is handed its login; its cached login comes only with a
// join): the push channel opens at the address the login is handed and logs
// in with the handed token, the requests made at the login carry that token,
// and what the service pushes reaches the meeting's bus. Addresses that are
// no TLS websocket address and a token the service does not know open
// nothing and break nothing.

#include "rtcbusiness/shared/components/tests/FacadeOnLocalService.h"

#include "platform/service/RPushServer.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberInterface.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberRegistry.h"
#include "testsupport/GtestWait.h"
#include "testsupport/HttpServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <algorithm>
#include <iterator>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace {

const char kWsState[] = "v2:razuvoda:rooms:ws";
const char kWsMessage[] = "v2:razuvoda:rooms:ws:msg";

// What the bus publishes on the push channel's two topics; the pushes arrive
// on the websocket's I/O thread.
class ChannelRecorder : public Zq::RRtc::RMessageSubscriberInterface
{
public:
    ChannelRecorder() { Zq::RRtc::RMessageSubscriberRegistry::instance().addSubscriber(this); }
    ~ChannelRecorder() override
    {
        Zq::RRtc::RMessageSubscriberRegistry::instance().removeSubscriber(this);
    }
    void addSubscriberEndPoint(const std::string &) override {}
    std::set<std::string> getEndPointList() override { return {kWsState, kWsMessage}; }
    bool contains(const std::string &e) override { return e == kWsState || e == kWsMessage; }
    void befor(slothjson::RMessage_t *) override {}
    void after(slothjson::RMessage_t *) override {}
    void customProcess(slothjson::RMessageResponse_t *r) override
    {
        if (!r)
            return;
        std::lock_guard<std::mutex> hold(m_lock);
        (r->header.endpoint == kWsState ? m_states : m_messages).push_back(r->data);
    }
    std::vector<std::string> states()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_states;
    }
    std::vector<std::string> messages()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_messages;
    }

private:
    std::mutex m_lock;
    std::vector<std::string> m_states;
    std::vector<std::string> m_messages;
};

// A login at the service itself, as the main program made it before it
// started the meeting program: the meeting's cache knows nothing of it.
std::string serviceToken(RLocalService &service, const char *account, const char *password)
{
    testsupport::HttpRequest req;
    req.method = "POST";
    req.path = "/api/v3/user/login";
    req.body = std::string(R"({"account":")") + account + R"(","pwd":")" + password + "\"}";
    const auto answer = service.handle(req);
    return QJsonDocument::fromJson(QByteArray::fromStdString(answer.body))
        .object()["data"]
        .toObject()["token"]
        .toString()
        .toStdString();
}

rudvane::RPushLoginInfo pushLogin(const std::string &address, const std::string &token,
                                  std::int64_t user)
{
    rudvane::RPushLoginInfo push;
    push.serverAddress = address;
    push.token = token;
    push.userId = user;
    return push;
}

// The token a request to the service carried: in its JSON body ("token", or
// the "head"'s), or in its form.
QString tokenOf(const testsupport::HttpRequest &r)
{
    const QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(r.body)).object();
    if (body.contains("token"))
        return body.value("token").toString();
    if (body.value("head").toObject().contains("token"))
        return body.value("head").toObject().value("token").toString();
    return QUrlQuery(QString::fromStdString(r.body)).queryItemValue("token");
}

} // namespace

TEST(FacadePushChannelService, TheChannelOpensLogsInAndDeliversWithTheHandedLogin)
{
    servicetest::FacadeOnLocalService on;
    ASSERT_NO_FATAL_FAILURE(on.start([](RServiceSeed &seed) {
        seed.dictionary["info"] =
            QJsonArray{QJsonObject{{"syncName", "confRate"}, {"id", 1}, {"dataStatus", 1}}};
        seed.company.insert("enableDeviceGroup", QJsonValue("1"));
    }));
    ChannelRecorder bus;
    const std::string token = serviceToken(on.service, "alice", "alice-local-1");
    ASSERT_FALSE(token.empty());
    ASSERT_TRUE(on.loginToken().empty()) << "the meeting's cache holds no login yet";
    on.service.http()->clearRequests();

    EXPECT_TRUE(
        on.facade->LogInPushServer(pushLogin(on.service.pushAddress().toStdString(), token, 1001))
            .bSuccess);
    // The service admits the socket only after a login with a token of the
    // user: an admitted socket is an answered login.
    QUENLOR_WAIT_EQ(on.service.push()->connectionsOf(1001), 1);
    QUENLOR_EXPECT_WAIT_UNTIL(!bus.states().empty());
    EXPECT_EQ(bus.states().front(), R"({"value":true})");

    // The requests of the login went out with the handed token.
    QUENLOR_WAIT_EQ(
        servicetest::FacadeOnLocalService::cache()->selectRosterGroupMemberRsp().member.member_id,
        std::string("1001"));
    QUENLOR_EXPECT_WAIT_UNTIL(!servicetest::FacadeOnLocalService::cache()
                                   ->selectDictionaryInfoRsp()
                                   .dictionaryinfo.empty());
    // The login's requests go out one after another on the REST thread: wait
    // for the last of them, not only for the answers the cache shows.
    const char *const loginPaths[] = {"/api/v3/dictionary/info", "/api/v3/addrbook/detail",
                                      "/api/v3/system/config"};
    const auto askedPaths = [&on] {
        std::multiset<std::string> paths;
        for (const testsupport::HttpRequest &r : on.service.http()->requests())
            paths.insert(r.path);
        return paths;
    };
    QUENLOR_EXPECT_WAIT_UNTIL(
        std::all_of(std::begin(loginPaths), std::end(loginPaths),
                    [paths = askedPaths()](const char *path) { return paths.count(path) > 0; }));
    for (const testsupport::HttpRequest &r : on.service.http()->requests()) {
        if (r.path != "/api/version/get") {
            EXPECT_EQ(on.service.userOfToken(tokenOf(r)), 1001) << r.path << ": " << r.body;
        }
    }
    const std::multiset<std::string> asked = askedPaths();
    for (const char *path : loginPaths)
        EXPECT_EQ(asked.count(path), 1u) << path;

    on.service.push()->push(1001, R"({"type":"SomethingNew","content":{"n":1}})");
    QUENLOR_WAIT_EQ(bus.messages().size(), std::size_t(1));
    EXPECT_EQ(bus.messages().front(), R"({"type":"SomethingNew","content":{"n":1}})");
}

// Addresses that are no TLS websocket address, or do not parse, and a token
// the service does not know: nothing is admitted, the login's requests still
// go out, and a later push login with a good address and token opens the
// channel.
TEST(FacadePushChannelService, BadAddressesAndARefusedLoginOpenNothingAndBreakNothing)
{
    struct Case
    {
        const char *name;
        std::string address; // empty: the service's push address
        bool knownToken;
    };
    const Case cases[] = {
        {"the service id", "907318", true},
        {"plain websocket", "ws://127.0.0.1:1/ws", true},
        {"https", "https://127.0.0.1:1/", true},
        {"no host", "wss://", true},
        {"broken IPv6 host", "wss://[::1:443/ws", true},
        {"unknown token", std::string(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        servicetest::FacadeOnLocalService on;
        ASSERT_NO_FATAL_FAILURE(on.start(nullptr));
        ChannelRecorder bus;
        const std::string token = serviceToken(on.service, "alice", "alice-local-1");
        const std::string good = on.service.pushAddress().toStdString();
        const std::string address = c.address.empty() ? good : c.address;
        EXPECT_TRUE(
            on.facade->LogInPushServer(pushLogin(address, c.knownToken ? token : "no-such", 1001))
                .bSuccess);
        if (c.knownToken) {
            // The requests of the login do not depend on the channel.
            QUENLOR_WAIT_EQ(servicetest::FacadeOnLocalService::cache()
                                ->selectRosterGroupMemberRsp()
                                .member.member_id,
                            std::string("1001"));
        } else {
            // The service closes the socket of every try; after a few the
            // bus hears the channel is down.
            QUENLOR_WAIT_UNTIL(!bus.states().empty() &&
                               bus.states().back() == R"({"value":false})");
        }
        EXPECT_EQ(on.service.push()->connectionsOf(1001), 0);

        EXPECT_TRUE(on.facade->LogInPushServer(pushLogin(good, token, 1001)).bSuccess);
        QUENLOR_WAIT_EQ(on.service.push()->connectionsOf(1001), 1);
    }
}
