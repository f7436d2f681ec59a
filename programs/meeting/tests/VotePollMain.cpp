#include "meetingui/chat/web/RVoteWebEngineWidget.h"
#include "testsupport/TestMain.h"

#include <QCoreApplication>

// Jolvern's main sets up the web engine before its application object: the
// contexts shared and the vote window's page view installed (which also
// settles the engine's sandbox; nothing here sets it for the test).
int main(int argc, char **argv)
{
    testsupport::TestMainOptions options;
    options.app = testsupport::TestApp::Widgets;
    options.beforeApp = [](const QString &) {
        // Offscreen is a display without OpenGL only where no X display is
        // named: the offscreen platform otherwise draws OpenGL through it.
        if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
            qunsetenv("DISPLAY");
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        RVoteWebEngineWidget::install();
    };
    return testsupport::runTests(argc, argv, options);
}
