/*
 * Checks how folders of XML modules and property files are read into groups, and how single
 * properties are written back. A test puts its files in place first, then builds a config over the
 * folder and looks at the groups, the log or the files themselves. RRtcXmlConfig covers one such
 * folder, RRtcAppConfig a folder of them keyed by name. Updates are judged by a second config
 * built afterwards, so what counts is what reached the disk, not what the first object remembers.
 */
#include "AppConfigFixture.h"

#include "rtcbusiness/shared/components/RRtcAppConfig.h"
#include "rtcbusiness/shared/conference/RRtcConfigGroup.h"
#include "rtcbusiness/shared/layout/RRtcXmlConfig.h"

#include <filesystem>

namespace fs = std::filesystem;
using namespace Zq::RRtc;

namespace ConfigTest {
namespace {

using XmlConfigTest = AppFolder;

// The marker keeps an undeclared property apart from one that is declared but empty; a plain ""
// could not tell the two.
std::string prop(const slothjson::RAppConfigModule_t &m, const std::string &name)
{
    const auto it = m.options.options.find(name);
    return it == m.options.options.end() ? "<absent>" : it->second;
}

// The property file named by a module's type gives both the allowed names and their starting
// values. For "bar" that is width=120 and height=5, then visible=true and width=100 from its
// parent "base". The XML may replace only names found there, so visible changes and colour is
// dropped.
TEST_F(XmlConfigTest, ModulesGetTheirTypesPropertySetAndDropUndeclaredProperties)
{
    const std::string dir = m_root + "/cfg";
    fs::create_directories(dir + "/more");
    write(dir + "/base.prop.ini", "[common]\nvisible=true\nwidth=100\n");
    // Entries sort by "section/key": the parent is merged after "common".
    write(dir + "/bar.prop.ini", "[common]\nwidth=120\nheight=5\n[parent]\nname=base\n");
    write(dir + "/edit.prop.ini", "[common]\nwidth=10\n");
    // The file lies in a subfolder, yet its group is plainly "toolbar". The "other" element is
    // passed over, and "search" counts as a child of "main", which leaves two modules at the top.
    write(dir + "/more/toolbar.xml",
          "<ui><module name=\"main\" type=\"bar\"><property name=\"visible\">  no\n  way "
          "</property><property name=\"colour\">red</property>"
          "<module name=\"search\" type=\"edit\"><property name=\"width\">null</property>"
          "</module></module><other/><module name=\"untyped\" type=\"none\">"
          "<property name=\"x\">1</property></module></ui>");
    RRtcXmlConfig config(dir);
    const auto &groups = config.groups().groups;
    ASSERT_EQ(groups.count("toolbar"), 1u);
    const auto &modules = groups.at("toolbar").modules;
    ASSERT_EQ(modules.size(), 2u);
    const auto &main = modules.at("main");
    EXPECT_EQ(main.type, "bar");
    EXPECT_EQ(prop(main, "visible"), "no way"); // inner blanks collapse to one
    EXPECT_EQ(prop(main, "width"), "100");      // the merged parent overrides
    EXPECT_EQ(prop(main, "height"), "5");
    EXPECT_EQ(prop(main, "colour"), "<absent>"); // not declared by "bar"
    ASSERT_EQ(main.child.count("search"), 1u);
    // The text "null" in the XML replaces the declared 10 with an empty value, not with a missing
    // one.
    EXPECT_EQ(prop(main.child.at("search"), "width"), "");
    // There is no property file for type "none", so nothing is declared and x is dropped.
    EXPECT_TRUE(modules.at("untyped").options.options.empty());
}

// Following a leads to b and back to a, where it must stop with both files merged. The file "self"
// is the shortest such loop, and "orphan" names a parent that has no file.
TEST_F(XmlConfigTest, ACycleOfParentPropertyFilesEnds)
{
    const std::string dir = m_root + "/cycle";
    fs::create_directories(dir);
    write(dir + "/a.prop.ini", "[common]\nfromA=1\n[parent]\nname=b\n");
    write(dir + "/b.prop.ini", "[common]\nfromB=2\n[parent]\nname=a\n");
    write(dir + "/self.prop.ini", "[common]\nx=1\n[parent]\nname=self\n");
    write(dir + "/orphan.prop.ini", "[common]\ny=2\n[parent]\nname=gone\n");
    write(dir + "/g.xml",
          "<ui><module name=\"m\" type=\"a\"/><module name=\"s\" type=\"self\"/></ui>");
    RRtcXmlConfig config(dir);
    const std::map<std::string, std::string> a{{"fromA", "1"}, {"fromB", "2"}};
    EXPECT_EQ(config.propertySet("a"), a);
    EXPECT_EQ(config.propertySet("self"), (std::map<std::string, std::string>{{"x", "1"}}));
    EXPECT_EQ(prop(config.groups().groups.at("g").modules.at("m"), "fromB"), "2");
    // A parent that is not there is said, and the rest of the set stays.
    EXPECT_EQ(config.propertySet("orphan"), (std::map<std::string, std::string>{{"y", "2"}}));
    EXPECT_NE(logSinceSetUp().find("no property file gone.prop.ini"), std::string::npos);
}

TEST_F(XmlConfigTest, ABrokenFileIsSkippedAndTheOtherGroupsStay)
{
    // The ui element is never closed, so the whole file fails to parse, including the module that
    // is complete.
    write(uiDir() + "/Broken.xml", "<ui><module name=\"x\" type=\"page\">");
    RRtcAppConfig app;
    ASSERT_EQ(app.groups().count("ui"), 1u);
    const auto &groups = app.groups().at("ui").groups;
    EXPECT_EQ(groups.count("Broken"), 0u);
    EXPECT_EQ(groups.count("AppUI"), 1u);
    // The older application file has no modules: an empty group, harmless.
    ASSERT_EQ(groups.count("zqappconfig"), 1u);
    EXPECT_TRUE(groups.at("zqappconfig").modules.empty());
    EXPECT_NE(
        logSinceSetUp().find("xml_parser::read_xml failed!!! filename:" + uiDir() + "/Broken.xml"),
        std::string::npos);
}

TEST_F(XmlConfigTest, FolderOfSubFoldersKeyedByName)
{
    const std::string dir = m_root + "/top";
    fs::create_directories(dir + "/one");
    fs::create_directories(dir + "/two");
    write(dir + "/plain.xml", "<ui/>");
    write(dir + "/one/G.xml", "<ui/>");
    RRtcAppConfig app(dir);
    // An XML file lying directly in the top folder makes no entry, while the empty folder "two"
    // does, with no groups in it.
    ASSERT_EQ(app.groups().size(), 2u);
    EXPECT_EQ(app.groups().at("one").groups.count("G"), 1u);
    EXPECT_TRUE(app.groups().at("two").groups.empty());
    EXPECT_FALSE(app.updateXmlConfig("three", "G", "m", "p", "v"));

    // A missing folder gives an empty configuration, and updates on it return false.
    RRtcAppConfig none(m_root + "/missing");
    EXPECT_TRUE(none.groups().empty());
    EXPECT_FALSE(none.updatetModuleProps("ui", "AppUI", "Pelmark", {{"enabled", "false"}}));
}

// The steps share one file and their order matters: everything refused or failed comes first and
// is compared with the same saved text, and only then is the file really changed.
TEST_F(XmlConfigTest, UpdatesWriteOnceAllOrNothingAndOnlyInsideTheFolder)
{
    const std::string file = uiDir() + "/AppUI.xml";
    RRtcXmlConfig config(uiDir());
    const std::string before = read(file);

    // A missing module, an undeclared property, an unknown or escaping group:
    // refused, the file untouched.
    EXPECT_FALSE(config.updateAppConfig("AppUI", "NoSuchModule", "enabled", "true"));
    // The property enabled would be accepted alone; colour is not declared, so neither is written.
    EXPECT_FALSE(
        config.updateAppConfig("AppUI", "Pelmark", {{"enabled", "false"}, {"colour", "x"}}));
    // Some of these names, such as "../ui/AppUI", would lead back to the real file. They are
    // refused for their form, so ending up inside the folder is not enough.
    for (const char *group :
         {"", "Other", "../ui/AppUI", "AppUI/../AppUI", "..", "/etc/passwd", "..\\AppUI"})
        EXPECT_FALSE(config.updateAppConfig(group, "Pelmark", "enabled", "false")) << group;
    EXPECT_EQ(read(file), before);

    // A failed write keeps the old file whole.
    {
        // The inner block ends the limit's life before the updates that must succeed.
        FileSizeLimit limit(16);
        EXPECT_FALSE(config.updateAppConfig(
            "AppUI", "Pelmark", {{"enabled", "false"}, {"defaultpage", "PelmarkList"}}));
    }
    EXPECT_EQ(read(file), before);
    // The failed write must not leave its partial file behind either.
    for (const auto &e : fs::directory_iterator(uiDir()))
        EXPECT_EQ(e.path().string().find(".tmp-"), std::string::npos) << e.path();

    EXPECT_TRUE(config.updateAppConfig("AppUI", "Pelmark",
                                       {{"enabled", "false"}, {"defaultpage", "PelmarkList"}}));
    // A property the file does not hold yet is added to the module.
    EXPECT_TRUE(config.updateAppConfig("AppUI", "Mostrel", "enabled", ""));
    RRtcXmlConfig again(uiDir());
    const RRtcConfigGroup group(again.groups().groups.at("AppUI"));
    // The update named Pelmark alone although it sits inside Varnost; reading it back goes through
    // the parent.
    const auto pelmark = group.findModule("Varnost").findModule("Pelmark");
    EXPECT_EQ(pelmark.findProp("enabled").toString(), "false");
    EXPECT_EQ(pelmark.findProp("defaultpage").toString(), "PelmarkList");
    // The sub-pages were left as they were.
    EXPECT_EQ(pelmark.findModule("RJoinMeeting").findProp("enabled").toString(), "true");
    EXPECT_EQ(group.findModule("Varnost").findModule("Mostrel").findProp("enabled").toString(), "");
}

TEST_F(XmlConfigTest, AModuleNamedTwiceIsChangedAsItIsReadBack)
{
    // Reading keeps the last module of a name; an update reported as made
    // must be what the next reading sees.
    const std::string dir = m_root + "/twice";
    fs::create_directories(dir);
    write(dir + "/frame.prop.ini", "[common]\nenabled=false\n");
    write(dir + "/ui.xml", "<ui><module name=\"Varnost\" type=\"frame\"/>"
                           "<module name=\"Varnost\" type=\"frame\"/></ui>");
    RRtcXmlConfig config(dir);
    // Changing just the first of the two would return true and still read back as false.
    ASSERT_TRUE(config.updateAppConfig("ui", "Varnost", "enabled", "true"));
    RRtcXmlConfig again(dir);
    EXPECT_EQ(prop(again.groups().groups.at("ui").modules.at("Varnost"), "enabled"), "true");

    // One of them refusing the property refuses the update, the file untouched.
    write(dir + "/other.prop.ini", "[common]\nwidth=1\n");
    // The second module's type declares only width, so it cannot take enabled; the first could,
    // but must not be changed alone.
    write(dir + "/ui.xml", "<ui><module name=\"Varnost\" type=\"frame\"/>"
                           "<module name=\"Varnost\" type=\"other\"/></ui>");
    const std::string before = read(dir + "/ui.xml");
    RRtcXmlConfig mixed(dir);
    EXPECT_FALSE(mixed.updateAppConfig("ui", "Varnost", "enabled", "true"));
    EXPECT_EQ(read(dir + "/ui.xml"), before);
}

} // namespace
} // namespace ConfigTest
