// The service's audience of a conference: whoever raised a hand there is
// listed, with the hand's state, until the chair accepts them into the room;
// a refusal or the member's own cancel lowers the hand; another conference's
// list is its own. Only the meeting's owner answers hands or sets the switch,
// and a request naming no meeting, or carrying ids that are no numbers, is
// refused and changes nothing.
#include "platform/service/RLocalService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

class ServiceAudience : public ::testing::Test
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
        for (const auto &[account, password] :
             {std::pair<std::string, std::string>{"alice", "alice-local-1"},
              {"bob", "bob-local-2"},
              {"carol", "carol-local-3"}}) {
            tokens[account] =
                call("/api/v3/user/login", "account=" + account + "&pwd=" + password)["data"]
                    .toObject()["token"]
                    .toString()
                    .toStdString();
            ASSERT_FALSE(tokens[account].empty()) << account;
        }
    }
    // A form request as the RTC library sends them.
    QJsonObject call(const std::string &path, const std::string &form)
    {
        Zq::Http::HttpRequest r;
        r.method = "POST";
        r.path = path;
        r.body = form;
        return QJsonDocument::fromJson(QByteArray::fromStdString(service.handle(r).body)).object();
    }
    QJsonObject as(const std::string &who, const char *operation, const std::string &confId,
                   const std::string &extra = std::string())
    {
        return call(std::string("/api/v3/audient/") + operation,
                    "appId=app&confId=" + confId + "&token=" + tokens[who] + extra);
    }
    // The listed members as "userId:hand", and the count the list gives.
    std::string listed(const std::string &confId, QString *count = nullptr)
    {
        const QJsonObject answer = as("alice", "list", confId, "&terId=7");
        EXPECT_EQ(answer["code"].toString(), "200");
        const QJsonObject data = answer["data"].toObject();
        if (count)
            *count = data["count"].toString();
        std::string out;
        for (const QJsonValue &v : data["list"].toArray()) {
            const QJsonObject m = v.toObject();
            out += (out.empty() ? "" : " ") + m["userId"].toString().toStdString() + ":" +
                   m["isHandup"].toString().toStdString();
        }
        return out;
    }

    QTemporaryDir data;
    RLocalService service;
    std::map<std::string, std::string> tokens;
};

} // namespace

TEST_F(ServiceAudience, RaisedHandsAreListedUntilTheChairAcceptsThem)
{
    QString count;
    EXPECT_EQ(listed("5001", &count), "");
    EXPECT_EQ(count, "0");
    const struct
    {
        const char *name;
        const char *who;
        const char *operation;
        const char *extra;
        const char *list; // of meeting 5001 afterwards
    } steps[] = {
        {"bob raises his hand", "bob", "askForPresidium", "&deviceInfo=pc", "1002:1"},
        {"carol raises hers", "carol", "askForPresidium", "", "1002:1 1003:1"},
        {"bob lowers his", "bob", "cancelForPresidium", "", "1002:0 1003:1"},
        {"a cancel by one never listed adds nobody", "alice", "cancelForPresidium", "",
         "1002:0 1003:1"},
        {"bob raises it again", "bob", "askForPresidium", "", "1002:1 1003:1"},
        {"the chair refuses bob", "alice", "refuseToPresidium", "&userIds=1002&terId=7",
         "1002:0 1003:1"},
        {"the chair accepts carol and a stranger", "alice", "acceptToPresidium",
         "&userIds=1003,4242&terId=7", "1002:0"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(as(step.who, step.operation, "5001", step.extra)["code"].toString(), "200");
        EXPECT_EQ(listed("5001"), step.list);
    }
    EXPECT_EQ(listed("5001", &count), "1002:0");
    EXPECT_EQ(count, "1");
    // Each conference has its own audience.
    EXPECT_EQ(listed("5002"), "");
    // A listed member carries the name and device the service knows.
    const QJsonObject member =
        as("alice", "list", "5001")["data"].toObject()["list"].toArray().at(0).toObject();
    EXPECT_EQ(member["terName"].toString(), "Bob");
    EXPECT_EQ(member["deviceInfo"].toString(), "pc");
    EXPECT_FALSE(member["joinTime"].toString().isEmpty());
}

// The switch over raised hands: a conference reads what was last set there
// ("0" before anyone set it), and another conference keeps its own.
TEST_F(ServiceAudience, TheHandsSwitchReadsWhatWasLastSet)
{
    const auto state = [this](const char *who, const char *operation, const std::string &confId,
                              const std::string &extra = std::string()) {
        const QJsonObject a = as(who, operation, confId, extra);
        return a["code"].toString().toStdString() + ":" +
               a["data"].toObject()["askForPresidiumStatus"].toString().toStdString();
    };
    const struct
    {
        const char *name;
        const char *who;
        const char *operation;
        const char *confId;
        const char *extra;
        const char *answer;
        const char *read; // of that conference afterwards, by bob
    } steps[] = {
        {"nothing set yet", "bob", "getAskForPresidiumStatus", "5001", "", "200:0", "200:0"},
        {"the chair opens it", "alice", "setAskForPresidiumStatus", "5001",
         "&askForPresidiumStatus=1&terId=7", "200:1", "200:1"},
        {"another conference is its own", "bob", "getAskForPresidiumStatus", "5002", "", "200:0",
         "200:0"},
        {"another value is kept as given", "alice", "setAskForPresidiumStatus", "5001",
         "&askForPresidiumStatus=2&terId=7", "200:2", "200:2"},
        {"the chair closes it", "alice", "setAskForPresidiumStatus", "5001",
         "&askForPresidiumStatus=0&terId=7", "200:0", "200:0"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(state(step.who, step.operation, step.confId, step.extra), step.answer);
        EXPECT_EQ(state("bob", "getAskForPresidiumStatus", step.confId), step.read);
    }
}

TEST_F(ServiceAudience, OnlyTheOwnerAnswersAndBadRequestsChangeNothing)
{
    const auto code = [this](const char *who, const char *operation, const std::string &confId,
                             const std::string &extra) {
        return as(who, operation, confId, extra)["code"].toString().toStdString();
    };
    const auto switchOf = [this](const std::string &confId) {
        return as("bob", "getAskForPresidiumStatus", confId)["data"]
            .toObject()["askForPresidiumStatus"]
            .toString()
            .toStdString();
    };
    const struct
    {
        const char *name;
        const char *who;
        const char *operation;
        const char *confId;
        const char *extra;
        const char *code;
        const char *list;       // of meeting 5001 afterwards
        const char *handSwitch; // of meeting 5001 afterwards
    } steps[] = {
        {"bob raises his hand", "bob", "askForPresidium", "5001", "", "200", "1002:1", "0"},
        {"carol, no owner, accepts him", "carol", "acceptToPresidium", "5001", "&userIds=1002",
         "40003", "1002:1", "0"},
        {"bob refuses himself", "bob", "refuseToPresidium", "5001", "&userIds=1002", "40003",
         "1002:1", "0"},
        {"carol opens the switch", "carol", "setAskForPresidiumStatus", "5001",
         "&askForPresidiumStatus=1", "40003", "1002:1", "0"},
        {"the owner's answer with an id that is no number", "alice", "acceptToPresidium", "5001",
         "&userIds=1002,x", "40001", "1002:1", "0"},
        {"the owner's switch state that is no number", "alice", "setAskForPresidiumStatus", "5001",
         "&askForPresidiumStatus=on", "40001", "1002:1", "0"},
        {"a hand raised in no meeting", "carol", "askForPresidium", "9999", "", "40004", "1002:1",
         "0"},
        {"a hand raised without a meeting", "carol", "askForPresidium", "", "", "40004", "1002:1",
         "0"},
        {"a cancel in no meeting", "bob", "cancelForPresidium", "9999", "", "40004", "1002:1", "0"},
        {"the owner answers in no meeting", "alice", "refuseToPresidium", "9999", "&userIds=1002",
         "40004", "1002:1", "0"},
        {"a hand raised by the meeting's other number is in the same list", "carol",
         "askForPresidium", "80018001", "", "200", "1002:1 1003:1", "0"},
        {"the owner opens the switch by the other number", "alice", "setAskForPresidiumStatus",
         "80018001", "&askForPresidiumStatus=1", "200", "1002:1 1003:1", "1"},
        {"the owner accepts bob", "alice", "acceptToPresidium", "5001", "&userIds=1002", "200",
         "1003:1", "1"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(code(step.who, step.operation, step.confId, step.extra), step.code);
        EXPECT_EQ(listed("5001"), step.list);
        EXPECT_EQ(switchOf("5001"), step.handSwitch);
    }
    // Reads of no meeting are refused too.
    for (const char *operation : {"list", "getAskForPresidiumStatus"}) {
        SCOPED_TRACE(operation);
        EXPECT_EQ(code("alice", operation, "9999", ""), "40004");
        EXPECT_EQ(code("alice", operation, "", ""), "40004");
    }
}
