// libFuzzer target over the host IPC as the programs read it from each
// other's pipes: the bytes go through the frame reader whole and cut at
// every offset (or, for a long input, at offsets the input picks), and the
// same payloads, and the same count of frames dropped for their size, must
// come out however the reads fall. Every payload is then split by the codec
// and its content read by each of the codec's readers.
//
// Input: one byte of read size (for a third way of cutting: pieces of that
// many bytes), then the stream.
#include "platform/ipc/IPCFrameReader.h"
#include "platform/ipc/IPCSerialize.h"

#include <QColor>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <list>

namespace {

// A small cap, so that inputs of a few hundred bytes reach the dropping.
constexpr int kCap = 64;
// Up to this length the stream is cut at every offset.
constexpr std::size_t kEveryOffset = 512;

struct Read
{
    QStringList payloads;
    int overflows = 0;
};

Read inTwo(const char *data, std::size_t size, std::size_t cut)
{
    IPCFrameReader reader(kCap);
    Read r;
    r.payloads = reader.feed(data, cut);
    r.payloads += reader.feed(data + cut, size - cut);
    r.overflows = reader.overflows();
    return r;
}

Read inBlocks(const char *data, std::size_t size, std::size_t block)
{
    IPCFrameReader reader(kCap);
    Read r;
    for (std::size_t at = 0; at < size; at += block) {
        const std::size_t n = size - at < block ? size - at : block;
        r.payloads += reader.feed(data + at, n);
    }
    r.overflows = reader.overflows();
    return r;
}

void expectSame(const Read &a, const Read &b)
{
    if (a.payloads != b.payloads || a.overflows != b.overflows)
        std::abort();
}

void readContent(const QString &payload)
{
    QString type;
    QJsonObject content;
    IPCSerialize::fromJsonString(payload, type, content);
    int value = 0;
    IPCSerialize::fromJsonString(content, value);
    bool flag = false;
    IPCSerialize::fromJsonString(content, flag);
    QString text;
    IPCSerialize::fromJsonString(content, text);
    QJsonObject object;
    IPCSerialize::fromJsonString(content, object);
    QColor colour;
    IPCSerialize::fromJsonString(content, colour);
    int x = 0, y = 0, w = 0, h = 0;
    bool visible = false;
    IPCSerialize::fromJsonString(content, x, y, w, h, visible);
    std::list<int> users, types;
    int mode = 0;
    IPCSerialize::fromJsonString(content, users, mode, types);
    zqpaas::Configuration config;
    IPCSerialize::fromJsonString(content, config);
    QString roomId;
    zqpaas::RoomConfiguration room;
    IPCSerialize::fromJsonString(content, roomId, room);
    zqpaas::RResult result;
    IPCSerialize::fromJsonString(content, result);
    zqpaas::RRoomInfo info;
    IPCSerialize::fromJsonString(content, result, info);
    zqpaas::RPAASCustomConfig custom;
    IPCSerialize::fromJsonString(content, custom);
    zqpaas::RPAASFunctionConfig functions;
    IPCSerialize::fromJsonString(content, functions);
    // The list text round trip: what one side writes the other reads back.
    std::list<int> again;
    IPCSerialize::appendList(IPCSerialize::listText(users), again);
    if (again != users)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::size_t block = bytes[0] % 32 + 1;
    const char *data = reinterpret_cast<const char *>(bytes + 1);
    const std::size_t length = size - 1;

    const Read whole = inTwo(data, length, length);
    if (length <= kEveryOffset) {
        for (std::size_t cut = 0; cut < length; ++cut)
            expectSame(whole, inTwo(data, length, cut));
    } else {
        // A handful of cuts from the stream's own bytes.
        for (std::size_t i = 0; i < 16; ++i)
            expectSame(whole, inTwo(data, length, (bytes[1 + i] * 257u + i * 131u) % length));
    }
    expectSame(whole, inBlocks(data, length, block));

    for (const QString &payload : whole.payloads)
        readContent(payload);
    return 0;
}
