// What a user sees of the home window's small pages, on a real X display
// (Xvfb at 1920x1080, and at 2880x1620 for display ratio 1.5 when the runner
// offers it) with a pinned CJK font: the personal-data panel, the about box
// in both skins and languages, and the device-detection page. Each capture
// is also written as a PNG into $QUENLOR_SCREENSHOT_DIR when set.
#include "plugins/about/Sorveni.h"
#include "plugins/home/tests/FakeBus.h"
#include "plugins/personaldata/PersonalSettingDisplay.h"
#include "programkit/devicetest/DeviceDetection.h"
#include "testsupport/GtestWait.h"

#include "messages/RPersonalInfo_t.h"
#include "messages/RServerDomainInfo_t.h"
#include "platform/corelib/RApp.h"
#include "testsupport/TestMain.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

QImage capture(QWidget *widget, const QString &name)
{
    const QImage image = widget->grab().toImage();
    const QByteArray dir = qgetenv("QUENLOR_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath(name + QStringLiteral(".png")));
    return image;
}

QColor colourAt(const QImage &image, QWidget *root, QWidget *child, QPoint at)
{
    return image.pixelColor(child->mapTo(root, at) * image.devicePixelRatio());
}

bool near(const QColor &a, const QColor &b, int tolerance = 24)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// A program folder of its own with the built translations and the settings
// each case writes.
struct Pages : ::testing::Test
{
    QTemporaryDir dir;
    FakeBus bus;
    FakeConfig config{&bus};
    bool wide = false;

    void SetUp() override
    {
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        ASSERT_TRUE(screen == QSize(1920, 1080) || screen.width() > 1920)
            << "run under scripts/start-xvfb.sh";
        wide = screen.width() > 1920;
        ::setenv(Zq::RApp::appDirEnvName(), dir.path().toUtf8().constData(), 1);
        const QString bin = QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN"));
        for (const char *name :
             {"translations/sorveni.zh_CN.qm", "translations/sorveni.en_CN.qm",
              "translations/devicedetection.zh_CN.qm", "translations/devicedetection.en_CN.qm",
              "translator/translations/PersonalSetting.zh_CN.qm",
              "translator/translations/PersonalSetting.en_CN.qm"}) {
            const QString target = dir.filePath(QLatin1String(name));
            QDir().mkpath(QFileInfo(target).absolutePath());
            ASSERT_TRUE(QFile::copy(bin + QLatin1Char('/') + QLatin1String(name), target)) << name;
        }
        QDir().mkpath(dir.filePath("config"));
        slothjson::RPersonalInfo_t info;
        info.account = "alice";
        info.nickname = "Alice";
        info.phone = "13800000001";
        info.email = "alice@local.invalid";
        info.reqaccount = "alice";
        bus.replies["rrazuvoda:rapp:action:personalinfo"] = [info](const slothjson::RMessage_t &) {
            return json(info);
        };
        slothjson::RServerDomainInfo_t server;
        server.server_info.addr = "127.0.0.1:9";
        bus.replies["rrazuvoda:rapp:action:serverinfo"] = [server](const slothjson::RMessage_t &) {
            return json(server);
        };
    }
    void TearDown() override { ::unsetenv(Zq::RApp::appDirEnvName()); }
    void setting(const char *key, const QVariant &value)
    {
        QSettings ini(dir.filePath("config/davevo.ini"), QSettings::IniFormat);
        ini.setIniCodec("UTF-8");
        ini.setValue(QLatin1String(key), value);
    }
    const char *ratioName() const { return wide ? "hd" : "normal"; }
};

} // namespace

TEST_F(Pages, ThePersonalDataPanel)
{
    for (const char *skin : {"blue", "green"}) {
        setting("UiStyle/qssfolder", QLatin1String(skin));
        PersonalSettingDisplay panel(&config);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, ::testsupport::kWaitLimitMs));
        EXPECT_EQ(panel.size(), wide ? QSize(480, 331) : QSize(320, 222)) << skin;
        auto *icon = panel.findChild<QLabel *>(QStringLiteral("label_Icon"));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->size(), wide ? QSize(96, 96) : QSize(64, 64));
        const QImage shot =
            capture(&panel, QStringLiteral("personal-data-%1-%2").arg(skin, ratioName()));
        // The skin's picture fills the icon's centre ring; the panel is white.
        const QColor ring = colourAt(shot, &panel, icon, QPoint(icon->width() / 2, 4));
        EXPECT_TRUE(near(ring, QLatin1String(skin) == QLatin1String("blue") ? QColor(47, 123, 245)
                                                                            : QColor(32, 164, 100)))
            << skin << " " << ring.name().toStdString();
        auto *name = panel.findChild<QLabel *>(QStringLiteral("label_Name"));
        EXPECT_EQ(name->text(), QStringLiteral("Alice"));
        EXPECT_EQ(colourAt(shot, &panel, &panel, QPoint(panel.width() - 10, panel.height() / 2)),
                  QColor(Qt::white));
    }
}

TEST_F(Pages, TheAboutBoxInBothSkinsAndLanguages)
{
    setting("sorveni/sorveniVersionUpdate", true);
    setting("sorveni/AllRightText", QStringLiteral("All rights reserved"));
    setting("sorveni/CopyrightText", QString::fromUtf8("版权所有 2019-2021 Tolvane"));
    struct Case
    {
        const char *skin;
        const char *language;
        QColor accent;
        QString title;
    };
    const Case cases[] = {
        {"blue", "zh_CN", QColor(0x60, 0x90, 0xFF), QString::fromUtf8("关于")},
        {"green", "en_US", QColor(52, 165, 81), QStringLiteral("About")},
    };
    for (const Case &c : cases) {
        setting("UiStyle/qssfolder", QLatin1String(c.skin));
        setting("Language/currentLanguage", QLatin1String(c.language));
        Sorveni box(nullptr);
        box.initialize();
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box, ::testsupport::kWaitLimitMs));
        EXPECT_EQ(box.size(), wide ? QSize(630, 555) : QSize(420, 370)) << c.skin;
        auto *update = box.findChild<QPushButton *>(QStringLiteral("pb_update"));
        ASSERT_TRUE(update && update->isVisible());
        // The button with its margins above (12, 18 at 1.5) and below (33, 49).
        EXPECT_EQ(update->size(), wide ? QSize(210, 60 + 18 + 49) : QSize(140, 40 + 12 + 33));
        auto *title = box.findChild<QLabel *>(QStringLiteral("labelTitle"));
        EXPECT_EQ(title->text(), c.title);
        const QImage shot =
            capture(&box, QStringLiteral("about-%1-%2-%3").arg(c.skin, c.language, ratioName()));
        EXPECT_TRUE(
            near(colourAt(shot, &box, update, QPoint(6, wide ? 18 + 30 : 12 + 20)), c.accent))
            << c.skin;
        auto *bar = box.findChild<QWidget *>(QStringLiteral("rtitleBar"));
        EXPECT_TRUE(near(colourAt(shot, &box, bar, QPoint(bar->width() / 2, 2)),
                         QColor(0xE8, 0xE9, 0xEB), 6));
        auto *rights = box.findChild<QLabel *>(QStringLiteral("label_4"));
        EXPECT_TRUE(rights->isVisible() && !rights->text().isEmpty());
    }
}

TEST_F(Pages, TheDeviceDetectionPage)
{
    setting("Language/currentLanguage", QStringLiteral("zh_CN"));
    DeviceDetection wizard(&config);
    wizard.initWidget();
    wizard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard, ::testsupport::kWaitLimitMs));
    EXPECT_GE(wizard.width(), wide ? 960 : 640);
    auto *pages = wizard.findChild<QListWidget *>(QStringLiteral("pageList"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->count(), 4);
    EXPECT_EQ(pages->item(0)->text(), QString::fromUtf8("系统检测"));
    auto *account = wizard.findChild<QLabel *>(QStringLiteral("accountValue"));
    ASSERT_TRUE(account && account->isVisible());
    EXPECT_EQ(account->text(), QStringLiteral("alice"));
    const QImage shot = capture(&wizard, QStringLiteral("device-detection-%1").arg(ratioName()));
    EXPECT_TRUE(near(colourAt(shot, &wizard, pages, QPoint(4, pages->height() - 4)),
                     QColor(0xF4, 0xF5, 0xF7), 6));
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
