// A plug-in that throws at one step of its life, chosen when it is built
// (HARPEL_THROW_AT: create, initialize, ready, delayed); every call is
// recorded as the other test plug-ins record theirs.
#include "extensionsystem/harpel/src/iplugin.h"
#include "extensionsystem/harpel/src/pluginspec.h"
#include "extensionsystem/harpel/tests/TestRecorder.h"

#include <stdexcept>

using namespace ZqBase::ExtensionSystem;

namespace {

constexpr const char *kStep = HARPEL_THROW_AT;

void throwAt(const char *step)
{
    if (QLatin1String(step) == QLatin1String(kStep))
        throw std::runtime_error(std::string("thrown in ") + step);
}

} // namespace

class ThrowingPlugin : public IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.quenlor.harpel.test" FILE "plugin.json")

public:
    ThrowingPlugin() { throwAt("create"); }
    ~ThrowingPlugin() override { HarpelTest::record("deleted:" + name()); }

    bool initialize(const QStringList &, QString *) override
    {
        HarpelTest::record("initialize:" + name());
        throwAt("initialize");
        return true;
    }
    void extensionsInitialized() override
    {
        HarpelTest::record("extensionsInitialized:" + name());
        throwAt("ready");
    }
    bool delayedInitialize() override
    {
        HarpelTest::record("delayedInitialize:" + name());
        throwAt("delayed");
        return false;
    }

private:
    QString name() const { return pluginSpec() ? pluginSpec()->name() : QStringLiteral("?"); }
};

#include "ThrowingPlugin.moc"
