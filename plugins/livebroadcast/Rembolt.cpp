/*
 * Ties the listener's life to a page object that shows no widget. createWidget builds the listener
 * unless one exists, destroyWidget schedules its deletion and clears the pointer at once, so a
 * later createWidget builds a new one, and the destructor deletes it directly.
 */
#include "plugins/livebroadcast/Rembolt.h"

#include "plugins/livebroadcast/RemboltWindow.h"

Rembolt::Rembolt(RPluginConfig *config)
    : m_config(config)
{}

Rembolt::~Rembolt()
{
    // At once: the listener's view must not outlive the page object.
    delete m_listener.data();
}

int Rembolt::group()
{
    return 4;
}

bool Rembolt::keepsWidget()
{
    return false;
}

void Rembolt::pageActivated() {}

QString Rembolt::pluginId()
{
    return QStringLiteral("ZQLiveBroadcast");
}

QString Rembolt::pluginName()
{
    return QStringLiteral("Rembolt");
}

QList<QIcon> Rembolt::pluginIcons()
{
    return {};
}

QWidget *Rembolt::createWidget()
{
    if (!m_listener)
        m_listener = new RemboltWindow(m_config);
    // Null on success too: the listener is a plain QObject, not a widget to embed.
    return nullptr;
}

void Rembolt::initWidget(const std::string &) {}

void Rembolt::clearWidget() {}

void Rembolt::updateWidget() {}

void Rembolt::destroyWidget()
{
    if (m_listener) {
        m_listener->deleteLater();
        m_listener = nullptr;
    }
}

int Rembolt::level()
{
    return 1;
}

QWidget *Rembolt::widget()
{
    return nullptr;
}

QWidget *Rembolt::secondLevelWidget()
{
    return nullptr;
}

QWidget *Rembolt::threeLevelWidget()
{
    return nullptr;
}
