#pragma once

// A test that must see its windows on a display of another size runs one test
// of its own program again, in a child process on a private X server.
#include <QString>

#include <string>

namespace testsupport {

// Starts a private X server with `screen` ("2560x1440x24"), runs this test
// program's `test` ("Suite.Name") in a child on it, with the environment
// variable `childVariable` set so that the child's copy of the calling test
// knows it is the child, and fails the calling test (with the child's output)
// when the server does not start, the child does not finish, or its one test
// did not pass. Call it through ASSERT_NO_FATAL_FAILURE.
void runTestOnPrivateDisplay(const std::string &screen, const char *childVariable,
                             const QString &test);

} // namespace testsupport
