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

// The settings dialog never shows here: pages that stayed its native
// children would leave the host's window empty.
TEST(EmbeddedPagesTest, HostShowsThePagesByTheirWindowIds)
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
    QWidget *containers[2] = {};
    int i = 0;
    for (WId id : {audioId, videoId}) {
        QWindow *foreign = QWindow::fromWinId(id);
        ASSERT_NE(foreign, nullptr);
        containers[i] = QWidget::createWindowContainer(foreign, &host);
        layout->addWidget(containers[i++]);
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
    // Inside the audio page's container, not in the host's margin.
    const QRect audioArea = containers[0]->geometry();
    const QColor sample = shot.pixelColor(audioArea.left() + 10, audioArea.center().y());
    EXPECT_TRUE(qAbs(sample.red() - 0x20) < 16 && qAbs(sample.blue() - 0xa0) < 16)
        << sample.name().toStdString();
    EXPECT_TRUE(component.audioPage()->isVisible());
}
