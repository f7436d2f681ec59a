#include "plugins/about/RSorveniWidget.h"

#include "plugins/about/Sorveni.h"

RSorveniWidget::RSorveniWidget(RPluginConfig *config)
    : m_config(config)
{}

RSorveniWidget::~RSorveniWidget()
{
    destroyWidget();
}

int RSorveniWidget::group()
{
    return 4;
}

bool RSorveniWidget::keepsWidget()
{
    return false;
}

void RSorveniWidget::pageActivated() {}

QString RSorveniWidget::pluginId()
{
    return QStringLiteral("ZQSorveni");
}

QString RSorveniWidget::pluginName()
{
    // The home frame labels its More-menu entries by the words it knows,
    // matched with their case.
    return QStringLiteral("Sorveni");
}

QList<QIcon> RSorveniWidget::pluginIcons()
{
    return {};
}

QWidget *RSorveniWidget::createWidget()
{
    if (!m_dialog)
        m_dialog = new Sorveni(m_config);
    return m_dialog.data();
}

void RSorveniWidget::initWidget(const std::string &)
{
    if (m_dialog)
        m_dialog->initialize();
}

void RSorveniWidget::clearWidget() {}

void RSorveniWidget::updateWidget() {}

void RSorveniWidget::destroyWidget()
{
    if (m_dialog) {
        m_dialog->deleteLater();
        m_dialog = nullptr;
    }
}

int RSorveniWidget::level()
{
    return 1;
}

QWidget *RSorveniWidget::widget()
{
    return m_dialog.data();
}

QWidget *RSorveniWidget::secondLevelWidget()
{
    return nullptr;
}

QWidget *RSorveniWidget::threeLevelWidget()
{
    return nullptr;
}
