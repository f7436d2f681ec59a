#include "platform/mediasdk/audio/AudioFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace emvarin;

void put16(std::string &b, int v)
{
    b += char(v & 0xff);
    b += char((v >> 8) & 0xff);
}
void put32(std::string &b, uint32_t v)
{
    put16(b, int(v & 0xffff));
    put16(b, int(v >> 16));
}

// A WAVE file of the given format whose data chunk holds `samples`
// (interleaved); `dataSize` overrides the size the chunk claims.
std::string wave(int format, int channels, int rate, int bits, const std::vector<int16_t> &samples,
                 long dataSize = -1)
{
    std::string fmt, data;
    put16(fmt, format);
    put16(fmt, channels);
    put32(fmt, uint32_t(rate));
    put32(fmt, uint32_t(rate * channels * bits / 8));
    put16(fmt, channels * bits / 8);
    put16(fmt, bits);
    for (int16_t s : samples)
        put16(data, s);
    std::string b = "RIFF";
    put32(b, uint32_t(4 + 8 + fmt.size() + 8 + data.size()));
    b += "WAVE";
    b += "LIST"; // a chunk of no interest on the way
    put32(b, 2);
    b += "ab";
    b += "fmt ";
    put32(b, uint32_t(fmt.size()));
    b += fmt;
    b += "data";
    put32(b, dataSize < 0 ? uint32_t(data.size()) : uint32_t(dataSize));
    b += data;
    return b;
}

TEST(AudioFile, DecodesPcmToTheLayersFormat)
{
    std::vector<int16_t> out;
    std::string error;
    // 48 kHz mono stays as it is.
    ASSERT_TRUE(AudioFile::decode(wave(1, 1, 48000, 16, {1, -2, 3}), out, error)) << error;
    EXPECT_EQ(out, (std::vector<int16_t>{1, -2, 3}));
    // Stereo is averaged; 16 kHz becomes three times as many samples.
    ASSERT_TRUE(AudioFile::decode(wave(1, 2, 16000, 16, {300, 100, 600, 400}), out, error));
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[0], 200);
    EXPECT_EQ(out[3], 500);
    // A data chunk cut short is read as far as it goes.
    ASSERT_TRUE(AudioFile::decode(wave(1, 1, 48000, 16, {7, 8}, 1000), out, error));
    EXPECT_EQ(out, (std::vector<int16_t>{7, 8}));
}

TEST(AudioFile, RefusesWhatItCannotPlay)
{
    struct Case
    {
        const char *what;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"not RIFF", "RIFX" + std::string(40, '\0')},
        {"8-bit", wave(1, 1, 48000, 8, {1, 2})},
        {"float", wave(3, 1, 48000, 16, {1, 2})},
        {"no channels", wave(1, 0, 48000, 16, {1, 2})},
        {"no samples", wave(1, 1, 48000, 16, {})},
        {"absurd rate", wave(1, 1, 7, 16, {1, 2})},
        {"header only", std::string("RIFF\x04\0\0\0WAVE", 12)},
    };
    for (const Case &c : cases) {
        std::vector<int16_t> out{1};
        std::string error;
        EXPECT_FALSE(AudioFile::decode(c.bytes, out, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    std::vector<int16_t> out;
    std::string error;
    EXPECT_FALSE(AudioFile::load("/nonexistent/test.wav", out, error));
}

} // namespace
