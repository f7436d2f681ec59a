#include "platform/plugincore/RDaveVOClientChannel.h"

#include "platform/corelib/RLog.h"
#include "platform/ipc/IPCChannelQt.h"
#include "platform/ipc/IPCChannelQtProxyClient.h"
#include "platform/ipc/IPCChannelStandardInOutClient.h"
#include "platform/ipc/IPCSerialize.h"
#include "platform/tls/RTlsPolicy.h"

#include <QProcessEnvironment>
#include <QTimer>

#include <algorithm>

RDaveVOClientChannel::RDaveVOClientChannel(const QString &program, Sink sink)
{
    // Made on any thread and moved to the GUI thread: the checker's owner is
    // the first thread that uses the channel, the GUI thread.
    m_program = program;
    m_sink = std::move(sink);
    m_joinTimer = new QTimer(this);
    m_joinTimer->setSingleShot(true);
    m_joinTimer->setInterval(60000);
    connect(m_joinTimer, &QTimer::timeout, this, [this] {
        ZQ_RUN_ON(m_gui);
        rtraceLog(3, "RDaveVOClient: the meeting program did not answer the join");
        m_joinsWaiting = 0;
        if (m_sink.onJoinTimedOut)
            m_sink.onJoinTimedOut();
    });
}

RDaveVOClientChannel::~RDaveVOClientChannel()
{
    ZQ_RUN_ON(m_gui);
    // The channel's end closes the program's input and ends its own child
    // (by process id) if it does not leave.
    delete m_channel;
    m_channel = nullptr;
}

void RDaveVOClientChannel::setProgram(const QString &program)
{
    ZQ_RUN_ON(m_gui);
    m_program = program;
}

void RDaveVOClientChannel::setJoinTimeout(int milliseconds)
{
    ZQ_RUN_ON(m_gui);
    m_joinTimer->setInterval(milliseconds);
}

qint64 RDaveVOClientChannel::processId() const
{
    ZQ_RUN_ON(m_gui);
    auto *proxy = qobject_cast<IPCChannelQtProxyClient *>(m_channel);
    auto *inner = proxy ? dynamic_cast<IPCChannelStandardInOutClient *>(proxy->channel()) : nullptr;
    return inner ? inner->processId() : 0;
}

void RDaveVOClientChannel::start()
{
    ZQ_RUN_ON(m_gui);
    m_channel = IPCChannelQt::CreateClient(IPCChannelHandle());
    m_running = false;
    m_setUpSent.clear();
    connect(m_channel, &IPCChannelQt::signal_ChannelConnected, this, [this] {
        ZQ_RUN_ON(m_gui);
        m_running = true;
        rtraceLog(2, "RDaveVOClient: the meeting program runs (pid {0})", processId());
        flush();
    });
    connect(m_channel, &IPCChannelQt::signal_MessageReceived, this,
            &RDaveVOClientChannel::onMessage);
    connect(m_channel, &IPCChannelQt::signal_ChannelError, this, &RDaveVOClientChannel::onError);
    connect(m_channel, &IPCChannelQt::signal_ChannelClosed, this, &RDaveVOClientChannel::onClosed);
    // The program trusts what this program trusts (a local service's CA).
    if (auto *proxy = qobject_cast<IPCChannelQtProxyClient *>(m_channel)) {
        if (auto *inner = dynamic_cast<IPCChannelStandardInOutClient *>(proxy->channel())) {
            QProcessEnvironment extra;
            const std::string ca = Zq::Tls::extraCaFile();
            if (!ca.empty())
                extra.insert(QStringLiteral("QUENLOR_EXTRA_CA_FILE"), QString::fromStdString(ca));
            inner->setExtraEnvironment(extra);
        }
    }
    rtraceLog(2, "RDaveVOClient: starting the meeting program {0}", m_program.toStdString());
    m_channel->Open(m_program);
}

void RDaveVOClientChannel::send(const QStringList &setUp, const QString &payload, bool join)
{
    ZQ_RUN_ON(m_gui);
    if (!m_channel)
        start();
    if (setUp != m_setUpSent) {
        m_pending += setUp;
        m_setUpSent = setUp;
    }
    m_pending.append(payload);
    if (join) {
        ++m_joinsWaiting;
        m_joinTimer->start();
    }
    if (m_running)
        flush();
}

void RDaveVOClientChannel::sendIfRunning(const QString &payload)
{
    ZQ_RUN_ON(m_gui);
    if (!m_channel)
        return;
    m_pending.append(payload);
    if (m_running)
        flush();
}

void RDaveVOClientChannel::flush()
{
    ZQ_RUN_ON(m_gui);
    for (const QString &payload : m_pending)
        m_channel->Send(IPCMessage(payload));
    m_pending.clear();
}

void RDaveVOClientChannel::onMessage(const IPCMessage &message)
{
    ZQ_RUN_ON(m_gui);
    for (const QString &payload : IPCMessage::decodeMessage(message.message())) {
        QString type;
        QJsonObject content;
        IPCSerialize::fromJsonString(payload.trimmed(), type, content);
        if (type.isEmpty()) {
            rtraceLog(3, "RDaveVOClient: a reply of {0} characters that does not read ignored",
                      payload.size());
            continue;
        }
        if (type == IPCSerialize::KEY_JOINMEETINGCB) {
            m_joinsWaiting = std::max(0, m_joinsWaiting - 1);
            if (m_joinsWaiting > 0)
                m_joinTimer->start();
            else
                m_joinTimer->stop();
        }
        if (type == IPCSerialize::KEY_JOINMEETINGWAITINGCB) {
            // The program's password window is open: the join is not lost
            // however long the user takes, so its time-out waits with it.
            bool waiting = false;
            IPCSerialize::fromJsonString(content, waiting);
            if (waiting) {
                rtraceLog(2, "RDaveVOClient: the join waits for the user; its time-out held");
                m_joinTimer->stop();
            } else if (m_joinsWaiting > 0) {
                rtraceLog(2, "RDaveVOClient: the join goes on; its time-out runs again");
                m_joinTimer->start();
            }
            continue;
        }
        if (m_sink.onReply)
            m_sink.onReply(type, content);
    }
}

void RDaveVOClientChannel::drop()
{
    ZQ_RUN_ON(m_gui);
    m_joinTimer->stop();
    m_joinsWaiting = 0;
    m_running = false;
    m_pending.clear();
    m_setUpSent.clear();
    if (m_channel) {
        m_channel->disconnect(this);
        m_channel->deleteLater();
        m_channel = nullptr;
    }
}

void RDaveVOClientChannel::onError(int code)
{
    ZQ_RUN_ON(m_gui);
    rtraceLog(3, "RDaveVOClient: the meeting program ended or did not start, code {0}", code);
    drop();
    if (m_sink.onEnded)
        m_sink.onEnded(code);
}

void RDaveVOClientChannel::onClosed()
{
    ZQ_RUN_ON(m_gui);
    drop();
}

void RDaveVOClientChannel::quit()
{
    ZQ_RUN_ON(m_gui);
    if (!m_channel)
        return;
    if (m_running)
        m_channel->Send(IPCMessage(IPCSerialize::toJosonString(IPCSerialize::KEY_QUITMODULE)));
    m_channel->Close();
}
