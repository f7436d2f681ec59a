// The live-transcription switch and the service's notices, as the meeting
// program's control core carries them: an accepted switch-on subscribes the
// conference at the local service on the meeting's REST thread, never on the
// engine's event thread, and the switch's result tells what the service
// answered.

// The cache before any Qt header: Qt's "slots" keyword would break it.
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "../../hub/tests/HubRecorders.h"
#include "messages/RMessageIntsString_t.h"
#include "messages/RSandripDoamins_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "rtcbusiness/meeting/room/RRtcEngineCallback.h"
#include "rtcbusiness/shared/components/RRtcControl.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"
#include "rtcbusiness/shared/rest/RRtcMeetingRestful.h"
#include "rtcbusiness/shared/rest/RSandripTool.h"
#include "testsupport/HttpServer.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// Keeps the thread each switch result was told on.
class ThreadRecordingSubscriber : public hubtest::RecordingSubscriber
{
public:
    using hubtest::RecordingSubscriber::RecordingSubscriber;
    void customProcess(slothjson::RMessageResponse_t *response) override
    {
        {
            std::lock_guard<std::mutex> hold(m_threadLock);
            m_threads.push_back(std::this_thread::get_id());
        }
        hubtest::RecordingSubscriber::customProcess(response);
    }
    std::vector<std::thread::id> threads()
    {
        std::lock_guard<std::mutex> hold(m_threadLock);
        return m_threads;
    }

private:
    std::mutex m_threadLock;
    std::vector<std::thread::id> m_threads;
};

// The meeting's control core, logged in as alice at the local service.
class TranscriptionNotices : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RSandripTool::clear_api_versions();
        RLocalService::Options options;
        options.dataDir = m_data.path();
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        QString error;
        ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
        Zq::Tls::setExtraCaFile(service.caFile().toStdString());
        control = std::make_unique<RRtcControl>();
        callback = dynamic_cast<RRtcEngineCallback *>(control->engineCallback());
        ASSERT_NE(callback, nullptr);
        RRtcMasterControl *hub = control->masterCtrl();
        ASSERT_NE(hub, nullptr);
        ASSERT_NE(hub->meetingRestful(), nullptr);
        RRazUvodaRestfulBusiness *business = hub->meetingRestful()->business();
        slothjson::RSandripDoamins_t domains;
        domains.addr = service.address().toStdString();
        auto check = message("rrazuvoda:rapp:login:checkversion", json(domains));
        ASSERT_EQ(business->update(&check).result.code, 100u);
        slothjson::RSandripLoginReq_t login;
        login.account = "alice";
        login.password = "alice-local-1";
        login.appid = "local-app";
        auto in = message("rrazuvoda:rapp:login:loginlogin", json(login));
        ASSERT_EQ(business->update(&in).result.code, 100u);
        service.http()->clearRequests();
    }
    void TearDown() override
    {
        control.reset();
        service.stop();
        Zq::Tls::setExtraCaFile("");
        RSandripTool::clear_api_versions();
    }
    static slothjson::RMessage_t message(const char *endpoint, const std::string &data)
    {
        return RMessageTool::make_msg(
            RMessageTool::make_msg_header("conference", endpoint, "razuvoda", "client", 0, 1),
            data);
    }
    void joined(const char *confId)
    {
        slothjson::RSandripJoinMeetingRsp_t rsp;
        rsp.confid = confId;
        control->masterCtrl()->cache()->updateRestfulJoinMeetingRsp(rsp);
    }
    static slothjson::RMessageIntsString_t decoded(const slothjson::RMessageResponse_t &notice)
    {
        slothjson::RMessageIntsString_t v;
        EXPECT_TRUE(slothjson::load_from_string(notice.data, v)) << notice.data;
        return v;
    }

    QTemporaryDir m_data;
    RLocalService service;
    std::unique_ptr<RRtcControl> control;
    RRtcEngineCallback *callback = nullptr;
};

} // namespace

// The switch-on of a meeting the service knows, of one it does not, and a
// switch-on the engine refused: the service is asked only after an accepted
// switch-on, and off the engine's thread; the result carries the service's
// verdict (0 when subscribed) or the engine's refusal.
TEST_F(TranscriptionNotices, TheSwitchOnSubscribesOnTheRestThreadAndReportsTheAnswer)
{
    ThreadRecordingSubscriber results({RTopic::kRoomStatesRealTimeSubtitleTransEnableResult});
    const struct
    {
        const char *name;
        const char *confId;
        int engineCode;
        bool asksService;
        bool subscribed;
    } rows[] = {
        {"known meeting", "5001", 0, true, true},
        {"unknown meeting", "777777", 0, true, false},
        {"engine refused", "5001", 5, false, false},
    };
    std::size_t told = 0;
    std::size_t asked = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        joined(row.confId);
        VimoroRtc::ZQConferenceAbnormal error;
        error.errorcode = row.engineCode;
        error.reason = row.engineCode ? "refused" : "";
        callback->OnTransEnableResult(VimoroRtc::kZQTranEnabled, error);
        ASSERT_TRUE(results.waitForCount(++told, 30000));
        const slothjson::RMessageIntsString_t v = decoded(results.notices().back());
        EXPECT_EQ(v.ivalue, 1);
        if (row.engineCode) {
            EXPECT_EQ(v.iivalue, row.engineCode);
        } else if (row.subscribed) {
            EXPECT_EQ(v.iivalue, 0);
        } else {
            EXPECT_NE(v.iivalue, 0);
        }
        if (row.asksService) {
            ASSERT_TRUE(service.http()->waitForRequests(++asked, 30000));
            const auto request = service.http()->requests().back();
            EXPECT_EQ(request.path, "/api/v3/confNotice/subscribe");
            EXPECT_NE(request.body.find(row.confId), std::string::npos) << request.body;
            EXPECT_NE(request.body.find("audioToText"), std::string::npos) << request.body;
            // Told on the REST thread, not on the one that raised the event.
            EXPECT_NE(results.threads().back(), std::this_thread::get_id());
        }
    }
    EXPECT_EQ(service.http()->requests().size(), asked);
}

// The permission notice carries the engine's room id while an int holds it;
// a wider one travels as 0, never cut to another room's number.
TEST_F(TranscriptionNotices, ThePermissionNoticeNeverCutsTheRoomId)
{
    hubtest::RecordingSubscriber notices({RTopic::kRoomStatesRealTimeSubtitlePermissons});
    const struct
    {
        const char *name;
        uint64_t roomId;
        int told;
    } rows[] = {
        {"small", 4242, 4242},
        {"largest int", 2147483647ull, 2147483647},
        {"one past", 2147483648ull, 0},
        {"2^32 + 4242", (1ull << 32) + 4242, 0},
    };
    std::size_t count = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        VimoroRtc::ZQTransPowerInfo info;
        info.roomId = row.roomId;
        info.termid = 7;
        info.permission = 2;
        callback->OnTransPowerChange(info);
        ASSERT_TRUE(notices.waitForCount(++count, 30000));
        const slothjson::RMessageIntsString_t v = decoded(notices.notices().back());
        EXPECT_EQ(v.ivalue, row.told);
        EXPECT_EQ(v.iivalue, 7);
        EXPECT_EQ(v.iiivalue, 2);
    }
}
