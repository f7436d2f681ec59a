#pragma once

#include "platform/plugincore/VarnostPlugin.h"

#include "cadrimo_export.h"

// The settings page's page widget base: the plug-in host tells it which of
// its entries have a plug-in behind them (the version update, the about
// page) once the home frame has initialised the page.
class CADRIMO_EXPORT RPersonSetPagePluginWidget : public VarnostPluginWidget
{
    Q_OBJECT
public:
    explicit RPersonSetPagePluginWidget(QWidget *parent = nullptr);
    ~RPersonSetPagePluginWidget() override;

    virtual void setUpdateButtonVisible(bool visible) = 0;
    virtual void setAboutButtonVisible(bool visible) = 0;
};
