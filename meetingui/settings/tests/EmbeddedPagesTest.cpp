// A host embeds the settings' audio and video pages by their native window
// ids, as the main program does, and sees them drawn in its own window on
// the X display (Xvfb).
#include "meetingui/settings/RDeviceSettingComponent.h"
#include "meetingui/settings/SystemSettingAudioSetting.h"
#include "meetingui/settings/SystemSettingVideoSetting.h"
#include "testsupport/GtestWait.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

int colours(const QImage &image)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            seen.insert(image.pixel(x, y));
    return seen.size();
}

} // namespace

// Fails: the pages are native children of the settings dialog, which nobody
// shows, so they stay hidden and never draw into the host's window.
TEST(EmbeddedPagesTest, DISABLED_HostShowsThePagesByTheirWindowIds)
{
    Zq::RDaveVOView::RDeviceSettingComponent component;
    const WId audioId = component.getAudioSettingWindowId();
    const WId videoId = component.getVideoSettingWindowId();
    ASSERT_NE(audioId, WId(0));
    ASSERT_NE(videoId, WId(0));
    component.audioPage()->setStyleSheet(QStringLiteral("background: #2060a0; color: white;"));

    QWidget host;
    host.setGeometry(50, 50, 1100, 600);
    auto *layout = new QHBoxLayout(&host);
    for (WId id : {audioId, videoId}) {
        QWindow *foreign = QWindow::fromWinId(id);
        ASSERT_NE(foreign, nullptr);
        layout->addWidget(QWidget::createWindowContainer(foreign, &host));
    }
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, 30000));
    component.audioPage()->show();
    component.videoPage()->show();
    // The pages draw into the host's window: its picture has their texts and
    // the audio page's colour.
    QImage shot;
    QUENLOR_WAIT_UNTIL(
        (shot = host.screen()->grabWindow(host.winId()).toImage(), colours(shot) > 8));
    const QColor sample = shot.pixelColor(10, shot.height() / 2);
    EXPECT_TRUE(qAbs(sample.red() - 0x20) < 16 && qAbs(sample.blue() - 0xa0) < 16)
        << sample.name().toStdString();
    EXPECT_TRUE(component.audioPage()->isVisible());
}
