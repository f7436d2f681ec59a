#include "appmanagers/managers/tests/DonquilTestSupport.h"

#include "appmanagers/managers/RRtcPushMsgBusiness.h"
#include "appmanagers/managers/RRtcRecordsMgrBusiness.h"
#include "messages/RCreateRecorderRequest_t.h"
#include "messages/RDictionaryGetRequest_t.h"
#include "messages/RDictionaryGetResponse_t.h"
#include "messages/RDownloadRecordRequest_t.h"
#include "messages/RLoginResultParam_t.h"
#include "messages/RMessageIntString_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/RRCreateRecorder_Response_t.h"
#include "messages/RRecordPerminnionMember_t.h"
#include "messages/RRecordPermissionOption_t.h"
#include "messages/RRecordPlayUrlRequest_t.h"
#include "messages/RRecordPlayUrl_Response_t.h"
#include "messages/RRtcScheduleListRequest_t.h"
#include "messages/RRtcScheduleListResponse_t.h"
#include "messages/RSMSLoginParam_t.h"
#include "messages/RSingleValue_string_t.h"
#include "platform/corelib/RLog.h"
#include "testsupport/HttpServer.h"

#include <QFile>

#include <vector>

using namespace donquiltest;
using slothjson::RMessage_t;
using slothjson::RMessageResponse_t;

namespace {

constexpr const char *kRecordId = "700000000000000001";

class CloudServices : public FacadeFixture
{
protected:
    void logIn(const std::string &account = "alice", const std::string &password = "alice-local-1")
    {
        slothjson::RSingleValue_string_t server;
        server.value = address;
        ASSERT_EQ(send("rrazuvoda:rapp:login:serveraddress", 1, json(server)).result.code, 100u);
        slothjson::RSMSLoginParam_t login;
        login.account = account;
        login.password = password;
        login.appid = "local-app";
        login.secretKey = "907318";
        ASSERT_EQ(send("rrazuvoda:rapp:login:loginlogin", 1, json(login)).result.code, 100u);
        RMessage_t push;
        ASSERT_TRUE(
            pushes.waitFor("rrazuvoda:rapp:login:loginlogin", push, [](const RMessage_t &m) {
                slothjson::RLoginResultParam_t r;
                return load_from_string(m.data, r) && !r.code.empty();
            }));
        ASSERT_EQ(decoded<slothjson::RLoginResultParam_t>(push.data).code, "200");
    }

    // The push on `endpoint` that arrives after the first `from` pushes.
    RMessage_t awaitPush(const std::string &endpoint, std::size_t from)
    {
        RMessage_t push;
        EXPECT_TRUE(pushes.waitFor(
            endpoint, push, [](const RMessage_t &) { return true; }, from))
            << "no push on " << endpoint;
        return push;
    }

    // The body of the last request the service received on `path`.
    std::string lastBody(const std::string &path)
    {
        std::string body;
        for (const auto &r : service.http()->requests())
            if (r.path == path)
                body = r.body;
        return body;
    }
};

// Every kind of service push, as the bridge hands it over, reaches the
// handler its type names, and the user interface hears the push that handler
// makes, on the caller's thread; texts that are no push change nothing.
TEST_F(CloudServices, EachKindOfServicePushReachesItsHandler)
{
    auto *dispatcher = facade->masterControl()->getPushMsgBusiness();
    ASSERT_NE(dispatcher, nullptr);
    struct Row
    {
        const char *text;
        std::vector<std::string> endpoints; // what the user interface hears
    };
    const Row rows[] = {
        {"not json at all", {}},
        {R"([1,2,3])", {}},
        {R"({"content":{}})", {}},
        {R"({"type":7})", {}},
        {R"({"type":"noticeJoinConf","data":{"confName":"x"}})", {}},
        {R"({"type":"AcceptToPresidium","confid":"5001"})", {}},
        {R"({"type":"UpdateRecordTaskState"})", {}},
        {R"({"type":"UpdateRecordTaskState","content":{"recordId":"88","convertStatus":2,"taskId":"t1"}})",
         {"conferences:id:states:record:transfer"}},
        {R"({"type":"updaterecordtaskstate","content":{}})", {"endpoint:ws:message:other"}},
        {R"({"type":"SomethingNew","x":1})", {"endpoint:ws:message:other"}},
        {R"({"type":"LiveStatusChange","confid":"5001","content":{"state":1}})",
         {"conferences:id:states:live:change"}},
        {R"({"type":"InviteToMeeting","data":{"subject":"5001","nickname":"Bob"}})",
         {"conferences:mostrel:meetingcallin"}},
        {R"({"type":"RefuseToPresidium","confid":"5001"})", {"audiences:id:handup:response"}},
        {R"({"type":"ApplyForPresidiumStatusChange","confid":"5001","content":{"askForPresidiumStatus":1}})",
         {"conferences:id:states:workshop:identity"}},
    };
    for (const Row &row : rows) {
        const std::size_t before = pushes.texts().size();
        EXPECT_TRUE(dispatcher->handle_cloud_push_msg(row.text)) << row.text;
        std::vector<std::string> heard;
        const auto all = pushes.pushes();
        for (std::size_t i = before; i < all.size(); ++i)
            heard.push_back(all[i].header.endpoint);
        EXPECT_EQ(heard, row.endpoints) << row.text;
    }
    // The handlers that keep state keep it in this library's cache.
    cache()->updateAudientHandupState(true);
    dispatcher->handle_cloud_push_msg(R"({"type":"RefuseToPresidium","confid":"5001"})");
    EXPECT_FALSE(cache()->selectAudientHandupState());
    dispatcher->handle_cloud_push_msg(
        R"({"type":"ApplyForPresidiumStatusChange","confid":"5001","content":{"askForPresidiumStatus":"1"}})");
    EXPECT_EQ(cache()->selectAskForPresidiumStatus().askForPresidiumStatus, 1);
    // An unknown type is handed on unchanged.
    dispatcher->handle_cloud_push_msg(R"({"type":"SomethingNew","x":2})");
    EXPECT_EQ(pushes.pushes().back().data, R"({"type":"SomethingNew","x":2})");
}

// The recording task state carries exactly its three members, in order; what
// the service left out or sent in the wrong kind reads as empty or 0.
TEST_F(CloudServices, TheRecordingTaskStateIsPushedWithItsThreeMembers)
{
    auto *dispatcher = facade->masterControl()->getPushMsgBusiness();
    const std::pair<const char *, const char *> rows[] = {
        {R"({"type":"UpdateRecordTaskState","content":{"recordId":"88","convertStatus":2,"taskId":"t1"}})",
         R"({"recordId":"88","convertStatus":2,"taskId":"t1"})"},
        {R"({"type":"UpdateRecordTaskState","content":{}})",
         R"({"recordId":"","convertStatus":0,"taskId":""})"},
        {R"({"type":"UpdateRecordTaskState","content":{"recordId":88,"convertStatus":"x","taskId":[1]}})",
         R"({"recordId":"88","convertStatus":0,"taskId":""})"},
        {R"({"type":"UpdateRecordTaskState","content":"flat"})",
         R"({"recordId":"","convertStatus":0,"taskId":""})"},
    };
    for (const auto &row : rows) {
        const std::size_t before = pushes.texts().size();
        dispatcher->handle_cloud_push_msg(row.first);
        const auto all = pushes.pushes();
        ASSERT_EQ(all.size(), before + 1) << row.first;
        const RMessage_t &push = all.back();
        EXPECT_EQ(push.header.endpoint, "conferences:id:states:record:transfer");
        EXPECT_EQ(push.header.sign, "terminals");
        EXPECT_EQ(push.header.action, 1);
        EXPECT_EQ(push.header.schema, 0);
        EXPECT_EQ(push.data, row.second) << row.first;
    }
}

// Who may watch a recording, its change, the play sign and a recorder's
// conversion: each answered at once, each answer from the service pushed back.
TEST_F(CloudServices, PermissionsPlayAddressAndRecorderTransferAreAnswered)
{
    logIn();
    const std::string from = "recordlistplugin";

    slothjson::RMessageIntString_t who;
    who.svalue = kRecordId;
    std::size_t mark = pushes.texts().size();
    RMessageResponse_t reply = send("rrazuvoda:Record:Records:Permission", 0, json(who), from);
    EXPECT_EQ(reply.result.code, 100u);
    EXPECT_EQ(decoded<slothjson::RRecordPlayUrl_Response_t>(reply.data).result.code, "200");
    auto members = decoded<slothjson::RRecordPerminnionMember_t>(
        awaitPush("rrazuvoda:Record:Records:Permission", mark).data);
    EXPECT_TRUE(members.result.isSuccess);
    ASSERT_EQ(members.member.participants.size(), 1u);
    EXPECT_EQ(members.member.participants[0].id, 1002);

    // Shared with carol instead of bob; the success is pushed too.
    slothjson::RRecordPermissionOption_t change;
    change.recordId = kRecordId;
    change.type = "1";
    change.userIds = "1003";
    mark = pushes.texts().size();
    EXPECT_EQ(send("rrazuvoda:Record:Records:Permission:State", 0, json(change), from).result.code,
              100u);
    auto state = decoded<slothjson::RMessageResult_t>(
        awaitPush("rrazuvoda:Record:Records:Permission:State", mark).data);
    EXPECT_EQ(state.code, 200u);
    mark = pushes.texts().size();
    send("rrazuvoda:Record:Records:Permission", 0, json(who), from);
    members = decoded<slothjson::RRecordPerminnionMember_t>(
        awaitPush("rrazuvoda:Record:Records:Permission", mark).data);
    ASSERT_EQ(members.member.participants.size(), 1u);
    EXPECT_EQ(members.member.participants[0].id, 1003);

    // A recording that does not exist: the service's refusal reaches the page.
    change.recordId = "1";
    mark = pushes.texts().size();
    send("rrazuvoda:Record:Records:Permission:State", 0, json(change), from);
    state = decoded<slothjson::RMessageResult_t>(
        awaitPush("rrazuvoda:Record:Records:Permission:State", mark).data);
    EXPECT_NE(state.code, 200u);
    EXPECT_NE(state.code, 100u);

    slothjson::RRecordPlayUrlRequest_t play;
    play.recordId = kRecordId;
    mark = pushes.texts().size();
    reply = send("rrazuvoda:Record:id:playurl", 0, json(play), from);
    EXPECT_EQ(reply.result.code, 100u);
    const auto sign = decoded<slothjson::RRecordPlayUrl_Response_t>(
        awaitPush("rrazuvoda:Record:id:playurl", mark).data);
    EXPECT_EQ(sign.result.code, "200");
    EXPECT_FALSE(sign.signId.empty());
    EXPECT_EQ(sign.url, address);
    // The play sign asks with the application's secret-key setting.
    EXPECT_NE(lastBody("/api/v3/record/signId").find("\"secretKey\":\"907318\""),
              std::string::npos);

    slothjson::RCreateRecorderRequest_t recorder;
    recorder.recordId = 42;
    mark = pushes.texts().size();
    EXPECT_EQ(send("rrazuvoda:Record:id:createrecorder", 0, json(recorder), from).result.code,
              100u);
    const auto transfer = decoded<slothjson::RRCreateRecorder_Response_t>(
        awaitPush("rrazuvoda:Record:id:createrecorder", mark).data);
    EXPECT_EQ(transfer.result.code, "200");
    EXPECT_FALSE(transfer.data.recordId.empty());

    // Data that is not the request: 1001 and a default answer, nothing queued.
    for (const char *topic :
         {"rrazuvoda:Record:id:playurl", "rrazuvoda:Record:id:createrecorder"}) {
        reply = send(topic, 0, "not json", from);
        EXPECT_EQ(reply.result.code, 1001u) << topic;
        EXPECT_FALSE(reply.data.empty()) << topic;
    }
    for (const char *topic :
         {"rrazuvoda:Record:Records:Permission", "rrazuvoda:Record:Records:Permission:State"})
        EXPECT_EQ(send(topic, 0, "[]", from).result.code, 104u) << topic;
}

// Who may watch a recording: the answer's code decides. An answer that
// leaves "isSuccess" out is a success with code 200 and a refusal with any
// other; a code other than 200 refuses whatever "isSuccess" says, and the
// page reads the verdict from the pushed answer.
TEST_F(CloudServices, ThePermissionAnswersCodeDecidesItsSuccess)
{
    logIn();
    struct Row
    {
        const char *body;
        const char *code;
        bool ok;
    };
    const Row rows[] = {
        {R"({"code":"200","member":{"participants":[]}})", "200", true},
        {R"({"code":"40003"})", "40003", false},
        {R"({"code":"40003","isSuccess":true})", "40003", false},
        {R"({"code":"200","isSuccess":false,"errorCode":12})", "200", false},
        {R"({"member":{"participants":[]}})", "", false},
    };
    slothjson::RMessageIntString_t who;
    who.svalue = kRecordId;
    for (const Row &row : rows) {
        testsupport::HttpResponse answer;
        answer.body = row.body;
        service.http()->route("*", "/api/v3/record/getPermission", answer);
        const std::size_t mark = pushes.texts().size();
        send("rrazuvoda:Record:Records:Permission", 0, json(who), "recordlistplugin");
        const auto pushed = decoded<slothjson::RRecordPerminnionMember_t>(
            awaitPush("rrazuvoda:Record:Records:Permission", mark).data);
        EXPECT_EQ(pushed.result.code, row.code) << row.body;
        EXPECT_EQ(pushed.result.isSuccess, row.ok) << row.body;
    }
}

// The schedule's free window and a dictionary reach the service with the
// stored login and come back as a push on the same topic.
TEST_F(CloudServices, SchedulesAndTheDictionaryAreFetched)
{
    logIn();
    slothjson::RRtcScheduleListRequest_t window;
    window.data.startTime = "2030-01-07 00:00:00";
    window.data.endTime = "2030-01-08 00:00:00";
    std::size_t mark = pushes.texts().size();
    RMessageResponse_t reply =
        send("conferences:meetlist:scheduleList", 0, json(window), "meetingpageplugin");
    EXPECT_EQ(reply.result.code, 100u);
    auto list = decoded<slothjson::RRtcScheduleListResponse_t>(
        awaitPush("conferences:meetlist:scheduleList", mark).data);
    EXPECT_EQ(list.result.code, "200");
    ASSERT_EQ(list.data.schedulelist.size(), 1u);
    EXPECT_EQ(list.data.schedulelist[0].availableCount, 3);
    EXPECT_EQ(list.data.schedulelist[0].startTime, "2030-01-07 09:00:00");
    const std::string body = lastBody("/api/v3/conference/getScheduleList");
    EXPECT_NE(body.find("token="), std::string::npos);
    EXPECT_EQ(body.find("password"), std::string::npos);

    slothjson::RDictionaryGetRequest_t dictionary;
    dictionary.type = "confRepeat";
    mark = pushes.texts().size();
    EXPECT_EQ(
        send("rrazuvoda:dictionary:get", 0, json(dictionary), "meetingpageplugin").result.code,
        100u);
    const auto got = decoded<slothjson::RDictionaryGetResponse_t>(
        awaitPush("rrazuvoda:dictionary:get", mark).data);
    EXPECT_EQ(got.result.code, "200");
    EXPECT_EQ(got.confRepeat.size(), 3u);
    EXPECT_EQ(got.confAsr.size(), 2u);
    // The dictionary key is its own setting.
    EXPECT_NE(lastBody("/api/v3/dictionary/get").find("73819"), std::string::npos);

    EXPECT_EQ(send("conferences:meetlist:scheduleList", 0, "{\"data\":[]}", "meetingpageplugin")
                  .result.code,
              100u);
}

// A stored login of the other API generation asks with that generation's
// operations; it has no download address, so none is built.
TEST_F(CloudServices, TheOtherApiGenerationIsAskedWhenTheLoginUsesIt)
{
    logIn();
    slothjson::RSandripDoamins_t domains = cache()->selectRestfulDomains();
    domains.version = "v6";
    cache()->updateRestfulDomains(domains);
    ASSERT_EQ(cache()->selectLoginRestfulVersion(), 6);
    service.http()->clearRequests();
    slothjson::RRtcScheduleListRequest_t window;
    const std::size_t mark = pushes.texts().size();
    send("conferences:meetlist:scheduleList", 0, json(window), "meetingpageplugin");
    awaitPush("conferences:meetlist:scheduleList", mark);
    bool other = false;
    for (const auto &r : service.http()->requests()) {
        EXPECT_NE(r.path, "/api/v3/conference/getScheduleList");
        other = other || r.path.find("getScheduleList") != std::string::npos;
    }
    EXPECT_TRUE(other);

    slothjson::RDownloadRecordRequest_t download;
    download.taskId = "task-1";
    const std::size_t before = pushes.texts().size();
    send("rrazuvoda:Record:id:downloadurl", 0, json(download), "recordlistplugin");
    EXPECT_TRUE(decoded<slothjson::RSingleValue_string_t>(
                    awaitPush("rrazuvoda:Record:id:downloadurl", before).data)
                    .value.empty());
}

// A play sign the service refused, or a "success" without a sign, is a
// failure the page hears as one: it cannot play without the sign.
TEST_F(CloudServices, APlaySignThatDidNotComeIsNoSuccess)
{
    logIn();
    const char *answers[] = {
        R"({"code":"200","isSuccess":false,"data":{"signId":"s1"}})",
        R"({"code":"200","isSuccess":true,"data":"nope"})",
        R"({"code":"200","isSuccess":true,"data":{}})",
    };
    for (const char *body : answers) {
        testsupport::HttpResponse odd;
        odd.body = body;
        service.http()->route("*", "/api/v3/record/signId", odd);
        slothjson::RRecordPlayUrlRequest_t play;
        play.recordId = kRecordId;
        const std::size_t mark = pushes.texts().size();
        send("rrazuvoda:Record:id:playurl", 0, json(play), "recordlistplugin");
        const auto sign = decoded<slothjson::RRecordPlayUrl_Response_t>(
            awaitPush("rrazuvoda:Record:id:playurl", mark).data);
        EXPECT_NE(sign.result.code, "200") << body;
        EXPECT_FALSE(sign.result.code.empty()) << body;
        EXPECT_TRUE(sign.signId.empty()) << body;
    }
}

// A service code that only looks like success — digits followed by more, or
// a number past the range that wraps round to 200 — is a failure: the kept
// recording list stays and nothing is pushed over it.
TEST_F(CloudServices, ACodeThatOnlyLooksLikeSuccessIsAFailure)
{
    logIn();
    awaitPush("rrazuvoda:Record:Records", 0);
    auto *records = facade->masterControl()->getRecordsMgr();
    ASSERT_EQ(records->selectRecordList().data.list.size(), 1u);
    for (const char *code : {"200x", "4294967496", "200 ", "+200"}) {
        testsupport::HttpResponse odd;
        odd.body = std::string(R"({"code":")") + code +
                   R"(","isSuccess":false,"data":{"total":0,"list":[]}})";
        service.http()->route("*", "/api/v3/record/getRecordList", odd);
        const std::size_t mark = pushes.texts().size();
        records->getRecords(false);
        // Behind it on the same thread: answered once the list has been handled.
        slothjson::RMessageIntString_t who;
        who.svalue = kRecordId;
        send("rrazuvoda:Record:Records:Permission", 0, json(who), "recordlistplugin");
        awaitPush("rrazuvoda:Record:Records:Permission", mark);
        EXPECT_EQ(records->selectRecordList().data.list.size(), 1u) << code;
        const auto all = pushes.pushes();
        for (std::size_t k = mark; k < all.size(); ++k)
            EXPECT_NE(all[k].header.endpoint, "rrazuvoda:Record:Records") << code;
    }
}

// The password and the session token reach neither the trace log nor a reply
// or push of these exchanges (the download address alone carries the token,
// as the service wants it).
TEST_F(CloudServices, NeitherPasswordNorTokenReachesTheLogOrTheBus)
{
    logIn();
    const std::string token = cache()->selectRestfulLoginRsp().token;
    ASSERT_FALSE(token.empty());
    const std::string from = "recordlistplugin";
    std::size_t mark = pushes.texts().size();
    slothjson::RMessageIntString_t who;
    who.svalue = kRecordId;
    send("rrazuvoda:Record:Records:Permission", 0, json(who), from);
    awaitPush("rrazuvoda:Record:Records:Permission", mark);
    slothjson::RRecordPermissionOption_t change;
    change.recordId = kRecordId;
    change.type = "1";
    change.userIds = "1002";
    mark = pushes.texts().size();
    send("rrazuvoda:Record:Records:Permission:State", 0, json(change), from);
    awaitPush("rrazuvoda:Record:Records:Permission:State", mark);
    slothjson::RRecordPlayUrlRequest_t play;
    play.recordId = kRecordId;
    mark = pushes.texts().size();
    send("rrazuvoda:Record:id:playurl", 0, json(play), from);
    awaitPush("rrazuvoda:Record:id:playurl", mark);
    slothjson::RCreateRecorderRequest_t recorder;
    recorder.recordId = 42;
    mark = pushes.texts().size();
    send("rrazuvoda:Record:id:createrecorder", 0, json(recorder), from);
    awaitPush("rrazuvoda:Record:id:createrecorder", mark);
    slothjson::RRtcScheduleListRequest_t window;
    mark = pushes.texts().size();
    send("conferences:meetlist:scheduleList", 0, json(window), "meetingpageplugin");
    awaitPush("conferences:meetlist:scheduleList", mark);
    slothjson::RDictionaryGetRequest_t dictionary;
    dictionary.type = "confRepeat";
    mark = pushes.texts().size();
    send("rrazuvoda:dictionary:get", 0, json(dictionary), "meetingpageplugin");
    awaitPush("rrazuvoda:dictionary:get", mark);

    for (const std::string &reply : replies) {
        EXPECT_EQ(reply.find("alice-local-1"), std::string::npos) << reply;
        EXPECT_EQ(reply.find(token), std::string::npos) << reply;
    }
    for (const RMessage_t &push : pushes.pushes()) {
        EXPECT_EQ(push.data.find("alice-local-1"), std::string::npos) << push.header.endpoint;
        if (push.header.endpoint != "rrazuvoda:rapp:login:loginlogin" &&
            push.header.endpoint != "rrazuvoda:Record:id:downloadurl") {
            EXPECT_EQ(push.data.find(token), std::string::npos) << push.header.endpoint;
        }
    }
    Zq::RLog::traceLogger()->flush();
    QFile trace(QString::fromStdString(Zq::RLog::currentLogFile()));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QByteArray log = trace.readAll();
    EXPECT_FALSE(log.isEmpty());
    EXPECT_FALSE(log.contains("alice-local-1"));
    EXPECT_FALSE(log.contains(QByteArray::fromStdString(token)));
}

// Hostile answers: wrong JSON kinds and missing data give a failure the page
// hears, and nothing good the client holds is replaced.
TEST_F(CloudServices, HostileAnswersAreReportedAndKeepWhatWasGood)
{
    logIn();
    // The recording list the login fetched is the good one.
    awaitPush("rrazuvoda:Record:Records", 0);
    auto *records = facade->masterControl()->getRecordsMgr();
    ASSERT_EQ(records->selectRecordList().data.list.size(), 1u);

    struct Row
    {
        const char *path;
        const char *body;
    };
    const Row hostile[] = {
        {"/api/v3/conference/getScheduleList",
         R"({"code":"500","isSuccess":false,"data":{"list":[{"availableCount":3}]}})"},
        {"/api/v3/conference/getScheduleList", R"(["code","200"])"},
        {"/api/v3/dictionary/get", R"({"code":200,"isSuccess":"yes","data":[]})"},
        {"/api/v3/record/signId", R"({"code":"200","isSuccess":true,"data":"nope"})"},
        {"/api/v3/record/getRecordList",
         R"({"code":"200","isSuccess":true,"data":{"list":{"a":1}}})"},
        {"/api/v3/record/getRecordList", R"(["not","an","object"])"},
    };
    auto answerWith = [this](const Row &row) {
        testsupport::HttpResponse bad;
        bad.status = 200;
        bad.body = row.body;
        service.http()->route("*", row.path, bad);
    };
    std::size_t mark = 0;
    for (int i = 0; i < 2; ++i) {
        answerWith(hostile[i]);
        slothjson::RRtcScheduleListRequest_t window;
        mark = pushes.texts().size();
        send("conferences:meetlist:scheduleList", 0, json(window), "meetingpageplugin");
        const auto list = decoded<slothjson::RRtcScheduleListResponse_t>(
            awaitPush("conferences:meetlist:scheduleList", mark).data);
        EXPECT_NE(list.result.code, "200") << hostile[i].body;
        EXPECT_TRUE(list.data.schedulelist.empty()) << hostile[i].body;
    }
    answerWith(hostile[2]);
    answerWith(hostile[3]);

    slothjson::RDictionaryGetRequest_t dictionary;
    mark = pushes.texts().size();
    send("rrazuvoda:dictionary:get", 0, json(dictionary), "meetingpageplugin");
    const auto got = decoded<slothjson::RDictionaryGetResponse_t>(
        awaitPush("rrazuvoda:dictionary:get", mark).data);
    // The lists do not read: none are handed on (the dictionary is asked for
    // each time, nothing is kept that could be lost).
    EXPECT_TRUE(got.confRepeat.empty());
    EXPECT_TRUE(got.confAsr.empty());

    slothjson::RRecordPlayUrlRequest_t play;
    play.recordId = kRecordId;
    mark = pushes.texts().size();
    send("rrazuvoda:Record:id:playurl", 0, json(play), "recordlistplugin");
    const auto sign = decoded<slothjson::RRecordPlayUrl_Response_t>(
        awaitPush("rrazuvoda:Record:id:playurl", mark).data);
    EXPECT_TRUE(sign.signId.empty());

    // Refreshed lists that do not read: the kept one stays and nothing is
    // pushed over it. The permission request behind them on the same thread
    // is answered only once both have been handled.
    for (int i = 0; i < 2; ++i) {
        answerWith(hostile[4 + i]);
        mark = pushes.texts().size();
        records->getRecords(false);
        slothjson::RMessageIntString_t who;
        who.svalue = kRecordId;
        send("rrazuvoda:Record:Records:Permission", 0, json(who), "recordlistplugin");
        awaitPush("rrazuvoda:Record:Records:Permission", mark);
        EXPECT_EQ(records->selectRecordList().data.list.size(), 1u) << hostile[4 + i].body;
        const auto all = pushes.pushes();
        for (std::size_t k = mark; k < all.size(); ++k)
            EXPECT_NE(all[k].header.endpoint, "rrazuvoda:Record:Records") << hostile[4 + i].body;
    }
}

} // namespace
