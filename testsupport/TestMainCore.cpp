#include "testsupport/TestMain.h"

int main(int argc, char **argv)
{
    testsupport::TestMainOptions options;
    options.app = testsupport::TestApp::Core;
    return testsupport::runTests(argc, argv, options);
}
