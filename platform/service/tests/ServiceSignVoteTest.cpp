// The service's sign-in and vote operations as the RTC library calls them
// (JSON bodies, the login token in the Authorization header): a chair's
// sign-in that a second seed user joins, its state per user, the list and
// the members; and the vote create page on the service's own host.
#include "platform/service/RLocalService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh fixture, so its own data directory and service: sign-ins and polls made
// in one test cannot show up in another's lists. Requests go straight to the service's handle()
// and the tests read the JSON it answers with.
class ServiceSignVote : public ::testing::Test
{
protected:
    // The ASSERT checks matter here: a fatal failure in SetUp keeps the test body from running
    // against a service that did not start.
    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        RLocalService::Options options;
        options.dataDir = data.path();
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        QString error;
        ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
    }
    // The form body is joined without percent-encoding, so an account or password holding "&",
    // "=", "%" or "+" would not arrive as written. A refused login gives an empty string, which
    // callers check before using the token.
    QString login(const char *account, const char *password)
    {
        Zq::Http::HttpRequest r;
        r.method = "POST";
        r.path = "/api/v3/user/login";
        r.body = std::string("account=") + account + "&pwd=" + password;
        return object(service.handle(r))["data"].toObject()["token"].toString();
    }
    QJsonObject call(const std::string &path, const QJsonObject &body, const QString &token)
    {
        Zq::Http::HttpRequest r;
        r.method = "POST";
        r.path = path;
        r.body = QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString();
        // An empty token leaves the header out altogether instead of sending an empty one, so a
        // test can tell a request without a header from one with a wrong header.
        if (!token.isEmpty())
            r.headers["authorization"] = token.toStdString();
        return object(service.handle(r));
    }
    // A body that is not a JSON object becomes an empty object; lookups in it then give false,
    // zero or an empty string.
    static QJsonObject object(const Zq::Http::HttpResponse &r)
    {
        return QJsonDocument::fromJson(QByteArray::fromStdString(r.body)).object();
    }

    // Declared before the service so that it is destroyed after it: the directory is removed only
    // once the service using it is gone.
    QTemporaryDir data;
    RLocalService service;
};

} // namespace

TEST_F(ServiceSignVote, AChairsSignInThatASecondUserJoins)
{
    const QString alice = login("alice", "alice-local-1");
    const QString bob = login("bob", "bob-local-2");
    ASSERT_FALSE(alice.isEmpty());
    ASSERT_FALSE(bob.isEmpty());
    const QJsonObject conf{{"confId", "900000000001"}};

    // No token, or a wrong one: refused.
    EXPECT_FALSE(call("/api/v3/sign/getStatus", conf, QString())["isSuccess"].toBool());
    EXPECT_FALSE(call("/api/v3/sign/getStatus", conf, "forged")["isSuccess"].toBool());
    // Nothing running yet.
    EXPECT_EQ(call("/api/v3/sign/getStatus", conf, bob)["data"].toObject()["status"], "-1");
    EXPECT_FALSE(call("/api/v3/sign/add", conf, bob)["isSuccess"].toBool());

    // A copy, so that conf keeps the conference id alone for the calls that follow.
    QJsonObject start = conf;
    start["duration"] = "5";
    start["description"] = QString(40, 'd');
    const QJsonObject started = call("/api/v3/sign/start", start, alice);
    ASSERT_TRUE(started["isSuccess"].toBool());
    const QString signId = started["data"].toObject()["signId"].toString();
    ASSERT_FALSE(signId.isEmpty());
    QJsonObject state = call("/api/v3/sign/getStatus", conf, bob)["data"].toObject();
    EXPECT_EQ(state["status"], "0");
    EXPECT_EQ(state["chairName"], "Alice");
    EXPECT_EQ(state["signId"], signId);
    // Sent as the string "5" but expected back as a JSON number: toInt() on a string value would
    // give 0.
    EXPECT_EQ(state["duration"].toInt(), 5);
    // Forty characters were sent; the service keeps thirty.
    EXPECT_EQ(state["description"].toString().size(), 30);

    // Bob signs in (twice: once counts); his state is "1", Alice's "0".
    EXPECT_TRUE(call("/api/v3/sign/add", conf, bob)["isSuccess"].toBool());
    EXPECT_TRUE(call("/api/v3/sign/add", conf, bob)["isSuccess"].toBool());
    EXPECT_EQ(call("/api/v3/sign/getStatus", conf, bob)["data"].toObject()["status"], "1");
    EXPECT_EQ(call("/api/v3/sign/getStatus", conf, alice)["data"].toObject()["status"], "0");

    // Detail is asked by the sign-in's id, not the conference's. One member after Bob's two
    // sign-ins shows that the repeat added no second entry.
    const QJsonArray members =
        call("/api/v3/sign/detail", QJsonObject{{"signId", signId}}, alice)["data"]
            .toObject()["userList"]
            .toArray();
    ASSERT_EQ(members.size(), 1);
    EXPECT_EQ(members[0].toObject()["userName"], "Bob");
    EXPECT_FALSE(members[0].toObject()["signTime"].toString().isEmpty());

    EXPECT_TRUE(call("/api/v3/sign/stop", conf, alice)["isSuccess"].toBool());
    // Bob's "1" belonged to the running sign-in; once it is stopped he reads "-1" again, while the
    // ended sign-in stays in the list with its count and members.
    EXPECT_EQ(call("/api/v3/sign/getStatus", conf, bob)["data"].toObject()["status"], "-1");
    const QJsonArray list =
        call("/api/v3/sign/list", conf, alice)["data"].toObject()["signList"].toArray();
    ASSERT_EQ(list.size(), 1);
    const QJsonObject record = list[0].toObject();
    EXPECT_EQ(record["signCount"].toInt(), 1);
    EXPECT_FALSE(record["currentSign"].toBool());
    EXPECT_FALSE(record["endTime"].toString().isEmpty());
    EXPECT_EQ(record["userList"].toArray().size(), 1);
    // Another conference's list is empty; an unknown sign-in has no members.
    EXPECT_TRUE(call("/api/v3/sign/list", QJsonObject{{"confId", "1"}}, alice)["data"]
                    .toObject()["signList"]
                    .toArray()
                    .isEmpty());
    EXPECT_FALSE(
        call("/api/v3/sign/detail", QJsonObject{{"signId", "nope"}}, alice)["isSuccess"].toBool());
}

TEST_F(ServiceSignVote, TheVotePagesAreOnTheServicesHost)
{
    const QString alice = login("alice", "alice-local-1");
    // The id holds "&" on purpose: left unescaped, the query would split into confId=9 and a
    // separate x. Escaped, it reads confId=9%26x.
    const QJsonObject created =
        call("/api/v3/vote/create_url", QJsonObject{{"confId", "9&x"}}, alice);
    ASSERT_TRUE(created["isSuccess"].toBool());
    const QUrl url(created["data"].toObject()["createUrl"].toString());
    EXPECT_EQ(url.scheme(), "https");
    EXPECT_EQ(url.host(), QUrl(service.address()).host());
    EXPECT_EQ(url.port(), QUrl(service.address()).port());
    EXPECT_EQ(url.query(QUrl::FullyEncoded), "confId=9%26x");
    const QJsonObject listed = call("/api/v3/vote/list", QJsonObject{{"confId", "9"}}, alice);
    // Checked with isArray() because toArray() would turn a missing field into an empty array too;
    // a conference without polls must still answer with a list.
    EXPECT_TRUE(listed["data"].toObject()["data"].isArray());
    EXPECT_FALSE(call("/api/v3/vote/list", QJsonObject{}, QString())["isSuccess"].toBool());
}

// Every logged-in operation, not only the sign-in ones, knows its caller by
// the Authorization header, or by the "token" of a request without one.
TEST_F(ServiceSignVote, ALoggedInOperationTakesTheHeaderOrTheToken)
{
    const QString alice = login("alice", "alice-local-1");
    ASSERT_FALSE(alice.isEmpty());
    // The last row fixes the precedence: a header that is present decides alone, so a good token
    // in the body does not rescue a forged one.
    const struct
    {
        const char *what;
        QString header, token;
        bool served;
    } cases[] = {
        {"the header", alice, QString(), true},
        {"the header as a bearer", QStringLiteral("Bearer ") + alice, QString(), true},
        {"the token", QString(), alice, true},
        {"neither", QString(), QString(), false},
        {"a forged header over a good token", QStringLiteral("forged"), alice, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QJsonObject body;
        if (!c.token.isEmpty())
            body["token"] = c.token;
        const QJsonObject o = call("/api/v3/record/signId", body, c.header);
        EXPECT_EQ(o["isSuccess"].toBool(), c.served);
        if (c.served)
            EXPECT_FALSE(o["data"].toObject()["signId"].toString().isEmpty());
        else
            EXPECT_EQ(o["errorCode"].toInt(), 30001);
    }
}
