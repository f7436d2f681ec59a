#include "restclient/operations/RHttpReplyParser.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// Longest chunk-size line accepted (size, extensions and line end).
const std::size_t kMaxChunkLine = 1024;

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string trim(const std::string &text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool hasToken(const std::string &list, const std::string &token)
{
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string::npos)
            end = list.size();
        if (lower(trim(list.substr(start, end - start))) == token)
            return true;
        start = end + 1;
    }
    return false;
}

bool allDigits(const std::string &text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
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
        if (started)
            inflateEnd(&z);
    }

    // False on bad data or when the output would pass `room` bytes.
    enum class Result { Ok, Bad, TooLarge };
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
                const bool zlibHeader = (b0 & 0x0f) == 8 && ((b0 << 8) | b1) % 31 == 0;
                bits = zlibHeader ? 15 : -15;
            }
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
        while (z.avail_in > 0 || z.avail_out == 0) {
            z.next_out = reinterpret_cast<Bytef *>(chunk);
            z.avail_out = sizeof chunk;
            const int rc = inflate(&z, Z_NO_FLUSH);
            if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)
                return Result::Bad;
            const std::size_t produced = sizeof chunk - z.avail_out;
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

void RHttpReplyParser::reset()
{
    m_state = State::Head;
    m_error = Error::None;
    m_seenBytes = m_headBytes = m_wireBodyBytes = 0;
    m_line.clear();
    m_statusSeen = false;
    m_status = 0;
    m_version.clear();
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
    m_keepAlive = false;
}

std::string RHttpReplyParser::header(const std::string &lowerName) const
{
    const auto it = m_fields.find(lowerName);
    return it == m_fields.end() ? std::string() : it->second;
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

// Collects bytes up to a line end; `complete` says whether the line ended.
bool RHttpReplyParser::takeLine(const char *data, std::size_t size, std::size_t &used,
                                std::string &line, bool &complete)
{
    const bool headBytes = m_state == State::Head || m_chunkStep == ChunkStep::Trailer;
    const char *start = data + used;
    const char *end = static_cast<const char *>(std::memchr(start, '\n', size - used));
    const std::size_t take = end ? std::size_t(end - start) + 1 : size - used;
    if (headBytes) {
        m_headBytes += take;
        if (m_headBytes > m_limits.maxHeadBytes) {
            fail(Error::HeadTooLarge);
            return false;
        }
    } else if (m_line.size() + take > kMaxChunkLine) {
        fail(Error::Malformed);
        return false;
    }
    m_line.append(start, take);
    used += take;
    complete = end != nullptr;
    if (complete) {
        line.swap(m_line);
        m_line.clear();
        line.pop_back(); // '\n'
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    }
    return true;
}

bool RHttpReplyParser::headLine(const std::string &line)
{
    if (!m_statusSeen) {
        // "HTTP/1.1 200 OK": the version, a three-digit code, any reason.
        if (line.size() < 12 || line.compare(0, 7, "HTTP/1.") != 0 || line[8] != ' ' ||
            !std::isdigit(static_cast<unsigned char>(line[9])) ||
            !std::isdigit(static_cast<unsigned char>(line[10])) ||
            !std::isdigit(static_cast<unsigned char>(line[11])) ||
            (line.size() > 12 && line[12] != ' ')) {
            fail(Error::Malformed);
            return false;
        }
        m_version = line.substr(0, 8);
        m_status = std::stoi(line.substr(9, 3));
        m_statusSeen = true;
        return true;
    }
    if (line.empty())
        return startBody();
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0 || line[0] == ' ' || line[0] == '\t') {
        fail(Error::Malformed); // folded or nameless fields are not accepted
        return false;
    }
    m_fields.emplace(lower(trim(line.substr(0, colon))), trim(line.substr(colon + 1)));
    return true;
}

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
        m_fields.clear();
        return true;
    }
    const std::string connection = header("connection");
    m_keepAlive = m_version == "HTTP/1.0" ? hasToken(connection, "keep-alive")
                                          : !hasToken(connection, "close");

    const std::string coding = lower(header("content-encoding"));
    if (coding == "gzip" || coding == "x-gzip" || coding == "deflate")
        m_inflater.reset(new Inflater(coding != "deflate"));
    else if (!coding.empty() && coding != "identity")
        return fail(Error::BadCoding), false;

    m_state = State::Body;
    if (m_status == 204 || m_status == 304)
        return finishBody();
    const auto te = m_fields.find("transfer-encoding");
    if (te != m_fields.end()) {
        if (lower(te->second) != "chunked" || m_fields.count("transfer-encoding") != 1)
            return fail(Error::Malformed), false;
        m_mode = BodyMode::Chunked;
        m_chunkStep = ChunkStep::Size;
        return true;
    }
    const auto lengths = m_fields.equal_range("content-length");
    if (lengths.first != lengths.second) {
        const std::string first = lengths.first->second;
        for (auto it = lengths.first; it != lengths.second; ++it) {
            if (it->second != first)
                return fail(Error::Malformed), false;
        }
        if (!allDigits(first) || first.size() > 18)
            return fail(Error::Malformed), false;
        m_left = std::stoull(first);
        if (m_left > m_limits.maxBodyBytes)
            return fail(Error::BodyTooLarge), false;
        m_mode = BodyMode::Length;
        return m_left == 0 ? finishBody() : true;
    }
    m_mode = BodyMode::UntilClose;
    m_keepAlive = false;
    return true;
}

bool RHttpReplyParser::bodyBytes(const char *data, std::size_t size)
{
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
            std::string line;
            bool complete = false;
            if (!takeLine(data, size, used, line, complete) || !complete)
                continue;
            if (m_state == State::Head) {
                headLine(line);
                continue;
            }
            if (m_chunkStep == ChunkStep::Size) {
                const std::string sizeText = trim(line.substr(0, line.find(';')));
                if (sizeText.empty() || sizeText.size() > 15 ||
                    sizeText.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
                    fail(Error::Malformed);
                    continue;
                }
                m_left = std::stoull(sizeText, nullptr, 16);
                if (m_wireBodyBytes + m_left > m_limits.maxBodyBytes) {
                    fail(Error::BodyTooLarge);
                    continue;
                }
                m_chunkStep = m_left == 0 ? ChunkStep::Trailer : ChunkStep::Data;
            } else if (m_chunkStep == ChunkStep::DataEnd) {
                if (!line.empty())
                    fail(Error::Malformed);
                else
                    m_chunkStep = ChunkStep::Size;
            } else if (line.empty()) { // the end of the trailer fields
                finishBody();
            }
            continue;
        }
        if (m_mode == BodyMode::UntilClose) {
            bodyBytes(data + used, size - used);
            used = size;
            continue;
        }
        const std::size_t n = std::size_t(std::min<unsigned long long>(m_left, size - used));
        if (!bodyBytes(data + used, n))
            continue;
        used += n;
        m_left -= n;
        if (m_left == 0) {
            if (m_mode == BodyMode::Length)
                finishBody();
            else
                m_chunkStep = ChunkStep::DataEnd;
        }
    }
    return used;
}

void RHttpReplyParser::endOfStream()
{
    if (m_state == State::Body && m_mode == BodyMode::UntilClose) {
        finishBody();
        return;
    }
    if (m_state == State::Head || m_state == State::Body)
        fail(Error::Malformed);
}
