#include "RestFixture.h"

#include "messages/RLivesRequest_t.h"
#include "messages/RModeMettingListRequest_t.h"
#include "messages/ROperatorMettingListRequest_t.h"
#include "rtcbusiness/shared/hub/RDaveVOCallback.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"
#include "rtcbusiness/shared/rest/RRtcConferenceListMgrBusiness.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <vector>

using namespace resttest;
using Zq::RRtc::RRestfulConsumerKind;
using Zq::RRtc::RRestfulThread;
using Zq::RRtc::RRtcBusinessConfig;
using Zq::RRtc::RRtcConferenceListMgrBusiness;

namespace {

// These two requests are read-only records (no encoder): written by hand.
std::string operatorRequest(const std::string &confId)
{
    return R"({"data":{"meetoption":{"confId":")" + confId + R"("}}})";
}

Json::Value parsed(const std::string &text)
{
    return Zq::RRtc::RSandripTool::parse_reply_object(text);
}

// A meeting list of these meetings, by id.
slothjson::PelmarkLists_t meetings(const std::vector<std::string> &ids)
{
    slothjson::PelmarkLists_t list;
    list.total = static_cast<int>(ids.size());
    for (const std::string &id : ids) {
        slothjson::RMeetListItem_t item;
        item.meetoption.confId = id;
        list.meetlists.push_back(item);
    }
    return list;
}

// The user interface's side: records every push.
class RecordingUi : public Zq::RRtc::RDaveVOCallback
{
public:
    int recv_push_msg(const slothjson::RMessage_t &msg) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pushes.push_back(msg);
        m_changed.notify_all();
        return 0;
    }
    bool waitFor(std::size_t n)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20),
                                  [&] { return m_pushes.size() >= n; });
    }
    // Until `n` pushes on `endpoint` have come.
    bool waitFor(std::size_t n, const std::string &endpoint)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [&] {
            return static_cast<std::size_t>(std::count_if(m_pushes.begin(), m_pushes.end(),
                                                          [&](const slothjson::RMessage_t &m) {
                                                              return m.header.endpoint == endpoint;
                                                          })) >= n;
        });
    }
    std::vector<slothjson::RMessage_t> pushes()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_pushes;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<slothjson::RMessage_t> m_pushes;
};

class ConferenceList : public LocalServiceFixture
{
protected:
    void SetUp() override
    {
        LocalServiceFixture::SetUp();
        ctrl.setDaveVOCallback(&ui);
        for (RRestfulThread *t : {&ordinary, &longTimer}) {
            t->setRestfulBusiness(business.get());
            t->setConsumer(RRestfulConsumerKind::ConferenceList, &manager);
        }
        manager.setRestfulThreads(&ordinary, &longTimer);
    }
    void TearDown() override
    {
        longTimer.stop();
        ordinary.stop();
        ctrl.setDaveVOCallback(nullptr);
        LocalServiceFixture::TearDown();
    }

    // The ids of the cached list's meetings, in order.
    std::vector<std::string> cachedIds()
    {
        std::vector<std::string> ids;
        for (const auto &item : cache.selectMeetingLists().meetlists)
            ids.push_back(item.meetoption.confId);
        return ids;
    }

    RecordingUi ui;
    RRtcConferenceListMgrBusiness manager{RRtcBusinessConfig(&ctrl)};
    RRestfulThread ordinary{RRtcBusinessConfig(&ctrl)};
    RRestfulThread longTimer{RRtcBusinessConfig(&ctrl), "RazUvodaLongRestful"};
};

TEST_F(ConferenceList, LoginListIsCachedPushedOnceAndAnsweredFromTheCache)
{
    ASSERT_EQ(login("alice", "alice-local-1").result.code, 100u);
    auto ask = busMessage("conferences:meetlist:meets", 0, json(slothjson::RLivesRequest_t()));
    // The page's request for the list goes to the ordinary thread, the
    // login's refresh to the long-timer one. A detail, whose answer is always
    // pushed, asked behind the page's request on the ordinary thread shows
    // when that request has been served: the list it fetches is the
    // service's list at that moment, so it must be served before the
    // schedule below changes that list.
    auto detail = busMessage("conferences:meetlist:id:detial", 0, operatorRequest("5001"));
    const auto pushedOn = [this](const std::string &endpoint) {
        std::size_t n = 0;
        for (const auto &push : ui.pushes())
            n += push.header.endpoint == endpoint ? 1 : 0;
        return n;
    };
    // Nothing cached yet: the request is taken (104) and queued; on a busy
    // machine its answer may be cached before the call looks (100).
    const unsigned first = manager.getConferenceList(&ask).result.code;
    EXPECT_TRUE(first == 104u || first == 100u) << first;
    EXPECT_EQ(manager.getConferenceDetial(&detail).result.code, 104u);
    EXPECT_TRUE(manager.getConferenceList(true));
    // The two fetches of the same list leave one push, in whichever order
    // the two threads answer.
    ASSERT_TRUE(ui.waitFor(1, "conferences:meetlist:id:detial"));
    ASSERT_TRUE(ui.waitFor(1, "conferences:meetlist:meets"));
    const auto cached = cache.selectMeetingLists();
    ASSERT_FALSE(cached.meetlists.empty());

    // An unchanged refresh pushes nothing more; the cached list answers at
    // once (and the page's request refreshes it on the ordinary thread).
    const auto answer = manager.getConferenceList(&ask);
    EXPECT_EQ(answer.result.code, 100u);
    EXPECT_EQ(decoded<slothjson::PelmarkLists_t>(answer.data).meetlists.size(),
              cached.meetlists.size());
    EXPECT_EQ(manager.getConferenceDetial(&detail).result.code, 104u);
    ASSERT_TRUE(ui.waitFor(2, "conferences:meetlist:id:detial"));
    manager.getConferenceList(true);
    // A schedule queued behind it on the same (long-timer) thread proves the
    // refresh was served before the schedule's answer is pushed.
    auto scheduleMsg = busMessage("conferences:meetlist:id", 0,
                                  R"({"data":{"meetlist":{"meetoption":{"confName":"later"}}}})");
    EXPECT_EQ(manager.ScheduleMeeting(&scheduleMsg).result.code, 104u);
    ASSERT_TRUE(ui.waitFor(1, "conferences:meetlist:id"));
    EXPECT_EQ(pushedOn("conferences:meetlist:meets"), 1u);
    EXPECT_EQ(ui.pushes().size(), 4u);

    // The list changes only in one member of one item: stored and pushed.
    slothjson::PelmarkLists_t changed = cached;
    changed.meetlists[0].meetingtime.endTime = "changed";
    cache.updateMeetingLists(changed);
    manager.getConferenceList(true);
    ASSERT_TRUE(ui.waitFor(2, "conferences:meetlist:meets"));
    EXPECT_EQ(ui.pushes().back().header.endpoint, "conferences:meetlist:meets");
    EXPECT_EQ(cache.selectMeetingLists().meetlists[0].meetingtime.endTime,
              cached.meetlists[0].meetingtime.endTime);
}

// The login's refresh on the long-timer thread is answered only after the
// page's later request on the ordinary thread: its older list is not put back
// over the newer one, nor pushed.
TEST_F(ConferenceList, AnOlderListAnsweredLateDoesNotReplaceANewerOne)
{
    const auto listAnswer = [](slothjson::RMessage_t *m, const std::string &name) {
        slothjson::PelmarkLists_t list;
        list.total = 1;
        list.meetlists.resize(1);
        list.meetlists[0].meetoption.confName = name;
        return Zq::RMessage::RMessageTool::make_code_response(*m, 200, json(list));
    };
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    longTimer.setExecutor([&, released](slothjson::RMessage_t *m) {
        if (m->header.endpoint != "conferences:meetlist:meets")
            return Zq::RMessage::RMessageTool::noerror_result(*m);
        entered.set_value();
        released.wait();
        return listAnswer(m, "older");
    });
    ordinary.setExecutor([&](slothjson::RMessage_t *m) { return listAnswer(m, "newer"); });

    EXPECT_TRUE(manager.getConferenceList(true));
    entered.get_future().wait();
    auto ask = busMessage("conferences:meetlist:meets", 0, json(slothjson::RLivesRequest_t()));
    // Taken and queued (104), or, when the ordinary thread answered before
    // the call looked at the cache, answered from it (100).
    const unsigned code = manager.getConferenceList(&ask).result.code;
    EXPECT_TRUE(code == 104u || code == 100u) << code;
    ASSERT_TRUE(ui.waitFor(1, "conferences:meetlist:meets"));
    ASSERT_EQ(cache.selectMeetingLists().meetlists.at(0).meetoption.confName, "newer");

    // A detail queued behind the late answer on the same thread is pushed
    // once that answer has been handled.
    auto detail = busMessage("conferences:meetlist:id:detial", 0, operatorRequest("5001"));
    longTimer.addRequst(detail);
    release.set_value();
    ASSERT_TRUE(ui.waitFor(1, "conferences:meetlist:id:detial"));
    EXPECT_EQ(cache.selectMeetingLists().meetlists.at(0).meetoption.confName, "newer");
    std::size_t listPushes = 0;
    for (const auto &push : ui.pushes())
        listPushes += push.header.endpoint == "conferences:meetlist:meets" ? 1 : 0;
    EXPECT_EQ(listPushes, 1u);
}

// A request from the bus that already carries a stamp among its traces (one
// copied from an earlier request, or made up) is judged by the stamp given
// here: a made-up stamp as high as it goes must not make every later answer
// look older.
TEST_F(ConferenceList, AStampThatCameWithABusRequestIsNotTheOneJudged)
{
    std::mutex listed;
    std::string nextName = "from the bus";
    const auto answer = [&](slothjson::RMessage_t *m) {
        if (m->header.endpoint != "conferences:meetlist:meets")
            return Zq::RMessage::RMessageTool::noerror_result(*m);
        slothjson::PelmarkLists_t list;
        list.total = 1;
        list.meetlists.resize(1);
        {
            std::lock_guard<std::mutex> lock(listed);
            list.meetlists[0].meetoption.confName = nextName;
        }
        return Zq::RMessage::RMessageTool::make_code_response(*m, 200, json(list));
    };
    ordinary.setExecutor(answer);
    longTimer.setExecutor(answer);

    for (const char *carried : {"meetlist-request:18446744073709551615", "meetlist-request:1"}) {
        SCOPED_TRACE(carried);
        const std::size_t pushed = ui.pushes().size();
        auto ask = busMessage("conferences:meetlist:meets", 0, json(slothjson::RLivesRequest_t()));
        ask.header.traces = {"client:test", carried};
        {
            std::lock_guard<std::mutex> lock(listed);
            nextName = std::string("from the bus after ") + carried;
        }
        const unsigned code = manager.getConferenceList(&ask).result.code;
        EXPECT_TRUE(code == 104u || code == 100u) << code;
        ASSERT_TRUE(ui.waitFor(pushed + 1));
        ASSERT_EQ(cache.selectMeetingLists().meetlists.at(0).meetoption.confName,
                  std::string("from the bus after ") + carried);

        // The refresh after it is newer and replaces its list.
        {
            std::lock_guard<std::mutex> lock(listed);
            nextName = std::string("refreshed after ") + carried;
        }
        EXPECT_TRUE(manager.getConferenceList(true));
        ASSERT_TRUE(ui.waitFor(pushed + 2));
        EXPECT_EQ(cache.selectMeetingLists().meetlists.at(0).meetoption.confName,
                  std::string("refreshed after ") + carried);
    }
}

// A list asked for before a deletion was confirmed, and answered after it,
// may still hold the deleted meeting: it is left out of that list, not put
// back in the cache. A list asked for after the deletion is taken whole.
TEST_F(ConferenceList, AListAskedForBeforeADeletionDoesNotPutTheMeetingBack)
{
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bool first = true;
    longTimer.setExecutor([&, released](slothjson::RMessage_t *m) {
        if (m->header.endpoint != "conferences:meetlist:meets")
            return Zq::RMessage::RMessageTool::noerror_result(*m);
        if (first) {
            first = false;
            entered.set_value();
            released.wait(); // answered by the service before the deletion
        }
        return Zq::RMessage::RMessageTool::make_code_response(
            *m, 200, json(meetings({"5001", "5002", "5003"})));
    });
    ordinary.setExecutor([&](slothjson::RMessage_t *m) {
        slothjson::RSandripMeetListResponse_t deleted;
        deleted.result.code = "200";
        deleted.confid = "5002";
        return Zq::RMessage::RMessageTool::make_code_response(*m, 200, json(deleted));
    });
    cache.updateMeetingLists(meetings({"5001", "5002"}));

    EXPECT_TRUE(manager.getConferenceList(true));
    entered.get_future().wait();
    auto del = busMessage("conferences:meetlist:id", 2, operatorRequest("5002"));
    EXPECT_EQ(manager.deleteConference(&del).result.code, 104u);
    ASSERT_TRUE(ui.waitFor(1, "conferences:meetlist:id"));
    ASSERT_EQ(cachedIds(), (std::vector<std::string>{"5001"}));

    release.set_value();
    ASSERT_TRUE(ui.waitFor(1, "conferences:meetlist:meets"));
    EXPECT_EQ(cachedIds(), (std::vector<std::string>{"5001", "5003"}));
    EXPECT_EQ(decoded<slothjson::PelmarkLists_t>(ui.pushes().back().data).meetlists.size(), 2u);

    // Asked for after the deletion: what the service lists is the list.
    EXPECT_TRUE(manager.getConferenceList(true));
    ASSERT_TRUE(ui.waitFor(2, "conferences:meetlist:meets"));
    EXPECT_EQ(cachedIds(), (std::vector<std::string>{"5001", "5002", "5003"}));
}

// An answer without a stamp may have been asked for at any time, before a
// deletion too: the deleted meeting is left out of it as well, until a list
// asked for after the deletion is used.
TEST_F(ConferenceList, AnUnstampedListDoesNotPutADeletedMeetingBack)
{
    const auto unstampedAnswer = [&](const std::vector<std::string> &ids) {
        auto ask = busMessage("conferences:meetlist:meets", 0, json(slothjson::RLivesRequest_t()));
        return Zq::RMessage::RMessageTool::make_code_response(ask, 200, json(meetings(ids)));
    };
    cache.updateMeetingLists(meetings({"5001", "5002"}));
    slothjson::RSandripMeetListResponse_t deleted;
    deleted.result.code = "200";
    deleted.confid = "5002";
    auto del = busMessage("conferences:meetlist:id", 2, operatorRequest("5002"));
    manager.removeMeetingList(
        Zq::RMessage::RMessageTool::make_code_response(del, 200, json(deleted)));
    ASSERT_EQ(cachedIds(), (std::vector<std::string>{"5001"}));

    manager.updateMeetingList(unstampedAnswer({"5001", "5002", "5003"}));
    EXPECT_EQ(cachedIds(), (std::vector<std::string>{"5001", "5003"}));

    // A list asked for after the deletion is used: from then on the service's
    // word on the meeting is taken again.
    longTimer.setExecutor([&](slothjson::RMessage_t *m) {
        return Zq::RMessage::RMessageTool::make_code_response(*m, 200,
                                                              json(meetings({"5001", "5004"})));
    });
    EXPECT_TRUE(manager.getConferenceList(true));
    ASSERT_TRUE(ui.waitFor(2, "conferences:meetlist:meets"));
    ASSERT_EQ(cachedIds(), (std::vector<std::string>{"5001", "5004"}));
    manager.updateMeetingList(unstampedAnswer({"5001", "5002"}));
    EXPECT_EQ(cachedIds(), (std::vector<std::string>{"5001", "5002"}));
}

TEST_F(ConferenceList, DetailKeepsParticipantsAndRoomsApart)
{
    ASSERT_EQ(login("alice", "alice-local-1").result.code, 100u);
    auto msg = busMessage("conferences:meetlist:id:detial", 0, operatorRequest("5001"));
    const auto rsp = business->update(&msg);
    EXPECT_EQ(rsp.result.code, 200u);
    const Json::Value detail = parsed(rsp.data);
    EXPECT_EQ(detail["result"]["code"].asString(), "200");
    EXPECT_EQ(detail["data"]["meetlist"]["meetoption"]["confId"].asString(), "5001");
    // The seed meeting invites 1002 and 1003 and books room 3001; the detail
    // holds the persons in "room" and the rooms in "termit".
    std::vector<int> persons, rooms;
    for (const auto &p : detail["data"]["room"]["participants"])
        persons.push_back(p["id"].asInt());
    for (const auto &p : detail["data"]["termit"]["participants"])
        rooms.push_back(p["id"].asInt());
    EXPECT_EQ(persons, (std::vector<int>{1002, 1003}));
    EXPECT_EQ(rooms, std::vector<int>{3001});
}

TEST_F(ConferenceList, DeleteFlowDropsTheMeetingOnlyOnSuccess)
{
    ASSERT_EQ(login("bob", "bob-local-2").result.code, 100u);
    // Bob may not delete alice's meeting: the cached list keeps it.
    slothjson::PelmarkLists_t cached;
    for (const char *id : {"5001", "5002", "5002"}) {
        slothjson::RMeetListItem_t item;
        item.meetoption.confId = id;
        cached.meetlists.push_back(item);
    }
    cache.updateMeetingLists(cached);
    auto del = busMessage("conferences:meetlist:id", 2, operatorRequest("5001"));
    EXPECT_EQ(manager.deleteConference(&del).result.code, 104u);
    ASSERT_TRUE(ui.waitFor(1));
    const auto refusedAnswer = decoded<slothjson::RSandripMeetListResponse_t>(ui.pushes()[0].data);
    EXPECT_NE(refusedAnswer.result.code, "200");
    EXPECT_EQ(cache.selectMeetingLists().meetlists.size(), 3u);

    // His own meeting goes, both cached copies of it.
    auto delOwn = busMessage("conferences:meetlist:id", 2, operatorRequest("5002"));
    manager.deleteConference(&delOwn);
    ASSERT_TRUE(ui.waitFor(2));
    const auto ok = decoded<slothjson::RSandripMeetListResponse_t>(ui.pushes()[1].data);
    EXPECT_EQ(ok.result.code, "200");
    EXPECT_EQ(ok.confid, "5002");
    const auto left = cache.selectMeetingLists().meetlists;
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].meetoption.confId, "5001");

    // A deletion answer that is not JSON changes nothing and pushes nothing.
    auto garbage = busMessage("conferences:meetlist:id", 2, "");
    auto rsp = Zq::RMessage::RMessageTool::make_code_response(garbage, 200, "not json");
    manager.removeMeetingList(rsp);
    EXPECT_EQ(ui.pushes().size(), 2u);
    EXPECT_EQ(cache.selectMeetingLists().meetlists.size(), 1u);
}

TEST_F(ConferenceList, ScheduleAndEditThroughTheService)
{
    ASSERT_EQ(login("alice", "alice-local-1").result.code, 100u);
    auto msg = busMessage("conferences:meetlist:id", 0,
                          R"({"data":{"meetlist":{"meetoption":{"confName":"Planning & review"},
                              "meetingtime":{"starttime":"2030-02-01 10:00:00"}},
                              "termit":{"participants":[{"id":1002}]}}})");
    const auto created = business->update(&msg);
    EXPECT_EQ(created.result.code, 104u); // a taken schedule keeps 104
    EXPECT_EQ(decoded<slothjson::RSandripMeetListResponse_t>(created.data).result.code, "200");
    const auto requests = service.http()->requests();
    ASSERT_FALSE(requests.empty());
    const std::string body = requests.back().body;
    EXPECT_NE(body.find("confName=Planning%20%26%20review&"), std::string::npos);
    EXPECT_NE(body.find("participants=1002%2C&"), std::string::npos);

    // The meeting keeps its end: the service's list answer carries it.
    auto timed =
        busMessage("conferences:meetlist:id", 0,
                   R"({"data":{"meetlist":{"meetoption":{"confName":"Two hours","confType":1},
            "meetingtime":{"starttime":"2030-02-01 10:00:00","endTime":"2030-02-01 12:00:00",
                           "endWithDate":"2030-03-01"},
            "othermessage":{"repeatRate":1,"maxTerm":50,"maxAudientNum":"20"}}}})");
    ASSERT_EQ(
        decoded<slothjson::RSandripMeetListResponse_t>(business->update(&timed).data).result.code,
        "200");
    const std::string sent = service.http()->requests().back().body;
    for (const char *pair : {"endTime=2030-02-01%2012%3A00%3A00&", "confRate=1&",
                             "endWithDate=2030-03-01&", "maxTerm=50&", "maxAudientNum=20&"})
        EXPECT_NE(sent.find(pair), std::string::npos) << pair << " in " << sent;
    auto ask = busMessage("conferences:meetlist:meets", 0, json(slothjson::RLivesRequest_t()));
    manager.getConferenceList(&ask);
    EXPECT_TRUE(manager.getConferenceList(true));
    ASSERT_TRUE(ui.waitFor(1));
    bool listed = false;
    for (const auto &m : cache.selectMeetingLists().meetlists) {
        if (m.meetoption.confName != "Two hours")
            continue;
        listed = true;
        EXPECT_EQ(m.meetingtime.endTime, "2030-02-01 12:00:00");
    }
    EXPECT_TRUE(listed) << "the new meeting is in the service's list";

    // An edit of a meeting that is not there carries the service's code.
    auto edit = busMessage("conferences:meetlist:id", 1,
                           R"({"data":{"meetlist":{"meetoption":{"confId":"no-such"}}}})");
    const auto edited = business->update(&edit);
    EXPECT_EQ(edited.result.code, 104u);
    EXPECT_EQ(decoded<slothjson::RSandripMeetListResponse_t>(edited.data).result.code, "40004");
}

} // namespace
