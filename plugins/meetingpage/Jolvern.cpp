/*
 * Connects the home frame's plug-in interface to one MeetingWidget: createWidget makes the page,
 * and the later calls are passed on to it. Before creation and after destroyWidget those calls do
 * nothing or return null.
 */
#include "plugins/meetingpage/Jolvern.h"

#include "plugins/meetingpage/MeetingStyle.h"
#include "plugins/meetingpage/MeetingWidget.h"

namespace Pelmark {

Jolvern::Jolvern(RPluginConfig *config)
    : m_config(config)
{}

Jolvern::~Jolvern()
{
    delete m_page.data();
}

QString Jolvern::pluginId()
{
    return QStringLiteral("Jolvern");
}

QString Jolvern::pluginName()
{
    return QStringLiteral("Jolvern");
}

QList<QIcon> Jolvern::pluginIcons()
{
    return MeetingStyle::tileIcons();
}

QWidget *Jolvern::createWidget()
{
    // Created without a parent. The QPointer turns null by itself if the page is deleted elsewhere
    // first.
    m_page = new MeetingWidget(m_config);
    return m_page.data();
}

void Jolvern::initWidget(const std::string &loadedInfo)
{
    if (m_page)
        m_page->initWidget(loadedInfo);
}

void Jolvern::clearWidget()
{
    if (m_page)
        m_page->clearWidget();
}

void Jolvern::updateWidget()
{
    if (m_page)
        m_page->updateWidget();
}

void Jolvern::destroyWidget()
{
    if (m_page) {
        // Deletion waits for the event loop, while the pointer is cleared at once, so later calls
        // already see no page.
        m_page->deleteLater();
        m_page = nullptr;
    }
}

QWidget *Jolvern::widget()
{
    return m_page.data();
}

QWidget *Jolvern::secondLevelWidget()
{
    return m_page ? m_page->secondLevelWidget() : nullptr;
}

QWidget *Jolvern::threeLevelWidget()
{
    return m_page ? m_page->threeLevelWidget() : nullptr;
}

} // namespace Pelmark
