// Serves the channel's server end on its standard streams: every payload
// comes back as a frame "echo:" + payload; the payload "printf" makes it
// write a line to descriptor 1 the ordinary way first. The first echo the
// channel refuses writes "send refused" to standard error. At the end of its
// input it writes "closed" to standard error and exits 0.
#include "meetingui/ipc/IPCChannelQt.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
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
