#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>

#include "quenloripc_export.h"

// Reassembles frames from a byte stream that arrives in pieces of any size:
// a frame cut by a read boundary is completed by the next read, frames
// coalesced in one read all come out, and each payload is decoded from
// UTF-8 on its own (so a character cut at a boundary stays whole).
//
// Bytes outside frames are dropped. When an opening tag is followed by
// another before its closing tag, the frame restarts at the later one. A
// frame that grows past the cap is dropped whole: its bytes are thrown away
// up to the next opening tag, and overflows() counts it once, wherever the
// reads end (inside it, after its closing tag, or after a later opening tag
// that restarts the frame).
//
// Not thread-safe: one reader owns it.
class QUENLORIPC_EXPORT IPCFrameReader
{
public:
    static constexpr int kDefaultCap = 1 << 20;

    explicit IPCFrameReader(int cap = kDefaultCap);

    // Takes the next bytes and returns the payloads of the frames they
    // complete, in order.
    QStringList feed(const char *data, std::size_t size);
    QStringList feed(const QByteArray &bytes) { return feed(bytes.constData(), bytes.size()); }

    // Frames dropped for their size so far.
    int overflows() const { return m_overflows; }
    // Bytes held back for a frame not yet complete.
    int pending() const { return m_buffer.size(); }

private:
    const int m_cap;
    QByteArray m_buffer;
    // The buffer starts with a frame's opening tag.
    bool m_inFrame = false;
    // Where the scan of that frame goes on: the bytes before it hold no tag.
    int m_scan = 0;
    int m_overflows = 0;
};
