/*
 * Checks how the configuration manager reads typed values from ini files, writes changes back, and
 * behaves without a folder or when a write fails; a last test covers RFile's existence check. Each
 * test works in a fresh temporary folder that the fixture makes before the body and removes after
 * it. Where saving is tested, the text on disk is compared as well as the manager's answer, so a
 * difference between file and memory shows. A scope guard lowers the process's file size limit to
 * provoke a genuine write error.
 */
#include "platform/corelib/RConfigManager.h"
#include "platform/corelib/RFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class ConfigFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/abrevo-store-XXXXXX";
        m_dir = mkdtemp(pattern);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    void write(const std::string &name, const std::string &text)
    {
        std::ofstream(m_dir + "/" + name, std::ios::binary) << text;
    }
    // A file that cannot be opened reads as an empty string, not as an error.
    std::string read(const std::string &name) const
    {
        std::ifstream in(m_dir + "/" + name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Counts every entry directly in the folder, whatever its name, so a temporary file left by a
    // save shows up as one too many.
    std::size_t fileCount() const
    {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()));
    }
    std::string m_dir;
};

// Files beyond a few bytes cannot be written while this lives: a real write
// failure (EFBIG) that even a privileged test process meets.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Writing past the limit raises SIGXFSZ, whose default action ends the process. Ignoring
        // it first turns the event into a plain failed write.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = m_old;
        // Only the soft limit goes down. The hard limit stays as it was, so the destructor can
        // raise the soft one again without privileges.
        l.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FileSizeLimit()
    {
        // The limit is lifted before the handler returns, so the default action is never in force
        // while the limit is still low.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

TEST_F(ConfigFolder, ApplicationValuesReadTheFileWithTheirTypesAndDefaults)
{
    write("zqapp.ini", "[login]\nlogin_enabled = false\nclient_type=pc\n[screen]\nmaxcount=3\n"
                       "bad=3x\n[flags]\none=1\nword=yes\n");
    write("zqproduct.ini", "[product]\npdtype=2\n[function]\nspeakerisvalid=0\n");
    Zq::RConfigManager config;
    config.setConfigDir(m_dir);
    // The default is the opposite of the stored value, so the answer can only come from the file.
    EXPECT_FALSE(config.appBoolValue("login", "login_enabled", true));
    EXPECT_EQ(config.appStringValue("login", "client_type", ""), "pc");
    EXPECT_EQ(config.appIntValue("screen", "maxcount", 1), 3);
    // Text that is not of the asked type answers the default.
    EXPECT_EQ(config.appIntValue("screen", "bad", 7), 7);
    EXPECT_TRUE(config.appBoolValue("flags", "one", false));
    EXPECT_TRUE(config.appBoolValue("flags", "word", true));
    EXPECT_EQ(config.appStringValue("login", "missing", "d"), "d");
    EXPECT_EQ(config.productIntValue("product", "pdtype", 0), 2);
    // The section exists but the key does not, which also gives the default.
    EXPECT_EQ(config.productIntValue("product", "clienttype", 100), 100);
    EXPECT_EQ(config.productIntValue("function", "speakerisvalid", 1), 0);
}

TEST_F(ConfigFolder, SavesRewriteOneLineAndKeepTheRestOfTheFile)
{
    write("zqapp.ini", "; settings\n[login]\nishavedbus=false\n\n[other]\nx=1\n");
    Zq::RConfigManager config;
    config.setConfigDir(m_dir);
    // The three saves meet three cases: an existing key is rewritten in its place, a new key goes
    // after the last line of its section and before the blank line, and a new section is added at
    // the end of the file. The comment and the [other] section stay untouched.
    EXPECT_TRUE(config.saveAppBoolValue("login", "ishavedbus", true));
    EXPECT_TRUE(config.saveAppStringValue("login", "dbusip", "10.0.0.1"));
    EXPECT_TRUE(config.saveAppIntValue("invite", "note", 1));
    EXPECT_EQ(read("zqapp.ini"), "; settings\n[login]\nishavedbus=true\ndbusip=10.0.0.1\n\n"
                                 "[other]\nx=1\n[invite]\nnote=1\n");
    // A second manager over the same folder reads what was written.
    Zq::RConfigManager again;
    again.setConfigDir(m_dir);
    EXPECT_TRUE(again.appBoolValue("login", "ishavedbus", false));
    EXPECT_EQ(again.appIntValue("invite", "note", 0), 1);
    // A value that would break the line format is refused.
    EXPECT_FALSE(config.saveAppStringValue("login", "dbusip", "a\n[evil]\nb=c"));
    // The refused save changed nothing: the earlier address is still the value.
    EXPECT_EQ(config.appStringValue("login", "dbusip", ""), "10.0.0.1");
    // No temporary file is left behind.
    EXPECT_EQ(fileCount(), 1u);
}

TEST_F(ConfigFolder, AFailedWriteKeepsTheOldFileAndValue)
{
    const std::string before = "[login]\nishavedbus=false\n";
    write("zqapp.ini", before);
    Zq::RConfigManager config;
    config.setConfigDir(m_dir);
    {
        // The file needs more than 20 bytes, so a limit of 4 stops the write partway. The inner
        // block lifts the limit again before the checks that follow.
        FileSizeLimit limit(4);
        EXPECT_FALSE(config.saveAppBoolValue("login", "ishavedbus", true));
    }
    EXPECT_EQ(read("zqapp.ini"), before);
    // Memory must agree with the disk after the failure: the old false is answered, neither the
    // refused true nor the default true.
    EXPECT_FALSE(config.appBoolValue("login", "ishavedbus", true));
    EXPECT_EQ(fileCount(), 1u);
}

TEST_F(ConfigFolder, WithoutAFolderValuesLiveInMemory)
{
    Zq::RConfigManager config;
    // Without a folder a save still succeeds, but it lasts only until clear, after which the
    // default 11 is answered again.
    EXPECT_TRUE(config.saveAppIntValue("video", "maxSelectLimit", 5));
    EXPECT_EQ(config.appIntValue("video", "maxSelectLimit", 11), 5);
    config.clear();
    EXPECT_EQ(config.appIntValue("video", "maxSelectLimit", 11), 11);
}

TEST_F(ConfigFolder, TablesOfTheFolderBySectionAndKey)
{
    // The [parent] section is treated as ordinary data: the table of this file gains parent/name
    // and takes over no entries from base.prop.ini.
    write("bar.prop.ini", "[common]\nwidth=120\n[parent]\nname=base\n");
    // A key ahead of any section is listed under its bare name, top, and of two equal keys the
    // first one counts, so visible is true.
    write("base.prop.ini", "top=1\n[common]\nvisible=true\nvisible=false\n");
    write("notes.txt", "[a]\nb=c\n");
    // A folder whose name ends in .ini must not be taken for a table; with notes.txt left out as
    // well, two tables remain.
    fs::create_directory(m_dir + "/sub.ini");
    Zq::RConfigManager config;
    EXPECT_TRUE(config.getIniListTable().empty()); // no folder yet
    config.setConfigDir(m_dir);
    const auto tables = config.getIniListTable();
    // Stops the test on a wrong count, before at() would throw for a missing name.
    ASSERT_EQ(tables.size(), 2u);
    const Zq::RConfigManager::Table bar{{"common/width", "120"}, {"parent/name", "base"}};
    EXPECT_EQ(tables.at("bar.prop.ini"), bar);
    const Zq::RConfigManager::Table base{{"common/visible", "true"}, {"top", "1"}};
    EXPECT_EQ(tables.at("base.prop.ini"), base);
    EXPECT_TRUE(config.customalldefaultValue("missing.ini").empty());
    // A name that steps out of the folder is answered like a missing file, with an empty table.
    EXPECT_TRUE(config.customalldefaultValue("../bar.prop.ini").empty());
}

TEST_F(ConfigFolder, FileExistsOnlyForRegularFiles)
{
    write("a.txt", "x");
    EXPECT_TRUE(Zq::RFile::exists((m_dir + "/a.txt").c_str()));
    EXPECT_FALSE(Zq::RFile::exists(m_dir.c_str()));
    EXPECT_FALSE(Zq::RFile::exists((m_dir + "/b.txt").c_str()));
    EXPECT_FALSE(Zq::RFile::exists(""));
    EXPECT_FALSE(Zq::RFile::exists(nullptr));
}

} // namespace
