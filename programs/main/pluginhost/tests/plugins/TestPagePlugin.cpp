// A page plug-in library for the host's tests: TEST_PAGE_NAME is its
// pluginId, TEST_PAGE_LABEL its pluginName, TEST_PAGE_KEEPS its stand-alone-widget answer, and
// TEST_PAGE_NULL a factory that gives no plug-in. The page named
// "ZQSystemSetting" has a settings page widget that records what it is told.
#include "platform/plugincore/PelmarkPagePluginWidget.h"
#include "platform/plugincore/RPersonSetPagePluginWidget.h"
#include "platform/plugincore/RSubPluginInterface.h"
#include "platform/plugincore/VarnostPlugin.h"
#include "platform/plugincore/VarnostPluginInterface.h"

#include <QPointer>
#include <QStringList>

namespace {

class TestPageWidget : public PelmarkPagePluginWidget
{
public:
    // Kept as a dynamic property, so a holder of the plain QWidget can read it by name. It is set
    // and never cleared, so it tells that a call came, not how many.
    void joinMeet(const slothjson::RCmdConfData_t &) override { setProperty("joined", true); }
    void startMeet(const slothjson::RCmdConfData_t &) override { setProperty("started", true); }
};

class TestSettingsWidget : public RPersonSetPagePluginWidget
{
public:
    void setUpdateButtonVisible(bool visible) override
    {
        // The bool goes in as a number: true is recorded as "update 1", false as "update 0".
        record(QStringLiteral("update %1").arg(visible));
    }
    void setAboutButtonVisible(bool visible) override
    {
        record(QStringLiteral("about %1").arg(visible));
    }

private:
    void record(const QString &call)
    {
        // Both setters append to one list, so their order is kept: update shown, then about
        // hidden, reads "update 1", "about 0". The property is unset at first and reads as an
        // empty list.
        setProperty("calls", property("calls").toStringList() << call);
    }
};

class TestPage : public VarnostPlugin, public RSubPluginInterface
{
public:
    int group() override { return 2; }
    bool keepsWidget() override { return TEST_PAGE_KEEPS; }
    QString pluginId() override { return QStringLiteral(TEST_PAGE_NAME); }
    QString pluginName() override { return QStringLiteral(TEST_PAGE_LABEL); }
    QList<QIcon> pluginIcons() override { return {}; }
    QWidget *createWidget() override
    {
        // The QPointer turns null when the widget is deleted, by whomever, so the next call builds
        // a new one; until then the same widget is returned.
        if (!m_widget) {
            if (QLatin1String(TEST_PAGE_NAME) == QLatin1String("ZQSystemSetting"))
                m_widget = new TestSettingsWidget();
            else
                m_widget = new TestPageWidget();
        }
        return m_widget;
    }
    void initWidget(const std::string &) override {}
    void clearWidget() override {}
    void updateWidget() override {}
    void destroyWidget() override
    {
        // Deleting a null pointer does nothing, so a second call is harmless. The mark is set on
        // the page, not on the widget, and so outlives it.
        delete m_widget.data();
        setProperty("widgetDestroyed", true);
    }
    int level() override { return 1; }
    QWidget *widget() override { return m_widget; }
    QWidget *secondLevelWidget() override { return nullptr; }
    QWidget *threeLevelWidget() override { return nullptr; }

private:
    QPointer<QWidget> m_widget;
};

// Turns null if the page is deleted elsewhere, so destoryPlugin cannot delete it twice and
// createPlugin makes a new one.
QPointer<TestPage> g_page;

} // namespace

class TestPageFactory : public QObject, public VarnostPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VarnostPluginInterface_iid)
    Q_INTERFACES(VarnostPluginInterface)
public:
    VarnostPlugin *createPlugin(RPluginConfig *) override
    {
        if (TEST_PAGE_NULL)
            return nullptr;
        if (!g_page)
            g_page = new TestPage();
        return g_page;
    }
    void destoryPlugin() override { delete g_page.data(); }
};

#include "TestPagePlugin.moc"
