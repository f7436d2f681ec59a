#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace IFOSTREL {

// Pictures on the call server's connection. A picture travels as one frame
// whose length word (4 bytes, big-endian) has its top bit set, the rest
// being the body's length; the body is a fixed header (big-endian fields)
// and the whole I420 planes, Y then U then V:
//
//   0 kind (1 camera, 0 shared screen)   1 0
//   2 source id (16 bits)                4 terminal (32 bits; the server
//                                          writes the sender's own)
//   8 width (16 bits)                   10 height (16 bits)
//  12 sequence (32 bits)                16 when it was taken (64 bits,
//                                          microseconds of the machine's
//                                          steady clock)
//
// Raw I420, no coder: the connection is on 127.0.0.1, where a coder's
// saving buys nothing and would add its time and CPU to every picture.
namespace MediaWire {
constexpr uint32_t kMediaBit = 0x80000000u;
constexpr int kHeader = 24;
constexpr int kMaxWidth = 1920;
constexpr int kMaxHeight = 1080;
constexpr int kMaxSource = 31;

inline size_t planesSize(int width, int height)
{
    const size_t y = size_t(width) * size_t(height);
    return y + 2 * size_t((width + 1) / 2) * size_t((height + 1) / 2);
}
constexpr uint32_t kMaxBody = kHeader + kMaxWidth * kMaxHeight * 3 / 2;

struct Header
{
    int kind = 1;
    int srcid = 0;
    int32_t termid = 0;
    int width = 0;
    int height = 0;
    uint32_t sequence = 0;
    uint64_t takenUs = 0;
};

inline void put(uint8_t *p, uint64_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i, v >>= 8)
        p[i] = static_cast<uint8_t>(v & 0xff);
}
inline uint64_t get(const uint8_t *p, int bytes)
{
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = v << 8 | p[i];
    return v;
}
inline void writeHeader(uint8_t *p, const Header &h)
{
    p[0] = static_cast<uint8_t>(h.kind);
    p[1] = 0;
    put(p + 2, static_cast<uint64_t>(h.srcid), 2);
    put(p + 4, static_cast<uint32_t>(h.termid), 4);
    put(p + 8, static_cast<uint64_t>(h.width), 2);
    put(p + 10, static_cast<uint64_t>(h.height), 2);
    put(p + 12, h.sequence, 4);
    put(p + 16, h.takenUs, 8);
}
// The header of a body, or why it is no picture: a kind, source or size
// out of bounds, or a body whose length is not its header's planes.
inline bool readHeader(const uint8_t *p, size_t length, Header &h, const char **why)
{
    if (length < size_t(kHeader)) {
        *why = "a picture shorter than its header";
        return false;
    }
    h.kind = p[0];
    h.srcid = static_cast<int>(get(p + 2, 2));
    h.termid = static_cast<int32_t>(get(p + 4, 4));
    h.width = static_cast<int>(get(p + 8, 2));
    h.height = static_cast<int>(get(p + 10, 2));
    h.sequence = static_cast<uint32_t>(get(p + 12, 4));
    h.takenUs = get(p + 16, 8);
    if (h.kind > 1 || h.srcid > kMaxSource) {
        *why = "a picture of an unknown kind or source";
        return false;
    }
    if (h.width < 2 || h.height < 2 || h.width > kMaxWidth || h.height > kMaxHeight) {
        *why = "a picture of a size out of bounds";
        return false;
    }
    if (length != size_t(kHeader) + planesSize(h.width, h.height)) {
        *why = "a picture whose length does not match its header";
        return false;
    }
    return true;
}
// The size a stream class asks for (0: closed; classes past 1920x1080 get
// the largest carried).
inline bool classSize(int videotype, int &width, int &height)
{
    static const int sizes[][2] = {{0, 0},       {160, 90},    {256, 144},  {320, 180},
                                   {384, 216},   {432, 240},   {480, 270},  {640, 360},
                                   {846, 480},   {960, 540},   {1280, 720}, {1920, 1080},
                                   {1920, 1080}, {1920, 1080}, {1920, 1080}};
    if (videotype < 1 || videotype > 14)
        return false;
    width = sizes[videotype][0];
    height = sizes[videotype][1];
    return true;
}
// The size a picture of width x height goes out at where wantW x wantH is
// the most asked: scaled down to fit inside it, its proportions kept, its
// sides even; never up.
inline void fitInside(int width, int height, int wantW, int wantH, int &outW, int &outH)
{
    outW = width;
    outH = height;
    if (width <= wantW && height <= wantH)
        return;
    const double scale = std::min(double(wantW) / width, double(wantH) / height);
    outW = std::max(2, static_cast<int>(width * scale) & ~1);
    outH = std::max(2, static_cast<int>(height * scale) & ~1);
}
// One plane of sw x sh scaled to dw x dh by nearest sample: cheap, and what
// a receiver's renderer smooths anyway.
inline void scalePlane(const uint8_t *src, int sw, int sh, uint8_t *dst, int dw, int dh)
{
    for (int y = 0; y < dh; ++y) {
        const uint8_t *row = src + size_t(y * int64_t(sh) / dh) * size_t(sw);
        uint8_t *out = dst + size_t(y) * size_t(dw);
        for (int x = 0; x < dw; ++x)
            out[x] = row[x * int64_t(sw) / dw];
    }
}
// Whole I420 planes of sw x sh (Y then U then V, back to back at src) into
// dw x dh at dst, which holds planesSize(dw, dh).
inline void scaleI420(const uint8_t *y, const uint8_t *u, const uint8_t *v, int sw, int sh,
                      uint8_t *dst, int dw, int dh)
{
    const int scw = (sw + 1) / 2, sch = (sh + 1) / 2;
    const int dcw = (dw + 1) / 2, dch = (dh + 1) / 2;
    scalePlane(y, sw, sh, dst, dw, dh);
    uint8_t *du = dst + size_t(dw) * size_t(dh);
    scalePlane(u, scw, sch, du, dcw, dch);
    scalePlane(v, scw, sch, du + size_t(dcw) * size_t(dch), dcw, dch);
}
// Sound travels on the same connection as a media kind of its own: a frame
// whose length word has its top bit set and whose body begins with the kind
// 2 is one audio packet, a fixed header (big-endian fields) and one Opus
// packet of 20 ms at 48 kHz, one channel:
//
//   0 kind (2)                           1 speech level (0 silence to 100
//                                          full scale)
//   2 source (16 bits: 0 the voice, 1    4 terminal (32 bits; the server
//     the shared media's sound)            writes the sender's own)
//   8 sequence (32 bits, one more per   12 timestamp (32 bits, the first
//     packet of the source)                sample's number at 48 kHz)
//  16 when its first sample was taken (64 bits, microseconds of the
//     machine's steady clock)
//  24 the Opus packet (1 to 1275 bytes)
//
// Its bounds are its own (a rate and a backlog per terminal, in the
// server's RCallServerAudio); it never counts against those of the records.
constexpr int kAudioKind = 2;
constexpr int kAudioHeader = 24;
constexpr int kMaxAudioPayload = 1275;
constexpr int kMaxAudioSource = 1;

struct AudioHeader
{
    int source = 0;
    int level = 0;
    int32_t termid = 0;
    uint32_t sequence = 0;
    uint32_t timestamp = 0;
    uint64_t takenUs = 0;
};

inline bool isAudio(const uint8_t *body, size_t length)
{
    return length >= 1 && body[0] == kAudioKind;
}
inline void writeAudioHeader(uint8_t *p, const AudioHeader &h)
{
    p[0] = static_cast<uint8_t>(kAudioKind);
    p[1] = static_cast<uint8_t>(std::clamp(h.level, 0, 100));
    put(p + 2, static_cast<uint64_t>(h.source), 2);
    put(p + 4, static_cast<uint32_t>(h.termid), 4);
    put(p + 8, h.sequence, 4);
    put(p + 12, h.timestamp, 4);
    put(p + 16, h.takenUs, 8);
}
// The header of an audio body, or why it is no audio packet: a source or
// level out of bounds, or a payload empty or longer than one Opus packet.
inline bool readAudioHeader(const uint8_t *p, size_t length, AudioHeader &h, const char **why)
{
    if (length < size_t(kAudioHeader) || p[0] != kAudioKind) {
        *why = "an audio packet shorter than its header";
        return false;
    }
    h.level = p[1];
    h.source = static_cast<int>(get(p + 2, 2));
    h.termid = static_cast<int32_t>(get(p + 4, 4));
    h.sequence = static_cast<uint32_t>(get(p + 8, 4));
    h.timestamp = static_cast<uint32_t>(get(p + 12, 4));
    h.takenUs = get(p + 16, 8);
    if (h.source > kMaxAudioSource || h.level > 100) {
        *why = "an audio packet of an unknown source or level";
        return false;
    }
    const size_t payload = length - size_t(kAudioHeader);
    if (payload == 0 || payload > size_t(kMaxAudioPayload)) {
        *why = "an audio packet whose payload is not one Opus packet";
        return false;
    }
    return true;
}

inline uint64_t nowUs()
{
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}
} // namespace MediaWire

} // namespace IFOSTREL
