// Reading metadata, versions, enablement and dependency resolution, on plug-in descriptions
// made from metadata alone.
#include "extensionsystem/harpel/src/plugincollection.h"
#include "extensionsystem/harpel/tests/HarpelFixture.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace ZqBase::ExtensionSystem;
using namespace HarpelTest;
using Internal::PluginSpecPrivate;

namespace {

// Malformed JSON in a test literal fails the running test but does not stop it: fromJson() then
// gives a null document and the caller gets an empty object.
QJsonObject parse(const char *json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return doc.object();
}

struct MetaCase
{
    const char *metaData; // the "MetaData" object, or null for none
    // The exact errorString() expected; empty means the metadata is accepted and hasError() must
    // stay false.
    QString error;
};

} // namespace

class PluginSpecTest : public HarpelFixture
{
protected:
    // Reads a whole plug-in metadata object into a fresh plug-in description.
    std::unique_ptr<PluginSpec> readWhole(const QJsonObject &whole, bool *result)
    {
        std::unique_ptr<PluginSpec> s(Internal::PluginManagerPrivate::createSpec());
        *result = priv(s.get())->readMetaData(whole);
        return s;
    }
};

// A row holds just enough valid keys to get as far as the one under test, so it also pins which
// check comes first: an empty object reports Name, and Version is reported once Name is there.
// Faults inside an entry carry the prefix "Dependency: " or "Argument: ".
TEST_F(PluginSpecTest, EachRejectedKeyGivesItsText)
{
    // QRegExp words the reason itself, so the expected text is taken from it at run time. The
    // row's pattern is " ( " and the message quotes "(": blanks around it are trimmed.
    const QString platformError = QRegExp("(").errorString();
    const MetaCase cases[] = {
        {nullptr, "Plugin meta data not found"},
        {"{}", "\"Name\" is missing"},
        {R"({"Name": 1})", "Value for key \"Name\" is not a string"},
        {R"({"Name": "A"})", "\"Version\" is missing"},
        {R"({"Name": "A", "Version": 2})", "Value for key \"Version\" is not a string"},
        {R"({"Name": "A", "Version": "2.1.3.4"})",
         "Value \"2.1.3.4\" for key \"Version\" has invalid format"},
        {R"({"Name": "A", "Version": "1", "CompatVersion": 1})",
         "Value for key \"CompatVersion\" is not a string"},
        {R"({"Name": "A", "Version": "1", "CompatVersion": "x"})",
         "Value \"x\" for key \"CompatVersion\" has invalid format"},
        {R"({"Name": "A", "Version": "1", "Required": "yes"})",
         "Value for key \"Required\" is not a bool"},
        {R"({"Name": "A", "Version": "1", "Experimental": 1})",
         "Value for key \"Experimental\" is not a bool"},
        {R"({"Name": "A", "Version": "1", "DisabledByDefault": "no"})",
         "Value for key \"DisabledByDefault\" is not a bool"},
        {R"({"Name": "A", "Version": "1", "Vendor": 1})",
         "Value for key \"Vendor\" is not a string"},
        {R"({"Name": "A", "Version": "1", "Copyright": []})",
         "Value for key \"Copyright\" is not a string"},
        {R"({"Name": "A", "Version": "1", "Description": ["a", 1]})",
         "Value for key \"Description\" is not a string"},
        {R"({"Name": "A", "Version": "1", "Url": 1})", "Value for key \"Url\" is not a string"},
        {R"({"Name": "A", "Version": "1", "Category": true})",
         "Value for key \"Category\" is not a string"},
        {R"({"Name": "A", "Version": "1", "License": ["a", 1]})",
         "Value for key \"License\" is not a string and not an array of strings"},
        {R"({"Name": "A", "Version": "1", "Platform": 3})",
         "Value for key \"Platform\" is not a string"},
        {R"({"Name": "A", "Version": "1", "Platform": " ( "})",
         "Invalid platform pattern \"(\": " + platformError},
        {R"({"Name": "A", "Version": "1", "Dependencies": {}})",
         "Value for key \"Dependencies\" is not an array of objects"},
        {R"({"Name": "A", "Version": "1", "Dependencies": [1]})",
         "Value for key \"Dependencies\" is not an array of objects"},
        {R"({"Name": "A", "Version": "1", "Dependencies": [{}]})",
         "Dependency: \"Name\" is missing"},
        {R"({"Name": "A", "Version": "1", "Dependencies": [{"Name": 2}]})",
         "Dependency: Value for key \"Name\" is not a string"},
        {R"({"Name": "A", "Version": "1", "Dependencies": [{"Name": "B"}]})",
         "Dependency: Value \"\" for key \"Version\" has invalid format"},
        {R"({"Name": "A", "Version": "1", "Dependencies": [{"Name": "B", "Version": 1}]})",
         "Dependency: Value for key \"Version\" is not a string"},
        {R"({"Name": "A", "Version": "1", "Dependencies": [{"Name": "B", "Version": "1", "Type": 0}]})",
         "Dependency: Value for key \"Type\" is not a string"},
        {R"({"Name": "A", "Version": "1", "Dependencies": [{"Name": "B", "Version": "1", "Type": "weak"}]})",
         "Dependency: \"Type\" must be \"required\" or \"optional\" (is \"weak\")"},
        {R"({"Name": "A", "Version": "1", "Arguments": "x"})",
         "Value for key \"Arguments\" is not an array of objects"},
        {R"({"Name": "A", "Version": "1", "Arguments": [{}]})", "Argument: \"Name\" is missing"},
        {R"({"Name": "A", "Version": "1", "Arguments": [{"Name": ""}]})",
         "Argument: \"Name\" is empty"},
        {R"({"Name": "A", "Version": "1", "Arguments": [{"Name": "-x", "Description": 1}]})",
         "Argument: Value for key \"Description\" is not a string"},
        {R"({"Name": "A", "Version": "1", "Arguments": [{"Name": "-x", "Parameter": 1}]})",
         "Argument: Value for key \"Parameter\" is not a string"},
        {R"({"Name": "", "Version": "1"})", ""},
    };
    // The last row has an empty name and expects no error: a plug-in's Name must be present and a
    // string, but may be empty, unlike the name of an argument.
    for (const MetaCase &c : cases) {
        QJsonObject whole{{"IID", QLatin1String(kTestIid)}};
        if (c.metaData)
            whole.insert("MetaData", parse(c.metaData));
        bool result = false;
        auto s = readWhole(whole, &result);
        const char *label = c.metaData ? c.metaData : "(none)";
        EXPECT_TRUE(result) << label;
        EXPECT_EQ(s->hasError(), !c.error.isEmpty()) << label;
        EXPECT_EQ(s->errorString(), c.error) << label;
    }
}

// An absent identifier, one that is not a string and one that differs in case from what the test
// plug-ins declare are passed over quietly: the description stays Invalid without an error text,
// which tells it apart from a plug-in with faulty metadata.
TEST_F(PluginSpecTest, ForeignOrMissingIdentifierIsNoPlugin)
{
    for (const QJsonObject &whole :
         {QJsonObject{{"MetaData", meta("A", "1")}},
          QJsonObject{{"IID", 7}, {"MetaData", meta("A", "1")}},
          QJsonObject{{"IID", "org.quenlor.harpel.TEST"}, {"MetaData", meta("A", "1")}}}) {
        bool result = true;
        auto s = readWhole(whole, &result);
        EXPECT_FALSE(result);
        EXPECT_FALSE(s->hasError());
        EXPECT_EQ(s->state(), PluginSpec::Invalid);
    }
}

TEST_F(PluginSpecTest, ValidMetadataFillsEveryField)
{
    bool result = false;
    auto s = readWhole({{"IID", QLatin1String(kTestIid)},
                        {"MetaData", parse(R"({"Name": "Core", "Version": "2.1", "Vendor": "V",
            "Copyright": "C", "Description": ["a", "b"], "License": [], "Url": "u",
            "Category": "Cat", "Platform": "   ", "Required": true,
            "Dependencies": [{"Name": "X", "Version": "1", "Type": "Optional"},
                             {"Name": "Y", "Version": "2_1", "Type": "TEST"}],
            "Arguments": [{"Name": "-x", "Parameter": "p", "Description": "d"}]})")}},
                       &result);
    ASSERT_TRUE(result);
    EXPECT_FALSE(s->hasError()) << qPrintable(s->errorString());
    // No CompatVersion was given, so it falls back to Version.
    EXPECT_EQ(s->compatVersion(), "2.1");
    // An array of strings becomes one text with a line for each element; the empty License array
    // therefore gives an empty text, not an error.
    EXPECT_EQ(s->description(), "a\nb");
    EXPECT_EQ(s->license(), "");
    EXPECT_TRUE(s->isRequired());
    // A pattern of nothing but blanks counts as no pattern, so the platform does not hold the
    // plug-in back.
    EXPECT_TRUE(s->platformSpecification().isEmpty());
    EXPECT_TRUE(s->isAvailableForHostPlatform());
    // Type is matched without regard to case: "Optional" and "TEST" are both accepted. Y also
    // shows "2_1" passing as a version.
    ASSERT_EQ(s->dependencies().size(), 2);
    EXPECT_EQ(s->dependencies()[0].type, PluginDependency::Optional);
    EXPECT_EQ(s->dependencies()[1].type, PluginDependency::Test);
    ASSERT_EQ(s->argumentDescriptions().size(), 1);
    EXPECT_EQ(s->argumentDescriptions()[0].parameter, "p");
    EXPECT_TRUE(s->isEnabledByDefault());
}

TEST_F(PluginSpecTest, ReadingStopsAtTheFirstRejectedKey)
{
    bool result = false;
    auto s = readWhole(
        {{"IID", QLatin1String(kTestIid)}, {"MetaData", parse(R"({"Name": "N", "Version": "1",
                            "DisabledByDefault": true, "Vendor": 5, "Copyright": "C",
                            "Url": "u"})")}},
        &result);
    EXPECT_EQ(s->name(), "N");
    EXPECT_EQ(s->version(), "1");
    // DisabledByDefault also sets the starting value of the settings flag, even though reading
    // fails later.
    EXPECT_FALSE(s->isEnabledBySettings());
    EXPECT_TRUE(s->copyright().isEmpty());
    EXPECT_TRUE(s->url().isEmpty());

    // Experimental alone is enough to switch a plug-in off by default, without DisabledByDefault.
    auto e = readWhole(
        {{"IID", QLatin1String(kTestIid)}, {"MetaData", parse(R"({"Name": "E", "Version": "1",
                            "Experimental": true})")}},
        &result);
    EXPECT_FALSE(e->isEnabledByDefault());
    EXPECT_FALSE(e->isEnabledBySettings());
}

// A version is one to three numbers separated by dots, with an optional patch number after an
// underscore. The patch does not need all three numbers ("2_7"), while an empty part, a trailing
// dot, a leading blank or a fourth number makes the text invalid.
TEST(PluginVersion, Syntax)
{
    const struct
    {
        const char *version;
        bool valid;
    } cases[] = {{"1", true},        {"1.2", true},   {"1.2.3", true}, {"1.2.3_4", true},
                 {"2_7", true},      {"1..2", false}, {"a", false},    {"", false},
                 {"2.1.3.4", false}, {" 1", false},   {"1.", false}};
    for (const auto &c : cases)
        EXPECT_EQ(PluginSpecPrivate::isValidVersion(c.version), c.valid) << c.version;
}

// Parts are compared as numbers: "2.10" is above "2.9" because 10 > 9, where a text comparison
// would say the opposite. Parts left out count as 0, so "2.1" equals "2.1.0_0". An invalid version
// on either side gives 0, so 0 alone does not prove two versions equal.
TEST(PluginVersion, Comparison)
{
    const struct
    {
        const char *one;
        const char *two;
        int result;
    } cases[] = {{"2.10", "2.9", 1},         {"2.1", "2.1.0_0", 0},   {"1.0", "1.1", -1},
                 {"1.2.3_4", "1.2.3_5", -1}, {"a", "1", 0},           {"1", "", 0},
                 {"3", "2.99.99_99", 1},     {"99999999999", "1", -1}};
    for (const auto &c : cases)
        EXPECT_EQ(PluginSpecPrivate::versionCompare(c.one, c.two), c.result)
            << c.one << " vs " << c.two;
}

// A plug-in provides the closed range from CompatVersion to Version, here 1.0 to 2.1: both ends
// are accepted, 0.9 and 2.2 are not.
TEST_F(PluginSpecTest, ProvidesFromCompatVersionUpToVersion)
{
    PluginSpec *s = addSpec(meta("Core", "2.1", {{"CompatVersion", "1.0"}}));
    EXPECT_TRUE(s->provides("Core", "1.5"));
    EXPECT_TRUE(s->provides("Core", "2.1"));
    EXPECT_TRUE(s->provides("Core", "1.0"));
    EXPECT_FALSE(s->provides("Core", "2.2"));
    EXPECT_FALSE(s->provides("Core", "0.9"));
    // The name is compared without regard to case but as a whole, so "core" matches and "Cor" does
    // not.
    EXPECT_TRUE(s->provides("core", "2.0"));
    EXPECT_FALSE(s->provides("Cor", "2.0"));
}

// One description is led through its flags; each step starts from the state the last one left, so
// the order of the calls matters.
TEST_F(PluginSpecTest, Enablement)
{
    PluginSpec *s = addSpec(meta("A", "1"));
    PluginSpecPrivate *sp = priv(s);
    EXPECT_TRUE(s->isEffectivelyEnabled());
    sp->setForceDisabled(true);
    EXPECT_FALSE(s->isEffectivelyEnabled());
    // Forcing on takes back the earlier forcing off, so the two do not stand together.
    sp->setForceEnabled(true);
    EXPECT_TRUE(s->isForceEnabled());
    EXPECT_FALSE(s->isForceDisabled());
    sp->setForceEnabled(false);
    EXPECT_FALSE(s->isForceDisabled());
    sp->setForceDisabled(true);
    // Clearing a flag that is not set leaves the standing force-disable alone.
    sp->setForceEnabled(false);
    EXPECT_TRUE(s->isForceDisabled());
    sp->setForceDisabled(false);
    sp->setEnabledBySettings(false);
    EXPECT_FALSE(s->isEffectivelyEnabled());
    // The indirect mark outweighs being switched off in the settings.
    sp->enabledIndirectly = true;
    EXPECT_TRUE(s->isEffectivelyEnabled());

    // Forced on, but meant for another platform: not enabled.
    PluginSpec *w = addSpec(meta("W", "1", {{"Platform", "Windows.*"}}));
    priv(w)->setForceEnabled(true);
    EXPECT_FALSE(w->isAvailableForHostPlatform());
    EXPECT_FALSE(w->isEffectivelyEnabled());
    // The platform text is a regular expression: the dot in "Lin.x" stands for the "u" of "Linux".
    // This check and the one on platformName() hold only on a Linux host.
    PluginSpec *l = addSpec(meta("L", "1", {{"Platform", "Lin.x"}}));
    EXPECT_TRUE(l->isAvailableForHostPlatform());
    EXPECT_EQ(PluginManager::platformName(), "Linux");
}

// Records that differ only in type are unequal but hash alike, because the hash is made from the
// name. That is allowed: equal records must have equal hashes, not the other way round.
TEST(PluginDependencyRecord, EqualityAndHash)
{
    PluginDependency a;
    EXPECT_EQ(a.type, PluginDependency::Required);
    a.name = "Core";
    a.version = "1.0";
    PluginDependency b = a;
    b.type = PluginDependency::Optional;
    EXPECT_FALSE(a == b);
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_EQ(qHash(a, 7), qHash(a.name, 0) ^ 7u);
    QHash<PluginDependency, int> table;
    table.insert(a, 1);
    table.insert(b, 2);
    // The hashes collide, and operator== keeps the two as separate entries.
    EXPECT_EQ(table.size(), 2);
}

// 0xF0, higher than 0xC0, still gives "Windows 10", and 0x20, below the other values here, falls
// back to plain "Windows".
TEST(PluginManagerPlatform, WindowsNames)
{
    EXPECT_EQ(Internal::windowsPlatformName(0x90), "Windows 7");
    EXPECT_EQ(Internal::windowsPlatformName(0xB0), "Windows 8.1");
    EXPECT_EQ(Internal::windowsPlatformName(0xC0), "Windows 10");
    EXPECT_EQ(Internal::windowsPlatformName(0xF0), "Windows 10");
    EXPECT_EQ(Internal::windowsPlatformName(0x20), "Windows");
}

// Resolving does not stop at the first gap: X and Y, which have no Type and so count as required,
// both get a line. Z (optional) and T (test) are missing too but are not mentioned.
TEST_F(PluginSpecTest, MissingRequiredDependenciesAreAllNamed)
{
    PluginSpec *s = addSpec(
        meta("A", "1",
             {{"Dependencies",
               QJsonArray{QJsonObject{{"Name", "X"}, {"Version", "1.0"}},
                          QJsonObject{{"Name", "Y"}, {"Version", "2"}},
                          QJsonObject{{"Name", "Z"}, {"Version", "1"}, {"Type", "optional"}},
                          QJsonObject{{"Name", "T"}, {"Version", "1"}, {"Type", "test"}}}}}));
    EXPECT_FALSE(priv(s)->resolveDependencies(PluginManager::plugins()));
    EXPECT_EQ(s->errorString(),
              "Could not resolve dependency 'X(1.0)'\nCould not resolve dependency 'Y(2)'");
    EXPECT_EQ(s->state(), PluginSpec::Read);
    // A plug-in description with an error is not resolved again.
    EXPECT_FALSE(priv(s)->resolveDependencies(PluginManager::plugins()));
    // Two lines have one line break between them; a second pass over the same dependencies would
    // have appended more.
    EXPECT_EQ(s->errorString().count('\n'), 1);
}

TEST_F(PluginSpecTest, OptionalAndTestDependenciesMayBeMissing)
{
    PluginSpec *core = addSpec(meta("Core", "1.0"));
    PluginSpec *s = addSpec(
        meta("A", "1",
             {{"Dependencies",
               QJsonArray{QJsonObject{{"Name", "core"}, {"Version", "1.0"}},
                          QJsonObject{{"Name", "Z"}, {"Version", "1"}, {"Type", "optional"}},
                          QJsonObject{{"Name", "T"}, {"Version", "1"}, {"Type", "test"}}}}}));
    ASSERT_TRUE(priv(s)->resolveDependencies(PluginManager::plugins()));
    EXPECT_EQ(s->state(), PluginSpec::Resolved);
    // Z and T have no plug-in behind them, so the table of resolved dependencies holds just Core,
    // found although the metadata spells it "core".
    EXPECT_EQ(s->dependencySpecs().size(), 1);
    EXPECT_EQ(s->dependencySpecs().values(), QList<PluginSpec *>{core});
    // Resolving a resolved plug-in description resolves it again.
    EXPECT_TRUE(priv(s)->resolveDependencies(PluginManager::plugins()));
    EXPECT_EQ(s->state(), PluginSpec::Resolved);
}

// Both targets are off by default. A is on and requires Req, so Req is switched on along with it;
// the optional Opt stays off.
TEST_F(PluginSpecTest, IndirectEnablingFollowsRequiredDependenciesOnly)
{
    PluginSpec *req = addSpec(meta("Req", "1", {{"DisabledByDefault", true}}));
    PluginSpec *opt = addSpec(meta("Opt", "1", {{"DisabledByDefault", true}}));
    PluginSpec *a = addSpec(
        meta("A", "1",
             {{"Dependencies",
               QJsonArray{QJsonObject{{"Name", "Req"}, {"Version", "1"}},
                          QJsonObject{{"Name", "Opt"}, {"Version", "1"}, {"Type", "optional"}}}}}));
    Internal::managerPrivate()->resolveDependencies();
    EXPECT_TRUE(req->isEnabledIndirectly());
    EXPECT_TRUE(req->isEffectivelyEnabled());
    EXPECT_FALSE(opt->isEnabledIndirectly());

    // Not enabled itself: marks nothing.
    priv(a)->setEnabledBySettings(false);
    // Req still carries its mark from the first run, so a run has to work the marks out afresh
    // instead of adding to the old ones.
    Internal::managerPrivate()->resolveDependencies();
    EXPECT_FALSE(req->isEnabledIndirectly());
}

// --- the load queue ---

namespace {
// The dependencies are all required, as no Type is given, and all ask for version 1.0, so a
// plug-in named here must provide 1.0 to be found.
QJsonObject requires(const QString &name, const QString &version, const QStringList &dependencies)
{
    QJsonArray deps;
    for (const QString &d : dependencies)
        deps.append(QJsonObject{{"Name", d}, {"Version", "1.0"}});
    return meta(name, version, {{"Dependencies", deps}});
}
} // namespace

// Each text quotes that of the dependency that failed: B's holds A's, and A's holds the cycle. The
// cycle is listed from B round to B again, so the repeated name closes the ring.
TEST_F(PluginSpecTest, CycleOfTwoNestsItsTextTwoDeep)
{
    PluginSpec *a = addSpec(requires("A", "1.0", {"B"}));
    PluginSpec *b = addSpec(requires("B", "1.0", {"A"}));
    Internal::managerPrivate()->resolveDependencies();
    const QList<PluginSpec *> queue = PluginManager::loadQueue();
    EXPECT_TRUE(queue.isEmpty());

    const QString circular = "Circular dependency detected:\nB(1.0) depends on\nA(1.0) depends "
                             "on\nB(1.0)";
    const QString aText = "Cannot load plugin because dependency failed to load: B(1.0)\n"
                          "Reason: " +
                          circular;
    EXPECT_EQ(a->errorString(), aText);
    EXPECT_EQ(b->errorString(),
              "Cannot load plugin because dependency failed to load: A(1.0)\nReason: " + aText);
}

// Three plug-ins in a ring, one that depends on itself and one that stands alone: a cycle takes
// out its own members, and Fine still gets into the queue.
TEST_F(PluginSpecTest, CycleOfThreeAndSelfDependency)
{
    PluginSpec *one = addSpec(requires("One", "1.0", {"Two"}));
    addSpec(requires("Two", "1.0", {"Three"}));
    addSpec(requires("Three", "1.0", {"One"}));
    PluginSpec *self = addSpec(requires("Self", "1.0", {"Self"}));
    PluginSpec *fine = addSpec(meta("Fine", "1.0"));
    Internal::managerPrivate()->resolveDependencies();
    EXPECT_EQ(PluginManager::loadQueue(), QList<PluginSpec *>{fine});
    // Every member fails; the reason at the bottom of each text is the cycle.
    for (const char *name : {"One", "Two", "Three"}) {
        const QString text = pluginInfo(name)->errorString();
        EXPECT_TRUE(text.startsWith("Cannot load plugin because dependency failed to load: "))
            << qPrintable(text);
        EXPECT_TRUE(text.contains("Circular dependency detected:\n")) << qPrintable(text);
    }
    EXPECT_TRUE(one->errorString().contains(
        "Circular dependency detected:\nThree(1.0) depends on\nOne(1.0) depends on\n"
        "Two(1.0) depends on\nThree(1.0)"))
        << qPrintable(one->errorString());
    EXPECT_EQ(self->errorString(),
              "Cannot load plugin because dependency failed to load: Self(1.0)\nReason: "
              "Circular dependency detected:\nSelf(1.0) depends on\nSelf(1.0)");
}

// Core covers 1.0 to 1.2, so a request for 2.0 is out of range and is reported in the same words
// as a plug-in that does not exist.
TEST_F(PluginSpecTest, MissingAndTooOldDependencies)
{
    addSpec(meta("Core", "1.2", {{"CompatVersion", "1.0"}}));
    PluginSpec *ghost = addSpec(requires("NeedsGhost", "1.0", {"Ghost"}));
    PluginSpec *newer = addSpec(
        meta("NeedsNewCore", "1.0",
             {{"Dependencies", QJsonArray{QJsonObject{{"Name", "Core"}, {"Version", "2.0"}}}}}));
    Internal::managerPrivate()->resolveDependencies();
    EXPECT_EQ(ghost->errorString(), "Could not resolve dependency 'Ghost(1.0)'");
    EXPECT_EQ(newer->errorString(), "Could not resolve dependency 'Core(2.0)'");
    // Listed in the queue in state Read, so never loaded.
    const QList<PluginSpec *> queue = PluginManager::loadQueue();
    EXPECT_TRUE(queue.contains(ghost));
    EXPECT_EQ(ghost->state(), PluginSpec::Read);
}

// A and B fail as a cycle, but Tested names A only as a test dependency, so the failure does not
// spread to it. The absent optional Ghost does no harm either.
TEST_F(PluginSpecTest, TestDependenciesStayOutOfTheQueue)
{
    PluginSpec *a = addSpec(requires("A", "1.0", {"B"}));
    PluginSpec *b = addSpec(requires("B", "1.0", {"A"}));
    PluginSpec *t = addSpec(meta(
        "Tested", "1.0",
        {{"Dependencies",
          QJsonArray{QJsonObject{{"Name", "A"}, {"Version", "1.0"}, {"Type", "test"}},
                     QJsonObject{{"Name", "Ghost"}, {"Version", "1"}, {"Type", "optional"}}}}}));
    Internal::managerPrivate()->resolveDependencies();
    const QList<PluginSpec *> queue = PluginManager::loadQueue();
    EXPECT_EQ(queue, QList<PluginSpec *>{t});
    EXPECT_TRUE(a->hasError());
    EXPECT_TRUE(b->hasError());
    EXPECT_FALSE(t->hasError());
}

// The plug-ins are added in the reverse of the order they need, so the queue can only come out
// right by following the dependencies.
TEST_F(PluginSpecTest, QueuePutsDependenciesFirst)
{
    PluginSpec *tools = addSpec(requires("Tools", "1.0", {"Editor"}));
    PluginSpec *editor = addSpec(requires("Editor", "1.0", {"Core"}));
    PluginSpec *core = addSpec(meta("Core", "1.0"));
    Internal::managerPrivate()->resolveDependencies();
    EXPECT_EQ(PluginManager::loadQueue(), (QList<PluginSpec *>{core, editor, tools}));
    // Both questions are answered through the whole chain and leave out the plug-in asked about:
    // Tools itself names only Editor, yet Core is in its set.
    EXPECT_EQ(PluginManager::pluginsRequiredByPlugin(tools), (QSet<PluginSpec *>{core, editor}));
    EXPECT_EQ(PluginManager::pluginsRequiringPlugin(core), (QSet<PluginSpec *>{editor, tools}));
}

TEST_F(PluginSpecTest, CollectionKeepsOrderAndDuplicatesAndCopiesStandApart)
{
    // The collections keep plain pointers; the descriptions belong to these unique_ptrs, declared
    // first so that they outlive the collections.
    std::unique_ptr<PluginSpec> a(Internal::PluginManagerPrivate::createSpec());
    std::unique_ptr<PluginSpec> b(Internal::PluginManagerPrivate::createSpec());
    std::unique_ptr<PluginSpec> never(Internal::PluginManagerPrivate::createSpec());
    PluginCollection tools(QStringLiteral("Tools"));
    EXPECT_EQ(tools.name(), QStringLiteral("Tools"));
    EXPECT_TRUE(tools.plugins().isEmpty());
    tools.addPlugin(a.get());
    tools.addPlugin(b.get());
    tools.addPlugin(a.get());
    EXPECT_EQ(tools.plugins(), (QList<PluginSpec *>{a.get(), b.get(), a.get()}));
    // Only the first of the two entries goes.
    tools.removePlugin(a.get());
    EXPECT_EQ(tools.plugins(), (QList<PluginSpec *>{b.get(), a.get()}));
    // Removing a plug-in that is not in the list changes nothing.
    tools.removePlugin(never.get());
    EXPECT_EQ(tools.plugins(), (QList<PluginSpec *>{b.get(), a.get()}));
    // The copy has a list of its own: adding and removing turns its b, a into a, never, while the
    // original still reads b, a.
    PluginCollection copy(tools);
    copy.addPlugin(never.get());
    copy.removePlugin(b.get());
    EXPECT_EQ(copy.name(), QStringLiteral("Tools"));
    EXPECT_EQ(copy.plugins(), (QList<PluginSpec *>{a.get(), never.get()}));
    EXPECT_EQ(tools.plugins(), (QList<PluginSpec *>{b.get(), a.get()}));
    PluginCollection assigned(QStringLiteral("Other"));
    assigned = tools;
    EXPECT_EQ(assigned.name(), QStringLiteral("Tools"));
    EXPECT_EQ(assigned.plugins(), tools.plugins());
}
