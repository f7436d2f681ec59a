// What a user meets on a third look at the meeting window, made by Jolvern's
// own set-up in a loopback meeting with the scene's two peers and the user
// its chair, each from the user's press, on a private X server in English and
// Chinese at both screen ratios, and pictured: the annotation canvas under a
// window manager, which leaves the share bar in reach.
#include "meetingui/annotation/PelmarkShareMarkControl.h"
#include "meetingui/annotation/RGraphicsMark.h"
#include "meetingui/annotation/RShareMarkController.h"
#include "meetingui/chat/RRealtimesubtitleComponent.h"
#include "meetingui/chat/RealTimeSubtitleLimitWgt.h"
#include "meetingui/layout/CenterLayoutWidget.h"
#include "meetingui/layout/LurmontComponent.h"
#include "meetingui/layout/MeetLayoutWidget.h"
#include "meetingui/layout/RItemLayoutWidget.h"
#include "meetingui/layout/changeLayoutPage.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/mainwindow/RTitleBarWidget.h"
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RMeetingLayoutSource.h"
#include "meetingui/settings/RPanelRecvStreamInfo.h"
#include "meetingui/settings/RPanelStatisticAudioItem.h"
#include "meetingui/settings/RPanelStatisticAudioPage.h"
#include "meetingui/settings/RPanelStatisticVideoPage.h"
#include "meetingui/settings/RPanelStatisticsSynopsisPage.h"
#include "meetingui/sharewindow/PelmarkShareBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareControlBar.h"
#include "meetingui/sharewindow/PelmarkShareTopBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareWindow.h"
#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/guikit/RCustomRectLabel.h"
#include "platform/mediasdk/EmvarinAudioControl.h"
#include "programs/meeting/tests/JoinedMeeting.h"
#include "render/ROpenglRenderLabel.h"
#include "testsupport/Pictures.h"
#include "testsupport/XTestInput.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QTranslator>

namespace pictures = testsupport::pictures;
using Zq::RDaveVOView::PelmarkShareControlBar;

namespace {

constexpr int kWait = 30000;

struct JolvernLooks : ::testing::Test
{
    meetingtest::JoinedMeeting m;
    QTranslator translator;

    // The program's settings beside it in the child's language, the
    // catalogue the program chooses by them, and the room joined to its main
    // page.
    void open()
    {
        emvarin::useLoopbackAudioDevices();
        ASSERT_TRUE(m.meeting.dir.isValid());
        ASSERT_TRUE(QDir(m.meeting.dir.path()).mkpath(QStringLiteral("config")));
        const QString ini = m.meeting.dir.filePath(QStringLiteral("config/davevo.ini"));
        {
            QSettings settings(ini, QSettings::IniFormat);
            settings.setValue(QStringLiteral("/Language/currentLanguage"),
                              pictures::languageSetting());
        }
        const QString folder =
            QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) + QStringLiteral("/translations/");
        ASSERT_TRUE(
            translator.load(QStringLiteral("Mivarex_") + pictures::languageSetting(), folder))
            << "no catalogue in " << folder.toStdString();
        QCoreApplication::installTranslator(&translator);
        ASSERT_NO_FATAL_FAILURE(m.join());
        m.ui->meetingWindow()->move(0, 0);
        QWidget *share = m.ui->share.getHomePageButton(nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return share->isVisible(); }, kWait));
        pictures::settle();
    }

    void TearDown() override { QCoreApplication::removeTranslator(&translator); }

    static void click(QWidget *button)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return button->isVisible(); }, kWait))
            << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    static QPoint centreOf(QWidget *widget) { return widget->mapToGlobal(widget->rect().center()); }

    // The screen's own pixels of `region` (global): what the display shows
    // there, whichever window lies on top.
    static QImage screenOf(const QRect &region)
    {
        pictures::settle();
        QScreen *screen = QGuiApplication::primaryScreen();
        return screen->grabWindow(0, region.x(), region.y(), region.width(), region.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The pointer onto `widget`, and `widget` where it then stays: the share
    // bar shows its control bar while the pointer is over it or its strip,
    // and moves the strip under it.
    static void pointAt(testsupport::XTestInput &input, QWidget *widget)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return widget->isVisible(); }, kWait))
            << widget->objectName().toStdString() << " never showed";
        QPoint at;
        for (int round = 0; round < 10 && at != centreOf(widget); ++round) {
            at = centreOf(widget);
            input.move(at);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QCursor::pos() == at; }, kWait));
            pictures::settle();
        }
        ASSERT_EQ(centreOf(widget), at) << widget->objectName().toStdString() << " keeps moving";
        ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString();
    }

    // How many pixels of `image` show the pen's red (drawn as it is, half
    // see-through over the content, or blended at the stroke's edges).
    static int penPixels(const QImage &image, const QColor &)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.red() > 90 && c.green() < c.red() / 3 && c.blue() < c.red() / 3;
            }
        return n;
    }
};

// Under a window manager that raises the window a press lands on (the
// private desktop's), the annotation canvas covers the shared screen and
// takes the strokes, while the share bar, its strip and the annotation tools
// stay above it: a stroke drawn across them shows only on the shared content
// around them, and "Stop sharing" then takes the press and ends the share.
TEST_F(JolvernLooks, AStrokeLeavesTheShareBarAboveTheCanvas)
{
    if (pictures::runInChildren({QStringLiteral("en"), QStringLiteral("zh")},
                                pictures::Desktop::WindowManager))
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(m.shareFirstScreen());
    testsupport::XTestInput input;
    ASSERT_TRUE(input.ready()) << "no XTEST on the display";
    Zq::RDaveVOView::PelmarkShareWindow *share = m.ui->shareWindow();
    auto *control = share->shareBar()->controlToolbar();
    QWidget *strip = share->shareBar()->topBar();

    // Annotate, as the user presses it: the pointer on the bar first, which
    // keeps it shown (it hides a while after the pointer left it).
    QWidget *annotate = control->buttonOf(PelmarkShareControlBar::eMark);
    ASSERT_NE(annotate, nullptr);
    ASSERT_NO_FATAL_FAILURE(pointAt(input, annotate));
    input.click(centreOf(annotate));
    Zq::RDaveVOView::RGraphicsMark *canvas = nullptr;
    QWidget *tools = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            canvas = share->marks()->graphicsMark();
            tools = share->marks()->markContrlToolBar();
            return canvas && canvas->isVisible() && canvas->isMarking() && tools &&
                   tools->isVisible();
        },
        kWait))
        << "Annotate opened no canvas";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas, kWait));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tools, kWait));
    // The pointer rests on the strip: the control bar stays, the strip under
    // it.
    ASSERT_NO_FATAL_FAILURE(pointAt(input, strip));

    // One stroke, from the shared content up across the tools and the strip
    // and back down: the press lands on the canvas. Point by point, each
    // taken by the canvas before the next: moves that queue up reach a
    // window as their last one.
    const QRect screen = canvas->geometry();
    const QRect toolsAt(tools->mapToGlobal(QPoint(0, 0)), tools->size());
    const QRect stripAt(strip->mapToGlobal(QPoint(0, 0)), strip->size());
    const int x = stripAt.left() + stripAt.width() / 3;
    const int bottom = std::min(screen.bottom() - 20, toolsAt.bottom() + 120);
    QVector<QPoint> path;
    for (int y = bottom; y > stripAt.top() + 4; y -= 8)
        path.append(QPoint(x, y));
    for (int y = stripAt.top() + 4; y < bottom; y += 8)
        path.append(QPoint(x + 24, y));
    const int strokes = int(canvas->scene()->items().size());
    input.press(path.front());
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas->isDragging(); }, kWait))
        << "the press never reached the canvas";
    for (const QPoint &point : path) {
        input.move(point);
        const QPointF local = canvas->mapFromGlobal(point);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                auto *curve = dynamic_cast<QGraphicsPathItem *>(canvas->currentItem());
                return curve && curve->path().currentPosition() == local;
            },
            kWait))
            << "the stroke stopped short of " << point.x() << "," << point.y();
    }
    input.release();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !canvas->isDragging() && int(canvas->scene()->items().size()) > strokes; },
        kWait))
        << "the stroke was never finished";
    pictures::settle();

    // On the screen: the stroke shows on the shared content, not over the
    // strip and the tools, which lie on top.
    const QColor pen = Qt::red;
    const QRect band = stripAt.united(QRect(x - 10, stripAt.top(), 50, bottom - stripAt.top()));
    const QImage seen = screenOf(band);
    const QPoint origin = band.topLeft();
    EXPECT_GT(
        penPixels(seen.copy(QRect(x - 10, toolsAt.bottom() + 10, 50, 60).translated(-origin)), pen),
        0)
        << "the stroke does not show on the shared content";
    EXPECT_EQ(penPixels(seen.copy(stripAt.translated(-origin)), pen), 0)
        << "the canvas lies over the share bar's strip";
    EXPECT_EQ(penPixels(screenOf(toolsAt), pen), 0) << "the canvas lies over the annotation tools";
    pictures::expectImage(seen, QStringLiteral("stroke-under-the-bars"));

    // Stop sharing, as the user presses it on the strip.
    auto *stop = strip->findChild<QWidget *>(QStringLiteral("stopButton"));
    ASSERT_NE(stop, nullptr);
    ASSERT_NO_FATAL_FAILURE(pointAt(input, stop));
    IFOSTREL::LoopbackFostrel *mc = IFOSTREL::LoopbackFostrel::newest();
    ASSERT_NE(mc, nullptr);
    input.click(centreOf(stop));
    // The program's own events run meanwhile: the press reaches it there.
    EXPECT_TRUE(QTest::qWaitFor([&] { return mc->count("IndAssistVideoClose") > 0; }, kWait))
        << "Stop sharing never ended the share at the call server";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !share->isShareing(); }, kWait))
        << "the share bar stayed after Stop sharing";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !canvas->isVisible(); }, kWait))
        << "the canvas outlived the share";
}

// The captions arrow on the bar opens "Caption permission", the chair's
// choice of who may turn captions on: a dark menu just above the arrow with
// the current choice marked, which closes on a choice, Escape, a press
// elsewhere and the meeting's end. It was a tool window kept on top, which
// stayed over every window of the display (another user's too) until the
// program ended, unstyled and with no choice marked.
TEST_F(JolvernLooks, TheCaptionPermissionMenuMarksItsChoiceAndCloses)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    testsupport::XTestInput input;
    ASSERT_TRUE(input.ready()) << "no XTEST on the display";
    QWidget *arrow = m.ui->subtitle.moreButton();
    ASSERT_NE(arrow, nullptr);
    // The pointer onto the arrow first: the bar hides its buttons a while
    // after the pointer left it.
    const auto openMenu = [&]() -> RealTimeSubtitleLimitWgt * {
        pointAt(input, arrow);
        if (::testing::Test::HasFatalFailure())
            return nullptr;
        input.click(centreOf(arrow));
        auto *menu =
            qobject_cast<RealTimeSubtitleLimitWgt *>(m.ui->subtitle.getMoreHomePageWidget());
        if (!menu || !QTest::qWaitFor([&] { return menu->isVisible(); }, kWait) ||
            !QTest::qWaitForWindowExposed(menu, kWait))
            return nullptr;
        pictures::settle();
        return menu;
    };
    RealTimeSubtitleLimitWgt *menu = openMenu();
    ASSERT_NE(menu, nullptr) << "the captions arrow opened no menu";
    // Just above the arrow, the host's row marked as the room's choice.
    const QRect at = menu->frameGeometry();
    EXPECT_LT(at.bottom(), arrow->mapToGlobal(QPoint(0, 0)).y());
    EXPECT_EQ(at.left(), arrow->mapToGlobal(QPoint(0, 0)).x());
    EXPECT_FALSE(menu->hostIcon()->pixmap(Qt::ReturnByValue).isNull())
        << "the current choice is not marked";
    EXPECT_TRUE(menu->allIcon()->pixmap(Qt::ReturnByValue).isNull());
    const QImage seen = screenOf(at);
    // The menu's dark plate, not the plain style's light grey.
    EXPECT_LT(qGray(seen.pixel(seen.width() - 4, seen.height() / 2)), 64)
        << "the menu has no look of its own";
    pictures::expectImage(seen, QStringLiteral("caption-permission"));
    pictures::expectNoCutTexts(menu);

    // A choice: it reaches the call server and the menu closes.
    IFOSTREL::LoopbackFostrel *mc = IFOSTREL::LoopbackFostrel::newest();
    ASSERT_NE(mc, nullptr);
    const int changes = mc->count("CmdMCChangeTranslationPermission");
    input.click(centreOf(menu->allRow()));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return mc->count("CmdMCChangeTranslationPermission") > changes; }, kWait))
        << "the choice never reached the call server";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, kWait))
        << "a choice left the menu open";

    // Escape.
    ASSERT_NE(menu = openMenu(), nullptr);
    input.key("Escape");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, kWait))
        << "Escape left the menu open";

    // A press elsewhere (on the video).
    ASSERT_NE(menu = openMenu(), nullptr);
    QWidget *window = m.ui->meetingWindow();
    input.click(window->mapToGlobal(QPoint(window->width() / 2, window->height() / 3)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, kWait))
        << "a press elsewhere left the menu open";

    // The meeting's end.
    ASSERT_NE(menu = openMenu(), nullptr);
    Zq::RDaveVOPresenter::RFacadeResult ended;
    ended.bSuccess = true;
    m.engine->param()->roomCallBack->onRoomStateConfirm(ended, 5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, kWait))
        << "the menu outlived the meeting";
}

// The layout window's preview names what each cell of the current layout
// shows, where the video tiles show it; after a change on its change page to
// "4 panes" it named none ("Polling" in each cell) until the window was opened
// again, as nothing took the library's report of the new layout.
TEST_F(JolvernLooks, TheLayoutPreviewNamesTheCellsAfterAChange)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    auto *layout = dynamic_cast<Zq::RDaveVOView::LurmontComponent *>(m.engine->param()->layoutView);
    ASSERT_NE(layout, nullptr);
    ASSERT_NO_FATAL_FAILURE(click(layout->layoutButton()));
    MeetLayoutWidget *window = layout->layoutWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }, kWait));
    // Each tile's name, and whether the preview names it in the cell that
    // lies where the tile lies.
    const auto unnamedTiles = [&] {
        QStringList missing;
        RItemLayoutWidget *preview = window->layoutPanel()->previewItem();
        if (!preview)
            return QStringList{QStringLiteral("(no preview)")};
        for (const Zq::RDaveVOPresenter::RMeetingRect &tile :
             m.engine->param()->layoutSource->modeRects(10001)) {
            const QString name = QString::fromStdString(tile.userName);
            if (name.isEmpty())
                continue;
            bool found = false;
            for (QPushButton *cell : preview->buttons()) {
                const QPointF centre = cell->geometry().center();
                const QRectF where(tile.rect.rectF.x * preview->width(),
                                   tile.rect.rectF.y * preview->height(),
                                   tile.rect.rectF.width * preview->width(),
                                   tile.rect.rectF.height * preview->height());
                found |= cell->text() == name && where.contains(centre);
            }
            if (!found)
                missing << name;
        }
        return missing;
    };
    const auto cellTexts = [&] {
        QStringList texts;
        if (RItemLayoutWidget *preview = window->layoutPanel()->previewItem())
            for (QPushButton *cell : preview->buttons())
                texts.append(cell->text());
        return texts.join(QStringLiteral(" | ")).toStdString();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return unnamedTiles().isEmpty(); }, kWait))
        << "the preview does not name " << unnamedTiles().join(", ").toStdString()
        << " where their tiles are: " << cellTexts();

    // Change, then the layout of four cells.
    ASSERT_NO_FATAL_FAILURE(
        click(window->findChild<QWidget *>(QStringLiteral("changepushButton"))));
    changeLayoutPage *page = window->changePage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->isVisible(); }, kWait));
    RItemLayoutWidget *four = nullptr;
    for (QWidget *item : page->items())
        if (auto *candidate = qobject_cast<RItemLayoutWidget *>(item))
            if (candidate->layoutModel().layoutStyle == 4)
                four = candidate;
    ASSERT_NE(four, nullptr) << "no layout of four panes offered";
    QTest::mouseClick(four, Qt::LeftButton, {}, four->rect().center());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            RItemLayoutWidget *preview = window->layoutPanel()->previewItem();
            return window->isVisible() && window->layoutPanel()->isVisible() && preview &&
                   preview->layoutModel().layoutStyle == 4 && preview->buttons().size() == 4;
        },
        kWait))
        << "the preview never showed four panes";
    // The tiles in their new places, and each named there in the preview.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            int named = 0;
            for (const auto &tile : m.engine->param()->layoutSource->modeRects(10001))
                named += !tile.userName.empty();
            return named == 3 && unnamedTiles().isEmpty();
        },
        kWait))
        << "after the change the preview does not name " << unnamedTiles().join(", ").toStdString()
        << " where their tiles are: " << cellTexts();
    // Not compared as a picture: which peer takes which pane follows the
    // order the peers' pictures arrive in, which a loaded machine changes;
    // the names stand where their tiles are, checked above.
    pictures::settle();
    pictures::expectNoCutTexts(window);
}

// The statistics window, opened from the title bar's More menu as a user
// opens it, with the figures the meeting's media gives (the peers under the
// names the scene of scripts/run.sh gives them): every field shows its
// figure, nothing cut. Before, names and captions were cut ("Medium stre",
// "Ada Loopb..."), the received audio rows read "OPUS" alone, the sent audio
// read 48 kbit/s and no terminal, and the capture type and encoding were
// empty.
TEST_F(JolvernLooks, TheStatisticsShowEveryFigureUncut)
{
    if (pictures::runInChildren())
        return;
    m.scene = R"({"*": {"entry": "admit", "peers": [
        {"suid": 9001, "name": "Ada Loopback", "colour": "#d04040", "mic": true, "camera": true},
        {"suid": 9002, "name": "Bo Loopback", "colour": "#4060d0", "mic": false,
         "camera": true}]}})";
    ASSERT_NO_FATAL_FAILURE(open());
    auto *more =
        m.ui->meetingWindow()->titleBar()->findChild<QPushButton *>(QStringLiteral("btnMore"));
    ASSERT_NO_FATAL_FAILURE(click(more));
    QWidget *entry = m.ui->statistics.getHomePageButton(nullptr);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return entry->isVisible(); }, kWait))
        << "the title bar's menu offers no statistics";
    ASSERT_NO_FATAL_FAILURE(click(entry));
    Zq::RDaveVOView::RPanelRecvStreamInfo *stats = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            stats = m.ui->statistics.window();
            return stats && stats->isVisible();
        },
        kWait));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(stats, kWait));
    auto *general = stats->generalPage();
    auto *audio = stats->audioPage();
    auto *video = stats->videoPage();
    const auto valueOf = [&](const char *label, const char *caption) {
        const QString text = general->label(label)->text();
        const QString head =
            QCoreApplication::translate("Zq::RDaveVOView::RPanelRecvStreamInfo", caption);
        return text.startsWith(head) ? text.mid(head.size()).trimmed() : QString();
    };
    // A report with the pictures counted: what is sent and what both peers
    // send.
    const auto reported = [&] {
        return audio->recvRow(9001) && audio->recvRow(9002) &&
               video->sendRow(2)->columnText(2).toInt() > 0 &&
               !general->label("label_resolutionratio_Num")->text().isEmpty();
    };
    ASSERT_TRUE(QTest::qWaitFor(reported, kWait))
        << "no whole report came: audio of 9001 " << bool(audio->recvRow(9001)) << ", of 9002 "
        << bool(audio->recvRow(9002)) << ", high stream sent at "
        << video->sendRow(2)->columnText(2).toStdString() << ", capture type \""
        << valueOf("label_collectiontype", "collection type:").toStdString() << "\"";
    pictures::settle();

    // The capture, as the camera delivers it (the synthetic camera gives
    // YUY2, as a webcam mostly does).
    EXPECT_EQ(valueOf("label_collectiontype", "collection type:"), QStringLiteral("YUY2"));
    EXPECT_EQ(valueOf("label_encodingtype", "encoding type:"), QStringLiteral("H264"));
    // The audio sent, under the own terminal, at the coder's rate.
    Zq::RDaveVOView::RPanelStatisticAudioItem *sent = audio->sendRow();
    EXPECT_EQ(sent->columnText(1), QStringLiteral("OPUS"));
    EXPECT_EQ(sent->columnText(2), QStringLiteral("32"));
    EXPECT_EQ(sent->columnText(5).toLongLong(),
              Zq::RDaveVOPresenter::RDaveVOContext::instance().localUserId());
    // Each peer's audio by name.
    EXPECT_EQ(audio->recvRow(9001)->columnText(1), QStringLiteral("Ada Loopback (OPUS)"));
    EXPECT_EQ(audio->recvRow(9002)->columnText(1), QStringLiteral("Bo Loopback (OPUS)"));
    EXPECT_EQ(audio->recvRow(9001)->columnText(2), QStringLiteral("32"));

    // Every page whole, in both languages at both ratios; the figures move,
    // so the pictures are kept to look at rather than compared.
    const QString folder = QStringLiteral(QUENLOR_PICTURES_OUT) +
                           QStringLiteral("/JolvernLooks.TheStatisticsShowEveryFigureUncut/");
    QDir().mkpath(folder);
    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        stats->setCurrentTab(tab);
        pictures::settle();
        const QImage page = pictures::grabWindow(stats);
        page.save(folder + QStringLiteral("statistics-%1-%2-%3.png")
                               .arg(tab)
                               .arg(pictures::language(), pictures::ratio()));
        pictures::expectNoCutTexts(stats);
        // Nothing of the page lies below the window's bottom.
        QWidget *content = stats->findChild<QStackedWidget *>()->currentWidget();
        for (auto *label : content->findChildren<QLabel *>()) {
            if (!label->isVisibleTo(content) || label->text().isEmpty())
                continue;
            EXPECT_LE(label->mapTo(stats, QPoint(0, label->height())).y(), stats->height())
                << label->objectName().toStdString() << " lies below the window";
        }
    }
}

// The share window placed anew (the presenter's rtc_show for the area the
// share now covers) takes all it keeps along: the annotation tools 140
// pixels below the area's top, the canvas and the frame over the area, the
// share bar on the shared screen's top edge. It moved the bar alone.
TEST_F(JolvernLooks, TheShareWindowsMoveTakesTheFrameTheToolsAndTheCanvas)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(m.shareFirstScreen());
    Zq::RDaveVOView::PelmarkShareWindow *share = m.ui->shareWindow();
    auto *control = share->shareBar()->controlToolbar();
    ASSERT_NO_FATAL_FAILURE(click(control->buttonOf(PelmarkShareControlBar::eMark)));
    Zq::RDaveVOView::RGraphicsMark *canvas = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            canvas = share->marks()->graphicsMark();
            return canvas && canvas->isVisible() && share->marks()->markControlWidget() &&
                   share->marks()->markControlWidget()->isVisible();
        },
        kWait))
        << "Annotate opened no canvas";
    QWidget *tools = share->marks()->markControlWidget();
    QWidget *toolBar = share->marks()->markContrlToolBar();
    ASSERT_NE(share->frame(), nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect area(screen.x() + 40, screen.y() + 60, screen.width() - 80, screen.height() - 100);
    share->rtc_show(area.x(), area.y(), area.width(), area.height());
    pictures::settle();
    // The bar goes back to the shared screen's top edge as the window
    // shows its pieces again.
    EXPECT_EQ(control->y(), screen.y());
    EXPECT_EQ(tools->y(), area.y() + 140) << "the annotation tools stayed";
    EXPECT_EQ(toolBar->y(), tools->y()) << "the tools' bar did not follow them";
    EXPECT_EQ(tools->x() + tools->width() / 2, screen.x() + screen.width() / 2);
    EXPECT_EQ(canvas->pos(), area.topLeft()) << "the canvas stayed";
    ASSERT_NE(share->frame(), nullptr);
    EXPECT_EQ(share->frame()->geometry(), area) << "the frame stayed";
    // On the screen: the frame's green border round the area.
    const QImage seen = screenOf(screen);
    const QColor border = seen.pixelColor(area.left() + 1, area.center().y());
    EXPECT_GT(border.green(), 150) << "no frame at the area's left edge";
    EXPECT_LT(border.red(), 160);
    seen.save(QStringLiteral(QUENLOR_PICTURES_OUT) +
              QStringLiteral("/JolvernLooks.TheShareWindowsMove-%1-%2.png")
                  .arg(pictures::language(), pictures::ratio()));
}

} // namespace
