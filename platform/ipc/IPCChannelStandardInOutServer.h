#pragma once

#include "platform/ipc/IPCChannel.h"

#include <QObject>

#include <memory>

#include "quenloripc_export.h"

// The meeting program's end on its own standard streams. Open starts a
// reader thread on standard input, which reassembles frames across reads
// and hands each to the listener; end of input (or a failed read) ends it
// with one OnChannelClosed. Send queues each frame for the writer thread of
// the private copy of standard output (StdInOutHelper) and returns at once,
// false once the channel to a host that stopped reading has been dropped.
// The destructor gives queued frames a short while to reach the host.
//
// Threads: the listener is called on the reader thread. Close and the
// destructor wake the reader through a pipe of its own and wait for it, so
// no call reaches the listener once either returns.
class QUENLORIPC_EXPORT IPCChannelStandardInOutServer : public QObject, public IPCChannel
{
    Q_OBJECT
public:
    explicit IPCChannelStandardInOutServer(QObject *parent = nullptr);
    ~IPCChannelStandardInOutServer() override;

    // Reads `inputFd` instead of standard input (tests); before Open.
    void setInputFd(int inputFd);

    bool Send(const IPCMessage &message) override;
    bool Open(const QString &target) override;
    void Close() override;
    void setListener(IPCListener *listener) override;

    class Reader;

private:
    std::shared_ptr<Reader> m_reader;
};
