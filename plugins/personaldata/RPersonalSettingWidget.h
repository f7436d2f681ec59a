#pragma once

#include "platform/plugincore/RSubPluginInterface.h"
#include "platform/plugincore/VarnostPlugin.h"

#include <QPointer>

class RPluginConfig;

class PersonalSettingDisplay;

// The personal-data page object: files itself into the home frame's title-bar
// group and hands out the panel.
class RPersonalSettingWidget : public VarnostPlugin, public RSubPluginInterface
{
    Q_OBJECT
public:
    explicit RPersonalSettingWidget(RPluginConfig *config);
    ~RPersonalSettingWidget() override;

    RPluginConfig *config() const { return m_config; }

    int group() override;
    bool keepsWidget() override;
    void pageActivated() override;
    void setCurrentPage(const eObjSetPageType &type) override;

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
    RPluginConfig *const m_config;
    QPointer<PersonalSettingDisplay> m_panel;
    const float m_ratio;
};
