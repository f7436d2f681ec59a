// The live-broadcast listener where no OpenGL context can be made (the
// offscreen display has none, as a remote display without GLX has none):
// the web engine's view would end the whole program with a fatal error as
// it first showed. A playing live's page is not shown, as a refused page is
// not, and said so in the log; the program goes on.
#include "plugins/livebroadcast/RemboltWindow.h"
#include "plugins/livebroadcast/tests/RemboltListener.h"
#include "testsupport/TestMain.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QStringList>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

QStringList g_logged;
void keepMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_logged << text;
}

} // namespace

TEST_F(RemboltListener, WithoutOpenGlAPlayingLivesPageIsNotShownAndTheProgramGoesOn)
{
    {
        QOpenGLContext probe;
        ASSERT_FALSE(probe.create()) << "this display has OpenGL: the test needs one without";
    }
    RemboltWindow listener(&config);
    g_logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    playing(page("https://meet.example.com/live/1"));
    playing(page("https://meet.example.com/live/2"));
    qInstallMessageHandler(previous);
    EXPECT_EQ(listener.view(), nullptr);
    EXPECT_EQ(g_logged.filter(QStringLiteral("no usable OpenGL")).size(), 2)
        << g_logged.join('\n').toStdString();
}

// The web engine's requirements set before the application; offscreen is a display without OpenGL
// only where no X display is named (the offscreen platform otherwise draws OpenGL through it).
int main(int argc, char **argv)
{
    testsupport::TestMainOptions options;
    options.app = testsupport::TestApp::Widgets;
    options.beforeApp = [](const QString &) {
        qunsetenv("DISPLAY");
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        // The web engine's sandbox does not run as root.
        if (::geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    };
    return testsupport::runTests(argc, argv, options);
}
