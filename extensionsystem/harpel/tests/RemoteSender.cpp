// A second instance of the test host: reads the plug-ins' metadata from the
// same folder, parses its own command line and hands it to the first
// instance over a local socket. Arguments: server name, plug-in folder,
// interface identifier, then the command line.
#include "extensionsystem/harpel/src/pluginmanager.h"

#include <QCoreApplication>
#include <QLocalSocket>

#include <cstdio>

using ZqBase::ExtensionSystem::PluginManager;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: HarpelRemoteSender server folder iid [options]\n");
        return 2;
    }
    PluginManager manager;
    PluginManager::setPluginIID(args.at(3));
    PluginManager::setPluginPaths({args.at(2)});
    QString error;
    if (!PluginManager::parseOptions(QStringList{args.at(0)} + args.mid(4), {}, nullptr, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 3;
    }
    QLocalSocket socket;
    socket.connectToServer(args.at(1));
    if (!socket.waitForConnected(30000))
        return 4;
    socket.write(PluginManager::serializedArguments().toUtf8() + '\n');
    if (!socket.waitForBytesWritten(30000))
        return 5;
    // The first instance closes the connection once it has handled it (or
    // keeps it while a plug-in holds it): wait for either, then leave.
    socket.waitForDisconnected(30000);
    return 0;
}
