#include "platform/corelib/RApp.h"
#include "testsupport/TestMain.h"

#include <QSurfaceFormat>

#include <cstdlib>

QString g_appDir;

// The program folder is the test main's temporary folder. Mesa's software
// rasteriser, a few threads, a compatibility context (the painter uses
// client-side vertex arrays and GLSL 1.10), no scaling; the display is the
// runner's (Xvfb).
int main(int argc, char **argv)
{
    testsupport::TestMainOptions options;
    options.app = testsupport::TestApp::Widgets;
    options.beforeApp = [](const QString &folder) {
        g_appDir = folder;
        setenv(Zq::RApp::appDirEnvName(), folder.toLocal8Bit().constData(), 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        setenv("LP_NUM_THREADS", "2", 0);
        setenv("QT_AUTO_SCREEN_SCALE_FACTOR", "0", 1);
        QSurfaceFormat format;
        format.setVersion(2, 1);
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        QSurfaceFormat::setDefaultFormat(format);
    };
    return testsupport::runTests(argc, argv, options);
}
