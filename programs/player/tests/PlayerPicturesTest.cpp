// The player's window as it opens before anything plays, and with its
// recording list open, in the program's skin and its translation, checked
// by their pictures and for texts that do not fit.
#include "programs/player/MediaPlayerWidget.h"
#include "programs/player/PlayerSkin.h"
#include "programs/player/RMediaPlayListWidget.h"
#include "testsupport/GtestWait.h"

#include "platform/guikit/tests/TitleButtonChecks.h"
#include "testsupport/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace pictures = testsupport::pictures;

namespace {

// The player's catalogue for the child's language, installed while it lives.
struct PlayerTranslation
{
    QTranslator translator;
    bool load()
    {
        const QString translations =
            QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) + QStringLiteral("/translations/");
        if (!translator.load(QStringLiteral("irvasta.%1.qm").arg(pictures::languageSetting()),
                             translations))
            return false;
        QCoreApplication::installTranslator(&translator);
        return true;
    }
    ~PlayerTranslation() { QCoreApplication::removeTranslator(&translator); }
};

// The player's window in the child's language and the program's skin.
struct PlayerPictures : ::testing::Test
{
    PlayerTranslation translation;
    std::unique_ptr<MediaPlayerWidget> window;

    void open(const QVector<QString> &list = {})
    {
        ASSERT_TRUE(translation.load());
        applyPlayerSkin();
        window = std::make_unique<MediaPlayerWidget>();
        window->setListName(QStringLiteral("Weekly review"));
        window->setPlayList(list);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), ::testsupport::kWaitLimitMs));
    }
};

TEST_F(PlayerPictures, TheIdleWindow)
{
    if (pictures::runInChildren())
        return;
    open();
    ASSERT_FALSE(HasFatalFailure());
    pictures::expectPicture(window.get(), QStringLiteral("player"));
    expectTitleButtonsInPlace(window.get(), {"btnMin", "btnMax", "btnClose"},
                              pictures::ratio() == QLatin1String("1.5x") ? 1.5F : 1.0F,
                              1); // inside the window's one-pixel frame
    pictures::expectNoCutTexts(window.get());
}

// The list button opens the recording list over the window's corner: the
// list's name and a button per recording. The recordings are not on this
// machine, so the window says over the picture that the first cannot play.
TEST_F(PlayerPictures, TheWindowWithItsRecordingList)
{
    if (pictures::runInChildren())
        return;
    open({QStringLiteral("/recordings/weekly-1.mp4"), QStringLiteral("/recordings/weekly-2.mp4"),
          QStringLiteral("/recordings/weekly-3.mp4")});
    ASSERT_FALSE(HasFatalFailure());
    auto *list = window->findChild<QPushButton *>(QStringLiteral("btnList"));
    ASSERT_NE(list, nullptr);
    QTest::mouseClick(list, Qt::LeftButton);
    ASSERT_NE(window->listPanel(), nullptr);
    ASSERT_TRUE(window->listPanel()->isVisible());
    QUENLOR_WAIT_UNTIL(window->openFailTip()->isVisible());
    pictures::settle();
    // The list stands above the bottom bar with its progress bar, at every
    // screen's ratio.
    auto *bottom = window->findChild<QWidget *>(QStringLiteral("widgetBottom"));
    ASSERT_NE(bottom, nullptr);
    EXPECT_LE(window->listPanel()->geometry().bottom(),
              bottom->mapTo(window.get(), QPoint(0, 0)).y());
    pictures::expectPicture(window.get(), QStringLiteral("player-list"));
    pictures::expectNoCutTexts(window.get());
}

} // namespace
