#pragma once

// The host's side of a plug-in window in the fuzz targets over the plug-ins:
// the message process the host hands a plug-in (its bus), the plug-in
// configuration that names it, Qt's messages kept quiet, and the input cut
// into bus envelopes.

#include "messages/RMessage_t.h"
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/RQtProcess.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace {

class Bus : public RQtProcess
{
public:
    QString sendMessage(const std::string &message) override
    {
        slothjson::RMessage_t envelope;
        if (slothjson::load_from_string(message, envelope))
            sent.push_back(envelope);
        return QString();
    }
    void push(const std::string &text) { Q_EMIT messageReceived(text); }
    std::vector<slothjson::RMessage_t> sent;
};

class Config : public RPluginConfig
{
public:
    explicit Config(RQtProcess *process)
        : m_process(process)
    {}
    RQtProcess *messageProcess() override { return m_process; }
    Zq::RAppBusiness::RRtcAddressBookInterface *addressBookInterface() override { return nullptr; }

private:
    RQtProcess *m_process;
};

void quiet(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    // The offscreen platform opens neither windows to the front nor a
    // recording's play page in a browser.
    if (text == QLatin1String("This plugin does not support raise()") ||
        text.startsWith(QLatin1String("This plugin does not support QPlatformServices::openUrl")))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

// Whether a part of the input is an envelope as it stands: a JSON object
// that names its header. The envelope's reader takes any object (a bare
// record too, every member of the envelope missing): such a part is the
// record to wrap.
inline bool namesItsHeader(const std::string &part)
{
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(part));
    return doc.isObject() && doc.object().contains(QLatin1String("header"));
}

// The messages of the input, each a bus envelope's text: a part that is an
// envelope as it is, any other (a bare record, a text that is no JSON)
// wrapped as the data of an envelope of `wrapTopic`.
std::vector<std::string> messagesOf(const std::string &input, const char *wrapTopic,
                                    int wrapAction = 1)
{
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at <= input.size()) {
        std::size_t end = input.find('\0', at);
        if (end == std::string::npos)
            end = input.size();
        const std::string part = input.substr(at, end - at);
        at = end + 1;
        slothjson::RMessage_t envelope;
        if (namesItsHeader(part) && slothjson::load_from_string(part, envelope)) {
            out.push_back(part);
            continue;
        }
        envelope.header.endpoint = wrapTopic;
        envelope.header.action = wrapAction;
        envelope.data = part;
        std::string text;
        slothjson::dump_to_string(envelope, text);
        out.push_back(text);
    }
    return out;
}

} // namespace
