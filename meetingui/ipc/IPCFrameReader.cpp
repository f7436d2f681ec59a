#include "meetingui/ipc/IPCFrameReader.h"

#include "meetingui/ipc/IPCMessage.h"

#include <algorithm>
#include <cstring>

namespace {

const QByteArray &openTagBytes()
{
    static const QByteArray tag(IPCMessage::openTag());
    return tag;
}

const QByteArray &closeTagBytes()
{
    static const QByteArray tag(IPCMessage::closeTag());
    return tag;
}

// The length of the longest end of `buffer` that is a start of `tag`
// (a tag that a read boundary may have cut).
int cutTagLength(const QByteArray &buffer, const QByteArray &tag)
{
    const int longest = std::min<int>(buffer.size(), tag.size() - 1);
    for (int n = longest; n > 0; --n) {
        if (std::memcmp(buffer.constData() + buffer.size() - n, tag.constData(), n) == 0)
            return n;
    }
    return 0;
}

} // namespace

IPCFrameReader::IPCFrameReader(int cap)
    : m_cap(cap)
{}

QStringList IPCFrameReader::feed(const char *data, std::size_t size)
{
    QStringList payloads;
    m_buffer.append(data, static_cast<int>(size));
    const QByteArray &open = openTagBytes();
    const QByteArray &close = closeTagBytes();
    for (;;) {
        const int start = m_buffer.indexOf(open);
        if (start < 0) {
            // Only the start of a cut opening tag is worth keeping.
            const int keep = cutTagLength(m_buffer, open);
            m_buffer.remove(0, m_buffer.size() - keep);
            m_searchFrom = 0;
            break;
        }
        // Whatever came before the opening tag (noise, or the rest of a
        // frame too big to keep) is gone now.
        if (start > 0) {
            m_buffer.remove(0, start);
            m_searchFrom = 0;
        }
        const int end = m_buffer.indexOf(close, std::max<int>(open.size(), m_searchFrom));
        if (end < 0) {
            // A closing tag may still end in the bytes kept at the end.
            m_searchFrom = std::max<int>(open.size(), m_buffer.size() - close.size() + 1);
            if (m_buffer.size() > m_cap + close.size()) {
                // Too big: drop it, and everything up to the next opening
                // tag (which may still come in this buffer).
                ++m_overflows;
                const int next = m_buffer.indexOf(open, open.size());
                if (next < 0) {
                    const int keep = cutTagLength(m_buffer, open);
                    m_buffer.remove(0, m_buffer.size() - keep);
                    m_searchFrom = 0;
                    break;
                }
                m_buffer.remove(0, next);
                m_searchFrom = 0;
                continue;
            }
            break;
        }
        // A later opening tag before the closing one restarts the frame.
        int from = 0;
        const int last = m_buffer.lastIndexOf(open, end - open.size());
        if (last > 0)
            from = last;
        const int length = end - from - open.size();
        if (length <= m_cap)
            payloads.append(QString::fromUtf8(m_buffer.constData() + from + open.size(), length));
        else
            ++m_overflows;
        m_buffer.remove(0, end + close.size());
        m_searchFrom = 0;
    }
    return payloads;
}
