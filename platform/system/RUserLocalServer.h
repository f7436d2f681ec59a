#pragma once

#include <QString>

#include <functional>
#include <string>

#include "quenlorsystem_export.h"

class QLocalServer;
class QLocalSocket;

namespace Zq {

// A program's single-instance channel: a local socket in the user's runtime
// folder that only the user's own processes may talk to.
class QUENLORSYSTEM_EXPORT RUserLocalServer
{
public:
    // "<runtime folder>/<key>.sock", the bare file name without a runtime
    // folder.
    static QString socketPath(const QString &key);

    // Whether the process at the other end of a connected socket runs as
    // this user.
    static bool peerIsSameUser(QLocalSocket *socket);

    // Takes every pending connection of the server: one of another user's
    // process is refused (`refusal` logged); the others are handed to `read`
    // whenever their data arrives, and dropped once readWaitMs have passed
    // (a start that sends nothing whole). Each socket is deleted once it
    // disconnects. GUI thread, as the server.
    static void acceptOwnUser(QLocalServer *server, int readWaitMs, const std::string &refusal,
                              const std::function<void(QLocalSocket *)> &read);
};

} // namespace Zq
