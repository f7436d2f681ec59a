// The settings page and its modify panel on a real X display (Xvfb at
// 1920x1080, or wider for display ratio 1.5): the page's size, the avatar
// in the skin's colour and the user's texts. Each capture is also written
// as a PNG into $QUENLOR_SCREENSHOT_DIR when set.
#include "plugins/home/tests/FakeBus.h"
#include "plugins/settings/RPanelModifyWidget.h"
#include "plugins/settings/RPersonalSet.h"
#include "testsupport/GtestWait.h"

#include "foundation/ui/UiHelpers.h"
#include "messages/RPersonalInfo_t.h"
#include "platform/corelib/RApp.h"
#include "testsupport/TestMain.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QImage capture(QWidget *widget, const QString &name)
{
    const QImage image = widget->grab().toImage();
    const QByteArray dir = qgetenv("QUENLOR_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath(name + QStringLiteral(".png")));
    return image;
}

bool near(const QColor &a, const QColor &b, int tolerance = 16)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

TEST(SettingsScreens, ThePageAndItsModifyPanel)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    ASSERT_TRUE(screen == QSize(1920, 1080) || screen.width() > 1920)
        << "run under scripts/start-xvfb.sh";
    QTemporaryDir dir;
    ::setenv(Zq::RApp::appDirEnvName(), dir.path().toUtf8().constData(), 1);
    const float ratio = Lomadex::displayRadio();
    const QString suffix = ratio == 1.5f ? QStringLiteral("hd") : QStringLiteral("normal");
    FakeBus bus;
    FakeConfig config(&bus);
    slothjson::RPersonalInfo_t alice;
    alice.nickname = "Alice";
    alice.phone = "13800000001";
    alice.email = "alice@local.invalid";
    bus.replies["rrazuvoda:rapp:action:personalinfo"] = [alice](const slothjson::RMessage_t &) {
        std::string text;
        slothjson::dump_to_string(alice, text);
        return text;
    };
    Acquen::RPersonalSet page(&config);
    page.move(100, 100);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page, ::testsupport::kWaitLimitMs));
    // Xvfb has no compositing manager: a translucent page would show black
    // where it is transparent, so it stays opaque with a square frame.
    EXPECT_FALSE(page.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(page.property("opaqueFrame").toBool());
    // As wide as its sheet says; as tall as its head and its whole list,
    // within the screen.
    EXPECT_EQ(page.width(), int(320 * ratio));
    EXPECT_GE(page.height(), int(440 * ratio));
    EXPECT_LE(page.height(), page.screen()->availableGeometry().height());
    auto *avatar = page.findChild<QLabel *>(QStringLiteral("label_ExcName"));
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->text(), QStringLiteral("A"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return avatar->width() == int(40 * ratio); }, 30000));
    const QImage image = capture(&page, QStringLiteral("settings-page-%1").arg(suffix));
    const QPoint inAvatar = avatar->mapTo(&page, QPoint(int(6 * ratio), int(6 * ratio)));
    const QColor colour = image.pixelColor(inAvatar * image.devicePixelRatio());
    EXPECT_TRUE(near(colour, QColor(0x3A, 0x7E, 0xFF))) << colour.name().toStdString();

    page.slot_BtnEditExcName();
    Acquen::RPanelModifyWidget *panel = page.modifyWidget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel, ::testsupport::kWaitLimitMs));
    EXPECT_FALSE(panel->testAttribute(Qt::WA_TranslucentBackground));
    capture(panel, QStringLiteral("settings-modify-%1").arg(suffix));
    EXPECT_EQ(panel->currentValue(), QStringLiteral("Alice"));
    panel->close();
    ::unsetenv(Zq::RApp::appDirEnvName());
}

int main(int argc, char **argv)
{
    testsupport::TestMainOptions options;
    options.app = testsupport::TestApp::Widgets;
    options.beforeApp = [](const QString &folder) {
        // "Microsoft YaHei" is the name the style sheets ask for: alias it to
        // the CJK font this machine has, so the texts and sizes are stable.
        const QString conf = QDir(folder).filePath(QStringLiteral("fonts.conf"));
        QFile file(conf);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(
                "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>"
                "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>"
                "<alias binding=\"same\"><family>Microsoft YaHei</family>"
                "<prefer><family>WenQuanYi Micro Hei</family><family>Noto Sans CJK "
                "SC</family></prefer>"
                "</alias></fontconfig>");
            file.close();
            qputenv("FONTCONFIG_FILE", conf.toLocal8Bit());
        }
        qunsetenv("QT_SCALE_FACTOR");
    };
    return testsupport::runTests(argc, argv, options);
}
