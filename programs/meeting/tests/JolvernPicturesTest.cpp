// The meeting window and the windows it opens, made by Jolvern's own set-up
// in a loopback meeting with the scene's two peers and the user its chair,
// each checked by its picture and for texts that do not fit, in English and
// Chinese at both screen ratios. The catalogue is chosen as the program
// chooses it, by the language its settings file stores. The peers' camera
// pictures move: every video tile's inside is painted one grey before the
// comparison, its frame and name drawn again over the grey.
#include "meetingui/annotation/PelmarkShareMarkControl.h"
#include "meetingui/annotation/RGraphicsMark.h"
#include "meetingui/annotation/RShareMarkController.h"
#include "meetingui/chat/GIRChatMainWidget.h"
#include "meetingui/chat/RSignMainWidget.h"
#include "meetingui/chat/RVoteMainWidget.h"
#include "meetingui/chat/RealTimeSubTitleWgt.h"
#include "meetingui/layout/LurmontComponent.h"
#include "meetingui/layout/MeetLayoutWidget.h"
#include "meetingui/layout/RItemLayoutWidget.h"
#include "meetingui/layout/changeLayoutPage.h"
#include "meetingui/mainwindow/MeetingWindowFiles.h"
#include "meetingui/mainwindow/RContextMenu.h"
#include "meetingui/mainwindow/RFullScreenTopWidget.h"
#include "meetingui/mainwindow/RFullTitleBarWidget.h"
#include "meetingui/mainwindow/RLiveWidget.h"
#include "meetingui/mainwindow/RModeratorManageMoreMenu.h"
#include "meetingui/mainwindow/RPanelLeaveMeeting.h"
#include "meetingui/mainwindow/RTitleBarWidget.h"
#include "meetingui/mainwindow/RTransitionWidget.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/participants/RPanelAttendeesManage.h"
#include "meetingui/presenters/RMeetingLayoutSource.h"
#include "meetingui/settings/Acquen.h"
#include "meetingui/settings/RAudioComponent.h"
#include "meetingui/settings/RAudioDeviceMenu.h"
#include "meetingui/settings/RPanelRecvStreamInfo.h"
#include "meetingui/settings/RPanelStatisticsSynopsisPage.h"
#include "meetingui/settings/RVideoComponent.h"
#include "meetingui/settings/RVideoDeviceMenu.h"
#include "meetingui/settings/SystemSettingGraphicButton.h"
#include "meetingui/sharewindow/PelmarkShareBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareControlBar.h"
#include "meetingui/sharewindow/PelmarkShareTopBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareWindow.h"
#include "meetingui/sharing/PelmarkShareLimitWgt.h"
#include "meetingui/sharing/RApplyShareAppWork.h"
#include "meetingui/sharing/RApplyShareTile.h"
#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/RTipWidget.h"
#include "platform/mediasdk/EmvarinAudioControl.h"
#include "programs/meeting/tests/JoinedMeeting.h"
#include "render/ROpenglRenderLabel.h"
#include "render/RRazUvodaRender.h"
#include "render/RRazUvodaRenderChannel.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "testsupport/GtestWait.h"
#include "testsupport/Pictures.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPainter>
#include <QPair>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTranslator>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace pictures = testsupport::pictures;
using meetingtest::iconOf;
using Zq::RDaveVOView::PelmarkShareLimitWgt;

namespace {

const QColor kBlank(0x80, 0x80, 0x80);

// Every shown video tile of the program's windows: the render library's
// overlay over one stream, which holds the stream's frame and name.
QList<Zq::ROpenglRenderLabel *> shownTiles()
{
    QList<Zq::ROpenglRenderLabel *> tiles;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        for (auto *tile : top->findChildren<Zq::ROpenglRenderLabel *>())
            if (tile->isVisible() && tile->width() > 0 && tile->height() > 0)
                tiles.append(tile);
    }
    return tiles;
}

// `image` shows the screen from `origin` (global) on: each tile's inside
// painted grey and the tile's overlay (frame, name, microphone) drawn again;
// the tiles named in `kept` (a still picture of their own) stay.
QImage blankTiles(QImage image, const QPoint &origin, const QStringList &kept = {})
{
    QPainter painter(&image);
    for (Zq::ROpenglRenderLabel *tile : shownTiles()) {
        if (kept.contains(QString::fromStdString(tile->item(Zq::RenderItem::eNickName).value())))
            continue;
        const QPoint at = tile->mapToGlobal(QPoint(0, 0)) - origin;
        painter.fillRect(QRect(at, tile->size()), kBlank);
        tile->render(&painter, at, QRegion(), QWidget::DrawChildren);
    }
    return image;
}

// The screen's own pixels of `region` (global), as the display shows them:
// a translucent window that the display does not blend comes out black
// there, which the window's own drawing (QWidget::grab) would hide. The
// video under and beside the windows in `shown` is blanked; those windows
// stay as the screen shows them.
QImage screenWithTilesBlanked(QRect region, const QList<QWidget *> &shown,
                              const QStringList &keptTiles = {})
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (shown.value(0) && shown.value(0)->screen())
        screen = shown.value(0)->screen();
    region &= screen->geometry();
    pictures::settle();
    QImage image = screen->grabWindow(0, region.x(), region.y(), region.width(), region.height())
                       .toImage()
                       .convertToFormat(QImage::Format_RGB32);
    QList<QPair<QPoint, QImage>> kept;
    for (QWidget *window : shown) {
        const QRect at = window->frameGeometry().translated(-region.topLeft());
        kept.append({at.topLeft(), image.copy(at)});
    }
    image = blankTiles(image, region.topLeft(), keptTiles);
    QPainter painter(&image);
    for (const auto &piece : kept)
        painter.drawImage(piece.first, piece.second);
    return image;
}

// The share of the screen's pixels under `widget` that are bright.
double brightPixels(QWidget *widget)
{
    const QRect at(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    const QImage shot =
        widget->screen()->grabWindow(0, at.x(), at.y(), at.width(), at.height()).toImage();
    int bright = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            bright += qGray(shot.pixel(x, y)) > 160;
    return shot.isNull() ? 0.0 : double(bright) / (shot.width() * shot.height());
}

// Each menu arrow of `bar` (the object name of the arrow, then of the
// button whose menu it opens) beside that button's picture, centred on it.
void expectArrowsBesideTheirPictures(QWidget *bar,
                                     const QList<QPair<const char *, const char *>> &arrows)
{
    const auto twiceCentre = [](QWidget *button) {
        auto *picture = button->findChild<QLabel *>(QStringLiteral("picLabel"));
        if (!picture)
            return -1;
        return 2 * picture->mapToGlobal(QPoint(0, 0)).y() + picture->height();
    };
    for (const auto &pair : arrows) {
        auto *arrow = bar->findChild<QWidget *>(QLatin1String(pair.first));
        auto *button = bar->findChild<QWidget *>(QLatin1String(pair.second));
        ASSERT_NE(arrow, nullptr) << pair.first;
        ASSERT_NE(button, nullptr) << pair.second;
        EXPECT_LE(qAbs(twiceCentre(arrow) - twiceCentre(button)), 2)
            << pair.first << "'s picture is not level with " << pair.second << "'s";
        EXPECT_GE(arrow->mapToGlobal(QPoint(0, 0)).x(),
                  button->mapToGlobal(QPoint(button->width(), 0)).x())
            << pair.first;
    }
}

// Jolvern's catalogue for the language its settings file stores.
QString storedLanguage(const QString &settingsFile)
{
    QSettings settings(settingsFile, QSettings::IniFormat);
    const QString language = settings.value(QStringLiteral("/Language/currentLanguage")).toString();
    return language.contains(QLatin1String("zh")) ? QStringLiteral("zh_CN")
                                                  : QStringLiteral("en_CN");
}

struct JolvernPictures : ::testing::Test
{
    meetingtest::JoinedMeeting m;
    QTranslator translator;

    // The program's settings beside it (the child's language, the sign-in
    // button on the bar, and `buttons`' further bar buttons), the catalogue
    // the program chooses by them, and the room joined to its main page.
    void open(const QStringList &buttons = {})
    {
        ASSERT_NO_FATAL_FAILURE(prepare(buttons));
        ASSERT_NO_FATAL_FAILURE(m.join());
        ASSERT_NO_FATAL_FAILURE(settleOnMainPage());
    }

    void prepare(const QStringList &buttons = {})
    {
        // The pictures show the same two devices whatever the machine has.
        emvarin::useLoopbackAudioDevices();
        ASSERT_TRUE(m.meeting.dir.isValid());
        ASSERT_TRUE(QDir(m.meeting.dir.path()).mkpath(QStringLiteral("config")));
        const QString ini = m.meeting.dir.filePath(QStringLiteral("config/davevo.ini"));
        {
            QSettings settings(ini, QSettings::IniFormat);
            settings.setValue(QStringLiteral("/Language/currentLanguage"),
                              pictures::languageSetting());
            settings.setValue(QStringLiteral("/TestControlBtn/BtnSign"), true);
            for (const QString &button : buttons)
                settings.setValue(QStringLiteral("/TestControlBtn/") + button, true);
            // The encoding levels as the program ships them.
            QSettings shipped(QStringLiteral(QUENLOR_SHIPPED_SETTINGS), QSettings::IniFormat);
            shipped.setIniCodec("UTF-8");
            settings.setIniCodec("UTF-8");
            for (const QString &group :
                 {QStringLiteral("videoencodelevel"), QStringLiteral("videoencodelevelEn")}) {
                shipped.beginGroup(group);
                const QStringList keys = shipped.childKeys();
                ASSERT_FALSE(keys.isEmpty()) << "no " << group.toStdString() << " shipped";
                for (const QString &key : keys)
                    settings.setValue(group + QLatin1Char('/') + key, shipped.value(key));
                shipped.endGroup();
            }
        }
        const QString folder =
            QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) + QStringLiteral("/translations/");
        ASSERT_TRUE(translator.load(QStringLiteral("Mivarex_") + storedLanguage(ini), folder))
            << "no catalogue in " << folder.toStdString();
        QCoreApplication::installTranslator(&translator);
    }

    void settleOnMainPage()
    {
        window()->move(0, 0);
        // The pointer on the bar first: the bar's buttons hide 3 s after the
        // last activity away from it, which a loaded machine's join can
        // outlast before the buttons were ever seen.
        restPointer();
        // The window's content: the bar's buttons placed and the peers'
        // tiles named.
        QWidget *share = m.ui->share.getHomePageButton(nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return share->isVisible(); }, 30000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return namedTiles() >= 2; }, 30000))
            << "the peers' tiles never showed their names";
        restPointer();
    }

    void TearDown() override { QCoreApplication::removeTranslator(&translator); }

    Zq::RDaveVOView::RMainWindow *window() const { return m.ui->meetingWindow(); }

    static int namedTiles()
    {
        int named = 0;
        for (Zq::ROpenglRenderLabel *tile : shownTiles()) {
            const std::string name = tile->item(Zq::RenderItem::eNickName).value();
            named += name == "Ada" || name == "Bo";
        }
        return named;
    }

    // The pointer on the bar, between its groups: the bar stays shown and
    // its buttons in their resting look.
    void restPointer()
    {
        auto *bar = m.bar();
        QCursor::setPos(bar->mapToGlobal(QPoint(bar->width() * 22 / 100, bar->height() / 2)));
        pictures::settle();
    }

    void click(QWidget *button)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return button->isVisible(); }, 30000))
            << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    static void waitShown(QWidget *widget)
    {
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return widget->isVisible(); }, 30000))
            << widget->metaObject()->className();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget->window(), ::testsupport::kWaitLimitMs));
    }

    // The meeting window's picture with its tiles blanked but those named
    // in `kept`, and the bars floating over the video (`over`) drawn again
    // over the blanked tiles.
    void expectWindow(const QString &name, const QStringList &kept = {},
                      const QList<QWidget *> &over = {})
    {
        restPointer();
        QImage image =
            blankTiles(pictures::grabWindow(window()), window()->mapToGlobal(QPoint(0, 0)), kept);
        {
            QPainter painter(&image);
            for (QWidget *bar : over)
                if (bar && bar->isVisible())
                    bar->render(&painter, bar->mapTo(window(), QPoint(0, 0)), QRegion(),
                                QWidget::DrawChildren);
        }
        pictures::expectImage(image, name);
        pictures::expectNoCutTexts(window());
    }

    // The screen under the meeting window and what is open beside it
    // (a menu, a panel of its own), tiles blanked, what is open as the
    // screen shows it.
    void expectScreen(const QString &name, QWidget *opened)
    {
        restPointer();
        QRect region = window()->frameGeometry();
        QList<QWidget *> shown;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            const Qt::WindowType type = top->windowType();
            if (top->isVisible() && top != window() &&
                (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Tool ||
                 top->parentWidget() == window())) {
                region |= top->frameGeometry();
                shown.append(top);
            }
        }
        if (!shown.contains(opened->window()))
            shown.append(opened->window());
        pictures::expectImage(screenWithTilesBlanked(region, shown), name);
        pictures::expectNoCutTexts(opened);
    }

    // The Share button clicked as a user clicks it, and the chooser it opens.
    void openChooser(Zq::RDaveVOView::RApplyShareWidget *&chooser)
    {
        ASSERT_NO_FATAL_FAILURE(open());
        ASSERT_NO_FATAL_FAILURE(click(m.ui->share.getHomePageButton(nullptr)));
        chooser = m.ui->share.chooser();
        ASSERT_NO_FATAL_FAILURE(waitShown(chooser));
    }

    // How many pixels of `image` are the kit's button blue.
    static int kitBlue(const QImage &image)
    {
        int blue = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                blue += image.pixelColor(x, y) == QColor(0x1D, 0x90, 0xFF);
        return blue;
    }

    // The Vote button clicked as a user clicks it, and the service's answer
    // to the window's request for the list (`json`) handed over.
    void openVotes(const char *json, RVoteMainWidget *&votes)
    {
        ASSERT_NO_FATAL_FAILURE(open({QStringLiteral("BtnVote")}));
        ASSERT_NO_FATAL_FAILURE(click(m.ui->vote.button()));
        votes = m.ui->vote.window();
        ASSERT_NO_FATAL_FAILURE(waitShown(votes));
        rudvane::RVoteList list;
        list.json = json;
        m.ui->vote.onVoteList(rudvane::RResult(), list);
        pictures::settle();
    }

    // The chair's share settings, opened by the arrow beside the Share
    // button as a user opens it, placed just above its button, left edges
    // aligned, inside the meeting window.
    void openShareSettings(PelmarkShareLimitWgt *&panel)
    {
        ASSERT_NO_FATAL_FAILURE(click(m.ui->share.moreButton()));
        panel = qobject_cast<PelmarkShareLimitWgt *>(m.ui->share.getMoreHomePageWidget());
        ASSERT_NO_FATAL_FAILURE(waitShown(panel));
        restPointer();
        expectAboveItsButton(panel);
    }

    void expectAboveItsButton(QWidget *panel)
    {
        QWidget *arrow = m.ui->share.moreButton();
        const QRect button(arrow->mapToGlobal(QPoint(0, 0)), arrow->size());
        const QRect at = panel->frameGeometry();
        EXPECT_LT(at.bottom(), button.top());
        EXPECT_EQ(at.left(), button.left());
        EXPECT_TRUE(window()->frameGeometry().contains(at));
    }

    // The screen's pixels of the share settings and what is open over them,
    // with the bar's share buttons below.
    void expectShareSettings(const QString &name, const QList<QWidget *> &shown)
    {
        QWidget *arrow = m.ui->share.moreButton();
        QWidget *share = m.ui->share.getHomePageButton(nullptr);
        QRect region = QRect(arrow->mapToGlobal(QPoint(0, 0)), arrow->size()) |
                       QRect(share->mapToGlobal(QPoint(0, 0)), share->size());
        for (QWidget *w : shown)
            region |= w->frameGeometry();
        pictures::expectImage(screenWithTilesBlanked(region, shown), name);
        for (QWidget *w : shown)
            pictures::expectNoCutTexts(w);
    }
};

} // namespace

TEST_F(JolvernPictures, TheMainPageWithThePeers)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    expectArrowsBesideTheirPictures(
        m.bar(),
        {{"btnAudioMore", "btnMute"}, {"btnVideoMore", "btnVideo"}, {"btnShareMore", "btnShare"}});
    expectWindow(QStringLiteral("main"));
}

// The pointer resting on the video away from the bar: 3 s on, the bar's
// buttons hide. The bar keeps its place under the video, and that place
// reads as the video's black on the screen, no white band left under it.
TEST_F(JolvernPictures, TheBarsPlaceOnceItsButtonsHide)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    QWidget *area = window()->centreWidget();
    ASSERT_NE(area, nullptr);
    auto *bar = m.bar();
    // Beside the tiles, at the video area's left edge.
    QCursor::setPos(area->mapToGlobal(QPoint(2, area->height() / 2)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->toolbar()->isHidden(); }, 30000))
        << "the bar's buttons never hid";
    pictures::settle();
    EXPECT_TRUE(bar->isVisible()) << "outside full screen the bar keeps its place";
    EXPECT_LT(brightPixels(bar), 0.01) << "the bar's place is drawn as an empty band";
    pictures::expectImage(
        blankTiles(pictures::grabWindow(window()), window()->mapToGlobal(QPoint(0, 0))),
        QStringLiteral("bar-hidden"));
    // A skin installed instead of the built-in sheet gives the bar and its
    // frame a light colour of its own: the place still reads as the
    // video's black.
    window()->setStyleSheet(
        QStringLiteral("#RMainControlBarWidget { background: #E8F0FF; border-top: 1px solid "
                       "#C0C8D0; } #MinControlframe { background: #F4F8FF; }"));
    pictures::settle();
    ASSERT_TRUE(bar->toolbar()->isHidden());
    EXPECT_LT(brightPixels(bar), 0.01) << "the skin's colour shows in the bar's place";
}

// The arrows beside Microphone and Video open the device menus: white, in
// the look of the meeting's other menus, every entry inside the menu and
// every text whole.
TEST_F(JolvernPictures, TheDeviceMenus)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    const struct
    {
        QWidget *arrow;
        std::function<QWidget *()> menu;
        const char *picture;
    } cases[] = {
        {m.ui->audio.moreButton(), [&] { return static_cast<QWidget *>(m.ui->audio.deviceMenu()); },
         "microphone-menu"},
        {m.ui->video.moreButton(), [&] { return static_cast<QWidget *>(m.ui->video.deviceMenu()); },
         "camera-menu"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.picture);
        ASSERT_NO_FATAL_FAILURE(click(c.arrow));
        QWidget *menu = c.menu();
        ASSERT_NO_FATAL_FAILURE(waitShown(menu));
        pictures::settle();
        // White under the section title, not the plain style's grey.
        const QImage drawn = menu->grab().toImage();
        const QPoint corner(menu->width() - 4, 4);
        EXPECT_EQ(drawn.pixelColor(corner * drawn.devicePixelRatio()), QColor(Qt::white));
        for (QWidget *child : menu->findChildren<QWidget *>()) {
            if (!child->isVisibleTo(menu)) {
                continue;
            }
            const QRect at(child->mapTo(menu, QPoint(0, 0)), child->size());
            EXPECT_TRUE(menu->rect().contains(at))
                << child->objectName().toStdString() << " " << at.x() << "," << at.y() << " "
                << at.width() << "x" << at.height() << " in a menu " << menu->width() << " wide";
        }
        expectScreen(QString::fromLatin1(c.picture), menu);
        menu->hide();
    }
}

// The chair's More menu's "Start live broadcast": the dialog in the look of
// the meeting's panels, a white body, boxed fields, the kit's check boxes
// and its blue Open button (enabled by a title, a host and a public live).
TEST_F(JolvernPictures, TheLiveBroadcastDialog)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(prepare());
    Zq::RDaveVOView::RLiveWidget live(nullptr);
    auto *title = live.findChild<QLineEdit *>(QStringLiteral("projectLineEdit"));
    auto *host = live.findChild<QLineEdit *>(QStringLiteral("OwnerLineEdit"));
    auto *open = live.findChild<QPushButton *>(QStringLiteral("livePButton"));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(host, nullptr);
    ASSERT_NE(open, nullptr);
    live.show();
    ASSERT_NO_FATAL_FAILURE(waitShown(&live));
    QTest::keyClicks(title, QStringLiteral("Weekly review"));
    QTest::keyClicks(host, QStringLiteral("Alice"));
    auto *shared = live.findChild<QWidget *>(QStringLiteral("checkBox_public"));
    ASSERT_NE(shared, nullptr);
    QTest::mouseClick(shared, Qt::LeftButton, {}, QPoint(8, shared->height() / 2));
    ASSERT_TRUE(open->isEnabled());
    QCursor::setPos(live.mapToGlobal(QPoint(live.width() / 2, live.height() + 40)));
    pictures::settle();
    const QImage drawn = live.grab().toImage();
    const QPoint body(live.width() / 40, live.height() / 2);
    EXPECT_EQ(drawn.pixelColor(body * drawn.devicePixelRatio()), QColor(Qt::white))
        << "the body is the plain style's grey";
    const QImage button = open->grab().toImage();
    EXPECT_GT(kitBlue(button), button.width() * button.height() / 2)
        << "the Open button is not the kit's blue";
    // One left edge for every field, whatever the captions' widths in this
    // language.
    const auto left = [&](QWidget *w) { return w->mapTo(&live, QPoint(0, 0)).x(); };
    for (const char *name : {"OwnerLineEdit", "checkBox_public", "frame"}) {
        auto *field = live.findChild<QWidget *>(QLatin1String(name));
        ASSERT_NE(field, nullptr) << name;
        EXPECT_EQ(left(field), left(title)) << name << " starts elsewhere than the title";
    }
    pictures::expectPicture(&live, QStringLiteral("live-broadcast"));
    pictures::expectNoCutTexts(&live);
}

TEST_F(JolvernPictures, MutedWithTheCameraOff)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    QWidget *mic = m.ui->audio.muteButton();
    QWidget *camera = m.ui->video.cameraButton();
    for (QWidget *b : {mic, camera}) {
        const QString off = b == mic ? "meeting-mic-off" : "meeting-camera-off";
        if (iconOf(b) != off) {
            ASSERT_NO_FATAL_FAILURE(click(b));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return iconOf(b) == off; }, 30000));
    }
    expectWindow(QStringLiteral("muted"));
}

TEST_F(JolvernPictures, TheParticipantsPanel)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(click(m.ui->participants.getHomePageButton(nullptr)));
    QWidget *panel = m.ui->participants.existingPanel();
    ASSERT_NO_FATAL_FAILURE(waitShown(panel));
    pictures::expectPicture(panel, QStringLiteral("participants"));
    pictures::expectNoCutTexts(panel);
}

TEST_F(JolvernPictures, TheChat)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(click(m.ui->chat.button()));
    QWidget *chat = m.ui->chat.dialog();
    ASSERT_NO_FATAL_FAILURE(waitShown(chat));
    pictures::expectPicture(chat->window(), QStringLiteral("chat"));
    pictures::expectNoCutTexts(chat->window());
}

TEST_F(JolvernPictures, TheLeavePanel)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(click(window()->leaveButton()));
    QWidget *panel = window()->leavePanel();
    ASSERT_NO_FATAL_FAILURE(waitShown(panel));
    expectScreen(QStringLiteral("leave"), panel);
}

TEST_F(JolvernPictures, TheChairsMoreMenu)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(click(m.ui->moderator.button()));
    QWidget *menu = m.ui->moderator.menu();
    ASSERT_NO_FATAL_FAILURE(waitShown(menu));
    expectScreen(QStringLiteral("more-menu"), menu);
}

// The tile menu, opened by a right click on Ada's tile as the window system
// delivers it: the program's menu look (white, a hairline edge, flat
// entries), not plain grey push buttons.
TEST_F(JolvernPictures, TheTileMenu)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    QWidget *area = window()->centreWidget();
    ASSERT_NE(area, nullptr);
    Zq::ROpenglRenderLabel *ada = nullptr;
    for (Zq::ROpenglRenderLabel *tile : shownTiles())
        if (tile->item(Zq::RenderItem::eNickName).value() == "Ada")
            ada = tile;
    ASSERT_NE(ada, nullptr);
    const QPoint at = area->mapFromGlobal(ada->mapToGlobal(ada->rect().center()));
    QWindow *handle = window()->windowHandle();
    const QPoint inTop = area->mapTo(window(), at);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (window()->contextMenu() && window()->contextMenu()->isVisible())
                return true;
            QTest::mousePress(handle, Qt::RightButton, Qt::NoModifier, inTop);
            QTest::mouseRelease(handle, Qt::RightButton, Qt::NoModifier, inTop);
            return false;
        },
        30000))
        << "no menu opened on Ada's tile";
    QWidget *menu = window()->contextMenu();
    ASSERT_NO_FATAL_FAILURE(waitShown(menu));
    // The pointer on the menu's edge, beside its entries: the menu closes
    // itself 3 s after it showed unless the pointer is on it.
    QCursor::setPos(menu->mapToGlobal(QPoint(0, 0)));
    // The entries draw no button face of their own: the menu's white shows
    // beside each entry's text.
    pictures::settle();
    const QImage shot = pictures::grabWindow(menu);
    for (QPushButton *entry : menu->findChildren<QPushButton *>()) {
        if (entry->isHidden())
            continue;
        const QPoint right = entry->mapTo(menu, QPoint(entry->width() - 4, entry->height() / 2));
        EXPECT_EQ(shot.pixelColor(right * shot.devicePixelRatio()), QColor(Qt::white))
            << entry->text().toStdString() << " is drawn as a push button";
    }
    expectScreen(QStringLiteral("tile-menu"), menu);
}

TEST_F(JolvernPictures, TheSignInWindow)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(click(m.ui->sign.button()));
    QWidget *sign = m.ui->sign.window();
    ASSERT_NO_FATAL_FAILURE(waitShown(sign));
    // The window activates itself as it shows, which gives its first tab the
    // keyboard focus and its focus frame: on a loaded machine the
    // activation could come after the picture, which then lacked the frame.
    ASSERT_TRUE(QTest::qWaitForWindowActive(sign, ::testsupport::kWaitLimitMs));
    pictures::expectPicture(sign, QStringLiteral("sign-in"));
    pictures::expectNoCutTexts(sign);
}

TEST_F(JolvernPictures, TheLayoutWindow)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    auto *layout = dynamic_cast<Zq::RDaveVOView::LurmontComponent *>(m.engine->param()->layoutView);
    ASSERT_NE(layout, nullptr);
    ASSERT_NO_FATAL_FAILURE(click(layout->layoutButton()));
    QWidget *dialog = layout->layoutWindow();
    ASSERT_NO_FATAL_FAILURE(waitShown(dialog));
    // On the screen, not only in the window's own drawing: the body white
    // beside the buttons (a translucent window on a desktop without a
    // compositor showed black there).
    pictures::settle();
    const QImage screen = pictures::grabScreenRegion(dialog);
    const QPoint body(dialog->width() / 20, dialog->height() / 2);
    EXPECT_EQ(screen.pixelColor(body * screen.devicePixelRatio()), QColor(Qt::white))
        << "the body at " << body.x() << "," << body.y() << " on the screen";
    // The preview's cells name whom they show, as the tiles do, not all
    // "Rotation".
    QStringList cells;
    for (auto *item : dialog->findChildren<RItemLayoutWidget *>())
        for (auto *cell : item->findChildren<QPushButton *>())
            cells << cell->text();
    for (const char *name : {"me", "Ada", "Bo"})
        EXPECT_TRUE(cells.contains(QLatin1String(name)))
            << name << " has no cell: " << cells.join(QLatin1Char(',')).toStdString();
    pictures::expectPicture(dialog, QStringLiteral("layout"));
    pictures::expectNoCutTexts(dialog);
}

TEST_F(JolvernPictures, TheSettingsDialog)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    // The host's request, over the meeting window.
    const QRect at = window()->geometry();
    m.engine->showSettingPage(at.x(), at.y(), at.width(), at.height(), true);
    Acquen *dialog = m.ui->deviceSetting.dialog();
    ASSERT_NO_FATAL_FAILURE(waitShown(dialog));
    // One size in every language, inside the screen.
    const QRect screen = dialog->screen()->geometry();
    EXPECT_LE(dialog->width(), screen.width());
    EXPECT_LE(dialog->height(), screen.height());
    // Each page as its tab opens it.
    struct Page
    {
        Acquen::eSettingPageType type;
        const char *picture;
    };
    const Page pages[] = {{Acquen::ePageGeneral, "settings"},
                          {Acquen::ePageAudio, "settings-audio"},
                          {Acquen::ePageVideo, "settings-video"},
                          {Acquen::ePageShare, "settings-sharing"}};
    const QSize size = dialog->size();
    for (const Page &page : pages) {
        SCOPED_TRACE(page.picture);
        QWidget *tab = dialog->tabButton(page.type);
        ASSERT_NO_FATAL_FAILURE(click(tab));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return dialog->currentPage() == int(page.type); }, 30000));
        pictures::settle();
        EXPECT_EQ(dialog->size(), size) << "the dialog changed its size with the page";
        // The camera's preview moves, like the tiles: painted one grey.
        QImage image = pictures::grabWindow(dialog);
        {
            QPainter painter(&image);
            for (QWidget *preview : dialog->findChildren<QWidget *>(QStringLiteral("widget_local")))
                if (preview->isVisible())
                    painter.fillRect(QRect(preview->mapTo(dialog, QPoint(0, 0)), preview->size()),
                                     kBlank);
        }
        pictures::expectImage(image, QString::fromLatin1(page.picture));
        pictures::expectNoCutTexts(dialog);
    }
}

// The chair's share settings, opened by the arrow beside the Share button as
// a user opens it: the screen's own pixels under the panel (without a
// compositing manager a translucent panel shows black there, which the
// panel's own drawing would hide), with the bar's share buttons below it.
TEST_F(JolvernPictures, TheShareSettingsPopUp)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    PelmarkShareLimitWgt *panel = nullptr;
    ASSERT_NO_FATAL_FAILURE(openShareSettings(panel));
    expectShareSettings(QStringLiteral("share-settings"), {panel});
}

// Its duration entry clicked: the list of durations over the panel, both as
// the screen shows them.
TEST_F(JolvernPictures, TheShareSettingsDurationList)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    PelmarkShareLimitWgt *panel = nullptr;
    ASSERT_NO_FATAL_FAILURE(openShareSettings(panel));
    QWidget *entry = panel->findChild<QWidget *>(QStringLiteral("le_comboxtime"));
    ASSERT_NO_FATAL_FAILURE(click(entry));
    QWidget *list = panel->timeSelect();
    ASSERT_NO_FATAL_FAILURE(waitShown(list));
    restPointer();
    EXPECT_TRUE(window()->frameGeometry().contains(list->frameGeometry()));
    expectShareSettings(QStringLiteral("share-settings-durations"), {panel, list});
}

// While a share runs: the permissions, the duration and the watermark shown
// but not to be changed, and the button that stops the share below them.
TEST_F(JolvernPictures, TheShareSettingsWhileSharing)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    PelmarkShareLimitWgt *panel = nullptr;
    ASSERT_NO_FATAL_FAILURE(openShareSettings(panel));
    // The state the share component hands the shown panel when the share
    // manager reports a share (no screen is captured here).
    panel->setSharingState(true);
    QWidget *stop = panel->findChild<QWidget *>(QStringLiteral("Btn_CancleShare"));
    ASSERT_NE(stop, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stop->isVisible(); }, 30000));
    restPointer();
    expectAboveItsButton(panel);
    expectShareSettings(QStringLiteral("share-settings-sharing"), {panel});
}

// A small box the meeting opens from the participants panel or the chat:
// over the meeting window, centred on it, as the screen shows it (a box
// behind the window or drawn black fails the picture).
static void expectCentredOn(QWidget *box, QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect at = box->frameGeometry();
    EXPECT_TRUE(frame.contains(at));
    EXPECT_LE((at.center() - frame.center()).manhattanLength(), 2);
}

// A peer's raised hand asks the chair.
TEST_F(JolvernPictures, TheRaisedHandRequest)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    IFOSTREL::LoopbackFostrel *mc = IFOSTREL::LoopbackFostrel::newest();
    ASSERT_NE(mc, nullptr);
    int ada = 0;
    for (const IFOSTREL::TermRecord &t : mc->bots())
        if (t.suid == 9001)
            ada = t.termid;
    ASSERT_NE(ada, 0);
    mc->botHandUp(ada, true);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            auto *panel = m.ui->participants.existingPanel();
            return panel && panel->handUpBox() && panel->handUpBox()->isVisible();
        },
        30000));
    QWidget *box = m.ui->participants.existingPanel()->handUpBox();
    ASSERT_NO_FATAL_FAILURE(waitShown(box));
    expectCentredOn(box, window());
    expectScreen(QStringLiteral("hand-up"), box);
}

// The chair's forced silence asked from the participants panel.
TEST_F(JolvernPictures, TheForcedSilenceConfirmation)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(click(m.ui->participants.getHomePageButton(nullptr)));
    auto *panel = m.ui->participants.existingPanel();
    ASSERT_NO_FATAL_FAILURE(waitShown(panel));
    ASSERT_NO_FATAL_FAILURE(click(panel->findChild<QWidget *>(QStringLiteral("btnUnmuteAll"))));
    QWidget *box = panel->forceMuteConfirm();
    ASSERT_NO_FATAL_FAILURE(waitShown(box));
    expectCentredOn(box, window());
    expectScreen(QStringLiteral("force-mute"), box);
}

// "Clear chat" asks first.
TEST_F(JolvernPictures, TheClearChatConfirmation)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(click(m.ui->chat.button()));
    GIRChatMainWidget *chat = m.ui->chat.dialog();
    ASSERT_NO_FATAL_FAILURE(waitShown(chat));
    ASSERT_NO_FATAL_FAILURE(click(chat->findChild<QWidget *>(QStringLiteral("clearPBtn"))));
    QWidget *box = chat->confirmBox();
    ASSERT_NO_FATAL_FAILURE(waitShown(box));
    expectCentredOn(box, window());
    expectScreen(QStringLiteral("clear-chat"), box);
}

// The room being entered: the joining page with its cancel, before the
// room answers.
TEST_F(JolvernPictures, TheJoiningPage)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(prepare());
    ASSERT_NO_FATAL_FAILURE(m.enter());
    ASSERT_NO_FATAL_FAILURE(meetingtest::showAtStartSize(window()));
    window()->move(0, 0);
    ASSERT_EQ(window()->currentPage(), 0);
    auto *page = window()->transitionPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->cancelVisible()) << "the joining page offers no cancel";
    pictures::settle();
    pictures::expectPicture(window(), QStringLiteral("joining"));
    pictures::expectNoCutTexts(window());
    ASSERT_NO_FATAL_FAILURE(m.arrive());
}

// The own camera closed: the own tile shows the camera-off picture, which
// stays in the picture (the peers' moving tiles are blanked).
TEST_F(JolvernPictures, TheOwnTileWithTheCameraOff)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    QWidget *camera = m.ui->video.cameraButton();
    if (iconOf(camera) != "meeting-camera-off") {
        ASSERT_NO_FATAL_FAILURE(click(camera));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return iconOf(camera) == "meeting-camera-off"; }, 30000));
    const std::shared_ptr<Zq::RDaveVOPresenter::Param> param = m.engine->param();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const int self = param->roomControlMgr->getUserId(rudvane::eRUserIdType(4));
            for (const Zq::RDaveVOPresenter::RMeetingRect &r :
                 param->layoutSource->modeRects(10001))
                if (r.userId == self) {
                    Zq::RRazUvodaRenderChannel *own = m.engine->mainRender()->channel(r.rectId);
                    return own && !own->isVideoOpen();
                }
            return false;
        },
        30000))
        << "the own tile never closed";
    // The screen's pixels: the tile's picture is the video area's drawing,
    // which the window's own drawing of itself leaves out.
    restPointer();
    pictures::expectImage(
        screenWithTilesBlanked(window()->frameGeometry(), {}, {QStringLiteral("me")}),
        QStringLiteral("camera-off"));
    pictures::expectNoCutTexts(window());
}

// While the own screen is shared: the bar at the top of the screen with
// its buttons, as the screen shows it.
TEST_F(JolvernPictures, TheShareBarWhileSharing)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(m.shareFirstScreen());
    auto *bars = m.ui->shareWindow()->shareBar();
    QWidget *control = bars->controlToolbar();
    QWidget *top = bars->topBar();
    QCursor::setPos(control->mapToGlobal(QPoint(control->width() / 2, control->height() + 40)));
    pictures::settle();
    QRect region = control->frameGeometry();
    QList<QWidget *> shown{control->window()};
    if (top && top->isVisible()) {
        region |= top->window()->frameGeometry();
        shown.append(top->window());
    }
    expectArrowsBesideTheirPictures(
        control, {{"audioMoreWidget", "muteWidget"}, {"videoMoreWidget", "stopvideoWidget"}});
    pictures::expectImage(screenWithTilesBlanked(region, shown), QStringLiteral("share-bar"));
    pictures::expectNoCutTexts(control);
    if (top && top->isVisible()) {
        pictures::expectNoCutTexts(top);
    }
}

// The annotation button of the share bar pressed: the tools over the
// shared screen, as the screen shows them.
TEST_F(JolvernPictures, TheAnnotationTools)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(m.shareFirstScreen());
    auto *shareWindow = m.ui->shareWindow();
    auto *control = shareWindow->shareBar()->controlToolbar();
    ASSERT_NO_FATAL_FAILURE(
        click(control->buttonOf(Zq::RDaveVOView::PelmarkShareControlBar::eMark)));
    QWidget *tools = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            tools = shareWindow->marks()->markContrlToolBar();
            return tools && tools->isVisible();
        },
        30000))
        << "the annotation tools never showed";
    ASSERT_NO_FATAL_FAILURE(waitShown(tools));
    QCursor::setPos(tools->mapToGlobal(QPoint(tools->width() / 2, tools->height() + 40)));
    pictures::settle();
    pictures::expectImage(
        screenWithTilesBlanked(tools->window()->frameGeometry(), {tools->window()}),
        QStringLiteral("annotation"));
    pictures::expectNoCutTexts(tools);
}

// The Vote button opens the room's polls: one running poll listed.
TEST_F(JolvernPictures, TheVoteWindow)
{
    if (pictures::runInChildren())
        return;
    RVoteMainWidget *votes = nullptr;
    ASSERT_NO_FATAL_FAILURE(openVotes(R"({"token": "T", "votelist": [
        {"surveyName": "Next review date", "opUrl": "https://127.0.0.1/op/1",
         "voteUrl": "https://127.0.0.1/vote/1", "id": "1", "createDate": "2026-12-30 10:00",
         "answerStatus": 0, "surveyState": 1},
        {"surveyName": "Lunch", "opUrl": "https://127.0.0.1/op/2",
         "voteUrl": "https://127.0.0.1/vote/2", "id": "2", "createDate": "2026-12-29 09:30",
         "answerStatus": 1, "surveyState": 2}]})",
                                      votes));
    expectScreen(QStringLiteral("vote"), votes);
}

// The Share button opens the share-source chooser: its title with the
// cross that closes it (the tiles below show the live screen).
TEST_F(JolvernPictures, TheShareChoosersTitle)
{
    if (pictures::runInChildren())
        return;
    Zq::RDaveVOView::RApplyShareWidget *chooser = nullptr;
    ASSERT_NO_FATAL_FAILURE(openChooser(chooser));
    QPushButton *close = chooser->closeButton();
    ASSERT_NO_FATAL_FAILURE(waitShown(close));
    EXPECT_FALSE(close->icon().isNull()) << "the close button draws no cross";
    // Flat: its left edge shows the title bar, not a button's frame.
    const QImage drawn = close->parentWidget()->grab().toImage();
    const QPoint edge =
        QPoint(close->geometry().left(), close->geometry().center().y()) * drawn.devicePixelRatio();
    EXPECT_EQ(drawn.pixelColor(edge), drawn.pixelColor(edge - QPoint(3, 0)))
        << "the close button has a frame of its own";
    QWidget *title = close->parentWidget();
    pictures::settle();
    pictures::expectPicture(title, QStringLiteral("share-chooser-title"));
    pictures::expectNoCutTexts(title);
}

// The Share button opens the share-source chooser: the whole dialog in the
// look of the meeting's panels, a white body under the title strip, the
// sources from the top of the body, the kit's check boxes and its blue
// Share button. The source pictures show the live screen: they are painted
// one grey before the comparison.
TEST_F(JolvernPictures, TheShareChooser)
{
    if (pictures::runInChildren())
        return;
    Zq::RDaveVOView::RApplyShareWidget *chooser = nullptr;
    ASSERT_NO_FATAL_FAILURE(openChooser(chooser));
    // The table is rebuilt from the listing the click asked for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return chooser->worker()->listings() >= 2; }, 30000));
    pictures::settle();
    ASSERT_NE(chooser->tileAt(0, 0), nullptr);
    for (int r = 0; r < chooser->rowCount(); ++r)
        for (int c = 0; c < 4; ++c)
            if (Zq::RDaveVOView::RApplyShareTile *tile = chooser->tileAt(r, c)) {
                QPixmap grey(tile->labelImage().size());
                grey.fill(QColor(0x80, 0x80, 0x80));
                tile->setLabelImage(grey);
            }
    restPointer();
    pictures::settle();
    const QImage drawn = chooser->grab().toImage();
    const qreal dpr = drawn.devicePixelRatio();

    // The kit's blue button, not the plain style's grey one.
    QWidget *share = chooser->findChild<QWidget *>(QStringLiteral("btnShare"));
    ASSERT_NE(share, nullptr);
    const QImage button = share->grab().toImage();
    EXPECT_GT(kitBlue(button), button.width() * button.height() / 2)
        << "the Share button is " << share->width() << "x" << share->height();

    // A white body: under the grid and beside the options, not the
    // dialog's grey.
    QWidget *centre = chooser->findChild<QWidget *>(QStringLiteral("centerframe"));
    QWidget *bottom = chooser->findChild<QWidget *>(QStringLiteral("bottomWidget"));
    ASSERT_NE(centre, nullptr);
    ASSERT_NE(bottom, nullptr);
    for (const QPoint &at :
         {centre->mapTo(chooser, QPoint(centre->width() / 2, centre->height() - 4)),
          bottom->mapTo(chooser, QPoint(bottom->width() / 2, 4))})
        EXPECT_EQ(drawn.pixelColor(at * dpr), QColor(Qt::white)) << at.x() << "," << at.y();

    // The sources start at the top of the body, not in its middle.
    Zq::RDaveVOView::RApplyShareTile *first = chooser->tileAt(0, 0);
    const int below = first->mapTo(centre, QPoint(0, 0)).y();
    EXPECT_LT(below, first->height() / 4) << "the first source is " << below << " px down";

    pictures::expectPicture(chooser, QStringLiteral("share-chooser"));
    pictures::expectNoCutTexts(chooser);
}

// The Vote button in a room without polls: the empty page, with the
// button that creates one for the chair.
TEST_F(JolvernPictures, TheVoteWindowWithoutPolls)
{
    if (pictures::runInChildren())
        return;
    RVoteMainWidget *votes = nullptr;
    ASSERT_NO_FATAL_FAILURE(openVotes(R"({"token": "T", "votelist": []})", votes));
    QWidget *create = votes->findChild<QWidget *>(QStringLiteral("pushButton_CreateVote"));
    ASSERT_NO_FATAL_FAILURE(waitShown(create));
    // The kit's blue button, not the plain style's.
    const QImage button = create->grab().toImage();
    EXPECT_GT(kitBlue(button), button.width() * button.height() / 4)
        << "the Create button is " << create->width() << "x" << create->height();
    expectScreen(QStringLiteral("vote-empty"), votes);
}

// The Captions button switches the live subtitles on: the panel over the
// video with the room's lines.
TEST_F(JolvernPictures, TheCaptions)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    QSignalSpy switched(m.engine->param()->roomCallBack,
                        &Zq::RDaveVOPresenter::RRtcRoomCallBack::signal_onSubtitleTransEnable);
    ASSERT_NO_FATAL_FAILURE(click(m.ui->subtitle.button()));
    QWidget *panel = m.ui->subtitle.panel();
    ASSERT_NO_FATAL_FAILURE(waitShown(panel));
    // The room's answer: this meeting's stand-in service knows no login, so
    // the speech-to-text subscription the switch-on asks for is refused and
    // the panel hidden again; it is shown as an accepted switch-on leaves
    // it, and the room's lines handed over as the presenter hands them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !switched.isEmpty(); }, 30000))
        << "the room never answered the switch-on";
    pictures::settle();
    m.ui->subtitle.showSubTitleWidget();
    ASSERT_NO_FATAL_FAILURE(waitShown(panel));
    for (const char *line :
         {R"({"tername": "Ada", "speech": "Good morning, everyone.", "isFinal": true})",
          R"({"tername": "Bo", "speech": "Morning! Shall we start?", "isFinal": true})"})
        m.ui->subtitle.insertSubtitle(QString::fromUtf8(line));
    // The lines stay until the silence timer clears them.
    m.ui->subtitle.silenceTimer()->stop();
    ASSERT_EQ(m.ui->subtitle.panel()->lines().size(), 2) << "the panel did not take both lines";
    // The panel is a window of its own: the screen shows its lines once the
    // display has drawn it (white text on its dark plate).
    ASSERT_TRUE(QTest::qWaitFor([&] { return brightPixels(panel) > 0.002; }, 30000))
        << "the screen never showed the panel's lines";
    pictures::settle();
    // The lines widened the panel after it was placed: it stays centred over
    // the video, clear of the control bar.
    const QRect video = window()->geometry();
    EXPECT_LE(qAbs(panel->frameGeometry().center().x() - video.center().x()), 1)
        << "the panel at " << panel->x() << ", " << panel->width() << " wide";
    EXPECT_LT(panel->frameGeometry().bottom(), m.bar()->mapToGlobal(QPoint(0, 0)).y());
    expectScreen(QStringLiteral("captions"), panel);
}

// Each layout the layout window's change page offers, picked there as a
// user picks it: the meeting window with the scene's peers in that layout.
// The room has three members (the user and the two peers): a layout of
// more cells shows the three, one of fewer cells as many as it has; the
// automatic and the speaker layout show all three.
TEST_F(JolvernPictures, EachOfferedLayout)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    auto *layout = dynamic_cast<Zq::RDaveVOView::LurmontComponent *>(m.engine->param()->layoutView);
    ASSERT_NE(layout, nullptr);
    // The change page as a user reaches it: the Layout button, then Change.
    const auto changePage = [&]() -> changeLayoutPage * {
        if (!layout->hasLayoutWindow() || !layout->layoutWindow()->isVisible()) {
            click(layout->layoutButton());
            waitShown(layout->layoutWindow());
        }
        auto *page = layout->layoutWindow()->findChild<changeLayoutPage *>();
        if (page && !page->isVisible()) {
            click(layout->layoutWindow()->findChild<QWidget *>(QStringLiteral("changepushButton")));
            if (!QTest::qWaitFor([&] { return page->isVisible(); }, 30000))
                return nullptr;
        }
        return page && page->isVisible() ? page : nullptr;
    };
    const auto tileRects = [] {
        QList<QRect> rects;
        for (Zq::ROpenglRenderLabel *tile : shownTiles())
            if (!tile->item(Zq::RenderItem::eNickName).value().empty())
                rects.append(QRect(tile->mapToGlobal(QPoint(0, 0)), tile->size()));
        std::sort(rects.begin(), rects.end(), [](const QRect &a, const QRect &b) {
            return std::make_pair(a.y(), a.x()) < std::make_pair(b.y(), b.x());
        });
        return rects;
    };
    changeLayoutPage *page = changePage();
    ASSERT_NE(page, nullptr) << "the layout window offers no change page";
    const int offered = int(page->items().size());
    ASSERT_GT(offered, 1);
    QList<QRect> before = tileRects();
    for (int i = 0; i < offered; ++i) {
        page = changePage();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(int(page->items().size()), offered);
        auto *item = qobject_cast<RItemLayoutWidget *>(page->items().at(i));
        ASSERT_NE(item, nullptr);
        const int style = item->layoutModel().layoutStyle;
        SCOPED_TRACE(style);
        const int cells = int(item->layoutModel().rects.size());
        const int expected = style == 0 || style == 104 ? 3 : std::min(cells, 3);
        QTest::mouseClick(item, Qt::LeftButton, {}, item->rect().center());
        // The new layout on the screen: its tiles, each named, placed anew.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QList<QRect> now = tileRects();
                return now.size() == expected && int(shownTiles().size()) == expected &&
                       now != before;
            },
            30000))
            << "the layout never showed " << expected << " named tiles";
        before = tileRects();
        pictures::settle();
        expectWindow(QStringLiteral("layout-%1").arg(style));
    }
}

// The statistics window over the meeting, its General page, with values of
// the room's kind: the window's texts fit with them. The live values move:
// once the first report came, the collection is stopped as the window's
// hiding stops it, and one set of values is handed over as the presenter
// hands them.
TEST_F(JolvernPictures, TheStatisticsWindow)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    m.ui->statistics.slot_showPanelRecvStreamInfo();
    Zq::RDaveVOView::RPanelRecvStreamInfo *stats = m.ui->statistics.window();
    ASSERT_NO_FATAL_FAILURE(waitShown(stats));
    QLabel *size = stats->generalPage()->label("label_resolutionratio_Num");
    ASSERT_NE(size, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !size->text().isEmpty(); }, 30000))
        << "no statistics came";
    m.ui->statistics.signal_staticsPageState(RIStaticspageView::eStaticspage_Hide);
    pictures::settle();
    rudvane::RVideoCaptureCapability capture;
    capture.width = 1280;
    capture.height = 720;
    capture.frameRate = 30;
    capture.acquisitionTime = 12;
    capture.collectionType = "I420";
    capture.encodeType = 1;
    m.ui->statistics.updateCaptureCapability(capture);
    rudvane::RVideoSendBweStats up;
    up.bandwidth = 2048;
    m.ui->statistics.updateVideoSendBweStats(up);
    rudvane::RVideoRecvBweStats down;
    down.bandwidth = 4096;
    m.ui->statistics.updateVideoRecvBweStats(down);
    pictures::settle();
    pictures::expectPicture(stats, QStringLiteral("statistics"));
    pictures::expectNoCutTexts(stats);
}

// Full screen, by the title bar's maximise button: the window over the whole
// screen with the full-screen bar at its top.
TEST_F(JolvernPictures, FullScreen)
{
    if (pictures::runInChildren())
        return;
    ASSERT_NO_FATAL_FAILURE(open());
    auto *maximise = window()->titleBar()->findChild<QPushButton *>(QStringLiteral("btnMax"));
    ASSERT_NO_FATAL_FAILURE(click(maximise));
    const QRect screen = window()->screen()->geometry();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window()->geometry() == screen; }, 30000))
        << "full screen left the window short of the screen";
    QWidget *exit = window()->fullScreenTopBar()->findChild<QWidget *>(QStringLiteral("btnExit"));
    ASSERT_NE(exit, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return exit->isVisible(); }, 30000));
    // The meeting's name and the full-screen buttons cover no tile.
    pictures::settle();
    for (QWidget *bar : {static_cast<QWidget *>(window()->fullTitleBar()),
                         static_cast<QWidget *>(window()->fullScreenTopBar())}) {
        ASSERT_TRUE(bar->isVisible());
        const QRect over(bar->mapToGlobal(QPoint(0, 0)), bar->size());
        for (Zq::ROpenglRenderLabel *tile : shownTiles())
            EXPECT_FALSE(over.intersects(QRect(tile->mapToGlobal(QPoint(0, 0)), tile->size())))
                << bar->objectName().toStdString() << " lies over the tile of "
                << tile->item(Zq::RenderItem::eNickName).value();
    }
    // The band above the video, beside the meeting's name and the buttons,
    // is the video's black, not the window's grey behind the page.
    {
        const QImage shot = pictures::grabWindow(window());
        const qreal ratio = shot.devicePixelRatio();
        const int band = window()->fullTitleBar()->height();
        int grey = 0;
        for (int y = 1; y < band - 1; y += 2)
            for (int x = 0; x < window()->width(); x += 2)
                grey += shot.pixel(QPoint(x, y) * ratio) == qRgb(37, 43, 48);
        EXPECT_EQ(grey, 0) << "the band above the video shows the page's grey";
    }
    expectWindow(QStringLiteral("full-screen"), {},
                 {window()->fullTitleBar(), window()->fullScreenTopBar(), m.bar()});
    pictures::expectNoCutTexts(window()->fullScreenTopBar());
}
