#pragma once

#include "extensionsystem/harpel/src/extensionsystem_global.h"

#include <QWidget>

namespace ZqBase {
namespace ExtensionSystem {

class PluginSpec;

namespace Internal {
class PluginDetailsView;
} // namespace Internal

// Every descriptive attribute of one plug-in, read-only.
class HARPEL_EXPORT PluginDetailsView : public QWidget
{
    Q_OBJECT

public:
    explicit PluginDetailsView(QWidget *parent = nullptr);
    ~PluginDetailsView() override;

    void update(PluginSpec *pluginInfo);

private:
    Internal::PluginDetailsView *m_ui;
};

} // namespace ExtensionSystem
} // namespace ZqBase
