// Serves the channel's server end on its standard streams: every payload
// comes back as a frame "echo:" + payload; the payload "printf" makes it
// write a line to descriptor 1 the ordinary way first. The first echo the
// channel refuses writes "send refused" to standard error, a channel error
// "channel error <code>". At the end of its input it writes "closed" to
// standard error and exits 0. With
// ECHO_CHILD_LOG set, its trace log is written in that folder.
//
// With "--host <program>" it is a host instead: it starts the program on
// the host's end of the channel, writes the program's process id to
// standard output, drops its end and returns from main.
#include "platform/corelib/RLog.h"
#include "platform/ipc/IPCChannelQt.h"
#include "platform/ipc/IPCChannelStandardInOutClient.h"
#include "platform/ipc/IPCListener.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

int host(const QString &program)
{
    struct Started : IPCListener
    {
        QEventLoop loop;
        bool started = false;
        bool OnMessageReceived(const IPCMessage &) override { return true; }
        void OnChannelConnected() override
        {
            started = true;
            loop.quit();
        }
        void OnChannelError(int) override { loop.quit(); }
    } listener;
    auto *channel = new IPCChannelStandardInOutClient();
    channel->setListener(&listener);
    if (!channel->Open(program))
        return 2;
    if (!listener.started)
        listener.loop.exec();
    if (!listener.started)
        return 3;
    std::printf("%lld\n", static_cast<long long>(channel->processId()));
    std::fflush(stdout);
    delete channel;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && QLatin1String(argv[1]) == QLatin1String("--host"))
        return host(QString::fromLocal8Bit(argv[2]));
    if (const char *logs = std::getenv("ECHO_CHILD_LOG")) {
        Zq::RLog::init(logs);
        Zq::RLog::CreateTraceCache(0, 1, std::string());
    }
    IPCChannelQt *channel = IPCChannelQt::CreateServer(IPCChannelHandle());
    std::printf("stray printf line\n");
    std::fflush(stdout);
    std::cout << "stray cout line" << std::endl;
    QObject::connect(
        channel, &IPCChannelQt::signal_MessageReceived, &app,
        [channel](const IPCMessage &message) {
            for (const QString &payload : IPCMessage::decodeMessage(message.message())) {
                if (payload == QLatin1String("printf")) {
                    std::printf("stray line at a frame\n");
                    std::fflush(stdout);
                }
                // Refused once the host has left too much unread.
                static bool refused = false;
                if (!channel->Send(IPCMessage(QStringLiteral("echo:") + payload)) && !refused) {
                    refused = true;
                    std::fprintf(stderr, "send refused\n");
                }
            }
        },
        Qt::QueuedConnection);
    QObject::connect(channel, &IPCChannelQt::signal_ChannelError, &app,
                     [](int code) { std::fprintf(stderr, "channel error %d\n", code); });
    QObject::connect(
        channel, &IPCChannelQt::signal_ChannelClosed, &app,
        [] {
            std::fprintf(stderr, "closed\n");
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
    channel->Open(QString());
    const int code = app.exec();
    delete channel;
    return code;
}
