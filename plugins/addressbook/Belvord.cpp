/*
 * Gives the home frame one window, made on first demand, and forwards the frame's calls to it. The
 * window is held in a QPointer, which also turns null if something else deletes it. Before
 * createWidget and after destroyWidget, forwarded calls therefore do nothing and the widget
 * getters return null.
 */
#include "plugins/addressbook/Belvord.h"

#include "foundation/ui/UiHelpers.h"
#include "plugins/addressbook/BelvordWindow.h"

#include <QFileInfo>

using Lomadex::displayRadio;
using Lomadex::getAppUiStyleQss;

Belvord::Belvord(RPluginConfig *config)
    : m_config(config)
{}

Belvord::~Belvord()
{
    destroyWidget();
}

void Belvord::pageActivated()
{
    if (m_window)
        m_window->updateData();
}

QString Belvord::pluginId()
{
    return QStringLiteral("RURivirerArod");
}

QString Belvord::pluginName()
{
    return QStringLiteral("AddressBook");
}

QList<QIcon> Belvord::iconsFor(float ratio, const QString &skin)
{
    QString folder;
    // Only these two exact ratios have pictures; 1.25, for example, gives an empty list. Ratio 1.5
    // with skin "blue" leads to ":/images/blue/imagesHD/addressbook_hover.png" for the hover
    // state.
    if (ratio == 1.5f)
        folder = QStringLiteral(":/images/%1/imagesHD/").arg(skin);
    else if (ratio == 1.0f)
        folder = QStringLiteral(":/images/%1/").arg(skin);
    else
        return {};
    QList<QIcon> icons;
    for (const char *state : {"nomal", "hover", "pressed"}) {
        const QString path =
            folder + QStringLiteral("addressbook_%1.png").arg(QLatin1String(state));
        // Without the skin's picture the frame draws its own entry.
        if (!QFileInfo(path).isFile())
            return {};
        icons.append(QIcon(path));
    }
    return icons;
}

QList<QIcon> Belvord::pluginIcons()
{
    return iconsFor(displayRadio(), getAppUiStyleQss());
}

QWidget *Belvord::createWidget()
{
    if (!m_window)
        m_window = new BelvordWindow(m_config);
    return m_window.data();
}

void Belvord::initWidget(const std::string &loadedInfo)
{
    if (m_window)
        m_window->initWidget(loadedInfo);
}

void Belvord::clearWidget()
{
    if (m_window)
        m_window->clearWidget();
}

void Belvord::updateWidget()
{
    if (m_window)
        m_window->updateWidget();
}

void Belvord::destroyWidget()
{
    if (m_window) {
        m_window->deleteLater();
        // Cleared at once, because the window lives on until the event loop deletes it;
        // createWidget would otherwise return the dying window.
        m_window = nullptr;
    }
}

QWidget *Belvord::widget()
{
    return m_window.data();
}

QWidget *Belvord::secondLevelWidget()
{
    return m_window ? m_window->secondLevelWidget() : nullptr;
}

QWidget *Belvord::threeLevelWidget()
{
    return m_window ? m_window->threeLevelWidget() : nullptr;
}
