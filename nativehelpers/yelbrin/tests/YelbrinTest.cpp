// The INI library through its C interface: golden files read and written back (CRLF line
// ends, a line far longer than any read buffer, comments), the line rules one case each, the
// setters and the change mark, and the write that replaces the file only when it is whole.

#include "nativehelpers/yelbrin/lpconfig.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string slurp(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void spit(const std::string &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class Yelbrin : public testing::Test
{
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/yelbrin-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(tmpl));
        dir = tmpl;
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
    std::string path(const std::string &name) const { return dir + "/" + name; }
    std::string golden(const std::string &name) const
    {
        return std::string(YELBRIN_GOLDEN) + "/" + name;
    }
    // A copy of a golden input, read by lp_config_new.
    LpConfig *open(const std::string &name)
    {
        spit(path(name), slurp(golden(name)));
        return lp_config_new(path(name).c_str());
    }
    std::string dir;
};

} // namespace

TEST_F(Yelbrin, GoldenFilesReadAndWrittenBack)
{
    struct Case
    {
        const char *in, *out;
    } cases[] = {
        {"crlf.ini", "crlf.out"}, {"long.ini", "long.out"}, {"comments.ini", "comments.out"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in);
        LpConfig *cfg = open(c.in);
        ASSERT_NE(nullptr, cfg);
        EXPECT_EQ(0, lp_config_needs_commit(cfg));
        ASSERT_EQ(0, lp_config_sync(cfg));
        EXPECT_EQ(slurp(golden(c.out)), slurp(path(c.in)));
        lp_config_destroy(cfg);
        // What was written reads back to itself, but for an empty value: written with its
        // line feed, it is no longer read as a key.
        LpConfig *again = lp_config_new(path(c.in).c_str());
        ASSERT_EQ(0, lp_config_sync(again));
        std::string want = slurp(golden(c.out));
        const size_t empty = want.find("last=\n");
        if (empty != std::string::npos)
            want.erase(empty, 6);
        EXPECT_EQ(want, slurp(path(c.in)));
        lp_config_destroy(again);
    }
}

TEST_F(Yelbrin, GoldenValues)
{
    LpConfig *crlf = open("crlf.ini");
    EXPECT_EQ(42, lp_config_get_int(crlf, "net", "port", -1));
    EXPECT_STREQ(" example.org", lp_config_get_string(crlf, "net", "host", nullptr));
    EXPECT_FLOAT_EQ(0.5f, lp_config_get_float(crlf, "audio", "gain", 9));
    lp_config_destroy(crlf);

    // The same file appended through the text-mode reader gives the same values.
    LpConfig *empty = lp_config_new(nullptr);
    ASSERT_EQ(0, lp_config_read_file(empty, golden("crlf.ini").c_str()));
    EXPECT_STREQ(" example.org", lp_config_get_string(empty, "net", "host", nullptr));
    EXPECT_EQ(0, lp_config_needs_commit(empty));
    EXPECT_EQ(-1, lp_config_read_file(empty, path("missing.ini").c_str()));
    lp_config_destroy(empty);

    LpConfig *big = open("long.ini");
    const std::string blob = lp_config_get_string(big, "big", "blob", "");
    EXPECT_EQ(5000u, blob.size());
    EXPECT_EQ("abc", blob.substr(0, 3));
    EXPECT_EQ(1, lp_config_get_int(big, "big", "after", 0));
    lp_config_destroy(big);

    LpConfig *cfg = open("comments.ini");
    struct Lookup
    {
        const char *section, *key, *want;
    } lookups[] = {
        {"a", "key", " value"},    {"a", "url", "a=b"},     {"a", "k", "missing"},
        {"a", "#", "missing"},     {"b", "last", ""},       {"x", "x", "missing"},
        {"a b", "key", "missing"}, {"A", "key", "missing"},
    };
    for (const Lookup &l : lookups) {
        SCOPED_TRACE(std::string(l.section) + "/" + l.key);
        EXPECT_STREQ(l.want, lp_config_get_string(cfg, l.section, l.key, "missing"));
    }
    EXPECT_EQ(1, lp_config_has_section(cfg, "a"));
    EXPECT_EQ(0, lp_config_has_section(cfg, "x"));
    EXPECT_EQ(0, lp_config_has_section(cfg, ""));
    lp_config_destroy(cfg);
}

TEST_F(Yelbrin, NumbersAndDefaults)
{
    spit(path("n.ini"), "[n]\nint=  -17xyz\nword=abc\nreal=2.25\nhuge=99999999999\n");
    LpConfig *cfg = lp_config_new(path("n.ini").c_str());
    EXPECT_EQ(-17, lp_config_get_int(cfg, "n", "int", 5));
    EXPECT_EQ(0, lp_config_get_int(cfg, "n", "word", 5)) << "a text without a number is 0";
    EXPECT_EQ(5, lp_config_get_int(cfg, "n", "other", 5));
    EXPECT_EQ(5, lp_config_get_int(cfg, "none", "int", 5));
    EXPECT_EQ(2147483647, lp_config_get_int(cfg, "n", "huge", 5));
    EXPECT_FLOAT_EQ(2.25f, lp_config_get_float(cfg, "n", "real", 1));
    EXPECT_FLOAT_EQ(1.5f, lp_config_get_float(cfg, "n", "word", 1.5f));
    EXPECT_FLOAT_EQ(1.5f, lp_config_get_float(cfg, "n", "other", 1.5f));
    lp_config_destroy(cfg);
}

TEST_F(Yelbrin, SettersAndTheChangeMark)
{
    LpConfig *cfg = lp_config_new(path("new.ini").c_str());
    struct stat st;
    EXPECT_EQ(0, ::stat(path("new.ini").c_str(), &st)) << "a missing file is created";
    EXPECT_EQ(0, st.st_size);
    EXPECT_EQ(0, lp_config_needs_commit(cfg));

    lp_config_set_string(cfg, "a", "x", nullptr);
    EXPECT_EQ(1, lp_config_needs_commit(cfg)) << "even a change of nothing marks it";
    EXPECT_EQ(0, lp_config_has_section(cfg, "a"));

    lp_config_set_string(cfg, "a", "x", "1");
    lp_config_set_int(cfg, "a", "y", 2);
    lp_config_set_string(cfg, "b", "z", "3");
    lp_config_set_string(cfg, "b", "z", nullptr);
    ASSERT_EQ(0, lp_config_sync(cfg));
    EXPECT_EQ(0, lp_config_needs_commit(cfg));
    EXPECT_EQ("[a]\nx=1\ny=2\n\n[b]\n\n", slurp(path("new.ini")));

    lp_config_set_string(cfg, "a", "x", "changed");
    EXPECT_STREQ("changed", lp_config_get_string(cfg, "a", "x", nullptr));
    lp_config_clean_section(cfg, "a");
    EXPECT_EQ(0, lp_config_has_section(cfg, "a"));
    lp_config_clean_section(cfg, "nothing");
    EXPECT_EQ(1, lp_config_needs_commit(cfg));
    ASSERT_EQ(0, lp_config_sync(cfg));
    EXPECT_EQ("[b]\n\n", slurp(path("new.ini")));
    lp_config_destroy(cfg);

    LpConfig *nameless = lp_config_new(nullptr);
    lp_config_set_int(nameless, "s", "k", -4);
    EXPECT_EQ(-4, lp_config_get_int(nameless, "s", "k", 0));
    EXPECT_EQ(-1, lp_config_sync(nameless));
    lp_config_destroy(nameless);
}

TEST_F(Yelbrin, AFailedWriteLeavesTheOldFileWhole)
{
    spit(path("keep.ini"), "[s]\nk=v\n");
    ASSERT_EQ(0, ::chmod(path("keep.ini").c_str(), 0640));
    LpConfig *cfg = lp_config_new(path("keep.ini").c_str());
    lp_config_set_string(cfg, "s", "k", "w");
    ASSERT_EQ(0, lp_config_sync(cfg));
    struct stat st;
    ASSERT_EQ(0, ::stat(path("keep.ini").c_str(), &st));
    EXPECT_EQ(0640u, st.st_mode & 0777) << "the file keeps its permissions";
    lp_config_destroy(cfg);

    // A file whose folder is gone cannot be written, and nothing is left behind.
    LpConfig *lost = lp_config_new(path("gone/cfg.ini").c_str());
    lp_config_set_string(lost, "s", "k", "v");
    EXPECT_EQ(-1, lp_config_sync(lost));
    EXPECT_EQ(1, lp_config_needs_commit(lost));
    lp_config_destroy(lost);
    EXPECT_EQ("[s]\nk=w\n\n", slurp(path("keep.ini")));
    EXPECT_EQ(0, std::system(("test $(ls '" + dir + "' | wc -l) -eq 1").c_str()));
}

TEST_F(Yelbrin, AFileThatCouldNotBeReadIsNotReplaced)
{
    const std::string file = path("full.ini");
    spit(file, "[net]\nport=42\nhost=example\n");
    // No descriptor left for the open: the file is there but was not read.
    rlimit was{};
    ASSERT_EQ(0, getrlimit(RLIMIT_NOFILE, &was));
    const int next = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(next, 0);
    ::close(next);
    rlimit low = was;
    low.rlim_cur = rlim_t(next);
    ASSERT_EQ(0, setrlimit(RLIMIT_NOFILE, &low));
    LpConfig *cfg = lp_config_new(file.c_str());
    ASSERT_EQ(0, setrlimit(RLIMIT_NOFILE, &was));
    ASSERT_NE(nullptr, cfg);
    EXPECT_EQ(0, lp_config_has_section(cfg, "net"));
    lp_config_set_int(cfg, "net", "timeout", 5);
    // Writing would replace the settings it never saw with the one key set since.
    EXPECT_EQ(-1, lp_config_sync(cfg));
    lp_config_destroy(cfg);
    EXPECT_EQ("[net]\nport=42\nhost=example\n", slurp(file));
    EXPECT_EQ(0, std::system(("test $(ls '" + dir + "' | wc -l) -eq 1").c_str()));

    // Gone by the time of the write, there is nothing to lose: it is written.
    low.rlim_cur = rlim_t(next);
    ASSERT_EQ(0, setrlimit(RLIMIT_NOFILE, &low));
    cfg = lp_config_new(file.c_str());
    ASSERT_EQ(0, setrlimit(RLIMIT_NOFILE, &was));
    ASSERT_EQ(0, ::unlink(file.c_str()));
    lp_config_set_int(cfg, "net", "timeout", 5);
    EXPECT_EQ(0, lp_config_sync(cfg));
    lp_config_destroy(cfg);
    EXPECT_EQ("[net]\ntimeout=5\n\n", slurp(file));
}

// A value, key or section name that would add lines of its own when written
// is refused; the file read back holds exactly what was set before.
TEST_F(Yelbrin, TextsWithLineBreaksAreRefused)
{
    LpConfig *cfg = lp_config_new(path("lines.ini").c_str());
    lp_config_set_string(cfg, "s", "k", "v");
    ASSERT_EQ(0, lp_config_sync(cfg));
    const struct
    {
        const char *section;
        const char *key;
        const char *value;
    } refused[] = {
        {"s", "k", "v\n[admin]\nrole=root"},
        {"s", "k", "v\r\nextra=1"},
        {"s", "new", "x\ry"},
        {"s", "k\nextra", "1"},
        {"s", "extra=1\nk", "1"},
        {"s", "a=b", "1"},
        {"s\n[t", "k", "1"},
        {"s]x", "k", "1"},
    };
    for (const auto &r : refused) {
        lp_config_set_string(cfg, r.section, r.key, r.value);
        EXPECT_EQ(0, lp_config_needs_commit(cfg)) << r.key << " / " << r.value;
    }
    EXPECT_STREQ("v", lp_config_get_string(cfg, "s", "k", nullptr));
    lp_config_set_string(cfg, "s", "k", "with = and [brackets] ok");
    EXPECT_EQ(1, lp_config_needs_commit(cfg));
    ASSERT_EQ(0, lp_config_sync(cfg));
    lp_config_destroy(cfg);
    EXPECT_EQ("[s]\nk=with = and [brackets] ok\n\n", slurp(path("lines.ini")));
}

// A configuration whose name is a symbolic link: its target is never
// written, the link is not replaced, and a link to nowhere is not followed
// to make its target.
TEST_F(Yelbrin, ALinkIsNeitherFollowedNorReplaced)
{
    spit(path("target.ini"), "[s]\nk=v\n");
    ASSERT_EQ(0, ::symlink(path("target.ini").c_str(), path("link.ini").c_str()));
    LpConfig *cfg = lp_config_new(path("link.ini").c_str());
    ASSERT_NE(nullptr, cfg);
    lp_config_set_string(cfg, "s", "k", "changed");
    EXPECT_EQ(-1, lp_config_sync(cfg));
    lp_config_destroy(cfg);
    EXPECT_EQ("[s]\nk=v\n", slurp(path("target.ini")));
    struct stat st;
    ASSERT_EQ(0, ::lstat(path("link.ini").c_str(), &st));
    EXPECT_TRUE(S_ISLNK(st.st_mode));

    ASSERT_EQ(0, ::symlink(path("nowhere.ini").c_str(), path("dangling.ini").c_str()));
    LpConfig *dangling = lp_config_new(path("dangling.ini").c_str());
    ASSERT_NE(nullptr, dangling);
    EXPECT_NE(0, ::access(path("nowhere.ini").c_str(), F_OK)) << "the link's target was made";
    lp_config_set_string(dangling, "s", "k", "v");
    EXPECT_EQ(-1, lp_config_sync(dangling));
    lp_config_destroy(dangling);
    EXPECT_NE(0, ::access(path("nowhere.ini").c_str(), F_OK));
    ASSERT_EQ(0, ::lstat(path("dangling.ini").c_str(), &st));
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}
