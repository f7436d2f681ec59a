/*
 * Lets a test act as the host for both directions of message traffic: requests are recorded and
 * answered on the spot, while notices go out through the process's signal. A push itself records
 * nothing as sent. The config only lends the bus and address book it was given, so both must
 * outlive its users.
 */
#pragma once

#include "messages/RMessage_t.h"
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/RQtProcess.h"

#include <QString>

#include <functional>
#include <map>
#include <string>
#include <vector>

// A message process that records what is sent, answers by endpoint from a
// script, and pushes messages to its receivers like the host's bus.
class FakeBus : public RQtProcess
{
public:
    QString sendMessage(const std::string &message) override
    {
        slothjson::RMessage_t envelope;
        slothjson::load_from_string(message, envelope);
        // Recorded before the lookup, so a request with no scripted reply still counts; its sender
        // gets a null string.
        sent.push_back(envelope);
        auto it = replies.find(envelope.header.endpoint);
        return it == replies.end() ? QString() : QString::fromStdString(it->second(envelope));
    }

    void push(const std::string &endpoint, const std::string &data, const std::string &from = "app",
              int action = 1)
    {
        slothjson::RMessage_t envelope;
        envelope.header.endpoint = endpoint;
        envelope.header.from = from;
        envelope.header.action = action;
        envelope.data = data;
        std::string text;
        slothjson::dump_to_string(envelope, text);
        // Receivers connected directly run before this returns, so a test can check their effect
        // on its next line.
        Q_EMIT messageReceived(text);
    }

    std::vector<slothjson::RMessage_t> sentTo(const std::string &endpoint) const
    {
        std::vector<slothjson::RMessage_t> out;
        for (const auto &m : sent)
            if (m.header.endpoint == endpoint)
                out.push_back(m);
        return out;
    }

    std::vector<slothjson::RMessage_t> sent;
    // The returned text goes back unchanged, so a script whose caller expects an envelope must
    // build one.
    std::map<std::string, std::function<std::string(const slothjson::RMessage_t &)>> replies;
};

class FakeConfig : public RPluginConfig
{
public:
    explicit FakeConfig(RQtProcess *process,
                        Zq::RAppBusiness::RRtcAddressBookInterface *book = nullptr)
        : m_process(process)
        , m_book(book)
    {}
    ~FakeConfig() override = default;
    RQtProcess *messageProcess() override { return m_process; }
    Zq::RAppBusiness::RRtcAddressBookInterface *addressBookInterface() override { return m_book; }

private:
    RQtProcess *m_process;
    Zq::RAppBusiness::RRtcAddressBookInterface *m_book;
};
