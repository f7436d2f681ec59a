// The device-detection window as the home window gets it from the built
// plug-in: each of its pages, chosen by a click on its entry, checked by its
// picture and for texts that do not fit, in both languages and at both
// screen ratios. The server the system page tests is a listening socket of
// the test's own, so its result is always the same.
#include "platform/guikit/tests/TitleButtonChecks.h"
#include "plugins/home/tests/FakeBus.h"
#include "plugins/meetingpage/tests/PictureProgramFolder.h"
#include "testsupport/GtestWait.h"

#include "messages/RAudioDeviceInfos_t.h"
#include "messages/RDeviceNameList_t.h"
#include "messages/RPersonalInfo_t.h"
#include "messages/RServerDomainInfo_t.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/RSubPluginInterface.h"
#include "platform/plugincore/VarnostPlugin.h"
#include "platform/plugincore/VarnostPluginInterface.h"
#include "testsupport/BuiltPlugin.h"
#include "testsupport/Pictures.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

namespace pictures = testsupport::pictures;

namespace {

template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// The window's picture with the server row painted over in one grey: the
// test's server listens on a port of the system's choosing.
QImage withoutTheServerRow(QWidget *window)
{
    QImage image = pictures::grabWindow(window);
    QWidget *row = window->findChild<QWidget *>(QStringLiteral("serverValue"));
    if (row && row->isVisible()) {
        QPainter painter(&image);
        const qreal ratio = image.devicePixelRatio();
        painter.fillRect(QRect(row->mapTo(window, QPoint(0, 0)) * ratio, row->size() * ratio),
                         QColor(0x80, 0x80, 0x80));
    }
    return image;
}

// Every caption of the system page ends a clear gap before its value, the
// widest caption of either language included.
void expectCaptionsApartFromValues(QWidget *wizard)
{
    const int gap = pictures::ratio() == QLatin1String("1.5x") ? 24 : 16;
    for (const char *name : {"accountValue", "serverValue", "proxyValue", "networkValue"}) {
        auto *value = wizard->findChild<QLabel *>(QLatin1String(name));
        ASSERT_NE(value, nullptr) << name;
        auto *form = qobject_cast<QFormLayout *>(value->parentWidget()->layout());
        ASSERT_NE(form, nullptr) << name;
        QWidget *caption = form->labelForField(value);
        ASSERT_NE(caption, nullptr) << name;
        const QRect text = caption->geometry();
        const int drawnEnd = text.left() + caption->fontMetrics().horizontalAdvance(
                                               qobject_cast<QLabel *>(caption)->text());
        EXPECT_GE(value->geometry().left() - drawnEnd, gap)
            << name << ": " << qobject_cast<QLabel *>(caption)->text().toStdString();
    }
}

// The window on the screen is the window it draws: nothing of what lies
// behind it shows through (its page list, title strip or corners).
void expectOpaqueOnScreen(QWidget *wizard)
{
    const QImage drawn = pictures::grabWindow(wizard);
    const QImage screen = pictures::grabScreenRegion(wizard);
    ASSERT_EQ(screen.size(), drawn.size());
    const QSize size = drawn.size();
    const QPoint points[] = {
        {4, 4},
        {size.width() - 5, 4},
        {4, size.height() - 5},
        {size.width() - 5, size.height() - 5},
        {size.width() / 2, 8},                 // the title strip
        {20, size.height() * 3 / 4},           // the page list below its entries
        {size.width() / 2, size.height() / 2}, // the page
    };
    for (const QPoint &p : points)
        EXPECT_EQ(screen.pixelColor(p), drawn.pixelColor(p))
            << "at " << p.x() << "," << p.y() << " the screen shows "
            << screen.pixelColor(p).name().toStdString() << " where the window draws "
            << drawn.pixelColor(p).name().toStdString();
}

TEST(DeviceDetectionPictures, EachPageAsItsEntryShowsIt)
{
    if (pictures::runInChildren())
        return;
    PictureProgramFolder folder;
    QString error;
    ASSERT_TRUE(folder.make(error)) << error.toStdString();
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));

    FakeBus bus;
    FakeConfig config(&bus);
    slothjson::RPersonalInfo_t personal;
    personal.reqaccount = "alice";
    bus.replies["rrazuvoda:rapp:action:personalinfo"] = [personal](const slothjson::RMessage_t &) {
        return json(personal);
    };
    slothjson::RServerDomainInfo_t info;
    info.server_info.addr = "127.0.0.1:" + std::to_string(server.serverPort());
    bus.replies["rrazuvoda:rapp:action:serverinfo"] = [info](const slothjson::RMessage_t &) {
        return json(info);
    };

    RDaveVOClient::destoryVideoClient();
    testsupport::BuiltPlugin built(QStringLiteral("libElquint.so"), folder.path());
    ASSERT_TRUE(built.load());
    auto *root = built.instance<VarnostPluginInterface>();
    ASSERT_NE(root, nullptr);
    VarnostPlugin *page = root->createPlugin(&config);
    ASSERT_NE(page, nullptr);
    QWidget *wizard = page->subPlugin()->createWidget();
    ASSERT_NE(wizard, nullptr);

    slothjson::RAudioDeviceInfos_t devices;
    for (const char *name : {"Built-in speakers", "USB headset"}) {
        slothjson::RAudioDevice_t device;
        device.name = name;
        devices.outputDevices.audioDevices.push_back(device);
    }
    for (const char *name : {"Built-in microphone", "USB headset"}) {
        slothjson::RAudioDevice_t device;
        device.name = name;
        devices.inputDevices.audioDevices.push_back(device);
    }
    devices.outputDevices.currentDevice = "Built-in speakers";
    devices.inputDevices.currentDevice = "Built-in microphone";
    bus.push("action:device:audiochange", json(devices), "app", 1);
    // The machine has no camera.
    bus.push("action:device:cameras", json(slothjson::RDeviceNameList_t()), "app", 1);

    // Something red behind the window, as the home window lies behind it.
    QWidget backdrop;
    backdrop.setWindowFlags(Qt::FramelessWindowHint);
    backdrop.setStyleSheet(QStringLiteral("background: #ff0000;"));
    backdrop.setAutoFillBackground(true);
    QPalette red = backdrop.palette();
    red.setColor(QPalette::Window, Qt::red);
    backdrop.setPalette(red);
    backdrop.setGeometry(0, 0, 1400, 1000);
    backdrop.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&backdrop, ::testsupport::kWaitLimitMs));
    wizard->move(100, 100);
    wizard->show();
    wizard->raise();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard, ::testsupport::kWaitLimitMs));
    // As it first shows, before anything in it changes.
    expectOpaqueOnScreen(wizard);
    // The plug-in has its own copy of the wizard's classes: its widgets are
    // found by name, and the test's end by the row's text.
    auto *network = wizard->findChild<QLabel *>(QStringLiteral("networkValue"));
    ASSERT_NE(network, nullptr);
    const auto tested = [network] {
        return !network->text().isEmpty() &&
               network->text() != QCoreApplication::translate("RSystemDetection", "testing");
    };
    QUENLOR_WAIT_UNTIL(tested());

    auto *entries = wizard->findChild<QListWidget *>(QStringLiteral("pageList"));
    ASSERT_NE(entries, nullptr);
    ASSERT_EQ(entries->count(), 4);
    const char *const names[] = {"system", "camera", "speaker", "microphone"};
    for (int row = 3; row >= 0; --row) {
        SCOPED_TRACE(names[row]);
        QTest::mouseClick(entries->viewport(), Qt::LeftButton, {},
                          entries->visualItemRect(entries->item(row)).center());
        ASSERT_EQ(entries->currentRow(), row);
        // Showing the system page asks again and tests the server again.
        QUENLOR_WAIT_UNTIL(tested());
        if (row == 0)
            expectCaptionsApartFromValues(wizard);
        pictures::expectImage(withoutTheServerRow(wizard), QString::fromLatin1(names[row]));
        expectOpaqueOnScreen(wizard);
        expectTitleButtonsInPlace(wizard->findChild<QWidget *>(QStringLiteral("titleBar")),
                                  {"btnMin", "btnClose"},
                                  pictures::ratio() == QLatin1String("1.5x") ? 1.5F : 1.0F);
        pictures::expectNoCutTexts(wizard);
    }

    root->destoryPlugin();
    RDaveVOClient::destoryVideoClient();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
