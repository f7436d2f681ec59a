/*
 * Gives listener tests a fake bus that answers the server-info request with two hosts, one with a
 * port. A test builds its listener on config, then sends a message with playing, whose data page
 * can build.
 */
#pragma once

// The live-broadcast listener's surroundings: a bus whose program answers
// the service's hosts, and playing-status messages as the live list sends
// them.
#include "messages/RServerDomainInfo_t.h"
#include "plugins/home/tests/FakeBus.h"

#include <gtest/gtest.h>

#include <string>

template <typename T> inline std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

struct RemboltListener : ::testing::Test
{
    FakeBus bus;
    // Declared after the bus because it takes its address.
    FakeConfig config{&bus};
    void SetUp() override
    {
        slothjson::RServerDomainInfo_t server;
        server.domain_info = "meet.example.com";
        server.server_info.addr = "media.example.com:8443";
        const std::string answer = json(server);
        bus.replies["rrazuvoda:rapp:action:serverinfo"] = [answer](const slothjson::RMessage_t &) {
            return answer;
        };
    }
    // Another sender name exercises the listener's check, which ignores messages not from
    // "livelistplugin".
    void playing(const std::string &data, const std::string &from = "livelistplugin")
    {
        bus.push("rrazuvoda:live:lives:id:playing_status", data, from, 1);
    }
};

// The address is inserted without escaping, so it must not hold quotes or backslashes.
inline std::string page(const char *address)
{
    return std::string(R"({"kvalue":")") + address + R"(","vvalue":1})";
}
