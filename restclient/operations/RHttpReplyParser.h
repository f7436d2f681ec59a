#pragma once

#include "sandrip_export.h"

#include <QByteArray>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Reads one HTTP/1.1 reply from the bytes of a connection as they arrive:
// status line, header fields, a body sized by Content-Length, chunked or
// ended by the close, and a gzip or deflate coding undone on the way.
//
// Everything a server sends is outside input: the head and the body (coded
// and decoded) are bounded, and past a bound the reply fails with its own
// error rather than growing without end.
class SANDRIP_EXPORT RHttpReplyParser
{
public:
    struct Limits
    {
        std::size_t maxHeadBytes = 64 * 1024;        // status line, fields and trailers
        std::size_t maxBodyBytes = 32 * 1024 * 1024; // on the wire and once decoded
    };
    enum class State { Head, Body, Done, Failed };
    enum class Error { None, Malformed, HeadTooLarge, BodyTooLarge, BadCoding };

    RHttpReplyParser();
    explicit RHttpReplyParser(Limits limits);
    ~RHttpReplyParser();
    RHttpReplyParser(const RHttpReplyParser &) = delete;
    RHttpReplyParser &operator=(const RHttpReplyParser &) = delete;

    // Takes the next bytes of the connection. Returns how many were used:
    // fewer than given once the reply is done (the rest is not this reply's)
    // or has failed.
    std::size_t feed(const char *data, std::size_t size);
    // Forgets everything read, for a new reply under the same limits.
    void reset();
    // The peer closed the connection: ends a body that runs to the close,
    // fails a reply that is not complete.
    void endOfStream();

    State state() const { return m_state; }
    Error error() const { return m_error; }
    bool done() const { return m_state == State::Done; }
    // True until the first byte arrives (nothing of the reply seen yet).
    bool untouched() const { return m_seenBytes == 0; }
    int status() const { return m_status; }
    // The first value of a field, by its lower-case name; empty if absent.
    std::string header(const std::string &lowerName) const;
    // The decoded body so far (all of it once done; nothing once failed).
    const QByteArray &body() const { return m_body; }
    // Whether the connection may carry another request after this reply.
    bool keepAlive() const { return m_keepAlive; }
    std::string errorText() const;

private:
    enum class BodyMode { None, Length, Chunked, UntilClose };
    enum class ChunkStep { Size, Data, DataEnd, Trailer };

    // A field as read: its name in lower case and its value without the
    // blanks around it, both kept in m_fieldText.
    struct Field
    {
        std::size_t nameAt;
        std::size_t nameSize;
        std::size_t valueAt;
        std::size_t valueSize;
    };

    bool takeLine(const char *data, std::size_t size, std::size_t &used, std::string_view &line,
                  bool &complete);
    bool headLine(std::string_view line);
    bool chunkLine(std::string_view line);
    // The first field of the name, or null.
    const Field *field(std::string_view lowerName) const;
    // Whether any Connection field lists the token.
    bool connectionHas(std::string_view lowerToken) const;
    std::string_view nameOf(const Field &f) const;
    std::string_view valueOf(const Field &f) const;
    bool startBody();
    bool bodyBytes(const char *data, std::size_t size);
    bool finishBody();
    void fail(Error error);

    Limits m_limits;
    State m_state = State::Head;
    Error m_error = Error::None;
    std::size_t m_seenBytes = 0;
    std::size_t m_headBytes = 0;
    std::size_t m_wireBodyBytes = 0;
    // A line begun in an earlier piece of bytes and not yet ended; a line
    // that starts and ends in the same piece is read where it lies.
    std::string m_line;
    bool m_statusSeen = false;
    int m_status = 0;
    bool m_http10 = false;
    std::string m_fieldText;
    std::vector<Field> m_fields;
    BodyMode m_mode = BodyMode::None;
    ChunkStep m_chunkStep = ChunkStep::Size;
    unsigned long long m_left = 0; // bytes left of the body or of the chunk
    bool m_keepAlive = true;
    QByteArray m_body;
    struct Inflater;
    std::unique_ptr<Inflater> m_inflater;
};
