/*
 * Ties the life of the personal settings panel to the page object the host holds. The panel is
 * built when createWidget first needs it, refreshed by updateWidget and released by destroyWidget,
 * which the destructor also calls. Until it is built, widget() returns null and updates do
 * nothing.
 */
#include "plugins/settings/RSystemSettingWidget.h"

#include "plugins/settings/RPersonalSet.h"

namespace Acquen {

RSystemSettingWidget::RSystemSettingWidget(RPluginConfig *config)
    : m_config(config)
{}

RSystemSettingWidget::~RSystemSettingWidget()
{
    destroyWidget();
}

int RSystemSettingWidget::group()
{
    return 4;
}

bool RSystemSettingWidget::keepsWidget()
{
    return false;
}

void RSystemSettingWidget::pageActivated() {}

QString RSystemSettingWidget::pluginId()
{
    return QStringLiteral("ZQSystemSetting");
}

QString RSystemSettingWidget::pluginName()
{
    return QStringLiteral("System Setting");
}

QList<QIcon> RSystemSettingWidget::pluginIcons()
{
    return {};
}

QWidget *RSystemSettingWidget::createWidget()
{
    // The guarded pointer turns null if the panel is deleted elsewhere, so this builds a new one
    // instead of returning a dangling pointer.
    if (!m_page)
        m_page = new RPersonalSet(m_config);
    return m_page;
}

void RSystemSettingWidget::initWidget(const std::string &) {}

void RSystemSettingWidget::clearWidget() {}

void RSystemSettingWidget::updateWidget()
{
    if (m_page)
        m_page->reloadPersonalInfo();
}

void RSystemSettingWidget::destroyWidget()
{
    if (m_page) {
        m_page->deleteLater();
        m_page = nullptr;
    }
}

int RSystemSettingWidget::level()
{
    return 1;
}

QWidget *RSystemSettingWidget::widget()
{
    return m_page;
}

QWidget *RSystemSettingWidget::secondLevelWidget()
{
    return nullptr;
}

QWidget *RSystemSettingWidget::threeLevelWidget()
{
    return nullptr;
}

} // namespace Acquen
