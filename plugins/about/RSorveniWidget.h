#pragma once

#include "platform/plugincore/RSubPluginInterface.h"
#include "platform/plugincore/VarnostPlugin.h"

#include <QPointer>

class RPluginConfig;
class Sorveni;

// The about box's page object: a More-menu entry of the home window whose
// page is the about dialog.
class RSorveniWidget : public VarnostPlugin, public RSubPluginInterface
{
    Q_OBJECT
public:
    explicit RSorveniWidget(RPluginConfig *config);
    ~RSorveniWidget() override;

    int group() override;
    bool keepsWidget() override;
    void pageActivated() override;

    // The key other modules open the about box by, as every page's.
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
    QPointer<Sorveni> m_dialog;
};
