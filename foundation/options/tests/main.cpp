#include "testsupport/TestMain.h"

// The parsers write trace lines; the test main keeps them in a private folder, here at info
// level, so tests can read what was logged.
int main(int argc, char **argv)
{
    testsupport::TestMainOptions options;
    options.traceLevel = 2;
    return testsupport::runTests(argc, argv, options);
}
