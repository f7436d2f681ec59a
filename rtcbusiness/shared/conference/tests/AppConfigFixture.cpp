/*
 * Gives tests a throwaway application folder and a way to make file writes fail. SetUp must run
 * first, as it sets the folder and the log position that the helpers use. FileSizeLimit changes
 * settings of the whole process until it is destroyed.
 */
#include "AppConfigFixture.h"

#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace ConfigTest {

void AppFolder::SetUp()
{
    char pattern[] = "/tmp/rtc-config-XXXXXX";
    // mkdtemp fills in the X characters in place, so the pattern must be a writable array.
    m_root = mkdtemp(pattern);
    fs::copy(QUENLOR_SHIPPED_CONFIG, configDir(), fs::copy_options::recursive);
    ::setenv(Zq::RApp::appDirEnvName(), m_root.c_str(), 1);
    Zq::RLog::setTraceLevel(0);
    m_logStart = read(Zq::RLog::currentLogFile()).size();
}

void AppFolder::TearDown()
{
    ::unsetenv(Zq::RApp::appDirEnvName());
    // With an error code, a failed cleanup does not throw.
    std::error_code ec;
    fs::remove_all(m_root, ec);
}

std::string AppFolder::read(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void AppFolder::write(const std::string &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string AppFolder::logSinceSetUp() const
{
    const std::string all = read(Zq::RLog::currentLogFile());
    return all.size() > m_logStart ? all.substr(m_logStart) : std::string();
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &m_old);
    // By default this signal would end the process before the write could return EFBIG.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit l = m_old;
    // Only the soft limit drops, so the destructor can raise it again without privileges.
    l.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &l);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldHandler);
}

} // namespace ConfigTest
