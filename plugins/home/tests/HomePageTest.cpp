#include "plugins/home/HomePage.h"
#include "plugins/home/VarnostThreadObject.h"
#include "testsupport/EnvironmentRestorer.h"
#include "testsupport/GtestWait.h"
#include "testsupport/QtMessageCapture.h"

#include "appmanagers/managers/RRtcAddressBookInterface.h"
#include "foundation/ui/UiHelpers.h"
#include "plugins/home/tests/FakeBus.h"
#include "plugins/home/tests/FakePlugin.h"
#include "plugins/home/tests/HeldProbe.h"
#include "testsupport/TestGate.h"

#include "messages/RCursorPos_t.h"
#include "messages/RGroupUniqueId_t.h"
#include "messages/RJoinMeetingInfo_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/RModifyUserRsp_t.h"
#include "messages/RPersonalInfo_t.h"
#include "messages/RPluginLoadedInfo_t.h"
#include "messages/RRemindInfo_t.h"
#include "messages/RRosterFinished_t.h"
#include "messages/RScheduleContact_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RSingleValue_string_t.h"
#include "messages/RWindowGeometry_t.h"
#include "platform/corelib/RApp.h"
#include "platform/guikit/PelmarkRemind.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RTipWidget.h"
#include "platform/guikit/RWindow.h"
#include "platform/plugincore/RWorkerThread.h"
#include "plugins/home/search/RSearchLineEdit.h"
#include "plugins/home/search/SearchItemDelegate.h"
#include "plugins/home/search/SearchItemModel.h"
#include "plugins/home/search/SearchListView.h"
#include "plugins/home/search/SearchWidget.h"
#include "plugins/home/widgets/BelvordLoadFailedTip.h"
#include "plugins/home/widgets/BelvordUploadPercentTip.h"
#include "plugins/home/widgets/CustomButton.h"
#include "plugins/home/widgets/CustomLabel.h"
#include "plugins/home/widgets/CustomWidget.h"
#include "plugins/home/widgets/ListWidgetLabel.h"
#include "plugins/home/widgets/VarnostMenu.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>

namespace {

template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

std::string bareReply(const std::string &data)
{
    slothjson::RMessage_t envelope;
    envelope.data = data;
    return json(envelope);
}

struct HomeFixture : ::testing::Test
{
    FakeBus bus;
    FakeConfig config{&bus};
    std::unique_ptr<HomePage> page;
    FakePlugin avatar{1, "ZQPersonal", "PersonalInfo"};
    FakePlugin meeting{2, "Jolvern", "Jolvern", 2};
    FakePlugin contacts{2, "RURivirerArod", "AddressBook"};
    FakePlugin live{2, "ZQLiveList", "LiveList"};
    FakePlugin settings{4, "ZQSystemSetting", "System Setting"};
    FakePlugin update{4, "ZQVersionUpdate", "versionupdate"};

    void SetUp() override
    {
        slothjson::RPersonalInfo_t info;
        info.nickname = "Alice";
        bus.replies["rrazuvoda:rapp:action:personalinfo"] = [info](const slothjson::RMessage_t &) {
            return json(info);
        };
        page = std::make_unique<HomePage>(&config);
        slothjson::RPluginLoadedInfo_t loaded;
        loaded.meetingSubPluginsInfo.meetingListIsLoader = true;
        loaded.addressBookDllIsLoader = true;
        loaded.liveListDllIsLoader = true;
        page->setPluginLoadedInfo(json(loaded));
    }

    void fileAll()
    {
        for (FakePlugin *p : {&avatar, &meeting, &contacts, &live, &settings, &update})
            ASSERT_TRUE(page->add(p));
    }

    // The address book's first download, from its start to its end: the
    // download-done notice comes up.
    void downloadAddressBook()
    {
        slothjson::RSingleValue_int_t percent;
        percent.value = 0;
        bus.push("rrazuvoda:rrosters:percent", json(percent));
        ASSERT_NE(page->percentTip(), nullptr);
        // Open, or waiting for a window where it would go to be gone.
        ASSERT_TRUE(page->percentTip()->isVisible() || Lomadex::waitsToOpen(page->percentTip()));
        slothjson::RRosterFinished_t finished;
        finished.have_changed = true;
        bus.push("rrazuvoda:rrosters:finished", json(finished));
        // Open, or waiting as the download notice does.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return page->finishedTip() && (page->finishedTip()->isVisible() ||
                                               Lomadex::waitsToOpen(page->finishedTip()));
            },
            20000));
    }

    void activate(const QString &sign = QStringLiteral("Jolvern"))
    {
        page->setActive(sign, false, -1);
        // The other pages come 100 ms later.
        ASSERT_TRUE(QTest::qWaitFor([&] { return contacts.widget() && live.widget(); },
                                    testsupport::kWaitLimitMs));
    }
};

} // namespace

// The window's end is marked on the standard output where it begins and
// where its own part is done.
TEST_F(HomeFixture, DestructionMarksItsStartAndEndOnTheStandardOutput)
{
    fileAll();
    std::ostringstream out;
    std::streambuf *const previous = std::cout.rdbuf(out.rdbuf());
    page.reset();
    std::cout.rdbuf(previous);
    EXPECT_EQ(out.str(), "HomePage::~HomePage()-----------\n"
                         "HomePage::~HomePage()------ end -----\n");
}

TEST_F(HomeFixture, ConstructionGivesTheFixedFormAndHiddenBanner)
{
    // The frame fills the window: the banner takes no room of its own and
    // stays hidden until the message service's link drops.
    EXPECT_EQ(page->size(), QSize(990, 674));
    EXPECT_EQ(page->layout()->indexOf(page->form("wrongwidget")), -1);
    EXPECT_TRUE(page->form("wrongwidget")->isHidden());
    EXPECT_EQ(page->form("wrongwidget")->geometry(), QRect(0, 0, 990, 36));
    EXPECT_TRUE(page->form("wlabelico")->isHidden());
    EXPECT_TRUE(page->form("wtiplabel")->isHidden());
    EXPECT_EQ(static_cast<QLabel *>(page->form("wtiplabel"))->text(),
              QStringLiteral("消息服务重连中…"));
    EXPECT_EQ(page->sign(), "varnostModule");
    EXPECT_FALSE(page->trayIcon()->isVisible());
    ASSERT_EQ(page->trayMenu()->actions().size(), 3);
    EXPECT_EQ(page->trayMenu()->actions().at(0)->text(), QStringLiteral("Open the panel"));
    EXPECT_EQ(page->trayMenu()->actions().at(2)->text(), QStringLiteral("quit"));
}

TEST_F(HomeFixture, ActivationMakesRowsPagesAndTheAvatarFromTheTitleBarPlugin)
{
    fileAll();
    activate();
    // The group-1 plug-in brings the avatar row: the nickname's first letter.
    ASSERT_EQ(page->personalEntry()->count(), 1);
    EXPECT_EQ(page->personalEntry()->labelAt(0)->text(), QStringLiteral("A"));
    // Navigation tiles in filing order, 54 pixels each.
    ASSERT_EQ(page->navigationBar()->count(), 3);
    EXPECT_EQ(page->navigationBar()->entry(0)->text(), QStringLiteral("Meeting"));
    EXPECT_EQ(page->navigationBar()->entry(1)->text(), QStringLiteral("Contacts"));
    EXPECT_EQ(page->navigationBar()->entry(2)->text(), QStringLiteral("Video"));
    EXPECT_EQ(page->navigationBar()->size(), QSize(64, 162));
    EXPECT_EQ(page->moreMenu()->count(), 2);
    // The active page first, level 2: both stacks show it.
    EXPECT_EQ(meeting.created, 1);
    EXPECT_EQ(page->pageStack()->currentWidget(), meeting.secondLevelWidget());
    EXPECT_EQ(page->thirdLevelStack()->currentWidget(), meeting.threeLevelWidget());
    EXPECT_EQ(page->pageStack()->property("level").toInt(), 2);
    // More-menu pages wait for their first opening.
    EXPECT_EQ(settings.created, 0);
    // Each page got the load information with the roster state of its time.
    slothjson::RPluginLoadedInfo_t info;
    ASSERT_TRUE(slothjson::load_from_string(contacts.lastInfo, info));
    EXPECT_TRUE(info.addressBookDllIsLoader);
    EXPECT_FALSE(info.addressBookPluginsInfo.rosterDataFinished);
}

TEST_F(HomeFixture, TilesSwitchToThePageOfTheirOwnPlugin)
{
    fileAll();
    activate();
    page->slot_narBarListWidget_itemClicked(1);
    EXPECT_EQ(page->pageStack()->currentWidget(), contacts.widget());
    EXPECT_EQ(page->pageStack()->property("level").toInt(), 1);
    EXPECT_TRUE(page->thirdLevelStack()->isHidden());
    page->slot_narBarListWidget_itemClicked(0);
    EXPECT_EQ(page->pageStack()->currentWidget(), meeting.secondLevelWidget());
    EXPECT_EQ(meeting.activated, 1);
    // A row outside the bar changes nothing.
    page->slot_narBarListWidget_itemClicked(5);
    EXPECT_EQ(page->pageStack()->currentWidget(), meeting.secondLevelWidget());
}

TEST_F(HomeFixture, RegistryRefusesDuplicatesAndRemoveKeepsRowsRight)
{
    FakePlugin twin{2, "Jolvern2", "Jolvern"};
    ASSERT_TRUE(page->add(&meeting));
    EXPECT_FALSE(page->add(&twin))
        << "a second plug-in of one name is refused even before setActive";
    ASSERT_TRUE(page->add(&contacts));
    ASSERT_TRUE(page->add(&live));
    activate();
    EXPECT_EQ(page->get("AddressBook"), &contacts);
    EXPECT_EQ(page->get("nothing"), nullptr);

    ASSERT_TRUE(page->remove("Jolvern"));
    EXPECT_EQ(meeting.destroyed, 1);
    EXPECT_EQ(page->navigationBar()->count(), 2);
    EXPECT_EQ(page->get("AddressBook"), &contacts);
    EXPECT_EQ(page->get("LiveList"), &live);
    // After the removal, the first tile is the contacts page.
    page->slot_narBarListWidget_itemClicked(1);
    EXPECT_EQ(page->pageStack()->currentWidget(), live.widget());
    page->slot_narBarListWidget_itemClicked(0);
    EXPECT_EQ(page->pageStack()->currentWidget(), contacts.widget());
    EXPECT_FALSE(page->remove("Jolvern"));

    // A global plug-in's page is left to its owner.
    FakePlugin global{4, "ZQVersionUpdate", "versionupdate"};
    global.keeps = true;
    ASSERT_TRUE(page->add(&global));
    page->setActive(QString(), false, -1);
    ASSERT_TRUE(page->remove("versionupdate"));
    EXPECT_EQ(global.destroyed, 0);
}

TEST_F(HomeFixture, MoreMenuOpensItsPageOnceAndAnnouncesIt)
{
    fileAll();
    activate();
    std::vector<std::string> announced;
    QObject::connect(page.get(), &VarnostModule::pluginInitFinished,
                     [&](const std::string &sign) { announced.push_back(sign); });
    page->move(100, 50);
    page->slot_menu_clicked(1);
    ASSERT_EQ(update.created, 1);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced.at(0), "versionupdate");
    page->slot_menu_clicked(1);
    EXPECT_EQ(update.created, 1);
    EXPECT_EQ(announced.size(), 1u);
    page->slot_menu_clicked(7);
    EXPECT_TRUE(page->moreMenu()->isHidden());
}

TEST_F(HomeFixture, HeartbeatErrorShowsTheBannerAndRecoveryHidesIt)
{
    page->show();
    slothjson::RSingleValue_bool_t value;
    value.value = false;
    bus.push("endpoint:ws:status:heart:error", json(value));
    EXPECT_TRUE(page->form("wtiplabel")->isVisible());
    EXPECT_TRUE(page->form("wlabelico")->isVisible());
    value.value = true;
    bus.push("endpoint:ws:status:heart:error", json(value));
    EXPECT_TRUE(page->form("wtiplabel")->isHidden());
    // Text that is not a message changes nothing.
    bus.Q_EMIT messageReceived("not json at all");
    EXPECT_TRUE(page->form("wtiplabel")->isHidden());
}

TEST_F(HomeFixture, RosterPercentOpensTheTipCapsAt99AndFailureSwitchesTips)
{
    page->show();
    slothjson::RSingleValue_int_t percent;
    for (int value : {0, 40, 150}) {
        percent.value = value;
        bus.push("rrazuvoda:rrosters:percent", json(percent));
    }
    ASSERT_NE(page->percentTip(), nullptr);
    EXPECT_TRUE(page->percentTip()->isVisible());
    EXPECT_EQ(page->percentTip()->percentLabel()->text(), QStringLiteral("99%"));
    EXPECT_EQ(page->percentTip()->titleLabel()->text(), QStringLiteral("AddressBook"));

    bus.push("rrazuvoda:rrosters:load:failed:to:homepage", "");
    EXPECT_FALSE(page->percentTip()->isVisible());
    ASSERT_NE(page->failedTip(), nullptr);
    EXPECT_TRUE(page->failedTip()->isVisible()) << "shown without a nested event loop";
    // Percent messages are ignored while the failure stands.
    percent.value = 50;
    bus.push("rrazuvoda:rrosters:percent", json(percent));
    EXPECT_EQ(page->percentTip()->percentLabel()->text(), QStringLiteral("0%"));

    page->failedTip()->reloadButton()->click();
    EXPECT_EQ(bus.sentTo("rrazuvoda:rrosters:reload").size(), 1u);
    EXPECT_FALSE(page->failedTip()->isVisible());
}

// Each of the address book's tips closes by the cross in its corner, as the
// kit's other boxes do: the download goes on in the background, and the
// failure is not taken for a wish to download again.
TEST_F(HomeFixture, TheAddressBooksTipsCloseByTheirCross)
{
    page->show();
    slothjson::RSingleValue_int_t percent;
    for (int value : {0, 40}) {
        percent.value = value;
        bus.push("rrazuvoda:rrosters:percent", json(percent));
    }
    ASSERT_NE(page->percentTip(), nullptr);
    ASSERT_TRUE(page->percentTip()->isVisible());
    QPushButton *cross = page->percentTip()->closeButton();
    ASSERT_NE(cross, nullptr);
    EXPECT_TRUE(cross->isVisible());
    QTest::mouseClick(cross, Qt::LeftButton);
    EXPECT_FALSE(page->percentTip()->isVisible());

    bus.push("rrazuvoda:rrosters:load:failed:to:homepage", "");
    ASSERT_NE(page->failedTip(), nullptr);
    ASSERT_TRUE(page->failedTip()->isVisible());
    cross = page->failedTip()->closeButton();
    ASSERT_NE(cross, nullptr);
    EXPECT_TRUE(cross->isVisible());
    QTest::mouseClick(cross, Qt::LeftButton);
    EXPECT_FALSE(page->failedTip()->isVisible());
    EXPECT_TRUE(bus.sentTo("rrazuvoda:rrosters:reload").empty());
}

TEST_F(HomeFixture, TheDownloadDoneNoticeCoversNoOfferAndStaysGoneAfterAMeeting)
{
    page->move(200, 100);
    page->show();
    // The update offer of a login, over the middle of the window.
    QDialog offer;
    offer.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    offer.resize(420, 300);
    offer.move(page->geometry().center() - QPoint(210, 150));
    offer.show();
    ASSERT_NO_FATAL_FAILURE(downloadAddressBook());
    EXPECT_FALSE(page->finishedTip()->frameGeometry().intersects(offer.frameGeometry()))
        << "not stacked over the offer";

    // A meeting hides the home window; its end shows it again.
    page->hideWindow();
    page->showWindow();
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(page->finishedTip()->isVisible()) << "the old notice does not come back";
}

// The download ends while a meeting hides the home window: no notice opens
// (there is no home window to stand over; placed anyway, it stood beside the
// meeting window, half outside the home window), and none comes with the
// window's return.
TEST_F(HomeFixture, TheDownloadDoneNoticeWaitsForNoHiddenHomeWindow)
{
    page->move(200, 100);
    page->show();
    slothjson::RSingleValue_int_t percent;
    percent.value = 0;
    bus.push("rrazuvoda:rrosters:percent", json(percent));
    page->hideWindow();
    ASSERT_FALSE(page->isVisible());
    slothjson::RRosterFinished_t finished;
    finished.have_changed = true;
    bus.push("rrazuvoda:rrosters:finished", json(finished));
    // The download read and done while the window is hidden.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->rosterReading(); }, 20000));
    QCoreApplication::processEvents();
    const auto shown = [&] {
        return page->finishedTip() &&
               (page->finishedTip()->isVisible() || Lomadex::waitsToOpen(page->finishedTip()));
    };
    EXPECT_FALSE(shown()) << "no notice over a hidden home window";
    page->showWindow();
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown()) << "nor when it comes back";
}

// A window over the lower part of the home window, whose bottom is the
// screen's or near it: the notice does not go below it out of the home
// window, but above it, or, when there is no room, where it was asked once
// the window is gone.
TEST_F(HomeFixture, TheDownloadDoneNoticeStaysInsideTheHomeWindow)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The home window's bottom 130 px above the screen's: room for the
    // notice below the other window on the screen, not in the home window.
    page->move(screen.left(), screen.bottom() + 1 - 130 - page->frameGeometry().height());
    page->show();
    const QRect home = page->frameGeometry();
    struct Case
    {
        const char *what;
        int top;    // of the other window, below the home window's top
        int bottom; // the room the other window leaves below it in the home window
        bool clear; // the notice has room beside it
    };
    const Case cases[] = {
        {"room above", home.height() / 2 + 37, 30, true},
        // The update offer of a login, with less room below it than the
        // notice and the usual gap take.
        {"room below, but for the gap", home.height() / 2 - 33, 145, true},
        {"no room above or below", 40, 30, false},
    };
    for (const Case &c : cases) {
        QDialog offer;
        offer.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        offer.setGeometry(home.left() + 100, home.top() + c.top, 420,
                          home.height() - c.top - c.bottom);
        offer.show();
        ASSERT_NO_FATAL_FAILURE(downloadAddressBook());
        EXPECT_EQ(page->finishedTip()->isVisible(), c.clear) << c.what;
        if (!c.clear) {
            offer.hide();
            ASSERT_TRUE(QTest::qWaitFor([&] { return page->finishedTip()->isVisible(); },
                                        testsupport::kWaitLimitMs))
                << c.what << ": the notice opens once the window is gone";
        }
        const QRect notice = page->finishedTip()->frameGeometry();
        EXPECT_TRUE(home.contains(notice)) << c.what << ": the notice left the home window";
        EXPECT_TRUE(!c.clear || !notice.intersects(offer.frameGeometry())) << c.what;
        page->finishedTip()->hide();
    }
}

TEST_F(HomeFixture, ANegativeRosterPercentIsRejected)
{
    page->show();
    slothjson::RSingleValue_int_t percent;
    for (int value : {0, 40, -5, -2147483647 - 1}) {
        percent.value = value;
        bus.push("rrazuvoda:rrosters:percent", json(percent));
    }
    ASSERT_NE(page->percentTip(), nullptr);
    EXPECT_TRUE(page->percentTip()->isVisible());
    EXPECT_EQ(page->percentTip()->percentLabel()->text(), QStringLiteral("40%"));
}

TEST_F(HomeFixture, RemindersAreOnePerMeetingAndJoinSendsTheLocalAppId)
{
    slothjson::RRemindInfo_t info;
    info.num = "123";
    info.starttime = "10:00";
    info.theme = "<b>Weekly</b>";
    info.host = "Bob";
    info.joinmeeting_ifon.appid = "from-server";
    info.joinmeeting_ifon.conferenceId = "123";
    bus.push("conferences:pelmarkremind:remind", json(info));
    bus.push("conferences:pelmarkremind:remind", json(info));
    ASSERT_EQ(page->reminders().size(), 1);
    PelmarkRemind *remind = page->reminders().value("12310:00");
    ASSERT_NE(remind, nullptr);
    EXPECT_EQ(remind->valueLabel(0)->text(), QStringLiteral("<b>Weekly</b>"));
    EXPECT_EQ(remind->valueLabel(0)->textFormat(), Qt::PlainText);
    int visible = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        visible += qobject_cast<PelmarkRemind *>(w) && w->isVisible() ? 1 : 0;
    EXPECT_EQ(visible, 1) << "the first popup does not stay behind untracked";

    QTest::mouseClick(remind->joinLabel(), Qt::LeftButton);
    const auto joins = bus.sentTo("meeting:joinmeeting");
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].header.action, 1);
    slothjson::RJoinMeetingInfo_t join;
    ASSERT_TRUE(slothjson::load_from_string(joins[0].data, join));
    EXPECT_EQ(join.conferenceId, "123");
    EXPECT_EQ(QString::fromStdString(join.appid), page->getAppIdFromConfig());
    EXPECT_TRUE(page->reminders().isEmpty());
}

// The home window's reminder speaks from the home window's catalogue, not
// from the meeting window's beside it in the program folder.
TEST_F(HomeFixture, TheReminderReadsTheHomeWindowsCatalogue)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("translations")));
    // A catalogue file with no entries: the magic number alone.
    static const unsigned char magic[] = {0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
                                          0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD};
    for (const char *name :
         {"homepage.zh_CN.qm", "homepage.en_CN.qm", "Mivarex_zh.qm", "Mivarex_en.qm"}) {
        QFile file(folder.path() + QStringLiteral("/translations/") + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char *>(magic), sizeof magic);
    }
    testsupport::EnvironmentRestorer appDir(Zq::RApp::appDirEnvName());
    qputenv(Zq::RApp::appDirEnvName(), folder.path().toLocal8Bit());
    slothjson::RRemindInfo_t info;
    info.num = "123";
    info.starttime = "10:00";
    bus.push("conferences:pelmarkremind:remind", json(info));
    PelmarkRemind *remind = page->reminders().value("12310:00");
    ASSERT_NE(remind, nullptr);
    const QString file = remind->translationFile();
    EXPECT_TRUE(file == folder.path() + QStringLiteral("/translations/homepage.zh_CN.qm") ||
                file == folder.path() + QStringLiteral("/translations/homepage.en_CN.qm"))
        << file.toStdString();
}

TEST_F(HomeFixture, AReminderThatCannotBeReadOpensNoPopup)
{
    for (const char *data : {"{not json", "[1,2]", "42"}) {
        bus.push("conferences:pelmarkremind:remind", data);
        EXPECT_TRUE(page->reminders().isEmpty()) << data;
        int visible = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            visible += qobject_cast<PelmarkRemind *>(w) && w->isVisible() ? 1 : 0;
        EXPECT_EQ(visible, 0) << data;
    }
}

TEST_F(HomeFixture, CloseAsksTheMeetingStateThenTheCloseStateAndActsOnTheAnswer)
{
    struct Case
    {
        bool toTray;
    };
    for (Case c : {Case{true}, Case{false}}) {
        bus.sent.clear();
        bus.replies["meeting:state"] = [](const slothjson::RMessage_t &) {
            return bareReply("true");
        };
        page->trayIcon()->hide();
        page->show();
        page->slot_titleBarButtonClicked(4);
        EXPECT_EQ(bus.sentTo("meeting:state").size(), 1u);
        EXPECT_EQ(bus.sentTo("guiplugin::action:closestate").size(), 1u);
        EXPECT_TRUE(page->isVisible()) << "waits for the answer";
        slothjson::RSingleValue_bool_t answer;
        answer.value = c.toTray;
        bus.push("guiplugin::action:closestate", json(answer), "homepageplugin", 0);
        if (c.toTray && !QSystemTrayIcon::isSystemTrayAvailable()) {
            // No tray to come back from (offscreen, Xvfb, a bare desktop):
            // the window is minimised, never hidden for good.
            EXPECT_TRUE(page->isVisible());
            EXPECT_TRUE(page->isMinimized());
            EXPECT_FALSE(page->trayIcon()->isVisible());
            page->showNormal();
        } else {
            EXPECT_FALSE(page->isVisible());
            EXPECT_EQ(page->trayIcon()->isVisible(), c.toTray);
        }
        EXPECT_EQ(bus.sentTo("homepage:quit").size(), c.toTray ? 0u : 1u);
    }
    // A close event is held back while the meeting runs.
    bus.sent.clear();
    bus.replies["meeting:state"] = [](const slothjson::RMessage_t &) { return bareReply("false"); };
    page->show();
    page->closeWindow();
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(bus.sentTo("guiplugin::action:closestate").empty());
    bus.push("meeting:quitmeeting", "");
    EXPECT_EQ(bus.sentTo("guiplugin::action:closestate").size(), 1u);
}

TEST_F(HomeFixture, GlobalSearchMarksEscapedMatchesAndClosesOnOutsidePress)
{
    fileAll();
    activate();
    page->show();
    bus.push("rrazuvoda:rrosters:percent", json(slothjson::RSingleValue_int_t()));
    bus.push("homepage:globalsearch", "");
    ASSERT_NE(page->searchWidget(), nullptr);
    EXPECT_TRUE(page->isSearching());
    EXPECT_EQ(page->pageStack()->currentWidget(), page->searchWidget());
    EXPECT_EQ(bus.sentTo("conferences:meetlist:meets").size(), 1u);

    slothjson::PelmarkLists_t lists;
    for (const char *name : {"<i>Plan</i> a", "Plan b", "Plan c", "Plan d", "Review"}) {
        slothjson::RMeetListItem_t item;
        item.meetoption.confName = name;
        item.meetoption.confId = std::string("id-") + name;
        lists.meetlists.push_back(item);
    }
    bus.push("conferences:meetlist:meets", json(lists));
    page->searchWidget()->searchLineEdit()->setText("Plan");
    SearchListView *meetings = page->searchWidget()->view("meetinginfo");
    ASSERT_NE(meetings, nullptr);
    EXPECT_EQ(meetings->rowCount(), 4);
    EXPECT_EQ(meetings->listView()->height(), 144) << "collapsed at three rows";
    EXPECT_EQ(meetings->moreButton()->text(), QStringLiteral("show more (1)"));
    meetings->moreButton()->click();
    EXPECT_EQ(meetings->listView()->height(), 192);
    EXPECT_EQ(meetings->moreButton()->text(), QStringLiteral("retract"));

    EXPECT_EQ(SearchItemDelegate::markMatches("<i>Plan</i> a", "Plan", "[%1]"),
              QStringLiteral("&lt;i&gt;[Plan]&lt;/i&gt; a"));
    EXPECT_EQ(SearchItemDelegate::markMatches("a.b axb", ".", "[%1]"), QStringLiteral("a[.]b axb"));
    EXPECT_EQ(SearchItemDelegate::markMatches("a(b", "(", "[%1]"), QStringLiteral("a[(]b"));

    // A click on a result goes to the owning page and tells the plug-ins.
    QSignalSpy clicked(page->searchWidget(), &SearchWidget::itemClicked_searchListView);
    page->searchWidget()->slot_itemClicked_searchListView(
        page->searchWidget()->titleOf("meetinginfo"), 1);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(1).toString(), QStringLiteral("id-Plan b"));
    const auto notices = bus.sentTo("homepage:searchitemclicked");
    ASSERT_EQ(notices.size(), 1u);
    slothjson::RGroupUniqueId_t notice;
    ASSERT_TRUE(slothjson::load_from_string(notices[0].data, notice));
    EXPECT_EQ(notice.group, "meetinginfo");
    EXPECT_FALSE(page->isSearching());
    EXPECT_EQ(page->pageStack()->currentWidget(), meeting.secondLevelWidget());

    // Reopen; a press inside the page area keeps it, outside closes it.
    bus.push("homepage:globalsearch", "");
    const QPoint inside = page->pageStack()->mapToGlobal(QPoint(10, 10));
    slothjson::RCursorPos_t cursor;
    cursor.cursorpos.x = inside.x();
    cursor.cursorpos.y = inside.y();
    bus.push("app:mousepressevent", json(cursor));
    EXPECT_TRUE(page->isSearching());
    cursor.cursorpos.x = inside.x() - 200;
    bus.push("app:mousepressevent", json(cursor));
    EXPECT_FALSE(page->isSearching());
    EXPECT_LT(page->pageStack()->indexOf(page->searchWidget()), 0);
}

// The search's results stand in the page column beside the navigation: a
// switch to another page, another window taking the focus, the window moved
// away, or Escape closes them, and nothing of them stays over the window.
TEST_F(HomeFixture, TheSearchClosesOnAPageSwitchFocusLossMoveAndEscape)
{
    fileAll();
    activate();
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get(), testsupport::kWaitLimitMs));
    bus.push("rrazuvoda:rrosters:percent", json(slothjson::RSingleValue_int_t()));
    if (page->percentTip())
        page->percentTip()->hide();
    QWidget other;
    other.resize(200, 100);
    struct Case
    {
        const char *what;
        std::function<void()> act;
        QWidget *shownAfter; // the page the stack shows then
    };
    QListWidget *entries = page->navigationBar()->listWidget();
    const Case cases[] = {
        {"a click on another navigation entry",
         [&] {
             QTest::mouseClick(entries->viewport(), Qt::LeftButton, {},
                               entries->visualItemRect(entries->item(1)).center());
         },
         contacts.widget()},
        {"Escape in the search field",
         [&] { QTest::keyClick(page->searchWidget()->searchLineEdit(), Qt::Key_Escape); }, nullptr},
        {"another window taking the focus",
         [&] {
             other.show();
             other.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other, testsupport::kWaitLimitMs));
         },
         nullptr},
        {"the window moved",
         [&] {
             const QPoint to = page->pos() + QPoint(40, 30);
             page->move(to);
             QUENLOR_WAIT_UNTIL(page->pos() == to);
         },
         nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        other.hide();
        page->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get(), testsupport::kWaitLimitMs));
        // The search starts over the page the user was on.
        QTest::mouseClick(entries->viewport(), Qt::LeftButton, {},
                          entries->visualItemRect(entries->item(0)).center());
        QWidget *before = page->pageStack()->currentWidget();
        bus.push("homepage:globalsearch", "");
        ASSERT_NE(page->searchWidget(), nullptr);
        ASSERT_TRUE(page->isSearching());
        ASSERT_EQ(page->pageStack()->currentWidget(), page->searchWidget());
        page->searchWidget()->searchLineEdit()->setFocus();
        page->searchWidget()->searchLineEdit()->setText(QStringLiteral("Plan"));

        c.act();
        ASSERT_FALSE(HasFatalFailure());
        QUENLOR_EXPECT_WAIT_UNTIL(!page->isSearching());
        EXPECT_LT(page->pageStack()->indexOf(page->searchWidget()), 0);
        EXPECT_FALSE(page->searchWidget()->isVisible());
        EXPECT_EQ(page->pageStack()->currentWidget(), c.shownAfter ? c.shownAfter : before);
    }
}

TEST_F(HomeFixture, MeetingNoticesAndQuitFromSettings)
{
    fileAll();
    activate();
    page->show();
    slothjson::RMessageResult_t entered;
    entered.code = 100;
    bus.push("action:conference:enter", json(entered), "davevo");
    // The version-update row cannot be opened during a meeting.
    QSignalSpy menuClicks(page->moreMenu(), &VarnostMenu::itemClicked);
    Q_EMIT page->moreMenu()->listWidget()->itemClicked(page->moreMenu()->listWidget()->item(1));
    EXPECT_EQ(menuClicks.count(), 0);

    page->move(400, 300); // away from the screen's corner
    bus.push("conferences:ipc:notstart", json(entered));
    ASSERT_NE(page->tipWidget(), nullptr);
    EXPECT_TRUE(page->tipWidget()->isVisible());
    EXPECT_TRUE(page->frameGeometry().contains(page->tipWidget()->frameGeometry().center()))
        << "over the home window, not at the screen's corner";
    EXPECT_TRUE(page->tipWidget()->tipInfo().contains(QStringLiteral("access")));

    bus.push("homepage:quit", "", "someoneelse");
    EXPECT_TRUE(page->isVisible());
    bus.push("homepage:quit", "", "systemsettingplugin");
    EXPECT_FALSE(page->isVisible());
    EXPECT_GE(meeting.cleared, 1);
}

// Which request each notice leads to, and which senders and actions the
// handler ignores.
TEST_F(HomeFixture, NoticesAsATable)
{
    fileAll();
    activate();
    page->show();
    slothjson::RMessageResult_t code1;
    code1.code = 1;
    slothjson::RScheduleContact_t contact;
    contact.id = 7;
    contact.nickName = "Bob";
    struct Case
    {
        const char *endpoint;
        const char *from;
        int action;
        std::string data;
        const char *watched; // the request it should (or should not) cause
        size_t sent;
    };
    const Case cases[] = {
        {"meeting:tosystemsetting", "meetingplugin", 1, "",
         "conferences:id:states:settingmodelshow", 1},
        {"meeting:tosystemsetting", "addressbookplugin", 1, "",
         "conferences:id:states:settingmodelshow", 0},
        {"show:scheduleMeetingpage", "addressbookplugin", 1, json(contact),
         "show:scheduleMeetingpage", 1},
        {"show:scheduleMeetingpage", "meetingplugin", 1, json(contact), "show:scheduleMeetingpage",
         0},
        {"rrazuvoda:rapp:config:companyv3", "app", 1, "",
         "rrazuvoda:rapp:action:CLIENTCOMPANYCONFIG_INFO", 1},
        {"rrazuvoda:rrosters", "app", 1, "", "rrazuvoda:rapp:action:CLIENTCOMPANYCONFIG_INFO", 0},
        {"homepage:globalsearch", "app", 1, "", "conferences:meetlist:meets", 0},
        {"rinvalid", "app", 1, "", "meeting:state", 0},
    };
    for (const Case &c : cases) {
        bus.sent.clear();
        bus.push(c.endpoint, c.data, c.from, c.action);
        EXPECT_EQ(bus.sentTo(c.watched).size(), c.sent) << c.endpoint << " from " << c.from;
    }
    const auto schedule = [&] {
        bus.sent.clear();
        bus.push("show:scheduleMeetingpage", json(contact), "addressbookplugin");
        return bus.sentTo("show:scheduleMeetingpage");
    }();
    ASSERT_EQ(schedule.size(), 1u);
    slothjson::RScheduleContact_t forwarded;
    ASSERT_TRUE(slothjson::load_from_string(schedule[0].data, forwarded));
    EXPECT_EQ(forwarded.nickName, "Bob");
    EXPECT_EQ(page->pageStack()->currentWidget(), meeting.secondLevelWidget());

    // The close-state answer counts only from the home page with action 0.
    slothjson::RSingleValue_bool_t tray;
    tray.value = true;
    bus.push("guiplugin::action:closestate", json(tray), "someone", 0);
    bus.push("guiplugin::action:closestate", json(tray), "homepageplugin", 1);
    EXPECT_TRUE(page->isVisible());

    // Settings asks for a more-menu page by name.
    slothjson::RSingleValue_string_t which;
    which.value = "System Setting";
    ASSERT_NE(settings.widget(), nullptr) << "opened by meeting:tosystemsetting above";
    settings.widget()->hide();
    bus.push("guiplugin::action:clickedplugin", json(which), "systemsettingplugin", 0);
    EXPECT_FALSE(settings.widget()->isVisible());
    bus.push("guiplugin::action:clickedplugin", json(which), "systemsettingplugin", 1);
    EXPECT_TRUE(settings.widget()->isVisible());
    EXPECT_EQ(settings.created, 1);

    // The meeting-module note by code.
    bus.push("conferences:ipc:notstart", json(code1));
    ASSERT_NE(page->tipWidget(), nullptr);
    EXPECT_TRUE(page->tipWidget()->tipInfo().contains(QStringLiteral("missing")));
}

TEST_F(HomeFixture, ProfileChangesReachTheAvatarOnlyWhenBothResultsSaySo)
{
    fileAll();
    activate();
    auto notice = [](unsigned outer, const char *inner, const char *nickname) {
        slothjson::RModifyUserRsp_t user;
        user.result.code = inner;
        user.nickname = nickname;
        slothjson::RMessageResponse_t response;
        response.result.code = outer;
        response.data = json(user);
        return json(response);
    };
    struct Case
    {
        int action;
        unsigned outer;
        const char *inner;
        const char *nickname;
        const char *avatar;
    };
    for (const Case &c : {Case{0, 100, "200", "Zed", "A"}, Case{1, 101, "200", "Zed", "A"},
                          Case{1, 100, "500", "Zed", "A"}, Case{1, 100, "200", "Zed", "Z"},
                          Case{1, 100, "200", "", "Z"}}) {
        bus.push("restfuls:modifyuser", notice(c.outer, c.inner, c.nickname), "app", c.action);
        EXPECT_EQ(page->personalEntry()->labelAt(0)->text(), QString::fromLatin1(c.avatar))
            << c.action << " " << c.outer << " " << c.inner;
    }
}

TEST_F(HomeFixture, TheAvatarLetterIsAWholeCharacter)
{
    fileAll();
    activate();
    // Letters outside the basic plane take two UTF-16 units: half of one
    // would show as a broken glyph.
    for (const char *nickname : {"\xF0\x9F\x98\x80"
                                 "Bob",
                                 "\xF0\xA0\x80\x80Li", "Zed"}) {
        slothjson::RModifyUserRsp_t user;
        user.result.code = "200";
        user.nickname = nickname;
        slothjson::RMessageResponse_t response;
        response.result.code = 100;
        response.data = json(user);
        bus.push("restfuls:modifyuser", json(response), "app", 1);
        const QString letter = page->personalEntry()->labelAt(0)->text();
        EXPECT_EQ(letter.toUcs4().size(), 1) << nickname;
        EXPECT_TRUE(QString::fromUtf8(nickname).startsWith(letter)) << nickname;
        EXPECT_FALSE(letter.at(letter.size() - 1).isHighSurrogate()) << nickname;
    }
}

TEST_F(HomeFixture, TrayReopensOnDoubleClickAndOpenThePanel)
{
    page->show();
    page->hide();
    page->trayIcon()->show();
    page->slot_on_activatedSysTrayIcon(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(page->isVisible());
    page->slot_on_activatedSysTrayIcon(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(page->trayIcon()->isVisible());

    page->slot_trayMenu_hover(page->trayMenu()->actions().at(0));
    EXPECT_EQ(page->trayMenu()->property("ActionState").toInt(), 1);
    page->slot_trayMenu_hover(page->trayMenu()->actions().at(1));
    EXPECT_EQ(page->trayMenu()->property("ActionState").toInt(), 0);
    page->slot_trayMenu_hover(page->trayMenu()->actions().at(2));
    EXPECT_EQ(page->trayMenu()->property("ActionState").toInt(), 2);

    page->slot_trayMenu_triggered(page->trayMenu()->actions().at(2));
    EXPECT_FALSE(page->isVisible());
    const auto quits = bus.sentTo("homepage:quit");
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_EQ(quits[0].header.action, 1);
    slothjson::RSingleValue_bool_t value;
    value.value = true;
    ASSERT_TRUE(slothjson::load_from_string(quits[0].data, value));
    EXPECT_FALSE(value.value);
}

TEST_F(HomeFixture, PageCreationEdges)
{
    contacts.failCreate = true;
    fileAll();
    page->loadPlugins(1);
    EXPECT_EQ(contacts.created, 0) << "only mode 2 is supported";
    page->loadPlugins(2);
    EXPECT_EQ(contacts.created, 1) << "the address book's page is asked for at once";
    EXPECT_EQ(contacts.widget(), nullptr);
    page->setActive(QString(), false, -1);
    EXPECT_EQ(meeting.created, 0) << "no active page for an empty sign";
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return live.widget() != nullptr; }, testsupport::kWaitLimitMs));
    EXPECT_EQ(contacts.created, 2) << "a page that could not be made is tried again";
    contacts.failCreate = false;
    page->updateModule();
    EXPECT_EQ(contacts.created, 3);
    ASSERT_NE(contacts.widget(), nullptr);
    EXPECT_EQ(live.updated, 1) << "an existing page is only refreshed";
    // After updateModule the first opening of a more-menu row refreshes it.
    page->slot_menu_clicked(0);
    EXPECT_EQ(settings.created, 1);
    EXPECT_EQ(settings.updated, 1);
    page->slot_menu_clicked(0);
    EXPECT_EQ(settings.updated, 1);
}

// The title-bar plug-in's panel shows beside the avatar while the pointer
// rests on it, refreshed on each showing; a click opens the first more-menu
// page (the account's settings) and puts the panel away.
TEST_F(HomeFixture, TheAvatarShowsThePersonalPanelWhileThePointerRestsOnIt)
{
    fileAll();
    auto *avatarEntry = qobject_cast<ListWidgetLabel *>(page->form("personalObj"));
    ASSERT_NE(avatarEntry, nullptr);
    page->move(140, 60);
    const auto hover = [&](QEvent::Type type) {
        QEvent e(type);
        QApplication::sendEvent(avatarEntry, &e);
    };
    hover(QEvent::Enter);
    ASSERT_NE(avatar.widget(), nullptr) << "made on the first showing, before the start-up";
    EXPECT_EQ(avatar.created, 1);
    EXPECT_TRUE(avatar.widget()->isVisible());
    EXPECT_EQ(avatar.widget()->pos(), page->pos() + QPoint(8, 100));
    EXPECT_EQ(settings.created, 0);
    hover(QEvent::Leave);
    EXPECT_FALSE(avatar.widget()->isVisible());
    EXPECT_EQ(avatar.updated, 0);
    hover(QEvent::Enter);
    EXPECT_TRUE(avatar.widget()->isVisible());
    EXPECT_EQ(avatar.created, 1);
    EXPECT_EQ(avatar.updated, 1) << "each showing fetches the data again";

    Q_EMIT avatarEntry->itemClicked(0);
    EXPECT_FALSE(avatar.widget()->isVisible());
    EXPECT_EQ(settings.created, 1) << "the first more-menu page";
    ASSERT_NE(settings.widget(), nullptr);
    EXPECT_TRUE(settings.widget()->isVisible());

    // Leaving the home window hides it with the other pop-up pages.
    hover(QEvent::Enter);
    page->show();
    bus.push("homepage:quit", "{}", "systemsettingplugin", 1);
    EXPECT_FALSE(avatar.widget()->isVisible());
}

TEST(HomeAvatar, WithoutAMorePageAClickKeepsThePanelOpen)
{
    FakeBus bus;
    FakeConfig config{&bus};
    HomePage page(&config);
    FakePlugin avatar{1, "ZQPersonal", "PersonalInfo"};
    ASSERT_TRUE(page.add(&avatar));
    page.slot_personalObj_itemClicked(0);
    ASSERT_NE(avatar.widget(), nullptr);
    EXPECT_TRUE(avatar.widget()->isVisible());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(page.form("personalObj"), &leave);
    EXPECT_FALSE(avatar.widget()->isVisible());
}

TEST(HomeAvatar, WithoutATitleBarPluginItOpensTheFirstMorePage)
{
    FakeBus bus;
    FakeConfig config{&bus};
    HomePage page(&config);
    FakePlugin settings{4, "ZQSystemSetting", "System Setting"};
    ASSERT_TRUE(page.add(&settings));
    page.slot_personalObj_pressed(true);
    EXPECT_EQ(settings.created, 1);
    ASSERT_NE(settings.widget(), nullptr);
    EXPECT_TRUE(settings.widget()->isVisible());
}

TEST_F(HomeFixture, MoreButtonOpensItsMenuBesideItWithoutAskingTheMeetingProgram)
{
    auto *more = page->findChild<CustomButton *>(QStringLiteral("moreBtn"));
    ASSERT_NE(more, nullptr);
    EXPECT_TRUE(more->isHidden()) << "nothing would answer it: not offered";
    fileAll();
    EXPECT_FALSE(more->isHidden()) << "a more-menu plug-in answers it";
    activate();
    page->move(120, 80);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get(), ::testsupport::kWaitLimitMs));
    // The button's own signal, as a click gives it.
    QTest::mouseClick(more, Qt::LeftButton);
    VarnostMenu *menu = page->moreMenu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 10000));
    EXPECT_TRUE(bus.sentTo("guiplugin::action:clickedshowsettingpage").empty())
        << "the meeting program's settings page is not the home window's menu";
    auto *list = menu->findChild<QListWidget *>(QStringLiteral("menuListWidget"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    const QRect button(more->mapToGlobal(QPoint(0, 0)), more->size());
    EXPECT_EQ(menu->geometry().left(), button.right() + 1) << "beside the button";
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(menu->geometry())) << "inside the screen";

    // A row opens its page in front and closes the menu.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    ASSERT_NE(update.widget(), nullptr);
    EXPECT_TRUE(update.widget()->isVisible());
    EXPECT_FALSE(menu->isVisible());

    // A second press of the button while the menu is open closes it.
    QTest::mouseClick(more, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 10000));
    page->slot_moreBtn_clicked(false);
    EXPECT_FALSE(menu->isVisible());
}

TEST(HomePopupPlace, APopupOpensBesideItsAnchorAndInsideTheScreen)
{
    const QRect screen(0, 0, 1920, 1040);
    struct Case
    {
        const char *what;
        QRect anchor;
        QSize size;
        QPoint expected;
    };
    const Case cases[] = {
        {"room on the right", {100, 600, 64, 54}, {120, 96}, {164, 600}},
        {"no room on the right: on the left", {1850, 300, 64, 54}, {120, 96}, {1730, 300}},
        {"too low: moved up", {100, 1000, 64, 54}, {120, 96}, {164, 944}},
        {"off the left edge: moved in", {-500, 100, 64, 54}, {120, 96}, {0, 100}},
        {"larger than the screen: top-left kept", {100, 100, 64, 54}, {3000, 2000}, {0, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RWindow::besidePosition(c.anchor, screen, c.size.width(), c.size.height()),
                  c.expected)
            << c.what;
}

TEST_F(HomeFixture, PagesGoBackToTheirPluginsWhenTakenOutOrWhenTheWindowGoes)
{
    FakePlugin global{2, "ZQKeeps", "LiveList"};
    global.keeps = true;
    ASSERT_TRUE(page->add(&meeting));
    ASSERT_TRUE(page->add(&global));
    page->setActive(QStringLiteral("Jolvern"), false, -1);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return global.widget() != nullptr; }, testsupport::kWaitLimitMs));
    QPointer<QWidget> kept = global.widget();
    ASSERT_TRUE(page->remove(QStringLiteral("LiveList")));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->parent(), nullptr) << "a kept page is handed back, not left in the stack";
    QPointer<QWidget> third = meeting.threeLevelWidget();
    ASSERT_TRUE(third);
    page.reset();
    EXPECT_TRUE(third) << "the window does not delete a page its plug-in owns";
    EXPECT_EQ(third->parent(), nullptr);
    delete kept.data();
}

// The host loads the More-menu plug-ins in whatever order it finds them;
// the menu shows them in one order all the same, and a row opens its own
// plug-in's page.
TEST(HomeMoreMenu, RowsKeepOneOrderWhateverTheLoadingOrder)
{
    const std::vector<std::vector<int>> loadings = {{0, 1, 2, 3}, {3, 2, 1, 0}, {2, 0, 3, 1}};
    for (const std::vector<int> &loading : loadings) {
        SCOPED_TRACE(::testing::PrintToString(loading));
        FakeBus bus;
        FakeConfig config{&bus};
        HomePage page(&config);
        FakePlugin plugins[] = {{4, "ZQSystemSetting", "System Setting"},
                                {4, "ZQDeviceDetection", "DeviceDetection"},
                                {4, "ZQVersionUpdate", "versionupdate"},
                                {4, "ZQSorveni", "Sorveni"}};
        for (int index : loading)
            ASSERT_TRUE(page.add(&plugins[index]));
        page.setActive(QString(), false, -1);
        QListWidget *rows = page.moreMenu()->listWidget();
        ASSERT_EQ(rows->count(), 4);
        const QStringList wanted = {QStringLiteral("System Setting"),
                                    QStringLiteral("DeviceDetection"),
                                    QStringLiteral("versionupdate"), QStringLiteral("Sorveni")};
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(rows->item(row)->text(), wanted.at(row)) << row;
        page.slot_menu_clicked(2);
        EXPECT_EQ(plugins[2].created, 1);
        EXPECT_EQ(plugins[0].created + plugins[1].created + plugins[3].created, 0);
    }
}

namespace {

// An address book whose member read the test holds until it lets it go (a
// slow business), on the reader's thread.
class HeldBook : public Zq::RAppBusiness::RRtcAddressBookInterface
{
public:
    slothjson::RRosterListNew_t getRostersResponse() override { return {}; }
    std::vector<slothjson::RRosterGroups_t>
    selectSubGroupsByParentId(const std::string &, const int &, int, int, bool, bool) override
    {
        return {};
    }
    slothjson::RMemberListNew_t selectMembersByGroupId(std::string, int, int) override
    {
        return {};
    }
    slothjson::RSearchMembers_t selectMembersByName(const std::string &, int) override
    {
        return {};
    }
    slothjson::RRostersTreeData_t getRostersTreeData() override { return {}; }
    std::map<std::string, slothjson::RMemberListNew_t> getAllMembers() override
    {
        gate.pass();
        slothjson::RMemberListNew_t list;
        list.member_list.resize(1);
        list.member_list[0].id = 7;
        return {{"1", list}};
    }
    // Holds the reads of the members; its arrivals are the reads that came.
    testsupport::TestGate gate;
};

struct HeldRead
{
    HeldRead() { book.gate.close(); }
    ~HeldRead()
    {
        book.gate.open();
        page.reset();
        // The page does not wait for its reader; the book goes with the
        // fixture, as the host's goes after its plug-ins.
        RWorkerThread::endAll();
    }
    void finished()
    {
        slothjson::RRosterFinished_t done;
        done.have_changed = true;
        bus.push("rrazuvoda:rrosters:finished", json(done));
    }
    HeldBook book;
    FakeBus bus;
    FakeConfig config{&bus, &book};
    std::unique_ptr<HomePage> page = std::make_unique<HomePage>(&config);
};

} // namespace

// A log-out during a long read of the members: the read's late answer (the
// previous user's members) is not taken, and a download of the next login
// that finished meanwhile is read after it.
TEST(HomePageRosterReader, ALogoutDuringAHeldReadDropsItAndTheNextLoginReadsAgain)
{
    HeldRead f;
    f.finished();
    ASSERT_TRUE(f.book.gate.waitArrived(1));
    f.bus.push("homepage:quit", "{}", "systemsettingplugin", 1);
    f.finished();
    EXPECT_TRUE(f.page->rosterReading());
    f.book.gate.open();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return f.book.gate.arrived() == 2; }, testsupport::kWaitLimitMs))
        << "the next login's download is read";
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !f.page->rosterReading(); }, testsupport::kWaitLimitMs));
    EXPECT_TRUE(f.page->rosterMembersLoaded());
}

TEST(HomePageRosterReader, ALogoutDuringAHeldReadAloneLeavesNoMembers)
{
    HeldRead f;
    f.finished();
    ASSERT_TRUE(f.book.gate.waitArrived(1));
    f.bus.push("homepage:quit", "{}", "systemsettingplugin", 1);
    f.book.gate.open();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !f.page->rosterReading(); }, testsupport::kWaitLimitMs));
    EXPECT_FALSE(f.page->rosterMembersLoaded()) << "the previous user's members were taken";
    EXPECT_EQ(f.book.gate.arrived(), 1);
}

// The home window goes while its reader is held: its end does not wait.
TEST(HomePageRosterReader, TheWindowGoesDuringAHeldReadWithoutWaitingForIt)
{
    HeldRead f;
    f.finished();
    ASSERT_TRUE(f.book.gate.waitArrived(1));
    f.book.gate.armWatchdog();
    f.page.reset();
    EXPECT_FALSE(f.book.gate.disarmWatchdog()) << "the window's end waited for the held read";
}

// The home window goes while its network monitor's poll is held (a network
// query that does not come back): its end returns at once, the GUI thread
// goes on delivering what was posted to it, and the poll's report, which
// comes after the window went, reaches nothing.
TEST(HomePageNetworkMonitor, TheWindowGoesDuringAHeldPollWithoutWaitingForIt)
{
    // No other worker thread is left, so that the count below tells when
    // the held monitor's has gone (the probe must outlive it).
    QUENLOR_WAIT_UNTIL(RWorkerThread::count() == 0);
    HeldProbe held;
    ZQ::ZQNetworkMonitor::setDefaults(held.probe(), 5);
    FakeBus bus;
    FakeConfig config{&bus};
    auto page = std::make_unique<HomePage>(&config);
    ZQ::ZQNetworkMonitor::setDefaults({}, 0);
    ASSERT_TRUE(held.waitHeld());
    bool delivered = false;
    QMetaObject::invokeMethod(
        qApp, [&] { delivered = true; }, Qt::QueuedConnection);
    held.armWatchdog();
    page.reset();
    EXPECT_FALSE(held.released()) << "the window's end waited for the held poll";
    QUENLOR_EXPECT_WAIT_UNTIL(delivered);
    EXPECT_FALSE(held.disarm()) << "the held poll had to be let go for the window to go";
    held.release();
    // The monitor's thread ends by itself, after its offline report found no
    // window.
    QUENLOR_WAIT_UNTIL(RWorkerThread::count() == 0);
}

namespace {

// An address book whose reads of the members answer the lists the test
// queues, one a read.
class ScriptedBook : public Zq::RAppBusiness::RRtcAddressBookInterface
{
public:
    slothjson::RRosterListNew_t getRostersResponse() override { return {}; }
    std::vector<slothjson::RRosterGroups_t>
    selectSubGroupsByParentId(const std::string &, const int &, int, int, bool, bool) override
    {
        return {};
    }
    slothjson::RMemberListNew_t selectMembersByGroupId(std::string, int, int) override
    {
        return {};
    }
    slothjson::RSearchMembers_t selectMembersByName(const std::string &, int) override
    {
        return {};
    }
    slothjson::RRostersTreeData_t getRostersTreeData() override { return {}; }
    std::map<std::string, slothjson::RMemberListNew_t> getAllMembers() override
    {
        std::map<std::string, slothjson::RMemberListNew_t> next;
        if (!reads.empty()) {
            next = reads.front();
            reads.erase(reads.begin());
        }
        return next;
    }
    std::vector<std::map<std::string, slothjson::RMemberListNew_t>> reads;
};

std::map<std::string, slothjson::RMemberListNew_t> membersWithId(int id)
{
    slothjson::RMemberListNew_t list;
    list.member_list.resize(1);
    list.member_list[0].id = id;
    return {{"1", list}};
}

} // namespace

// An empty answer means the business has no roster to give at that moment
// (no roster manager): it asks for a refresh but keeps the members already
// read, and a read without any address book leaves the last verdict as it
// was.
TEST(HomeRosterReaderObject, AnEmptyOrMissingReadKeepsTheMembersAndTheLastVerdict)
{
    ScriptedBook book;
    FakeBus bus;
    FakeConfig config{&bus, &book};
    VarnostThreadObject reader;
    reader.setConfig(&config);
    std::vector<bool> verdicts;
    QObject::connect(&reader, &VarnostThreadObject::signal_getDataFinished,
                     [&](bool needUpdate) { verdicts.push_back(needUpdate); });
    book.reads = {membersWithId(7), {}, membersWithId(7), membersWithId(8)};

    reader.slot_start();
    ASSERT_EQ(reader.members(), membersWithId(7));
    reader.slot_start();
    EXPECT_EQ(reader.members(), membersWithId(7)) << "an empty read dropped the members";
    reader.slot_start();
    reader.slot_start();
    EXPECT_EQ(reader.members(), membersWithId(8));
    EXPECT_EQ(verdicts, (std::vector<bool>{true, true, false, true}));

    FakeConfig noBook{&bus};
    reader.setConfig(&noBook);
    reader.slot_start();
    reader.setConfig(&config);
    book.reads = {membersWithId(8)};
    reader.slot_start();
    reader.setConfig(&noBook);
    reader.slot_start();
    EXPECT_EQ(verdicts, (std::vector<bool>{true, true, false, true, true, false, false}))
        << "a read without an address book changed the last verdict";
    EXPECT_EQ(reader.members(), membersWithId(8));
}

// The window keeps the language chosen at construction; a language change and
// the ratio step of its left column are noted in the debug log.
TEST(HomePageLog, ALanguageChangeAndTheRatioStepAreLogged)
{
    FakeBus bus;
    FakeConfig config{&bus};
    testsupport::QtMessageCapture log;
    HomePage page(&config);
    EXPECT_TRUE(log.contains(
        QStringLiteral("setStyleRatiosetStyleRatiosetStyleRatiosetStyleRatiosetStyleRatio")));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&page, &change);
    EXPECT_TRUE(log.contains(QStringLiteral("case QEvent::LanguageChange")));
}
