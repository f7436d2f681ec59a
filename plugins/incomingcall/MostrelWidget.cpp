/*
 * Gives the host the plug-in's id and name and manages the one call window, made on first request
 * with the configuration held at that moment.
 */
#include "plugins/incomingcall/MostrelWidget.h"

#include "plugins/incomingcall/MostrelWgt.h"

namespace Mostrel {

MostrelWidget::MostrelWidget(RPluginConfig *config)
    : m_config(config)
{}

MostrelWidget::~MostrelWidget()
{
    destroyWidget();
}

QString MostrelWidget::pluginId()
{
    return QStringLiteral("ZQCallIn");
}

QString MostrelWidget::pluginName()
{
    return QStringLiteral("Meeting CallIn");
}

QWidget *MostrelWidget::createWidget()
{
    if (!m_window)
        m_window = new MostrelWgt(m_config, nullptr);
    return m_window.data();
}

void MostrelWidget::destroyWidget()
{
    // Deletion waits for the event loop, but the pointer is cleared at once, so the next
    // createWidget makes a new window.
    if (m_window)
        m_window->deleteLater();
    m_window = nullptr;
}

QWidget *MostrelWidget::widget()
{
    return m_window.data();
}

} // namespace Mostrel
