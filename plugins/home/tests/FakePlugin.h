/*
 * Stands in for a page plug-in so that tests can see when the home frame makes, refreshes, clears
 * or destroys a page. The counters record calls, not results. The public switches are read at the
 * moment of the call, so a test sets them beforehand.
 */
#pragma once

#include "platform/plugincore/RSubPluginInterface.h"
#include "platform/plugincore/VarnostPlugin.h"

#include <QLabel>
#include <QPointer>

// A page plug-in of any group whose page is a plain label (level 1) or a
// pair of labels (level 2); it counts what the home frame asks of it.
class FakePlugin : public VarnostPlugin, public RSubPluginInterface
{
public:
    FakePlugin(int group, QString id, QString name, int level = 1)
        : m_group(group)
        , m_id(id)
        , m_name(name)
        , m_level(level)
    {}
    ~FakePlugin() override { destroyWidget(); }

    int group() override { return m_group; }
    bool keepsWidget() override { return keeps; }
    void pageActivated() override { ++activated; }
    QString pluginId() override { return m_id; }
    QString pluginName() override { return m_name; }
    QList<QIcon> pluginIcons() override { return {}; }
    QWidget *createWidget() override
    {
        ++created;
        // The attempt is already counted: two failed tries leave created at 2 and widget() null.
        if (failCreate)
            return nullptr;
        m_page = new QLabel(m_name);
        m_page->setObjectName(m_name + QStringLiteral("Page"));
        if (m_level == 2) {
            // The second-level widget is the page itself and only the third is another label, so
            // destroyWidget deletes two labels, not three.
            m_second = m_page;
            m_third = new QLabel(m_name + QStringLiteral(" details"));
        }
        return m_page;
    }
    void initWidget(const std::string &info) override { lastInfo = info; }
    void clearWidget() override { ++cleared; }
    void updateWidget() override { ++updated; }
    void destroyWidget() override
    {
        // A QPointer turns null once its label is deleted, even by a parent, so the destructor's
        // call after an explicit one deletes nothing twice.
        delete m_page.data();
        delete m_third.data();
        ++destroyed;
    }
    int level() override { return m_level; }
    QWidget *widget() override { return m_page; }
    QWidget *secondLevelWidget() override { return m_second; }
    QWidget *threeLevelWidget() override { return m_third; }

    int created = 0, updated = 0, cleared = 0, destroyed = 0, activated = 0;
    bool failCreate = false;
    bool keeps = false;
    std::string lastInfo;

private:
    int m_group;
    QString m_id;
    QString m_name;
    int m_level;
    QPointer<QLabel> m_page;
    QPointer<QLabel> m_second;
    QPointer<QLabel> m_third;
};
