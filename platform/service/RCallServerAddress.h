#pragma once

#include "quenlorservicelib_export.h"

#include <QString>

// The file in the service's data folder where the machine's call server
// leaves its address for the service's join answers ("127.0.0.1:<port>",
// then its pid), and the proof that the server still runs: the server holds
// a lock on that file for as long as it lives. The lock belongs to the open
// file (not to a pid, which the system may give to another process later) and
// the kernel drops it when the server ends however it ends, SIGKILL
// included; so a file left behind by a server that did not stop cleanly is
// seen as left behind, and a second server on the same folder finds the lock
// taken and refuses to start rather than overwrite the first one's address.
//
// One object per server; not copied. Used by the thread that made it.
class QUENLORSERVICELIB_EXPORT RCallServerAddress
{
public:
    RCallServerAddress() = default;
    ~RCallServerAddress();
    RCallServerAddress(const RCallServerAddress &) = delete;
    RCallServerAddress &operator=(const RCallServerAddress &) = delete;

    // Takes the data folder's address file for this process. False with the
    // reason when another running server holds it (naming its pid and
    // address) or the file cannot be made.
    bool claim(const QString &dataDir, QString &error);
    // Writes address and this process's pid into the claimed file.
    bool publish(const QString &address, QString &error);
    // Removes the file, then lets it go. Also done at destruction.
    void release();

    // The address of the call server running on dataDir; empty when there
    // is no file, when its server ended without removing it, or when its
    // text is no address on this machine.
    static QString running(const QString &dataDir);

private:
    int m_fd = -1;
    QString m_path;
};
