#include "platform/ipc/IPCFrameReader.h"

#include "platform/ipc/IPCMessage.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kOpenLength = 14;  // "<zqipcmessage>"
constexpr int kCloseLength = 15; // "</zqipcmessage>"

// Whether the bytes at p (n of them available) are the tag, or, when fewer
// than the tag's length are there, may still become it.
enum class Match { No, Yes, Maybe };

Match matchAt(const char *p, int n, const char *tag, int length)
{
    if (n >= length)
        return std::memcmp(p, tag, length) == 0 ? Match::Yes : Match::No;
    return std::memcmp(p, tag, n) == 0 ? Match::Maybe : Match::No;
}

} // namespace

IPCFrameReader::IPCFrameReader(int cap)
    : m_cap(cap)
{}

// One pass over the new bytes: memchr finds each '<' (writers escape it
// inside payloads, so there are few), and only there are the tags compared.
QStringList IPCFrameReader::feed(const char *data, std::size_t size)
{
    QStringList payloads;
    m_buffer.append(data, static_cast<int>(size));
    const char *base = m_buffer.constData();
    const int total = m_buffer.size();
    const char *open = IPCMessage::openTag();
    const char *close = IPCMessage::closeTag();
    // Everything before pos is done with.
    int pos = 0;
    for (;;) {
        if (!m_inFrame) {
            // Looking for an opening tag; everything else is noise.
            int at = pos;
            bool found = false;
            while (at < total) {
                const void *lt = std::memchr(base + at, '<', total - at);
                if (!lt) {
                    at = total;
                    break;
                }
                at = static_cast<int>(static_cast<const char *>(lt) - base);
                const Match m = matchAt(base + at, total - at, open, kOpenLength);
                if (m == Match::Yes) {
                    found = true;
                    break;
                }
                if (m == Match::Maybe)
                    break; // a cut opening tag: kept for the next read
                ++at;
            }
            pos = at;
            if (!found)
                break;
            m_inFrame = true;
            m_scan = pos + kOpenLength;
        }
        // In a frame starting at pos: the next tag ends or restarts it.
        int at = m_scan;
        bool waiting = false;
        while (at < total) {
            const void *lt = std::memchr(base + at, '<', total - at);
            if (!lt) {
                at = total;
                break;
            }
            at = static_cast<int>(static_cast<const char *>(lt) - base);
            const int left = total - at;
            const Match c = matchAt(base + at, left, close, kCloseLength);
            if (c == Match::Yes)
                break;
            const Match o = matchAt(base + at, left, open, kOpenLength);
            if (o == Match::Yes)
                break;
            if (c == Match::Maybe || o == Match::Maybe) {
                waiting = true;
                break;
            }
            ++at;
        }
        if (at >= total || waiting) {
            m_scan = at;
            // The payload so far (a cut tag at its end aside) is too big:
            // the frame is dropped, and the search goes on for the next
            // opening tag.
            if (at - pos - kOpenLength > m_cap) {
                ++m_overflows;
                m_inFrame = false;
                pos = at;
                continue;
            }
            break;
        }
        if (matchAt(base + at, total - at, close, kCloseLength) == Match::Yes) {
            const int length = at - pos - kOpenLength;
            if (length <= m_cap)
                payloads.append(QString::fromUtf8(base + pos + kOpenLength, length));
            else
                ++m_overflows;
            pos = at + kCloseLength;
            m_inFrame = false;
        } else {
            // A later opening tag before any closing one: the frame starts
            // again there. A payload already past the cap is counted as
            // dropped for its size, as it is when a read ends inside it.
            if (at - pos - kOpenLength > m_cap)
                ++m_overflows;
            pos = at;
            m_scan = at + kOpenLength;
        }
    }
    m_buffer.remove(0, pos);
    m_scan -= pos;
    if (!m_inFrame)
        m_scan = 0;
    return payloads;
}
