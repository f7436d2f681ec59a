/*
 * Declares the object through which the host identifies the settings page and drives its panel.
 * The configuration comes in with the constructor and is passed on when the panel is created. One
 * panel exists at a time, and the calls that show, refresh or destroy it share the same guarded
 * pointer.
 */
#pragma once

#include "platform/plugincore/RSubPluginInterface.h"
#include "platform/plugincore/VarnostPlugin.h"

#include <QPointer>

class RPluginConfig;

namespace Acquen {

class RPersonalSet;

// The settings page object: one entry of the home frame's more menu whose
// page is the personal settings panel.
class RSystemSettingWidget : public VarnostPlugin, public RSubPluginInterface
{
    Q_OBJECT
public:
    explicit RSystemSettingWidget(RPluginConfig *config);
    ~RSystemSettingWidget() override;

    RPluginConfig *config() const { return m_config; }

    int group() override;
    bool keepsWidget() override;
    void pageActivated() override;

    QString pluginId() override;
    QString pluginName() override;
    QList<QIcon> pluginIcons() override;
    QWidget *createWidget() override;
    void initWidget(const std::string &loadedInfo) override;
    void clearWidget() override;
    void updateWidget() override;
    void destroyWidget() override;
    int level() override;
    QWidget *widget() override;
    QWidget *secondLevelWidget() override;
    QWidget *threeLevelWidget() override;

private:
    // Not owned: the destructor leaves it alone.
    RPluginConfig *const m_config;
    QPointer<RPersonalSet> m_page;
};

} // namespace Acquen
