// libFuzzer target over the extension system's readers: a plug-in's
// metadata as its library carries it (one object, or an array of them for
// several plug-ins side by side), read into plug-in descriptions whose
// dependencies are then resolved against each other, the versions compared
// as the resolution does, and a command line for the plug-in manager's
// options.
//
// Input: the metadata text, then a NUL and the command line's arguments,
// one a line.
#include "extensionsystem/harpel/src/pluginmanager.h"
#include "extensionsystem/harpel/src/pluginmanager_p.h"
#include "extensionsystem/harpel/src/pluginspec.h"
#include "extensionsystem/harpel/src/pluginspec_p.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace ZqBase::ExtensionSystem;
using Internal::PluginManagerPrivate;
using Internal::PluginSpecPrivate;

namespace {

const char kIid[] = "org.quenlor.fuzz.plugin";

struct Manager
{
    Manager()
    {
        static int argc = 1;
        static char name[] = "ExtensionMetadataFuzz";
        static char *argv[] = {name, nullptr};
        app = new QCoreApplication(argc, argv);
        manager = new PluginManager;
        PluginManager::setPluginIID(QLatin1String(kIid));
    }
    QCoreApplication *app = nullptr;
    PluginManager *manager = nullptr;
};

void readSpecs(const QByteArray &text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text);
    QJsonArray metas;
    if (doc.isArray())
        metas = doc.array();
    else if (doc.isObject())
        metas.append(doc.object());
    QList<PluginSpec *> &plugins = Internal::managerPrivate()->pluginSpecs;
    for (const QJsonValue &meta : metas) {
        PluginSpec *s = PluginManagerPrivate::createSpec();
        PluginSpecPrivate *sp = PluginManagerPrivate::privateSpec(s);
        // As a library names it: the identifier beside the plug-in's own data.
        const QJsonObject whole{{"IID", QLatin1String(kIid)}, {"MetaData", meta}};
        if (sp->readMetaData(whole)) {
            sp->state = PluginSpec::Read;
            plugins.append(s);
        } else {
            delete s;
        }
    }
    for (PluginSpec *s : plugins) {
        PluginManagerPrivate::privateSpec(s)->resolveDependencies(plugins);
        for (const PluginDependency &d : s->dependencies()) {
            PluginSpecPrivate::isValidVersion(d.version);
            PluginSpecPrivate::versionCompare(d.version, s->version());
            for (PluginSpec *other : plugins)
                other->provides(d.name, d.version);
        }
        PluginManager::pluginsRequiredByPlugin(s);
        PluginManager::pluginsRequiringPlugin(s);
    }
}

void parseOptions(const QString &text)
{
    QStringList args = text.split(QLatin1Char('\n'));
    args.prepend(QStringLiteral("Quenlor"));
    const QMap<QString, bool> appOptions{{QStringLiteral("-client"), false},
                                         {QStringLiteral("-settingspath"), true}};
    QMap<QString, QString> found;
    QString error;
    PluginManager::parseOptions(args, appOptions, &found, &error);
    PluginManager::serializedArguments();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Manager *m = new Manager;
    (void)m;
    const char *text = reinterpret_cast<const char *>(data);
    const void *nul = std::memchr(text, 0, size);
    const std::size_t metaSize = nul ? static_cast<const char *>(nul) - text : size;
    readSpecs(QByteArray(text, static_cast<int>(metaSize)));
    if (nul)
        parseOptions(QString::fromUtf8(text + metaSize + 1, static_cast<int>(size - metaSize - 1)));
    // The next input starts from no plug-ins.
    QList<PluginSpec *> &plugins = Internal::managerPrivate()->pluginSpecs;
    qDeleteAll(plugins);
    plugins.clear();
    return 0;
}
