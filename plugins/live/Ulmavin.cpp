/*
 * Presents the live and record lists to the host as a plugin with an identity, icons and one page.
 * The page is built on the first createWidget() and held by a guarded pointer, so initWidget()
 * does nothing and the column getters return null while there is none.
 */
#include "plugins/live/Ulmavin.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/guikit/RSkinIcon.h"
#include "plugins/live/LiveStyle.h"
#include "plugins/live/UlmavinView.h"

namespace Lives {

Ulmavin::Ulmavin(RPluginConfig *config)
    : m_config(config)
{}

Ulmavin::~Ulmavin()
{
    destroyWidget();
}

QString Ulmavin::pluginId()
{
    return QStringLiteral("ZQLiveList");
}

QString Ulmavin::pluginName()
{
    return QStringLiteral("LiveList");
}

QStringList Ulmavin::iconPaths(float ratio, const QString &skin)
{
    QString folder;
    // Both factors have exact float values, so plain comparison works.
    if (ratio == 1.5f)
        folder = QStringLiteral(":/images/%1/imagesHD/").arg(skin);
    else if (ratio == 1.0f)
        folder = QStringLiteral(":/images/%1/").arg(skin);
    else
        return {};
    return {folder + QStringLiteral("live_nomal.png"), folder + QStringLiteral("live_hover.png"),
            folder + QStringLiteral("live_pressed.png")};
}

QList<QIcon> Ulmavin::pluginIcons()
{
    LiveStyle::registerResources();
    // The navigation's entry is drawn from the icon set: the skin's pictures
    // at iconPaths are placeholders.
    return RSkinIcon::navigationIcons(QStringLiteral("home-video"), QSize(24, 24));
}

QWidget *Ulmavin::createWidget()
{
    if (!m_page)
        m_page = new UlmavinView(m_config);
    return m_page.data();
}

void Ulmavin::initWidget(const std::string &)
{
    if (m_page)
        m_page->initWidget();
}

// Deletion waits for the event loop, so the pointer is cleared at once: a createWidget() right
// after builds a new page, and a second destroy does nothing.
void Ulmavin::destroyWidget()
{
    if (m_page) {
        m_page->deleteLater();
        m_page = nullptr;
    }
}

QWidget *Ulmavin::widget()
{
    return m_page.data();
}

QWidget *Ulmavin::secondLevelWidget()
{
    return m_page ? m_page->secondLevelWidget() : nullptr;
}

QWidget *Ulmavin::threeLevelWidget()
{
    return m_page ? m_page->threeLevelWidget() : nullptr;
}

} // namespace Lives
