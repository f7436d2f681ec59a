// A plug-in of another host: its interface identifier differs.
#include "extensionsystem/harpel/src/iplugin.h"

using namespace ZqBase::ExtensionSystem;

class OtherIidPlugin : public IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.quenlor.harpel.other" FILE "plugin.json")

public:
    bool initialize(const QStringList &, QString *) override { return true; }
    void extensionsInitialized() override {}
};

#include "OtherIidPlugin.moc"
