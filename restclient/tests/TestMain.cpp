#include "testsupport/TestMain.h"

// The REST calls wait in a Qt event loop on the calling thread, so the tests
// run with an application object; the test CA is the only trusted root and
// peer verification stays on. The trace log goes to a temporary folder so
// that tests can check what was written to it.
int main(int argc, char **argv)
{
    testsupport::TestMainOptions options;
    options.trustTestCa = true;
    return testsupport::runTests(argc, argv, options);
}
