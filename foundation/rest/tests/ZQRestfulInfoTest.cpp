/*
 * Checks how ZQRestfulInfo joins the parts of a URL and how a JSON config file refills them. The
 * subclass Info makes the loader callable from the tests and records which section kinds reach its
 * fromSection() override, which stores the values through the setters so that a composed URL shows
 * them. write() puts the JSON into a temporary folder, and a later call replaces the earlier
 * content.
 */
#include "foundation/rest/ZQRestfulInfo.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Info : public ZQ::ZQRestfulInfo
{
public:
    using ZQ::ZQRestfulInfo::fromConfig;
    QList<int> kinds;

protected:
    // A section whose JSON value is not an object still arrives: for "Function":7 the lookup of
    // "name" finds nothing, so the function stays an empty string.
    void fromSection(int kind, const QJsonObject &section) override
    {
        kinds.append(kind);
        if (kind == 0)
            setDomain(eDomainDefault, section.value("base").toString());
        if (kind == 2)
            setModule(eModuleDefault, section.value("name").toString());
        if (kind == 3)
            setFunc(eFuncDefault, section.value("name").toString());
    }
};

QString write(QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.filePath("restful.json");
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(content);
    // The path is handed back as the QFile goes out of scope, which closes and flushes it, so the
    // loader finds the whole content on disk.
    return path;
}

} // namespace

TEST(ZQRestfulInfo, UrlComposition)
{
    Info info;
    const auto none = ZQ::ZQRestfulInfo::eVersionNone;
    const auto v = ZQ::ZQRestfulInfo::eVersionDefault;
    // Empty parts keep their separators: two slashes for domain, module and function, a third once
    // the version has its place after the domain.
    EXPECT_EQ(info.funcUrl(Info::eDomainDefault, Info::eModuleDefault, Info::eFuncDefault, none),
              "//");
    EXPECT_EQ(info.funcUrl(Info::eDomainDefault, Info::eModuleDefault, Info::eFuncDefault, v),
              "///");

    info.setModule(Info::eModuleDefault, "conferences");
    info.setFunc(Info::eFuncDefault, "list");
    EXPECT_EQ(info.fromfuncUrl(Info::eModuleDefault, Info::eFuncDefault, none), "conferences/list");
    info.setDomain(Info::eDomainDefault, "https://a.example");
    info.setVersion(v, "v3");
    EXPECT_EQ(info.funcUrl(Info::eDomainDefault, Info::eModuleDefault, Info::eFuncDefault, v),
              "https://a.example/v3/conferences/list");
    EXPECT_EQ(info.fromfuncUrl(Info::eModuleDefault, Info::eFuncDefault, v), "v3/conferences/list");
}

TEST(ZQRestfulInfo, ConfigFile)
{
    QTemporaryDir dir;
    Info info;
    // Both entries are set so that a load that wrongly cleared them would show in the URL below.
    info.setVersion(ZQ::ZQRestfulInfo::eVersionDefault, "v2");
    info.setModule(Info::eModuleDefault, "old");

    // Not an object, not JSON, missing: earlier entries stay.
    info.fromConfig(write(dir, "[1,2]"));
    info.fromConfig(write(dir, "{bad"));
    info.fromConfig(dir.filePath("missing.json"));
    EXPECT_TRUE(info.kinds.isEmpty());
    EXPECT_EQ(info.fromfuncUrl(Info::eModuleDefault, Info::eFuncDefault, Info::eVersionDefault),
              "v2/old/");

    // A good file replaces everything, versions included, before the sections are handed on.
    info.fromConfig(
        write(dir, R"({"Domain":{"base":"https://b"},"Module":{"name":"m"},"Function":7})"));
    EXPECT_EQ(info.kinds, (QList<int>{0, 2, 3}));
    EXPECT_EQ(info.funcUrl(Info::eDomainDefault, Info::eModuleDefault, Info::eFuncDefault,
                           Info::eVersionDefault),
              "https://b//m/");
    EXPECT_EQ(info.funcUrl(Info::eDomainDefault, Info::eModuleDefault, Info::eFuncDefault,
                           Info::eVersionNone),
              "https://b/m/");
}
