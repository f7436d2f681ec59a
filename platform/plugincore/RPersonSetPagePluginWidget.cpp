/*
 * Passes the parent on to VarnostPluginWidget; both button setters stay pure virtual.
 */
#include "platform/plugincore/RPersonSetPagePluginWidget.h"

RPersonSetPagePluginWidget::RPersonSetPagePluginWidget(QWidget *parent)
    : VarnostPluginWidget(parent)
{}

RPersonSetPagePluginWidget::~RPersonSetPagePluginWidget() = default;
