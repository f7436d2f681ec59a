// Load and dump of the two largest RTC messages against a plain RapidJSON
// parse plus write of the same text, in the same run:
//   - the conference terminal list with 1,000 terminals, each with a camera
//     and a microphone;
//   - the terminal address-book tree with 10,000 members.
// Prints the time ratio of ours to the reference for each at the end.
#include "bench/BenchRatios.h"
#include "messages/RRostersMapData_t.h"
#include "messages/RTermListRsp_t.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>
#include <string>

namespace {

// The id follows from the type alone, 11 for type 1 and 21 for type 2, so devices of different
// terminals share ids and differ by name. The backslashes in uniqename have to be escaped in JSON,
// which puts that work into both the load and the dump.
slothjson::RDevice_t device(int type, const std::string &name)
{
    slothjson::RDevice_t d;
    d.type = type;
    d.options.id = type * 10 + 1;
    d.options.name = name;
    d.options.showname = name + " (USB)";
    d.options.uniqename = "\\\\?\\usb#vid_046d&pid_0825#" + name;
    d.options.isOnline = true;
    return d;
}

// The text is made by dumping a filled record, so its keys and layout are those the same record
// type loads again in the benchmark.
std::string terminalListText()
{
    slothjson::RTermListRsp_t list;
    list.chair_stermid = 3;
    list.result.isok = true;
    for (int i = 0; i < 1000; ++i) {
        slothjson::RRazUvodaItemState_t s;
        s.termid = i + 1;
        s.suid = 100000 + i;
        // Mixes multi-byte UTF-8 with ASCII, so the strings measured are not plain ASCII alone.
        s.nickName = "参会者 participant " + std::to_string(i);
        // Splitting i at 250 keeps both parts within an octet: i = 999 gives 3 and 249.
        s.ip = "10.1." + std::to_string(i / 250) + "." + std::to_string(i % 250);
        s.videos.push_back(device(1, "camera-" + std::to_string(i)));
        s.audios.push_back(device(2, "mic-" + std::to_string(i)));
        s.videostate = 1;
        s.audiostate = i % 3;
        s.isonline = true;
        s.bandwidth = 2048;
        list.termInfos.push_back(s);
    }
    std::string text;
    slothjson::dump_to_string(list, text);
    return text;
}

// 4 books of 50 groups of 50 members make the 10,000 members. The id is declared outside the loops
// and runs on across groups and books, so every member is unique in the whole tree.
std::string rosterTreeText()
{
    slothjson::RRostersMapData_t tree;
    int id = 0;
    for (int book = 0; book < 4; ++book) {
        slothjson::RRosterOptionsNew_t r;
        r.id = book;
        r.name = "book " + std::to_string(book);
        tree.rosters.list.push_back(r);
        auto &level = tree.datas[std::to_string(book)];
        for (int group = 0; group < 50; ++group) {
            // Indexing creates the nodes on the way down: the book's level, its "groups" entry,
            // then one node for each group, keyed by the number as text.
            auto &node = level.map["groups"].map[std::to_string(group)];
            // Unique across books as long as a book has at most 100 groups: book 3, group 49 gives
            // 349.
            node.group.id = book * 100 + group;
            node.group.name = "group " + std::to_string(group);
            node.group.timestamp = 1700000000000LL + group;
            for (int m = 0; m < 50; ++m, ++id) {
                slothjson::RRosterMemberNewOptions_t member;
                member.id = id;
                member.groupId = node.group.id;
                member.name = "member " + std::to_string(id);
                member.account = "user" + std::to_string(id);
                member.phone = "1380000" + std::to_string(id);
                member.email = "user" + std::to_string(id) + "@example.com";
                member.timestamp = 1700000000000LL + id;
                // The id is stored twice, as the key and inside the member; both come from the
                // same counter and so agree.
                node.members[std::to_string(id)] = member;
            }
        }
    }
    std::string text;
    slothjson::dump_to_string(tree, text);
    return text;
}

// Built on the first call and kept. The benchmarks pass it as an argument, so it is ready before
// their timed loop begins and building it is not measured.
const std::string &terminalList()
{
    static const std::string text = terminalListText();
    return text;
}

const std::string &rosterTree()
{
    static const std::string text = rosterTreeText();
    return text;
}

// The document, buffer and writer are new in each iteration, so their allocations are part of the
// time, as the new record and string are in loadDump.
void referenceParseWrite(benchmark::State &state, const std::string &text)
{
    for (auto _ : state) {
        rapidjson::Document doc;
        doc.Parse(text.c_str());
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        doc.Accept(writer);
        // Copies the result into a std::string because dump_to_string delivers one too; without
        // the copy the reference would do less work.
        std::string out(buffer.GetString(), buffer.GetSize());
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

// A new record each time means every load starts from an empty one instead of adding to, or
// reusing, what the last iteration left.
template <class T> void loadDump(benchmark::State &state, const std::string &text)
{
    for (auto _ : state) {
        T record;
        // SkipWithError marks the run as failed and ends the loop after this pass; it does not
        // leave the body, so the dump below still runs once.
        if (!slothjson::load_from_string(text, record))
            state.SkipWithError("load failed");
        std::string out;
        slothjson::dump_to_string(record, out);
        benchmark::DoNotOptimize(out);
    }
    // Counts the input text once per iteration, as the reference does, so the two byte rates can
    // be compared directly.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void BM_TermListReference(benchmark::State &state)
{
    referenceParseWrite(state, terminalList());
}

void BM_TermListLoadDump(benchmark::State &state)
{
    loadDump<slothjson::RTermListRsp_t>(state, terminalList());
}

void BM_RosterTreeReference(benchmark::State &state)
{
    referenceParseWrite(state, rosterTree());
}

void BM_RosterTreeLoadDump(benchmark::State &state)
{
    loadDump<slothjson::RRostersMapData_t>(state, rosterTree());
}

// The macro registers each benchmark under its function's name, and main looks the times up by
// those strings: rename a function and its string together.
BENCHMARK(BM_TermListReference)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TermListLoadDump)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RosterTreeReference)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RosterTreeLoadDump)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchratios::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // These calls build the texts if a filter kept the benchmarks from doing so, so the sizes are
    // printed in any case.
    std::printf("terminal list: %zu bytes, roster tree: %zu bytes\n", terminalList().size(),
                rosterTree().size());
    const auto ratio = [&](const char *ours, const char *reference, const char *what) {
        const double a = reporter.ns(ours);
        const double b = reporter.ns(reference);
        // Prints a ratio only when both times are above zero, which also rules out a division by
        // zero. 3,000 ns against 2,000 ns prints 1.50.
        if (a > 0 && b > 0)
            std::printf("%s load+dump / RapidJSON parse+write: %.2f (goal: at most 2)\n", what,
                        a / b);
    };
    ratio("BM_TermListLoadDump", "BM_TermListReference", "terminal list (1,000 terminals)");
    ratio("BM_RosterTreeLoadDump", "BM_RosterTreeReference", "roster tree (10,000 members)");
    return 0;
}
