// The vote window and its tool-bar component over a page view of the test's
// own: page addresses, the window's pages and flags through lists, page
// requests, loads and notices, and the component's button and notices.
#include "meetingui/chat/RCreateVoteWidget.h"
#include "meetingui/chat/RVoteComponent.h"
#include "meetingui/chat/RVoteListItem.h"
#include "meetingui/chat/RVoteListModel.h"
#include "meetingui/chat/RVoteListWidget.h"
#include "meetingui/chat/RVoteMainWidget.h"
#include "meetingui/chat/RVotePageView.h"
#include "platform/guikit/LinkDialog.h"
#include "platform/guikit/RGraphicButton.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QMovie>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using Zq::RDaveVOView::RVoteComponent;

namespace {

// The service that the windows under test are given. Page addresses have to match its scheme, host
// and port to be loaded.
const char kService[] = "https://svc.example";

// Records what it is asked to load; the test says when a load ends.
class FakePage : public RVotePageView
{
public:
    using RVotePageView::RVotePageView;
    // Only notes the address and reports nothing, so the window stays in its loading state until
    // the test calls finish.
    void loadUrl(const QUrl &url) override { loads.push_back(url); }
    // Stands in for the end of a real load, with its success or failure, at the moment the test
    // chooses.
    void finish(bool ok) { Q_EMIT loadFinished(ok); }
    std::vector<QUrl> loads;
};

// Builds the text the service would send: ongoing, unanswered polls with ids counted from 1, so
// row 0 is poll "1". A count of 0 gives an empty list that still carries the token.
std::string listJson(int polls, const std::string &token = "T0K")
{
    std::string items;
    for (int i = 0; i < polls; ++i) {
        const std::string id = std::to_string(i + 1);
        items += (i ? "," : "") + std::string(R"({"surveyName":"poll )") + id +
                 R"(","opUrl":"https://svc.example/op?id=)" + id +
                 R"(","voteUrl":"https://svc.example/vote?id=)" + id + R"(","id":")" + id +
                 R"(","answerStatus":0,"surveyState":1})";
    }
    return R"({"votelist":[)" + items + R"(],"token":")" + token + R"("})";
}

RVoteListCopy list(int polls)
{
    // Goes through the real reader, so the window gets the same kind of data as from the service.
    return RVoteListCopy::fromJson(listJson(polls));
}

class VoteWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The window is a member and so is built before this runs; that works because it asks for
        // a view only when a page is opened. The views belong to their Qt parent and may be
        // deleted while their pointers stay in pages, so use that list for counting and never
        // follow its pointers.
        RVotePageView::setMaker([this](QWidget *parent) {
            auto *page = new FakePage(parent);
            pages.push_back(page);
            return page;
        });
        window.setDomains(kService);
        // With the address known from the start, a request of kind 0 can load at once.
        window.setCreateVoteUrl("https://svc.example/create?conf=1");
    }
    // The maker holds a pointer to this fixture, so it must be gone before the fixture is.
    void TearDown() override { RVotePageView::setMaker({}); }
    // Null when no page view exists, so tests assert on it before use.
    FakePage *page() const { return dynamic_cast<FakePage *>(window.pageView()); }
    QString noticeText() const
    {
        // A hidden notice keeps its text, so only a visible one counts as shown.
        return window.notice() && window.notice()->isVisible() ? window.notice()->linkText()
                                                               : QString();
    }

    std::vector<FakePage *> pages;
    RVoteMainWidget window;
};

} // namespace

// A relative address is resolved against the service, and a service given as a bare host is taken
// as https. Scheme, host and port must then match. The token replaces any that is there and goes
// last, so "token=old&id=1" becomes "id=1&token=T0K".
TEST(VotePageAddress, OnlyTheServicesHttpsPagesWithTheTokenInTheirQuery)
{
    struct Case
    {
        const char *what;
        QString base, token;
        std::string domains;
        QString url; // empty: refused
    } cases[] = {
        {"with a query", "https://svc.example/vote?id=1", "T0K", kService,
         "https://svc.example/vote?id=1&token=T0K"},
        {"without a query", "https://svc.example/vote", "T0K", kService,
         "https://svc.example/vote?token=T0K"},
        {"a token already there", "https://svc.example/vote?token=old&id=1", "T0K", kService,
         "https://svc.example/vote?id=1&token=T0K"},
        {"relative", "vote?id=2", "T0K", kService, "https://svc.example/vote?id=2&token=T0K"},
        {"absolute path", "/p/vote?id=2", "T0K", "https://svc.example/api",
         "https://svc.example/p/vote?id=2&token=T0K"},
        {"a bare service host", "vote", "T0K", "svc.example:8443",
         "https://svc.example:8443/vote?token=T0K"},
        {"an upper-case scheme", "HTTPS://svc.example/vote", "T0K", kService,
         "https://svc.example/vote?token=T0K"},
        {"no token", "https://svc.example/vote?id=1", "", kService,
         "https://svc.example/vote?id=1"},
        {"a token with separators", "https://svc.example/vote", "a&b=c+d", kService,
         "https://svc.example/vote?token=a%26b%3Dc%2Bd"},
        {"plain http", "http://svc.example/vote", "T0K", kService, ""},
        {"another host", "https://evil.example/vote", "T0K", kService, ""},
        {"a look-alike host", "https://svc.example.evil/vote", "T0K", kService, ""},
        {"another port", "https://svc.example:444/vote", "T0K", kService, ""},
        {"user information", "https://me@svc.example/vote", "T0K", kService, ""},
        {"a file", "file:///etc/passwd", "T0K", kService, ""},
        {"a script", "javascript:alert(1)", "T0K", kService, ""},
        {"empty", "", "T0K", kService, ""},
        {"no service", "vote", "T0K", "", ""},
        {"an http service", "vote", "T0K", "http://svc.example", ""},
    };
    for (const Case &c : cases) {
        QString logged;
        const QUrl url = RVoteMainWidget::pageAddress(c.base, c.token, c.domains, &logged);
        // A refused address comes back as an empty QUrl, whose text is "". The fully encoded form
        // keeps the escapes visible, so a token "a&b=c+d" has to read a%26b%3Dc%2Bd and cannot
        // split into further query items.
        EXPECT_EQ(url.toString(QUrl::FullyEncoded).toStdString(), c.url.toStdString()) << c.what;
        // Every string contains the empty string, so the check makes sense only with a token.
        if (!c.token.isEmpty()) {
            EXPECT_FALSE(logged.contains(c.token)) << c.what << ": " << logged.toStdString();
        }
        // The masked form is asked only of accepted addresses; for a refused one it is enough that
        // the token is absent from the log text.
        if (!c.url.isEmpty() && !c.token.isEmpty()) {
            EXPECT_TRUE(logged.contains("token=***")) << c.what << ": " << logged.toStdString();
        }
    }
}

TEST_F(VoteWindow, ListsChooseThePageAndShowTheWindow)
{
    EXPECT_EQ(window.currentPage(), RVoteMainWidget::LoadingPage);
    // The loading page is in front from the start although nothing loads: the page shown and the
    // loading flag are separate.
    EXPECT_FALSE(window.isLoading());
    QSignalSpy status(&window, &RVoteMainWidget::signal_updateStatus);
    window.updateVoteList(list(0));
    EXPECT_EQ(window.currentPage(), RVoteMainWidget::CreatePage);
    // The test never calls show, so it is the arriving list that brings the window up.
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.listReceived());
    EXPECT_EQ(status.count(), 1);
    window.updateVoteList(list(2));
    EXPECT_EQ(window.currentPage(), RVoteMainWidget::ListPage);
    EXPECT_EQ(window.listPage()->model()->rowCount(), 2);
    EXPECT_EQ(window.token(), "T0K");

    // The flag is cleared before the request: an answer given inside it
    // counts.
    QObject::connect(&window, &RVoteMainWidget::signal_updateVoteList, &window,
                     [this] { window.updateVoteList(list(1)); });
    // Sender and receiver share a thread, so the connected function runs before this call returns.
    // Clearing the flag after the signal would wipe out the answer just received.
    window.refreshVoteList();
    EXPECT_TRUE(window.listReceived());
    EXPECT_EQ(window.listPage()->model()->rowCount(), 1);
}

TEST_F(VoteWindow, PageRequestsLoadOnlyAfterAListAndOnlyAllowedAddresses)
{
    window.updateVoteList(list(2));
    // Asked again and not answered yet: the request composes, loads nothing.
    window.refreshVoteList();
    // Until the list asked for above arrives, no view is even made and the list stays in front.
    window.loadVoteUI(1, "https://svc.example/vote?id=1", "1", 0);
    EXPECT_TRUE(pages.empty());
    EXPECT_EQ(window.currentPage(), RVoteMainWidget::ListPage);
    window.updateVoteList(list(2));

    // Answered already: told so, nothing loads, nothing stays open.
    window.loadVoteUI(1, "https://svc.example/vote?id=1", "1", 1);
    EXPECT_EQ(noticeText(), "You have already participated in this poll");
    EXPECT_TRUE(pages.empty());
    EXPECT_FALSE(window.pageOpen());

    // An address elsewhere is refused.
    window.loadVoteUI(2, "https://evil.example/op?id=1", "1", 0);
    EXPECT_EQ(noticeText(), "The poll page could not be opened");
    // The address is checked before a view is made, so a refusal leaves nothing to clean up and
    // the list still in front.
    EXPECT_TRUE(pages.empty());
    EXPECT_EQ(window.currentPage(), RVoteMainWidget::ListPage);

    // Unknown kinds open nothing.
    window.loadVoteUI(7, "https://svc.example/vote?id=1", "1", 0);
    EXPECT_TRUE(pages.empty());

    window.loadVoteUI(1, "https://svc.example/vote?id=1", "1", 0);
    ASSERT_NE(page(), nullptr);
    ASSERT_EQ(page()->loads.size(), 1u);
    // The token added here is the one that came with the list, which is why a page has to wait for
    // a list.
    EXPECT_EQ(page()->loads[0].toString(), "https://svc.example/vote?id=1&token=T0K");
    // The view exists but stays behind the loading page until it reports success.
    EXPECT_EQ(window.currentPage(), RVoteMainWidget::LoadingPage);
    EXPECT_TRUE(window.isLoading());
    EXPECT_TRUE(window.isCurrentVote("1"));
    page()->finish(true);
    EXPECT_EQ(window.currentPage(), RVoteMainWidget::WebPage);
    EXPECT_FALSE(window.isLoading());
}

TEST_F(VoteWindow, AnOpenPageOfAnyKindSurvivesListsUntilTheUserLeavesIt)
{
    window.updateVoteList(list(2));
    // Kinds 0, 1 and 2 are the create, vote and manage pages; each has to outlive a refresh.
    for (int kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        window.loadVoteUI(kind, "https://svc.example/page?id=1", "1", 0);
        ASSERT_NE(page(), nullptr);
        page()->finish(true);
        ASSERT_EQ(window.currentPage(), RVoteMainWidget::WebPage);
        // Kept for comparison: the same pointer after the next list shows that the view was
        // neither dropped nor made anew, which would lose what the user had typed.
        FakePage *open = page();
        // A refresh behind the page (a notice, a role change) keeps it.
        window.refreshVoteList();
        window.updateVoteList(list(3));
        EXPECT_EQ(window.currentPage(), RVoteMainWidget::WebPage);
        EXPECT_EQ(page(), open) << "an open page was dropped by a list";
        // The rows behind the page are updated all the same, from two to three.
        EXPECT_EQ(window.listPage()->model()->rowCount(), 3);
        // Back to the list: the next list drops the page.
        window.setCurrentPage(RVoteMainWidget::ListPage);
        // Leaving the page only marks it as no longer open. The view itself goes with the next
        // list, so after that call neither open nor page() may be followed.
        EXPECT_FALSE(window.pageOpen());
        window.updateVoteList(list(2));
        EXPECT_EQ(page(), nullptr);
    }
    EXPECT_EQ(pages.size(), 3u) << "one view per page opened";
}

// The create page's address is asked with the list and may come after it:
// Create pressed before it came waits on the loading page and opens the
// page when it comes; an empty address then says the page cannot open.
TEST_F(VoteWindow, CreatePressedBeforeItsAddressCameOpensItWhenItComes)
{
    for (const bool comes : {true, false}) {
        SCOPED_TRACE(comes ? "the address comes" : "no address comes");
        // A window of its own, because the fixture's already has its create address.
        RVoteMainWidget w;
        w.setDomains(kService);
        w.refreshVoteList();
        // Nothing answers this request by itself; the test plays the answer through
        // setCreateVoteUrl further down.
        w.requestCreateVoteUrl();
        w.updateVoteList(list(0));
        ASSERT_EQ(w.currentPage(), RVoteMainWidget::CreatePage);
        QTest::mouseClick(w.createPage()->createButton(), Qt::LeftButton);
        EXPECT_EQ(w.currentPage(), RVoteMainWidget::LoadingPage);
        EXPECT_TRUE(w.isLoading());
        // A list meanwhile leaves the waiting page in front.
        w.updateVoteList(list(0));
        EXPECT_EQ(w.currentPage(), RVoteMainWidget::LoadingPage);
        // An empty address counts as an answer too: it ends the wait instead of leaving the user
        // on the loading page.
        w.setCreateVoteUrl(comes ? "https://svc.example/create?conf=1" : "");
        auto *view = dynamic_cast<FakePage *>(w.pageView());
        if (comes) {
            ASSERT_NE(view, nullptr);
            ASSERT_EQ(view->loads.size(), 1u);
            // The create page gets the list's token in the same way as a vote page.
            EXPECT_EQ(view->loads.front().toString(),
                      QStringLiteral("https://svc.example/create?conf=1&token=T0K"));
        } else {
            EXPECT_EQ(view, nullptr);
            EXPECT_FALSE(w.isLoading());
            // The list in hand is empty, so the window goes back to the create page and not to the
            // list.
            EXPECT_EQ(w.currentPage(), RVoteMainWidget::CreatePage);
            ASSERT_NE(w.notice(), nullptr);
            EXPECT_EQ(w.notice()->linkText(), QStringLiteral("The poll page could not be opened"));
        }
        w.close();
        // The notice is a separate dialog that closing the window need not remove. Deleting null
        // does nothing, so a turn that made no notice passes through here too.
        delete w.notice();
    }
}

TEST_F(VoteWindow, AFailedLoadStopsTheSpinnerAndOffersTheList)
{
    // Both counts are tried, because the page to fall back to depends on whether there are polls.
    for (int polls : {2, 0}) {
        SCOPED_TRACE(polls);
        window.updateVoteList(list(polls));
        // Kind 0 needs no address in the call: it takes the one given by setCreateVoteUrl in the
        // set-up.
        window.loadVoteUI(0, QString(), QString(), 0);
        ASSERT_NE(page(), nullptr);
        ASSERT_TRUE(window.isLoading());
        page()->finish(false);
        EXPECT_FALSE(window.isLoading());
        EXPECT_FALSE(window.pageOpen());
        // With two polls the list comes back, with none the create page, the same choice as when a
        // list arrives.
        EXPECT_EQ(window.currentPage(),
                  polls ? RVoteMainWidget::ListPage : RVoteMainWidget::CreatePage);
        EXPECT_EQ(noticeText(), "The poll page could not be loaded");
    }
}

TEST_F(VoteWindow, NoticesReuseOneNonModalDialogAndClosingEmptiesTheList)
{
    window.updateVoteList(list(2));
    window.showNotice("one");
    LinkDialog *first = window.notice();
    ASSERT_NE(first, nullptr);
    window.showNotice("two");
    // The same dialog with a new text, so quick notices replace each other and do not pile up.
    EXPECT_EQ(window.notice(), first);
    EXPECT_EQ(first->linkText(), "two");
    // A modal dialog would block the meeting's windows until it closed; this one goes by itself
    // after 2000 milliseconds.
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(first->closeAfterMs(), 2000);

    // The load is left unfinished on purpose, so closing is tested in the middle of one.
    window.loadVoteUI(1, "https://svc.example/vote?id=1", "1", 0);
    window.close();
    EXPECT_FALSE(window.pageOpen());
    EXPECT_EQ(window.listPage()->model()->rowCount(), 0);

    // Without a web view in the program, the user is told.
    RVotePageView::setMaker({});
    RVoteMainWidget bare;
    bare.setDomains(kService);
    bare.updateVoteList(list(1));
    bare.loadVoteUI(1, "https://svc.example/vote?id=1", "1", 0);
    EXPECT_EQ(bare.pageView(), nullptr);
    // A load that cannot start must not leave the loading page in front.
    EXPECT_EQ(bare.currentPage(), RVoteMainWidget::ListPage);
    ASSERT_NE(bare.notice(), nullptr);
    EXPECT_EQ(bare.notice()->linkText(), "The poll page could not be opened");
}

namespace {

// Drives the component without a meeting. Its questions are answered from the flags below, which a
// test may change between calls, and its requests are written to asked in the order they come. No
// request is answered by itself: the test passes lists and notices in through the component's
// handlers.
class VoteComponentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The settings live in a temporary folder, so the test neither reads nor changes those of
        // the user. Without the folder no test body runs.
        ASSERT_TRUE(dir.isValid());
        settingsFile = QDir(dir.path()).filePath("davevo.ini");
        setButtonSetting(true);
        component.setSettingsFile(settingsFile);
        RVoteComponent::MeetingFacts facts;
        facts.isJoiningRoom = [this] { return joining; };
        facts.isReconnecting = [this] { return reconnecting; };
        facts.isChair = [this] { return chair; };
        facts.isCoHost = [this] { return coHost; };
        facts.domains = [] { return std::string(kService); };
        // The user's own id. A "back" notice carrying 5001 is therefore about this user, and any
        // other id about someone else.
        facts.localUserId = [] { return 5001; };
        component.setMeetingFacts(facts);
        component.signal_updateVoteList.connect([this] { asked.push_back("list"); });
        component.signal_createVoteUrl.connect([this] { asked.push_back("create"); });
        component.signal_showReconnectWidget.connect([this] { asked.push_back("reconnect"); });
        main.resize(1280, 720);
        // The main window has to be visible, since the component ignores notices while it is
        // hidden.
        main.show();
        Zq::RDaveVOView::IComponent::setMainWidget(&main);
        RVotePageView::setMaker([](QWidget *parent) { return new FakePage(parent); });
    }
    void TearDown() override
    {
        // Maker and main widget are shared by the whole program, so both are reset here; the main
        // widget would otherwise point to a member that is about to be destroyed.
        RVotePageView::setMaker({});
        Zq::RDaveVOView::IComponent::setMainWidget(nullptr);
    }
    void setButtonSetting(bool on)
    {
        // The settings object writes its file when it goes out of scope at the end of this method,
        // so the component finds the new value on its next read.
        QSettings s(settingsFile, QSettings::IniFormat);
        s.setValue("/TestControlBtn/BtnVote", on);
    }
    // Opens the window and lets a list of that many polls arrive.
    void open(int polls)
    {
        // The click has to come first, because it creates the window that the list is then shown
        // in.
        component.onVoteButtonClicked();
        rudvane::RVoteList l{listJson(polls)};
        component.onVoteList(rudvane::RResult{}, l);
    }
    void notice(const std::string &type, const std::string &id)
    {
        // The id is a poll's for "startVote", "endVote" and "deleteVote", and a user's for "back".
        rudvane::RVoteStatusChangeInfo info{type, id, "conf"};
        component.onVoteStatusChange(info);
    }
    // A property that was never set reads as 0, the same as the plain style. The button must have
    // been made before this is called.
    int curStyle() const { return component.button()->property("CurStyle").toInt(); }
    QString shownNotice() const
    {
        RVoteMainWidget *w = component.window();
        // Copes with the time before the first click, when there is no window, and before the
        // first notice, when there is no dialog.
        return w && w->notice() && w->notice()->isVisible() ? w->notice()->linkText() : QString();
    }

    QTemporaryDir dir;
    QString settingsFile;
    bool joining = false, reconnecting = false, chair = false, coHost = false;
    std::vector<std::string> asked;
    QWidget main;
    QWidget bar;
    // Declared last and so destroyed first, while the flags and the record that its callbacks use
    // still exist.
    RVoteComponent component;
};

} // namespace

TEST_F(VoteComponentTest, TheButtonFollowsItsSettingAndTheClickAsksForListThenAddress)
{
    EXPECT_EQ(component.getID(), 10);
    EXPECT_EQ(component.role(), Zq::RDaveVOView::IComponent::Role_ToolBar);
    setButtonSetting(false);
    // With the setting off no button is made at all, so the caller gets null.
    EXPECT_EQ(component.getHomePageButton(&bar), nullptr);
    setButtonSetting(true);
    QWidget *button = component.getHomePageButton(&bar);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->objectName(), "btnVote");
    // A child counts as visible only when its parent is shown, so the bar is shown before the
    // check.
    bar.show();
    EXPECT_TRUE(button->isVisible());
    setButtonSetting(false);
    // Once made, the button is kept: turning the setting off hides it and returns the same
    // pointer.
    EXPECT_EQ(component.getHomePageButton(&bar), button);
    EXPECT_FALSE(button->isVisible());

    joining = true;
    component.onVoteButtonClicked();
    EXPECT_EQ(asked, std::vector<std::string>{"reconnect"});
    // While joining, the click leads to the reconnect request alone and does not even create the
    // window. While reconnecting, below, it asks for nothing.
    EXPECT_EQ(component.window(), nullptr);
    joining = false;
    reconnecting = true;
    asked.clear();
    component.onVoteButtonClicked();
    EXPECT_TRUE(asked.empty());
    reconnecting = false;
    component.onVoteButtonClicked();
    // The order counts, not just the content: the list is asked for before the create address.
    EXPECT_EQ(asked, (std::vector<std::string>{"list", "create"}));
    ASSERT_NE(component.window(), nullptr);
    EXPECT_TRUE(component.window()->isHidden()) << "shown when the list arrives";
    rudvane::RVoteList l{listJson(0)};
    component.onVoteList(rudvane::RResult{}, l);
    EXPECT_TRUE(component.window()->isVisible());
    EXPECT_EQ(component.window()->currentPage(), RVoteMainWidget::CreatePage);
}

TEST_F(VoteComponentTest, ManagePowerByRole)
{
    struct Case
    {
        bool chair, coHost, power;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
    for (const Case &c : cases) {
        chair = c.chair;
        coHost = c.coHost;
        // The role is read at each click, so the flags are set before it.
        component.onVoteButtonClicked();
        RVoteMainWidget *w = component.window();
        // Tested with isHidden because the window is not shown yet, and isVisible would be false
        // for every child.
        EXPECT_EQ(!w->createPage()->createButton()->isHidden(), c.power) << c.chair << c.coHost;
        EXPECT_EQ(!w->listPage()->newVoteButton()->isHidden(), c.power) << c.chair << c.coHost;
    }
    // A chair change counts the chair alone, a co-host change the co-host.
    chair = false;
    // The loop's last turn left the buttons shown for a co-host, so the chair change below has to
    // hide one that was there, although coHost is still true.
    coHost = true;
    component.updateVoteChairPower(7);
    EXPECT_TRUE(component.window()->createPage()->createButton()->isHidden());
    component.updateVoteCoHostPower();
    EXPECT_FALSE(component.window()->createPage()->createButton()->isHidden());
}

TEST_F(VoteComponentTest, NoticesByRoleWindowAndPage)
{
    // Makes the button, whose style is read in every case below.
    component.getHomePageButton(&bar);
    // Before the window was ever opened: nothing.
    notice("startVote", "1");
    EXPECT_EQ(curStyle(), 0);

    open(2);
    struct Case
    {
        const char *what;
        bool chair;
        bool hidden;
        bool onPage; // poll 1's page open
        std::string type, id;
        QString text;
        // Style 1 marks the button when a launch arrives while the window is hidden or a page
        // covers the list. The cases after those expect 0 again, so the mark must not outlast its
        // turn.
        int style;
        int page;
        int lists; // list requests
    } cases[] = {
        {"launched, shown", false, false, false, "startVote", "3", "The host has launched a poll",
         0, RVoteMainWidget::ListPage, 1},
        {"launched, hidden", false, true, false, "startVote", "3", "The host has launched a poll",
         1, RVoteMainWidget::ListPage, 0},
        {"launched over a page", false, false, true, "startVote", "3",
         "The host has launched a poll", 1, RVoteMainWidget::WebPage, 1},
        {"the open poll ended", false, false, true, "endVote", "1", "The host has ended a poll", 0,
         RVoteMainWidget::ListPage, 1},
        {"another poll ended", false, false, true, "endVote", "2", "The host has ended a poll", 0,
         RVoteMainWidget::WebPage, 1},
        {"the open poll deleted", false, false, true, "deleteVote", "1",
         "The host has deleted a poll", 0, RVoteMainWidget::ListPage, 1},
        {"the chair, launched", true, false, false, "startVote", "3", "", 0,
         RVoteMainWidget::ListPage, 0},
        {"the chair, deleted", true, false, false, "deleteVote", "3", "", 0,
         RVoteMainWidget::ListPage, 1},
        {"we left the page", false, false, true, "back", "5001", "", 0, RVoteMainWidget::WebPage,
         1},
        {"another left", false, false, true, "back", "42", "", 0, RVoteMainWidget::WebPage, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RVoteMainWidget *w = component.window();
        chair = c.chair;
        // A click and an answer put the window back in a known state: visible, with two polls and
        // the current role.
        component.onVoteButtonClicked();
        rudvane::RVoteList l{listJson(2)};
        component.onVoteList(rudvane::RResult{}, l);
        // Leaves a page that the case before may have kept open, so the next list can drop it.
        w->setCurrentPage(RVoteMainWidget::ListPage);
        if (c.onPage) {
            // Poll "1" is the open one, which is why a notice that "1" ended closes the page and
            // one about "2" leaves it.
            w->loadVoteUI(1, "https://svc.example/vote?id=1", "1", 0);
            dynamic_cast<FakePage *>(w->pageView())->finish(true);
            ASSERT_EQ(w->currentPage(), RVoteMainWidget::WebPage);
        }
        if (c.hidden)
            w->hide();
        // A notice from the turn before may still be visible, and its text would pass for this
        // one's.
        if (w->notice())
            w->notice()->hide();
        // Emptied after the preparation, because the click above asks for a list itself.
        asked.clear();
        notice(c.type, c.id);
        EXPECT_EQ(shownNotice(), c.text);
        EXPECT_EQ(curStyle(), c.style);
        EXPECT_EQ(w->currentPage(), c.page);
        EXPECT_EQ(std::count(asked.begin(), asked.end(), "list"), c.lists);
        // The page is no longer marked open but is still in front. The list requested by this
        // notice is what will replace it.
        if (c.type == "back" && c.id == "5001") {
            EXPECT_FALSE(w->pageOpen());
        }
    }
    // While the main window is hidden every notice is ignored.
    main.hide();
    asked.clear();
    notice("deleteVote", "1");
    notice("back", "5001");
    EXPECT_TRUE(asked.empty());
}

TEST(CreateVotePage, TheButtonAsksForTheCreatePageOnceAndHidesAlone)
{
    RCreateVoteWidget page;
    page.show();
    EXPECT_EQ(page.objectName(), "RCreateVoteWidget");
    EXPECT_EQ(page.textLabel()->text(), "No voting");
    EXPECT_EQ(page.createButton()->text(), "Create Vote");
    QSignalSpy asked(&page, &RCreateVoteWidget::signal_newVote);
    QTest::mouseClick(page.createButton(), Qt::LeftButton);
    ASSERT_EQ(asked.count(), 1);
    // The same request as from the list page's button, so one handler can serve both.
    EXPECT_EQ(asked.takeFirst(), (QList<QVariant>{0, "", "", 0}));
    page.setCreateVoteVisible(false);
    // The page itself is shown, so isVisible tells the button's own state, and the icon and text
    // have to stay.
    EXPECT_FALSE(page.createButton()->isVisible());
    EXPECT_TRUE(page.iconLabel()->isVisible());
    EXPECT_TRUE(page.textLabel()->isVisible());
    page.setManagePower(true);
    EXPECT_TRUE(page.createButton()->isVisible());
}

// The loading page turns its animation while a page loads and stands still
// otherwise; the window's look is the skin's sheet for the display, which
// sizes the animation's label.
TEST_F(VoteWindow, TheLoadingPageAnimatesOnlyWhileAPageLoads)
{
    auto *label = window.findChild<QLabel *>(QStringLiteral("label_Loading"));
    ASSERT_NE(label, nullptr);
    QMovie *movie = window.loadingMovie();
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(label->movie(), movie);
    ASSERT_TRUE(movie->isValid()) << "the animation cannot be read";
    // A single frame would stand still even while running.
    EXPECT_GT(movie->frameCount(), 1);
    EXPECT_EQ(movie->state(), QMovie::NotRunning) << "it turned before any page was asked";

    window.updateVoteList(list(1));
    // A second page is opened after the first, so the animation also has to start again, and it
    // has to stop on failure as on success.
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "loaded" : "failed");
        window.loadVoteUI(1, "https://svc.example/vote?id=1", "1", 0);
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(window.currentPage(), RVoteMainWidget::LoadingPage);
        EXPECT_EQ(movie->state(), QMovie::Running);
        page()->finish(ok);
        EXPECT_EQ(movie->state(), QMovie::NotRunning);
    }

    // The sizes come from the style sheet, which Qt applies to a widget only when it is polished.
    // The window is not relied on to have done that.
    label->ensurePolished();
    // 40 pixels at ratio 1.5 are 60; any other ratio is expected to give 40. The comparison is
    // exact because 1.5 has an exact float value.
    const int side = Wendrill::displayRadio() == 1.5f ? 60 : 40;
    EXPECT_EQ(label->minimumSize(), QSize(side, side));
    EXPECT_EQ(label->maximumSize(), QSize(side, side));
}

// The list's header names its columns over the rows' columns, for the
// maker (with "New") and for a participant alike: its "operation" stands
// over the rows' buttons and its text inside the window.
TEST_F(VoteWindow, TheListsHeaderStandsOverItsRowsColumns)
{
    for (const bool maker : {true, false}) {
        window.setManagePower(maker);
        window.updateVoteList(list(2));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
        RVoteListWidget *page = window.listPage();
        QListView *view = page->listView();
        // The view lays its rows out some time after the list is set; a valid rectangle for the
        // second row shows that it has.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return view->visualRect(page->model()->index(1)).isValid(); }, 30000));
        const QImage shot = window.grab().toImage();
        // Pictures are saved only when the variable names a folder. No check depends on them.
        const QString folder = qEnvironmentVariable("QUENLOR_SHOTS");
        if (!folder.isEmpty())
            shot.save(QDir(folder).filePath(maker ? "vote-list-maker.png" : "vote-list-other.png"));
        auto *operation = page->findChild<QLabel *>(QStringLiteral("label_Operation"));
        ASSERT_NE(operation, nullptr);
        // Header and row have different parents, so both are brought into the page's coordinates
        // before they are compared.
        const QRect head(operation->mapTo(page, QPoint(0, 0)), operation->size());
        const int textWidth = operation->fontMetrics().horizontalAdvance(operation->text());
        // The rows' columns, from a row laid out as the delegate lays
        // each out to paint it.
        const QRect row = view->visualRect(page->model()->index(0));
        const QPoint rowOrigin = view->viewport()->mapTo(page, row.topLeft());
        RVoteListItem item;
        // The item has no parent to inherit the window's sheet from, and without it the columns
        // could have other widths.
        item.setStyleSheet(window.styleSheet());
        item.setVoteInfo(*page->model()->voteAt(0));
        item.resize(row.size());
        // Grabbing lays out a widget that was never shown, so the column frame has its final place
        // when it is read.
        item.grab();
        auto *columnFrame = item.findChild<QFrame *>(QStringLiteral("frame_operation"));
        ASSERT_NE(columnFrame, nullptr);
        const int column = rowOrigin.x() + columnFrame->x();
        const int columnEnd = column + columnFrame->width();
        // Compares where the text starts, inside the label's margins, and not the label's edge.
        // Two pixels to the left of the column are allowed.
        EXPECT_GE(head.left() + operation->contentsRect().left(), column - 2)
            << (maker ? "maker" : "participant");
        // The whole text has to end within the column: starting at 702 with a width of 60 it ends
        // at 762, which fits a column that ends at 820.
        EXPECT_LE(head.left() + operation->contentsRect().left() + textWidth, columnEnd)
            << (maker ? "maker" : "participant");
        // Hidden so that the participant's turn shows the window afresh and waits for it again.
        window.hide();
    }
}
