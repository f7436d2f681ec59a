/*
 * Feeds handwritten HTTP/1.x replies to RHttpReplyParser and compares the state, error, status,
 * body and keep-alive answer it ends with. A case goes through check(), which builds new parsers
 * with small limits, feeds them the text in two ways and, on request, reports the end of the
 * stream before it looks at the result. Two further tests call the parser directly, for the count
 * of bytes it takes and for the lookup of fields. No parser serves two cases, so nothing carries
 * over between them.
 */
#include "restclient/operations/RHttpReplyParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using Error = RHttpReplyParser::Error;
using State = RHttpReplyParser::State;

// One reply and the outcome expected of it. The last three fields are compared only when state is
// Done, so the 0 and false in the failing rows are fillers and say nothing about status() or
// keepAlive() after a failure.
struct ParseCase
{
    const char *name;
    // A std::string and not a C string, so that a case can carry NUL bytes, as the gzip one does,
    // or be put together at run time.
    std::string wire;
    State state;
    Error error;
    int status;
    // The body with its framing removed: chunks of 3 and 2 bytes are expected as the five bytes
    // abcde.
    std::string body;
    bool keepAlive;
};

// Fed whole, then one byte at a time: the outcome may not depend on how the
// bytes were cut.
void check(const ParseCase &c, bool closeAtEnd)
{
    for (const bool bytewise : {false, true}) {
        SCOPED_TRACE(bytewise ? "byte by byte" : "whole");
        RHttpReplyParser::Limits limits;
        // Both limits are low so that short rows can cross them: a field value of 300 bytes is
        // past this one, and a declared length of 65 is one past the next.
        limits.maxHeadBytes = 200;
        limits.maxBodyBytes = 64;
        RHttpReplyParser p(limits);
        if (bytewise) {
            for (char ch : c.wire) {
                // Stops at the first byte that is not taken; the checks below then judge the state
                // reached, as they do after the one large feed.
                if (p.feed(&ch, 1) != 1)
                    break;
            }
        } else {
            p.feed(c.wire.data(), c.wire.size());
        }
        // Must come after the last byte, as it tells the parser that no more will follow.
        if (closeAtEnd)
            p.endOfStream();
        EXPECT_EQ(p.state(), c.state);
        EXPECT_EQ(p.error(), c.error);
        // Part of a body may have been collected before the error shows. With a chunk size of 1
        // followed by xy, x is a proper chunk byte and only the y, where a line end belongs,
        // breaks the framing; the x must not stay readable.
        if (c.state == State::Failed) {
            EXPECT_TRUE(p.body().isEmpty());
        }
        if (c.state == State::Done) {
            EXPECT_EQ(p.status(), c.status);
            // Built with the size, so that a NUL inside the body is compared too and does not end
            // the string.
            EXPECT_EQ(std::string(p.body().constData(), std::size_t(p.body().size())), c.body);
            EXPECT_EQ(p.keepAlive(), c.keepAlive);
        }
    }
}

TEST(HttpReplyParser, FramingTable)
{
    // Chunk sizes are hex: A is 10 bytes, and 20 followed by 21 announces 32 + 33 = 65, one past
    // the body limit. That wire ends right after the second size line, so the failure has to come
    // from the announced size and not from data. The same holds for the declared length of 65,
    // which no body byte follows.
    const ParseCase cases[] = {
        {"length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", State::Done, Error::None,
         200, "hello", true},
        {"no reason, bare LF", "HTTP/1.1 404\nContent-Length: 0\n\n", State::Done, Error::None, 404,
         "", true},
        {"chunked with trailer",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3;x=y\r\nabc\r\n2\r\nde\r\n0\r\n"
         "T: 1\r\n\r\n",
         State::Done, Error::None, 200, "abcde", true},
        {"interim answer first",
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx", State::Done,
         Error::None, 200, "x", true},
        {"close requested", "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 1\r\n\r\nx",
         State::Done, Error::None, 200, "x", false},
        {"HTTP/1.0 closes", "HTTP/1.0 200 OK\r\nContent-Length: 1\r\n\r\nx", State::Done,
         Error::None, 200, "x", false},
        {"no content", "HTTP/1.1 204 No Content\r\n\r\n", State::Done, Error::None, 204, "", true},
        {"not HTTP", "SSH-2.0-x\r\n\r\n", State::Failed, Error::Malformed, 0, "", false},
        {"bad status", "HTTP/1.1 2x0 OK\r\n\r\n", State::Failed, Error::Malformed, 0, "", false},
        {"folded field", "HTTP/1.1 200 OK\r\nA: 1\r\n continued\r\n\r\n", State::Failed,
         Error::Malformed, 0, "", false},
        {"two lengths", "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nxx",
         State::Failed, Error::Malformed, 0, "", false},
        {"signed length", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", State::Failed,
         Error::Malformed, 0, "", false},
        {"bad chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
         State::Failed, Error::Malformed, 0, "", false},
        {"chunk without its line end",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nxy\r\n", State::Failed,
         Error::Malformed, 0, "", false},
        {"other transfer coding", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\n",
         State::Failed, Error::Malformed, 0, "", false},
        {"upgrade", "HTTP/1.1 101 Switching\r\n\r\n", State::Failed, Error::Malformed, 0, "",
         false},
        {"head too large", "HTTP/1.1 200 OK\r\nX: " + std::string(300, 'h') + "\r\n\r\n",
         State::Failed, Error::HeadTooLarge, 0, "", false},
        {"interim answers count against the head",
         [] {
             // One interim answer is 25 bytes, far below the head limit of 200, but twenty make
             // 500. The row fails only if the count runs on from one head to the next; a count
             // begun anew for each would accept an endless series.
             std::string s;
             for (int i = 0; i < 20; ++i)
                 s += "HTTP/1.1 100 Continue\r\n\r\n";
             return s;
         }(),
         State::Failed, Error::HeadTooLarge, 0, "", false},
        {"declared body too large", "HTTP/1.1 200 OK\r\nContent-Length: 65\r\n\r\n", State::Failed,
         Error::BodyTooLarge, 0, "", false},
        {"chunks too large",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n20\r\n" + std::string(32, 'a') +
             "\r\n21\r\n",
         State::Failed, Error::BodyTooLarge, 0, "", false},
        {"unknown coding", "HTTP/1.1 200 OK\r\nContent-Encoding: br\r\nContent-Length: 0\r\n\r\n",
         State::Failed, Error::BadCoding, 0, "", false},
        // Field names and the tokens read from values are matched in any case,
        // values without the blanks around them.
        {"names and tokens in any case",
         "HTTP/1.1 200 OK\r\nCONTENT-length: 2\r\nConnection: Keep-Alive, CLOSE\r\n\r\nok",
         State::Done, Error::None, 200, "ok", false},
        // A server may send the Connection field more than once: a token in
        // any of them counts.
        {"close in a second Connection field",
         "HTTP/1.1 200 OK\r\nConnection: keep-alive\r\nconnection: close\r\nContent-Length: "
         "1\r\n\r\nx",
         State::Done, Error::None, 200, "x", false},
        {"HTTP/1.0 kept alive in a second Connection field",
         "HTTP/1.0 200 OK\r\nConnection: TE\r\nConnection: keep-alive\r\nContent-Length: "
         "1\r\n\r\nx",
         State::Done, Error::None, 200, "x", true},
        {"HTTP/1.0 kept alive in capitals",
         "HTTP/1.0 200 OK\r\nConnection: KEEP-ALIVE\r\nContent-Length: 1\r\n\r\nx", State::Done,
         Error::None, 200, "x", true},
        {"chunked in capitals, hex in capitals",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\n\r\nA \t;x\r\n0123456789\r\n0\r\n\r\n",
         State::Done, Error::None, 200, "0123456789", true},
        {"blanks around the value and before the colon",
         "HTTP/1.1 200 OK\r\nContent-Length \t: \t3 \t\r\n\r\nabc", State::Done, Error::None, 200,
         "abc", true},
        {"two lengths that agree",
         "HTTP/1.1 200 OK\r\nContent-Length: 2\r\ncontent-length:2 \r\n\r\nxy", State::Done,
         Error::None, 200, "xy", true},
        {"two lengths differing in case of name only",
         "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nCONTENT-LENGTH: 2\r\n\r\nxx", State::Failed,
         Error::Malformed, 0, "", false},
        {"two lengths written differently",
         "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 02\r\n\r\nxy", State::Failed,
         Error::Malformed, 0, "", false},
        {"length with a sign", "HTTP/1.1 200 OK\r\nContent-Length: +1\r\n\r\nx", State::Failed,
         Error::Malformed, 0, "", false},
        {"length past eighteen digits",
         "HTTP/1.1 200 OK\r\nContent-Length: 0000000000000000001\r\n\r\nx", State::Failed,
         Error::Malformed, 0, "", false},
        {"chunked wins over a length",
         "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nTransfer-Encoding: "
         "chunked\r\n\r\n2\r\nab\r\n0\r\n\r\n",
         State::Done, Error::None, 200, "ab", true},
        {"two transfer codings",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\ntransfer-encoding: "
         "chunked\r\n\r\n0\r\n\r\n",
         State::Failed, Error::Malformed, 0, "", false},
        {"chunk size past fifteen digits",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0000000000000001\r\nx\r\n0\r\n\r\n",
         State::Failed, Error::Malformed, 0, "", false},
        {"empty chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n ;x\r\n",
         State::Failed, Error::Malformed, 0, "", false},
        {"folded with a tab", "HTTP/1.1 200 OK\r\nA: 1\r\n\tcontinued\r\n\r\n", State::Failed,
         Error::Malformed, 0, "", false},
        {"nameless field", "HTTP/1.1 200 OK\r\n: 1\r\n\r\n", State::Failed, Error::Malformed, 0, "",
         false},
        // A name beyond ASCII is no name this parser knows, in any case.
        {"length under a name beyond ASCII",
         "HTTP/1.1 200 OK\r\nContent-L\xc3\xa9ngth: 1\r\nContent-Length: 2\r\n\r\nxy", State::Done,
         Error::None, 200, "xy", true},
        {"coding in capitals",
         "HTTP/1.1 200 OK\r\nContent-Encoding: IDENTITY\r\nContent-Length: 1\r\n\r\nx", State::Done,
         Error::None, 200, "x", true},
        {"the fields of an interim answer are forgotten",
         "HTTP/1.1 100 Continue\r\nContent-Length: 7\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: "
         "1\r\n\r\nx",
         State::Done, Error::None, 200, "x", true},
        // Each Content-Encoding field is one more coding: a body coded twice,
        // or coded under a second field, is not read as it stands.
        {"a coding in a second Content-Encoding field",
         "HTTP/1.1 200 OK\r\nContent-Encoding: identity\r\ncontent-encoding: gzip\r\n"
         "Content-Length: 4\r\n\r\nabcd",
         State::Failed, Error::BadCoding, 0, "", false},
        {"gzip that is not",
         "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 4\r\n\r\nabcd",
         State::Failed, Error::BadCoding, 0, "", false},
    };
    // These replies have to settle without a close, hence the false. Long numbers are refused for
    // their digits and not their value: the length and the chunk size padded with zeros are both
    // worth just 1, well within the limits.
    for (const ParseCase &c : cases) {
        SCOPED_TRACE(c.name);
        check(c, false);
    }
}

// A reply with neither a length nor a chunked coding has just the close to mark its end, while one
// with a length can be cut short by it.
TEST(HttpReplyParser, TheCloseEndsOnlyABodyThatRunsToIt)
{
    const ParseCase untilClose{
        "until close", "HTTP/1.1 200 OK\r\n\r\nabc", State::Done, Error::None, 200, "abc", false};
    // HTTP/1.1 keeps the connection by default, but a body that ends with the connection leaves
    // none to keep, so keepAlive() has to be false here.
    check(untilClose, true);
    const ParseCase shortBody{"short",
                              "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabc",
                              State::Failed,
                              Error::Malformed,
                              0,
                              "",
                              false};
    // Three of the nine announced bytes have come when the stream ends. That is an error, and the
    // three are not handed out as a shorter body.
    check(shortBody, true);
    const ParseCase beyond{"until close, too long",
                           "HTTP/1.1 200 OK\r\n\r\n" + std::string(65, 'b'),
                           State::Failed,
                           Error::BodyTooLarge,
                           0,
                           "",
                           false};
    // The 65th body byte is one too many, so the parser has failed before the close is reported.
    // endOfStream() must leave BodyTooLarge standing and not turn it into Done or another error.
    check(beyond, true);
    // Found by the fuzzer: a gzip body whose trailer is broken, read to the
    // close, came out decoded part of the way when cut in pieces.
    const ParseCase brokenGzip{
        "gzip with a broken trailer, to the close",
        "HTTP/1.0 200 OK\r\nContent-Encoding: gzip\r\n\r\n" +
            std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03\xcb\x48\xcd\xc9\xc9\x07\x00",
                        17) +
            "eda6",
        State::Failed,
        Error::BadCoding,
        0,
        "",
        false};
    // The gzip literal holds NUL bytes, so its length of 17 is passed along; without it the string
    // would end at the first NUL. The text eda6 is a literal of its own because its characters are
    // hex digits and would otherwise be read as part of the escape before them.
    check(brokenGzip, true);
}

TEST(HttpReplyParser, BytesAfterTheReplyAreLeft)
{
    RHttpReplyParser p;
    const std::string wire = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nokEXTRA";
    // The return value counts only the bytes that belong to the reply. EXTRA is five bytes, so the
    // count ends five short of the wire, and a caller can tell where the rest begins.
    EXPECT_EQ(p.feed(wire.data(), wire.size()), wire.size() - 5);
    EXPECT_TRUE(p.done());
    EXPECT_EQ(p.header("content-length"), "2");
    // Asked of a new parser, since p has already taken bytes.
    EXPECT_TRUE(RHttpReplyParser().untouched());
}

// A field is found by its lower-case name whatever case it came in, with its
// first value when it came more than once, cut where it lay or across pieces.
TEST(HttpReplyParser, FieldsAreFoundByTheirNameInAnyCase)
{
    const std::string wire = "HTTP/1.1 302 Found\r\nLOCATION: \t/next?a=1 \r\nX-Two: first\r\n"
                             "x-two: second\r\nContent-Length: 0\r\n\r\n";
    // The wire is 93 bytes, so steps of 7 end with a piece of 2, which is why the size is clamped
    // below. The cut at byte 42 falls between the CR and the LF of the Location line, others
    // inside names and values.
    for (const std::size_t piece : {wire.size(), std::size_t(1), std::size_t(7)}) {
        SCOPED_TRACE(piece);
        RHttpReplyParser p;
        for (std::size_t at = 0; at < wire.size(); at += piece)
            p.feed(wire.data() + at, std::min(piece, wire.size() - at));
        // An ASSERT, because the lookups below mean nothing on a reply that has not been read to
        // its end.
        ASSERT_TRUE(p.done());
        EXPECT_EQ(p.status(), 302);
        EXPECT_EQ(p.header("location"), "/next?a=1");
        EXPECT_EQ(p.header("x-two"), "first");
        EXPECT_EQ(p.header("content-length"), "0");
        // The name asked for is not folded: only the lower-case form finds the field, and any
        // other gives the same empty result as an absent one.
        EXPECT_EQ(p.header("Location"), "");
        EXPECT_EQ(p.header("absent"), "");
    }
}

} // namespace
