/*
 * Drives the client's REST operations, and a few hand-made requests, against a service running in
 * the test process, and checks the decoded answers, error codes, pushes, streams and the log. A
 * fixture starts a new service from the seed file for each test, points the process-wide TLS and
 * REST settings at it and resets them afterwards. Most tests log in first, because the token of
 * that login goes into the later requests. What a test changes, such as a new meeting or password,
 * is seen by its later steps, so the order inside a test matters. The expected ids, names and
 * counts follow the seed, so the two have to change together.
 */
#include "platform/service/RLocalService.h"
#include "platform/service/RPushServer.h"

#include "restclient/operations/RRazUvodaRestfulMgr.h"
#include "restclient/operations/RRestExchange.h"
#include "restclient/operations/ZQSandripParmMake.h"

#include "platform/corelib/RLog.h"
#include "platform/tls/RTlsPolicy.h"
#include "testsupport/QtWait.h"

#include "messages/AcceptToPresidium_t.h"
#include "messages/RAskForPresidiumReq_t.h"
#include "messages/RAskForPresidiumStatusReq_t.h"
#include "messages/RAudientListReq_t.h"
#include "messages/RBooksAuthority_Response_t.h"
#include "messages/RBooksCount_Response_t.h"
#include "messages/RCancelForPresidiumReq_t.h"
#include "messages/RConferenceCallInvite_t.h"
#include "messages/RCreateRecorderRequest_t.h"
#include "messages/RDictionaryGetRequest_t.h"
#include "messages/RDictionaryRequest_t.h"
#include "messages/RDownloadRecordRequest_t.h"
#include "messages/RGetCheckCodeReq_t.h"
#include "messages/RLivesRequest_t.h"
#include "messages/RMeetListRequest_t.h"
#include "messages/RMessageIntString_t.h"
#include "messages/RModeMettingListRequest_t.h"
#include "messages/RNamePlatUrl_t.h"
#include "messages/ROperatorMettingListRequest_t.h"
#include "messages/RRecordPermissionOption_t.h"
#include "messages/RRecordPlayUrlRequest_t.h"
#include "messages/RRecordRequest_t.h"
#include "messages/RRestfulRequestHead_t.h"
#include "messages/RRosterGroupItemNew_Request_t.h"
#include "messages/RRosterGroupItem_Request_t.h"
#include "messages/RRosterGroupsIncrease_Response_t.h"
#include "messages/RRosterGroupsRestful_Response_t.h"
#include "messages/RRosterItemNew_Request_t.h"
#include "messages/RRosterItem_Request_t.h"
#include "messages/RRosterMember_Request_t.h"
#include "messages/RRosterMembersIncrease_Response_t.h"
#include "messages/RRosterMembersRestful_Response_t.h"
#include "messages/RRostersNew_Request_t.h"
#include "messages/RRostersRestful_Response_t.h"
#include "messages/RRosters_Request_t.h"
#include "messages/RRtcClientCheckConfigReq_t.h"
#include "messages/RRtcScheduleListRequest_t.h"
#include "messages/RRtcUpdateConferenceInfoReq_t.h"
#include "messages/RSandripADLoginReq_t.h"
#include "messages/RSandripGetCertCodeReq_t.h"
#include "messages/RSandripGetClientConfigReq_t.h"
#include "messages/RSandripGetLiveUrlRsp_t.h"
#include "messages/RSandripGetPasswordCheckConfigReq_t.h"
#include "messages/RSandripGetSystemConfigReq_t.h"
#include "messages/RSandripGetVersionReq_t.h"
#include "messages/RSandripInviteOnLineReq_t.h"
#include "messages/RSandripInviteReq_t.h"
#include "messages/RSandripJoinMeetingReq_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "messages/RSandripMeetinghasPwsReq_t.h"
#include "messages/RSandripModifyUserReq_t.h"
#include "messages/RSandripResetPasswordReq_t.h"
#include "messages/RSetAskForPresidiumStatusReq_t.h"
#include "messages/RVideoWaterMarkRequest_t.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// GoogleTest makes a new object for each test, so the service and its data folder are never shared
// between tests. The TLS defaults, the REST domain and the language are process-wide, though, and
// would leak into the next test if TearDown left one of them set.
class LocalServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both values are saved before the assertion on start can fail. GoogleTest calls TearDown
        // even after a fatal failure in SetUp, and it would otherwise put back empty values.
        m_previousTls = QSslConfiguration::defaultConfiguration();
        m_previousDomain = RRazUvodaRestfulMgr::restfulDomain();
        RLocalService::Options options;
        options.dataDir = m_data.path();
        // The macro has to expand to a string literal, because QStringLiteral builds its data at
        // compile time.
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        QString error;
        ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
        // The client trusts the service's own CA, verification left on.
        QSslConfiguration tls = m_previousTls;
        // This replaces the CA list and does not add to it, so Qt connections made with this
        // configuration accept the service's CA and none of the system's.
        tls.setCaCertificates(QSslCertificate::fromPath(service.caFile()));
        // From here on, requests and sockets without a configuration of their own use this one. It
        // therefore has to be in place before the first client call.
        QSslConfiguration::setDefaultConfiguration(tls);
        Zq::Tls::setExtraCaFile(service.caFile().toStdString());
        // The address is asked for after start, when the service knows the port it listens on.
        RRazUvodaRestfulMgr::setRestfulDomain(service.address().toStdString());
        RRazUvodaRestfulMgr::updateAppLanguage("cn");
    }

    // The service is stopped here and not left to the destructors: m_data is declared after
    // service, so it is destroyed first and takes the data folder with it. The TLS default and the
    // domain go back to their saved values; the language and the extra CA file, which SetUp does
    // not save, are set to empty.
    void TearDown() override
    {
        service.stop();
        RRazUvodaRestfulMgr::setRestfulDomain(m_previousDomain);
        RRazUvodaRestfulMgr::updateAppLanguage("");
        QSslConfiguration::setDefaultConfiguration(m_previousTls);
        Zq::Tls::setExtraCaFile("");
    }

    // Leaves smsCode unset, so a test of the SMS login adds it to the returned request itself. The
    // app id and key are the same pair that head() sends.
    static slothjson::RSandripLoginReq_t loginRequest(const char *account, const char *password)
    {
        slothjson::RSandripLoginReq_t req;
        req.appid = "app";
        req.secretkey = "key";
        req.account = account;
        req.password = password;
        return req;
    }

    // Each call is a login of its own with a new token. The default password holds only until a
    // test changes it, as EveryOtherOperationIsServed does.
    slothjson::RSandripLoginRsp_t login(const char *account = "alice",
                                        const char *password = "alice-local-1")
    {
        return RRazUvodaRestfulMgr::update_loginV3Qt(loginRequest(account, password));
    }

    // Builds the head that most operations carry. Only the token differs between users, so passing
    // Bob's login instead of Alice's is enough to make a request his.
    slothjson::RRestfulRequestHead_t head(const slothjson::RSandripLoginRsp_t &l)
    {
        slothjson::RRestfulRequestHead_t h;
        h.appId = "app";
        h.secretKey = "key";
        h.token = l.token;
        return h;
    }

    // Protected and not private, because TEST_F derives a class from the fixture for each test and
    // the bodies use the service directly.
    RLocalService service;

private:
    // Holds what the service writes, and is deleted with the fixture object.
    QTemporaryDir m_data;
    QSslConfiguration m_previousTls;
    std::string m_previousDomain;
};

// Goes through the three ways to log in, each with a success and with refusals that differ from it
// in as little as possible, so that a refusal points to the one field that was changed.
TEST_F(LocalServiceTest, LoginsByPasswordSmsAndDirectory)
{
    // The version is asked for without a token, as a client does before any login.
    slothjson::RSandripGetVersionReq_t version;
    const auto v = RRazUvodaRestfulMgr::getRestfulVersionQt(version);
    EXPECT_EQ(v.result.code, "200");
    EXPECT_EQ(v.version, "v3");

    const auto first = login();
    EXPECT_EQ(first.result.code, "200");
    EXPECT_TRUE(first.result.isSuccess);
    EXPECT_EQ(first.suid, 1001);
    EXPECT_EQ(first.account, "alice");
    EXPECT_EQ(first.companyid, "77");
    // The size is asserted, not just expected, because the next line reads element 0 and would be
    // out of bounds on an empty list.
    ASSERT_EQ(first.stserver.size(), 1u);
    EXPECT_EQ(first.stserver[0], service.pushAddress().toStdString());
    EXPECT_EQ(first.token.size(), 32u);
    const auto second = login();
    EXPECT_NE(second.token, first.token); // a token of its own per login
    // The first token still names Alice after her second login: a new login does not end the
    // earlier one.
    EXPECT_EQ(service.userOfToken(QString::fromStdString(first.token)), 1001);

    // A refused login must carry no token. The error code is checked as well, since the client
    // gets it as a number apart from the success flag.
    const auto wrong = login("alice", "alice-local-2");
    EXPECT_FALSE(wrong.result.isSuccess);
    EXPECT_EQ(wrong.result.errorCode, 30004);
    EXPECT_EQ(wrong.token, "");
    EXPECT_FALSE(login("nobody", "x").result.isSuccess);
    // An empty password is refused like a wrong one; it must not count as "no password given, so
    // nothing to compare".
    EXPECT_FALSE(login("alice", "").result.isSuccess);

    // The password stays empty here, so only the code can decide. The second try changes nothing
    // but the code and has to fail.
    auto sms = loginRequest("alice", "");
    sms.smsCode = "246810";
    EXPECT_TRUE(RRazUvodaRestfulMgr::update_SMSloginV3Qt(sms).result.isSuccess);
    sms.smsCode = "000000";
    EXPECT_FALSE(RRazUvodaRestfulMgr::update_SMSloginV3Qt(sms).result.isSuccess);

    // A directory login is checked against the realm too: Bob's account and password stay the same
    // below while the realm changes, and the login is then refused.
    slothjson::RSandripADLoginReq_t ad;
    ad.account = "bob";
    ad.password = "bob-local-2";
    ad.logintype = "2";
    ad.realm = "corp";
    const auto bob = RRazUvodaRestfulMgr::update_ADloginV3Qt(ad);
    EXPECT_TRUE(bob.result.isSuccess);
    EXPECT_EQ(bob.suid, 1002);
    ad.realm = "other";
    EXPECT_FALSE(RRazUvodaRestfulMgr::update_ADloginV3Qt(ad).result.isSuccess);
    // Her password is right and the empty realm equals the empty directory name of a user who has
    // none. A plain comparison of the two would let her in, so the service has to refuse such
    // users explicitly.
    ad.account = "alice"; // no directory account
    ad.password = "alice-local-1";
    ad.realm = "";
    EXPECT_FALSE(RRazUvodaRestfulMgr::update_ADloginV3Qt(ad).result.isSuccess);
}

// The schedule form sends a meeting's name percent-encoded as UTF-8; the
// meeting is listed and detailed by its readable name, after an edit too.
TEST_F(LocalServiceTest, AScheduledMeetingsEncodedNameIsKeptReadable)
{
    // The meeting is created, found in the list, edited and read in detail, so the name is checked
    // after both ways of writing it and through both ways of reading it.
    const auto alice = login();
    slothjson::RModeMettingListRequest_t create;
    create.head = head(alice);
    // A reference into the request: the edit further down changes the name through it and sends
    // the same request again.
    auto &option = create.data.meetlist.meetoption;
    // Decoded once, %20 is a space, %25 a percent sign, %2C a comma and %2B a plus, which gives
    // "100%, a+b" after two Chinese characters. A second decoding would meet a bare percent sign,
    // and one that reads plus as a space would give "a b"; the expected name rules out both.
    option.confName = "%E8%AE%A1%E5%88%92%20100%25%2C%20a%2Bb";
    option.confType = 1;
    create.data.meetlist.meetingtime.starttime = "2030-02-01 10:00:00";
    create.data.meetlist.meetingtime.endTime = "2030-02-01 11:00:00";
    slothjson::RResult_t result;
    const auto created = RRazUvodaRestfulMgr::create_ScheduleMeetingListV3(create, result);
    ASSERT_TRUE(result.isok);
    slothjson::RMeetListRequest_t listReq;
    listReq.head = head(alice);
    // Create answers the meeting's number, but the edit and the detail go by confId. The list
    // holds both, so it is searched for the number to learn the id.
    const auto lists = RRazUvodaRestfulMgr::get_MeetingListV3(listReq, alice, result);
    std::string confId;
    for (const auto &m : lists.meetlists)
        if (m.meetoption.thirdConfId == created.confid) {
            confId = m.meetoption.confId;
            EXPECT_EQ(m.meetoption.confName, "\xe8\xae\xa1\xe5\x88\x92 100%, a+b");
        }
    // Also catches a meeting that is missing from the list, in which case the name check in the
    // loop has never run.
    ASSERT_FALSE(confId.empty());

    // With confId set, the request that created the meeting now names an existing one and serves
    // as the edit.
    option.confId = confId;
    option.confName = "%E8%AE%A1%E5%88%92%202";
    RRazUvodaRestfulMgr::update_editMeetingListV3(create, result);
    EXPECT_TRUE(result.isok);
    slothjson::ROperatorMettingListRequest_t detailReq;
    detailReq.head = head(alice);
    detailReq.data.meetoption.confId = confId;
    const auto detail = RRazUvodaRestfulMgr::get_MeetingDetialV3(detailReq, alice, result);
    EXPECT_EQ(detail.data.meetlist.meetoption.confName, "\xe8\xae\xa1\xe5\x88\x92 2");
}

// Follows one meeting from its creation through an edit, a rename and a start to its deletion,
// with steps on seeded meetings in between. The list goes from two meetings to three and back to
// two, so a step that leaves a meeting behind or removes the wrong one shows up at the end.
TEST_F(LocalServiceTest, MeetingsListCreateEditStartJoinDelete)
{
    const auto alice = login();
    slothjson::RMeetListRequest_t listReq;
    listReq.head = head(alice);
    slothjson::RResult_t result;
    auto lists = RRazUvodaRestfulMgr::get_MeetingListV3(listReq, alice, result);
    ASSERT_TRUE(result.isok);
    // Fatal on a mismatch, because elements 0 and 1 are read right after it.
    ASSERT_EQ(lists.meetlists.size(), 2u); // her own and the one she is invited to
    EXPECT_EQ(lists.meetlists[0].meetoption.confId, "5001");
    // meetingOwner is told from the caller's side: 1 for the meeting Alice owns, 2 for the one she
    // is only invited to.
    EXPECT_EQ(lists.meetlists[0].meetoption.meetingOwner, 1);
    EXPECT_EQ(lists.meetlists[1].meetoption.meetingOwner, 2);

    // The request object is used again further down with the new meeting's id, so only confId
    // changes between the two details.
    slothjson::ROperatorMettingListRequest_t detailReq;
    detailReq.head = head(alice);
    detailReq.data.meetoption.confId = "5001";
    const auto detail = RRazUvodaRestfulMgr::get_MeetingDetialV3(detailReq, alice, result);
    EXPECT_TRUE(result.isok);
    EXPECT_EQ(detail.data.meetlist.meetoption.confName, "Weekly sync");
    // Two invited persons and one room: the detail holds the persons in
    // "room" and the rooms in "termit".
    EXPECT_EQ(detail.data.room.participants.size(), 2u);
    EXPECT_EQ(detail.data.termit.participants.size(), 1u);

    slothjson::RModeMettingListRequest_t create;
    create.head = head(alice);
    // The reference lets the edit below reuse the whole request, including the times and the
    // invited person.
    auto &option = create.data.meetlist.meetoption;
    option.confName = "Planning";
    option.confType = 1;
    create.data.meetlist.meetingtime.starttime = "2030-02-01 10:00:00";
    create.data.meetlist.meetingtime.endTime = "2030-02-01 11:00:00";
    slothjson::RParticipant_t bob;
    bob.id = 1002;
    create.data.termit.participants.push_back(bob);
    const auto created = RRazUvodaRestfulMgr::create_ScheduleMeetingListV3(create, result);
    ASSERT_TRUE(result.isok);
    ASSERT_FALSE(created.confid.empty());
    lists = RRazUvodaRestfulMgr::get_MeetingListV3(listReq, alice, result);
    // Two seeded meetings and the new one, which is listed last; the id taken from element 2
    // relies on that order.
    ASSERT_EQ(lists.meetlists.size(), 3u);
    const std::string newId = lists.meetlists[2].meetoption.confId;
    // Two ids are in play: create answers the number people use (thirdConfId), while the service's
    // own confId is found only in the list. Edit, detail and delete take the confId; rename, start
    // and join take the number.
    EXPECT_EQ(lists.meetlists[2].meetoption.thirdConfId, created.confid);

    // The schedule edit and the kind-or-name change share one path.
    option.confId = newId;
    // Only the id and the name have changed, but the request sends the times again, so the edit
    // has to leave the start time as it was.
    option.confName = "Planning, moved";
    RRazUvodaRestfulMgr::update_editMeetingListV3(create, result);
    EXPECT_TRUE(result.isok);
    // The rename goes by number and carries no times. The detail read after it must show the new
    // name and still the start time from the creation, so fields that are not sent must not be
    // cleared.
    slothjson::RRtcUpdateConferenceInfoReq_t rename;
    rename.token = alice.token;
    rename.thirdConfId = created.confid;
    rename.confName = "Planning, renamed";
    rename.confCategory = 0;
    const auto renamed = RRazUvodaRestfulMgr::update_ConferenceInfoV3Qt(rename);
    EXPECT_TRUE(renamed.isSuccess);
    detailReq.data.meetoption.confId = newId;
    const auto after = RRazUvodaRestfulMgr::get_MeetingDetialV3(detailReq, alice, result);
    EXPECT_EQ(after.data.meetlist.meetoption.confName, "Planning, renamed");
    EXPECT_EQ(after.data.meetlist.meetingtime.starttime, "2030-02-01 10:00:00");

    // Alice starts her own meeting, so no password is sent and the answer reports it as started.
    slothjson::RSandripJoinMeetingReq_t start;
    start.token = alice.token;
    start.thirdconfid = created.confid;
    const auto started = RRazUvodaRestfulMgr::update_startmeetingV3(start);
    EXPECT_TRUE(started.result.isSuccess);
    // Her user id as text. Joining Bob's meeting below gives the same value, so it goes with the
    // caller and not with the meeting's owner.
    EXPECT_EQ(started.davevod, "1001");
    // These two equal the defaults in RServiceSeed for the relay list and the call server's
    // address; other values in the seed would have to be matched here.
    EXPECT_EQ(started.relaymcinfos, std::vector<std::string>{"127.0.0.1:7000:1"});
    EXPECT_EQ(started.mcIpPort, "127.0.0.1:7000");
    EXPECT_EQ(started.isAudience, "0");
    EXPECT_EQ(started.hasstarted, "1");
    EXPECT_FALSE(started.paastoken.empty());

    // Bob's meeting has a password.
    slothjson::RSandripMeetinghasPwsReq_t hasPwd;
    // This request takes the login token in paastoken, unlike the join request after it, which has
    // a token field.
    hasPwd.paastoken = alice.token;
    hasPwd.thirdconfid = "80018002";
    EXPECT_EQ(RRazUvodaRestfulMgr::update_getconferencehaspwsV3Qt(hasPwd).hasPwd, 1);
    slothjson::RSandripJoinMeetingReq_t join;
    join.token = alice.token;
    join.thirdconfid = "80018002";
    // The same request is sent twice, first with a wrong password and then with the right one, so
    // the refusal and its code can only come from the password.
    join.confpwd = "1111";
    const auto refused = RRazUvodaRestfulMgr::update_joinmeetingV3(join);
    EXPECT_FALSE(refused.result.isSuccess);
    EXPECT_EQ(refused.result.errorCode, 40005);
    join.confpwd = "4321";
    const auto joined = RRazUvodaRestfulMgr::update_joinmeetingV3(join);
    EXPECT_TRUE(joined.result.isSuccess);
    EXPECT_EQ(joined.usertype, "0");
    EXPECT_EQ(joined.davevod, "1001");
    EXPECT_TRUE(joined.casList.empty());

    slothjson::ROperatorMettingListRequest_t remove;
    remove.head = head(alice);
    // Alice can see this meeting in her list as an invited person, but that does not let her
    // delete it.
    remove.data.meetoption.confId = "5002"; // not hers
    RRazUvodaRestfulMgr::delete_MeetingListV3(remove, result);
    EXPECT_FALSE(result.isok);
    remove.data.meetoption.confId = newId;
    const auto deleted = RRazUvodaRestfulMgr::delete_MeetingListV3(remove, result);
    EXPECT_TRUE(result.isok);
    // The delete answers with the confId it was given, not with the meeting's number.
    EXPECT_EQ(deleted.confid, newId);
    // Back to the two seeded meetings: the refused delete removed nothing and the accepted one
    // removed only hers.
    EXPECT_EQ(RRazUvodaRestfulMgr::get_MeetingListV3(listReq, alice, result).meetlists.size(), 2u);

    // The personal conference.
    slothjson::RRtcUpdateConferenceInfoReq_t personal;
    // No conference is named: the token alone decides whose personal conference is answered.
    personal.token = alice.token;
    const auto mine = RRazUvodaRestfulMgr::get_personalConfInfoV3(personal);
    ASSERT_EQ(mine.confPersonalList.size(), 1u);
    EXPECT_EQ(mine.confPersonalList[0].confProperty.thirdConfId, "90001001");
    EXPECT_EQ(mine.confPersonalList[0].confProperty.suid, "1001");

    slothjson::RRtcScheduleListRequest_t schedules;
    schedules.head = head(alice);
    const auto offered = RRazUvodaRestfulMgr::getScheduleListV3(schedules, result);
    EXPECT_EQ(offered.data.schedulelist.size(), 1u);
}

// A meeting number the user typed is the meeting's, however short, and the
// meeting is started and joined by it; a number in use (a scheduled
// meeting's, a personal room's, a conference's) or not all digits is
// refused, and no later meeting takes a typed number as its conference.
TEST_F(LocalServiceTest, ATypedMeetingNumberOfAnyLengthIsTheMeetings)
{
    // The first loop takes numbers that must be accepted, the second tries ones that must be
    // refused. The second depends on the first, since "123" is in use only because the first loop
    // scheduled it.
    const auto alice = login();
    slothjson::RMeetListRequest_t listReq;
    listReq.head = head(alice);
    slothjson::RResult_t result;
    // Schedules a meeting under the given number and leaves the outcome in the result captured by
    // reference. Each caller has to read result before the next client call overwrites it.
    auto schedule = [&](const std::string &number) {
        slothjson::RModeMettingListRequest_t create;
        create.head = head(alice);
        create.data.meetlist.meetoption.confName = "Short";
        create.data.meetlist.meetoption.confType = 1;
        create.data.meetlist.meetoption.thirdConfId = number;
        create.data.meetlist.meetingtime.starttime = "2030-02-01 10:00:00";
        create.data.meetlist.meetingtime.endTime = "2030-02-01 11:00:00";
        return RRazUvodaRestfulMgr::create_ScheduleMeetingListV3(create, result);
    };
    // The lengths run from one digit to eight, so no minimum or fixed length may be applied to a
    // typed number.
    for (const std::string number : {"7", "6003", "42", "123", "12345678"}) {
        SCOPED_TRACE(number);
        const auto created = schedule(number);
        ASSERT_TRUE(result.isok);
        // The number comes back exactly as typed, neither padded nor replaced by one the service
        // picks.
        EXPECT_EQ(created.confid, number);
        const auto lists = RRazUvodaRestfulMgr::get_MeetingListV3(listReq, alice, result);
        const auto listed =
            std::find_if(lists.meetlists.begin(), lists.meetlists.end(),
                         [&](const auto &m) { return m.meetoption.thirdConfId == number; });
        // Fatal, so a meeting that is missing from the list stops the test before it is started
        // and joined.
        ASSERT_NE(listed, lists.meetlists.end());
        // Once "6003" has been typed, no other meeting may get 6003 as its confId, or one number
        // would lead to two meetings. The check runs in each pass, because the clash could also
        // come from a meeting scheduled later.
        for (const auto &m : lists.meetlists) {
            if (m.meetoption.confId == "6003") {
                EXPECT_EQ(m.meetoption.thirdConfId, "6003") << "a typed number is no other's";
            }
        }
        // Start and join both go by the typed number, which shows that it works as an address and
        // is not just stored for display.
        slothjson::RSandripJoinMeetingReq_t start;
        start.token = alice.token;
        start.thirdconfid = number;
        EXPECT_TRUE(RRazUvodaRestfulMgr::update_startmeetingV3(start).result.isSuccess);
        slothjson::RSandripJoinMeetingReq_t join;
        join.token = alice.token;
        join.thirdconfid = number;
        EXPECT_TRUE(RRazUvodaRestfulMgr::update_joinmeetingV3(join).result.isSuccess);
    }
    // "123" was scheduled above, "80018002" is Bob's meeting, "90001001" Alice's personal
    // conference and "5001" the confId of a seeded meeting, which counts as taken although it is
    // not that meeting's number. "12a" and "-1" are not all digits; the last would still pass a
    // check that only parses an integer.
    for (const std::string taken : {"123", "80018002", "90001001", "5001", "12a", "-1"}) {
        SCOPED_TRACE(taken);
        schedule(taken);
        EXPECT_FALSE(result.isok);
    }
}

// No login is made, so the made-up token is the only thing the service can judge by.
TEST_F(LocalServiceTest, AnUnknownTokenGetsNothing)
{
    slothjson::RMeetListRequest_t listReq;
    listReq.head.token = "not-a-token";
    slothjson::RResult_t result;
    // Set to true beforehand, so the false expected below must have been written by the call and
    // is not just the value the object started with.
    result.isok = true;
    const auto lists =
        RRazUvodaRestfulMgr::get_MeetingListV3(listReq, slothjson::RSandripLoginRsp_t(), result);
    EXPECT_FALSE(result.isok);
    EXPECT_EQ(result.error.cur_error, 30001);
    // The refusal has to come with an empty list as well as the error, or a caller that ignores
    // result would still show data.
    EXPECT_TRUE(lists.meetlists.empty());
}

// Reads one address book through each generation of the client's calls and checks that they agree.
// The newer ones hand back the raw JSON text, which the test decodes into the client's own types;
// the older ones decode by themselves and report through result.
TEST_F(LocalServiceTest, AddressBooksDecodeAsTheClientsTypes)
{
    const auto alice = login();
    slothjson::RRostersNew_Request_t books;
    books.head = head(alice);
    // Both are overwritten by each raw call below, so an answer is decoded before the next request
    // is sent.
    std::string answer;
    slothjson::RMessageResult_t outcome;
    RRazUvodaRestfulMgr::get_BooksIdInfoV3_V2(books, answer, outcome);
    EXPECT_EQ(outcome.code, 200u);
    slothjson::RRostersRestful_Response_t list;
    // A failed decoding prints the raw answer, which shows the member whose type does not fit.
    ASSERT_TRUE(slothjson::load_from_string(answer, list)) << answer;
    ASSERT_EQ(list.addrbooks.size(), 3u);
    EXPECT_EQ(list.addrbooks[0].id, 3);
    EXPECT_EQ(list.code, "200");

    // Members page by page, with the request's own page counter.
    slothjson::RRosterGroupItemNew_Request_t page;
    page.head = head(alice);
    page.roster_id = "3";
    page.request_type = 3;
    page.timestamp_member = "0";
    // Five rows at two per page make pages of 2, 2 and 1. The third page starts at row (3 - 1) * 2
    // = 4 and is the only one that is not full.
    page.ui_Options.pageSize = 2;
    std::vector<int> ids;
    for (int current = 1; current <= 3; ++current) {
        page.ui_Options.currentPage = current;
        RRazUvodaRestfulMgr::get_membersByPageV3(page, answer, outcome);
        ASSERT_EQ(outcome.code, 200u);
        slothjson::RRosterMembersRestful_Response_t members;
        ASSERT_TRUE(slothjson::load_from_string(answer, members)) << answer;
        // Rows are counted, not people: a member appears once for each group. The four people of
        // this book therefore make five rows, and each page reports the same total.
        EXPECT_EQ(members.data.total, 5); // Carol is in two groups
        EXPECT_EQ(members.data.bookId, "3");
        EXPECT_EQ(members.data.currentPage, current);
        for (const auto &m : members.data.list) {
            ids.push_back(m.id);
            EXPECT_EQ(m.status, "1");
        }
    }
    // Gathered over the three pages, the ids show that no row is lost or repeated where one page
    // ends and the next begins. 1003 stands twice because of its two groups.
    EXPECT_EQ(ids, (std::vector<int>{1001, 1002, 1003, 1003, 1004}));

    page.ui_Options.currentPage = 1;
    // This is the largest page the service gives (kMaxPage), so the three groups fit on one page.
    page.ui_Options.pageSize = 3000;
    RRazUvodaRestfulMgr::get_groupsByPageV3(page, answer, outcome);
    slothjson::RRosterGroupsRestful_Response_t groups;
    ASSERT_TRUE(slothjson::load_from_string(answer, groups)) << answer;
    EXPECT_EQ(groups.data.list.size(), 3u);
    // The second group lies under group 10, so the answer is a flat list in which parentId carries
    // the tree.
    EXPECT_EQ(groups.data.list[1].parentId, 10);

    page.roster_id = "7"; // an empty book answers an empty page, not an error
    RRazUvodaRestfulMgr::get_membersByPageV3(page, answer, outcome);
    slothjson::RRosterMembersRestful_Response_t empty;
    ASSERT_TRUE(slothjson::load_from_string(answer, empty));
    EXPECT_EQ(empty.data.total, 0);
    // A book that does not exist is an error with its own code, unlike the empty book just above;
    // a client must be able to tell the two apart.
    page.roster_id = "99";
    RRazUvodaRestfulMgr::get_membersByPageV3(page, answer, outcome);
    EXPECT_EQ(outcome.code, 40004u);

    // Increments since a time stamp.
    page.roster_id = "3";
    page.request_type = 3;
    // Only what changed since this stamp is answered. Of the five rows the two of Carol are left,
    // which shows that the filter works on the member and the rows per group are made from it.
    page.timestamp_member = "1700000001000";
    RRazUvodaRestfulMgr::get_MemberDevV3_V2(page, answer, outcome);
    slothjson::RRosterMembersIncrease_Response_t memberDev;
    ASSERT_TRUE(slothjson::load_from_string(answer, memberDev)) << answer;
    ASSERT_EQ(memberDev.data.list.size(), 2u); // Carol, once per group
    EXPECT_EQ(memberDev.data.list[0].id, 1003);
    // The same page object now asks for groups, which have a time stamp field of their own; the
    // member stamp set above is still in it and must not matter.
    page.request_type = 2;
    page.timestamp_group = "1700000000000";
    RRazUvodaRestfulMgr::get_GroupDevV3_V2(page, answer, outcome);
    slothjson::RRosterGroupsIncrease_Response_t groupDev;
    ASSERT_TRUE(slothjson::load_from_string(answer, groupDev)) << answer;
    ASSERT_EQ(groupDev.data.list.size(), 1u);
    EXPECT_EQ(groupDev.data.list[0].id, 12);

    slothjson::RRosterItemNew_Request_t count;
    count.head = head(alice);
    count.roster_id = "3";
    RRazUvodaRestfulMgr::get_BooksIdCountV3(count, answer, outcome);
    slothjson::RBooksCount_Response_t counted;
    ASSERT_TRUE(slothjson::load_from_string(answer, counted)) << answer;
    EXPECT_TRUE(counted.isSuccess);
    // People are counted once each here, so the answer is 4 where the paged list reports a total
    // of 5.
    EXPECT_EQ(counted.count, 4);

    RRazUvodaRestfulMgr::get_BooksAuthorityV3(books, answer, outcome);
    slothjson::RBooksAuthority_Response_t authority;
    ASSERT_TRUE(slothjson::load_from_string(answer, authority)) << answer;
    EXPECT_TRUE(authority.isSuccess);
    EXPECT_EQ(authority.addrbook.sub.level, -1);

    slothjson::RResult_t result;
    slothjson::RRosterMember_Request_t member;
    member.head = head(alice);
    member.roster_id = "3";
    member.member_id = "1003";
    const auto carol = RRazUvodaRestfulMgr::get_MemberInfoV3(member, result);
    EXPECT_TRUE(result.isok);
    EXPECT_EQ(carol.member.options.name, "Carol");
    // Asked for by id, Carol is a single member holding both her groups, not two rows.
    EXPECT_EQ(carol.member.groups.size(), 2u);

    // The first-generation walk: the root, then group by group.
    slothjson::RRosterItem_Request_t root;
    root.head = head(alice);
    root.roster_id = "3";
    const auto top = RRazUvodaRestfulMgr::get_GroupsAndMembersFromRosterV3(root, result);
    EXPECT_TRUE(result.isok);
    // The book has three groups, but only two are at the top; the third is inside group 10 and
    // shows up when that group is opened below.
    EXPECT_EQ(top.groups.size(), 2u);
    slothjson::RRosterGroupItem_Request_t group;
    group.head = head(alice);
    group.roster_id = "3";
    // Opening group 10 gives its one subgroup and its one direct member. Members of the subgroup
    // are not mixed in, so a client has to go down level by level.
    group.groupid = "10";
    group.request_type = 1;
    const auto sales = RRazUvodaRestfulMgr::get_GroupsAndMembersFromGroupV3(group, result);
    EXPECT_EQ(sales.groups.size(), 1u);
    ASSERT_EQ(sales.members.size(), 1u);
    EXPECT_EQ(sales.members[0].member_id, "1001");
    // The two halves of the combined answer, asked for one at a time, have to give the same
    // counts.
    EXPECT_EQ(RRazUvodaRestfulMgr::get_GroupsInfoV3(group, result).group_list.size(), 1u);
    EXPECT_EQ(RRazUvodaRestfulMgr::get_MembersInfoV3(group, result).member_list.size(), 1u);

    slothjson::RRosters_Request_t v1;
    v1.head = head(alice);
    // The older call must list the same three books as the newer one at the top of this test.
    EXPECT_EQ(RRazUvodaRestfulMgr::get_BooksIdInfoV3(v1, result).roster_list.size(), 3u);

    // Terminals.
    slothjson::RRosterGroupItem_Request_t terminals;
    terminals.head = head(alice);
    // In this older request type the page number and size are texts, unlike the numbers used in
    // the newer one above.
    terminals.ui_Options.currentPage = "1";
    terminals.ui_Options.pageSize = "100";
    EXPECT_EQ(RRazUvodaRestfulMgr::get_AllTerminalGroupsInfoV3(terminals, result).group_list.size(),
              1u);
    const auto rooms = RRazUvodaRestfulMgr::get_AllTerminalRoomsInfoV3(terminals, result);
    EXPECT_TRUE(result.isok);
    ASSERT_EQ(rooms.member_list.size(), 2u);
    EXPECT_EQ(rooms.member_list[0].options.name, "Room A");
}

// Reads the service's settings and lists with one login, and uses a second one, Bob's, for what
// depends on the owner. The sharing of the recording is changed halfway, so the checks on who it
// is shared with must stay on their side of that change.
TEST_F(LocalServiceTest, ConfigurationDictionaryRecordingsAndLives)
{
    const auto alice = login();
    slothjson::RRestfulRequestHead_t h = head(alice);
    EXPECT_EQ(RRazUvodaRestfulMgr::get_companyconfig(h).result.code, "200");
    slothjson::RRtcClientCheckConfigReq_t check;
    check.token = alice.token;
    const auto company = RRazUvodaRestfulMgr::get_clientCompanyConfigV3(check);
    EXPECT_TRUE(company.result.isSuccess);
    EXPECT_EQ(company.configAuthCapbilityItem.confAmount, "10");
    EXPECT_EQ(company.beforeMeetingSettings.createMeeting.confAsr.deflt, "cn");
    // Sent without a token, like the client configuration below it: a client needs both before
    // anyone has logged in.
    slothjson::RSandripGetSystemConfigReq_t system;
    EXPECT_EQ(RRazUvodaRestfulMgr::get_systemConfigV3(system).passwordCheckConfig.minLength, 6);
    slothjson::RSandripGetClientConfigReq_t client;
    client.serveraddress = service.address().toStdString();
    EXPECT_EQ(RRazUvodaRestfulMgr::getClientConfigInfo(client).respcode, "200");

    slothjson::RResult_t result;
    slothjson::RDictionaryGetRequest_t dictionary;
    dictionary.head = h;
    const auto options = RRazUvodaRestfulMgr::getDictionaryGetV3(dictionary, result);
    EXPECT_EQ(options.confRepeat.size(), 3u);
    EXPECT_EQ(options.confAsr.size(), 2u);
    slothjson::RDictionaryRequest_t info;
    info.head = h;
    EXPECT_EQ(RRazUvodaRestfulMgr::get_DictionaryInfoV3(info, result).dictionaryinfo.size(), 1u);

    slothjson::RRecordRequest_t records;
    records.head = h;
    records.pageSize = 20;
    records.pageCurrent = 1;
    const auto own = RRazUvodaRestfulMgr::get_RecordsInfo(records, result);
    EXPECT_TRUE(result.isok);
    ASSERT_EQ(own.data.list.size(), 1u);
    // The id has 18 digits, more than a double holds exactly. Passed through one it would end in 0
    // and not in 1, so these two lines show that it arrives unharmed both as a number and as text.
    EXPECT_EQ(own.data.list[0].recordId, 700000000000000001LL);
    EXPECT_EQ(own.data.list[0].recordIdString, "700000000000000001");
    // A recording names its meeting by the meeting's number (the rows' and
    // the details' "Meeting ID" line) and by its name (the rows' title).
    EXPECT_EQ(own.data.list[0].subject, "80018001");
    EXPECT_EQ(own.data.list[0].confName, "Weekly sync");

    // The recording belongs to Alice and is shared with Bob, so it has to appear in his shared
    // list under the same meeting number as in her own.
    const auto bob = login("bob", "bob-local-2");
    slothjson::RRecordRequest_t shared;
    shared.head = head(bob);
    const auto sharedList = RRazUvodaRestfulMgr::get_ShareRecordsInfo(shared, result);
    EXPECT_TRUE(result.isok);
    ASSERT_EQ(sharedList.data.list.size(), 1u);
    EXPECT_EQ(sharedList.data.list[0].subject, "80018001");

    slothjson::RMessageIntString_t which;
    which.svalue = "700000000000000001";
    // Before the change only Bob is listed; the name shows that the stored user id has been looked
    // up among the users.
    auto members = RRazUvodaRestfulMgr::get_RecordPermissionV3(which, h);
    ASSERT_EQ(members.member.participants.size(), 1u);
    EXPECT_EQ(members.member.participants[0].nickName, "Bob");
    slothjson::RRecordPermissionOption_t change;
    change.recordId = which.svalue;
    // Clients end the list with a comma. It must not add a third, empty entry, which the count of
    // two below confirms.
    change.userIds = "1002,1003,";
    EXPECT_TRUE(RRazUvodaRestfulMgr::update_RecordPermissionStateV3(change, h).isok);
    // Bob can watch the recording but does not own it, so he may not change whom it is shared
    // with.
    EXPECT_FALSE(RRazUvodaRestfulMgr::update_RecordPermissionStateV3(change, head(bob)).isok);
    EXPECT_EQ(RRazUvodaRestfulMgr::get_RecordPermissionV3(which, h).member.participants.size(), 2u);

    slothjson::RRecordPlayUrlRequest_t play;
    play.head = h;
    play.recordId = which.svalue;
    // The play request yields an id to sign with and the address to play from, which is the
    // service itself.
    const auto sign = RRazUvodaRestfulMgr::getRecordSign(play, result);
    EXPECT_FALSE(sign.signId.empty());
    EXPECT_EQ(sign.url, service.address().toStdString());

    // The download address works as it stands.
    slothjson::RDownloadRecordRequest_t download;
    // Here the recording is named by its task id and not by its recordId.
    download.head = h;
    download.taskId = "task-1";
    const QString address =
        QString::fromStdString(RRazUvodaRestfulMgr::getRecordDownloadUrl(download).value);
    QNetworkAccessManager manager;
    // A plain GET with no token added: whatever the service needs to allow the download must
    // already be in the address.
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(address)));
    // The request is asynchronous, so a local loop waits for it. Connecting after get() loses
    // nothing, since finished is emitted once an event loop runs.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Ends the wait after 30 seconds. The loop is the timer's context object, so a timer still
    // pending when the loop is destroyed does not fire.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(reply->error(), QNetworkReply::NoError) << qPrintable(reply->errorString());
    // This also catches a timeout: a reply that is still running reports NoError, but it would not
    // have the expected text.
    EXPECT_TRUE(reply->readAll().startsWith("recording 700000000000000001"));
    reply->deleteLater();

    slothjson::RLivesRequest_t lives;
    lives.head = h;
    const auto liveList = RRazUvodaRestfulMgr::get_LivesInfoV3(lives, result);
    EXPECT_TRUE(result.isok);
    ASSERT_EQ(liveList.data.list.size(), 2u);
    EXPECT_EQ(liveList.data.list[0].liveId, 60001);
    EXPECT_EQ(liveList.data.list[0].isPublic, 1);
    // The address is made from the service's own, as the port can differ from one run to the next.
    EXPECT_EQ(liveList.data.list[0].streamAddr, service.address().toStdString() + "/live/60001.ts");
    EXPECT_EQ(liveList.data.list[0].chairman, "Alice") << "the owner's name, not the id 1001";
    EXPECT_EQ(liveList.data.list[1].isPublic, 0) << "the seed's protected live";
    EXPECT_EQ(liveList.data.list[1].livePwd, "e82c4b19b8151ddc25d4d93baf7b908f");
    slothjson::RSandripGetLiveUrlRsp_t live;
    live.token = alice.token;
    live.confId = "5001";
    live.liveId = "60001";
    EXPECT_EQ(RRazUvodaRestfulMgr::getLiveUrl(live).streamAddr,
              service.address().toStdString() + "/live/60001.ts");
    // Even for this public live, a password that is sent and does not match leaves the address
    // empty. The request before it sent none and got the address.
    live.livePwd = "guess";
    EXPECT_EQ(RRazUvodaRestfulMgr::getLiveUrl(live).streamAddr, "");

    slothjson::AcceptToPresidium_t accept;
    accept.token = alice.token;
    // Alice owns this meeting, which is what entitles her to accept the request.
    accept.confid = "5001"; // hers
    EXPECT_TRUE(RRazUvodaRestfulMgr::update_AcceptToPresidium(accept).isok);
}

// A seed live is MPEG-TS on this service, sent as it plays; an unknown live
// is not there.
TEST_F(LocalServiceTest, SeedLivesStreamAsTransportStream)
{
    QNetworkAccessManager manager;
    QNetworkReply *reply =
        manager.get(QNetworkRequest(QUrl(service.address() + QStringLiteral("/live/60001.ts"))));
    // Collects the media as it arrives. readAll empties the reply each time, so the pieces have to
    // be joined here.
    QByteArray head;
    {
        // Until four TS cells are in or the reply ends; 30 s at most.
        QEventLoop loop;
        // The loop is the context object, so this lambda and the reference it holds end with the
        // block. Data that arrives afterwards stays in the reply.
        QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
            head += reply->readAll();
            // 188 * 4 is 752 bytes, the length of four transport stream packets.
            if (head.size() >= 188 * 4)
                loop.quit();
        });
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    EXPECT_EQ(reply->error(), QNetworkReply::NoError) << qPrintable(reply->errorString());
    EXPECT_EQ(reply->header(QNetworkRequest::ContentTypeHeader).toString(),
              QStringLiteral("video/mp2t"));
    // Fatal, because the loop below reads up to offset 564 and at() needs the index to exist.
    ASSERT_GE(head.size(), 188 * 4);
    // Each transport stream packet starts with the sync byte 0x47, so it must stand at offsets 0,
    // 188, 376 and 564. A stray byte before or between the packets would shift the later ones.
    for (int cell = 0; cell < 4; ++cell)
        EXPECT_EQ(head.at(cell * 188), char(0x47)) << "TS cell " << cell;
    // The media is paced, so after the first packets the reply has to be still open. A service
    // that sent the whole file in one go would fail here.
    EXPECT_FALSE(reply->isFinished()) << "30 s of media are not sent at once";
    // The stream would go on for the rest of its length, so the client ends it before asking for
    // the next one.
    reply->abort();
    reply->deleteLater();

    QNetworkReply *missing =
        manager.get(QNetworkRequest(QUrl(service.address() + QStringLiteral("/live/99.ts"))));
    // The wait is skipped for a reply that has already finished, since its signal would not come
    // again and the loop would run until the timeout.
    if (!missing->isFinished()) {
        QEventLoop loop;
        QObject::connect(missing, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    EXPECT_EQ(missing->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
    missing->deleteLater();
}

// Calls the operations the other tests leave out, mostly with one check each, so that a missing
// route or a changed member name is noticed. The calls share one token and one result object.
TEST_F(LocalServiceTest, EveryOtherOperationIsServed)
{
    const auto alice = login();
    const std::string token = alice.token;
    const slothjson::RRestfulRequestHead_t h = head(alice);
    slothjson::RResult_t result;

    EXPECT_TRUE(
        RRazUvodaRestfulMgr::update_loginV2Qt(loginRequest("bob", "bob-local-2")).result.isSuccess);
    slothjson::RGetCheckCodeReq_t sms;
    sms.account = "alice";
    EXPECT_EQ(RRazUvodaRestfulMgr::getCheckCodeV3Qt(sms).code, "200");
    // An empty request is enough here: the certificate code is given out before a login and needs
    // no token.
    EXPECT_TRUE(
        RRazUvodaRestfulMgr::getCertCode(slothjson::RSandripGetCertCodeReq_t()).result.isSuccess);
    slothjson::RNamePlatUrl_t names;
    names.token = token;
    EXPECT_EQ(RRazUvodaRestfulMgr::_get_NamePlatUrl(names).value, "https://127.0.0.1/names");
    slothjson::RSandripGetPasswordCheckConfigReq_t rules;
    EXPECT_EQ(RRazUvodaRestfulMgr::get_pwdCheckConfigV3(rules).passwordCheckConfig.maxLength, 32);
    slothjson::RVideoWaterMarkRequest_t watermark;
    watermark.head = h;
    // Starts from a fresh object, so nothing written earlier can be taken for the outcome of this
    // call.
    result = slothjson::RResult_t();
    RRazUvodaRestfulMgr::get_WaterMarkInfoV3(watermark, result);
    EXPECT_TRUE(result.isok);

    slothjson::RSandripModifyUserReq_t modify;
    modify.token = token;
    modify.nickname = "Alice B.";
    const auto modified = RRazUvodaRestfulMgr::update_modifyuserinfoV3Qt(modify);
    EXPECT_TRUE(modified.result.isSuccess);
    // The answer carries the new nickname back, so a client can show it without asking again.
    EXPECT_EQ(modified.nickname, "Alice B.");
    slothjson::RSandripResetPasswordReq_t reset;
    reset.token = token;
    // The wrong old password is tried first, while the right one still works. Done the other way
    // round, the refusal would say nothing about the check of the old password.
    reset.oldpwd = "not-hers";
    reset.pwd = "alice-local-9";
    EXPECT_NE(RRazUvodaRestfulMgr::update_resetpasswordV3Qt(reset).result.code, "200");
    reset.oldpwd = "alice-local-1";
    EXPECT_EQ(RRazUvodaRestfulMgr::update_resetpasswordV3Qt(reset).result.code, "200");
    // The two logins show that the password was really replaced: the new one is accepted and the
    // old one is not. The token from before the change stays valid, as the calls below go on using
    // it.
    EXPECT_TRUE(login("alice", "alice-local-9").result.isSuccess);
    EXPECT_FALSE(login("alice", "alice-local-1").result.isSuccess);

    slothjson::RSandripInviteReq_t invite;
    invite.invite_t.token = token;
    // confId holds the meeting's number here, while the call invitation after it sends the
    // internal id 5001. Both have to lead to a meeting.
    invite.invite_t.confId = "80018001";
    EXPECT_EQ(RRazUvodaRestfulMgr::update_inviteV3(invite).result.code, "200");
    slothjson::RConferenceCallInvite_t call;
    call.token = token;
    call.confrenceid = "5001";
    // This client call returns the bare code as a number, not a result object.
    EXPECT_EQ(RRazUvodaRestfulMgr::update_inviteCallonlineV3(call), 200);
    slothjson::RSandripJoinMeetingReq_t join;
    join.token = token;
    join.thirdconfid = "90001001"; // her personal conference
    const auto personal = RRazUvodaRestfulMgr::update_joinmeetingV2(join);
    EXPECT_TRUE(personal.result.isSuccess);
    // The category tells a personal conference from a scheduled one, so a client can see which
    // kind the number led to.
    EXPECT_EQ(personal.confCategory, "1");

    slothjson::RCreateRecorderRequest_t recorder;
    recorder.head = h;
    // Her recording, sent as the number it is: all 18 digits arrive.
    recorder.recordId = 700000000000000001;
    // The id goes out as a JSON number of 18 digits. A reader that goes through double would look
    // for a recording ending in 0 and find none.
    const auto created = RRazUvodaRestfulMgr::update_creteRecorder(recorder, result);
    EXPECT_TRUE(result.isok);
    EXPECT_EQ(created.data.recordId, "700000000000000001");
    EXPECT_EQ(created.data.errorCode, 0);

    // The same token and meeting serve the audience list and the steps of asking for the chair
    // below: ask, read the state, set it and cancel.
    slothjson::RAudientOption_t option;
    option.token = token;
    option.confId = "5001";
    slothjson::RAudientListReq_t audience;
    audience.audientlistoption = option;
    EXPECT_EQ(RRazUvodaRestfulMgr::get_audientList(audience).result.code, "200");
    slothjson::RAskForPresidiumReq_t ask;
    ask.askoption = option;
    EXPECT_TRUE(RRazUvodaRestfulMgr::get_askForPresidium_restfulRequest(ask).result.isSuccess);
    slothjson::RAskForPresidiumStatusReq_t state;
    state.stateoption = option;
    EXPECT_TRUE(RRazUvodaRestfulMgr::get_askForPresidiumStatusRestful(state).result.isSuccess);
    slothjson::RSetAskForPresidiumStatusReq_t set;
    set.refuseoption = option;
    // The state is sent as the text "2" and comes back as the number 2.
    set.askForPresidiumStatus = "2";
    EXPECT_EQ(RRazUvodaRestfulMgr::update_askForPresidiumStatusRestful(set).askForPresidiumStatus,
              2);
    slothjson::RCancelForPresidiumReq_t cancel;
    cancel.canceloption = option;
    EXPECT_TRUE(RRazUvodaRestfulMgr::get_cancelForPresidium_restfulRequest(cancel).isok);

    // Request type 1 reads what lies directly in a group, type 2 the groups changed since a stamp
    // and type 3 the members changed since one. The object is reused, so the type has to be set
    // before each kind of call.
    slothjson::RRosterGroupItem_Request_t terminals;
    terminals.head = h;
    terminals.groupid = "30";
    terminals.request_type = 1;
    // Group 30 has no subgroups, and an empty list is the right answer for that; its two rooms
    // come from the next call.
    EXPECT_EQ(RRazUvodaRestfulMgr::get_TerminalGroupsInfoV3(terminals, result).group_list.size(),
              0u);
    EXPECT_EQ(RRazUvodaRestfulMgr::get_TerminalRoomsInfoV3(terminals, result).member_list.size(),
              2u);
    terminals.request_type = 2;
    // With a stamp of 0 everything counts as changed, so the group and, further down, both rooms
    // are answered in full.
    terminals.timestamp_group = "0";
    EXPECT_EQ(RRazUvodaRestfulMgr::get_TerminalGroupsInfoDevV3(terminals, result).group_list.size(),
              1u);
    terminals.request_type = 3;
    terminals.timestamp_member = "0";
    EXPECT_EQ(RRazUvodaRestfulMgr::get_TerminalRoomsInfoDevV3(terminals, result).member_list.size(),
              2u);
    // Each call overwrites result, so this speaks for the last terminal call only; the ones before
    // it are checked by their counts.
    EXPECT_TRUE(result.isok);
    slothjson::RRosterGroupItem_Request_t book;
    book.head = h;
    book.roster_id = "3";
    book.request_type = 2;
    // The same stamps as in the address book test, sent through the older calls. They have to find
    // the same one group and the same two rows for Carol.
    book.timestamp_group = "1700000000000";
    EXPECT_EQ(RRazUvodaRestfulMgr::get_GroupDevV3(book, result).group_list.size(), 1u);
    book.request_type = 3;
    book.timestamp_member = "1700000001000";
    EXPECT_EQ(RRazUvodaRestfulMgr::get_MemberDevV3(book, result).member_list.size(), 2u);
}

// Opens two push connections, one with a made-up token and one with Bob's. The first has to be
// closed by the service, and the second has to get the invitation that Alice sends over REST.
TEST_F(LocalServiceTest, InvitationsArriveOnThePushChannel)
{
    const auto alice = login();
    const auto bob = login("bob", "bob-local-2");

    QWebSocket stranger;
    stranger.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    bool strangerClosed = false;
    QObject::connect(&stranger, &QWebSocket::disconnected, [&] { strangerClosed = true; });
    // The token travels in the address's query, so the service can only judge it once the
    // connection is being made. Opening is asynchronous; the outcome is awaited further down.
    stranger.open(QUrl(service.pushAddress() + QStringLiteral("?token=forged")));

    QWebSocket socket;
    socket.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    QStringList received;
    QObject::connect(&socket, &QWebSocket::textMessageReceived,
                     [&](const QString &text) { received.append(text); });
    socket.open(QUrl(service.pushAddress() + QStringLiteral("?token=") +
                     QString::fromStdString(bob.token)));
    // Runs a local event loop and looks at the condition every 5 ms, since both the sockets and
    // the service need events to make progress. After 30 seconds it gives up, and the final call
    // to done() turns a timeout into false.
    auto waitFor = [](const std::function<bool()> &done) {
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done())
                loop.quit();
        });
        poll.start(5);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
        return done();
    };
    // The greeting is awaited before the invitation is sent. Without that, the push could go out
    // before Bob's connection is registered and would not reach him.
    ASSERT_TRUE(waitFor([&] { return !received.isEmpty(); }));
    EXPECT_TRUE(received[0].contains(QStringLiteral("\"connected\"")));
    EXPECT_TRUE(waitFor([&] { return strangerClosed; }));

    slothjson::RSandripInviteOnLineReq_t invite;
    invite.token = alice.token;
    invite.confId = "5001";
    // The list again ends with a comma, and Bob is the only person in it.
    invite.participants = "1002,";
    EXPECT_EQ(RRazUvodaRestfulMgr::update_inviteonlineV3Qt(invite).result.code, "200");
    // The greeting is the first message, so the invitation has to be the second; fatal, because
    // element 1 is read next.
    ASSERT_TRUE(waitFor([&] { return received.size() >= 2; }));
    const QJsonObject push = QJsonDocument::fromJson(received[1].toUtf8()).object();
    EXPECT_EQ(push.value("type").toString(), QStringLiteral("InviteToMeeting"));
    // The request named the meeting by its internal id 5001, but the push carries the number
    // 80018001, which is the one used to join. The inviter's name is likewise looked up from the
    // token.
    EXPECT_EQ(push.value("content").toObject().value("thirdConfId").toString(),
              QStringLiteral("80018001"));
    EXPECT_EQ(push.value("content").toObject().value("inviterName").toString(),
              QStringLiteral("Alice"));
}

// A transcript is asked for by the recording's owner only; it is ready at
// once, told on the owner's push channel, and the owner's list shows it.
TEST_F(LocalServiceTest, ATranscriptOfAnOwnRecordingIsMadeAndPushed)
{
    const auto alice = login();
    const auto bob = login("bob", "bob-local-2");
    QWebSocket socket;
    socket.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    QStringList received;
    QObject::connect(&socket, &QWebSocket::textMessageReceived,
                     [&](const QString &text) { received.append(text); });
    socket.open(QUrl(service.pushAddress() + QStringLiteral("?token=") +
                     QString::fromStdString(alice.token)));
    // The greeting shows that Alice's connection is registered. The transcript is ready at once,
    // so a push sent before that would be missed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received.isEmpty(); }, 30000)) << "connected";

    // Passes a request to the service directly, without the network or the client's types, so the
    // test sees the raw JSON. The recording's id goes in as text.
    const auto post = [&](const std::string &token, const char *path, const QString &recordId) {
        Zq::Http::HttpRequest request;
        request.method = "POST";
        request.path = path;
        request.body = QJsonDocument(QJsonObject{{"token", QString::fromStdString(token)},
                                                 {"recordId", recordId}})
                           .toJson(QJsonDocument::Compact)
                           .toStdString();
        return QJsonDocument::fromJson(QByteArray::fromStdString(service.handle(request).body))
            .object();
    };
    const QString own = QStringLiteral("700000000000000001");
    // One request each: what it stands for in a failure message, whose token it carries, which
    // recording it asks for and the error code expected.
    struct Case
    {
        const char *what;
        std::string token;
        QString recordId;
        int errorCode;
    };
    // The refused requests come first. If one of them sent a push, it would arrive ahead of the
    // owner's and would be found in received below.
    const Case cases[] = {
        {"another user's recording", bob.token, own, 159745},
        {"no such recording", alice.token, QStringLiteral("1"), 159745},
        {"the owner's", alice.token, own, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QJsonObject o = post(c.token, "/api/v3/record/createRecorder", c.recordId);
        // The outer code is "200" for refusals too; the outcome is in data.errorCode, where 0
        // means done. Another user's recording and one that does not exist get the same code, so
        // the answer does not reveal which it was.
        EXPECT_EQ(o.value("code").toString(), QStringLiteral("200"));
        const QJsonObject data = o.value("data").toObject();
        EXPECT_EQ(data.value("errorCode").toInt(), c.errorCode);
        EXPECT_EQ(data.value("recordId").toString(), c.recordId) << "the recording asked for";
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() >= 2; }, 30000));
    // The greeting and one push for three requests.
    EXPECT_EQ(received.size(), 2) << "only the owner's request is told";
    const QJsonObject push = QJsonDocument::fromJson(received[1].toUtf8()).object();
    EXPECT_EQ(push.value("type").toString(), QStringLiteral("UpdateRecordTaskState"));
    const QJsonObject content = push.value("content").toObject();
    EXPECT_EQ(content.value("recordId").toString(), own);
    // 3 is the state RSeedRecord describes as ready, so the push tells of a finished transcript
    // and not of one being made.
    EXPECT_EQ(content.value("convertStatus").toInt(), 3);
    EXPECT_EQ(content.value("taskId").toString(), QStringLiteral("task-1"));

    // Reads the list afterwards to see that the state was stored and not just pushed.
    Zq::Http::HttpRequest list;
    list.method = "POST";
    list.path = "/api/v3/record/getRecordList";
    list.body = "{\"token\":\"" + alice.token + "\"}";
    const QJsonArray rows =
        QJsonDocument::fromJson(QByteArray::fromStdString(service.handle(list).body))
            .object()
            .value("data")
            .toObject()
            .value("list")
            .toArray();
    // Fatal before element 0 is read, and a check of its own: making a transcript changes the
    // recording and must not add another.
    ASSERT_EQ(rows.size(), 1) << "no recording was added";
    EXPECT_EQ(rows[0].toObject().value("convertStatus").toInt(), 3);
}

TEST_F(LocalServiceTest, MalformedBodiesGetAnErrorAndTheServiceGoesOn)
{
    // Only JSON that does not parse and a path that does not exist change the HTTP status, to 400
    // and 404. The others are answered with 200 and a refusal in the body. The binary text is
    // given its length of 4, because a NUL inside it would otherwise end the string early. In the
    // last case 9.3e18 lies just above the largest 64-bit integer, about 9.22e18; converting such
    // a double without a range check is undefined in C++.
    const struct
    {
        const char *name;
        std::string path;
        std::string body;
        int status;
    } cases[] = {
        {"broken JSON", "/api/v3/record/getRecordList", "{\"appId\":", 400},
        {"odd form", "/api/v3/user/login", "%%%&&==&pwd=%zz&account", 200},
        {"binary", "/api/v3/conference/list", std::string("\x01\xff\x00{", 4), 200},
        {"unknown path", "/api/v3/nothing/here", "a=b", 404},
        {"numbers no 64-bit integer holds", "/api/v3/conference/list",
         "{\"confId\":1e300,\"pageNum\":-1e19,\"pageSize\":9.3e18}", 200},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Zq::Http::HttpRequest request;
        request.method = "POST";
        request.path = c.path;
        request.body = c.body;
        const Zq::Http::HttpResponse response = service.handle(request);
        EXPECT_EQ(response.status, c.status);
        // Whatever comes in, the answer has to be valid JSON, so that a client can read the
        // refusal.
        QJsonParseError error;
        const QJsonObject o =
            QJsonDocument::fromJson(QByteArray::fromStdString(response.body), &error).object();
        EXPECT_EQ(error.error, QJsonParseError::NoError);
        // A missing member reads as false as well, so this line asks only that no success is
        // claimed.
        EXPECT_FALSE(o.value("isSuccess").toBool());
    }
    // Over the wire too, and the next call is served as ever.
    slothjson::RSandripResult_t status;
    // Sends broken JSON through the client's own transport, to see that the connection handling
    // copes with it too. The code is what the client reports for such an answer.
    ZQSandripParmMake::post(service.address().toStdString(), "/api/v3/record/getRecordList", "",
                            status, QByteArray("{\"broken\":"));
    EXPECT_EQ(status.code, "808");
    // A login still works, so none of the bad requests left the service unable to answer.
    EXPECT_TRUE(login().result.isSuccess);
}

// First sends secrets along several paths (a right and a wrong password, an SMS code, a meeting
// password and a token), then reads the log file and looks for them. New operations that take a
// secret should be added to the first part.
TEST_F(LocalServiceTest, NoPasswordOrTokenReachesTheLog)
{
    const auto alice = login();
    // The refusal is made on purpose: a message about a failed login is a likely place for the
    // password that was tried.
    login("alice", "alice-wrong-guess");
    auto sms = loginRequest("alice", "");
    sms.smsCode = "246810";
    RRazUvodaRestfulMgr::update_SMSloginV3Qt(sms);
    slothjson::RSandripJoinMeetingReq_t join;
    join.token = alice.token;
    join.thirdconfid = "80018002";
    join.confpwd = "4321";
    RRazUvodaRestfulMgr::update_joinmeetingV3(join);
    // Log lines may still be in memory; reading without the flush could miss the very lines that
    // matter.
    Zq::RLog::traceLogger()->flush();
    QFile log(QString::fromStdString(Zq::RLog::currentLogFile()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    // Without this line an empty or wrong log file would pass the checks below, as it contains no
    // secret either.
    EXPECT_TRUE(text.contains("RLocalService::login")); // the log is the one written to
    for (const std::string &secret :
         {std::string("alice-local-1"), std::string("alice-wrong-guess"), alice.token})
        EXPECT_FALSE(text.contains(QByteArray::fromStdString(secret))) << secret;
    // The short numbers count as written where they stand alone: they also
    // occur inside thread ids, ports and times.
    const QString lines = QString::fromUtf8(text);
    for (const char *number : {"246810", "4321"}) {
        // The lookarounds demand that no digit stands on either side: 4321 is found in "pwd=4321"
        // but not inside 54321 or 43210.
        const QRegularExpression alone(QString("(?<![0-9])%1(?![0-9])").arg(number));
        EXPECT_FALSE(alone.match(lines).hasMatch()) << number;
    }
}

// The seed sets no watermark: the company's watermark is off, with no items.
TEST_F(LocalServiceTest, TheWatermarkIsOffWithoutASetting)
{
    const auto alice = login();
    // The request goes straight to the service, because the test looks at the raw members and not
    // at what the client's type makes of them.
    Zq::Http::HttpRequest request;
    request.method = "POST";
    request.path = "/api/v3/watermark/getWatermark";
    request.body =
        QJsonDocument(QJsonObject{{"token", QString::fromStdString(alice.token)}, {"type", "1"}})
            .toJson(QJsonDocument::Compact)
            .toStdString();
    const QJsonObject reply =
        QJsonDocument::fromJson(QByteArray::fromStdString(service.handle(request).body)).object();
    EXPECT_TRUE(reply.value("isSuccess").toBool());
    const QJsonObject data = reply.value("data").toObject();
    // Off is the text "0" and not a missing member, which would read as an empty text and fail
    // here.
    EXPECT_EQ(data.value("isEnable").toString(), "0");
    // An absent list reads as empty too, so this line only rules out that items are named while
    // the watermark is off.
    EXPECT_TRUE(data.value("columns").toArray().isEmpty());
}

} // namespace
