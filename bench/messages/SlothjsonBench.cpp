// Load and dump of generated records against plain RapidJSON on the same text:
// Document::Parse followed by a Writer over the document. Each pair runs in
// the same process and the ratio (generated / plain) is printed at the end;
// the aim is to stay within 2x.

#include "bench/BenchRatios.h"
#include "bench/messages/BTerminalList_t.h"
#include "messages/RMessage_t.h"
#include "messages/runtime/SlothjsonCoders.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>
#include <string>

namespace {

// A small message, where fixed costs for each call weigh more than they do in the 1,000-terminal
// list.
std::string envelopeText()
{
    slothjson::RMessage_t message;
    message.header.id = 1234567;
    message.header.sign = "conference";
    message.header.endpoint = "conferences:id:states:record";
    message.header.to = "davevo";
    message.header.from = "razuvoda";
    message.header.schema = 1;
    message.header.action = 1;
    // The payload is itself JSON, assigned as one text. The adjacent raw literals are joined with
    // nothing between them, so each piece must carry its own commas and quotes.
    message.data = R"({"isok":true,"error":{"cur_error":0,"brief_reason":"",)"
                   R"("detail_reason":"recording started by the chair"},"state":2,)"
                   R"("recordTip":"0","starttime":"2024-05-01 10:00:00"})";
    std::string text;
    slothjson::dump_to_string(message, text);
    return text;
}

std::string terminalListText(int count)
{
    slothjson::BTerminalList_t list;
    list.total = count;
    for (int i = 0; i < count; ++i) {
        slothjson::BTerminal_t t;
        t.termid = 1000 + i;
        // Too large for 32 bits, as is joinTime below, so the number handling is measured with
        // 64-bit values too.
        t.suid = 700000000000LL + i;
        t.name = "terminal-" + std::to_string(i);
        // The space after the last escape also ends it: a hex escape takes in every hex digit that
        // follows.
        t.nickname = "\xe5\xbc\xa0\xe4\xb8\x89 " + std::to_string(i);
        t.termtype = i % 4;
        t.audioState = i % 3;
        // One step ahead of audioState in the same cycle of three, so the two always differ: i = 4
        // gives audio 1 and video 2.
        t.videoState = (i + 1) % 3;
        // Just the first terminal is the chair, while every 17th is a speaker and every 5th has a
        // hand up, so both boolean values occur in the text.
        t.isChair = i == 0;
        t.isSpeaker = i % 17 == 0;
        t.handUp = i % 5 == 0;
        t.bandwidth = 2048;
        // Multiples of 1/8 from 0 to 0.875 are exact in binary, so they print with at most three
        // decimals and read back unchanged.
        t.lossRate = 0.125 * (i % 8);
        t.joinTime = 1714550400000ULL + unsigned(i);
        // Both parts stay within an octet for i up to 63,999; a larger count would need another
        // split.
        t.ip = "10.1." + std::to_string(i / 250) + "." + std::to_string(i % 250);
        // Two ids for each terminal with no overlap: i = 3 gives 6 and 7.
        t.videos = {i * 2, i * 2 + 1};
        t.device.id = i;
        t.device.name = "camera";
        list.terminals.push_back(t);
    }
    std::string text;
    slothjson::dump_to_string(list, text);
    return text;
}

// Made once on the first call; the wrappers below fetch it as an argument, before the timed loop
// starts.
const std::string &envelope()
{
    static const std::string text = envelopeText();
    return text;
}

const std::string &terminals()
{
    static const std::string text = terminalListText(1000);
    return text;
}

// The record is new in each iteration while the output string is kept, matching plain, which keeps
// its string and makes a new document.
template <class Record> void generated(benchmark::State &state, const std::string &text)
{
    std::string out;
    for (auto _ : state) {
        Record record;
        // The dump is not tried when the load fails, so a record that is only partly filled is
        // never written.
        if (!slothjson::load_from_string(text, record) || !slothjson::dump_to_string(record, out))
            state.SkipWithError("load or dump failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

// The reference for generated: parse to a document, write it, and copy the text into a
// std::string, so both sides start and end with the same kind of value.
void plain(benchmark::State &state, const std::string &text)
{
    std::string out;
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse(text.c_str());
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        // The parse error is checked first, so the writer never walks a document that did not
        // parse.
        if (document.HasParseError() || !document.Accept(writer))
            state.SkipWithError("parse or write failed");
        out.assign(buffer.GetString(), buffer.GetSize());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

// The record's construction and destruction fall inside the loop and count as part of loading, as
// the document's do in plainParse.
template <class Record> void generatedLoad(benchmark::State &state, const std::string &text)
{
    for (auto _ : state) {
        Record record;
        benchmark::DoNotOptimize(slothjson::load_from_string(text, record));
    }
}

// Serves as the reference for both generatedLoad and boundedParse.
void plainParse(benchmark::State &state, const std::string &text)
{
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse(text.c_str());
        benchmark::DoNotOptimize(document.HasParseError());
    }
}

// The depth-limited, non-recursive parse beneath load_from_string alone.
void boundedParse(benchmark::State &state, const std::string &text)
{
    for (auto _ : state) {
        rapidjson::Document document;
        // Set beside plainParse this shows what the depth limit costs; set beside generatedLoad it
        // leaves the cost of filling the record.
        benchmark::DoNotOptimize(slothjson::parse_text(text, document));
    }
}

// The record is loaded once before timing, so the loop measures the dump alone. The text must
// therefore be one that Record can load.
template <class Record> void generatedDump(benchmark::State &state, const std::string &text)
{
    Record record;
    slothjson::load_from_string(text, record);
    std::string out;
    for (auto _ : state) {
        slothjson::dump_to_string(record, out);
        benchmark::DoNotOptimize(out.data());
    }
}

// Parses once outside the loop. The buffer is new each time and its text is copied out, so the
// loop covers the whole way from a document to a std::string.
void plainWrite(benchmark::State &state, const std::string &text)
{
    rapidjson::Document document;
    document.Parse(text.c_str());
    std::string out;
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        document.Accept(writer);
        out.assign(buffer.GetString(), buffer.GetSize());
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_Envelope_LoadDump(benchmark::State &s)
{
    generated<slothjson::RMessage_t>(s, envelope());
}
void BM_Envelope_PlainParseWrite(benchmark::State &s)
{
    plain(s, envelope());
}
void BM_Envelope_Load(benchmark::State &s)
{
    generatedLoad<slothjson::RMessage_t>(s, envelope());
}
void BM_Envelope_PlainParse(benchmark::State &s)
{
    plainParse(s, envelope());
}
void BM_Envelope_Dump(benchmark::State &s)
{
    generatedDump<slothjson::RMessage_t>(s, envelope());
}
void BM_Envelope_PlainWrite(benchmark::State &s)
{
    plainWrite(s, envelope());
}
void BM_Terminals_LoadDump(benchmark::State &s)
{
    generated<slothjson::BTerminalList_t>(s, terminals());
}
void BM_Terminals_PlainParseWrite(benchmark::State &s)
{
    plain(s, terminals());
}
void BM_Terminals_Load(benchmark::State &s)
{
    generatedLoad<slothjson::BTerminalList_t>(s, terminals());
}
void BM_Terminals_PlainParse(benchmark::State &s)
{
    plainParse(s, terminals());
}
void BM_Terminals_BoundedParse(benchmark::State &s)
{
    boundedParse(s, terminals());
}
void BM_Terminals_Dump(benchmark::State &s)
{
    generatedDump<slothjson::BTerminalList_t>(s, terminals());
}
void BM_Terminals_PlainWrite(benchmark::State &s)
{
    plainWrite(s, terminals());
}

// BENCHMARK uses the function's name as the benchmark's name, and main passes the same names to
// printRatio as strings, so both must change together.
BENCHMARK(BM_Envelope_LoadDump);
BENCHMARK(BM_Envelope_PlainParseWrite);
BENCHMARK(BM_Envelope_Load);
BENCHMARK(BM_Envelope_PlainParse);
BENCHMARK(BM_Envelope_Dump);
BENCHMARK(BM_Envelope_PlainWrite);
// The unit sets how the table shows the times: the large list is shown in microseconds, the
// envelope in the default nanoseconds.
BENCHMARK(BM_Terminals_LoadDump)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Terminals_PlainParseWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Terminals_Load)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Terminals_PlainParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Terminals_BoundedParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Terminals_Dump)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Terminals_PlainWrite)->Unit(benchmark::kMicrosecond);

// Prints one ratio after the table, when both benchmarks ran.
void printRatio(const benchratios::RatioReporter &reporter, const char *label,
                const std::string &ours, const std::string &reference)
{
    const double a = reporter.ns(ours);
    const double b = reporter.ns(reference);
    // A benchmark left out by a filter has no time to compare, so its line is dropped, and the
    // division below never meets a zero.
    if (a <= 0 || b <= 0)
        return;
    // The label is padded to 44 columns to line the ratios up; the longest one in use has 39
    // characters.
    std::printf("%-44s %6.2fx  (%s / %s)\n", label, a / b, ours.c_str(), reference.c_str());
}

} // namespace

int main(int argc, char **argv)
{
    // Initialize takes the library's own flags out of argv, so whatever is left is unknown, and
    // the program stops with 1 before measuring.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchratios::RatioReporter reporter;
    // The reporter collects the times during this call, so the ratios can only be printed after
    // it.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nGenerated records against plain RapidJSON on the same text (aim: within 2x)\n");
    printRatio(reporter, "envelope, load + dump", "BM_Envelope_LoadDump",
               "BM_Envelope_PlainParseWrite");
    printRatio(reporter, "envelope, load alone vs parse", "BM_Envelope_Load",
               "BM_Envelope_PlainParse");
    printRatio(reporter, "envelope, dump alone vs write", "BM_Envelope_Dump",
               "BM_Envelope_PlainWrite");
    printRatio(reporter, "1,000 terminals, load + dump", "BM_Terminals_LoadDump",
               "BM_Terminals_PlainParseWrite");
    printRatio(reporter, "1,000 terminals, load alone vs parse", "BM_Terminals_Load",
               "BM_Terminals_PlainParse");
    // Uses the same reference as the line above, so the two can be subtracted: 1.80x for the load
    // and 1.20x here would leave 0.60 of a plain parse for filling the record.
    printRatio(reporter, "1,000 terminals, bounded parse vs parse", "BM_Terminals_BoundedParse",
               "BM_Terminals_PlainParse");
    printRatio(reporter, "1,000 terminals, dump alone vs write", "BM_Terminals_Dump",
               "BM_Terminals_PlainWrite");
    benchmark::Shutdown();
    return 0;
}
