// libFuzzer target over the meeting client's channel as it reads the meeting
// program: the channel starts a stand-in program (a shell script that writes
// the input to its standard output and leaves) and reads its replies through
// the frame reader and the payload codec into its sink, until the program's
// end is reported. Every reply the sink hears has a type; the program's end
// is heard once.
//
// Input: the bytes the program writes.
#include "fuzz/support/FuzzScratch.h"
#include "platform/plugincore/RDaveVOClientChannel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QCoreApplication *app = nullptr;
QTemporaryDir *dir = nullptr;
QString program;
QString replies;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    app = new QCoreApplication(*argc, *argv);
    dir = new QTemporaryDir(QString::fromStdString(fuzzsupport::scratchDir()) +
                            QStringLiteral("/XXXXXX"));
    program = dir->filePath(QStringLiteral("meeting-program"));
    QFile script(program);
    if (!script.open(QIODevice::WriteOnly))
        std::abort();
    // The first byte of the host's request is read before the replies go
    // out, so that the request is in the pipe before the program leaves.
    script.write("#!/bin/sh\nhead -c 1 >/dev/null\nexec cat \"$0.replies\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    replies = program + QStringLiteral(".replies");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    {
        QFile file(replies);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    int ends = 0;
    RDaveVOClientChannel::Sink sink;
    sink.onReply = [](const QString &type, const QJsonObject &) {
        if (type.isEmpty())
            std::abort();
    };
    sink.onEnded = [&ends](int) { ++ends; };
    auto *channel = new RDaveVOClientChannel(program, sink);
    channel->send(QStringList(), QStringLiteral("{\"type\":\"joinMeeting\",\"content\":{}}"), true);
    // The program leaves once it has written: its end always comes. The
    // deadline only keeps a stuck run from waiting for ever (libFuzzer's own
    // time-out names it).
    const QDeadlineTimer deadline(20000);
    while (ends == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (ends != 1)
        std::abort();
    delete channel;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
