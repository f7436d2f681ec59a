// The live list's page host on a recording bus: which pushes reach which
// page, what each request carries, and watching a live.
#include "plugins/home/tests/FakeBus.h"

#include "foundation/ui/UiHelpers.h"
#include "messages/RGroupUniqueId_t.h"
#include "messages/RLiveOptionNew_t.h"
#include "messages/RLivesRequest_t.h"
#include "messages/RLives_Response_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RRecordPlayUrl_Response_t.h"
#include "messages/RRecordRequest_t.h"
#include "messages/RRecords_Response_t.h"
#include "plugins/live/PelmarkLivePage.h"
#include "plugins/live/PelmarkRecordPage.h"
#include "plugins/live/PelmarkRecordParentPage.h"
#include "plugins/live/RLivePasswordBox.h"
#include "plugins/live/UlmavinPage.h"
#include "plugins/live/UlmavinView.h"
#include "plugins/live/UlmavinWidget.h"
#include "plugins/live/player/RLivePlayBusiness.h"
#include "testsupport/GtestWait.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

// The signals carry std::string; the spies keep copies.
Q_DECLARE_METATYPE(std::string)

#include <memory>

using namespace Lives;

namespace {

// Wraps the out-parameter call so that a record can be turned into its JSON text inside an
// argument list. The tests use that text both as a push's data and as the live text handed to the
// page's functions.
template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// Builds a live whose fields all follow from confId: live(2, 0, "x") gives liveId 1002, subject
// "Live 2", thirdConfId "80012" and a watch address ending in "id=2". With isPublic 0, pwd stands
// for the stored digest, not for what a user types.
slothjson::RLiveOptionNew_t live(std::int64_t confId, int isPublic, const std::string &pwd = {})
{
    slothjson::RLiveOptionNew_t l;
    l.confId = confId;
    // Kept different from confId so that mixing up the two ids shows. The signed addresses below
    // are built from this one: live 7 signs "1007_x".
    l.liveId = confId + 1000;
    l.subject = "Live " + std::to_string(confId);
    l.thirdConfId = "8001" + std::to_string(confId);
    l.isPublic = isPublic;
    l.livePwd = pwd;
    l.startTime = "2030-01-07 09:00:00";
    l.watchRelatedAddr = "/live/watch.html?id=" + std::to_string(confId);
    // Nothing listens here: the player refuses it after the open fails.
    l.streamAddr = "https://127.0.0.1:1/live/" + std::to_string(confId) + ".ts";
    return l;
}

// An empty list still gives a text that decodes, which is not the same case as a text that does
// not: the first shows the empty page, the second is ignored.
std::string lives(std::initializer_list<slothjson::RLiveOptionNew_t> list)
{
    slothjson::RLives_Response_t response;
    for (const auto &l : list)
        response.data.list.push_back(l);
    return json(response);
}

// The text depends on n alone, so two calls with the same n give identical texts. The test of
// quitting needs that to push an unchanged list again.
std::string recordList(int n)
{
    // As the business pushes a list the service gave.
    slothjson::RRecords_Response_t response;
    response.result.code = "200";
    for (int i = 0; i < n; ++i) {
        slothjson::RRecordItem_t item;
        // The index at the end keeps the ids of one list distinct, and matches the number in the
        // subject.
        item.recordIdString = "70000000000000000" + std::to_string(i);
        item.subject = "Recording " + std::to_string(i);
        response.data.list.push_back(item);
    }
    return json(response);
}

// Member order matters: config holds the bus's address and the view is given config's, so the view
// must be declared last to be destroyed first. The accessors go through the view on each call, and
// so must not be used once it is gone.
struct Host
{
    FakeBus bus;
    FakeConfig config{&bus};
    std::unique_ptr<UlmavinView> view;

    Host()
    {
        view = std::make_unique<UlmavinView>(&config);
        view->initWidget();
    }
    UlmavinPage *page() const { return view->page(); }
    PelmarkLivePage *livePage() const { return page()->livePage(); }
    UlmavinWidget *liveList() const { return livePage()->liveList(); }
};

} // namespace

// Follows one list through a first text, the same text, an empty list and a text that does not
// decode. The first push has action 0 and the later ones action 1; the live list takes both.
TEST(UlmavinHost, LiveListPushesSetThePageAndRefillOnlyOnChange)
{
    Host host;
    EXPECT_EQ(host.livePage()->currentIndex(), 3) << "waits for the first list";
    const std::string two = lives({live(1, 1), live(2, 0, "x")});
    host.bus.push("rrazuvoda:live:lives", two, "app", 0);
    EXPECT_EQ(host.livePage()->currentIndex(), 0);
    EXPECT_EQ(host.liveList()->liveCount(), 2);

    // The same text again: the page shown is set, the list is not refilled.
    host.liveList()->removeLive("1");
    // Moves the page away from 0, so that finding it at 0 again can only be the push's work. The
    // row removed just before does the same for the rows: a refill would bring the count back to
    // 2.
    host.livePage()->setCurrentIndex(3);
    host.bus.push("rrazuvoda:live:lives", two, "app", 1);
    EXPECT_EQ(host.livePage()->currentIndex(), 0);
    EXPECT_EQ(host.liveList()->liveCount(), 1);

    host.bus.push("rrazuvoda:live:lives", lives({}), "app", 1);
    EXPECT_EQ(host.livePage()->currentIndex(), 2) << "an empty list shows the empty page";
    EXPECT_EQ(host.liveList()->liveCount(), 0);
    EXPECT_EQ(host.livePage()->emptyPage()->tips()->text(),
              QStringLiteral("There's no live stream yet~"));
    // This host's view is never shown, so isVisible() would be false here whatever the page does.
    // isVisibleTo() asks whether the label would show if the live page did.
    EXPECT_TRUE(host.livePage()->emptyPage()->tips()->isVisibleTo(host.livePage()));

    host.bus.push("rrazuvoda:live:lives", "not json", "app", 1);
    EXPECT_EQ(host.livePage()->currentIndex(), 2) << "a text that does not decode changes nothing";
}

TEST(UlmavinHost, AnEmptyLiveListShowsThePictureOfAnEmptyList)
{
    Host host;
    host.view->threeLevelWidget();
    host.view->show();
    // The picture's visibility, laid-out size and pixels are checked below, so the view has to be
    // really on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.view.get(), ::testsupport::kWaitLimitMs));
    // A widget in a stack is visible only while its page is the current one, so the outer stack is
    // turned to the live side before the empty page's picture is looked at.
    host.page()->stack()->setCurrentIndex(1);
    host.bus.push("rrazuvoda:live:lives", lives({}), "app", 1);
    ASSERT_EQ(host.livePage()->currentIndex(), 2);
    auto *picture = host.livePage()->emptyPage()->findChild<QLabel *>("lbNoListImage");
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isVisible());
    // The skin's picture of an empty list, at its designed size.
    EXPECT_EQ(picture->size(), QSize(130, 85));
    const QImage shown = picture->grab().toImage();
    bool drawn = false;
    // Compares the pixels with the top left one and stops at the first that differs. An area
    // filled with a single colour, whichever it is, counts as blank.
    for (int y = 0; y < shown.height() && !drawn; ++y)
        for (int x = 0; x < shown.width() && !drawn; ++x)
            drawn = shown.pixelColor(x, y) != shown.pixelColor(0, 0);
    EXPECT_TRUE(drawn) << "the picture area is blank";
}

// The cases share one host and build on each other. The own list goes to 2, 3 and then 0 rows,
// while the shared list gets its 3 rows in the third case and keeps them to the end.
TEST(UlmavinHost, RecordPushesByTopicAndAction)
{
    Host host;
    PelmarkRecordParentPage *records = host.page()->recordPage();
    struct Case
    {
        const char *name;
        const char *endpoint;
        int action;
        int entries;
        int mine;   // expected rows and page of the own list (-1: unchanged)
        int shared; // of the shared list
    } cases[] = {
        {"own, action 0", "rrazuvoda:Record:Records", 0, 2, 2, -1},
        {"shared, action 0 is ignored", "rrazuvoda:recording:recordings", 0, 3, -1, -1},
        {"shared, action 1", "rrazuvoda:recording:recordings", 1, 3, -1, 3},
        // The same text on the other topic still reaches that list: each
        // list keeps its own last text.
        {"own with the shared text", "rrazuvoda:Record:Records", 1, 3, 3, -1},
        {"own, empty", "rrazuvoda:Record:Records", 1, 0, 0, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Rows stay from one case to the next, so "unchanged" means equal to the count just before
        // this push, not zero.
        const int mineBefore = records->myRecords()->count();
        const int sharedBefore = records->shareRecords()->count();
        // A push that is taken turns its list to page 0 with rows or to page 2 without. Starting
        // both lists from 3 shows which one was reached, even where the row count happens to stay
        // the same.
        records->setMyPageIndex(3);
        records->setSharePageIndex(3);
        host.bus.push(c.endpoint, recordList(c.entries), "app", c.action);
        if (c.mine >= 0) {
            EXPECT_EQ(records->myRecords()->count(), c.mine);
            EXPECT_EQ(records->myRecords()->currentIndex(), c.entries ? 0 : 2);
        } else {
            EXPECT_EQ(records->myRecords()->count(), mineBefore);
            EXPECT_EQ(records->myRecords()->currentIndex(), 3);
        }
        if (c.shared >= 0) {
            EXPECT_EQ(records->shareRecords()->count(), c.shared);
            EXPECT_EQ(records->shareRecords()->currentIndex(), c.entries ? 0 : 2);
        } else {
            EXPECT_EQ(records->shareRecords()->count(), sharedBefore);
            EXPECT_EQ(records->shareRecords()->currentIndex(), 3);
        }
    }
}

// A list text equal to the last one is not filled in again. If quitting only emptied the lists and
// kept those last texts, the next user's identical lists would be dropped as repeats and the pages
// would stay empty.
TEST(UlmavinHost, QuitForgetsTheLastTextsSoTheNextUserSeesHisLists)
{
    Host host;
    const std::string two = lives({live(1, 1), live(2, 1)});
    host.bus.push("rrazuvoda:live:lives", two, "app", 1);
    host.bus.push("rrazuvoda:recording:recordings", recordList(2), "app", 1);
    ASSERT_EQ(host.page()->recordPage()->shareRecords()->count(), 2);
    host.bus.push("homepage:quit", std::string(), "app", 0);
    EXPECT_EQ(host.page()->recordPage()->shareRecords()->count(), 0);
    EXPECT_EQ(host.liveList()->liveCount(), 0) << "the old user's lives are gone";
    EXPECT_EQ(host.page()->navigation()->currentRow(), 1)
        << "the first entry shown: the records entry is hidden by default";
    // Has to be the very same text as before the quit; a different one would refill the list even
    // if the old text were still remembered.
    host.bus.push("rrazuvoda:live:lives", two, "app", 1);
    EXPECT_EQ(host.liveList()->liveCount(), 2);
    host.bus.push("rrazuvoda:recording:recordings", recordList(2), "app", 1);
    EXPECT_EQ(host.page()->recordPage()->shareRecords()->count(), 2);
}

TEST(UlmavinHost, RequestsCarryTheirRecordsAndTheDomainReplyIsKept)
{
    Host host;
    // Set before the request, because the domain is asked for within slot_getLiveList() and
    // liveDomain() is read straight after it.
    host.bus.replies["rrazuvoda:live:lives:id:domain"] = [](const slothjson::RMessage_t &) {
        slothjson::RMessageResponse_t response;
        response.result.code = 100;
        response.data = "https://127.0.0.1:8443";
        return json(response);
    };
    host.view->slot_getLiveList();
    EXPECT_EQ(host.livePage()->currentIndex(), 3);
    // The exact count also shows that building the host leaves no message on the bus, so the
    // entries at 0 and 1 are the list request and then the domain request.
    ASSERT_EQ(host.bus.sent.size(), 2u);
    EXPECT_EQ(host.bus.sent[0].header.endpoint, "rrazuvoda:live:lives");
    EXPECT_EQ(host.bus.sent[0].header.sign, "livelistplugin");
    EXPECT_EQ(host.bus.sent[0].header.from, "livelistplugin");
    EXPECT_EQ(host.bus.sent[0].header.to, "razuvoda");
    EXPECT_EQ(host.bus.sent[0].header.action, 0);
    slothjson::RLivesRequest_t request;
    // The data travels as JSON text, so it is loaded back into its record and checked by field,
    // which does not depend on how the text is laid out.
    ASSERT_TRUE(slothjson::load_from_string(host.bus.sent[0].data, request));
    EXPECT_FALSE(request.isUpdate);
    EXPECT_EQ(request.pageCount, 10);
    EXPECT_EQ(host.bus.sent[1].header.endpoint, "rrazuvoda:live:lives:id:domain");
    EXPECT_EQ(host.page()->liveDomain(), "https://127.0.0.1:8443");

    host.view->slot_getShareRecordList();
    slothjson::RRecordRequest_t records;
    // Earlier messages stay in the bus's record, so the newest one is read with back() from here
    // on.
    ASSERT_TRUE(slothjson::load_from_string(host.bus.sent.back().data, records));
    EXPECT_EQ(host.bus.sent.back().header.endpoint, "rrazuvoda:recording:recordings");
    EXPECT_EQ(records.dateTime, 0);
    EXPECT_EQ(records.pageSize, 100);
    EXPECT_EQ(records.pageCurrent, 1);

    host.view->slot_startGlobalSearch();
    EXPECT_EQ(host.bus.sent.back().header.endpoint, "homepage:globalsearch");
    EXPECT_EQ(host.bus.sent.back().header.to, "app");
    EXPECT_EQ(host.bus.sent.back().header.action, 1);
}

// Row 0 is the records entry and row 1 the live entry. With row 0 hidden, the current row and the
// page stack must both start at 1, or the user would see a page that has no entry. A hidden entry
// still counts, so count() stays 2.
TEST(UlmavinHost, AHiddenRecordsEntryIsNotTheCurrentOne)
{
    Host host; // no "zqapp.ini": the records entry is hidden
    LiveNavigationList *nav = host.page()->navigation();
    EXPECT_TRUE(nav->isItemHidden(0));
    EXPECT_EQ(nav->currentRow(), 1);
    EXPECT_EQ(host.page()->stack()->currentIndex(), 1);
    EXPECT_EQ(nav->count(), 2);
    EXPECT_EQ(nav->height(), 112) << "the list keeps the height of both entries";
    host.page()->setRecordEntryHidden(false);
    EXPECT_FALSE(nav->isItemHidden(0));
    nav->setItemHidden(7, true); // past the end: nothing
    EXPECT_EQ(nav->count(), 2);
}

// The current time is passed in, so the results can be compared exactly. Zero and negative days
// give -1. For 30 days, 2030-03-31 12:00 becomes 2030-03-01 12:00; addDays() keeps the clock time,
// which subtracting multiples of 24 hours would not do where the clocks change in between.
TEST(UlmavinHost, RecordsCutOffByDays)
{
    const QDateTime now(QDate(2030, 3, 31), QTime(12, 0));
    struct Case
    {
        int days;
        qint64 expected;
    } cases[] = {
        {0, -1},
        {-5, -1},
        {1, now.addDays(-1).toMSecsSinceEpoch()},
        {30, now.addDays(-30).toMSecsSinceEpoch()},
        {365, now.addDays(-365).toMSecsSinceEpoch()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(UlmavinView::recordsCutOff(c.days, now), c.expected) << c.days;
}

// A hit's group, and for recordings also its parentid, choose the entry, while uniqueid is the row
// in that list counted from 0. An unknown group or parent must leave both the navigation and the
// live page as they were.
TEST(UlmavinHost, SearchHitsOpenTheirEntry)
{
    Host host;
    host.bus.push("rrazuvoda:live:lives", lives({live(1, 1), live(2, 1)}), "app", 1);
    struct Case
    {
        const char *group;
        const char *parent;
        const char *id;
        int navRow;   // -1: unchanged
        int livePage; // -1: unchanged
    } cases[] = {
        {"liveinfo", "", "1", 1, 1},
        {"recordsinfo", "other", "0", -1, -1},
        {"meetinginfo", "", "0", -1, -1},
        {"recordsinfo", "myrecord", "0", 0, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.group + std::string("/") + c.parent);
        // Read again for each case, because a case that opened its entry leaves the host there for
        // the next one.
        const int navBefore = host.page()->navigation()->currentRow();
        const int pageBefore = host.livePage()->currentIndex();
        slothjson::RGroupUniqueId_t item;
        item.group = c.group;
        item.parentid = c.parent;
        item.uniqueid = c.id;
        // The last case makes row 0 current although the records entry starts hidden in this host.
        host.bus.push("homepage:searchitemclicked", json(item), "app", 1);
        EXPECT_EQ(host.page()->navigation()->currentRow(), c.navRow < 0 ? navBefore : c.navRow);
        EXPECT_EQ(host.livePage()->currentIndex(), c.livePage < 0 ? pageBefore : c.livePage);
    }
    // The details were filled by the first case and are read after the last one, so this also
    // shows that the later hits left them alone. Id "1" is the second row, which holds confId 2.
    EXPECT_EQ(host.page()->livePage()->details()->getLiveData().find("\"confId\":2") !=
                  std::string::npos,
              true)
        << "row 1 is the second live";
}

// Either topic can end a live. State 0 ends it, and so does a push with no content at all; state
// 1, action 0 on the change topic and a text that does not decode leave the rows alone.
TEST(UlmavinHost, StopPushesDropTheLive)
{
    Host host;
    host.bus.push("rrazuvoda:live:lives", lives({live(1, 1), live(2, 1)}), "app", 1);
    // Live 1 has to be the one on display when its stop arrives, so that the page must turn back
    // to the list. The later stop of live 2 empties the list, yet the page stays at 0.
    host.livePage()->showLiveDetails(0);
    // The expected rows are running totals over one host, 2, 2, 2, 1 and 0, so the order of the
    // cases matters.
    struct Case
    {
        const char *name;
        const char *endpoint;
        int action;
        const char *data;
        int rows;
    } cases[] = {
        {"state 1 keeps it", "rrazuvoda:live:lives:id:status_change", 1,
         R"({"confid":"1","content":{"state":1}})", 2},
        {"live change with action 0 is ignored", "conferences:id:states:live:change", 0,
         R"({"confid":"1","content":{"state":0}})", 2},
        {"bad text", "rrazuvoda:live:lives:id:status_change", 1, "{", 2},
        {"state 0 drops it", "conferences:id:states:live:change", 1,
         R"({"confid":"1","content":{"state":0}})", 1},
        {"a chair's end without a content", "rrazuvoda:live:lives:id:status_change", 1,
         R"({"confid":"2","platformId":"0"})", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        host.bus.push(c.endpoint, c.data, "app", c.action);
        EXPECT_EQ(host.liveList()->liveCount(), c.rows);
    }
    EXPECT_EQ(host.livePage()->currentIndex(), 0)
        << "the details of live 1 were shown: back to the list, which still had a row then";
}

// The host shows the page's two panes in its own frame. That frame may go
// before the page, taking the live pane and its password box with it: the
// page no longer reaches for the box (a deferred delete of the dead box
// stayed in the queue and broke the application's end). Or the host gives
// the panes back, parentless, and the page deletes them when it goes.
TEST(UlmavinHost, ThePanesGoWithTheHostsFrameOrWithThePage)
{
    for (const bool frameFirst : {true, false}) {
        SCOPED_TRACE(frameFirst ? "the frame goes first" : "the panes are given back");
        auto host = std::make_unique<Host>();
        auto frame = std::make_unique<QWidget>();
        auto *row = new QHBoxLayout(frame.get());
        // A QPointer turns null when its object is destroyed, so the panes and the box can still
        // be asked about after their owners are gone.
        QPointer<QWidget> list = host->view->secondLevelWidget();
        QPointer<QWidget> detail = host->view->threeLevelWidget();
        // Adding a pane to the frame's layout makes the frame its parent, and from then on the
        // frame deletes it.
        row->addWidget(list);
        row->addWidget(detail);
        QPointer<RLivePasswordBox> box = host->page()->passwordBox();
        ASSERT_FALSE(box.isNull());

        if (frameFirst) {
            // A widget deletes its children in its destructor, so the box is already gone here
            // while the page still lives.
            frame.reset();
            ASSERT_TRUE(box.isNull());
            ASSERT_EQ(host->page()->passwordBox(), nullptr) << "the page lets the dead box be";
        } else {
            // Without a parent the panes no longer depend on the frame, which in this round
            // outlives the host. If they are gone at the end, it was the page that deleted them.
            list->setParent(nullptr);
            detail->setParent(nullptr);
        }
        host.reset();
        // No event loop is running to carry out deleteLater(), so the waiting deletes are
        // delivered by hand. One left for an object already destroyed would also come to light
        // here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(list.isNull());
        EXPECT_TRUE(detail.isNull());
        EXPECT_TRUE(box.isNull());
    }
}

// A public live's address is the domain followed by its relative address. A protected one also
// gets signId, the MD5 of liveId, an underscore and the stored password.
TEST(UlmavinWatch, AddressesAndPasswords)
{
    const std::string domain = "https://[::1]:8443";
    const std::string open = json(live(5, 1));
    EXPECT_EQ(UlmavinPage::watchAddress(domain, open), "https://[::1]:8443/live/watch.html?id=5");
    slothjson::RLiveOptionNew_t plain = live(7, 0, "x");
    // This address has no query, so signId is joined with "?". The default "/live/watch.html?id=6"
    // used below already has one and gets "&" instead.
    plain.watchRelatedAddr = "/live/7";
    EXPECT_EQ(UlmavinPage::watchAddress("https://127.0.0.1", json(plain)),
              "https://127.0.0.1/live/7?signId=" +
                  Lomadex::StringToMD5(QStringLiteral("1007_x")).toStdString());
    const std::string locked = json(live(6, 0, "0cc175b9c0f1b6a831c399e269772661"));
    const std::string signedAddress = UlmavinPage::watchAddress(domain, locked);
    const QString sig =
        Lomadex::StringToMD5(QStringLiteral("1006_0cc175b9c0f1b6a831c399e269772661"));
    EXPECT_EQ(signedAddress, "https://[::1]:8443/live/watch.html?id=6&signId=" + sig.toStdString());
    EXPECT_EQ(sig.size(), 32);

    // What is typed is hashed and compared with the stored digest, whose letters may be in either
    // case. An empty stored value matches nothing here, and neither does a digest one digit short,
    // so a partial match is not enough.
    struct Case
    {
        const char *typed;
        const char *stored;
        bool match;
    } cases[] = {
        {"a", "0cc175b9c0f1b6a831c399e269772661", true},
        {"a", "0CC175B9C0F1B6A831C399E269772661", true},
        {"b", "0cc175b9c0f1b6a831c399e269772661", false},
        {"", "d41d8cd98f00b204e9800998ecf8427e", true},
        {"a", "", false},
        {"a", "0cc175b9c0f1b6a831c399e26977266", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(UlmavinPage::passwordMatches(QString::fromUtf8(c.typed), c.stored), c.match)
            << c.typed << " / " << c.stored;

    // The live's text with its digest taken out; the first eight digits are enough to notice one
    // left behind.
    const std::string bare = UlmavinPage::withoutPassword(locked);
    EXPECT_EQ(bare.find("0cc175b9"), std::string::npos);
}

// Plays row 0, then row 1 after a wrong and a right password, and then ends the second by a push.
// The steps depend on each other: each one starts from the live the step before left playing.
TEST(UlmavinWatch, PublicPlaysAtOnceProtectedAsksTheRightPassword)
{
    Host host;
    slothjson::RLiveOptionNew_t open = live(1, 1);
    slothjson::RLiveOptionNew_t locked = live(2, 0, "0cc175b9c0f1b6a831c399e269772661");
    host.bus.push("rrazuvoda:live:lives", lives({open, locked}), "app", 1);
    QSignalSpy watched(host.page(), &UlmavinPage::signal_livelistWatch);

    // The whole path runs inside this call, so the signal, the player and the notice on the bus
    // can be checked right after it without waiting.
    host.liveList()->slot_WatchLive(0);
    ASSERT_EQ(watched.count(), 1);
    ASSERT_NE(host.page()->playBusiness(), nullptr);
    EXPECT_NE(host.page()->playBusiness()->playingLiveText().find("\"confId\":1"),
              std::string::npos);
    const slothjson::RMessage_t notice =
        host.bus.sentTo("rrazuvoda:live:lives:id:playing_status").back();
    EXPECT_EQ(notice.header.to, "davevo");

    // The protected live: the box runs modally; the test answers inside it.
    RLivePasswordBox *box = host.page()->passwordBox();
    bool sawHint = false;
    // Must be queued before slot_WatchLive(1), which does not return until the box closes; the
    // timer then fires inside the box's own loop. Capturing locals by reference works because the
    // call ends before they go out of scope.
    QTimer::singleShot(0, box, [&] {
        QUENLOR_WAIT_UNTIL(box->isVisible());
        box->input()->setText(QStringLiteral("b"));
        box->okButton()->click();
        // Read between the two answers, since the right password closes the box and the hint can
        // no longer be seen after that.
        sawHint = box->hint()->isVisible() && box->isVisible();
        box->input()->setText(QStringLiteral("a"));
        box->okButton()->click();
    });
    host.liveList()->slot_WatchLive(1);
    EXPECT_TRUE(sawHint) << "a wrong password keeps the box open with its hint";
    EXPECT_FALSE(box->isVisible());
    ASSERT_EQ(watched.count(), 2);
    // Entry 1 is the second live's signal and its argument 0 the live's text. Taking it out as
    // std::string relies on the metatype declared at the top.
    const std::string sent = watched.at(1).at(0).value<std::string>();
    EXPECT_EQ(sent.find("0cc175b9"), std::string::npos) << "the digest never goes on the bus";
    EXPECT_NE(sent.find("signId="), std::string::npos);
    EXPECT_EQ(host.bus.sentTo("rrazuvoda:live:lives:id:playing_status").back().data, sent);
    EXPECT_NE(host.page()->playBusiness()->playingLiveText().find("\"confId\":2"),
              std::string::npos)
        << "the second live replaced the first";

    // A stop push for another conference leaves it playing; for this one it
    // ends it.
    host.bus.push("conferences:id:states:live:change", R"({"confid":"1","content":{"state":0}})",
                  "app", 1);
    // Live 1 was replaced by live 2, so a stop for confid "1" no longer matches what is playing.
    EXPECT_FALSE(host.page()->playBusiness()->playingLiveText().empty());
    host.bus.push("conferences:id:states:live:change", R"({"confid":"2","content":{"state":0}})",
                  "app", 1);
    EXPECT_TRUE(host.page()->playBusiness()->playingLiveText().empty());
    ASSERT_NE(host.page()->tipDialog(), nullptr);
}

// Two protected lives; the user watches the second, and while its password
// box is open the details page turns to the first (a list push, a detail
// shown): the password asked is still the second's.
TEST(UlmavinWatch, TheProtectedLivesPasswordIsTheChosenLives)
{
    Host host;
    const slothjson::RLiveOptionNew_t first = live(1, 0, "0cc175b9c0f1b6a831c399e269772661");
    // The two digests differ, so "a" opens only the first live and "b" only the second. With equal
    // ones the test could not tell whose password was asked.
    const slothjson::RLiveOptionNew_t second = live(2, 0, "92eb5ffee6ae2fec3ad71c777531578f");
    host.bus.push("rrazuvoda:live:lives", lives({first, second}), "app", 1);
    QSignalSpy watched(host.page(), &UlmavinPage::signal_livelistWatch);
    RLivePasswordBox *box = host.page()->passwordBox();
    bool firstsRefused = false;
    QTimer::singleShot(0, box, [&] {
        QUENLOR_WAIT_UNTIL(box->isVisible());
        // Changes the live on display while the box waits. If the check read the details page when
        // OK is clicked, "a" would now be accepted.
        host.livePage()->showLiveDetails(0);
        box->input()->setText(QStringLiteral("a")); // the shown live's password
        box->okButton()->click();
        firstsRefused = box->hint()->isVisible() && box->isVisible();
        box->input()->setText(QStringLiteral("b"));
        box->okButton()->click();
    });
    host.liveList()->slot_WatchLive(1);
    EXPECT_TRUE(firstsRefused);
    EXPECT_FALSE(box->isVisible());
    // One signal for two clicks on OK: the refused password must not announce a watch.
    ASSERT_EQ(watched.count(), 1);
    ASSERT_NE(host.page()->playBusiness(), nullptr);
    EXPECT_NE(host.page()->playBusiness()->playingLiveText().find("\"confId\":2"),
              std::string::npos);
}

// Only an address that starts with one of the listed network schemes may reach the player. A bare
// path, a file address, another prefix with a colon and an empty address are all refused.
TEST(UlmavinWatch, OnlyStreamAddressesOfTheAllowedSchemes)
{
    struct Case
    {
        const char *address;
        bool allowed;
    } cases[] = {
        {"https://127.0.0.1:8443/live/60001.ts", true},
        {"http://example.test/a.ts", true},
        {"rtmp://127.0.0.1/live/60001", true},
        {"rtmps://127.0.0.1/live/60001", true},
        {"rtsp://127.0.0.1/live", true},
        {"file:///etc/passwd", false},
        {"/etc/passwd", false},
        {"concat:a.ts|b.ts", false},
        {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RLivePlayBusiness::allowedStreamAddress(c.address), c.allowed) << c.address;
    RLivePlayBusiness play;
    slothjson::RLiveOptionNew_t l = live(9, 1);
    l.streamAddr = "file:///etc/passwd";
    // The refusal comes before anything is set up: startPlay() returns false, no window is made
    // and no live text is kept, so nothing counts as playing afterwards.
    EXPECT_FALSE(play.startPlay(json(l), "default"));
    EXPECT_EQ(play.window(), nullptr);
    EXPECT_TRUE(play.playingLiveText().empty());
}

// A link is built only if the reply reports success, its address is https and, when the service's
// domain is known, the address belongs to it. With an empty domain the reply's own https address
// is taken. In the other cases the link is empty, and an empty link is not opened.
TEST(UlmavinWatch, RecordPortalOnlyOnSuccessAndHttpsOfTheService)
{
    struct Case
    {
        bool success;
        const char *url;
        const char *domain;
        const char *link; // empty: not opened
    } cases[] = {
        {true, "https://portal.test:8443", "https://portal.test:8443",
         "https://portal.test:8443/portal/static/play/"
         "broadcast.html?sig=s%26g%201&playbackUrl=&broadcast=0"},
        {true, "https://PORTAL.test:8443", "",
         "https://portal.test:8443/portal/static/play/"
         "broadcast.html?sig=s%26g%201&playbackUrl=&broadcast=0"},
        {false, "https://portal.test:8443", "https://portal.test:8443", ""},
        {true, "http://portal.test:8443", "https://portal.test:8443", ""},
        {true, "https://elsewhere.test", "https://portal.test:8443", ""},
        {true, "javascript:alert(1)", "", ""},
        {true, "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url);
        slothjson::RRecordPlayUrl_Response_t reply;
        reply.result.isSuccess = c.success;
        reply.url = c.url;
        // Holds an "&" and a space on purpose. Put in raw, the "&" would end the sig value early;
        // encoded, the whole becomes "s%26g%201".
        reply.signId = "s&g 1";
        const QUrl link = UlmavinPage::recordPlayLink(reply, c.domain);
        // FullyEncoded keeps the escapes in the text, so the encoding itself is compared. QUrl
        // writes host names in lower case, which is why "PORTAL.test" is expected as
        // "portal.test".
        EXPECT_EQ(link.toString(QUrl::FullyEncoded).toStdString(), c.link);
    }
}
