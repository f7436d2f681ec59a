// The meeting window's watermarks over the real overlays of the video and
// sharing libraries: the share watermark only while a share is received on
// the meeting page and no video watermark is in use; the video watermark's
// items in the order the configuration gives, its lifetime, its date check
// and its request; both laid out below the bars and again on a resize.
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/sharewindow/PelmarkShareWaterMark.h"
#include "meetingui/video/RVideoWaterMark.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QFile>
#include <QGraphicsTextItem>
#include <QPointer>
#include <QResizeEvent>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Zq::RDaveVOView;

namespace {

const QString kGap = QString(16, QLatin1Char(' '));

QString settingsFile()
{
    return Wendrill::getAppConfigPath(QString()) + QStringLiteral("davevo.ini");
}

// A window of the meeting with its overlays, a share, the local user and
// the room as the presenters would answer.
struct Scene
{
    explicit Scene(bool videoWaterMarkUsed)
    {
        {
            QSettings settings(settingsFile(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("/rmainwindow/VideoWaterMarkUsed"),
                              videoWaterMarkUsed);
        }
        window = std::make_unique<RMainWindow>();
        QFile::remove(settingsFile());
        view = window.get();
        RMainWindow::WaterMarkHooks hooks;
        hooks.makeShareWaterMark = [](QWidget *parent) {
            return new PelmarkShareWaterMark(parent);
        };
        hooks.makeVideoWaterMark = [](QWidget *parent) { return new RVideoWaterMark(parent); };
        hooks.setWaterMarkText = [](QWidget *overlay, const QString &text) {
            if (auto *share = qobject_cast<PelmarkShareWaterMark *>(overlay))
                share->setWaterMarkText(text);
            else if (auto *video = qobject_cast<RVideoWaterMark *>(overlay))
                video->setText(text);
        };
        hooks.localUser = [this](rudvane::RUserInfo &info) {
            info = local;
            return true;
        };
        hooks.loginInfo = [this](rudvane::RLoginInfo &info) {
            info = login;
            return true;
        };
        window->setWaterMarkHooks(hooks);
        window->setWaterMarkToday([this] { return today; });
        links.emplace_back(view->signal_getIsSharing.connect([this](bool &on, int &id) {
            on = sharing;
            id = sharing ? local.userId : -1;
        }));
        links.emplace_back(view->signal_getShareWaterMark.connect([this](bool &on, int &id) {
            on = sharing && shareAsksForMark;
            id = sharing ? local.userId : -1;
        }));
        links.emplace_back(
            view->signal_getUserInfo.connect([this](rudvane::RUserInfo &info, int id) {
                if (id == local.userId)
                    info = local;
            }));
        links.emplace_back(
            view->signal_getRoomInfo.connect([this](rudvane::RRoomInfo &info) { info = room; }));
        links.emplace_back(view->signal_setWatermarkCbVisible.connect(
            [this](bool &on) { optionShown.push_back(on); }));
        links.emplace_back(view->signal_getVideoWaterMarkInfo.connect([this] { ++requests; }));
        local.userId = 7;
        local.userName = "Ada";
        login.name = "Ada Lovelace";
        login.account = "ada01";
        login.phone = "13800000000";
        login.email = "ada@example.org";
        room.roomId = "80018001";
        room.roomName = "Weekly review";
        window->resize(1280, 720);
        window->show();
        view->showMainPage(std::string(), std::string(), false);
    }

    std::unique_ptr<RMainWindow> window;
    RIMainWindowView *view = nullptr;
    bool sharing = true;
    bool shareAsksForMark = true;
    rudvane::RUserInfo local;
    rudvane::RLoginInfo login;
    rudvane::RRoomInfo room;
    QDate today = QDate::currentDate();
    std::vector<bool> optionShown;
    int requests = 0;
    std::vector<boost::signals2::scoped_connection> links;
};

QString today()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

QString shownShareText(QWidget *overlay)
{
    auto *mark = qobject_cast<PelmarkShareWaterMark *>(overlay);
    return mark && mark->band(0) ? mark->band(0)->toPlainText() : QString();
}

QString shownVideoText(QWidget *overlay)
{
    auto *mark = qobject_cast<RVideoWaterMark *>(overlay);
    return mark && mark->item(0) ? mark->item(0)->toPlainText() : QString();
}

} // namespace

TEST(WaterMarks, TheShareWaterMarkShowsOnlyOverAReceivedShareOnTheMeetingPage)
{
    Scene s(false);
    s.view->updateScreenShareWaterMark(true);
    QPointer<QWidget> mark = s.window->shareWaterMark();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(s.window->shareWaterMarkText(), QStringLiteral("Ada ") + today() + QLatin1Char(' '));
    EXPECT_TRUE(shownShareText(mark).contains(QStringLiteral("Ada ") + today()));
    // Below the title and top bars, over the frame's width, above the
    // control bar.
    EXPECT_EQ(mark->parentWidget(), s.window.get());
    auto *frame = s.window->findChild<QWidget *>(QStringLiteral("Frame"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(mark->width(), frame->width());
    EXPECT_GT(mark->height(), 0);
    EXPECT_LT(mark->height(), frame->height());

    // Hidden means gone: the text emptied and the widget deleted.
    s.view->updateScreenShareWaterMark(false);
    EXPECT_EQ(s.window->shareWaterMark(), nullptr);
    EXPECT_TRUE(s.window->shareWaterMarkText().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return mark.isNull(); }, 30000));

    // Without a share nothing is made.
    s.sharing = false;
    s.window->showWaterMarkWidget(true);
    EXPECT_EQ(s.window->shareWaterMark(), nullptr);

    // A share that asks for no watermark at the meeting's start: none.
    s.sharing = true;
    s.shareAsksForMark = false;
    s.view->startMeetingIsShowShareWaterMark();
    EXPECT_EQ(s.window->shareWaterMark(), nullptr);
    s.shareAsksForMark = true;
    s.view->startMeetingIsShowShareWaterMark();
    ASSERT_NE(s.window->shareWaterMark(), nullptr);
    EXPECT_TRUE(s.window->shareWaterMark()->isVisible());

    // A new name reaches the visible watermark.
    s.local.userName = "Grace";
    s.view->updateShareMarkName();
    EXPECT_TRUE(shownShareText(s.window->shareWaterMark()).contains(QStringLiteral("Grace ")));

    // On another page the operations that ask for the meeting page hide it.
    s.view->showTransitionPage(RIMainWindowView::ePage_Loading, 1);
    s.view->updateScreenShareWaterMark(true);
    EXPECT_EQ(s.window->shareWaterMark(), nullptr);
    // Made by a direct showing, it stays hidden off the meeting page.
    s.window->showWaterMarkWidget(true);
    ASSERT_NE(s.window->shareWaterMark(), nullptr);
    EXPECT_FALSE(s.window->shareWaterMark()->isVisible());
}

TEST(WaterMarks, MinimisingOrAVideoWaterMarkInUseKeepsTheShareWaterMarkAway)
{
    {
        Scene s(false);
        s.view->updateScreenShareWaterMark(true);
        ASSERT_NE(s.window->shareWaterMark(), nullptr);
        s.window->showMinimized();
        EXPECT_TRUE(QTest::qWaitFor([&] { return s.window->shareWaterMark() == nullptr; }, 30000));
        s.window->showWaterMarkWidget(true);
        EXPECT_EQ(s.window->shareWaterMark(), nullptr) << "shown while minimised";
    }
    {
        Scene s(true);
        rudvane::RVideoWaterMarkInfo info;
        info.isEnable = true;
        info.userNickname = "0";
        s.view->updateVideoWaterMarkInfo(info);
        s.window->showWaterMarkWidget(true);
        EXPECT_EQ(s.window->shareWaterMark(), nullptr) << "beside the video watermark";
    }
}

TEST(WaterMarks, TheVideoWaterMarkShowsItsItemsInTheConfiguredOrder)
{
    const QString date = today();
    struct Case
    {
        const char *what;
        rudvane::RVideoWaterMarkInfo info;
        int localId;
        QString text;
    };
    auto info = [](std::initializer_list<
                    std::pair<std::string rudvane::RVideoWaterMarkInfo::*, const char *>>
                       places) {
        rudvane::RVideoWaterMarkInfo i;
        i.isEnable = true;
        for (const auto &p : places)
            i.*(p.first) = p.second;
        return i;
    };
    using I = rudvane::RVideoWaterMarkInfo;
    I custom = info({{&I::custom, "1"}, {&I::userNickname, "0"}});
    custom.customText = "line one\nline two\rend";
    const Case cases[] = {
        {"phone, nickname and date at 2, 0 and 1",
         info({{&I::userPhone, "2"}, {&I::userNickname, "0"}, {&I::currentDate, "1"}}), 7,
         QStringLiteral("Ada Lovelace") + kGap + date + kGap + QStringLiteral("13800000000") +
             kGap},
        {"the later item takes a shared place",
         info({{&I::userNickname, "0"}, {&I::userAccount, "0"}}), 7,
         QStringLiteral("ada01") + kGap},
        {"no account for a local id of 0", info({{&I::userAccount, "0"}, {&I::userEmail, "1"}}), 0,
         QStringLiteral("ada@example.org") + kGap},
        {"line breaks of the custom text as two spaces", custom, 7,
         QStringLiteral("Ada Lovelace") + kGap + QStringLiteral("line one  line two  end") + kGap},
        {"the conference's number and name", info({{&I::confName, "5"}, {&I::confSubject, "2"}}), 7,
         QStringLiteral("80018001") + kGap + QStringLiteral("Weekly review") + kGap},
        {"a place past the ten slots is left out",
         info({{&I::userPhone, "12"}, {&I::userEmail, "-1"}, {&I::userNickname, "9"}}), 7,
         QStringLiteral("Ada Lovelace") + kGap},
        {"a place that is no number is place 0", info({{&I::userEmail, "first"}}), 7,
         QStringLiteral("ada@example.org") + kGap},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Scene s(true);
        s.local.userId = c.localId;
        rudvane::RVideoWaterMarkInfo configuration = c.info;
        s.view->updateVideoWaterMarkInfo(configuration);
        s.view->showVideoWaterMarkWgtByConf();
        QWidget *mark = s.window->videoWaterMark();
        ASSERT_NE(mark, nullptr);
        EXPECT_TRUE(mark->isVisible());
        EXPECT_EQ(s.window->videoWaterMarkText(), c.text);
        EXPECT_TRUE(shownVideoText(mark).startsWith(c.text));
        EXPECT_EQ(s.optionShown, std::vector<bool>{false}) << "the share option is hidden";
    }
}

TEST(WaterMarks, TheVideoWaterMarkLivesFromItsShowingToItsHiding)
{
    {
        // Not configured: nothing is made, nothing asked.
        Scene s(false);
        s.window->sendVideoWaterMarkRequest();
        EXPECT_EQ(s.requests, 0);
        rudvane::RVideoWaterMarkInfo info;
        info.isEnable = true;
        info.userNickname = "0";
        s.view->updateVideoWaterMarkInfo(info);
        s.view->showVideoWaterMarkWgtByConf();
        EXPECT_EQ(s.window->videoWaterMark(), nullptr);
        EXPECT_TRUE(s.optionShown.empty());
    }
    Scene s(true);
    s.window->sendVideoWaterMarkRequest();
    EXPECT_EQ(s.requests, 1);
    // The server does not enable it: the share option stays offered.
    rudvane::RVideoWaterMarkInfo off;
    off.userNickname = "0";
    s.view->updateVideoWaterMarkInfo(off);
    s.view->showVideoWaterMarkWgtByConf();
    EXPECT_EQ(s.window->videoWaterMark(), nullptr);
    EXPECT_EQ(s.optionShown, std::vector<bool>{true});

    rudvane::RVideoWaterMarkInfo on = off;
    on.isEnable = true;
    s.view->updateVideoWaterMarkInfo(on);
    s.view->showVideoWaterMarkWgtByConf();
    QPointer<QWidget> mark = s.window->videoWaterMark();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(s.window->videoWaterMarkDateTimerRunning());
    EXPECT_EQ(mark->x(), 0);
    EXPECT_EQ(mark->width(), s.window->findChild<QWidget *>(QStringLiteral("Frame"))->width());
    // A resize lays it out again.
    const int before = mark->height();
    s.window->resize(1280, 820);
    EXPECT_TRUE(QTest::qWaitFor([&] { return mark->height() == before + 100; }, 30000))
        << mark->height();

    s.view->setMinizedshowVideoWaterMarkwgt(true);
    s.view->hideWaterMarkWidget();
    EXPECT_EQ(s.window->videoWaterMark(), nullptr);
    EXPECT_TRUE(s.window->videoWaterMarkText().isEmpty());
    EXPECT_FALSE(s.window->videoWaterMarkDateTimerRunning());
    EXPECT_FALSE(s.window->minimizedShowVideoWaterMark());
    EXPECT_TRUE(QTest::qWaitFor([&] { return mark.isNull(); }, 30000));
    // A new showing builds it again.
    s.view->showVideoWaterMarkWgtByConf();
    ASSERT_NE(s.window->videoWaterMark(), nullptr);
    EXPECT_EQ(s.window->videoWaterMarkText(), QStringLiteral("Ada Lovelace") + kGap);
}

TEST(WaterMarks, AtANewDayTheVideoWaterMarkIsRebuiltInTheFixedOrder)
{
    Scene s(true);
    rudvane::RVideoWaterMarkInfo info;
    info.isEnable = true;
    // Configured in another order and with a conference item.
    info.userEmail = "0";
    info.currentDate = "1";
    info.userNickname = "2";
    info.confName = "3";
    s.view->updateVideoWaterMarkInfo(info);
    s.view->showVideoWaterMarkWgtByConf();
    ASSERT_NE(s.window->videoWaterMark(), nullptr);
    const QString built = s.window->videoWaterMarkText();
    // The same day changes nothing.
    QMetaObject::invokeMethod(s.window.get(), "slot_getVideoWaterMarkDate", Qt::DirectConnection);
    EXPECT_EQ(s.window->videoWaterMarkText(), built);

    s.today = QDate::currentDate().addDays(1);
    QMetaObject::invokeMethod(s.window.get(), "slot_getVideoWaterMarkDate", Qt::DirectConnection);
    const QString next = s.today.toString(QStringLiteral("yyyy-MM-dd"));
    const QString expected = QStringLiteral("Ada Lovelace") + kGap + next +
                             QString(19, QLatin1Char(' ')) + QStringLiteral("ada@example.org") +
                             kGap;
    EXPECT_EQ(s.window->videoWaterMarkText(), expected);
    EXPECT_TRUE(shownVideoText(s.window->videoWaterMark()).startsWith(expected));
}

// Out of the audience page the window asks for the company's setting itself
// (when the configuration uses the video watermark) and shows the watermark
// when the answer enables it; an audience member's window does not ask.
TEST(WaterMarks, OutOfTheAudiencePageTheWindowAsksForTheSettingAndFollowsTheAnswer)
{
    const struct
    {
        const char *what;
        bool used;
        bool enabled;
        bool audience;
        int requests;
        bool shown;
    } cases[] = {
        {"configured and enabled", true, true, false, 1, true},
        {"configured, the company has it off", true, false, false, 1, false},
        {"not configured", false, true, false, 0, false},
        {"an audience member", true, true, true, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Scene s(c.used);
        rudvane::RVideoWaterMarkInfo answer;
        answer.isEnable = c.enabled;
        answer.userNickname = "0";
        // Answered as the presenter does, from the room-control manager.
        s.links.emplace_back(s.view->signal_getVideoWaterMarkInfo.connect(
            [&s, &answer] { s.view->updateVideoWaterMarkInfo(answer); }));
        s.view->setIsAudience(c.audience);
        EXPECT_EQ(s.requests, c.requests);
        QWidget *mark = s.window->videoWaterMark();
        EXPECT_EQ(mark != nullptr && mark->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(s.window->videoWaterMarkText(), QStringLiteral("Ada Lovelace") + kGap);
        }
    }
}

// The window's destruction: its base still sends the window events once the
// window's own part is gone, so the watermark watcher, which reads that part
// on them, must be gone before. A child made before the watcher goes in the
// base's destruction, looks, and sends the window a resize.
TEST(WaterMarks, TheWatcherGoesBeforeTheWindowsBaseIsDestroyed)
{
    struct Probe : QWidget
    {
        Probe(QWidget *parent, bool &gone)
            : QWidget(parent)
            , watcherGone(gone)
        {}
        ~Probe() override
        {
            watcherGone = watcher.isNull();
            QResizeEvent resize(QSize(800, 600), QSize(1280, 720));
            QCoreApplication::sendEvent(parentWidget(), &resize);
        }
        QPointer<QObject> watcher;
        bool &watcherGone;
    };
    bool watcherGone = false;
    {
        Scene s(false);
        // Made before the watcher, it goes before it in the base's destruction.
        ASSERT_EQ(s.window->findChild<QObject *>(QStringLiteral("waterMarkWatcher")), nullptr);
        auto *probe = new Probe(s.window.get(), watcherGone);
        s.view->updateScreenShareWaterMark(true);
        ASSERT_NE(s.window->shareWaterMark(), nullptr);
        probe->watcher = s.window->findChild<QObject *>(QStringLiteral("waterMarkWatcher"));
        ASSERT_FALSE(probe->watcher.isNull()) << "no watcher watches the shown watermark";
    }
    EXPECT_TRUE(watcherGone) << "the watcher still watched the window in its base's destruction";
}

// The marks go down with the window and come back with it: the share's when
// the share asks for it, the video one when the service configured it. A
// window shown for a call that waits shows no video mark that once.
TEST(WaterMarks, TheWindowTakesItsMarksDownWhenHiddenAndBackWhenShown)
{
    {
        Scene s(false);
        s.view->updateScreenShareWaterMark(true);
        ASSERT_NE(s.window->shareWaterMark(), nullptr);
        s.window->hide();
        EXPECT_EQ(s.window->shareWaterMark(), nullptr);
        s.window->show();
        ASSERT_NE(s.window->shareWaterMark(), nullptr);
        EXPECT_TRUE(s.window->shareWaterMark()->isVisible());
    }
    Scene s(true);
    rudvane::RVideoWaterMarkInfo on;
    on.isEnable = true;
    on.userNickname = "0";
    s.view->updateVideoWaterMarkInfo(on);
    s.view->showVideoWaterMarkWgtByConf();
    ASSERT_NE(s.window->videoWaterMark(), nullptr);
    s.window->hide();
    EXPECT_EQ(s.window->videoWaterMark(), nullptr);
    s.window->show();
    ASSERT_NE(s.window->videoWaterMark(), nullptr);
    EXPECT_TRUE(s.window->videoWaterMark()->isVisible());

    s.view->setIsCallWait(true);
    s.window->hide();
    s.window->show();
    EXPECT_EQ(s.window->videoWaterMark(), nullptr);
    // The call-wait mark holds for one showing only.
    s.window->hide();
    s.window->show();
    EXPECT_NE(s.window->videoWaterMark(), nullptr);
}

// Shown for a user the host put in a waiting group, the window shows no
// video mark (it shows no video); shown for one in the meeting it keeps it.
TEST(WaterMarks, AShowingForAWaitingGroupTakesTheVideoMarkAway)
{
    for (bool waiting : {true, false}) {
        Scene s(true);
        rudvane::RVideoWaterMarkInfo on;
        on.isEnable = true;
        on.userNickname = "0";
        s.view->updateVideoWaterMarkInfo(on);
        s.view->showVideoWaterMarkWgtByConf();
        s.view->setMinizedshowVideoWaterMarkwgt(true);
        ASSERT_NE(s.window->videoWaterMark(), nullptr);
        s.window->setWaitGroupSource([waiting] { return waiting; });
        s.view->rtc_show(0, 0, 0, 0);
        EXPECT_EQ(s.window->videoWaterMark() == nullptr, waiting) << waiting;
        EXPECT_EQ(s.window->minimizedShowVideoWaterMark(), !waiting) << waiting;
    }
}
