#pragma once

#include "platform/plugincore/RSubPluginInterface.h"
#include "platform/plugincore/VarnostPlugin.h"

#include <QPointer>

class RPluginConfig;

namespace Lives {

class UlmavinView;

// The live and record lists as the home frame sees them: a navigation-bar
// page (group 2) that brings its own list column and page column.
class Ulmavin : public VarnostPlugin, public RSubPluginInterface
{
    Q_OBJECT
public:
    explicit Ulmavin(RPluginConfig *config);
    ~Ulmavin() override;

    int group() override { return 2; }
    bool keepsWidget() override { return false; }
    void pageActivated() override {}

    QString pluginId() override;
    QString pluginName() override;
    QList<QIcon> pluginIcons() override;
    QWidget *createWidget() override;
    void initWidget(const std::string &loadedInfo) override;
    void clearWidget() override {}
    void updateWidget() override {}
    void destroyWidget() override;
    int level() override { return 2; }
    QWidget *widget() override;
    QWidget *secondLevelWidget() override;
    QWidget *threeLevelWidget() override;

    RPluginConfig *config() const { return m_config; }

    // The entry's normal, hover and pressed icons for a display factor and
    // skin folder; empty for a factor other than 1.0 and 1.5.
    static QStringList iconPaths(float ratio, const QString &skin);

private:
    RPluginConfig *m_config = nullptr;
    QPointer<UlmavinView> m_page;
};

} // namespace Lives
