// The player window offscreen over the recording media library: button
// states after each action, list filtering, time texts, the list panel's
// sizes and place, the mode button and seeking on release.
#include "platform/corelib/RApp.h"
#include "programs/player/MediaPlayerWidget.h"
#include "programs/player/PlayerSkin.h"
#include "programs/player/RMediaListPlayer.h"
#include "programs/player/RMediaPlayListWidget.h"
#include "programs/player/RMediaPlayerSlider.h"
#include "programs/player/tests/FakeBackends.h"
#include "testsupport/EnvironmentRestorer.h"
#include "testsupport/GtestWait.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testsupport::EnvironmentRestorer;

struct Window
{
    std::shared_ptr<FakeState> state = std::make_shared<FakeState>();
    std::unique_ptr<MediaPlayerWidget> w;

    Window()
    {
        state->info.width = 320;
        state->info.height = 180;
        state->info.duration = 10000000;
        w = std::make_unique<MediaPlayerWidget>(fakeBackends(state));
    }
    QPushButton *button(const char *name) { return w->findChild<QPushButton *>(name); }
    // Hidden, shown as the window shows them (P play, A pause, R resume).
    std::string transport()
    {
        std::string s;
        s += button("btnPlay")->isHidden() ? '-' : 'P';
        s += button("btnPause")->isHidden() ? '-' : 'A';
        s += button("btnResume")->isHidden() ? '-' : 'R';
        s += button("btnStop")->isHidden() ? '-' : 'S';
        return s;
    }
    std::string arrows()
    {
        return std::string(button("btnPrevious")->isEnabled() ? "<" : "-") +
               (button("btnNext")->isEnabled() ? ">" : "-");
    }
    void invoke(const char *slot) { QMetaObject::invokeMethod(w.get(), slot); }
    void progress(int64_t cur, int64_t total)
    {
        QMetaObject::invokeMethod(w.get(), "onPlayProgress", Q_ARG(int64_t, cur),
                                  Q_ARG(int64_t, total));
    }
    bool called(const std::string &call)
    {
        const auto calls = state->takeCalls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

// Started with no list (or a list of blanks), nothing plays: the window
// shows Play and both arrows off, also once shown and after a Play click.
TEST(IrvastaWindow, WithNothingToPlayItShowsPlayAndNoSteps)
{
    for (const QVector<QString> &list : {QVector<QString>{}, QVector<QString>{" ", ""}}) {
        Window t;
        t.w->setPlayList(list);
        t.w->show();
        EXPECT_EQ(t.transport(), "P---") << list.size();
        EXPECT_EQ(t.arrows(), "--") << list.size();
        t.button("btnPlay")->click();
        EXPECT_EQ(t.transport(), "P---") << list.size();
        EXPECT_FALSE(t.w->player()->isPlaying()) << list.size();
    }
}

TEST(IrvastaWindow, TransportButtonsFollowEachAction)
{
    Window t;
    t.w->setPlayList({"a.mp4", "b.mp4", "c.mp4"});
    t.w->show();
    EXPECT_EQ(t.transport(), "-A--");
    // The item opens beside the GUI thread, then plays.
    ASSERT_TRUE(opened(*t.w->player()));
    EXPECT_TRUE(t.w->player()->isPlaying());
    t.button("btnPause")->click();
    EXPECT_EQ(t.transport(), "--R-");
    EXPECT_TRUE(t.w->player()->isPaused());
    t.button("btnResume")->click();
    EXPECT_EQ(t.transport(), "-A--");
    t.invoke("onTryPlayFinish");
    EXPECT_EQ(t.transport(), "P---");
    EXPECT_EQ(t.w->findChild<RMediaPlayerSlider *>("horizontalSlider")->value(), 100);
    t.button("btnPlay")->click();
    EXPECT_EQ(t.transport(), "-A--");
    // A show event while paused leaves the player paused.
    t.button("btnPause")->click();
    t.w->hide();
    t.w->show();
    EXPECT_TRUE(t.w->player()->isPaused());
    EXPECT_EQ(t.transport(), "-A--");
}

// With the program folder moved elsewhere (as tests and portable installs
// do), the window's icon and its title's logo are that folder's images.
TEST(IrvastaWindow, IconAndLogoComeFromTheOverriddenFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString images = folder.path() + QStringLiteral("/config/image/");
    ASSERT_TRUE(QDir().mkpath(images));
    // The logo of either display density.
    for (const char *name : {"tolvane.png", "tolvaneTitle.png", "tolvaneTitleHD.png"}) {
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(images + QLatin1String(name))) << name;
    }
    const EnvironmentRestorer restored(Zq::RApp::appDirEnvName());
    qputenv(Zq::RApp::appDirEnvName(), QFile::encodeName(folder.path()));
    Window t;
    const QImage icon = t.w->windowIcon().pixmap(16, 16).toImage();
    ASSERT_FALSE(icon.isNull()) << "no window icon";
    EXPECT_EQ(icon.pixelColor(8, 8), QColor(Qt::red));
    EXPECT_TRUE(t.w->styleSheet().contains(QStringLiteral("image: url(") + images +
                                           QStringLiteral("tolvaneTitle")))
        << t.w->styleSheet().toStdString();
}

TEST(IrvastaWindow, PreviousAndNextFollowTheIndex)
{
    Window t;
    t.w->setPlayList({"a.mp4", "b.mp4", "c.mp4"});
    EXPECT_EQ(t.arrows(), "->");
    t.w->show();
    t.button("btnNext")->click();
    EXPECT_EQ(t.w->listPlayer()->currentIndex(), 1);
    EXPECT_EQ(t.arrows(), "<>");
    t.button("btnNext")->click();
    EXPECT_EQ(t.arrows(), "<-");
    t.button("btnNext")->click(); // at the last: nothing plays
    EXPECT_EQ(t.w->listPlayer()->currentIndex(), 2);
    t.button("btnPrevious")->click();
    t.button("btnPrevious")->click();
    EXPECT_EQ(t.arrows(), "->");
    EXPECT_EQ(t.transport(), "-A--");
}

// The list going on by itself steps the buttons as the user's Next does:
// at the last item Previous leads back and Next is off.
TEST(IrvastaWindow, TheListGoingOnByItselfStepsPreviousAndNext)
{
    Window t;
    t.w->setPlayList({"a.mp4", "b.mp4"});
    t.w->show();
    ASSERT_EQ(t.arrows(), "->");
    // Every item ends at once: the first goes on to the second, which ends
    // the list.
    t.state->position = t.state->info.duration;
    QUENLOR_WAIT_UNTIL(t.transport() == "P---");
    EXPECT_EQ(t.w->listPlayer()->currentIndex(), 1);
    EXPECT_EQ(t.arrows(), "<-");
}

// An item that does not open says so over the picture; the next item that
// plays takes the notice away.
TEST(IrvastaWindow, AnItemThatDoesNotOpenSaysSo)
{
    Window t;
    t.state->openResult = -1;
    t.w->setPlayList({"missing.mp4", "b.mp4"});
    t.w->show();
    QLabel *tip = t.w->openFailTip();
    ASSERT_NE(tip, nullptr);
    QUENLOR_WAIT_UNTIL(tip->isVisible());
    EXPECT_FALSE(tip->text().isEmpty());
    EXPECT_EQ(tip->geometry(), tip->parentWidget()->rect()) << "it covers the picture";
    t.state->openResult = 0;
    t.button("btnNext")->click();
    t.state->position = 1000000;
    QUENLOR_WAIT_UNTIL(!tip->isVisible());
    EXPECT_EQ(t.transport(), "-A--");
}

// Maximise grows the window over its fixed size; restore gives it back.
TEST(IrvastaWindow, MaximiseGrowsTheWindowAndRestoreGivesItsSizeBack)
{
    Window t;
    t.w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t.w.get(), ::testsupport::kWaitLimitMs));
    const QSize normal = t.w->size();
    QMetaObject::invokeMethod(t.w.get(), "onTitleBarButtonClicked", Q_ARG(int, 2));
    QUENLOR_WAIT_UNTIL(t.w->isMaximized());
    const QSize screen = t.w->screen()->availableGeometry().size();
    // A window manager keeps a window whose least and greatest sizes are
    // one size at that size (this platform's screen may be smaller than the
    // window): the greatest must lie beyond any screen.
    EXPECT_EQ(t.w->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_EQ(t.w->minimumSize(), QSize(0, 0));
    QUENLOR_WAIT_UNTIL(t.w->size() == screen);
    QMetaObject::invokeMethod(t.w.get(), "onTitleBarButtonClicked", Q_ARG(int, 0));
    QUENLOR_WAIT_UNTIL(!t.w->isMaximized() && t.w->size() == normal);
    EXPECT_EQ(t.w->minimumSize(), normal);
    EXPECT_EQ(t.w->maximumSize(), normal);
}

// The build tree ships no logo images: the title keeps the program's own.
TEST(IrvastaWindow, WithoutTheFolderImagesTheTitleKeepsTheProgramsLogo)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const EnvironmentRestorer restored(Zq::RApp::appDirEnvName());
    qputenv(Zq::RApp::appDirEnvName(), QFile::encodeName(folder.path()));
    Window t;
    EXPECT_FALSE(t.w->styleSheet().contains(QStringLiteral("/config/image/")))
        << t.w->styleSheet().toStdString();
    EXPECT_FALSE(t.w->windowIcon().isNull());
    t.w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t.w.get(), ::testsupport::kWaitLimitMs));
    auto *logo = t.w->findChild<QLabel *>(QStringLiteral("icoLabel"));
    ASSERT_NE(logo, nullptr);
    const QImage picture = logo->grab().toImage();
    int painted = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            painted += picture.pixelColor(x, y) != picture.pixelColor(0, 0) ? 1 : 0;
    EXPECT_GT(painted, 0) << "an empty square left of the title";
}

struct ListCase
{
    const char *name;
    QVector<QString> list;
    int kept;
    std::string arrows;
};

class IrvastaWindowList : public ::testing::TestWithParam<ListCase>
{
};

TEST_P(IrvastaWindowList, BlankEntriesAreDropped)
{
    const ListCase &c = GetParam();
    Window t;
    t.w->setPlayList({"old1.mp4", "old2.mp4"});
    t.w->setPlayList(c.list);
    EXPECT_EQ(t.w->playList().size(), c.kept) << c.name;
    EXPECT_EQ(t.w->listPlayer()->playList().size(),
              c.list.isEmpty() ? 2 : c.kept); // an empty list is ignored
    EXPECT_EQ(t.arrows(), c.arrows) << c.name;
}

// More items than the window keeps, blanks among them.
QVector<QString> longList()
{
    QVector<QString> list;
    for (int i = 0; i < MediaPlayerWidget::kMaxPlayListItems + 40; ++i)
        list << QString("item%1.mp4").arg(i) << QString();
    return list;
}

INSTANTIATE_TEST_SUITE_P(
    Table, IrvastaWindowList,
    ::testing::Values(ListCase{"one", {"a.mp4"}, 1, "--"},
                      ListCase{"two", {"a.mp4", "b.mp4"}, 2, "->"},
                      ListCase{"blank between", {"a.mp4", "   ", "b.mp4"}, 2, "->"},
                      ListCase{"only blanks", {"", " "}, 0, "--"}, ListCase{"empty", {}, 2, "->"},
                      ListCase{"longer than kept", longList(), MediaPlayerWidget::kMaxPlayListItems,
                               "->"}),
    [](const ::testing::TestParamInfo<ListCase> &info) {
        std::string n = info.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

TEST(IrvastaWindow, TimeTexts)
{
    EXPECT_EQ(MediaPlayerWidget::timeText(0), "00:00:00");
    EXPECT_EQ(MediaPlayerWidget::timeText(3600LL * 1000000 - 1), "00:59:59");
    EXPECT_EQ(MediaPlayerWidget::timeText(36000LL * 1000000), "10:00:00");
    EXPECT_EQ(MediaPlayerWidget::timeText(360000LL * 1000000), "100:00:00");
    EXPECT_EQ(MediaPlayerWidget::timeText(61500000), "00:01:01");
}

TEST(IrvastaWindow, ProgressSetsTimesAndSlider)
{
    Window t;
    auto *slider = t.w->findChild<RMediaPlayerSlider *>("horizontalSlider");
    slider->setValue(7);
    t.progress(5000000, 0);
    EXPECT_EQ(t.w->findChild<QLabel *>("labelCurTime")->text(), "00:00:05");
    EXPECT_EQ(t.w->findChild<QLabel *>("labelTotalTime")->text(), "00:00:00");
    EXPECT_EQ(slider->value(), 7);
    t.progress(5000000, 10000000);
    EXPECT_EQ(slider->value(), 50);
    EXPECT_EQ(t.w->findChild<QLabel *>("labelTotalTime")->text(), "00:00:10");
}

TEST(IrvastaWindow, ModeButtonSwitchesThePlaybackMode)
{
    Window t;
    QPushButton *mode = t.button("btnMode");
    EXPECT_TRUE(mode->property("selected").toBool());
    EXPECT_EQ(mode->toolTip(), "List On");
    EXPECT_EQ(t.w->listPlayer()->playbackMode(), 1);
    mode->click();
    EXPECT_FALSE(mode->property("selected").toBool());
    EXPECT_EQ(mode->toolTip(), "List Off");
    EXPECT_EQ(t.w->listPlayer()->playbackMode(), 0);
    mode->click();
    EXPECT_EQ(t.w->listPlayer()->playbackMode(), 1);
}

TEST(IrvastaWindow, SizeAndTheSliderSeeksOnRelease)
{
    Window t;
    t.w->setPlayList({"a.mp4"});
    t.w->show();
    ASSERT_TRUE(opened(*t.w->player()));
    EXPECT_EQ(t.w->size(), QSize(1000, 662));
    auto *slider = t.w->findChild<RMediaPlayerSlider *>("horizontalSlider");
    QSignalSpy moved(slider, &RMediaPlayerSlider::sig_sliderMoved);
    t.state->takeCalls();
    const QPoint quarter(slider->width() / 4, slider->height() / 2);
    const int chosen = static_cast<int>(100.0 * quarter.x() / slider->width());
    const std::string seek = "Seek " + std::to_string(chosen);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, quarter);
    EXPECT_EQ(slider->value(), chosen);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_FALSE(t.called(seek));
    // A drag past the right end chooses 100.
    QMouseEvent drag(QEvent::MouseMove, QPointF(slider->width() + 50, quarter.y()), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(slider, &drag);
    EXPECT_EQ(slider->value(), 100);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, quarter);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.first().at(0).toInt(), 100);
    EXPECT_TRUE(t.called("Seek 100"));
}

struct PanelCase
{
    int items;
    int height;
};

class IrvastaPanelSize : public ::testing::TestWithParam<PanelCase>
{
};

TEST_P(IrvastaPanelSize, HeightFollowsTheRows)
{
    RMediaPlayListWidget panel;
    panel.setItemCount(GetParam().items);
    EXPECT_EQ(panel.width(), 288);
    EXPECT_EQ(panel.height(), GetParam().height);
    EXPECT_EQ(panel.itemButtons().size(), GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(Table, IrvastaPanelSize,
                         ::testing::Values(PanelCase{0, 102}, PanelCase{4, 102},
                                           PanelCase{5, 52 + 2 * 38}, PanelCase{8, 52 + 2 * 38},
                                           PanelCase{9, 52 + 3 * 38}, PanelCase{20, 52 + 5 * 38},
                                           PanelCase{21, 254}, PanelCase{40, 254}));

TEST(IrvastaPanel, ShrinkGrowSelectAndClick)
{
    RMediaPlayListWidget panel;
    panel.setItemCount(6);
    panel.setCurrentItem(4);
    panel.setItemCount(3);
    ASSERT_EQ(panel.itemButtons().size(), 3);
    EXPECT_EQ(panel.currentItem(), 0);
    panel.setItemCount(5);
    EXPECT_EQ(panel.itemButtons().at(4)->text(), "5");
    panel.setCurrentItem(9); // no such button: nothing changes
    EXPECT_EQ(panel.currentItem(), 0);
    panel.show();
    QSignalSpy clicked(&panel, &RMediaPlayListWidget::signal_ItemClicked);
    panel.itemButtons().at(2)->click();
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.first().at(0).toInt(), 2);
    EXPECT_TRUE(panel.itemButtons().at(2)->property("selected").toBool());
    EXPECT_FALSE(panel.itemButtons().at(0)->property("selected").toBool());
    EXPECT_FALSE(panel.isVisible());
}

// A list name longer than the panel is shortened, and read whole under the
// mouse; a name that fits has no tip.
TEST(IrvastaPanel, ALongNameIsShortenedAndWholeInItsTip)
{
    RMediaPlayListWidget panel;
    const QString name =
        QStringLiteral("Weekly review of the whole team, first quarter, with the partners");
    panel.setListName(name);
    auto *label = panel.findChild<QLabel *>("label");
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->text(), name);
    EXPECT_EQ(label->toolTip(), name);
    panel.setListName(QStringLiteral("Weekly"));
    EXPECT_EQ(label->text(), QStringLiteral("Weekly"));
    EXPECT_TRUE(label->toolTip().isEmpty());
}

TEST(IrvastaWindow, ListPanelPlaceAndItsReturnAfterMaximise)
{
    Window t;
    t.w->setPlayList({"a.mp4", "b.mp4", "c.mp4"});
    t.w->setListName("Recordings");
    t.w->show();
    t.w->setPanelDelay(100);
    t.button("btnList")->click();
    RMediaPlayListWidget *panel = t.w->listPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    const QPoint place(t.w->width() - panel->width(), t.w->height() - panel->height() - 70);
    EXPECT_EQ(panel->pos(), place);
    EXPECT_EQ(panel->itemButtons().size(), 3);
    EXPECT_EQ(panel->findChild<QLabel *>("label")->text(), "Recordings");
    // Choosing an item on the panel plays it.
    panel->itemButtons().at(2)->click();
    EXPECT_EQ(t.w->listPlayer()->currentIndex(), 2);
    EXPECT_EQ(t.arrows(), "<-");
    t.button("btnList")->click();
    QMetaObject::invokeMethod(t.w.get(), "onTitleBarButtonClicked", Q_ARG(int, 2));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 30000));
    EXPECT_EQ(panel->pos(),
              QPoint(t.w->width() - panel->width(), t.w->height() - panel->height() - 70));
    // With the panel closed nothing comes back.
    panel->hide();
    QMetaObject::invokeMethod(t.w.get(), "onTitleBarButtonClicked", Q_ARG(int, 0));
    // A marker with the panel's delay, started after the click, fires after
    // any re-placing the click could have started.
    QTimer marker;
    marker.setSingleShot(true);
    marker.setTimerType(Qt::PreciseTimer);
    QSignalSpy markerFired(&marker, &QTimer::timeout);
    marker.start(100);
    ASSERT_TRUE(markerFired.wait(30000));
    EXPECT_FALSE(panel->isVisible());
}

TEST(IrvastaWindow, TheTitleBarsCloseEndsTheProgramWithZero)
{
    Window t;
    t.w->show();
    QPushButton *close =
        t.w->findChild<QWidget *>("titlebar")->findChild<QPushButton *>("btnClose");
    ASSERT_NE(close, nullptr);
    QTimer::singleShot(0, close, &QPushButton::click);
    // Should the close not end the loop, the test fails instead of hanging.
    QTimer::singleShot(30000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(t.w->isVisible());
}

// Every text of the window through the catalogue of the language: none of
// the other language's in an English run, and none cut by its widget.
class IrvastaWindowLanguage : public ::testing::TestWithParam<const char *>
{
};

TEST_P(IrvastaWindowLanguage, TextsAreTranslatedAndWhole)
{
    const QString language = QString::fromLatin1(GetParam());
    QTranslator translator;
    ASSERT_TRUE(translator.load("irvasta." + language,
                                qEnvironmentVariable("QUENLOR_TEST_BIN") + "/translations"));
    QApplication::installTranslator(&translator);
    const QString sheet = qApp->styleSheet();
    applyPlayerSkin();
    {
        Window t;
        t.w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(t.w.get(), ::testsupport::kWaitLimitMs));
        const QByteArray shots = qgetenv("QUENLOR_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            t.w->grab().save(
                QDir(QString::fromLocal8Bit(shots)).filePath("irvasta-" + language + ".png"));
        const QRegularExpression cjk(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
        int texts = 0;
        for (QWidget *widget : t.w->findChildren<QWidget *>()) {
            QString text;
            int room = 0;
            int needed = 0;
            if (auto *button = qobject_cast<QPushButton *>(widget)) {
                text = button->text();
                room = button->width();
                needed = button->sizeHint().width();
            } else if (auto *label = qobject_cast<QLabel *>(widget)) {
                text = label->text();
                room = label->contentsRect().width();
                needed = label->fontMetrics().horizontalAdvance(text);
            }
            for (const QString &shown : {text, widget->toolTip()}) {
                if (language.startsWith("en")) {
                    EXPECT_FALSE(shown.contains(cjk))
                        << widget->objectName().toStdString() << ": " << shown.toStdString();
                }
            }
            if (text.isEmpty() || !widget->isVisible())
                continue;
            ++texts;
            EXPECT_GE(room, needed)
                << language.toStdString() << " " << widget->objectName().toStdString() << ": "
                << text.toStdString();
        }
        EXPECT_GE(texts, 2);
    }
    qApp->setStyleSheet(sheet);
    QApplication::removeTranslator(&translator);
}

INSTANTIATE_TEST_SUITE_P(Languages, IrvastaWindowLanguage, ::testing::Values("en_CN", "zh_CN"));

} // namespace
