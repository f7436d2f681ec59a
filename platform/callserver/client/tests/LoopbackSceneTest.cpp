/*
 * Checks how scene JSON turns into the settings of a meeting: a key matches one meeting, "*"
 * serves those without a key, and omitted fields get defaults. The same rules are reached by three
 * ways in, text given to parse, a path given to fromFile, and the path in QUENLOR_LOOPBACK_SCENE.
 * Input that cannot be used leaves an empty scene, and parse and fromFile also give a reason. The
 * build must define QUENLOR_SHIPPED_SCENES as a string literal naming the directory of the shipped
 * scenes.
 */
#include "platform/callserver/client/LoopbackScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using IFOSTREL::LoopbackScene;

TEST(LoopbackSceneTest, EntriesPerMeetingAndTheFallback)
{
    LoopbackScene scene;
    std::string error;
    // Wrong types are tolerated in some fields: "soon" as a delay and "yes" as the recorder flag
    // fall back to their defaults and do not make the parse fail.
    ASSERT_TRUE(LoopbackScene::parse(R"({
        "*": {"entry": "admit", "recorder": true, "peers": [
            {"suid": 9001, "name": "Ada", "colour": "#d04040", "mic": false, "handUpMs": 90000},
            {"suid": 5000000000, "name": "Bo", "camera": false, "handUpMs": "soon"}]},
        "111": {"entry": "wait", "waitMs": 250},
        "222": {"entry": "refuse", "recorder": "yes"}})",
                                     scene, &error))
        << error;
    struct Case
    {
        const char *conf;
        LoopbackScene::Entry entry;
        int waitMs;
        size_t peers;
        // A recorder only where the flag is a true flag.
        bool recorder;
    } cases[] = {
        {"999", LoopbackScene::Entry::Admit, 0, 2, true},
        {"111", LoopbackScene::Entry::WaitThenAdmit, 250, 0, false},
        {"222", LoopbackScene::Entry::Refuse, 0, 0, false},
    };
    // "999" has no key and so takes the "*" entry with its two peers. "111" and "222" have keys of
    // their own and inherit nothing from "*": no peers and no recorder.
    for (const Case &c : cases) {
        const LoopbackScene::Meeting m = scene.meeting(c.conf);
        EXPECT_EQ(m.recorder, c.recorder) << c.conf;
        EXPECT_EQ(m.entry, c.entry) << c.conf;
        EXPECT_EQ(m.waitMs, c.waitMs) << c.conf;
        EXPECT_EQ(m.peers.size(), c.peers) << c.conf;
    }
    const LoopbackScene::Meeting any = scene.meeting("x");
    EXPECT_EQ(any.peers[0].name, "Ada");
    EXPECT_FALSE(any.peers[0].mic);
    // Ada's entry does not mention a camera, so this is the default, whereas Bo's turns it off
    // explicitly.
    EXPECT_TRUE(any.peers[0].camera);
    // 5000000000 is above 4294967295, the largest 32-bit value; an id squeezed into 32 bits would
    // come out as 705032704.
    EXPECT_EQ(any.peers[1].suid, 5000000000LL);
    EXPECT_EQ(any.peers[1].colour, "#808080");
    // A hand comes at most a minute in; a delay that is no number is none.
    EXPECT_EQ(any.peers[0].handUpMs, 60000);
    EXPECT_EQ(any.peers[1].handUpMs, 0);
}

// The shipped scenes: the tests' raises no hand (a hand-up box at an unknown
// moment would cover the window in screenshots), the one scripts/run.sh
// hands the stand-in has its second peer raise one a while after it came,
// and a recorder.
TEST(LoopbackSceneTest, TheShippedScenesParseAndOnlyTheRunSceneRaisesAHand)
{
    struct Case
    {
        const char *file;
        int secondPeersHandUpMs;
        // scripts/run.sh's user may record the meeting.
        bool recorder;
    } cases[] = {{"loopback-scene.json", 0, false}, {"run-scene.json", 20000, true}};
    for (const Case &c : cases) {
        // Names the scene file in each failure message of this round, including those of the
        // ASSERT lines.
        SCOPED_TRACE(c.file);
        std::ifstream in(std::string(QUENLOR_SHIPPED_SCENES) + "/" + c.file);
        ASSERT_TRUE(in.good());
        // The extra parentheses around the first iterator matter: without them the line would
        // declare a function named text and not build a string.
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        LoopbackScene scene;
        std::string error;
        ASSERT_TRUE(LoopbackScene::parse(text, scene, &error)) << error;
        const LoopbackScene::Meeting any = scene.meeting("any");
        // An ASSERT, because the lines below index both peers and would read past the end of a
        // shorter list.
        ASSERT_EQ(any.peers.size(), 2u);
        EXPECT_EQ(any.peers[0].handUpMs, 0);
        EXPECT_EQ(any.peers[1].handUpMs, c.secondPeersHandUpMs);
        EXPECT_EQ(any.recorder, c.recorder);
    }
}

TEST(LoopbackSceneTest, BadScenesAreRefusedWhole)
{
    // Each text has one fault, from no JSON at all down to a single bad field. "#12345g" has the
    // right length but g is no hex digit, and 255 is a number where a string is needed.
    const char *bad[] = {
        "not json",
        "[1]",
        R"({"*": {"entry": "maybe"}})",
        R"({"*": {"peers": [{"name": "no id"}]}})",
        R"({"*": {"peers": 3}})",
        R"({"*": 5})",
        R"({"*": {"peers": [{"suid": 1, "colour": "red"}]}})",
        R"({"*": {"peers": [{"suid": 1, "colour": "#12345g"}]}})",
        R"({"*": {"peers": [{"suid": 1, "colour": 255}]}})",
    };
    for (const char *text : bad) {
        LoopbackScene scene;
        std::string error;
        EXPECT_FALSE(LoopbackScene::parse(text, scene, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_TRUE(scene.empty()) << text;
        // Every meeting is a plain admission then.
        EXPECT_EQ(scene.meeting("1").entry, LoopbackScene::Entry::Admit);
    }
}

TEST(LoopbackSceneTest, WithoutTheVariableNothingChanges)
{
    // Cleared first, because the test process may have inherited the variable from the shell that
    // started it.
    unsetenv("QUENLOR_LOOPBACK_SCENE");
    EXPECT_TRUE(LoopbackScene::fromEnvironment().empty());
    const std::string path = testing::TempDir() + "scene.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read.
    std::ofstream(path) << R"({"*": {"peers": [{"suid": 1}]}})";
    setenv("QUENLOR_LOOPBACK_SCENE", path.c_str(), 1);
    // The first call in this test found no scene and this one finds a peer, so the variable has to
    // be read on each call and not remembered.
    EXPECT_EQ(LoopbackScene::fromEnvironment().meeting("7").peers.size(), 1u);
    // The environment belongs to the whole process; left set, the variable would reach tests that
    // run later.
    unsetenv("QUENLOR_LOOPBACK_SCENE");
}

TEST(LoopbackSceneTest, AFileThatIsMissingOrDoesNotReadGivesAnEmptySceneAndWhy)
{
    const std::string good = testing::TempDir() + "good-scene.json";
    std::ofstream(good) << R"({"*": {"peers": [{"suid": 1}, {"suid": 2}]}})";
    const std::string bad = testing::TempDir() + "bad-scene.json";
    std::ofstream(bad) << R"({"*": {"peers": 3}})";
    struct Case
    {
        std::string path;
        bool reads;
        const char *error;
        size_t peers;
    };
    const Case cases[] = {
        {good, true, "", 2},
        {bad, false, "peers is not a list", 0},
        {testing::TempDir() + "no-such-scene.json", false, "cannot be read", 0},
    };
    for (const Case &c : cases) {
        LoopbackScene scene;
        // Starts with one peer so that leftovers would show: the good file must give 2 and not 3,
        // the two failing ones 0 and not 1. The error pointer is left out here, as it is optional.
        ASSERT_TRUE(LoopbackScene::parse(R"({"*": {"peers": [{"suid": 9}]}})", scene));
        std::string error;
        EXPECT_EQ(LoopbackScene::fromFile(c.path, scene, &error), c.reads) << c.path;
        // A successful read leaves the text empty. The two failures have different texts, which
        // tells a file that cannot be opened from one whose content is wrong.
        EXPECT_EQ(error, c.error) << c.path;
        EXPECT_EQ(scene.meeting("7").peers.size(), c.peers) << "nothing of an earlier scene stays";
    }
}

} // namespace
