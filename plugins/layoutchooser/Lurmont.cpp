/*
 * Answers the host's questions about the layout page with fixed values, and builds its single
 * widget on the first request.
 */
#include "plugins/layoutchooser/Lurmont.h"

#include "plugins/layoutchooser/MeetLayoutWidget.h"

Lurmont::Lurmont(RPluginConfig *config)
    : m_config(config)
{}

Lurmont::~Lurmont()
{
    destroyWidget();
}

int Lurmont::group()
{
    return 4;
}

bool Lurmont::keepsWidget()
{
    return false;
}

void Lurmont::pageActivated() {}

QString Lurmont::pluginId()
{
    return QStringLiteral("ZQLayout");
}

QString Lurmont::pluginName()
{
    return tr("Layout");
}

QList<QIcon> Lurmont::pluginIcons()
{
    return {};
}

// m_page turns null if the widget is deleted elsewhere, so the next call builds a new one.
QWidget *Lurmont::createWidget()
{
    if (!m_page)
        m_page = new MeetLayoutWidget(m_config);
    return m_page.data();
}

void Lurmont::initWidget(const std::string &) {}

void Lurmont::clearWidget() {}

void Lurmont::updateWidget() {}

void Lurmont::destroyWidget()
{
    if (m_page) {
        m_page->deleteLater();
        // Cleared at once because deleteLater() leaves the widget alive for a while, and
        // createWidget() must not return it again.
        m_page = nullptr;
    }
}

int Lurmont::level()
{
    return 1;
}

QWidget *Lurmont::widget()
{
    return m_page.data();
}

QWidget *Lurmont::secondLevelWidget()
{
    return nullptr;
}

QWidget *Lurmont::threeLevelWidget()
{
    return nullptr;
}
