/*
 * Runs the linked tests under a plain QCoreApplication, with default options.
 */
#include "testsupport/TestMain.h"

int main(int argc, char **argv)
{
    return testsupport::runTests(argc, argv, {testsupport::TestApp::Core});
}
