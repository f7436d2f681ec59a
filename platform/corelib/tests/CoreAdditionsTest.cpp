/*
 * Exercises the core library's address, text, configuration, error-list and observer helpers
 * through their public calls. Tests that need files write them into a temporary folder which goes
 * away with its owning object at the end of the test. The observer test wraps a boost signal in a
 * small subject: addObserver reports what the subject's connect override returns, and the
 * connection made there belongs to the observer. Removing the observer, destroying it or calling
 * its disconnect therefore each cut the signal.
 */
#include "platform/corelib/RAbstractObserver.h"
#include "platform/corelib/RAbstractSubject.h"
#include "platform/corelib/RConfigManager.h"
#include "platform/corelib/RError.h"
#include "platform/corelib/RStringIpVerify.h"
#include "platform/corelib/RStringUtil.h"

#include <gtest/gtest.h>

#include <boost/bind/bind.hpp>
#include <boost/signals2/signal.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class TempFolder
{
public:
    TempFolder()
    {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/abrevo-additions-XXXXXX";
        path = mkdtemp(pattern);
    }
    ~TempFolder()
    {
        // With an error_code a failed removal is reported instead of thrown; an exception leaving
        // a destructor would end the process.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    void write(const std::string &name, const std::string &text) const
    {
        // The stream is a temporary: it is flushed and closed when this statement ends, so the
        // code under test finds the whole text.
        std::ofstream(fs::path(path) / name) << text;
    }
    std::string path;
};

} // namespace

TEST(RStringIpVerifyTest, Ipv6LiteralsGetBrackets)
{
    struct Case
    {
        const char *in;
        const char *out;
    } cases[] = {
        {"https://::1", "https://[::1]"},
        {"https://::ffff:1.2.3.4:8443", "https://[::ffff:1.2.3.4]:8443"},
        {"https://[::1]:8443", "https://[::1]:8443"},
        {"https://a.example:443", "https://a.example:443"},
        {"fe80::1:2", "[fe80::1:2]"},
        {"https://a:b:c", "https://a:b:c"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Zq::RStringIpVerify::ipv6StringTransitionForReq(c.in), c.out) << c.in;
}

TEST(RStringUtilTest, ContainIgnoresLatinCaseOnly)
{
    EXPECT_TRUE(Zq::RStringUtil::contain("Anna Smith", "ann"));
    EXPECT_TRUE(Zq::RStringUtil::contain("Anna Smith", "SMITH"));
    EXPECT_TRUE(Zq::RStringUtil::contain("abc", ""));
    EXPECT_FALSE(Zq::RStringUtil::contain("", "a"));
    EXPECT_FALSE(Zq::RStringUtil::contain("ab", "abc"));
    EXPECT_TRUE(Zq::RStringUtil::contain("会议室一", "议室"));
    // The first two characters match and the third differs, so a partial match must not count.
    EXPECT_FALSE(Zq::RStringUtil::contain("会议室一", "议室二"));
}

TEST(RConfigManagerTest, CustomStringValueReadsIniOfTheFolder)
{
    TempFolder dir;
    // The same key stands under [other] first, so 2.10.0 is found only if the section is respected
    // and the blanks around key and value are trimmed. The line #x=1 is a comment, which is why x
    // answers its default below.
    dir.write("version.ini",
              "; box\n[other]\nboxVersion=9.9.9\n[app]\n boxVersion = 2.10.0 \n#x=1\n");
    Zq::RConfigManager config;
    EXPECT_EQ(config.customStringValue("version.ini", "app", "boxVersion", "none"),
              "none"); // no folder yet
    config.setConfigDir(dir.path);
    EXPECT_EQ(config.customStringValue("version.ini", "app", "boxVersion", ""), "2.10.0");
    EXPECT_EQ(config.customStringValue("version.ini", "app", "x", "d"), "d");
    EXPECT_EQ(config.customStringValue("missing.ini", "app", "boxVersion", "d"), "d");
    EXPECT_EQ(config.customStringValue("../version.ini", "app", "boxVersion", "d"), "d");
    EXPECT_EQ(config.customStringValue("version.ini", "nogroup", "boxVersion", "d"), "d");
}

TEST(RErrorTest, ReadsCodesWithBothLanguages)
{
    TempFolder dir;
    // Two of the four entries are usable. A numeric code is kept as text, so -3 is found as "-3";
    // the entry without a code and the bare string are passed over without spoiling the rest.
    dir.write("errorCode.json", R"({"errors":[{"code":"104","zh":"参数错误","en":"parameter error"},
        {"code":-3,"zh":"负","en":"negative"},{"zh":"no code"},"junk"]})");
    const auto list =
        Zq::RError::getErrorInfoVector(dir.path + "/errorCode.json", Zq::RError::kJsonFile);
    ASSERT_EQ(list.size(), 2u);
    const auto e = Zq::RError::findErrorInfo(list, "104");
    EXPECT_EQ(e.description(false), "参数错误");
    EXPECT_EQ(e.description(true), "parameter error");
    EXPECT_EQ(Zq::RError::findErrorInfo(list, "-3").englishText(), "negative");
    EXPECT_FALSE(Zq::RError::findErrorInfo(list, "105").isValid());
    dir.write("bad.json", "{not json");
    EXPECT_TRUE(
        Zq::RError::getErrorInfoVector(dir.path + "/bad.json", Zq::RError::kJsonFile).empty());
    // The file is well formed here; the kind passed as 1 is what makes the list empty.
    EXPECT_TRUE(Zq::RError::getErrorInfoVector(dir.path + "/errorCode.json", 1).empty());
    EXPECT_TRUE(
        Zq::RError::getErrorInfoVector(dir.path + "/none.json", Zq::RError::kJsonFile).empty());
}

namespace {

class CountingObserver : public Zq::RAbstractObserver
{
public:
    void onPing() { ++pings; }
    int pings = 0;
};

class OtherObserver : public Zq::RAbstractObserver
{
};

class PingSubject : public Zq::RAbstractSubject
{
public:
    boost::signals2::signal<void()> ping;

protected:
    int connect(Zq::RAbstractObserver *observer) override
    {
        // A null pointer and an observer of another type both leave this cast as null, so one
        // check refuses both before anything is connected.
        auto *o = dynamic_cast<CountingObserver *>(observer);
        if (!o)
            return -1;
        // The slot holds the bare pointer o, so the connection must not outlive the observer.
        // Binding it to o makes it end when o does.
        bindConnection(o, ping.connect(boost::bind(&CountingObserver::onPing, o)));
        return 0;
    }
};

} // namespace

TEST(RAbstractSubjectTest, ConnectsRemovesAndEndsWithTheObserver)
{
    PingSubject subject;
    CountingObserver a;
    OtherObserver other;
    EXPECT_EQ(subject.addObserver(&other), -1);
    EXPECT_EQ(subject.addObserver(nullptr), -1);
    EXPECT_EQ(subject.addObserver(&a), 0);
    subject.ping();
    EXPECT_EQ(a.pings, 1);
    EXPECT_EQ(subject.removeObserver(&a), 0);
    subject.ping();
    EXPECT_EQ(a.pings, 1);
    // Nothing of this observer is connected any more, so a second removal reports -1.
    EXPECT_EQ(subject.removeObserver(&a), -1);
    {
        auto b = std::make_unique<CountingObserver>();
        subject.addObserver(b.get());
        EXPECT_EQ(subject.ping.num_slots(), 1u);
    }
    // The observer went away: its connection went with it.
    EXPECT_EQ(subject.ping.num_slots(), 0u);
    subject.ping();
    CountingObserver c;
    subject.addObserver(&c);
    // A copy does not take over connections: the next ping reaches c alone, and disconnect, which
    // returns how many connections it cut, gives 0 for the copy and 1 for c.
    CountingObserver copy(c);
    subject.ping();
    EXPECT_EQ(c.pings, 1);
    EXPECT_EQ(copy.pings, 0);
    EXPECT_EQ(copy.disconnect(), 0u);
    EXPECT_EQ(c.disconnect(), 1u);
}
