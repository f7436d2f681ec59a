#pragma once

#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <string>
#include <sys/resource.h>

namespace Zq::RRtc {
class RRazUvodaCache;
}

namespace ConfigTest {

// A master control that holds the cache it is given.
class CacheMasterControl : public Zq::RRtc::RRtcMasterControl
{
public:
    explicit CacheMasterControl(Zq::RRtc::RRazUvodaCache *cache) { setCache(cache); }
};

// A temporary application folder (the process's application folder while it
// lives) holding a copy of the shipped configuration under "config".
class AppFolder : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::string configDir() const { return m_root + "/config"; }
    std::string uiDir() const { return m_root + "/config/xml/ui"; }
    static std::string read(const std::string &path);
    static void write(const std::string &path, const std::string &text);
    // The trace log's text written since SetUp.
    std::string logSinceSetUp() const;

    std::string m_root;
    std::size_t m_logStart = 0;
};

// Files beyond a few bytes cannot be written while this lives: a real write
// failure (EFBIG) that even a privileged test process meets.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace ConfigTest
