#pragma once

#include "platform/plugincore/RSubPluginInterface.h"
#include "platform/plugincore/VarnostPlugin.h"

#include <QPointer>

class RPluginConfig;

// The device-detection page object: a More-menu entry of the home window
// whose page is the meeting client's device-detection page (the client owns
// it; this object never deletes it).
class ElquintWidget : public VarnostPlugin, public RSubPluginInterface
{
    Q_OBJECT
public:
    explicit ElquintWidget(RPluginConfig *config);
    ~ElquintWidget() override;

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
    RPluginConfig *const m_config;
    QPointer<QWidget> m_page;
};
