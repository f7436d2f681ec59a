#include "app/shell/ZQSingleApp.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

// One application object for the whole test program: the shell's own, made
// primary in a private runtime folder so no other instance is involved.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (ctest -N, test discovery) needs no application: it
    // would take the single-instance lock and listen for nothing.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    QTemporaryDir runtime;
    ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    char* appArgv[] = {argv[0], nullptr};
    ZQSingleApp app(QStringLiteral("shelltests"), appArgc, appArgv);
    if (app.isRunning())
        return 2;
    return RUN_ALL_TESTS();
}
