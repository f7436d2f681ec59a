/*
 * Asks the meeting client for its device page and hands the same one back while it exists. The
 * page is held by a guarded pointer, so a deletion elsewhere reads as null here instead of
 * dangling. The other methods answer with constants or do nothing.
 */
#include "plugins/devicedetection/ElquintWidget.h"

#include "platform/plugincore/RDaveVOClient.h"

ElquintWidget::ElquintWidget(RPluginConfig *config)
    : m_config(config)
{}

ElquintWidget::~ElquintWidget()
{
    destroyWidget();
}

int ElquintWidget::group()
{
    return 4;
}

bool ElquintWidget::keepsWidget()
{
    return false;
}

void ElquintWidget::pageActivated() {}

QString ElquintWidget::pluginId()
{
    return QStringLiteral("ZQDeviceDetection");
}

QString ElquintWidget::pluginName()
{
    return QStringLiteral("DeviceDetection");
}

QList<QIcon> ElquintWidget::pluginIcons()
{
    return {};
}

QWidget *ElquintWidget::createWidget()
{
    // A null answer is not kept, so the next call asks the client again.
    if (!m_page)
        m_page = RDaveVOClient::getInstance()->deviceDetectionWidget();
    return m_page.data();
}

void ElquintWidget::initWidget(const std::string &) {}

void ElquintWidget::clearWidget() {}

void ElquintWidget::updateWidget() {}

void ElquintWidget::destroyWidget() {}

int ElquintWidget::level()
{
    return 1;
}

QWidget *ElquintWidget::widget()
{
    return m_page.data();
}

QWidget *ElquintWidget::secondLevelWidget()
{
    return nullptr;
}

QWidget *ElquintWidget::threeLevelWidget()
{
    return nullptr;
}
