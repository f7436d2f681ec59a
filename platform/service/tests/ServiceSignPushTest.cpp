// The service's sign-in and poll notices on its push channel: those in the meeting
// (joined, or the chair who opened the sign-in) hear its start, each
// sign-in and its end, in that order, as the terminal clients read them; a
// user logged in but not in the meeting hears nothing of it.
#include "platform/service/RCallTicket.h"
#include "platform/service/RLocalService.h"
#include "platform/service/RServiceCaptions.h"
#include "platform/tls/RTlsPolicy.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

class ServiceSignPush : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        RLocalService::Options options;
        options.dataDir = data.path();
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        QString error;
        ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
    }
    QString login(const char *account, const char *password)
    {
        Zq::Http::HttpRequest r;
        r.method = "POST";
        r.path = "/api/v3/user/login";
        r.body = std::string("account=") + account + "&pwd=" + password;
        return object(service.handle(r))["data"].toObject()["token"].toString();
    }
    QJsonObject call(const std::string &path, QJsonObject body, const QString &token)
    {
        body.insert("confId", "5001");
        Zq::Http::HttpRequest r;
        r.method = "POST";
        r.path = path;
        r.body = QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString();
        r.headers["authorization"] = token.toStdString();
        return object(service.handle(r));
    }
    static QJsonObject object(const Zq::Http::HttpResponse &r)
    {
        return QJsonDocument::fromJson(QByteArray::fromStdString(r.body)).object();
    }

    // One user's push channel and the notices' types it received after the
    // greeting.
    struct Channel
    {
        QWebSocket socket;
        QList<QJsonObject> received;
        QStringList types() const
        {
            QStringList out;
            for (const QJsonObject &o : received)
                if (o.value("type").toString() != QLatin1String("connected"))
                    out << o.value("type").toString();
            return out;
        }
    };
    std::unique_ptr<Channel> open(const QString &token)
    {
        auto c = std::make_unique<Channel>();
        // The service's own CA trusted, verification left on.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(QSslCertificate::fromPath(service.caFile()));
        c->socket.setSslConfiguration(tls);
        Channel *raw = c.get();
        QObject::connect(&c->socket, &QWebSocket::textMessageReceived, [raw](const QString &t) {
            raw->received.append(QJsonDocument::fromJson(t.toUtf8()).object());
        });
        c->socket.open(QUrl(service.pushAddress() + QStringLiteral("?token=") + token));
        EXPECT_TRUE(QTest::qWaitFor([raw] { return !raw->received.isEmpty(); }, 30000))
            << "no greeting on the push channel";
        return c;
    }

    QTemporaryDir data;
    RLocalService service;
};

} // namespace

TEST_F(ServiceSignPush, OnlyThoseInTheMeetingHearOfItsSignIn)
{
    const QString alice = login("alice", "alice-local-1");
    const QString bob = login("bob", "bob-local-2");
    const QString carol = login("carol", "carol-local-3");
    ASSERT_TRUE(call("/api/v3/conference/joinmeeting", {}, bob)["isSuccess"].toBool());
    auto alices = open(alice);
    auto bobs = open(bob);
    auto carols = open(carol);

    QJsonObject start{{"duration", "-1"}, {"description", "Roll <call>"}};
    ASSERT_TRUE(call("/api/v3/sign/start", start, alice)["isSuccess"].toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return bobs->types() == QStringList{"SignStart"}; }, 30000))
        << bobs->types().join(',').toStdString();
    const QJsonObject notice = bobs->received.last().value("data").toObject();
    EXPECT_EQ(notice.value("confid").toString(), QStringLiteral("5001"));
    EXPECT_EQ(notice.value("chairName").toString(), QStringLiteral("Alice"));
    EXPECT_EQ(notice.value("description").toString(), QStringLiteral("Roll <call>"));
    EXPECT_EQ(notice.value("duration").toInt(), -1);
    EXPECT_FALSE(notice.value("signId").toString().isEmpty());

    ASSERT_TRUE(call("/api/v3/sign/add", {}, bob)["isSuccess"].toBool());
    // Signing in again counts once and tells nobody again.
    ASSERT_TRUE(call("/api/v3/sign/add", {}, bob)["isSuccess"].toBool());
    ASSERT_TRUE(call("/api/v3/sign/stop", {}, alice)["isSuccess"].toBool());
    const QStringList road{"SignStart", "SignAdd", "SignStop"};
    ASSERT_TRUE(QTest::qWaitFor([&] { return bobs->types() == road; }, 30000))
        << bobs->types().join(',').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return alices->types() == road; }, 30000))
        << alices->types().join(',').toStdString();
    EXPECT_EQ(bobs->received[2].value("data").toObject().value("userName").toString(),
              QStringLiteral("Bob"));

    // Carol was never in the meeting: the first notice she hears is her own
    // sign-in, once she is.
    ASSERT_TRUE(call("/api/v3/sign/start", start, alice)["isSuccess"].toBool());
    ASSERT_TRUE(call("/api/v3/conference/joinmeeting", {}, carol)["isSuccess"].toBool());
    ASSERT_TRUE(call("/api/v3/sign/add", {}, carol)["isSuccess"].toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !carols->types().isEmpty(); }, 30000));
    EXPECT_EQ(carols->types().first(), QStringLiteral("SignAdd"))
        << carols->types().join(',').toStdString();
}

// The poll pages on the service's host, as the poll window's web view
// opens them with the user's token: made on the create page, started on
// its maker's manage page (no one else's), answered once on the vote page;
// a user's text never reaches a page as markup.
TEST_F(ServiceSignPush, ThePollPagesRunAPollFromMakingToAnswer)
{
    const QString alice = login("alice", "alice-local-1");
    const QString bob = login("bob", "bob-local-2");
    ASSERT_TRUE(call("/api/v3/conference/joinmeeting", {}, bob)["isSuccess"].toBool());
    auto bobs = open(bob);
    auto alices = open(alice);
    const auto get = [&](const QString &address) {
        const QUrl url(address);
        Zq::Http::HttpRequest r;
        r.method = "GET";
        r.path = url.path().toStdString();
        r.query = url.query(QUrl::FullyEncoded).toStdString();
        return QString::fromStdString(service.handle(r).body);
    };
    const auto post = [&](const char *path, const QUrlQuery &form) {
        Zq::Http::HttpRequest r;
        r.method = "POST";
        r.path = path;
        r.body = form.query(QUrl::FullyEncoded).toStdString();
        return QString::fromStdString(service.handle(r).body);
    };
    const auto with = [](const QString &token, const QString &id = QString()) {
        QUrlQuery q;
        q.addQueryItem("token", QString::fromLatin1(QUrl::toPercentEncoding(token)));
        q.addQueryItem("confId", "5001");
        if (!id.isEmpty())
            q.addQueryItem("id", id);
        return q;
    };

    // The create page the service hands out, opened with Alice's token.
    const QString createUrl =
        call("/api/v3/vote/create_url", {}, alice)["data"].toObject()["createUrl"].toString();
    QUrl create(createUrl);
    QUrlQuery withToken(create);
    withToken.addQueryItem("token", QString::fromLatin1(QUrl::toPercentEncoding(alice)));
    create.setQuery(withToken);
    EXPECT_TRUE(get(create.toString()).contains("name=\"surveyName\""));
    QUrlQuery made = with(alice);
    made.addQueryItem("surveyName", "<script>alert(1)</script>");
    made.addQueryItem("option1", "noodles");
    made.addQueryItem("option2", "rice");
    const QString madePage = post("/vote/page/create", made);
    ASSERT_TRUE(madePage.contains("<p id=\"outcome\">The poll is made")) << madePage.toStdString();
    // Its maker's window is sent back to the list, where it is started.
    ASSERT_TRUE(QTest::qWaitFor([&] { return alices->types() == QStringList{"back"}; }, 30000))
        << alices->types().join(',').toStdString();

    // Listed with its pages' addresses; the names stay text.
    const QJsonObject listed = call("/api/v3/vote/list", {}, alice)["data"].toObject();
    ASSERT_EQ(listed["data"].toArray().size(), 1);
    const QJsonObject poll = listed["data"].toArray()[0].toObject();
    const QString id = poll["id"].toString();
    // Bob's list offers him no manage page of Alice's poll, only its vote
    // page; the manage page itself refuses him all the same.
    const QJsonObject bobsRow =
        call("/api/v3/vote/list", {}, bob)["data"].toObject()["data"].toArray()[0].toObject();
    EXPECT_EQ(bobsRow["opUrl"].toString(), QString());
    EXPECT_EQ(bobsRow["voteUrl"].toString(), poll["voteUrl"].toString());
    QUrl manage(poll["opUrl"].toString());
    QUrlQuery manageQuery(manage);
    manageQuery.addQueryItem("token", QString::fromLatin1(QUrl::toPercentEncoding(bob)));
    manage.setQuery(manageQuery);
    const QString notHis = get(manage.toString());
    EXPECT_TRUE(notHis.contains("Only the poll's maker")) << notHis.toStdString();
    EXPECT_FALSE(notHis.contains("<script>"));
    EXPECT_TRUE(notHis.contains("&lt;script&gt;"));

    // Alice starts it on her manage page: Bob hears of it.
    QUrlQuery start = with(alice, id);
    start.addQueryItem("op", "start");
    EXPECT_TRUE(post("/vote/page/manage", start).contains("data-state=\"1\""));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bobs->types() == QStringList{"startVote"}; }, 30000))
        << bobs->types().join(',').toStdString();

    // Bob answers once; the second answer is refused on the page.
    QUrlQuery answer = with(bob, id);
    answer.addQueryItem("option", "noodles");
    EXPECT_TRUE(post("/vote/page/vote", answer).contains("<p id=\"outcome\">Your vote is counted"));
    const QString again = post("/vote/page/vote", answer);
    EXPECT_TRUE(again.contains("You have answered already")) << again.toStdString();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return bobs->types() == (QStringList{"startVote", "back"});
        },
        30000))
        << bobs->types().join(',').toStdString();
    // Without a token no page is served.
    EXPECT_FALSE(post("/vote/page/vote", QUrlQuery()).contains("<form"));
}

// Its maker alone deletes a poll, from its manage page too: it leaves the
// list and everyone in the meeting hears "deleteVote" with its id.
// A poll is a question with two to ten options, single or multiple choice:
// made on the create page, voted on the vote page by choosing, its results
// on the manage page and, once voted or ended, on the vote page, each page
// in the language its viewer asks for.
TEST_F(ServiceSignPush, APollOfOptionsIsVotedByChoosingAndShowsItsResults)
{
    const QString alice = login("alice", "alice-local-1");
    const QString bob = login("bob", "bob-local-2");
    const QString carol = login("carol", "carol-local-3");
    const auto page = [&](const char *method, const char *path, QUrlQuery form,
                          const QString &token, const char *language = "en-US,en;q=0.9") {
        form.addQueryItem("token", QString::fromLatin1(QUrl::toPercentEncoding(token)));
        form.addQueryItem("confId", "5001");
        Zq::Http::HttpRequest r;
        r.method = method;
        r.path = path;
        r.headers["accept-language"] = language;
        (r.method == "GET" ? r.query : r.body) = form.query(QUrl::FullyEncoded).toStdString();
        return QString::fromStdString(service.handle(r).body);
    };
    const auto form = [](std::initializer_list<std::pair<const char *, const char *>> items) {
        QUrlQuery q;
        for (const auto &[key, value] : items)
            q.addQueryItem(key, QString::fromUtf8(value));
        return q;
    };

    // The create page offers ten option fields and the choice of several.
    const QString empty = page("GET", "/vote/page/create", {}, alice);
    EXPECT_TRUE(empty.contains("name=\"option10\"")) << empty.toStdString();
    EXPECT_FALSE(empty.contains("name=\"option11\""));
    EXPECT_TRUE(empty.contains("name=\"multiple\""));

    // What the create operation refuses, and what it keeps.
    struct Made
    {
        const char *what;
        QJsonObject asked;
        int code;
    };
    const std::vector<Made> refused = {
        {"no options", {{"surveyName", "Lunch"}}, 32006},
        {"one option", {{"surveyName", "Lunch"}, {"option1", "rice"}}, 32006},
        {"one option twice",
         {{"surveyName", "Lunch"}, {"option1", "rice"}, {"option3", " rice "}},
         32006},
        {"blank options", {{"surveyName", "Lunch"}, {"option1", " "}, {"option2", ""}}, 32006},
        {"no question", {{"option1", "a"}, {"option2", "b"}}, 32001},
    };
    for (const Made &m : refused) {
        const QJsonObject answer = call("/api/v3/vote/create", m.asked, alice);
        EXPECT_FALSE(answer["isSuccess"].toBool()) << m.what;
        EXPECT_EQ(answer["errorCode"].toInt(), m.code) << m.what;
    }
    // A refused page keeps what was typed and says why.
    const QString kept = page("POST", "/vote/page/create",
                              form({{"surveyName", "Lunch"}, {"option1", "rice"}}), alice);
    EXPECT_TRUE(kept.contains("Give two to ten different options.")) << kept.toStdString();
    EXPECT_TRUE(kept.contains("value=\"Lunch\"") && kept.contains("value=\"rice\""));

    // Single choice, options given with gaps between them.
    const QString single = page("POST", "/vote/page/create",
                                form({{"surveyName", "Lunch"},
                                      {"option1", "noodles"},
                                      {"option4", "rice"},
                                      {"option10", "<b>soup</b>"}}),
                                alice);
    ASSERT_TRUE(single.contains("The poll is made")) << single.toStdString();
    const QString one = call("/api/v3/vote/list", {}, alice)["data"]
                            .toObject()["data"]
                            .toArray()[0]
                            .toObject()["id"]
                            .toString();
    ASSERT_TRUE(call("/api/v3/vote/create",
                     {{"surveyName", "Days"},
                      {"option1", "Mon"},
                      {"option2", "Tue"},
                      {"option3", "Wed"},
                      {"multiple", "1"}},
                     alice)["isSuccess"]
                    .toBool());
    const QString several = call("/api/v3/vote/list", {}, alice)["data"]
                                .toObject()["data"]
                                .toArray()[1]
                                .toObject()["id"]
                                .toString();
    const auto of = [&](const QString &id, QUrlQuery q) {
        q.addQueryItem("id", id);
        return q;
    };

    // Before the start the vote page offers nothing to choose.
    EXPECT_FALSE(page("GET", "/vote/page/vote", of(one, {}), bob).contains("type=\"radio\""));
    for (const QString &id : {one, several})
        ASSERT_TRUE(page("POST", "/vote/page/manage", of(id, form({{"op", "start"}})), alice)
                        .contains("The poll is running."));

    // A single-choice poll offers radio buttons, a multiple one check boxes;
    // the options stay text.
    const QString radios = page("GET", "/vote/page/vote", of(one, {}), bob);
    EXPECT_EQ(radios.count("type=\"radio\""), 3) << radios.toStdString();
    EXPECT_TRUE(radios.contains("&lt;b&gt;soup&lt;/b&gt;"));
    EXPECT_FALSE(radios.contains("<b>soup</b>"));
    EXPECT_EQ(page("GET", "/vote/page/vote", of(several, {}), bob).count("type=\"checkbox\""), 3);

    // What the vote page refuses.
    struct Vote
    {
        const char *what;
        QString id;
        QUrlQuery chosen;
        const char *says;
    };
    const std::vector<Vote> votes = {
        {"nothing chosen", one, {}, "Choose an option."},
        {"an option the poll does not have", one, form({{"option", "pizza"}}), "Choose an option."},
        {"two on a single-choice poll", one, form({{"choice1", "1"}, {"choice2", "1"}}),
         "Choose one option only."},
    };
    for (const Vote &v : votes)
        EXPECT_TRUE(page("POST", "/vote/page/vote", of(v.id, v.chosen), bob).contains(v.says))
            << v.what;

    // Bob and Carol vote by choosing; the results count them.
    ASSERT_TRUE(page("POST", "/vote/page/vote", of(one, form({{"option", "rice"}})), bob)
                    .contains("Your vote is counted."));
    ASSERT_TRUE(page("POST", "/vote/page/vote", of(one, form({{"option", "rice"}})), carol)
                    .contains("Your vote is counted."));
    const QString afterBoth = page("POST", "/vote/page/vote",
                                   of(several, form({{"choice1", "1"}, {"choice3", "1"}})), bob);
    EXPECT_TRUE(afterBoth.contains("Your vote is counted.")) << afterBoth.toStdString();
    EXPECT_TRUE(afterBoth.contains("id=\"count1\">1<") && afterBoth.contains("id=\"count2\">0<") &&
                afterBoth.contains("id=\"count3\">1<"))
        << afterBoth.toStdString();
    // Voted: the page shows the results, with no second ballot.
    const QString voted = page("GET", "/vote/page/vote", of(one, {}), bob);
    EXPECT_FALSE(voted.contains("type=\"radio\""));
    EXPECT_TRUE(voted.contains("id=\"count2\">2<") && voted.contains("2 voted"))
        << voted.toStdString();

    // The maker's page shows the results while it runs, and ends it; then
    // every viewer sees the results, in Chinese when asked in Chinese.
    const QString managed = page("GET", "/vote/page/manage", of(one, {}), alice);
    EXPECT_TRUE(managed.contains("id=\"count1\">0<") && managed.contains("id=\"count2\">2<"))
        << managed.toStdString();
    ASSERT_TRUE(page("POST", "/vote/page/manage", of(one, form({{"op", "end"}})), alice)
                    .contains("The poll has ended."));
    const QString ended = page("GET", "/vote/page/vote", of(one, {}), alice, "zh-CN,zh;q=0.9");
    EXPECT_TRUE(ended.contains("已结束")) << ended.toStdString();
    EXPECT_TRUE(ended.contains("2 人已投票"));
    EXPECT_TRUE(ended.contains("lang=\"zh-CN\""));
    EXPECT_FALSE(ended.contains("type=\"radio\""));
}

TEST_F(ServiceSignPush, APollItsMakerDeletesLeavesTheListAndIsAnnounced)
{
    const QString alice = login("alice", "alice-local-1");
    const QString bob = login("bob", "bob-local-2");
    ASSERT_TRUE(call("/api/v3/conference/joinmeeting", {}, bob)["isSuccess"].toBool());
    auto bobs = open(bob);
    QStringList polls;
    for (const char *name : {"Lunch", "Dinner"}) {
        const QJsonObject made =
            call("/api/v3/vote/create",
                 {{"surveyName", name}, {"option1", "yes"}, {"option2", "no"}}, alice);
        ASSERT_TRUE(made["isSuccess"].toBool());
        polls << made["data"].toObject()["id"].toString();
    }
    ASSERT_TRUE(call("/api/v3/vote/start", {{"id", polls[0]}}, alice)["isSuccess"].toBool());

    const struct
    {
        const char *what;
        QString id;
        const QString *by;
        int code; // 0: deleted
    } cases[] = {
        {"by another", polls[0], &bob, 32003},
        {"unknown poll", QStringLiteral("poll-99"), &alice, 32002},
        {"running, by its maker", polls[0], &alice, 0},
        {"again", polls[0], &alice, 32002},
    };
    for (const auto &c : cases) {
        const QJsonObject answer = call("/api/v3/vote/delete", {{"id", c.id}}, *c.by);
        EXPECT_EQ(answer["isSuccess"].toBool(), c.code == 0) << c.what;
        if (c.code) {
            EXPECT_EQ(answer["errorCode"].toInt(), c.code) << c.what;
        }
    }
    // From the manage page, not yet started.
    Zq::Http::HttpRequest r;
    r.method = "POST";
    r.path = "/vote/page/manage";
    QUrlQuery form;
    form.addQueryItem("token", QString::fromLatin1(QUrl::toPercentEncoding(alice)));
    form.addQueryItem("confId", "5001");
    form.addQueryItem("id", polls[1]);
    form.addQueryItem("op", "delete");
    r.body = form.query(QUrl::FullyEncoded).toStdString();
    const QString deleted = QString::fromStdString(service.handle(r).body);
    EXPECT_TRUE(deleted.contains("<p id=\"outcome\">The poll is deleted.</p>"))
        << deleted.toStdString();

    EXPECT_TRUE(
        call("/api/v3/vote/list", {}, alice)["data"].toObject()["data"].toArray().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return bobs->types() == (QStringList{"startVote", "deleteVote", "deleteVote"});
        },
        30000))
        << bobs->types().join(',').toStdString();
    EXPECT_EQ(bobs->received.last()["data"].toObject()["surveyId"].toString(), polls[1]);
    EXPECT_EQ(bobs->received.last()["data"].toObject()["confid"].toString(), "5001");
}

// Signing in, making a poll or answering one does not put someone who never
// joined the meeting among those who hear its notices: Carol signs in, makes
// a poll and answers while outside it and hears only what is given back to
// her (her window sent back to the list after the poll she made and after
// each answer).
TEST_F(ServiceSignPush, AnOutsiderWhoTakesPartHearsOnlyHerOwnAnswers)
{
    const QString alice = login("alice", "alice-local-1");
    const QString bob = login("bob", "bob-local-2");
    const QString carol = login("carol", "carol-local-3");
    ASSERT_TRUE(call("/api/v3/conference/joinmeeting", {}, bob)["isSuccess"].toBool());
    auto bobs = open(bob);
    auto carols = open(carol);

    ASSERT_TRUE(call("/api/v3/sign/start", {{"duration", "-1"}}, alice)["isSuccess"].toBool());
    ASSERT_TRUE(call("/api/v3/sign/add", {}, carol)["isSuccess"].toBool());
    ASSERT_TRUE(call("/api/v3/sign/stop", {}, alice)["isSuccess"].toBool());
    QStringList polls;
    for (const QString &maker : {carol, alice}) {
        const QJsonObject made =
            call("/api/v3/vote/create",
                 {{"surveyName", "Lunch"}, {"option1", "noodles"}, {"option2", "rice"}}, maker);
        ASSERT_TRUE(made["isSuccess"].toBool());
        polls << made["data"].toObject()["id"].toString();
    }
    for (const auto &[poll, maker] : {std::pair{polls[0], carol}, std::pair{polls[1], alice}})
        ASSERT_TRUE(call("/api/v3/vote/start", {{"id", poll}}, maker)["isSuccess"].toBool());
    const QJsonObject answer{{"id", polls[1]}, {"option", "noodles"}};
    ASSERT_TRUE(call("/api/v3/vote/answer", answer, carol)["isSuccess"].toBool());
    ASSERT_TRUE(call("/api/v3/vote/end", {{"id", polls[1]}}, alice)["isSuccess"].toBool());
    ASSERT_TRUE(
        call("/api/v3/vote/answer", {{"id", polls[0]}, {"option", "rice"}}, carol)["isSuccess"]
            .toBool());

    // Bob, in the meeting, hears all of it; Carol her poll and her two
    // answers given back alone.
    const QStringList road{"SignStart", "SignAdd", "SignStop", "startVote", "startVote", "endVote"};
    ASSERT_TRUE(QTest::qWaitFor([&] { return bobs->types() == road; }, 30000))
        << bobs->types().join(',').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return carols->types().size() >= 3; }, 30000))
        << carols->types().join(',').toStdString();
    EXPECT_EQ(carols->types(), (QStringList{"back", "back", "back"}))
        << carols->types().join(',').toStdString();
}

// The call server's captions of its scene: posted by its own poster, signed
// with the tickets' key, they reach as the speech-to-text notice those in
// the meeting who follow it, and nobody else; a caption signed otherwise, or
// altered on its way, is refused and told to nobody.
TEST_F(ServiceSignPush, TheCallServersCaptionsReachOnlyThoseWhoFollowTheSpeechToText)
{
    const QString alice = login("alice", "alice-local-1");
    const QString bob = login("bob", "bob-local-2");
    ASSERT_TRUE(call("/api/v3/conference/joinmeeting", {}, alice)["isSuccess"].toBool());
    ASSERT_TRUE(call("/api/v3/conference/joinmeeting", {}, bob)["isSuccess"].toBool());
    ASSERT_TRUE(call("/api/v3/confNotice/subscribe", {{"type", "audioToText"}}, alice)["isSuccess"]
                    .toBool());
    // Bob followed it and no more.
    ASSERT_TRUE(
        call("/api/v3/confNotice/subscribe", {{"type", "audioToText"}}, bob)["isSuccess"].toBool());
    ASSERT_TRUE(call("/api/v3/confNotice/unsubscribe", {{"type", "audioToText"}}, bob)["isSuccess"]
                    .toBool());
    auto alices = open(alice);
    auto bobs = open(bob);
    ASSERT_EQ(RServiceCaptions::address(data.path()), service.address());

    QByteArray key;
    QString error;
    ASSERT_TRUE(RCallTicket::ensureKey(data.path(), key, error)) << qPrintable(error);
    const RServiceCaptions::Caption said{"5001", "Ada Loopback", "Hello <b>everyone</b>", true};
    const auto post = [&](const QByteArray &body) {
        Zq::Http::HttpRequest r;
        r.method = "POST";
        r.path = RServiceCaptions::route();
        r.body = body.toStdString();
        return object(service.handle(r));
    };
    // Signed with another key, and the right signature on other words.
    const QJsonObject forged = post(RServiceCaptions::body("another key", said));
    EXPECT_FALSE(forged["isSuccess"].toBool());
    QJsonObject altered = QJsonDocument::fromJson(RServiceCaptions::body(key, said)).object();
    altered["speech"] = "Something else";
    EXPECT_FALSE(post(QJsonDocument(altered).toJson())["isSuccess"].toBool());
    QJsonObject unfinished = QJsonDocument::fromJson(RServiceCaptions::body(key, said)).object();
    unfinished["isFinal"] = "0";
    EXPECT_FALSE(post(QJsonDocument(unfinished).toJson())["isSuccess"].toBool());

    // The call server's poster, over HTTPS to the address the service left.
    Zq::Tls::setExtraCaFile(service.caFile().toStdString());
    RServiceCaptions::Poster poster(data.path(), key);
    poster.post(said);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return alices->types().contains("NoticeConvertWrite"); }, 30000))
        << alices->types().join(',').toStdString();
    EXPECT_EQ(alices->types(), QStringList{"NoticeConvertWrite"});
    const QJsonValue content = alices->received.last().value("content");
    ASSERT_TRUE(content.isString());
    const QJsonObject caption = QJsonDocument::fromJson(content.toString().toUtf8()).object();
    EXPECT_EQ(caption, (QJsonObject{{"confid_str", "5001"},
                                    {"speech", "Hello <b>everyone</b>"},
                                    {"tername", "Ada Loopback"},
                                    {"isFinal", true}}));
    // Bob hears the next notice of the meeting first: no caption before it.
    ASSERT_TRUE(call("/api/v3/sign/start", {{"duration", "-1"}}, alice)["isSuccess"].toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bobs->types().isEmpty(); }, 30000));
    EXPECT_EQ(bobs->types(), QStringList{"SignStart"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return poster.answered() == 1; }, 30000));
    Zq::Tls::setExtraCaFile(std::string());
}
