// The player's window as it opens before anything plays, in the program's
// skin and its translation, checked by its picture and for texts that do
// not fit.
#include "player/MediaPlayerWidget.h"
#include "player/PlayerSkin.h"
#include "testsupport/GtestWait.h"

#include "testsupport/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

namespace pictures = testsupport::pictures;

namespace {

TEST(PlayerPictures, TheIdleWindow)
{
    if (pictures::runInChildren())
        return;
    QTranslator translator;
    const QString translations =
        QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) + QStringLiteral("/translations/");
    ASSERT_TRUE(translator.load(QStringLiteral("irvasta.%1.qm").arg(pictures::languageSetting()),
                                translations));
    QCoreApplication::installTranslator(&translator);
    applyPlayerSkin();

    MediaPlayerWidget window;
    window.setListName(QStringLiteral("Weekly review"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
    pictures::expectPicture(&window, QStringLiteral("player"));
    pictures::expectNoCutTexts(&window);
    QCoreApplication::removeTranslator(&translator);
}

} // namespace
