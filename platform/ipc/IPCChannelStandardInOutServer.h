#pragma once

#include "platform/ipc/IPCChannel.h"

#include <QObject>

#include <memory>

#include "quenloripc_export.h"

// The meeting program's end on its own standard streams. Open reads
// standard input, reassembles frames across reads and hands each to the
// listener; end of input (or a failed read) ends it with one
// OnChannelClosed. Send hands each frame to the private copy of standard
// output (StdInOutHelper: written at once where the pipe takes it whole,
// else queued for its writer thread) and returns at once, false once the
// channel to a host that stopped reading has been dropped. The destructor
// gives queued frames a short while to reach the host.
//
// Threads: opened on a thread that runs a Qt event loop, the input is read
// there and the listener is called on that thread, so that a frame and its
// answer cross no other thread; otherwise a reader thread of its own reads
// it and calls the listener. Close and the destructor stop the reading (the
// reader thread woken through a pipe of its own and waited for), so no call
// reaches the listener once either returns; on the loop's thread both must
// be called there.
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
