#include "platform/corelib/RApp.h"
#include "testsupport/TestMain.h"

#include <cstdlib>

QString g_appDir;

// Qt's offscreen platform plugin keeps its screen objects past the
// application's end once an OpenGL widget has asked it for a context; that
// is the plugin's, not ours.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}

// The program folder is the test main's temporary folder.
int main(int argc, char **argv)
{
    testsupport::TestMainOptions options;
    options.app = testsupport::TestApp::Widgets;
    options.offscreenUnlessSet = true;
    options.beforeApp = [](const QString &folder) {
        g_appDir = folder;
        setenv(Zq::RApp::appDirEnvName(), folder.toLocal8Bit().constData(), 1);
    };
    return testsupport::runTests(argc, argv, options);
}
