/*
 * Runs the linked tests under a QApplication, other options at default.
 */
#include "testsupport/TestMain.h"

int main(int argc, char **argv)
{
    testsupport::TestMainOptions options;
    options.app = testsupport::TestApp::Widgets;
    return testsupport::runTests(argc, argv, options);
}
