// The framed transport against a scripted peer on 127.0.0.1: the header it sends, frames that
// arrive in pieces, headers to skip and the start codes found again, lengths of -1, 0, above
// the slot and above 4 MiB, the ring full and a slot held while it is read, and closing while
// a frame is half-way or a reader waits.

#include "nativehelpers/yastrel/CTCPTransport.h"
#include "nativehelpers/yastrel/tests/YastrelPeer.h"

#include <gtest/gtest.h>

#include <string>

using namespace yastrel;
using namespace yastreltest;

namespace {

struct Link
{
    explicit Link(int slotSize = 1024 * 1024, int slotCount = 16)
        : transport(slotSize, slotCount)
    {
        opened = transport.Open("127.0.0.1", peer.port(), 5);
        accepted = peer.accept();
    }
    Bytes read()
    {
        uint8_t *p = nullptr;
        int n = 0;
        const int r = transport.FrameRead(&p, &n);
        if (r <= 0)
            return Bytes();
        return Bytes(p, p + n);
    }
    Peer peer;
    CTCPTransport transport;
    int opened = -1;
    bool accepted = false;
};

Bytes text(const std::string &s)
{
    return Bytes(s.begin(), s.end());
}

} // namespace

TEST(YastrelTransport, FrameWriteSendsHeaderAndPayload)
{
    Link l;
    ASSERT_EQ(0, l.opened);
    ASSERT_TRUE(l.accepted);
    EXPECT_EQ(1, l.transport.state());
    const Bytes payload = text("twenty-four bytes here!!");
    ASSERT_EQ(24u, payload.size());
    EXPECT_EQ(24, l.transport.FrameWrite(payload.data(), 24));
    Bytes wire(40);
    ASSERT_TRUE(l.peer.readExactly(wire.data(), 40));
    EXPECT_EQ(header(24), Bytes(wire.begin(), wire.begin() + 16));
    EXPECT_EQ(payload, Bytes(wire.begin() + 16, wire.end()));
    // Too big for the send buffer: refused, nothing sent.
    Bytes big(CTCPTransport::kBufferSize - 15);
    EXPECT_EQ(-2, l.transport.FrameWrite(big.data(), int(big.size())));
    EXPECT_EQ(0, l.transport.FrameWrite(nullptr, 0));
    Bytes empty(16);
    ASSERT_TRUE(l.peer.readExactly(empty.data(), 16));
    EXPECT_EQ(header(0), empty);
}

TEST(YastrelTransport, PiecesSkippedHeadersAndEmptyLengths)
{
    struct Case
    {
        const char *what;
        std::vector<Bytes> chunks; // sent one after the other
        std::vector<Bytes> frames; // what the reader gets
        int skipped;
    };
    const Bytes a = text("alpha"), b = text("bravo-bravo");
    const Bytes fa = frame(a), fb = frame(b);
    const Case cases[] = {
        {"whole frames", {fa, fb}, {a, b}, 0},
        {"header and payload in pieces",
         {Bytes(fa.begin(), fa.begin() + 3), Bytes(fa.begin() + 3, fa.begin() + 17),
          Bytes(fa.begin() + 17, fa.end())},
         {a},
         0},
        {"sixteen bytes of junk", {Bytes(16, 0x11), fa}, {a}, 1},
        {"junk that is not a header's length", {Bytes(5, 0x22), fa, fb}, {a, b}, 1},
        {"first start code alone", {words({0x55555555u, 7, 7, 7}), fa}, {a}, 1},
        {"length 0", {header(0), fa}, {a}, 0},
        {"length -1", {header(-1), fb}, {b}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Link l;
        ASSERT_EQ(0, l.opened);
        ASSERT_TRUE(l.accepted);
        for (const Bytes &chunk : c.chunks) {
            l.peer.send(chunk);
            std::this_thread::yield();
        }
        for (const Bytes &want : c.frames)
            EXPECT_EQ(want, l.read());
        EXPECT_EQ(c.skipped, l.transport.skippedHeaders());
    }
}

TEST(YastrelTransport, LengthsBeyondTheSlotOrTheBufferDropTheConnection)
{
    struct Case
    {
        const char *what;
        int slotSize;
        int32_t length;
    } cases[] = {
        {"4 MiB + 1", 8 * 1024 * 1024, 4 * 1024 * 1024 + 1},
        {"slot size + 1", 1024 * 1024, 1024 * 1024 + 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Link l(c.slotSize, 4);
        ASSERT_EQ(0, l.opened);
        ASSERT_TRUE(l.accepted);
        l.peer.send(header(c.length));
        l.peer.send(Bytes(64, 0x33));
        uint8_t *p = nullptr;
        int n = 0;
        EXPECT_EQ(-11, l.transport.FrameRead(&p, &n));
        EXPECT_EQ(2, l.transport.state());
        EXPECT_EQ(-4, l.transport.FrameWrite("x", 1));
        EXPECT_EQ(0, l.transport.Close());
        EXPECT_EQ(0, l.transport.state());
    }
    // A frame of exactly the slot size is kept.
    Link l(1024, 4);
    ASSERT_EQ(0, l.opened);
    ASSERT_TRUE(l.accepted);
    l.peer.sendFrame(Bytes(1024, 0x44));
    EXPECT_EQ(Bytes(1024, 0x44), l.read());
}

TEST(YastrelTransport, TheRingFullDropsTheNewestAndAHeldSlotIsNotRefilled)
{
    Link l(64, 16);
    ASSERT_EQ(0, l.opened);
    ASSERT_TRUE(l.accepted);
    for (int i = 0; i < 17; ++i)
        l.peer.sendFrame(Bytes(8, uint8_t(i)));
    ASSERT_TRUE(eventually([&] { return l.transport.droppedFrames() == 1; }));
    // The first frame is read and held: the slot under it must not be written.
    uint8_t *held = nullptr;
    int n = 0;
    ASSERT_EQ(8, l.transport.FrameRead(&held, &n));
    EXPECT_EQ(Bytes(8, 0), Bytes(held, held + 8));
    l.peer.sendFrame(Bytes(8, 100)); // fills nothing: the fifteen others and the held one
    ASSERT_TRUE(eventually([&] { return l.transport.droppedFrames() == 2; }));
    EXPECT_EQ(Bytes(8, 0), Bytes(held, held + 8));
    for (int i = 1; i < 16; ++i)
        EXPECT_EQ(Bytes(8, uint8_t(i)), l.read()) << i;
    // Frames go on after the ring drained.
    l.peer.sendFrame(Bytes(3, 200));
    EXPECT_EQ(Bytes(3, 200), l.read());
}

TEST(YastrelTransport, CloseMidFrameAndAWaitingReader)
{
    Link l;
    ASSERT_EQ(0, l.opened);
    ASSERT_TRUE(l.accepted);
    std::atomic<int> result{1};
    std::thread reader([&] {
        uint8_t *p = nullptr;
        int n = 0;
        result = l.transport.FrameRead(&p, &n);
    });
    Bytes half = frame(Bytes(1000, 0x55));
    half.resize(16 + 500);
    l.peer.send(half);
    std::thread writer([&] {
        for (int i = 0; i < 200; ++i)
            l.transport.FrameWrite("ping", 4);
    });
    EXPECT_EQ(0, l.transport.Close());
    reader.join();
    writer.join();
    EXPECT_TRUE(result == -11 || result == -4) << result;
    EXPECT_EQ(0, l.transport.state());
    EXPECT_EQ(-4, l.transport.Close());
    uint8_t *p = nullptr;
    int n = 0;
    EXPECT_EQ(-4, l.transport.FrameRead(&p, &n));
}

TEST(YastrelTransport, ThePeerClosingWakesTheReader)
{
    Link l;
    ASSERT_EQ(0, l.opened);
    ASSERT_TRUE(l.accepted);
    std::atomic<int> result{1};
    std::thread reader([&] {
        uint8_t *p = nullptr;
        int n = 0;
        result = l.transport.FrameRead(&p, &n);
    });
    l.peer.close();
    reader.join();
    EXPECT_EQ(-11, result.load());
    EXPECT_EQ(0, l.transport.Close());
}

TEST(YastrelTransport, OpenRefusalsAndListenOnThisMachine)
{
    CTCPTransport t(1024, 4);
    // Nothing listens on a port just given back by the system.
    int free = 0;
    {
        Peer probe;
        free = probe.port();
    }
    EXPECT_EQ(-4, t.Open("127.0.0.1", free, 1));
    EXPECT_EQ(-4, t.Open("not an address", 21011, 1));
    EXPECT_EQ(-4, t.Close());

    // Listening without an address takes 127.0.0.1.
    int port = 0;
    {
        Peer probe;
        port = probe.port();
    }
    std::atomic<int> listened{1};
    std::thread server([&] { listened = t.Listen(nullptr, port, 30); });
    int fd = -1;
    ASSERT_TRUE(eventually([&] {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(uint16_t(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0)
            return true;
        ::close(fd);
        return false;
    }));
    server.join();
    ASSERT_EQ(0, listened.load());
    EXPECT_EQ("127.0.0.1:" + std::to_string(port), t.boundAddress());
    EXPECT_EQ(-5, t.Open("127.0.0.1", port, 1)); // the other role exists
    const Bytes f = frame(text("hello"));
    ASSERT_EQ(ssize_t(f.size()), ::send(fd, f.data(), f.size(), 0));
    uint8_t *p = nullptr;
    int n = 0;
    ASSERT_EQ(5, t.FrameRead(&p, &n));
    EXPECT_EQ(text("hello"), Bytes(p, p + n));
    EXPECT_EQ(3, t.FrameWrite("abc", 3));
    EXPECT_EQ(0, t.Close());
    ::close(fd);
}

TEST(YastrelTransport, OneMebibyteFramesBothWays)
{
    Link l;
    ASSERT_EQ(0, l.opened);
    ASSERT_TRUE(l.accepted);
    Bytes big(1024 * 1024);
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = uint8_t(i * 7);
    std::thread send(
        [&] { EXPECT_EQ(int(big.size()), l.transport.FrameWrite(big.data(), int(big.size()))); });
    Bytes got;
    ASSERT_TRUE(l.peer.readFrame(got));
    send.join();
    EXPECT_EQ(big, got);
    l.peer.sendFrame(big);
    EXPECT_EQ(big, l.read());
}
