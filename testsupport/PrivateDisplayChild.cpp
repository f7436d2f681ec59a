/*
 * Runs one test of the calling program again in a child process whose display is a private X
 * server, then judges it by its exit code and its output.
 */
#include "testsupport/PrivateDisplayChild.h"

#include "testsupport/PrivateXvfb.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace testsupport {

void runTestOnPrivateDisplay(const std::string &screen, const char *childVariable,
                             const QString &test)
{
    PrivateXvfb xvfb(screen);
    ASSERT_TRUE(xvfb.started()) << xvfb.error();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An inherited platform choice, such as offscreen, would keep the child off the X server.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(xvfb.name()));
    env.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=") + test});
    ASSERT_TRUE(child.waitForStarted(30000));
    // A safety limit for a loaded machine: the wait ends when the child does.
    const bool finished = child.waitForFinished(60000);
    const QString output = QString::fromLocal8Bit(child.readAll());
    ASSERT_TRUE(finished) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // A filter that matches no test can also exit with 0, so the count proves that the test really
    // ran.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

} // namespace testsupport
