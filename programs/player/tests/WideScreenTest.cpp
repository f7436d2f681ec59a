// On a screen wider than 1920 pixels (a private Xvfb at 2560x1440) the
// player takes the high-density size: its window is 1500 x 993.
#include "testsupport/PrivateXvfb.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs the player as a separate process on its own X server and reads the window's size from
// xwininfo, not from the player. The destructor ends the child however the test leaves, including
// a failed ASSERT, which returns early.
class Process
{
public:
    ~Process()
    {
        if (p.state() != QProcess::NotRunning) {
            // Asks first, and kills only if the player is still there after 30 seconds.
            p.terminate();
            if (!p.waitForFinished(30000))
                p.kill();
        }
    }
    QProcess p;
};

TEST(IrvastaWideScreen, WindowTakesTheHighDensitySize)
{
    testsupport::PrivateXvfb xvfb("2560x1440x24");
    ASSERT_TRUE(xvfb.started()) << xvfb.error();
    const QString display = QString::fromStdString(xvfb.name());

    // Made before the player, so the data folder is removed only after the player has been
    // stopped.
    QTemporaryDir dir;
    Process player;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An inherited platform choice such as offscreen would keep the window off the X server, where
    // xwininfo could not find it.
    env.remove("QT_QPA_PLATFORM");
    env.insert("DISPLAY", display);
    env.insert("XDG_DATA_HOME", dir.filePath("data"));
    env.insert("SDL_AUDIODRIVER", "dummy");
    player.p.setProcessEnvironment(env);
    player.p.start(qEnvironmentVariable("QUENLOR_TEST_BIN") + "/Irvasta",
                   {"--setlistname", "wide"});
    ASSERT_TRUE(player.p.waitForStarted(30000));

    QString tree;
    const bool found = QTest::qWaitFor(
        [&] {
            QProcess info;
            info.setProcessEnvironment(env);
            info.start("xwininfo", {"-root", "-tree"});
            info.waitForFinished(30000);
            // Each poll overwrites tree, so the checks below see the last listing.
            tree = QString::fromLocal8Bit(info.readAllStandardOutput());
            // Sizes are listed as width x height+x+y; the word boundary and the plus sign keep
            // 11500x993 or 1500x9930 from matching.
            return tree.contains(QRegularExpression("\\b1500x993\\+"));
        },
        30000);
    // A player that is gone says how it went: its exit and its last words.
    const auto howItEnded = [&] {
        if (player.p.state() == QProcess::Running)
            return std::string("still running");
        return QString("exit %1 (%2), standard error: %3")
            .arg(player.p.exitCode())
            .arg(player.p.exitStatus() == QProcess::CrashExit ? "crashed" : "normal")
            .arg(QString::fromLocal8Bit(player.p.readAllStandardError().right(2000)))
            .toStdString();
    };
    EXPECT_TRUE(found) << tree.left(2000).toStdString() << "\nplayer: " << howItEnded();
    // 1000x662 is the ordinary window size, which must not appear beside the larger one.
    EXPECT_FALSE(tree.contains(QRegularExpression("\\b1000x662\\+")));
    EXPECT_EQ(player.p.state(), QProcess::Running) << howItEnded();
}

} // namespace
