// libFuzzer target over the media player's standard input, from the pipe to
// the controller: the bytes are written to a pipe the player's receiving end
// reads (its reader thread, the frame reader), and every message it hands
// on reaches the controller's onMessageReceived and parseMessage, as in the
// program. The controller has no window here, so a "setplaylist" plays
// nothing: the input is read, never acted on. The messages must be the
// frames the frame reader finds in the same bytes, in order.
#include "platform/ipc/IPCFrameReader.h"
#include "platform/ipc/IPCMessage.h"
#include "programs/player/IMediaPlayerIpcServer.h"
#include "programs/player/MainManager.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <unistd.h>

namespace {

QCoreApplication *application()
{
    static int argc = 1;
    static char name[] = "PlayerInputFuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    return app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    application();
    static MainManager *manager = MainManager::instance(nullptr);
    // The default pipe buffer takes libFuzzer's inputs whole, so the writer
    // never waits for the reader.
    if (size > 60000)
        return 0;
    int fds[2];
    if (::pipe(fds) != 0)
        std::abort();
    const char *bytes = reinterpret_cast<const char *>(data);
    if (size > 0 && ::write(fds[1], bytes, size) != static_cast<ssize_t>(size))
        std::abort();
    ::close(fds[1]);

    QStringList received;
    QEventLoop loop;
    {
        IMediaPlayerIpcServer server;
        server.setInputFd(fds[0]);
        // As the controller connects them: queued onto this thread.
        QObject::connect(&server, &IMediaPlayerIpcServer::signal_MessageReceived, manager,
                         &MainManager::onMessageReceived, Qt::QueuedConnection);
        QObject::connect(
            &server, &IMediaPlayerIpcServer::signal_MessageReceived, &loop,
            [&received](const QString &message) { received << message; }, Qt::QueuedConnection);
        QObject::connect(&server, &IMediaPlayerIpcServer::signal_ChannelClosed, &loop,
                         &QEventLoop::quit, Qt::QueuedConnection);
        if (!server.start(QString()))
            std::abort();
        // The end of the pipe's input closes the channel, after its messages.
        loop.exec();
    }
    ::close(fds[0]);

    IPCFrameReader reader;
    const QStringList payloads = reader.feed(bytes, size);
    QStringList decoded;
    for (const QString &message : received)
        decoded += IPCMessage::decodeMessage(message);
    if (decoded != payloads)
        std::abort();
    return 0;
}
