// Which REST operations answer without a login: the few a client calls before
// it has a token (the version, the logins and their SMS code, the client's
// version check and configuration path, the system configuration, and the call
// server's signed captions); every other operation refuses a request without a
// token as an invalid one, and takes one with a valid token. A path missing or
// misspelt answers that no operation is there.
#include "platform/service/RLocalService.h"
#include "platform/service/RServiceSeed.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

Zq::Http::HttpResponse post(RLocalService &service, const char *path, const std::string &body)
{
    Zq::Http::HttpRequest request;
    request.method = "POST";
    request.path = path;
    request.body = body;
    return service.handle(request);
}

QJsonObject jsonOf(const Zq::Http::HttpResponse &r)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.body)).object();
}

bool refusedAsNotLoggedIn(const Zq::Http::HttpResponse &r)
{
    const QJsonObject o = jsonOf(r);
    return o.value("errorCode").toInt() == 30001 && o.value("des").toString() == "token invalid";
}

bool noOperationThere(const Zq::Http::HttpResponse &r)
{
    return r.status == 404 && jsonOf(r).value("errorCode").toInt() == 404;
}

struct Operation
{
    const char *path;
    bool needsLogin;
};

const Operation kOperations[] = {
    {"/api/version/get", false},
    {"/api/v3/user/login", false},
    {"/api/v2/user/login", false},
    {"/api/v3/user/sendSmsCode", false},
    {"/api/v3/user/checkCertcode", false},
    {"/api/v3/user/update", true},
    {"/api/v2/user/update", true},
    {"/api/v3/user/resetpwd", true},
    {"/tolvane4/v1/version/checkversion", false},
    {"/tolvane4/v1/clientconf/path", false},
    {"/api/v3/company/config", true},
    {"/api/v3/system/config", false},
    {"/api/v3/watermark/getWatermark", true},
    {"/api/v3/dictionary/get", true},
    {"/api/v3/dictionary/info", true},
    {"/api/v3/confNotice/subscribe", true},
    {"/api/v3/confNotice/unsubscribe", true},
    {"/callserver/caption", false},
    {"/api/v3/deviceGroup/list", true},
    {"/api/v3/device/edge/getCompAllEdgeGroups", true},
    {"/api/v3/authority/get", true},
    {"/api/v3/addrbook/list", true},
    {"/api/v3/addrbook/getcount", true},
    {"/api/v3/addrbook/allGroups", true},
    {"/api/v3/addrbook/allMembers", true},
    {"/api/v3/addrbook/groupDev", true},
    {"/api/v3/addrbook/memberDev", true},
    {"/api/v3/addrbook/detail", true},
    {"/api/v3/addrbook/getroot", true},
    {"/api/v3/addrbook/getgroup", true},
    {"/api/v3/addrbook/subgroups", true},
    {"/api/v3/addrbook/submembers", true},
    {"/api/v3/terminal/allGroups", true},
    {"/api/v3/terminal/allRooms", true},
    {"/api/v3/terminal/groups", true},
    {"/api/v3/terminal/groupDev", true},
    {"/api/v3/terminal/rooms", true},
    {"/api/v3/terminal/roomDev", true},
    {"/api/v3/terminal/invite", true},
    {"/api/v3/conference/list", true},
    {"/api/v3/conference/get", true},
    {"/api/v3/conference/create", true},
    {"/api/v3/conference/update", true},
    {"/api/v3/conference/delete", true},
    {"/api/v3/conference/startmeeting", true},
    {"/api/v2/conference/startmeeting", true},
    {"/api/v3/conference/joinmeeting", true},
    {"/api/v2/conference/joinmeeting", true},
    {"/api/v3/conference/haspwd", true},
    {"/api/v3/conference/exclusive", true},
    {"/api/v3/conference/invite", true},
    {"/api/v3/conference/inviteOnline", true},
    {"/api/v2/conference/inviteOnline", true},
    {"/v2/conference/invite", true},
    {"/api/v3/conference/getScheduleList", true},
    {"/api/v3/record/getRecordList", true},
    {"/api/v3/record/recordList", true},
    {"/api/v3/record/signId", true},
    {"/api/v3/record/createRecorder", true},
    {"/api/v3/record/getPermission", true},
    {"/api/v3/record/setPermission", true},
    {"/api/v3/record/downloadRecord", true},
    {"/api/v3/live/list", true},
    {"/api/v3/live/streamAddr", true},
    {"/api/v3/audient/list", true},
    {"/api/v3/audient/askForPresidium", true},
    {"/api/v3/audient/cancelForPresidium", true},
    {"/api/v3/audient/acceptToPresidium", true},
    {"/api/v3/audient/refuseToPresidium", true},
    {"/api/v3/audient/getAskForPresidiumStatus", true},
    {"/api/v3/audient/setAskForPresidiumStatus", true},
    {"/api/v3/sign/start", true},
    {"/api/sign/start", true},
    {"/api/v3/sign/stop", true},
    {"/api/sign/stop", true},
    {"/api/v3/sign/add", true},
    {"/api/sign/add", true},
    {"/api/v3/sign/list", true},
    {"/api/sign/list", true},
    {"/api/v3/sign/detail", true},
    {"/api/sign/detail", true},
    {"/api/v3/sign/getStatus", true},
    {"/api/sign/getStatus", true},
    {"/api/v3/vote/create_url", true},
    {"/api/vote/create_url", true},
    {"/api/v3/vote/list", true},
    {"/api/vote/list", true},
    {"/api/v3/vote/create", true},
    {"/api/vote/create", true},
    {"/api/v3/vote/start", true},
    {"/api/vote/start", true},
    {"/api/v3/vote/end", true},
    {"/api/vote/end", true},
    {"/api/v3/vote/answer", true},
    {"/api/vote/answer", true},
    {"/api/v3/vote/delete", true},
    {"/api/vote/delete", true},
    {"/vote/page/create", true},
    {"/vote/page/manage", true},
    {"/vote/page/vote", true},
};

TEST(ServiceRoutesTest, OnlyThePreLoginOperationsAnswerWithoutAToken)
{
    QTemporaryDir data;
    RServiceSeed seed;
    QString error;
    ASSERT_TRUE(RServiceSeed::load(QStringLiteral(QUENLOR_SERVICE_SEED), seed, error));
    RLocalService service;
    RLocalService::Options options;
    options.dataDir = data.path();
    ASSERT_TRUE(service.start(options, seed, error)) << qPrintable(error);

    const std::string token =
        jsonOf(post(service, "/api/v3/user/login", "account=alice&pwd=alice-local-1&"))
            .value("data")
            .toObject()
            .value("token")
            .toString()
            .toStdString();
    ASSERT_FALSE(token.empty());
    ASSERT_TRUE(noOperationThere(post(service, "/api/v3/no/such/operation", "")));

    for (const Operation &op : kOperations) {
        SCOPED_TRACE(op.path);
        const Zq::Http::HttpResponse anonymous = post(service, op.path, "");
        EXPECT_FALSE(noOperationThere(anonymous));
        EXPECT_EQ(refusedAsNotLoggedIn(anonymous), op.needsLogin);
        if (op.needsLogin) {
            EXPECT_FALSE(refusedAsNotLoggedIn(post(service, op.path, "token=" + token + "&")));
        }
    }
    service.stop();
}

} // namespace
