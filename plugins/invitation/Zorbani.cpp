/*
 * Hands the home frame one invitation window, made on the first createWidget() and then reused;
 * the other calls pass through to it and do nothing while there is none.
 */
#include "plugins/invitation/Zorbani.h"

#include "plugins/invitation/ZorbaniWindow.h"

Zorbani::Zorbani(RPluginConfig *config)
    : m_config(config)
{}

Zorbani::~Zorbani()
{
    destroyWidget();
}

QString Zorbani::pluginId()
{
    return QStringLiteral("ZQInvitation");
}

QString Zorbani::pluginName()
{
    // The home frame files the page under this name (and refuses a second
    // page of the same name).
    return QStringLiteral("Invitation");
}

QWidget *Zorbani::createWidget()
{
    if (!m_window)
        m_window = new ZorbaniWindow(m_config);
    return m_window.data();
}

void Zorbani::initWidget(const std::string &loadedInfo)
{
    if (m_window)
        m_window->initWidget(loadedInfo);
}

void Zorbani::clearWidget()
{
    if (m_window)
        m_window->clearWidget();
}

void Zorbani::updateWidget()
{
    if (m_window)
        m_window->updateWidget();
}

void Zorbani::destroyWidget()
{
    if (m_window) {
        m_window->deleteLater();
        // Cleared at once although the window dies later, so a new createWidget() cannot return
        // the dying one.
        m_window = nullptr;
    }
}

QWidget *Zorbani::widget()
{
    return m_window.data();
}
