/*
 * Supplies the defaults a page plug-in inherits and finds its RSubPluginInterface side at run
 * time.
 */
#include "platform/plugincore/VarnostPlugin.h"

VarnostPlugin::VarnostPlugin(QWidget *parent)
    : QWidget(parent)
{}

VarnostPlugin::~VarnostPlugin() = default;

bool VarnostPlugin::keepsWidget()
{
    return false;
}

void VarnostPlugin::pageActivated() {}

void VarnostPlugin::setCurrentPage(const eObjSetPageType &) {}

RSubPluginInterface *VarnostPlugin::subPlugin()
{
    // The cast goes by the object's run-time type, so it reaches a sibling base; during this
    // class's own constructor or destructor it answers null.
    return dynamic_cast<RSubPluginInterface *>(this);
}

VarnostPluginWidget::VarnostPluginWidget(QWidget *parent)
    : QWidget(parent)
{}

VarnostPluginWidget::~VarnostPluginWidget() = default;
