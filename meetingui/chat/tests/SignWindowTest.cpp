// The sign-in window and its panel: which page a state, a list, a details
// answer or a tab press leads to, which requests go up, and the members of
// one sign-in.
#include "meetingui/chat/RLaunchSignWidget.h"
#include "meetingui/chat/RSignDetailsWidget.h"
#include "meetingui/chat/RSignMainWidget.h"
#include "meetingui/chat/RSignProcessWidget.h"
#include "meetingui/chat/RStartSignWidget.h"
#include "qtcore/helpers/UiHelpers.h"
#include "testsupport/ScreenshotChecks.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives a live sign-in window with simulated clicks and hand-made answers, then checks which page
// it shows and which requests it emits. No server takes part: where a click would wait for a
// reply, the test calls the matching update method itself. The helpers build those replies, and
// Requests turns the window's signals into a list of short texts that take() empties, so a check
// covers what was sent since the last take. Order counts in the longer tests, because the role,
// the sign-in id and the page reached by one step decide what the next step does.
RSignStateInfo state(const char *status, const char *id = "s1")
{
    RSignStateInfo s;
    s.status = status;
    s.signId = id;
    s.chairName = "Ann";
    s.duration = -1;
    return s;
}

// Every request the window sends, in order.
struct Requests
{
    // The lambdas hold this and the connections name no receiver, so they last as long as the
    // window. Keep the object in place while the window can still emit; a copy would not receive
    // anything, as the lambdas would go on writing to the original.
    explicit Requests(RSignMainWidget &w)
    {
        QObject::connect(&w, &RSignMainWidget::signal_getSignStartRequest,
                         [this](rudvane::RRSignStartReOptions &o) {
                             // The parts are joined by single spaces, so an empty description
                             // leaves a trailing one: duration "-1" without a description is
                             // recorded as "start -1 ".
                             sent.push_back("start " + o.duration + " " + o.description);
                         });
        QObject::connect(&w, &RSignMainWidget::signal_getSignStopRequest,
                         [this] { sent.push_back("stop"); });
        QObject::connect(&w, &RSignMainWidget::signal_getSignListRequest,
                         [this] { sent.push_back("list"); });
        QObject::connect(
            &w, &RSignMainWidget::signal_getSignDetailRequest,
            [this](rudvane::RRSignDetailReOptions &o) { sent.push_back("details " + o.signId); });
        QObject::connect(&w, &RSignMainWidget::signal_getSignAddRequest,
                         [this] { sent.push_back("add"); });
        QObject::connect(&w, &RSignMainWidget::signal_getSignStateRequest,
                         [this] { sent.push_back("state"); });
    }
    std::vector<std::string> take()
    {
        std::vector<std::string> out;
        // Swapping with an empty vector hands over the requests and clears the record in one step,
        // so a request cannot be counted by two checks.
        out.swap(sent);
        return out;
    }
    std::vector<std::string> sent;
};

RSignRecordList records(int n)
{
    RSignRecordList list;
    for (int i = 0; i < n; ++i) {
        RSignRecord r;
        // Ids count from one: records(2) holds s1 and s2.
        r.signId = QStringLiteral("s%1").arg(i + 1);
        r.startTime = "2026-12-20 10:00:00";
        list.records.push_back(r);
    }
    return list;
}

} // namespace

TEST(SignWindow, TheStatesPagesByRole)
{
    struct Case
    {
        const char *what;
        bool chair;
        const char *status;
        // A panel of -1 means the panel's page is not checked, as the window then shows its own
        // empty page instead of the panel.
        int window, panel;
        bool tabs;
    } cases[] = {
        {"none, participant", false, "-1", RSignMainWidget::EmptyPage, -1, false},
        {"none, chair", true, "-1", RSignMainWidget::PanelPage, RSignProcessWidget::LaunchPage,
         true},
        {"running", false, "0", RSignMainWidget::PanelPage, RSignProcessWidget::RunningPage, false},
        {"signed in, chair", true, "1", RSignMainWidget::PanelPage, RSignProcessWidget::RunningPage,
         true},
    };
    for (const Case &c : cases) {
        // A new window for each case keeps the page and role of the case before from leaking in.
        RSignMainWidget window;
        // The role goes in before the state because it helps choose the page: status "-1" leads a
        // participant to the empty page and the chair to the launch page.
        window.setIsChair(c.chair);
        window.updateSignState(state(c.status), true);
        EXPECT_TRUE(window.isVisible()) << c.what;
        EXPECT_EQ(window.currentPage(), c.window) << c.what;
        if (c.panel >= 0) {
            EXPECT_EQ(window.panel()->currentPage(), c.panel) << c.what;
        }
        // isHidden() reports the tab's own hidden flag. isVisible() would also be false when a
        // parent is hidden, as on the empty page, and could not tell the two reasons apart.
        EXPECT_EQ(!window.panel()->launchTab()->isHidden(), c.tabs) << c.what;
        EXPECT_EQ(window.currentSignId(), "s1") << c.what;
    }
}

TEST(SignWindow, ShownCentredOnlyWhenHidden)
{
    QWidget main;
    main.setGeometry(100, 50, 1280, 720);
    RSignMainWidget window(&main);
    // With a parent and no window flag this would be a child widget: pos() would count from the
    // parent, and it could not become visible while the parent is not shown.
    window.setWindowFlags(window.windowFlags() | Qt::Window);
    window.resize(520, 412);
    window.setMainWindowGeometry(100, 50, QRect(0, 0, 1280, 720));
    window.updateSignState(state("0"), true);
    // The real size is read back, since the window may not keep the size asked for. At 520 by 412
    // the result is x = 100 + 760 / 2 = 480 and y = 50 + 308 / 2 = 204.
    EXPECT_EQ(window.pos(),
              QPoint(100 + (1280 - window.width()) / 2, 50 + (720 - window.height()) / 2));
    // A place far from the centre, so that centring the window again would be noticed.
    window.move(7, 9);
    window.updateSignState(state("0"), true);
    EXPECT_EQ(window.pos(), QPoint(7, 9)) << "a shown window keeps its place";
    // Without show, a hidden window stays hidden.
    window.hide();
    window.updateSignState(state("0"), false);
    EXPECT_TRUE(window.isHidden());
    rudvane::RSignSendStart start;
    start.duration = -1;
    // Unlike a state update with false, the pushed start brings a hidden window back by itself.
    window.showSignStartState(start);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.panel()->currentPage(), RSignProcessWidget::RunningPage);
}

TEST(SignWindow, TabsRecordsAndDetails)
{
    RSignMainWidget window;
    Requests requests(window);
    window.setIsChair(true);
    window.updateSignState(state("-1"), true);
    ASSERT_EQ(window.panel()->currentPage(), RSignProcessWidget::LaunchPage);
    // Drops whatever the setup sent, so that the next check sees the click alone.
    requests.take();

    // "Start sign-in" on the launch page: nothing asked.
    QTest::mouseClick(window.panel()->launchTab(), Qt::LeftButton);
    EXPECT_TRUE(requests.take().empty());
    // "Records": the list is asked for, and its answer shows it.
    QTest::mouseClick(window.panel()->recordsTab(), Qt::LeftButton);
    EXPECT_EQ(requests.take(), std::vector<std::string>{"list"});
    EXPECT_EQ(window.panel()->currentPage(), RSignProcessWidget::Loading);
    EXPECT_TRUE(window.panel()->recordsRequested());
    // Plays the answer to the "list" request; until it comes the panel stays on Loading.
    window.updateSignList(records(2));
    EXPECT_EQ(window.panel()->currentPage(), RSignProcessWidget::RecordsPage);
    QTest::mouseClick(window.panel()->recordsTab(), Qt::LeftButton);
    EXPECT_TRUE(requests.take().empty()) << "the records are already shown";
    // "Start sign-in" from the records: the state decides.
    QTest::mouseClick(window.panel()->launchTab(), Qt::LeftButton);
    EXPECT_EQ(requests.take(), std::vector<std::string>{"state"});
    EXPECT_EQ(window.panel()->currentPage(), RSignProcessWidget::Loading);

    // An empty list: "no records".
    window.updateSignList(RSignRecordList());
    EXPECT_EQ(window.panel()->currentPage(), RSignProcessWidget::NoRecordsPage);

    // Details of one sign-in, then back.
    window.panel()->setRecordsRequested(true);
    // The slot is called directly with an id, so no row has to be pressed; the panel has just been
    // given an empty list.
    window.panel()->slot_signDetails("s2");
    EXPECT_EQ(requests.take(), std::vector<std::string>{"details s2"});
    EXPECT_EQ(window.panel()->currentPage(), RSignProcessWidget::Loading);
    // Eighty wide letters cannot fit the name column, which forces the elision checked below,
    // while "Bo" and its time stay whole.
    const QString longName(80, QLatin1Char('W'));
    window.updateSignDetails({{longName, "10:00"}, {"Bo", "10:01"}});
    EXPECT_EQ(window.currentPage(), RSignMainWidget::DetailsPage);
    // The details page has a stack of its own: index 0 holds the table, index 1 the text for no
    // details.
    EXPECT_EQ(window.details()->stack()->currentIndex(), 0);
    QAbstractItemModel *model = window.details()->table()->model();
    // Fatal on purpose: the cells read next exist only if both rows do.
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_TRUE(model->index(0, 0).data().toString().endsWith(QChar(0x2026)));
    EXPECT_EQ(model->index(1, 1).data().toString(), "10:01");
    // Someone signs in meanwhile: the list and the details shown are asked again.
    window.updateSignAddState(rudvane::RSignSendAdd{});
    // The comparison covers order too: the list first, then the details. The id s2 was given once,
    // to the slot above, so the window has to remember it.
    EXPECT_EQ(requests.take(), (std::vector<std::string>{"list", "details s2"}));
    QTest::mouseClick(window.details()->returnButton(), Qt::LeftButton);
    EXPECT_EQ(window.currentPage(), RSignMainWidget::PanelPage);
    EXPECT_EQ(window.panel()->currentPage(), RSignProcessWidget::RecordsPage);
    // Return shows the records page at once and also asks for a new list.
    EXPECT_EQ(requests.take(), std::vector<std::string>{"list"});
    window.updateSignDetails({});
    EXPECT_EQ(window.details()->stack()->currentIndex(), 1) << "No sign-in details";
}

TEST(SignWindow, StartAndStopGoUpAndLeadToTheirPages)
{
    RSignMainWidget window;
    Requests requests(window);
    window.setIsChair(true);
    // The id differs from the helper's default s1, so the "details s9" expected later must come
    // from this state.
    window.updateSignState(state("-1", "s9"), true);
    requests.take();
    window.panel()->launchPage()->wholeMeeting()->setChecked(true);
    QTest::mouseClick(window.panel()->launchPage()->launchButton(), Qt::LeftButton);
    // One press sends two requests, the start itself and then a question for the state. The whole
    // meeting is sent as duration -1.
    EXPECT_EQ(requests.take(), (std::vector<std::string>{"start -1 ", "state"}));
    window.updateSignStart(rudvane::RResult{});
    EXPECT_EQ(window.panel()->currentPage(), RSignProcessWidget::RunningPage);
    // The stop's answer asks for the members of the sign-in that ended,
    // the records tab never opened.
    window.updateSignStop(rudvane::RResult{true, 0, ""});
    EXPECT_EQ(requests.take(), std::vector<std::string>{"details s9"});
    EXPECT_EQ(window.panel()->currentPage(), RSignProcessWidget::Loading);
    EXPECT_FALSE(window.panel()->recordsRequested());
    // Our own sign-in goes up as it is.
    QTest::mouseClick(window.panel()->runningPage()->signButton(), Qt::LeftButton);
    // The panel is on Loading here, not on the running page; the click is sent straight to the
    // button, which emits its request all the same.
    EXPECT_EQ(requests.take(), std::vector<std::string>{"add"});
    // The chair's end pushed to a participant.
    RSignMainWidget other;
    // This window was given neither a role nor a state, so the pushed end alone must lead it to
    // the panel and its running page.
    other.updateSignStopState(rudvane::RSignSendStop{});
    EXPECT_EQ(other.currentPage(), RSignMainWidget::PanelPage);
    EXPECT_EQ(other.panel()->currentPage(), RSignProcessWidget::RunningPage);
    EXPECT_EQ(other.panel()->runningPage()->signButton()->text(), "Signed in end");
}

TEST(SignWindow, TheStateTextIsReadStrictly)
{
    bool ok = false;
    // The state may sit under "stateDetail", as here, or at the top level, as in the flat text
    // below.
    const RSignStateInfo nested = RSignStateInfo::fromJson(
        R"({"stateDetail":{"status":"0","signId":"s1","duration":-1,"currentSign":true},
            "result":{}})",
        &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(nested.status, "0");
    EXPECT_EQ(nested.duration, -1);
    const RSignStateInfo flat = RSignStateInfo::fromJson(R"({"status":"1","signId":"s2"})", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(flat.signId, "s2");
    // In turn: no text, an array instead of an object, a number where status must be a string, and
    // a string where duration must be a number.
    for (const std::string bad : {"", "[]", R"({"status":1})", R"({"duration":"5"})"}) {
        const RSignStateInfo s = RSignStateInfo::fromJson(bad, &ok);
        EXPECT_FALSE(ok) << bad;
        // A rejected text gives the same status as no sign-in, so a caller that ignores ok still
        // gets a defined value.
        EXPECT_EQ(s.status, "-1") << bad;
    }
    // A missing status is read as "-1" too.
    EXPECT_EQ(RSignStateInfo::fromJson("{}", &ok).status, "-1");
    const QVector<RSignMember> members =
        signMembersFromJson(R"({"user_list":[{"userName":"Bo","signTime":"t"},3]})");
    // The stray 3 in the list is no object and is skipped, which leaves one member of the two
    // entries.
    ASSERT_EQ(members.size(), 1);
    EXPECT_EQ(members[0].userName, "Bo");
}

// The empty pages show the empty sign-in picture above their text, 120
// pixels square at ratio 1.0 and grown with the window; the details' Return
// button carries the arrow.
TEST(SignWindow, TheEmptyPagesAndReturnWearTheirPictures)
{
    RSignMainWidget window;
    window.updateSignState(state("-1"), true);
    ASSERT_EQ(window.currentPage(), RSignMainWidget::EmptyPage);
    // Two scales are expected: exactly 1.5 gives pictures of 180 pixels, and every other ratio,
    // 1.25 for example, gives 120.
    const float r = Wendrill::displayRadio() == 1.5f ? 1.5f : 1.0f;
    // Both sides of each comparison are brought to one pixel format, so a difference in storage
    // format cannot fail it.
    const QImage empty = QImage(QStringLiteral(":/image/inmeeting_sign_null_img.png"))
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Without this check a resource that failed to load would equal a label without a picture, and
    // the test would pass on two null images.
    ASSERT_FALSE(empty.isNull());
    for (const char *name : {"label_noSignIcon", "label_noSignRecordIcon"}) {
        SCOPED_TRACE(name);
        auto *picture = window.findChild<QLabel *>(QLatin1String(name));
        ASSERT_NE(picture, nullptr);
        // Style sheet values are normally applied when a widget is first shown. One of these
        // labels lies on a page that is not showing, so the style is applied here by hand.
        picture->ensurePolished();
        EXPECT_EQ(picture->pixmap(Qt::ReturnByValue)
                      .toImage()
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  empty);
        EXPECT_EQ(picture->minimumSize(), QSize(int(120 * r), int(120 * r)));
        EXPECT_EQ(picture->maximumSize(), QSize(int(120 * r), int(120 * r)));
    }
    // Lets pending layout and paint events run before the window is grabbed.
    QCoreApplication::processEvents();
    testsupport::screenshots::expectShot(&window, window.grab().toImage(),
                                         QStringLiteral("sign-in-empty"));
    auto *back = window.findChild<QPushButton *>(QStringLiteral("pushButton_SignReturn"));
    ASSERT_NE(back, nullptr);
    const QImage arrow = QImage(QStringLiteral(":/image/arrow.png"))
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(arrow.isNull());
    // The icon is asked for at the arrow's own size, so no scaling changes the pixels compared.
    EXPECT_EQ(back->icon()
                  .pixmap(arrow.size())
                  .toImage()
                  .convertToFormat(QImage::Format_ARGB32_Premultiplied),
              arrow);
}
