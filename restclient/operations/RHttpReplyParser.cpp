/*
 * Turns connection bytes, handed over in pieces of any size, into a status, header fields and a
 * decoded body. feed drives a state machine: takeLine gathers lines for headLine and chunkLine,
 * and bodyBytes counts body data and passes it through the Inflater when a coding was named. The
 * blank line after the fields leads to startBody, which decides how the body's end will be found.
 * Steps report failure through fail, whose Failed state stops the loop in feed. The owner calls
 * endOfStream when the peer closes, and reset before reading another reply.
 */
#include "restclient/operations/RHttpReplyParser.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace {

// Longest chunk-size line accepted (size, extensions and line end).
const std::size_t kMaxChunkLine = 1024;

// Field names and the tokens read here are ASCII and compared without regard
// to case, whatever the process's locale.
char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Only text is folded, so lowerToken must already be in lower case or it can never match.
bool equalsIgnoringCase(std::string_view text, std::string_view lowerToken)
{
    if (text.size() != lowerToken.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (asciiLower(text[i]) != lowerToken[i])
            return false;
    }
    return true;
}

std::string_view trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return std::string_view();
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool hasToken(std::string_view list, std::string_view lowerToken)
{
    std::size_t start = 0;
    // "<=" also visits the empty item of an empty list or after a last comma. When no comma is
    // left, end is the list's size, so start becomes size + 1 and the loop ends.
    while (start <= list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string_view::npos)
            end = list.size();
        if (equalsIgnoringCase(trim(list.substr(start, end - start)), lowerToken))
            return true;
        start = end + 1;
    }
    return false;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// Undoes a gzip or deflate coding, never producing more than it is allowed.
struct RHttpReplyParser::Inflater
{
    explicit Inflater(bool gzip)
        : gzip(gzip)
    {}
    ~Inflater()
    {
        // z is uninitialised until inflateInit2 has succeeded, so it may be released only then.
        if (started)
            inflateEnd(&z);
    }

    // False on bad data or when the output would pass `room` bytes.
    enum class Result { Ok, Bad, TooLarge };
    // room bounds the whole of out, not what this call adds. The first bytes are held in prefix
    // until the wrapping is known; later calls go straight to run.
    Result inflateInto(const char *data, std::size_t size, QByteArray &out, std::size_t room)
    {
        if (!started) {
            // "deflate" is meant to be zlib-wrapped, but servers also send
            // it raw; the first two bytes tell which.
            prefix.append(data, size);
            if (!gzip && prefix.size() < 2)
                return Result::Ok;
            int bits = 15 + 32; // gzip or zlib header, detected
            if (!gzip) {
                const unsigned b0 = static_cast<unsigned char>(prefix[0]);
                const unsigned b1 = static_cast<unsigned char>(prefix[1]);
                // A zlib header has 8 in the low four bits of its first byte, and its two bytes
                // read as one number divide by 31. For 78 9C, 0x789C is 30876 = 31 * 996, so bits
                // is 15; otherwise -15 selects raw deflate.
                const bool zlibHeader = (b0 & 0x0f) == 8 && ((b0 << 8) | b1) % 31 == 0;
                bits = zlibHeader ? 15 : -15;
            }
            // Null allocator fields make zlib use its own allocation functions, and inflateInit2
            // reads them.
            std::memset(&z, 0, sizeof z);
            if (inflateInit2(&z, bits) != Z_OK)
                return Result::Bad;
            started = true;
            const std::string held = std::move(prefix);
            prefix.clear();
            return run(held.data(), held.size(), out, room);
        }
        return run(data, size, out, room);
    }

    Result run(const char *data, std::size_t size, QByteArray &out, std::size_t room)
    {
        if (ended)
            return Result::Ok; // bytes after the end of the coded stream are ignored
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
        z.avail_in = static_cast<uInt>(size);
        char chunk[64 * 1024];
        // A full chunk (avail_out of 0) may mean that zlib still holds output though all input is
        // taken, so the loop goes round again. If nothing was left after all, inflate answers
        // Z_BUF_ERROR, which ends the loop without being an error.
        while (z.avail_in > 0 || z.avail_out == 0) {
            z.next_out = reinterpret_cast<Bytef *>(chunk);
            z.avail_out = sizeof chunk;
            const int rc = inflate(&z, Z_NO_FLUSH);
            if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)
                return Result::Bad;
            const std::size_t produced = sizeof chunk - z.avail_out;
            // Tested before the append, so out never passes room: with room 100 and 90 bytes in
            // out, 11 more give TooLarge and out stays at 90.
            if (std::size_t(out.size()) + produced > room)
                return Result::TooLarge;
            out.append(chunk, int(produced));
            if (rc == Z_STREAM_END) {
                ended = true;
                return Result::Ok;
            }
            if (rc == Z_BUF_ERROR || (produced == 0 && z.avail_in == 0))
                break;
        }
        return Result::Ok;
    }

    // Also true when no coded byte ever came, so a 204 reply that names a coding can still finish.
    // A single held byte of a deflate body counts as incomplete.
    bool complete() const { return ended || (!started && prefix.empty()); }

    bool gzip;
    bool started = false;
    bool ended = false;
    std::string prefix;
    z_stream z;
};

RHttpReplyParser::RHttpReplyParser()
    : RHttpReplyParser(Limits())
{}

RHttpReplyParser::RHttpReplyParser(Limits limits)
    : m_limits(limits)
{}

RHttpReplyParser::~RHttpReplyParser() = default;

// Everything but m_limits returns to its starting value. The inflater goes too, since its state
// belongs to one coded stream.
void RHttpReplyParser::reset()
{
    m_state = State::Head;
    m_error = Error::None;
    m_seenBytes = m_headBytes = m_wireBodyBytes = 0;
    m_line.clear();
    m_statusSeen = false;
    m_status = 0;
    m_http10 = false;
    m_fieldText.clear();
    m_fields.clear();
    m_mode = BodyMode::None;
    m_chunkStep = ChunkStep::Size;
    m_left = 0;
    m_keepAlive = true;
    m_body.clear();
    m_inflater.reset();
}

void RHttpReplyParser::fail(Error error)
{
    m_state = State::Failed;
    m_error = error;
    // After a failure the place where a next reply would start is unknown, so the connection
    // cannot be used again.
    m_keepAlive = false;
    // A failed reply has no body: what was decoded before the failure
    // depends only on how the bytes happened to arrive.
    m_body.clear();
}

// An exact comparison is enough because headLine stores names in lower case. The pointer lies in
// m_fields and holds only until that vector changes.
const RHttpReplyParser::Field *RHttpReplyParser::field(std::string_view lowerName) const
{
    for (const Field &f : m_fields) {
        if (nameOf(f) == lowerName)
            return &f;
    }
    return nullptr;
}

bool RHttpReplyParser::connectionHas(std::string_view lowerToken) const
{
    // The field may come more than once, each a part of one list.
    for (const Field &f : m_fields) {
        if (nameOf(f) == "connection" && hasToken(valueOf(f), lowerToken))
            return true;
    }
    return false;
}

// Fields hold offsets, not views, because m_fieldText may move as it grows. The returned view is
// good only until that text next changes.
std::string_view RHttpReplyParser::nameOf(const Field &f) const
{
    return std::string_view(m_fieldText).substr(f.nameAt, f.nameSize);
}

std::string_view RHttpReplyParser::valueOf(const Field &f) const
{
    return std::string_view(m_fieldText).substr(f.valueAt, f.valueSize);
}

// An absent field and one with an empty value both give an empty string.
std::string RHttpReplyParser::header(const std::string &lowerName) const
{
    const Field *f = field(lowerName);
    return f ? std::string(valueOf(*f)) : std::string();
}

std::string RHttpReplyParser::errorText() const
{
    switch (m_error) {
    case Error::None:
        return m_state == State::Done ? std::string() : "reply incomplete";
    case Error::Malformed:
        return "malformed reply";
    case Error::HeadTooLarge:
        return "reply headers too large";
    case Error::BodyTooLarge:
        return "reply too large";
    case Error::BadCoding:
        return "reply coding unreadable";
    }
    return "reply unreadable";
}

// Takes bytes up to a line end; `complete` says whether the line ended, and
// then `line` is the line without its end, valid until m_line next changes.
bool RHttpReplyParser::takeLine(const char *data, std::size_t size, std::size_t &used,
                                std::string_view &line, bool &complete)
{
    // Trailer lines count against the same total as the head. Lines for chunk sizes and chunk ends
    // have their own limit per line instead.
    const bool headBytes = m_state == State::Head || m_chunkStep == ChunkStep::Trailer;
    const char *start = data + used;
    const char *end = static_cast<const char *>(std::memchr(start, '\n', size - used));
    const std::size_t take = end ? std::size_t(end - start) + 1 : size - used;
    if (headBytes) {
        // The total runs on over interim answers, because startBody does not clear it; an endless
        // run of them therefore ends in HeadTooLarge.
        m_headBytes += take;
        if (m_headBytes > m_limits.maxHeadBytes) {
            fail(Error::HeadTooLarge);
            return false;
        }
    } else if (m_line.size() + take > kMaxChunkLine) {
        fail(Error::Malformed);
        return false;
    }
    used += take;
    complete = end != nullptr;
    // A line wholly inside this piece is viewed in place without a copy. Otherwise the part is
    // added to m_line, and the view is taken there once the end has come.
    if (complete && m_line.empty()) {
        line = std::string_view(start, take);
    } else {
        m_line.append(start, take);
        if (!complete)
            return true;
        line = m_line;
    }
    line.remove_suffix(1); // '\n'
    // The "\r" is optional, so "a\r\n" and "a\n" both give "a".
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return true;
}

bool RHttpReplyParser::headLine(std::string_view line)
{
    if (!m_statusSeen) {
        // "HTTP/1.1 200 OK": the version, a three-digit code, any reason.
        if (line.size() < 12 || line.compare(0, 7, "HTTP/1.") != 0 || line[8] != ' ' ||
            !isDigit(line[9]) || !isDigit(line[10]) || !isDigit(line[11]) ||
            (line.size() > 12 && line[12] != ' ')) {
            fail(Error::Malformed);
            return false;
        }
        m_http10 = line.compare(0, 8, "HTTP/1.0") == 0;
        // Digits '2', '0', '4' give 200 + 0 + 4 = 204; the test above has made sure that all three
        // are digits.
        m_status = (line[9] - '0') * 100 + (line[10] - '0') * 10 + (line[11] - '0');
        m_statusSeen = true;
        return true;
    }
    if (line.empty())
        return startBody();
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0 || line[0] == ' ' || line[0] == '\t') {
        fail(Error::Malformed); // folded or nameless fields are not accepted
        return false;
    }
    const std::string_view name = trim(line.substr(0, colon));
    const std::string_view value = trim(line.substr(colon + 1));
    if (m_fields.empty()) {
        m_fieldText.reserve(256);
        m_fields.reserve(16);
    }
    Field f;
    // Name and value are stored back to back with no separator. A first field "Content-Length: 42"
    // gives nameAt 0, nameSize 14, valueAt 14 and valueSize 2.
    f.nameAt = m_fieldText.size();
    f.nameSize = name.size();
    for (const char c : name)
        m_fieldText.push_back(asciiLower(c));
    f.valueAt = m_fieldText.size();
    f.valueSize = value.size();
    m_fieldText.append(value.data(), value.size());
    m_fields.push_back(f);
    return true;
}

// Runs at the blank line that ends a head. The order matters: interim answers first, then the
// coding, then statuses without a body, then chunked framing, then a length, and the close as the
// last resort.
bool RHttpReplyParser::startBody()
{
    if (m_status >= 100 && m_status < 200) {
        if (m_status == 101) {
            fail(Error::Malformed); // no upgrade was asked for
            return false;
        }
        // An interim answer: the real one follows.
        m_statusSeen = false;
        m_status = 0;
        m_fieldText.clear();
        m_fields.clear();
        return true;
    }
    // HTTP/1.0 closes unless "keep-alive" is listed; later versions stay open unless "close" is.
    m_keepAlive = m_http10 ? connectionHas("keep-alive") : !connectionHas("close");

    // One coding is undone, named in one field; a second field names a second
    // coding (or hides the first behind "identity"), which is refused.
    const Field *codingField = field("content-encoding");
    const std::string_view coding = codingField ? valueOf(*codingField) : std::string_view();
    if (codingField && std::count_if(m_fields.begin(), m_fields.end(), [this](const Field &f) {
                           return nameOf(f) == "content-encoding";
                       }) != 1)
        return fail(Error::BadCoding), false;
    // The whole value is compared, so a list such as "gzip, deflate" is refused as BadCoding.
    if (equalsIgnoringCase(coding, "gzip") || equalsIgnoringCase(coding, "x-gzip") ||
        equalsIgnoringCase(coding, "deflate"))
        m_inflater.reset(new Inflater(!equalsIgnoringCase(coding, "deflate")));
    else if (!coding.empty() && !equalsIgnoringCase(coding, "identity"))
        return fail(Error::BadCoding), false;

    // Set before any call to finishBody, which moves on to Done or Failed; set afterwards it would
    // overwrite that result.
    m_state = State::Body;
    // These replies end with their head whatever their length fields say: a 304 with
    // "Content-Length: 500" is done here.
    if (m_status == 204 || m_status == 304)
        return finishBody();
    const Field *te = field("transfer-encoding");
    if (te) {
        const auto count = std::count_if(m_fields.begin(), m_fields.end(), [this](const Field &f) {
            return nameOf(f) == "transfer-encoding";
        });
        if (!equalsIgnoringCase(valueOf(*te), "chunked") || count != 1)
            return fail(Error::Malformed), false;
        m_mode = BodyMode::Chunked;
        m_chunkStep = ChunkStep::Size;
        return true;
    }
    // Reached only without Transfer-Encoding; a chunked reply's Content-Length is not looked at.
    const Field *length = field("content-length");
    if (length) {
        // Every Content-Length must say the same, and say it the same way.
        const std::string_view first = valueOf(*length);
        for (const Field &f : m_fields) {
            if (nameOf(f) == "content-length" && valueOf(f) != first)
                return fail(Error::Malformed), false;
        }
        // At most 18 digits fit in m_left, so the sum below cannot overflow.
        if (first.empty() || first.size() > 18 || !std::all_of(first.begin(), first.end(), isDigit))
            return fail(Error::Malformed), false;
        m_left = 0;
        for (const char c : first)
            m_left = m_left * 10 + static_cast<unsigned>(c - '0');
        if (m_left > m_limits.maxBodyBytes)
            return fail(Error::BodyTooLarge), false;
        m_mode = BodyMode::Length;
        // An empty body must finish now, since feed would otherwise need one more byte before it
        // noticed the end.
        return m_left == 0 ? finishBody() : true;
    }
    // With neither framing, only endOfStream can end the body, and the connection is used up by
    // it.
    m_mode = BodyMode::UntilClose;
    m_keepAlive = false;
    return true;
}

// A line of the chunked framing: a chunk's size, the end of its data or a
// trailer field.
bool RHttpReplyParser::chunkLine(std::string_view line)
{
    if (m_chunkStep == ChunkStep::Size) {
        // Extensions after ";" are dropped: "1a;x=y" leaves "1a", which the loop below turns into
        // 1 * 16 + 10 = 26. Without a ";" the whole line is taken.
        const std::string_view sizeText = trim(line.substr(0, line.find(';')));
        // Fifteen hex digits are 60 bits, so neither size nor the sum with the bytes already read
        // can overflow.
        if (sizeText.empty() || sizeText.size() > 15) {
            fail(Error::Malformed);
            return false;
        }
        unsigned long long size = 0;
        for (const char c : sizeText) {
            const int digit = hexValue(c);
            if (digit < 0) {
                fail(Error::Malformed);
                return false;
            }
            size = size * 16 + static_cast<unsigned>(digit);
        }
        m_left = size;
        // The announced size is judged before its data arrives, together with the data of earlier
        // chunks.
        if (m_wireBodyBytes + m_left > m_limits.maxBodyBytes) {
            fail(Error::BodyTooLarge);
            return false;
        }
        m_chunkStep = m_left == 0 ? ChunkStep::Trailer : ChunkStep::Data;
        return true;
    }
    // The line end that follows a chunk's data must stand alone; other text there means the size
    // was wrong.
    if (m_chunkStep == ChunkStep::DataEnd) {
        if (!line.empty()) {
            fail(Error::Malformed);
            return false;
        }
        m_chunkStep = ChunkStep::Size;
        return true;
    }
    // Trailer fields are read past and not added to m_fields, so header never returns them.
    if (line.empty()) // the end of the trailer fields
        finishBody();
    return true;
}

bool RHttpReplyParser::bodyBytes(const char *data, std::size_t size)
{
    // Counts bytes as they came, before decoding; the decoded size is bounded separately by the
    // same limit, so a small coded body cannot expand past it.
    m_wireBodyBytes += size;
    if (m_wireBodyBytes > m_limits.maxBodyBytes) {
        fail(Error::BodyTooLarge);
        return false;
    }
    if (!m_inflater) {
        if (std::size_t(m_body.size()) + size > m_limits.maxBodyBytes) {
            fail(Error::BodyTooLarge);
            return false;
        }
        m_body.append(data, int(size));
        return true;
    }
    switch (m_inflater->inflateInto(data, size, m_body, m_limits.maxBodyBytes)) {
    case Inflater::Result::Ok:
        return true;
    case Inflater::Result::TooLarge:
        fail(Error::BodyTooLarge);
        return false;
    case Inflater::Result::Bad:
        break;
    }
    fail(Error::BadCoding);
    return false;
}

// Returns false whether the reply succeeded or failed; m_state tells which. A coded body whose
// stream has not reached its own end fails, even if the framing was complete.
bool RHttpReplyParser::finishBody()
{
    if (m_inflater && !m_inflater->complete()) {
        fail(Error::BadCoding);
        return false;
    }
    m_state = State::Done;
    return false; // nothing more belongs to this reply
}

std::size_t RHttpReplyParser::feed(const char *data, std::size_t size)
{
    std::size_t used = 0;
    if (size > 0)
        m_seenBytes += size;
    while (used < size && (m_state == State::Head || m_state == State::Body)) {
        if (m_state == State::Head ||
            (m_mode == BodyMode::Chunked && m_chunkStep != ChunkStep::Data)) {
            std::string_view line;
            bool complete = false;
            // Both cases end the loop: a refused line has set Failed, and an unfinished one has
            // used up all the bytes and waits in m_line.
            if (!takeLine(data, size, used, line, complete) || !complete)
                continue;
            if (m_state == State::Head)
                headLine(line);
            else
                chunkLine(line);
            // Only now, because line may be a view into m_line.
            m_line.clear();
            continue;
        }
        if (m_mode == BodyMode::UntilClose) {
            bodyBytes(data + used, size - used);
            used = size;
            continue;
        }
        // Never takes more than the body or chunk has left. With m_left 5 and 8 bytes of a Length
        // body given, 5 are used and the other 3 are left to the caller.
        const std::size_t n = std::size_t(std::min<unsigned long long>(m_left, size - used));
        if (!bodyBytes(data + used, n))
            continue;
        used += n;
        m_left -= n;
        if (m_left == 0) {
            // A length body ends here; a chunk still needs its closing line before the next size.
            if (m_mode == BodyMode::Length)
                finishBody();
            else
                m_chunkStep = ChunkStep::DataEnd;
        }
    }
    return used;
}

// finishBody can still fail here if the coded stream was cut short. A close in any other
// unfinished state is Malformed, even before the first byte; Done and Failed stay as they are.
void RHttpReplyParser::endOfStream()
{
    if (m_state == State::Body && m_mode == BodyMode::UntilClose) {
        finishBody();
        return;
    }
    if (m_state == State::Head || m_state == State::Body)
        fail(Error::Malformed);
}
