#include "platform/plugincore/PelmarkPagePluginWidget.h"

PelmarkPagePluginWidget::PelmarkPagePluginWidget(QWidget *parent)
    : VarnostPluginWidget(parent)
{}

PelmarkPagePluginWidget::~PelmarkPagePluginWidget() = default;
