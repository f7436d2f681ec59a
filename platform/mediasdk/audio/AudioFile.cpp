/*
 * Turns a WAVE file into mono samples at kAudioRate. load() reads the file into memory within a
 * size limit and passes the bytes to decode(), which walks the chunks for format and data,
 * averages the channels and then interpolates to the target rate if the file has another one.
 */
#include "platform/mediasdk/audio/AudioFile.h"

#include "platform/mediasdk/audio/AudioFormat.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace emvarin {

namespace {

// Reads little-endian; the caller makes sure that four bytes are there. The uint8_t casts keep
// bytes above 0x7F from being sign-extended. Example: 80 BB 00 00 gives 0xBB80, which is 48000.
uint32_t u32(const std::string &b, size_t at)
{
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
           uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}

uint16_t u16(const std::string &b, size_t at)
{
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

// A file larger than this is no test sound: refused rather than read.
constexpr size_t kMaxBytes = 64u << 20;

} // namespace

bool AudioFile::load(const std::string &path, std::vector<int16_t> &samples, std::string &error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0 || static_cast<size_t>(size) > kMaxBytes) {
        error = "too large: " + path;
        return false;
    }
    in.seekg(0);
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), size);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    return decode(bytes, samples, error);
}

bool AudioFile::decode(const std::string &b, std::vector<int16_t> &samples, std::string &error)
{
    samples.clear();
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        error = "not a WAVE file";
        return false;
    }
    int channels = 0, rate = 0, bits = 0;
    bool haveFormat = false;
    size_t dataAt = 0, dataSize = 0;
    // The condition leaves room for a whole chunk header, so the reads of id and size stay inside
    // the buffer.
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const size_t size = u32(b, at + 4);
        const size_t body = at + 8;
        // Compared with what is left rather than as body + size, which could overflow where size_t
        // has 32 bits.
        if (size > b.size() - body) {
            // A data chunk cut short (a file still being written) is read
            // as far as it goes.
            if (id == "data") {
                dataAt = body;
                dataSize = b.size() - body;
            }
            break;
        }
        if (id == "fmt " && size >= 16) {
            const int format = u16(b, body);
            channels = u16(b, body + 2);
            rate = static_cast<int>(u32(b, body + 4));
            bits = u16(b, body + 14);
            // 0xFFFE: the extensible form, whose sub-format we take as PCM
            // when the samples are 16-bit.
            haveFormat = format == 1 || format == 0xFFFE;
            if (!haveFormat) {
                error = "not PCM";
                return false;
            }
        } else if (id == "data") {
            dataAt = body;
            dataSize = size;
        }
        // Chunks are padded to an even length: a body at 44 with size 5 puts the next header at
        // 50.
        at = body + size + (size & 1);
    }
    if (!haveFormat || bits != 16 || channels < 1 || channels > 8 || rate < 1000 || rate > 384000) {
        error = "not 16-bit PCM of a known rate and channels";
        return false;
    }
    // Rounds down, so an incomplete last frame is dropped.
    const size_t frames = dataSize / (2u * static_cast<size_t>(channels));
    if (frames == 0) {
        error = "no samples";
        return false;
    }
    std::vector<int16_t> mono(frames);
    for (size_t f = 0; f < frames; ++f) {
        // Eight channels of 16 bits fit easily in an int. Stereo samples 100 and -50 give 25.
        int sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += int16_t(u16(b, dataAt + (f * static_cast<size_t>(channels) + c) * 2));
        mono[f] = static_cast<int16_t>(sum / channels);
    }
    if (rate == kAudioRate) {
        samples = std::move(mono);
        return true;
    }
    const size_t outFrames = static_cast<size_t>(static_cast<double>(frames) * kAudioRate / rate);
    samples.resize(outFrames);
    // Input frames per output sample. From 44100 Hz, 441 frames become 480 and the step is
    // 0.91875, so output 1 lies 91.875% of the way from mono[0] to mono[1].
    const double step = static_cast<double>(rate) / kAudioRate;
    for (size_t i = 0; i < outFrames; ++i) {
        const double pos = static_cast<double>(i) * step;
        const size_t j = static_cast<size_t>(pos);
        const double frac = pos - static_cast<double>(j);
        const int a = mono[j];
        // The last frame has no successor, so its value is held.
        const int c = j + 1 < frames ? mono[j + 1] : a;
        samples[i] = static_cast<int16_t>(std::lround(a + (c - a) * frac));
    }
    return !samples.empty();
}

} // namespace emvarin
