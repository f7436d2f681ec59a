#pragma once

#include "platform/plugincore/RCmdTypes.h"
#include "platform/plugincore/VarnostPlugin.h"

#include "cadrimo_export.h"

// The meeting page's page widget base: the plug-in host hands it command-line
// joins and starts. The meeting page plug-in's page host derives from it.
class CADRIMO_EXPORT PelmarkPagePluginWidget : public VarnostPluginWidget
{
    Q_OBJECT
public:
    explicit PelmarkPagePluginWidget(QWidget *parent = nullptr);
    ~PelmarkPagePluginWidget() override;

    virtual void joinMeet(const slothjson::RCmdConfData_t &data) = 0;
    virtual void startMeet(const slothjson::RCmdConfData_t &data) = 0;
};
