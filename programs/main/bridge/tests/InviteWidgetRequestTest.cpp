// The meeting program's request for the invitation widget: it opens only
// over a complete address book; otherwise a tip says why, on the GUI thread,
// at the point the request gives.

// The cache before any Qt header: one of its parameters is called "slots".
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "appmanagers/managers/RAppMasterControl.h"
#include "appmanagers/managers/RRazUvoda.h"
#include "messages/RMessage_t.h"
#include "platform/guikit/RTipDialog.h"
#include "programs/main/bridge/RAppProcess.h"
#include "programs/main/bridge/RDaveVOClientTransform.h"
#include "rtcbusiness/shared/rosters/RRtcRosterLoadState.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

using Zq::RAppBusiness::RRazUvoda;
using Zq::RAppBusiness::RRazuvodaInterface;

constexpr const char *kRequest =
    R"({"username":"alice","invitationuioption_t":{"rpoint":{"x":40,"y":60}}})";

// Connects a transform to the master control of a real facade on one side and to a bridge whose
// pushes are collected on the other. Members are destroyed in reverse order, so the transform goes
// before the bridge and the facade it points to.
class InviteWidgetRequest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        facade.reset(RRazUvoda::createInterface());
        ASSERT_NE(facade, nullptr);
        transform.setClientCallBack(&bridge);
        transform.setMasterControl(facade->masterControl());
        QObject::connect(&bridge, &RQtProcess::messageReceived, &context,
                         [this](const std::string &text) { posts.push_back(text); });
    }
    void TearDown() override
    {
        // Deletes a tip left by the test while the transform still exists to name it, so no window
        // carries over into the next test.
        if (RTipDialog *tip = transform.tipDialog())
            delete tip;
    }

    // Belongs to the same master control the transform was given, so a change made here is what
    // the next request sees.
    Zq::RAppBusiness::RRtcRosterLoadState *state()
    {
        return facade->masterControl()->rosterLoadState();
    }

    // Asks from a thread of the meeting client's own, then lets the GUI
    // thread run what was queued to it.
    void ask(const std::string &request)
    {
        // Joining first makes the outcome certain: whatever the callback queued is already waiting
        // when processEvents runs. It also keeps the captured reference to `request` valid for the
        // thread's whole life.
        std::thread client([&] { transform.showInviteWgtCallback(request); });
        client.join();
        QCoreApplication::processEvents();
    }

    // The facade has its own destroy function, so the pointer carries that as its deleter; it
    // starts null until SetUp fills it.
    std::unique_ptr<RRazuvodaInterface, void (*)(RRazuvodaInterface *)> facade{
        nullptr, &RRazUvoda::destoryInterface};
    RAppProcess bridge;
    RDaveVOClientTransform transform;
    QObject context;
    std::vector<std::string> posts;
};

TEST_F(InviteWidgetRequest, TheAddressBookStateDecidesBetweenATipAndTheWidget)
{
    struct Row
    {
        const char *name;
        bool error;
        bool exists;
        int percent;
        const char *tip; // null: no tip, the widget is asked for
        int level;
    };
    // The error outranks the rest: the first row has a database and 100 percent, yet gives the
    // level 2 tip. Without a database the text names the download and adds 40%; with one, 99%
    // still counts as loading. Only 100 without an error asks for the widget.
    const Row rows[] = {
        {"load failed", true, true, 100, "通信录数据未下载，需下载后使用", 2},
        {"no database yet", false, false, 40, "通讯录数据下载中，请稍后再试 40%", 1},
        {"still loading", false, true, 99, "数据加载中，请稍后 99%", 1},
        {"complete", false, true, 100, nullptr, 0},
    };
    for (const Row &row : rows) {
        state()->setIsRosterLoadError(row.error);
        state()->setIsRosterDataBaseExist(row.exists);
        state()->setRosterLoadPercent(row.percent);
        posts.clear();
        // Hides the tip of the row before, so a visible tip must come from this row's request.
        if (RTipDialog *old = transform.tipDialog())
            old->hide();
        ask(kRequest);
        RTipDialog *tip = transform.tipDialog();
        if (row.tip) {
            ASSERT_NE(tip, nullptr) << row.name;
            EXPECT_TRUE(tip->isVisible()) << row.name;
            EXPECT_EQ(tip->tipMessage(), QString::fromUtf8(row.tip)) << row.name;
            EXPECT_EQ(tip->level(), row.level) << row.name;
            EXPECT_EQ(tip->pos(), QPoint(40, 60)) << row.name;
            // The request came from another thread, but a widget has to live in the GUI thread.
            EXPECT_EQ(tip->thread(), qApp->thread()) << row.name;
            EXPECT_TRUE(posts.empty()) << row.name;
            continue;
        }
        EXPECT_TRUE(!tip || !tip->isVisible()) << row.name;
        // The post may come after the events handled in ask, so the event loop is run until it
        // arrives.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !posts.empty(); }, 20000)) << row.name;
        ASSERT_EQ(posts.size(), 1u) << row.name;
        slothjson::RMessage_t msg;
        ASSERT_TRUE(slothjson::load_from_string(posts.front(), msg));
        EXPECT_EQ(msg.header.endpoint, "conferences:schedulemeeting:addressbook:show");
        EXPECT_EQ(msg.header.action, 0);
        EXPECT_EQ(msg.data, kRequest) << "the request unchanged";
    }
}

TEST_F(InviteWidgetRequest, ATipOnShowIsReusedAndABadRequestChangesNothing)
{
    state()->setIsRosterDataBaseExist(true);
    state()->setRosterLoadPercent(10);
    ask(kRequest);
    RTipDialog *first = transform.tipDialog();
    ASSERT_NE(first, nullptr);
    state()->setRosterLoadPercent(20);
    ask(R"({"invitationuioption_t":{"rpoint":{"x":5,"y":7}}})");
    EXPECT_EQ(transform.tipDialog(), first) << "the tip on show is reused";
    EXPECT_EQ(first->tipMessage(), QString::fromUtf8("数据加载中，请稍后 20%"));
    EXPECT_EQ(first->pos(), QPoint(5, 7));

    for (const char *bad : {"not json", R"([1,2])", R"({"invitationuioption_t":"x"})"}) {
        // Raising the percentage first makes a dropped request visible: had the tip been
        // refreshed, it would read 30% and not 20%.
        state()->setRosterLoadPercent(30);
        ask(bad);
        EXPECT_EQ(first->tipMessage(), QString::fromUtf8("数据加载中，请稍后 20%")) << bad;
    }
    // With a complete address book a valid request would ask for the widget, so the empty post
    // list shows that a username of the wrong type is refused too.
    state()->setRosterLoadPercent(100);
    ask(R"({"username":1})");
    EXPECT_TRUE(posts.empty());

    // Without the business: nothing at all.
    RDaveVOClientTransform alone;
    alone.setClientCallBack(&bridge);
    alone.showInviteWgtCallback(kRequest);
    QCoreApplication::processEvents();
    EXPECT_EQ(alone.tipDialog(), nullptr);
    EXPECT_TRUE(posts.empty());
}

} // namespace
