// On Xvfb, which runs no compositing manager, the share dialog cannot blend
// its rounded corners with the desktop: it stays opaque and square, rather
// than showing black corners.
#include "plugins/home/tests/FakeBus.h"
#include "plugins/screenshare/RScreenSharingDialog.h"
#include "testsupport/GtestWait.h"

#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(KestivaCompositing, WithoutACompositingManagerTheDialogIsOpaqueAndSquare)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display (Xvfb)";
    // The dialog's history database in a folder of the test's own.
    QTemporaryDir appDir;
    ASSERT_TRUE(appDir.isValid());
    qputenv("QUENLOR_APP_DIR", QFile::encodeName(appDir.path()));
    FakeBus bus;
    FakeConfig config{&bus};
    auto dialog = std::make_unique<Kestiva::RScreenSharingDialog>(&config);
    EXPECT_FALSE(dialog->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(dialog->property("opaqueFrame").toBool());
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get(), ::testsupport::kWaitLimitMs));
    const QImage picture = dialog->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    // The corners are the dialog's white background, not see-through.
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(picture.width() - 1, 0), QPoint(0, picture.height() - 1),
          QPoint(picture.width() - 1, picture.height() - 1)}) {
        const QColor colour = picture.pixelColor(corner);
        EXPECT_EQ(colour.alpha(), 255) << corner.x() << "," << corner.y();
        EXPECT_EQ(colour.rgb(), QColor(Qt::white).rgb()) << corner.x() << "," << corner.y();
    }
    dialog.reset();
    qunsetenv("QUENLOR_APP_DIR");
}

} // namespace
