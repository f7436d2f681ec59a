#include "plugins/personaldata/RPersonalSettingWidget.h"

#include "foundation/ui/UiHelpers.h"
#include "plugins/personaldata/PersonalSettingDisplay.h"

RPersonalSettingWidget::RPersonalSettingWidget(RPluginConfig *config)
    : m_config(config)
    , m_ratio(Lomadex::displayRadio())
{}

RPersonalSettingWidget::~RPersonalSettingWidget()
{
    destroyWidget();
}

int RPersonalSettingWidget::group()
{
    return 1;
}

bool RPersonalSettingWidget::keepsWidget()
{
    return false;
}

void RPersonalSettingWidget::pageActivated() {}

void RPersonalSettingWidget::setCurrentPage(const eObjSetPageType &type)
{
    VarnostPlugin::setCurrentPage(type);
}

QString RPersonalSettingWidget::pluginId()
{
    return QStringLiteral("ZQPersonalSetting");
}

QString RPersonalSettingWidget::pluginName()
{
    return QStringLiteral("personalsetting");
}

QList<QIcon> RPersonalSettingWidget::pluginIcons()
{
    if (m_ratio == 1.5f)
        return {QIcon(QStringLiteral(":/image/images/headIconHD.png")),
                QIcon(QStringLiteral(":/image/images/headIcon_hoveHD.png")),
                QIcon(QStringLiteral(":/image/images/headIcon_hoveHD.png"))};
    return {QIcon(QStringLiteral(":/image/images/headIcon.png")),
            QIcon(QStringLiteral(":/image/images/headIcon_hove.png")),
            QIcon(QStringLiteral(":/image/images/headIcon_hove.png"))};
}

QWidget *RPersonalSettingWidget::createWidget()
{
    if (!m_panel)
        m_panel = new PersonalSettingDisplay(m_config);
    return m_panel.data();
}

void RPersonalSettingWidget::initWidget(const std::string &) {}

void RPersonalSettingWidget::clearWidget() {}

void RPersonalSettingWidget::updateWidget()
{
    if (m_panel)
        m_panel->refreshPersonalInfo();
}

void RPersonalSettingWidget::destroyWidget()
{
    if (m_panel) {
        m_panel->deleteLater();
        m_panel = nullptr;
    }
}

int RPersonalSettingWidget::level()
{
    return 1;
}

QWidget *RPersonalSettingWidget::widget()
{
    return m_panel.data();
}

QWidget *RPersonalSettingWidget::secondLevelWidget()
{
    return nullptr;
}

QWidget *RPersonalSettingWidget::threeLevelWidget()
{
    return nullptr;
}
