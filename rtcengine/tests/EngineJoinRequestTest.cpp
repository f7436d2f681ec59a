// The conference join request: the own mapped address it carries when a
// STUN server is known, and the marks of the last conference it clears.

#include "rtcengine/tests/EngineSceneFixture.h"

#include "platform/mediasdk/EmvarinLoopback.h"

#include <cstring>

using namespace scenes;

namespace {

std::string replyWithStun()
{
    std::string reply = joinReply();
    const std::string none = R"("stServer": [])";
    const size_t at = reply.find(none);
    if (at != std::string::npos)
        reply.replace(at, none.size(), R"("stServer": ["127.0.0.1:3478"])");
    return reply;
}

EmvP2pEntry ipv4Entry(uint32_t ip, uint16_t port)
{
    EmvP2pEntry e{};
    e.ip = ip;
    e.port = port;
    e.type = 1;
    return e;
}

} // namespace

TEST(EngineJoinRequest, TheOwnMappedAddressGoesWithTheRequestWhenAStunServerIsKnown)
{
    struct Case
    {
        const char *name;
        bool stun;
        EmvP2pEntry mapped;
        EmvP2pEntry seen;
        int wantQueries;      // the media SDK asked for the address
        int wantSleptMs;      // between the attempts
        std::string wantAddr; // empty: no mapped address sent
        int wantPort;
        std::string wantStun;
    };
    const Case cases[] = {
        {"mapped and seen addresses", true, ipv4Entry(0x01020304, 5000),
         ipv4Entry(0x05060708, 6000), 1, 0, "1.2.3.4", 5000, "5.6.7.8"},
        {"an IPv4 address of 0 counts as none", true, ipv4Entry(0, 5000),
         ipv4Entry(0x05060708, 6000), 1, 0, "", 0, ""},
        {"no address after three attempts", true, EmvP2pEntry{}, EmvP2pEntry{}, 3, 400, "", 0, ""},
        {"no STUN server: nothing asked", false, ipv4Entry(0x01020304, 5000),
         ipv4Entry(0x05060708, 6000), 0, 0, "", 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EmvP2pAddress p2p{};
        p2p.entries[0] = c.mapped;
        p2p.entries[1] = c.seen;
        emvarin::setP2pAddress(p2p);
        Meeting m(c.stun ? replyWithStun() : joinReply());
        ASSERT_TRUE(m.ready());
        std::atomic<int> slept{0};
        m.wc->SetSleeper([&slept](int ms) { slept += ms; });
        m.wc->skipAssistRelease = true;
        m.wc->ownIsCoHost = true;
        emvarin::clearCalls();
        joinAndAdmit(m);
        EXPECT_EQ(static_cast<int>(emvarin::callsNamed("GetP2pAddress").size()), c.wantQueries);
        EXPECT_EQ(slept.load(), c.wantSleptMs);
        std::vector<IFOSTREL::LoopbackCommand> requests;
        for (const auto &cmd : m.mc->commands())
            if (cmd.name == "ReqJoinConf")
                requests.push_back(cmd);
        ASSERT_EQ(requests.size(), 1u);
        const IFOSTREL::LoopbackCommand &r = requests[0];
        EXPECT_EQ(r.num("mappedAddrs"), c.wantAddr.empty() ? 0 : 1);
        if (!c.wantAddr.empty()) {
            EXPECT_EQ(r.str("mapped"), c.wantAddr);
            EXPECT_EQ(r.num("mappedPort"), c.wantPort);
            EXPECT_EQ(r.num("stunKind"), 4);
            EXPECT_EQ(r.str("stun"), c.wantStun);
            EXPECT_EQ(r.num("stunPort"), 6000);
        } else {
            EXPECT_EQ(r.num("stunKind"), 0);
        }
        EXPECT_FALSE(m.wc->skipAssistRelease.load()) << "a mark of the last conference";
        EXPECT_FALSE(m.wc->ownIsCoHost.load()) << "a mark of the last conference";
    }
    emvarin::setP2pAddress(EmvP2pAddress{});
}

// The conference join request carries the terminal's origin that the
// engine's configuration holds.
TEST(EngineJoinRequest, TheRequestCarriesTheTerminalsOrigin)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    m.wc->GetConfig()->fromtype = 2;
    joinAndAdmit(m);
    int requests = 0;
    for (const auto &cmd : m.mc->commands())
        if (cmd.name == "ReqJoinConf") {
            ++requests;
            EXPECT_EQ(cmd.num("fromtype"), 2);
        }
    EXPECT_EQ(requests, 1);
}
