// The tool-bar device controls on a real X display (Xvfb): the device menus
// open above their arrows with their rows painted, the camera-control panel
// shows its buttons, the statistics window its values, the settings dialog
// its pages. Captures go to $QUENLOR_SCREENSHOT_DIR when
// it is set.
#include "meetingui/settings/Acquen.h"
#include "meetingui/settings/RAudioComponent.h"
#include "meetingui/settings/RAudioDeviceMenu.h"
#include "meetingui/settings/RDeviceSettingComponent.h"
#include "meetingui/settings/RPanelRecvStreamInfo.h"
#include "meetingui/settings/RPanelStatisticVideoPage.h"
#include "meetingui/settings/RPanelStatisticsSynopsisPage.h"
#include "meetingui/settings/RStaticspageComponent.h"
#include "meetingui/settings/RVideoComponent.h"
#include "meetingui/settings/RVideoCtrPTZWidget.h"
#include "meetingui/settings/RVideoDeviceMenu.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RListView.h"
#include "qtcore/helpers/UiHelpers.h"
#include "testsupport/GtestWait.h"
#include "testsupport/ScreenshotChecks.h"

#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Zq::RDaveVOView;

namespace {

// Puts the meeting skin in force before the test back when the scope ends, also when a failed
// ASSERT leaves the test early: later tests of the program must not wear another skin.
class MeetingSkinRestorer
{
public:
    // The skin name is read here, once, so the object has to be made before the test calls
    // setAppUiStyleQss(). Made after it, the object would save the changed skin and put that one
    // back.
    MeetingSkinRestorer()
        : m_old(Wendrill::getAppUiStyleMeetQss())
    {}
    ~MeetingSkinRestorer() { Wendrill::setAppUiStyleQss(m_old); }
    // A copy would put the saved skin back a second time, at the end of its own scope, perhaps in
    // the middle of a test that had already set another one.
    MeetingSkinRestorer(const MeetingSkinRestorer &) = delete;
    MeetingSkinRestorer &operator=(const MeetingSkinRestorer &) = delete;

private:
    const QString m_old;
};

QImage capture(QWidget *widget, const char *name)
{
    // Pending layouts first: new texts resize their labels.
    QCoreApplication::sendPostedEvents();
    // Runs what the posted events have set off, such as repaints and window system events, so that
    // the grab shows the widget's settled state.
    QCoreApplication::processEvents();
    // The image is in device pixels while widget positions are logical, so callers multiply a
    // mapped point by the image's devicePixelRatio(): at ratio 2 the point (40, 20) is pixel (80,
    // 40).
    const QImage image = widget->grab().toImage();
    testsupport::screenshots::expectShot(widget, image, QString::fromLatin1(name));
    return image;
}

} // namespace

TEST(ToolBarScreenTest, DeviceMenusOpenAboveTheirArrowsWithTheirRows)
{
    QWidget window;
    window.setObjectName(QStringLiteral("RMainWindow"));
    window.setStyleSheet(QStringLiteral("QWidget { background: #20242c; color: white; }"));
    // The bar sits at the bottom of the window, its top at screen y 300 + 330 = 630, which leaves
    // the menus room to open upwards.
    window.setGeometry(200, 300, 800, 400);
    auto *bar = new QWidget(&window);
    bar->setGeometry(0, 330, 800, 70);
    auto *layout = new QHBoxLayout(bar);
    // Declared after the window, so both components are destroyed before it. The buttons put into
    // the bar's layout belong to the bar and go later, with the window.
    RAudioComponent audio;
    RVideoComponent video;
    layout->addWidget(audio.getHomePageButton(bar));
    layout->addWidget(audio.getMoreHomePageButton(bar));
    layout->addWidget(video.getHomePageButton(bar));
    layout->addWidget(video.getMoreHomePageButton(bar));
    layout->addStretch();
    // The components ask for their device lists through signals that carry a list to fill in.
    // These handlers stand in for the audio and video engine and must be connected before a menu
    // is opened.
    audio.signal_getRecordDevList.connect([](std::list<rudvane::RAudioInfo> &l) {
        l = {{"Desk microphone", ""}, {"Headset microphone", ""}};
    });
    audio.signal_getPlayDevList.connect([](std::list<rudvane::RAudioInfo> &l) {
        l = {{"Speakers", ""}};
    });
    // The current audio device is reported by the first field of its entry, here the readable
    // name, as the second field is empty. For the camera below the first field is an id, "cam-1",
    // and the name comes second.
    audio.signal_getRecordDevice.connect([](std::string &id) { id = "Desk microphone"; });
    audio.signal_getPlayoutDevice.connect([](std::string &id) { id = "Speakers"; });
    video.signal_getDevList.connect([](std::list<rudvane::RVideoInfo> &l) {
        l = {{"cam-0", "Front camera"}, {"cam-1", "Document camera"}};
    });
    video.signal_getCurrentDevice.connect([](std::string &id) { id = "cam-1"; });
    window.show();
    // The 30 seconds are only an upper limit, the call returns as soon as the window is exposed.
    // Without an exposed window the positions checked below would mean nothing, hence the ASSERT.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    audio.updateMicState(zqview::Mic_Unmute);
    video.setCameraState(zqview::eCamera_On);
    capture(&window, "toolbar-buttons");
    const float r = Wendrill::displayRadio();

    audio.slot_showAudioDeviceMenu();
    RAudioDeviceMenu *menu = audio.deviceMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, 30000));
    const QPoint arrow = audio.moreButton()->mapToGlobal(QPoint(0, 0));
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the edge. At
    // scale 1 and an arrow at y 640 the menu's frame must end in row 633, a gap of 6 pixels. The
    // check polls, since the window's final place can arrive after its exposure.
    QUENLOR_WAIT_EQ(menu->frameGeometry().bottom() + 1, arrow.y() - static_cast<int>(6 * r));
    // The menu is aligned to the left edge of the arrow button, not centred on it.
    EXPECT_EQ(menu->geometry().x(), arrow.x());
    const QImage audioMenu = capture(menu, "audio-device-menu");
    RListView *mics = menu->micListView();
    // visualRect() answers in the list's own coordinates; the translation moves the row into those
    // of the menu, which is what the capture shows.
    const QRect firstRow =
        mics->visualRect(mics->model()->index(0, 0)).translated(mics->mapTo(menu, QPoint(0, 0)));
    // An empty answer from blankness() is the good one: the first row has something painted in it.
    // The rectangle is cut to the image, so no point outside the capture is looked at.
    EXPECT_TRUE(
        testsupport::screenshots::blankness(audioMenu, firstRow & audioMenu.rect()).isEmpty());
    menu->hide();

    video.slot_showVideoDeviceMenu();
    RVideoDeviceMenu *cameras = video.deviceMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(cameras, 30000));
    const QPoint videoArrow = video.moreButton()->mapToGlobal(QPoint(0, 0));
    QUENLOR_WAIT_EQ(cameras->frameGeometry().bottom() + 1,
                    videoArrow.y() - static_cast<int>(6 * r));
    // Two cameras give three rows, as the menu has one row besides its list: 24 * 3 = 72 pixels at
    // scale 1.
    EXPECT_EQ(cameras->height(), static_cast<int>(24 * r * 3));
    capture(cameras, "video-device-menu");
    cameras->hide();
}

TEST(ToolBarScreenTest, CameraControlPanel)
{
    QWidget window;
    window.setGeometry(100, 100, 600, 400);
    window.show();
    // The panel has the window as its parent but is a window of its own, which is why it is placed
    // in screen coordinates below: (380, 240) in a window at (100, 100) is (480, 340).
    RVideoCtrPTZWidget panel(&window);
    // One flat colour without a border lets a single pixel near a button's edge be compared
    // exactly. A sheet set on the panel itself wins over one of the application.
    panel.setStyleSheet(QStringLiteral("QPushButton { background: #3a7bd5; border: none; }"));
    panel.setUserId(9001);
    panel.show();
    panel.adjustDirectionButtons();
    panel.move(window.mapToGlobal(QPoint(380, 240)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, 30000));
    const QImage image = capture(&panel, "camera-control-panel");
    for (const char *name : {"pushButton_upper", "pushButton_down", "pushButton_left",
                             "pushButton_right", "pushButton_zoomIn", "pushButton_zoomOut"}) {
        auto *b = panel.findChild<QPushButton *>(QLatin1String(name));
        // findChild() gives null for a name that does not exist, so a renamed button ends the test
        // here instead of crashing on the next line.
        ASSERT_NE(b, nullptr) << name;
        EXPECT_TRUE(b->isVisible()) << name;
        // Off the centre, where the button's mark is drawn.
        const QPoint face = b->mapTo(&panel, QPoint(3, 3));
        const QColor c = image.pixelColor(face * image.devicePixelRatio());
        EXPECT_EQ(c.name(), QStringLiteral("#3a7bd5")) << name;
    }
}

// The camera-control panel in the meeting skin, not as bare boxes: without
// a sheet of the skin's own, the default skin's dark panel with its
// buttons and their arrows; with one (the meeting's skin folder, "green"
// here, while the home window's stays "blue"), that sheet.
TEST(ToolBarScreenTest, CameraControlPanelWearsTheMeetingSkin)
{
    const MeetingSkinRestorer skinRestored;
    QWidget window;
    window.setGeometry(100, 100, 600, 400);
    window.show();
    // Each channel may be off by up to 6, so small rendering differences pass: (36, 40, 32) still
    // counts as (30, 34, 38), while a red of 37 does not.
    const auto near = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) <= 6 && qAbs(a.green() - b.green()) <= 6 &&
               qAbs(a.blue() - b.blue()) <= 6;
    };
    {
        // The panel gets no sheet from the test, so the colours found below come from what the
        // panel puts on by itself.
        RVideoCtrPTZWidget panel(&window);
        panel.setUserId(9001);
        panel.show();
        panel.adjustDirectionButtons();
        panel.move(window.mapToGlobal(QPoint(380, 240)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, 30000));
        const QImage image = capture(&panel, "camera-control-panel-skin");
        const qreal dpr = image.devicePixelRatio();
        QWidget *frame = panel.findChild<QWidget *>(QStringLiteral("frame_ptz"));
        ASSERT_NE(frame, nullptr);
        // Beside the close button, inside the panel's rounded border.
        EXPECT_TRUE(
            near(image.pixelColor(frame->mapTo(&panel, QPoint(12, 12)) * dpr), QColor(30, 34, 38)))
            << image.pixelColor(frame->mapTo(&panel, QPoint(12, 12)) * dpr).name().toStdString();
        for (const char *name : {"pushButton_upper", "pushButton_down", "pushButton_left",
                                 "pushButton_right", "pushButton_zoomIn", "pushButton_zoomOut"}) {
            auto *b = panel.findChild<QPushButton *>(QLatin1String(name));
            ASSERT_NE(b, nullptr) << name;
            // Counts two kinds of points on the button: those in the face colour and the bright
            // ones of its mark. The face colour has a grey value of about 54, far below the limit
            // of 180, so no point counts as both.
            int face = 0, mark = 0;
            for (int y = 0; y < b->height(); ++y)
                for (int x = 0; x < b->width(); ++x) {
                    const QColor c = image.pixelColor(b->mapTo(&panel, QPoint(x, y)) * dpr);
                    face += near(c, QColor(50, 56, 62)) ? 1 : 0;
                    mark += qGray(c.rgb()) > 180 ? 1 : 0;
                }
            // A button of 30 by 30 needs more than 450 face points and at least 5 bright ones. A
            // mark that covers most of the face fails the first check, a missing arrow the second.
            const int area = b->width() * b->height();
            EXPECT_GT(face, area / 2) << name << ": the button's face";
            EXPECT_GT(mark, 4) << name << ": its mark drawn";
        }
    }
    // The first panel is already destroyed and the next one is made after this call. What is
    // tested is the skin a new panel picks up, not a change under an open one.
    Wendrill::setAppUiStyleQss(QStringLiteral("green"));
    {
        RVideoCtrPTZWidget panel(&window);
        panel.show();
        panel.move(window.mapToGlobal(QPoint(380, 240)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, 30000));
        const QImage image = capture(&panel, "camera-control-panel-green");
        QWidget *frame = panel.findChild<QWidget *>(QStringLiteral("frame_ptz"));
        // The green (0, 128, 0) lies far outside the tolerance around the default skin's dark (30,
        // 34, 38), so a panel that fell back to the default cannot pass.
        EXPECT_TRUE(
            near(image.pixelColor(frame->mapTo(&panel, QPoint(12, 12)) * image.devicePixelRatio()),
                 QColor(0, 128, 0)));
    }
}

TEST(ToolBarScreenTest, StatisticsWindowShowsItsTabs)
{
    RStaticspageComponent component;
    component.showStaticspageWidget();
    // The window is fetched after showStaticspageWidget(), and everything below goes through this
    // pointer, so a null must end the test.
    RPanelRecvStreamInfo *window = component.window();
    ASSERT_NE(window, nullptr);
    window->setStyleSheet(QStringLiteral("QWidget { background: #1c2029; color: white; }"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 30000));
    rudvane::RVideoCaptureCapability capability;
    capability.width = 1280;
    capability.height = 720;
    capability.frameRate = 30;
    // The values arrive while the window is already open. capture() then handles the pending
    // layout, so the label has its new size when the image is taken.
    component.updateCaptureCapability(capability);
    const QImage general = capture(window, "statistics-general");
    auto *resolution = window->generalPage()->label("label_resolutionratio_Num");
    EXPECT_TRUE(resolution->isVisible());
    const QRect at(resolution->mapTo(window, QPoint(0, 0)), resolution->size());
    // Only checks that something is painted where the resolution label stands; the text itself is
    // not compared.
    EXPECT_TRUE(testsupport::screenshots::blankness(general, at & general.rect()).isEmpty());
    // Tab 2 holds the video page. isVisible() below is true only for the page in front, so it also
    // proves that the switch took place.
    window->setCurrentTab(2);
    // One entry with default values is enough to send the page through its update.
    component.updateVideoRecvStats({rudvane::RVideoRecvStats{}});
    capture(window, "statistics-video");
    EXPECT_TRUE(window->videoPage()->isVisible());
    component.closeStaticspageWidget();
}

TEST(ToolBarScreenTest, SettingsDialogShowsItsPages)
{
    RDeviceSettingComponent component;
    component.signal_getRecordDevList.connect([](std::list<rudvane::RAudioInfo> &l) {
        l = {{"Desk microphone", ""}};
    });
    component.signal_getPlayDevList.connect([](std::list<rudvane::RAudioInfo> &l) {
        l = {{"Speakers", ""}};
    });
    component.signal_getVideoDevList.connect([](std::list<rudvane::RVideoInfo> &l) {
        l = {{"cam-0", "Front camera"}};
    });
    component.showSettingWindow(0, 0, 1280, 720, true);
    Acquen *dialog = component.dialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, 30000));
    struct Page
    {
        // The page to switch to and the name under which its capture is checked; the name also
        // marks the failing page in the messages.
        Acquen::eSettingPageType type;
        const char *name;
    } pages[] = {{Acquen::ePageGeneral, "settings-general"},
                 {Acquen::ePageAudio, "settings-audio"},
                 {Acquen::ePageVideo, "settings-video"},
                 {Acquen::ePageShare, "settings-sharing"}};
    for (const Page &p : pages) {
        // Calls the slot directly with the page's enum value, so the loop does not depend on where
        // the dialog's navigation entries are.
        dialog->slot_onCurrentPageChanged(p.type);
        EXPECT_EQ(dialog->currentPage(), int(p.type));
        const QImage image = capture(dialog, p.name);
        // Must be read after the switch, as it is whichever page the stack shows now.
        QWidget *page = dialog->findChild<QStackedWidget *>()->currentWidget();
        EXPECT_TRUE(page->isVisible()) << p.name;
        // The page's area in dialog coordinates, cut to the image below: a page larger than the
        // dialog is judged by its visible part only.
        const QRect at(page->mapTo(dialog, QPoint(0, 0)), page->size());
        EXPECT_TRUE(testsupport::screenshots::blankness(image, at & image.rect()).isEmpty())
            << p.name;
    }
    component.showSettingWindow(0, 0, 0, 0, false);
}
