#pragma once

#include "extensionsystem/harpel/src/extensionsystem_global.h"

#include <QDialog>
#include <QWidget>

class QListWidgetItem;

namespace ZqBase {
namespace ExtensionSystem {

class PluginSpec;

namespace Internal {
class PluginErrorView;
class PluginErrorOverview;
} // namespace Internal

// One plug-in's life-cycle state and error text.
class HARPEL_EXPORT PluginErrorView : public QWidget
{
    Q_OBJECT

public:
    explicit PluginErrorView(QWidget *parent = nullptr);
    ~PluginErrorView() override;

    void update(PluginSpec *pluginInfo);

private:
    Internal::PluginErrorView *m_ui;
};

// Every enabled plug-in that failed, with the error of the selected one.
class HARPEL_EXPORT PluginErrorOverview : public QDialog
{
    Q_OBJECT

public:
    explicit PluginErrorOverview(QWidget *parent = nullptr);
    ~PluginErrorOverview() override;

private slots:
    void showDetails(QListWidgetItem *item);

private:
    Internal::PluginErrorOverview *m_ui;
};

} // namespace ExtensionSystem
} // namespace ZqBase
