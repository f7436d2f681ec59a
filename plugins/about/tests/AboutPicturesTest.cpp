// The About box as a user meets it: the built plug-in opened by the home
// frame's More menu, in a program folder of its own with the built
// translations, checked by its picture and for texts that do not fit.
#include "platform/guikit/tests/TitleButtonChecks.h"
#include "platform/plugincore/VarnostPlugin.h"
#include "platform/plugincore/VarnostPluginInterface.h"
#include "platform/plugincore/ZQLoginConfig.h"
#include "testsupport/BuiltPlugin.h"
#include "testsupport/GtestWait.h"
#include "testsupport/Pictures.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace pictures = testsupport::pictures;

namespace {

TEST(AboutPictures, TheAboutBox)
{
    if (pictures::runInChildren())
        return;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    testsupport::BuiltPlugin built(QStringLiteral("libsorveni.so"), dir.path());
    ASSERT_TRUE(QDir().mkpath(dir.filePath("translations")));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("config")));
    const QDir bin(QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")));
    for (const char *name : {"sorveni.zh_CN.qm", "sorveni.en_CN.qm"})
        ASSERT_TRUE(
            QFile::copy(bin.filePath(QStringLiteral("translations/") + QLatin1String(name)),
                        dir.filePath(QStringLiteral("translations/") + QLatin1String(name))))
            << name;
    {
        QSettings ini(dir.filePath("config/davevo.ini"), QSettings::IniFormat);
        ini.setIniCodec("UTF-8");
        ini.setValue(QStringLiteral("Language/currentLanguage"), pictures::languageSetting());
        // No year range: the box would put the current year into it, and the
        // picture would change every January.
        ini.setValue(QStringLiteral("sorveni/CopyrightText"),
                     QString::fromUtf8("版权所有 Tolvane 公司"));
        ini.setValue(QStringLiteral("sorveni/CopyrightTextEn"),
                     QStringLiteral("Copyright Tolvane Inc."));
        ini.setValue(QStringLiteral("sorveni/AllRightText"), QStringLiteral("All rights reserved"));
        ini.setValue(QStringLiteral("sorveni/AllRightTextCn"), QString::fromUtf8("保留所有权利"));
        ini.setValue(QStringLiteral("sorveni/sorveniVersionUpdate"), true);
    }
    {
        QSettings login(dir.filePath("config/zqloginconfig.ini"), QSettings::IniFormat);
        login.setValue(QStringLiteral("User/Version"), QStringLiteral("3.2.1"));
    }

    ASSERT_TRUE(built.load());
    auto *root = built.instance<VarnostPluginInterface>();
    ASSERT_NE(root, nullptr);
    VarnostPlugin *page = root->createPlugin(nullptr);
    ASSERT_NE(page, nullptr);
    RSubPluginInterface *sub = page->subPlugin();
    ASSERT_NE(sub, nullptr);
    QWidget *box = sub->createWidget();
    ASSERT_NE(box, nullptr);
    sub->initWidget(std::string());
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box, ::testsupport::kWaitLimitMs));

    // The English copyright line is built in and carries the current year:
    // its place is blanked in the picture (its text is still checked for
    // fitting below).
    QImage picture = pictures::grabWindow(box);
    if (auto *copyright = box->findChild<QLabel *>(QStringLiteral("label_4"))) {
        const qreal ratio = picture.devicePixelRatio();
        const QRect place(copyright->mapTo(box, QPoint(0, 0)) * ratio, copyright->size() * ratio);
        QPainter(&picture).fillRect(place, Qt::magenta);
    }
    pictures::expectImage(picture, QStringLiteral("about"));
    expectTitleButtonsInPlace(box, {"btnSetting", "btnMin", "btnClose"},
                              pictures::ratio() == QLatin1String("1.5x") ? 1.5F : 1.0F);
    pictures::expectNoCutTexts(box);

    root->destoryPlugin();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
