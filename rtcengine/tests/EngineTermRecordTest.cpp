// What the call server tells about a terminal already in the meeting: its
// name, its type, its sources, its presets, the participant order and the
// co-hosts; the terminal table keeps what the engine keeps and the
// application hears every change.

#include "rtcengine/tests/EngineSceneFixture.h"

using namespace scenes;
using IFOSTREL::IFostrelInfoSink;

namespace {

// Carol (3, user 7001): two cameras that both list source 2, and three
// presets.
IFOSTREL::TermRecord carol()
{
    IFOSTREL::TermRecord t;
    t.termid = 3;
    t.suid = 7001;
    t.termname = "carol";
    // Both cameras and the microphone carry source number 2, so a change to source 2 has to look
    // at the device type as well as the number. A source is given as number, name, priority and
    // live flag, a preset as number, source number and name.
    for (int d = 0; d < 2; ++d) {
        IFOSTREL::DeviceRecord camera;
        camera.type = 1;
        camera.sources.push_back({2, "cam" + std::to_string(d), 1, true});
        t.devices.push_back(camera);
    }
    IFOSTREL::DeviceRecord mic;
    mic.type = 0;
    mic.sources.push_back({2, "mic", 0, true});
    t.devices.push_back(mic);
    t.presets = {{1, 2, "door"}, {2, 2, "desk"}, {3, 2, "window"}};
    return t;
}

void joinWithCarol(Meeting &m)
{
    joinAndAdmit(m);
    // The second argument is 1, yet carol lands at 3: the terminal number is taken from the
    // record. The journal is emptied afterwards, so that a test sees only the lines of its own
    // steps.
    m.mc->inject([](IFostrelInfoSink &s) { s.OnIndNewTerJoinConf(1, 1, carol()); });
    ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf(3"));
    ASSERT_TRUE(m.settle());
    m.journal.clear();
}

std::vector<std::string> sourceNames(const TermInfo &t)
{
    std::vector<std::string> out;
    for (const auto &d : t.devices)
        for (const auto &s : d.sources)
            out.push_back(s.name + ":" + std::to_string(s.priority));
    return out;
}

} // namespace

TEST(EngineTermRecords, NamesTypesSourcesAndPresets)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithCarol(m);
    m.mc->inject([](IFostrelInfoSink &s) {
        s.OnIndChangeName(1, 1, 3, "caroline");
        // A field is given together with its Present mark, and one left out is reported as 0. The
        // first record yields 2, 0x112 = 274 and product 0; the second, without a fromtype, yields
        // 0, 0x113 = 275 and 5.
        IFOSTREL::TermInfoChangeRecord std;
        std.fromtypePresent = 1;
        std.fromtype = 2;
        std.termtypePresent = 1;
        std.termtype = 0x112;
        EXPECT_TRUE(s.OnIndChangeTerInfo(1, 1, 3, std));
        IFOSTREL::TermInfoChangeRecord zq;
        zq.termtypePresent = 1;
        zq.termtype = 0x113;
        zq.producttypePresent = 1;
        zq.producttype = 5;
        EXPECT_TRUE(s.OnIndChangeTerInfo(1, 1, 3, zq));
        // A name change takes the name alone: the 9 is not stored and is reported as 0. Source 7,
        // which carol does not have, is reported all the same. The priority change after it does
        // the reverse, keeping "front" and setting 4.
        s.OnIndChangeVideoSourceName(1, 1, 3, {{2, "front", 9, false}, {7, "none", 0, false}});
        s.OnIndChangeVideoSourcePriority(1, 1, 3, {{2, "ignored", 4, false}});
        // Found by preset number: preset 2 goes from source 2, "desk", to source 5, "sofa", and
        // its neighbours stay as they are.
        s.OnIndChangePreset(1, 1, 3, {{2, 5, "sofa"}});
        // A terminal not in the meeting.
        s.OnIndChangeVideoSourceName(1, 1, 9, {{0, "x", 0, false}});
        // Neither call for terminal 9 leaves a line in the journal: a change for an unknown
        // terminal is not even reported.
        s.OnIndChangePreset(1, 1, 9, {{1, 1, "x"}});
    });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.journal.lines(), (std::vector<std::string>{
                                     "room.OnTermChangeName(3,caroline)",
                                     "room.OnIndSameAccountIntoMeetingChangeInfo(3,2,0,274,0)",
                                     "room.OnIndSameAccountIntoMeetingChangeInfo(3,0,275,0,5)",
                                     "room.OnVideoSourceNameChange(3,[2 front 0][7 none 0])",
                                     "room.OnVideoSourcePriorityChange(3,[2  4])",
                                     "room.OnIndChangePreset(3,[2 5 sofa])",
                                 }));
    const TermInfo &t = *m.wc->TermAt(3);
    EXPECT_EQ(t.term_name, "carol") << "the name is only reported";
    EXPECT_EQ(sourceNames(t), (std::vector<std::string>{"front:4", "front:4", "mic:0"}))
        << "both cameras' source 2 change, the microphone does not";
    std::vector<std::string> presets;
    for (const auto &p : t.presets)
        presets.push_back(std::to_string(p.relatedvsrcid) + " " + p.presetname);
    EXPECT_EQ(presets, (std::vector<std::string>{"2 door", "5 sofa", "2 window"}));
}

// A terminal that joins again is what its new record says, whole: its texts,
// and its devices and presets, none when the record has none.
TEST(EngineTermRecords, AJoinAgainReplacesTheWholeEntry)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithCarol(m);
    struct Step
    {
        IFOSTREL::TermRecord record;
        std::size_t devices, presets;
    };
    IFOSTREL::TermRecord bare;
    bare.termid = 3;
    bare.suid = 7001;
    bare.termname = "carol at home";
    bare.ip = "10.1.2.3";
    bare.text2 = "second text";
    IFOSTREL::TermRecord presetsOnly = bare;
    presetsOnly.presets = {{4, 2, "hall"}};
    // The order makes the entry grow and shrink: empty, then carol's 3 devices and 3 presets, then
    // 0 and 1, then empty again. If a new record were merged into the old one, presetsOnly after
    // carol would still show 3 devices. carol() sets neither ip nor text2, so the second step also
    // shows that the texts of bare are gone.
    const Step steps[] = {{bare, 0, 0}, {carol(), 3, 3}, {presetsOnly, 0, 1}, {bare, 0, 0}};
    for (const Step &step : steps) {
        m.mc->inject([&](IFostrelInfoSink &s) { s.OnIndNewTerJoinConf(1, 1, step.record); });
        ASSERT_TRUE(m.settle());
        const TermInfo &t = *m.wc->TermAt(3);
        EXPECT_EQ(t.term_name, step.record.termname);
        EXPECT_EQ(t.ip, step.record.ip);
        EXPECT_EQ(t.text2, step.record.text2);
        EXPECT_EQ(t.devices.size(), step.devices) << step.record.termname;
        EXPECT_EQ(t.presets.size(), step.presets) << step.record.termname;
    }
}

TEST(EngineTermRecords, WithoutARoomCallbackPresetsAreNotTouched)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithCarol(m);
    m.wc->SetRoomCallBack(nullptr);
    m.mc->inject([](IFostrelInfoSink &s) { s.OnIndChangePreset(1, 1, 3, {{2, 5, "sofa"}}); });
    ASSERT_TRUE(m.settle());
    // The second preset, the one the change names, still has its old name: without a callback the
    // change is not stored either.
    EXPECT_EQ(std::next(m.wc->TermAt(3)->presets.begin())->presetname, "desk");
    m.wc->SetRoomCallBack(&m.journal);
}

TEST(EngineTermRecords, TheParticipantOrderIsCompleteEachTime)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithCarol(m);
    m.mc->addBot(6001, "bob");
    ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf(2"));
    ASSERT_TRUE(m.settle());
    m.journal.clear();
    TermInfo dave;
    dave.suid = 8001;
    dave.term_name = "dave";
    // Put in directly, under the user id. The order list names people by user id too, so one list
    // can reach both the terminal table and those not online.
    m.wc->notOnlineParticipants[8001] = dave;
    m.mc->inject([](IFostrelInfoSink &s) {
        // 9999 is neither in the table nor among those not online; the list is still reported as
        // it came, with that pair in it.
        s.OnIndParticipantsOrder(1, 1, {{7001, 1}, {6001, 2}, {8001, 3}, {9999, 4}});
    });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.wc->TermAt(3)->orderno, 1u);
    EXPECT_EQ(m.wc->TermAt(2)->orderno, 2u);
    EXPECT_EQ(m.wc->notOnlineParticipants[8001].orderno, 3u);
    // Naming only bob leaves the others without a number.
    m.mc->inject([](IFostrelInfoSink &s) { s.OnIndParticipantsOrder(1, 1, {{6001, 1}}); });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.wc->TermAt(3)->orderno, 0u);
    EXPECT_EQ(m.wc->TermAt(2)->orderno, 1u);
    EXPECT_EQ(m.wc->notOnlineParticipants[8001].orderno, 0u);
    // An empty list is not ignored: it takes bob's number away and is reported like the others.
    m.mc->inject([](IFostrelInfoSink &s) { s.OnIndParticipantsOrder(1, 1, {}); });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.wc->TermAt(2)->orderno, 0u);
    EXPECT_EQ(m.journal.lines(),
              (std::vector<std::string>{
                  "room.OnIndParticipantsOrder([7001 1][6001 2][8001 3][9999 4])",
                  "room.OnIndParticipantsOrder([6001 1])",
                  "room.OnIndParticipantsOrder()",
              }));
}

TEST(EngineTermRecords, CoHostsAreMarkedWhereTheyAre)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithCarol(m);
    TermInfo dave;
    dave.suid = 8001;
    dave.isCoHost = true;
    m.wc->notOnlineParticipants[8001] = dave;
    m.mc->inject([](IFostrelInfoSink &s) {
        // The last argument says what to do: 1 sets the mark, 2 takes it away. 5001 is the own
        // user; dave, not online, starts out marked so that the removal shows. The third call
        // finds carol marked already and is reported all the same.
        s.OnIndSetCoHosts(1, 1, 1, {5001, 7001}, 1);
        s.OnIndSetCoHosts(1, 1, 2, {8001}, 2);
        s.OnIndSetCoHosts(1, 1, 3, {7001}, 1); // changes nothing
        // Without a reason text the report carries "default"; with one, as in the second failure,
        // it carries that text.
        IFOSTREL::ReasonInfo none;
        none.errorcode = 12;
        s.OnIndSetCoHostsFailed(1, 1, 1, {6001}, none);
        IFOSTREL::ReasonInfo full;
        full.errorcode = 13;
        full.reason = "too many";
        s.OnIndSetCoHostsFailed(1, 1, 1, {6001, 6002}, full);
    });
    ASSERT_TRUE(m.settle());
    EXPECT_TRUE(m.wc->ownIsCoHost);
    EXPECT_TRUE(m.wc->TermAt(1)->isCoHost) << "the own record is marked too";
    EXPECT_TRUE(m.wc->TermAt(3)->isCoHost);
    EXPECT_FALSE(m.wc->notOnlineParticipants[8001].isCoHost);
    EXPECT_EQ(m.journal.lines(), (std::vector<std::string>{
                                     "room.OnIndSetCoHosts(1,[5001 7001],1)",
                                     "room.OnIndSetCoHosts(2,[8001],2)",
                                     "room.OnIndSetCoHosts(3,[7001],1)",
                                     "room.OnIndSetCoHostsFaild(1,[6001],12,default)",
                                     "room.OnIndSetCoHostsFaild(1,[6001 6002],13,too many)",
                                 }));
    // Taking the mark from the own user must also lower ownIsCoHost, which is kept beside the mark
    // in the own record.
    m.mc->inject([](IFostrelInfoSink &s) { s.OnIndSetCoHosts(1, 1, 2, {5001}, 1); });
    ASSERT_TRUE(m.settle());
    EXPECT_FALSE(m.wc->ownIsCoHost);
}

TEST(EngineTermRecords, AParticipantNotOnlineBringsItsOrderAndCoHostFlagWhenItJoins)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    // Bob has no terminal yet. The first call enters him among those not online, and the two after
    // it find him there by user id, so the entry has to come first for the number and the mark to
    // have a place.
    m.mc->inject([](IFostrelInfoSink &s) {
        std::vector<IFOSTREL::TermRecord> people(1);
        people[0].suid = 6001;
        people[0].termname = "bob";
        s.OnCmdUpdatePaticipants(1, 0, 1, people);
        s.OnIndParticipantsOrder(1, 1, {{6001, 7}});
        s.OnIndSetCoHosts(1, 1, 1, {6001}, 1);
    });
    ASSERT_TRUE(m.settle());
    ASSERT_EQ(m.wc->notOnlineParticipants.count(6001), 1u);
    const int bob = m.mc->addBot(6001, "bob");
    ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf"));
    ASSERT_TRUE(m.settle());
    // The table record has taken both values over from the entry, which is then removed, so that
    // bob is not held in two places.
    EXPECT_EQ(m.wc->TermAt(bob)->orderno, 7u);
    EXPECT_TRUE(m.wc->TermAt(bob)->isCoHost);
    EXPECT_EQ(m.wc->notOnlineParticipants.count(6001), 0u) << "online now";
}

TEST(EngineTermRecords, ALeavingParticipantIsKeptAsNotOnline)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    const int bob = m.mc->addBot(6001, "bob");
    ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf"));
    // Number and mark are given while bob is in the terminal table, so that his leaving has to
    // carry them over.
    m.mc->inject([](IFostrelInfoSink &s) {
        s.OnIndParticipantsOrder(1, 1, {{6001, 4}});
        s.OnIndSetCoHosts(1, 1, 1, {6001}, 1);
    });
    ASSERT_TRUE(m.settle());
    m.mc->removeBot(bob, 0);
    ASSERT_TRUE(m.journal.waitFor("room.OnTermLeave"));
    ASSERT_TRUE(m.settle());
    // count() comes first because operator[] adds an entry for a missing user, and the checks
    // below would then read its defaults.
    ASSERT_EQ(m.wc->notOnlineParticipants.count(6001), 1u);
    EXPECT_EQ(m.wc->notOnlineParticipants[6001].orderno, 4u);
    EXPECT_TRUE(m.wc->notOnlineParticipants[6001].isCoHost);
    // Back again: the record takes them over.
    const int again = m.mc->addBot(6001, "bob");
    // The first join's line is still in the journal, so waiting for that text would end at once;
    // settle() covers the second join. Bob's number may differ this time, hence the lookup by
    // `again`.
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.wc->TermAt(again)->orderno, 4u);
    EXPECT_EQ(m.wc->notOnlineParticipants.count(6001), 0u);
}
