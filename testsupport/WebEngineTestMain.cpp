// The main of tests that make web views: a widgets application with the web
// engine's requirements set before it exists. Compiled into each such test.
#include "testsupport/TestMain.h"

#include <QCoreApplication>

#include <unistd.h>

int main(int argc, char **argv)
{
    testsupport::TestMainOptions options;
    options.app = testsupport::TestApp::Widgets;
    options.beforeApp = [](const QString &) {
        // The web engine shares OpenGL contexts, set before the application
        // object; its sandbox does not run as root.
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        if (::geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    };
    return testsupport::runTests(argc, argv, options);
}
