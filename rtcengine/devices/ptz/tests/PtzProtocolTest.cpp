// Every command of the three builders, byte for byte, for a range of camera
// addresses and preset numbers, checked against the published frame layouts
// and their checksum rules.

#include "rtcengine/devices/ptz/Protocol_D.h"
#include "rtcengine/devices/ptz/Protocol_P.h"
#include "rtcengine/devices/ptz/Protocol_Visca.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace VimoroRtc;

namespace {

using Bytes = std::vector<uint8_t>;

// One row of the command table: call invokes the command through the base class, and the byte
// fields hold what the frame must contain. Both Pelco builders share the same three bytes, because
// they differ only in framing, address byte and checksum. call receives the preset number in every
// case; rows with usesPreset false ignore it.
struct Command
{
    const char *name;
    std::function<PtzFrame(PtzProtocol &, int)> call;
    bool usesPreset;
    // Pelco command byte and the two data bytes; kPreset marks the preset byte.
    uint8_t pelcoCommand, pelcoData1, pelcoData2;
    // VISCA bytes after the address byte; kPreset marks the preset byte.
    Bytes visca;
};

// Only table bytes are compared with it, so a preset number equal to 0xEE would cause no
// confusion.
constexpr uint8_t kPreset = 0xEE; // a marker no table value uses

// Built once, on the first call, and shared by reference afterwards.
const std::vector<Command> &commands()
{
    static const std::vector<Command> table = {
        {"up",
         [](PtzProtocol &p, int) { return p.ptzUpCmd(); },
         false,
         0x08,
         0x00,
         0x10,
         {0x01, 0x06, 0x01, 0x05, 0x05, 0x03, 0x01, 0xFF}},
        {"down",
         [](PtzProtocol &p, int) { return p.ptzDownCmd(); },
         false,
         0x10,
         0x00,
         0x10,
         {0x01, 0x06, 0x01, 0x05, 0x05, 0x03, 0x02, 0xFF}},
        {"left",
         [](PtzProtocol &p, int) { return p.ptzLeftCmd(); },
         false,
         0x04,
         0x10,
         0x00,
         {0x01, 0x06, 0x01, 0x05, 0x05, 0x01, 0x03, 0xFF}},
        {"right",
         [](PtzProtocol &p, int) { return p.ptzRightCmd(); },
         false,
         0x02,
         0x10,
         0x00,
         {0x01, 0x06, 0x01, 0x05, 0x05, 0x02, 0x03, 0xFF}},
        {"stop",
         [](PtzProtocol &p, int) { return p.ptzStopCmd(); },
         false,
         0x00,
         0x00,
         0x00,
         {0x01, 0x06, 0x01, 0x05, 0x05, 0x03, 0x03, 0xFF}},
        {"zoomIn",
         [](PtzProtocol &p, int) { return p.zoomInCmd(); },
         false,
         0x20,
         0x00,
         0x00,
         {0x01, 0x04, 0x07, 0x02, 0xFF}},
        {"zoomOut",
         [](PtzProtocol &p, int) { return p.zoomOutCmd(); },
         false,
         0x40,
         0x00,
         0x00,
         {0x01, 0x04, 0x07, 0x03, 0xFF}},
        {"zoomStop",
         [](PtzProtocol &p, int) { return p.zoomStopCmd(); },
         false,
         0x00,
         0x00,
         0x00,
         {0x01, 0x04, 0x07, 0x00, 0xFF}},
        {"setPreset",
         [](PtzProtocol &p, int n) { return p.setPresetCmd(n); },
         true,
         0x03,
         0x00,
         kPreset,
         {0x01, 0x04, 0x3F, 0x01, kPreset, 0xFF}},
        {"gotoPreset",
         [](PtzProtocol &p, int n) { return p.gotoPresetCmd(n); },
         true,
         0x07,
         0x00,
         kPreset,
         {0x01, 0x04, 0x3F, 0x02, kPreset, 0xFF}},
    };
    return table;
}

// 300 does not fit a byte and must come out as 0x2C (300 - 256 = 44); 255 is the largest value
// that survives unchanged. In VISCA the addresses 10, 255 and 300 lead to 0x8A, 0x7F and 0xAC.
const int kAddresses[] = {1, 2, 10, 255, 300};
const int kPresets[] = {0, 1, 5, 255, 300};

// Also works for negative values: low(1 - 0x80) is low(-127), which is 0x81.
uint8_t low(int v)
{
    return static_cast<uint8_t>(v & 0xFF);
}

// Comparing frames as text makes a failure print readable bytes.
std::string hex(const Bytes &b)
{
    std::string s;
    // Exactly two digits, a space and the terminating zero.
    char buf[4];
    for (uint8_t v : b) {
        std::snprintf(buf, sizeof buf, "%02X ", v);
        s += buf;
    }
    return s;
}

// Derives the expected frame from the table alone, without the builder. Going to preset 300 at
// address 1 ends in 01 + 07 + 2C = 34.
Bytes pelcoD(const Command &c, int address, int preset)
{
    uint8_t d2 = c.pelcoData2 == kPreset ? low(preset) : c.pelcoData2;
    Bytes f = {0xFF, low(address), 0x00, c.pelcoCommand, c.pelcoData1, d2};
    // The operands are promoted to int, so the sum can exceed 255 before low cuts it.
    f.push_back(low(f[1] + f[2] + f[3] + f[4] + f[5]));
    return f;
}

Bytes pelcoP(const Command &c, int address, int preset)
{
    uint8_t d4 = c.pelcoData2 == kPreset ? low(preset) : c.pelcoData2;
    Bytes f = {0xA0, low(address - 1), 0x00, c.pelcoCommand, c.pelcoData1, d4, 0xAF};
    // Computed before the check byte is appended, so it covers the first seven bytes only.
    uint8_t x = 0;
    for (uint8_t v : f)
        x ^= v;
    f.push_back(x);
    return f;
}

// Replaces the marker wherever it stands in the body: setting preset 5 at address 1 gives 81 01 04
// 3F 01 05 FF.
Bytes visca(const Command &c, int address, int preset)
{
    Bytes f = {low(address - 0x80)};
    for (uint8_t v : c.visca)
        f.push_back(v == kPreset ? low(preset) : v);
    return f;
}

// A new builder for each frame keeps the cases independent; reuse is tested separately below.
template <typename Builder> Bytes build(const Command &c, int address, int preset)
{
    Builder b;
    b.setAddress(address);
    return c.call(b, preset);
}

} // namespace

// Each frame against the layout, and the checksum rule of each protocol as a
// property of the produced bytes themselves.
TEST(PtzProtocolTest, EveryCommandAddressAndPresetIsByteExact)
{
    for (const Command &c : commands()) {
        for (int address : kAddresses) {
            for (int preset : kPresets) {
                // Commands without a preset run once per address. That leaves 8 x 5 + 2 x 5 x 5 =
                // 90 frames for each builder.
                if (!c.usesPreset && preset != kPresets[0])
                    continue;
                SCOPED_TRACE(std::string(c.name) + " address " + std::to_string(address) +
                             " preset " + std::to_string(preset));

                Bytes d = build<Protocol_D>(c, address, preset);
                EXPECT_EQ(hex(d), hex(pelcoD(c, address, preset)));
                // Stops the test before the indexes below could run past a short frame.
                ASSERT_EQ(d.size(), 7u);
                EXPECT_EQ(d[0], 0xFF);
                EXPECT_EQ(d[6], low(d[1] + d[2] + d[3] + d[4] + d[5])) << "Pelco-D sum";

                Bytes p = build<Protocol_P>(c, address, preset);
                EXPECT_EQ(hex(p), hex(pelcoP(c, address, preset)));
                ASSERT_EQ(p.size(), 8u);
                // The last byte is the XOR of the other seven, so including it cancels everything
                // to 0.
                uint8_t x = 0;
                for (uint8_t v : p)
                    x ^= v;
                EXPECT_EQ(x, 0) << "Pelco-P: the XOR of all eight bytes is 0";
                EXPECT_EQ(p[0], 0xA0);
                EXPECT_EQ(p[6], 0xAF);

                Bytes v = build<Protocol_Visca>(c, address, preset);
                EXPECT_EQ(hex(v), hex(visca(c, address, preset)));
                // Address byte plus body: 1 + 6 for presets, 1 + 8 for pan and tilt, 1 + 5 for
                // zoom.
                EXPECT_EQ(v.size(), c.usesPreset ? 7u : (c.visca.size() == 8 ? 9u : 6u));
                EXPECT_EQ(v.back(), 0xFF) << "VISCA terminator";
                // Applies to 1, 2 and 10 here; a larger address such as 255 changes the high half
                // as well.
                if (address >= 0 && address <= 15) {
                    EXPECT_EQ(v[0] & 0xF0, 0x80) << "VISCA address byte 8x";
                }
            }
        }
    }
}

// The published vectors, written out by hand.
TEST(PtzProtocolTest, KnownFrames)
{
    struct Case
    {
        const char *what;
        Bytes got;
        Bytes want;
    };
    // Each call creates a builder of its own, and the frame it returns does not depend on it
    // afterwards.
    auto d = [](int address) {
        auto b = std::make_shared<Protocol_D>();
        b->setAddress(address);
        return b;
    };
    auto p = [](int address) {
        auto b = std::make_shared<Protocol_P>();
        b->setAddress(address);
        return b;
    };
    // These two never receive an address, so their rows fix what a new builder sends.
    Protocol_Visca viscaUnset;
    Protocol_P pelcoPUnset;
    auto visca0 = std::make_shared<Protocol_Visca>();
    visca0->setAddress(0);
    const std::vector<Case> cases = {
        {"D up 1", d(1)->ptzUpCmd(), {0xFF, 0x01, 0x00, 0x08, 0x00, 0x10, 0x19}},
        {"D stop 1", d(1)->ptzStopCmd(), {0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01}},
        {"D goto 1", d(1)->gotoPresetCmd(1), {0xFF, 0x01, 0x00, 0x07, 0x00, 0x01, 0x09}},
        {"D left 2", d(2)->ptzLeftCmd(), {0xFF, 0x02, 0x00, 0x04, 0x10, 0x00, 0x16}},
        {"D up 300", d(300)->ptzUpCmd(), {0xFF, 0x2C, 0x00, 0x08, 0x00, 0x10, 0x44}},
        {"P up 1", p(1)->ptzUpCmd(), {0xA0, 0x00, 0x00, 0x08, 0x00, 0x10, 0xAF, 0x17}},
        {"P stop 1", p(1)->ptzStopCmd(), {0xA0, 0x00, 0x00, 0x00, 0x00, 0x00, 0xAF, 0x0F}},
        {"P goto 1", p(1)->gotoPresetCmd(1), {0xA0, 0x00, 0x00, 0x07, 0x00, 0x01, 0xAF, 0x09}},
        {"P set 300", p(1)->setPresetCmd(300), {0xA0, 0x00, 0x00, 0x03, 0x00, 0x2C, 0xAF, 0x20}},
        {"P unset", pelcoPUnset.ptzStopCmd(), {0xA0, 0x01, 0x00, 0x00, 0x00, 0x00, 0xAF, 0x0E}},
        {"V up unset",
         viscaUnset.ptzUpCmd(),
         {0x81, 0x01, 0x06, 0x01, 0x05, 0x05, 0x03, 0x01, 0xFF}},
        {"V zoom stop", viscaUnset.zoomStopCmd(), {0x81, 0x01, 0x04, 0x07, 0x00, 0xFF}},
        {"V set 5", viscaUnset.setPresetCmd(5), {0x81, 0x01, 0x04, 0x3F, 0x01, 0x05, 0xFF}},
        {"V address 0", visca0->zoomInCmd(), {0x80, 0x01, 0x04, 0x07, 0x02, 0xFF}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(hex(c.got), hex(c.want)) << c.what;
}

// A builder is reused: a preset frame must leave nothing behind in the next
// frame, and the same call gives the same bytes.
TEST(PtzProtocolTest, ReusedBuilderKeepsNoState)
{
    Protocol_D d;
    d.setAddress(7);
    Protocol_P p;
    p.setAddress(7);
    // Only the Pelco builders reuse a member buffer; Protocol_Visca fills a new vector for each
    // frame.
    PtzProtocol *builders[] = {&d, &p};
    for (PtzProtocol *b : builders) {
        const Bytes up = b->ptzUpCmd();
        EXPECT_EQ(b->ptzUpCmd(), up);
        // Leaves 0x42 in the last data byte, where up must put 0x10 again.
        b->setPresetCmd(0x42);
        EXPECT_EQ(b->ptzUpCmd(), up);
        EXPECT_EQ(b->zoomStopCmd(), b->ptzStopCmd()) << "Pelco zoom stop is the stop frame";
    }
}
