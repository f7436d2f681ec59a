#pragma once

#include "platform/plugincore/RSubPluginInterface.h"
#include "platform/plugincore/VarnostPlugin.h"

#include <QPointer>

class RPluginConfig;

namespace Fanlowe {

class VersionUpdateWidget;

// The version-update sub-plug-in: an entry of the home frame's "more" menu
// whose page widget is the (invisible) update controller. The host makes
// the controller at start and keeps it for the whole run.
class Fanlowe : public VarnostPlugin, public RSubPluginInterface
{
    Q_OBJECT
public:
    explicit Fanlowe(RPluginConfig *config);
    ~Fanlowe() override;

    void setConfig(RPluginConfig *config) { m_config = config; }

    int group() override { return 4; }
    bool keepsWidget() override { return true; }

    QString pluginId() override;
    QString pluginName() override;
    QList<QIcon> pluginIcons() override;
    QWidget *createWidget() override;
    // The service address: starts the login-time check.
    void initWidget(const std::string &serverAddress) override;
    void clearWidget() override {}
    void updateWidget() override {}
    void destroyWidget() override;
    int level() override { return 1; }
    QWidget *widget() override;
    QWidget *secondLevelWidget() override { return nullptr; }
    QWidget *threeLevelWidget() override { return nullptr; }

private:
    RPluginConfig *m_config = nullptr;
    QPointer<VersionUpdateWidget> m_widget;
};

} // namespace Fanlowe
