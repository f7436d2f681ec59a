#pragma once

#include "platform/corelib/RApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// A test suite with an application folder of its own, so that the layout
// store reads and writes the screen file there and nowhere else.
class TempAppDirSuite : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        char pattern[] = "/tmp/mode-manager-XXXXXX";
        s_appDir = mkdtemp(pattern);
        setenv(Zq::RApp::appDirEnvName(), s_appDir.c_str(), 1);
    }
    static void TearDownTestSuite()
    {
        unsetenv(Zq::RApp::appDirEnvName());
        std::filesystem::remove_all(s_appDir);
    }

    static inline std::string s_appDir;
};
