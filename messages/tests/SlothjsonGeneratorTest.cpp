// The generator refuses bad schemas with the file and line at fault: each case
// writes a small schema, runs the generator on it (as the build does) and reads
// what it says.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Runs the schema generator as a child process through the shell and compares its exit status and
// printed lines with what each schema should give. The fixture writes every schema text to a
// temporary file and remembers the paths in order, so the index of a case is also the index of its
// file. One command checks all files of a test, its output is collected whole, and the line about
// a given file is then picked out. The inline namespace test builds its own command, because it
// needs the generated files and not just a check.
struct GeneratorRun
{
    // The exit code of the command, or -1 when it could not be started or did not end by exiting.
    int status;
    // Standard output and standard error together, in the order they arrived.
    std::string output;
};

class SlothjsonGenerator : public ::testing::Test
{
protected:
    // gtest calls this after a failed assertion as well, so the schema files go away whatever the
    // outcome.
    void TearDown() override
    {
        for (const std::string &path : m_files)
            std::remove(path.c_str());
    }

    // The process id keeps test processes running side by side apart, and the number of files so
    // far keeps the files of one test apart: the first ends in _0.schema, the second in _1.schema.
    // The path must be recorded before the next call, or that call would reuse the name.
    std::string write(const std::string &text)
    {
        const std::string path = ::testing::TempDir() + "slothjsongen_" + std::to_string(getpid()) +
                                 "_" + std::to_string(m_files.size()) + ".schema";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the generator opens the file.
        std::ofstream(path, std::ios::binary) << text;
        m_files.push_back(path);
        return path;
    }

    // Checks the schema texts, each file on its own, in one run.
    GeneratorRun check(const std::vector<std::string> &texts,
                       const std::string &extra = std::string())
    {
        // Paths are put in single quotes so that blanks in them survive the shell, while extra
        // goes in bare and may hold several words, such as an option and its value. Checking each
        // file separately matters because nearly every text defines its own A_t.
        std::string command = std::string("'") + SLOTHJSON_PYTHON + "' '" + SLOTHJSON_GENERATOR +
                              "' --check --each " + extra;
        for (const std::string &text : texts)
            command += " '" + write(text) + "'";
        // popen hands over standard output only, so error lines must be redirected into it to be
        // seen.
        command += " 2>&1";
        // Starting at -1 keeps a command that never ran from looking like a clean exit or an
        // ordinary refusal.
        GeneratorRun run{-1, std::string()};
        FILE *pipe = popen(command.c_str(), "r");
        if (!pipe)
            return run;
        char buffer[512];
        std::size_t n;
        // Reads to the end of the output before the pipe is closed. The buffer has no terminating
        // zero, so the count returned by fread sets how much is appended.
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            run.output.append(buffer, n);
        // pclose waits for the child and returns a wait status, not an exit code; the code inside
        // it has a meaning only if the child exited normally.
        const int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    // The line the run printed about file, or nothing.
    static std::string lineAbout(const GeneratorRun &run, const std::string &file)
    {
        // The colon selects the place where the path begins a location, as in path:4: error, and
        // the first such place is used.
        const std::size_t at = run.output.find(file + ":");
        if (at == std::string::npos)
            return std::string();
        // When the last line has no newline, find returns npos; the length is then still huge and
        // substr cuts it at the end of the output.
        return run.output.substr(at, run.output.find('\n', at) - at);
    }

    // Paths in the order they were written. The tests use the index to match a file to its case,
    // and its size also numbers the next file.
    std::vector<std::string> m_files;
};

// A schema text with one fault, the line counted from 1 that must be blamed, and a part of the
// message expected there.
struct BadSchema
{
    const char *text;
    int line;
    const char *message;
};

TEST_F(SlothjsonGenerator, RefusesBadSchemasNamingFileAndLine)
{
    const BadSchema cases[] = {
        {"type A_t\n| a | int | 0 |\n\ntype A_t\n| b | int | 0 |\n", 4,
         "type A_t defined twice (first at"},
        {"type A_t\n| a | int | 0 |\n| a | string | empty |\n", 3,
         "key \"a\" defined twice in A_t"},
        {"type A_t\n| a | integer | 0 |\n", 2, "unknown kind \"integer\""},
        {"type A_t\n| a | list of list of int | empty |\n", 2, "unknown kind"},
        {"type A_t\n| a | map of int to string | empty |\n", 2, "unknown kind"},
        {"type A_t\n| a | `B_t` | its defaults |\n", 2, "unknown nested type B_t"},
        {"type A_t\n| a | list of `B_t` | empty |\n", 2, "unknown nested type B_t"},
        {"type A_t\nhello there\n", 2, "malformed line: hello there"},
        {"type A_t B_t\n", 1, "malformed type line"},
        {"type A_t\n| a | int | 0\n", 2, "malformed table row"},
        {"type A_t\n| a | int |\n", 2, "a member row needs 3 or 4 cells"},
        {"| a | int | 0 |\n", 1, "table row outside a type block"},
        {"option encode-only\n", 1, "option line outside a type block"},
        {"type A_t\noption sorted\n", 2, "unknown option"},
        {"type A_t\noption equal b\n| a | int | 0 |\n", 2, "option equal names b"},
        {"type A_t\n| a | int | 2147483648 |\n", 2, "out of the range of int"},
        {"type A_t\n| a | unsigned | -1 |\n", 2, "out of the range of unsigned"},
        {"type A_t\n| a | int | 1.5 |\n", 2, "malformed int default"},
        {"type A_t\n| a | double | nan |\n", 2, "malformed double default"},
        {"type A_t\n| a | float | 1e39 |\n", 2, "out of the float range"},
        {"using A_t = B_t\n", 1, "using of unknown type B_t"},
        {"using A_t\n", 1, "malformed using line"},
        {"type B_t\n| x | int | 0 |\nusing A_t = B_t\n| y | int | 0 |\n", 4,
         "table row outside a type block"},
        {"type A_t\n| a | float | inf |\n", 2, "malformed float default"},
        {"type A_t\n| a | bool | yes |\n", 2, "a bool default is true or false"},
        {"type A_t\n| a | string | hello |\n", 2, "a string default is"},
        {"type A_t\n| a | string | \"bad \\x\" |\n", 2, "malformed string default"},
        {"type A_t\n| a | string | setting NOPE |\n", 2, "unknown setting NOPE"},
        {"type A_t\n| a | list of int | [1] |\n", 2, "default of a list or map member"},
        {"type B_t\n| x | int | 0 |\ntype A_t\n| b | `B_t` | w 0, h 0 |\n", 4,
         "unrecognised default \"w 0, h 0\""},
        {"type B_t\n| x | int | 0 |\ntype A_t\n| b | `B_t` | {y = 1} |\n", 4,
         "override names y, which is no member of B_t"},
        {"type B_t\n| x | int | 0 |\ntype A_t\n| b | `B_t` | {x = \"1\"} |\n", 4,
         "malformed int default"},
        {"type A_t\n| a | `A_t` | its defaults |\n", 2, "holds itself by value"},
        {"type A_t\n| b | `B_t` | its defaults |\ntype B_t\n| a | `A_t` | its defaults |\n", 1,
         "hold each other by value"},
        {"type A_t\n| a | int | 0 |\n| `a ` | int | 0 |\n", 3, "gives the C++ name a"},
        {"type A_t\n| a | int | 0 |\n| skip_a | int | 0 |\n", 3, "gives the C++ name skip_a"},
        {"type A_t\n| a-b | int | 0 |\n", 2, "does not give a C++ member name"},
        {"type A_t\n| A_t | int | 0 |\n", 2, "has the name of its type"},
        {"type B_t\noption encode-only\n| x | int | 0 |\ntype A_t\n| b | `B_t` | its defaults |\n",
         5, "A_t decodes member b, but B_t has no decoder"},
        {"type A_t\n| a | int | 0 |\nalias C_t = D_t\n", 3, "alias of unknown type D_t"},
        {"type A_t\noption encode-only\noption decode-only\n| a | int | 0 |\n", 1,
         "exclude each other"},
    };
    std::vector<std::string> texts;
    for (const BadSchema &c : cases)
        texts.push_back(c.text);
    // All cases share one run, so the generator has to carry on after a faulty file; otherwise the
    // later files would have no line and fail below.
    const GeneratorRun run = check(texts);
    EXPECT_EQ(run.status, 1) << run.output;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(cases[i].text);
        const std::string line = lineAbout(run, m_files[i]);
        // Searching backwards from position 0 can only match at the very start, so this tests that
        // the line begins with the path, the expected line number and the error mark.
        EXPECT_EQ(line.rfind(m_files[i] + ":" + std::to_string(cases[i].line) + ": error: ", 0), 0u)
            << line;
        EXPECT_NE(line.find(cases[i].message), std::string::npos) << line;
    }
}

TEST_F(SlothjsonGenerator, AcceptsEveryConstructOfTheFormat)
{
    // Some pairs here only work together. The override of y contains a comma inside quotes that
    // must not split it, and y comes from a key with a trailing blank. A_t may refer to itself
    // because a map does not hold it by value. The option naming b stands before the row of b.
    // SOME_ID is known only through the extra argument.
    const GeneratorRun run = check({"# comment\n"
                                    "type B_t\n"
                                    "| Key | Kind | Default | Notes |\n"
                                    "|---|---|---|---|\n"
                                    "| x | int | \u22121 | minus sign |\n"
                                    "| `y ` | `string` | \"\\u00e9\" | |\n"
                                    "type A_t\n"
                                    "option equal b\n"
                                    "option assign-copies-flags\n"
                                    "| b | `slothjson::B_t` | {x = 3, y = \"a, b\"} | |\n"
                                    "| c | map of string to `A_t` | empty | |\n"
                                    "| d | string | setting SOME_ID | |\n"
                                    "| e | `B_t` | default `B_t` | |\n"
                                    "alias C_t = A_t\n"
                                    "| Type | Key | Kind | Default |\n"
                                    "|---|---|---|---|\n"
                                    "| `D_t` | `ids` | list of int | empty |\n"},
                                   "--setting SOME_ID");
    EXPECT_EQ(run.status, 0) << run.output;
    // Standard error is part of the output, so even a warning would fail this.
    EXPECT_EQ(run.output, "");
}

} // namespace

namespace {

// A file that cannot be opened gives an empty string, so a missing generated file shows up as a
// failed search in the test. The stream buffer iterators keep white space as it is.
std::string readAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

// A library's own revision of records that another library also defines:
// its types, aliases and definitions all sit in the inline namespace given.
TEST_F(SlothjsonGenerator, PutsTheTypesIntoTheInlineNamespaceGiven)
{
    // Going through the fixture's write puts the schema on the list that TearDown removes.
    const std::string schema = write("type A_t\n"
                                     "| a | int | 0 | |\n"
                                     "alias B_t = A_t\n");
    const std::string out =
        ::testing::TempDir() + "slothjsongen_inline_" + std::to_string(getpid());
    // The check helper cannot serve here, as it passes --check, and this test needs the headers
    // and the source written below the output directory.
    const std::string command = std::string("'") + SLOTHJSON_PYTHON + "' '" + SLOTHJSON_GENERATOR +
                                "' --inline-namespace rev1 --include-prefix own --out '" + out +
                                "' '" + schema + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Both lines must follow each other directly, and the closing pair is in reverse order, so the
    // search also proves how the namespaces nest.
    const char *const opening = "namespace slothjson {\ninline namespace rev1 {\n";
    const char *const closing = "} // namespace rev1\n} // namespace slothjson\n";
    // The alias has a header of its own, and the include prefix becomes a directory below the
    // output.
    for (const char *file : {"/own/A_t.h", "/own/B_t.h"}) {
        const std::string text = readAll(out + file);
        EXPECT_NE(text.find(opening), std::string::npos) << file << "\n" << text;
        EXPECT_NE(text.find(closing), std::string::npos) << file << "\n" << text;
    }
    // The generated source takes its name from the schema file: slothjsongen_12_0.schema gives
    // src/slothjsongen_12_0.cpp.
    const std::string base = schema.substr(schema.rfind('/') + 1);
    const std::string source = readAll(
        out + "/src/" + base.substr(0, base.size() - std::string(".schema").size()) + ".cpp");
    EXPECT_NE(source.find(opening), std::string::npos) << source;
    EXPECT_NE(source.find(closing), std::string::npos) << source;
    // The output directory is not among the files TearDown knows, so it is removed here.
    std::system(("rm -rf '" + out + "'").c_str());
}
