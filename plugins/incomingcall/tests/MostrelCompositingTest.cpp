// On Xvfb, which runs no compositing manager, the ringing window cannot
// blend its rounded corners with the desktop: it stays opaque and square,
// rather than showing black corners.
#include "plugins/home/tests/FakeBus.h"
#include "plugins/incomingcall/MostrelWgt.h"
#include "testsupport/GtestWait.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

namespace {

class SilentRing : public Mostrel::RingPlayer
{
public:
    void setMedia(const QString &) override {}
    void play() override {}
    void stop() override {}
};

TEST(MostrelCompositing, WithoutACompositingManagerTheWindowIsOpaqueAndSquare)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display (Xvfb)";
    FakeBus bus;
    FakeConfig config{&bus};
    Mostrel::MostrelWgt window(&config, nullptr,
                               [] { return std::unique_ptr<Mostrel::RingPlayer>(new SilentRing); });
    EXPECT_FALSE(window.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(window.property("opaqueFrame").toBool());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
    const QImage picture = window.grab().toImage();
    ASSERT_FALSE(picture.isNull());
    // The corners are the window's dark background, not see-through.
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(picture.width() - 1, 0), QPoint(0, picture.height() - 1),
          QPoint(picture.width() - 1, picture.height() - 1)}) {
        const QColor colour = picture.pixelColor(corner);
        EXPECT_EQ(colour.alpha(), 255) << corner.x() << "," << corner.y();
        EXPECT_EQ(colour.rgb(), QColor(33, 37, 45).rgb()) << corner.x() << "," << corner.y();
    }
}

} // namespace
