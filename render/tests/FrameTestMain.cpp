#include "platform/corelib/RApp.h"
#include "testsupport/TestMain.h"

#include <cstdlib>

QString g_appDir;

// Defined in PlaceholderTest.cpp: writes the skin files before anything asks
// for the placeholders.
void writePlaceholderFiles(const QString &appDir);

// No application object: frames and channels need none. The program folder
// is the test main's temporary folder.
int main(int argc, char **argv)
{
    testsupport::TestMainOptions options;
    options.app = testsupport::TestApp::None;
    options.beforeApp = [](const QString &folder) {
        g_appDir = folder;
        setenv(Zq::RApp::appDirEnvName(), folder.toLocal8Bit().constData(), 1);
        writePlaceholderFiles(folder);
    };
    return testsupport::runTests(argc, argv, options);
}
