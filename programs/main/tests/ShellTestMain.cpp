#include "programs/main/shell/ZQSingleApp.h"
#include "testsupport/TestMain.h"

// One application object for the whole test program: the shell's own, made
// primary in the test main's private runtime folder so no other instance is
// involved.
int main(int argc, char **argv)
{
    testsupport::TestMainOptions options;
    options.offscreenUnlessSet = true;
    options.makeApp = [](int &, char **argv) -> std::unique_ptr<QCoreApplication> {
        // Only the program name: the test flags are not the shell's arguments.
        static int appArgc = 1;
        static char *appArgv[] = {argv[0], nullptr};
        auto app = std::make_unique<ZQSingleApp>(QStringLiteral("shelltests"), appArgc, appArgv);
        if (app->isRunning())
            return nullptr;
        return app;
    };
    return testsupport::runTests(argc, argv, options);
}
