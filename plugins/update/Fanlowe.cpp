/*
 * Builds the update widget on the first createWidget call and passes two of its signals on to the
 * host through this object; initWidget and destroyWidget then act on that widget and do nothing
 * while there is none.
 */
#include "plugins/update/Fanlowe.h"

#include "plugins/update/VersionUpdateWidget.h"

namespace Fanlowe {

Fanlowe::Fanlowe(RPluginConfig *config)
    : m_config(config)
{}

Fanlowe::~Fanlowe()
{
    destroyWidget();
}

QString Fanlowe::pluginId()
{
    return QStringLiteral("ZQVersionUpdate");
}

QString Fanlowe::pluginName()
{
    return QStringLiteral("versionupdate");
}

QList<QIcon> Fanlowe::pluginIcons()
{
    return {QIcon(QString()), QIcon(QString()), QIcon(QString())};
}

QWidget *Fanlowe::createWidget()
{
    if (m_widget)
        return m_widget.data();
    m_widget = new VersionUpdateWidget(m_config);
    connect(m_widget.data(), &VersionUpdateWidget::initWidgetFinished, this,
            &VarnostPlugin::initWidgetFinished);
    connect(m_widget.data(), &VersionUpdateWidget::signal_switchPlatform, this,
            &VarnostPlugin::signal_switchPlatform);
    return m_widget.data();
}

void Fanlowe::initWidget(const std::string &serverAddress)
{
    if (m_widget)
        m_widget->initWidget(serverAddress);
}

void Fanlowe::destroyWidget()
{
    if (m_widget)
        m_widget->deleteLater();
    // Cleared at once because deleteLater waits for the event loop: a createWidget call before
    // then must build a new widget, not return the one about to go.
    m_widget = nullptr;
}

QWidget *Fanlowe::widget()
{
    return m_widget.data();
}

} // namespace Fanlowe
