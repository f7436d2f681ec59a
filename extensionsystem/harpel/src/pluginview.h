#pragma once

#include "extensionsystem/harpel/src/extensionsystem_global.h"

#include <QMessageBox>
#include <QSet>
#include <QWidget>

#include <functional>

namespace ZqBase {
namespace ExtensionSystem {

class CategorySortFilterModel;
class PluginSpec;
class TreeModel;
class TreeView;

namespace Internal {
class CollectionItem;
class PluginItem;

// How the view asks the user (QMessageBox::question unless replaced).
using PluginViewQuestion = std::function<QMessageBox::StandardButton(
    QWidget *parent, const QString &title, const QString &text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)>;
HARPEL_EXPORT void setPluginViewQuestion(PluginViewQuestion question);
} // namespace Internal

// Every plug-in the manager knows, grouped by collection, with its state,
// version and vendor and a check box for loading it at start-up.
class HARPEL_EXPORT PluginView : public QWidget
{
    Q_OBJECT

public:
    explicit PluginView(QWidget *parent = nullptr);
    ~PluginView() override;

    PluginSpec *currentPlugin() const;
    void setFilter(const QString &filter);

signals:
    void currentPluginChanged(ZqBase::ExtensionSystem::PluginSpec *pluginInfo);
    void pluginActivated(ZqBase::ExtensionSystem::PluginSpec *pluginInfo);
    void pluginSettingsChanged(ZqBase::ExtensionSystem::PluginSpec *pluginInfo);

private:
    PluginSpec *pluginForIndex(const QModelIndex &index) const;
    void updatePlugins();
    bool setPluginsEnabled(const QSet<PluginSpec *> &plugins, bool enable);

    TreeView *m_categoryView;
    TreeModel *m_model;
    CategorySortFilterModel *m_sortModel;

    friend class Internal::CollectionItem;
    friend class Internal::PluginItem;
};

} // namespace ExtensionSystem
} // namespace ZqBase
