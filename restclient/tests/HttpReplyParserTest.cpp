#include "restclient/operations/RHttpReplyParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Error = RHttpReplyParser::Error;
using State = RHttpReplyParser::State;

struct ParseCase
{
    const char *name;
    std::string wire;
    State state;
    Error error;
    int status;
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
        limits.maxHeadBytes = 200;
        limits.maxBodyBytes = 64;
        RHttpReplyParser p(limits);
        if (bytewise) {
            for (char ch : c.wire) {
                if (p.feed(&ch, 1) != 1)
                    break;
            }
        } else {
            p.feed(c.wire.data(), c.wire.size());
        }
        if (closeAtEnd)
            p.endOfStream();
        EXPECT_EQ(p.state(), c.state);
        EXPECT_EQ(p.error(), c.error);
        if (c.state == State::Failed) {
            EXPECT_TRUE(p.body().isEmpty());
        }
        if (c.state == State::Done) {
            EXPECT_EQ(p.status(), c.status);
            EXPECT_EQ(std::string(p.body().constData(), std::size_t(p.body().size())), c.body);
            EXPECT_EQ(p.keepAlive(), c.keepAlive);
        }
    }
}

TEST(HttpReplyParser, FramingTable)
{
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
        {"gzip that is not",
         "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 4\r\n\r\nabcd",
         State::Failed, Error::BadCoding, 0, "", false},
    };
    for (const ParseCase &c : cases) {
        SCOPED_TRACE(c.name);
        check(c, false);
    }
}

TEST(HttpReplyParser, TheCloseEndsOnlyABodyThatRunsToIt)
{
    const ParseCase untilClose{
        "until close", "HTTP/1.1 200 OK\r\n\r\nabc", State::Done, Error::None, 200, "abc", false};
    check(untilClose, true);
    const ParseCase shortBody{"short",
                              "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabc",
                              State::Failed,
                              Error::Malformed,
                              0,
                              "",
                              false};
    check(shortBody, true);
    const ParseCase beyond{"until close, too long",
                           "HTTP/1.1 200 OK\r\n\r\n" + std::string(65, 'b'),
                           State::Failed,
                           Error::BodyTooLarge,
                           0,
                           "",
                           false};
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
    check(brokenGzip, true);
}

TEST(HttpReplyParser, BytesAfterTheReplyAreLeft)
{
    RHttpReplyParser p;
    const std::string wire = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nokEXTRA";
    EXPECT_EQ(p.feed(wire.data(), wire.size()), wire.size() - 5);
    EXPECT_TRUE(p.done());
    EXPECT_EQ(p.header("content-length"), "2");
    EXPECT_TRUE(RHttpReplyParser().untouched());
}

} // namespace
