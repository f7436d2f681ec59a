// A module library for the host's tests, built once per kind:
// TEST_MODULE_KIND 1 login module, 2 demo login module, 3 home frame,
// 4 a factory that gives no module. Every call a module receives is appended
// to its "calls" property, which the tests read through QObject.
#include "platform/plugincore/OstrevanModuleInterface.h"
#include "platform/plugincore/RModulePluginInterface.h"
#include "platform/plugincore/RSubPluginInterface.h"
#include "platform/plugincore/VarnostModule.h"
#include "platform/plugincore/VarnostPlugin.h"

#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QVBoxLayout>

namespace {

// The property read gives a copy, so the longer list has to be written back. An object without the
// property yet starts from an empty list.
void record(QObject *object, const QString &call)
{
    QStringList calls = object->property("calls").toStringList();
    calls << call;
    object->setProperty("calls", calls);
}

// A login window whose commands are recorded while its questions are answered from dynamic
// properties: a test sets "logined" or "different" on the object to steer the answers, without
// needing this class's declaration.
class TestLogin : public OstrevanModuleInterface
{
public:
    explicit TestLogin(std::string sign)
        : m_sign(std::move(sign))
    {
        setObjectName(QStringLiteral("testLoginWindow"));
        // StartScreenTest checks this size and samples the fill colour set below.
        resize(400, 300);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(20, 120, 200));
        setPalette(p);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("login"), this));
        // A login module shows its window once it is made.
        show();
    }

    std::string sign() override { return m_sign; }
    void setLoginInfo(int type, QString info) override
    {
        record(this, QStringLiteral("setLoginInfo %1 %2").arg(type).arg(info));
    }
    void showLogin() override
    {
        record(this, QStringLiteral("showLogin"));
        show();
    }
    void hideLogin() override
    {
        record(this, QStringLiteral("hideLogin"));
        hide();
    }
    // An unset property reads as false, so the module counts as not logged in until a test sets
    // it.
    bool isLogined() override { return property("logined").toBool(); }
    // The same login as any command unless a test says "different".
    bool isSameDomain(std::string) override { return !property("different").toBool(); }
    bool isSameAccount(std::string, std::string, std::string) override
    {
        return !property("different").toBool();
    }
    bool isSameToken(std::string) override { return !property("different").toBool(); }
    void setCmdLoginData(slothjson::RCmdLoginData_t data) override
    {
        record(this,
               QStringLiteral("setCmdLoginData %1").arg(QString::fromStdString(data.account)));
    }
    int currentScreen() override { return 0; }
    // The added mark shows that the answer came from the module: "a" comes back as "a!".
    QString switchDomain(QString server, QString, QString) override { return server + "!"; }
    void addGlobalPlugin(VarnostPlugin *plugin) override
    {
        // A null plug-in, or one without a sub-plug-in, is still recorded, with an empty name.
        RSubPluginInterface *sub = plugin ? plugin->subPlugin() : nullptr;
        record(this, QStringLiteral("addGlobalPlugin %1").arg(sub ? sub->pluginName() : QString()));
    }

private:
    std::string m_sign;
};

// A home frame that keeps only the names of its pages. It never makes their widgets, so a test
// that needs one calls createWidget itself.
class TestHome : public VarnostModule
{
public:
    TestHome()
    {
        setObjectName(QStringLiteral("testHomeWindow"));
        resize(990, 710);
    }

    bool add(VarnostPlugin *plugin) override
    {
        RSubPluginInterface *sub = plugin ? plugin->subPlugin() : nullptr;
        // A refused page leaves no record: adding ZQTestMeeting twice gives one "add
        // ZQTestMeeting" and then false.
        if (!sub || m_names.contains(sub->pluginName()))
            return false;
        m_names << sub->pluginName();
        record(this, QStringLiteral("add %1").arg(sub->pluginName()));
        return true;
    }
    const VarnostPlugin *get(const QString &) override { return nullptr; }
    bool update(const QString &, VarnostPlugin *) override { return false; }
    bool remove(const QString &name) override
    {
        // Recorded before the lookup, so a name that was never added also leaves a "remove" entry;
        // the return value tells whether it was held.
        record(this, QStringLiteral("remove %1").arg(name));
        return m_names.removeOne(name);
    }
    void setActive(QString name, const bool &showNormal, int screen) override
    {
        // The flag is spelled out as a word, so showing ZQTestMeeting normally on screen 0 reads
        // "setActive ZQTestMeeting true 0", which the start test compares literally.
        record(this, QStringLiteral("setActive %1 %2 %3")
                         .arg(name, showNormal ? "true" : "false")
                         .arg(screen));
        // Making a page current also brings the window up; the constructor leaves it hidden.
        show();
    }
    void loadPlugins(int value) override
    {
        record(this, QStringLiteral("loadPlugins %1").arg(value));
    }
    void setPluginLoadedInfo(const std::string &info) override
    {
        // Kept in a property of its own instead of the call list, so a test can parse the text
        // back into its structure.
        setProperty("loadedInfo", QString::fromStdString(info));
    }
    void updateModule() override { record(this, QStringLiteral("updateModule")); }
    void showWindow() override
    {
        record(this, QStringLiteral("showWindow"));
        show();
    }
    void hideWindow() override
    {
        record(this, QStringLiteral("hideWindow"));
        hide();
    }
    bool WindowIsVisible() override { return isVisible(); }
    void setHomePageNeedShow(bool needShow) override
    {
        record(this, QStringLiteral("setHomePageNeedShow %1").arg(needShow));
    }
    void closeWindow() override { close(); }

private:
    QStringList m_names;
};

// The one module this library has alive. The pointer clears itself when the widget is deleted
// elsewhere, for instance by the host, so it never dangles.
QPointer<QWidget> g_module;

} // namespace

class TestModuleFactory : public QObject, public RModulePluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RModulePluginInterface_iid)
    Q_INTERFACES(RModulePluginInterface)
public:
    // Repeated calls return the same module while it lives, and a new one is made once it has
    // gone. Kind 4 always returns null, which gives the host a factory without a module.
    RModuleInterface *createModule(RPluginConfig *) override
    {
#if TEST_MODULE_KIND == 4
        return nullptr;
#else
        if (!g_module) {
#if TEST_MODULE_KIND == 1
            g_module = new TestLogin("rloginModule");
#elif TEST_MODULE_KIND == 2
            g_module = new TestLogin("LoginDemoWindow");
#else
            g_module = new TestHome();
#endif
        }
        // The module is held as a QWidget, so a run-time cast is needed to reach its
        // RModuleInterface side.
        return dynamic_cast<RModuleInterface *>(g_module.data());
#endif
    }
    void destoryModule() override
    {
        // If the window is already gone the pointer is null and the delete does nothing, so a
        // second call is fine too.
        delete g_module.data();
    }
};

#include "TestModulePlugin.moc"
