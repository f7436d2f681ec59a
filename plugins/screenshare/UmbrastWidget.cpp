/*
 * Gives the home window its screen-share entry: three state icons and a share dialog made on
 * demand. The constructor registers the compiled-in resources and looks up the home window, which
 * createWidget later hands to the dialog as the widget to centre on. The dialog is held by a
 * QPointer, so widget and updateWidget cope with it being absent, and createWidget makes a new one
 * after destroyWidget.
 */
#include "plugins/screenshare/UmbrastWidget.h"

#include "foundation/ui/UiHelpers.h"
#include "plugins/screenshare/RScreenSharingDialog.h"
#include "plugins/screenshare/ScreenShareResources.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace Kestiva {

namespace {

// The tool-bar picture: a screen with an arrow out of it, in the state's
// colour. The skin's image resources win when the library carries them.
QIcon sharingIcon(int size, const QColor &colour)
{
    // Shapes are placed as fractions of the size, so one drawing serves both sizes. The pen is
    // size / 16 but at least 1.5: 24 gives 1.5 and 36 gives 2.25.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, qMax(1.5, size / 16.0)));
    p.setBrush(Qt::NoBrush);
    const QRectF screen(size * 0.12, size * 0.18, size * 0.76, size * 0.52);
    p.drawRoundedRect(screen, size * 0.06, size * 0.06);
    p.drawLine(QPointF(size * 0.35, size * 0.84), QPointF(size * 0.65, size * 0.84));
    QPainterPath arrow;
    arrow.moveTo(size * 0.5, size * 0.58);
    arrow.lineTo(size * 0.5, size * 0.32);
    // A second moveTo lifts the pen, so the head is drawn apart from the shaft.
    arrow.moveTo(size * 0.4, size * 0.42);
    arrow.lineTo(size * 0.5, size * 0.32);
    arrow.lineTo(size * 0.6, size * 0.42);
    p.drawPath(arrow);
    return QIcon(pixmap);
}

} // namespace

UmbrastWidget::UmbrastWidget(RPluginConfig *config)
    : m_config(config)
    , m_ratio(Lomadex::displayRadio())
{
    // Comes before pluginIcons can ask whether a picture exists in the resources.
    registerResources();
    // The home window has to exist by now under this object name; otherwise m_homePage stays null,
    // as there is no later search.
    for (QWidget *widget : QApplication::allWidgets()) {
        if (widget->objectName() == QLatin1String("HomePage")) {
            m_homePage = widget;
            break;
        }
    }
}

UmbrastWidget::~UmbrastWidget()
{
    destroyWidget();
}

QString UmbrastWidget::pluginId()
{
    return QStringLiteral("ZQKestiva");
}

QString UmbrastWidget::pluginName()
{
    return QStringLiteral("UmbrastWidget");
}

QList<QIcon> UmbrastWidget::pluginIcons()
{
    const QString skin = Lomadex::getAppUiStyleQss();
    // An exact match: any other ratio takes the 24 pixel set.
    const bool hd = m_ratio == 1.5f;
    const QStringList files = hd ? QStringList{QStringLiteral(":/image/%1/HDsharing.png"),
                                               QStringLiteral(":/image/%1/HDsharing-hove.png"),
                                               QStringLiteral(":/image/%1/HDsharing-normal.png")}
                                 : QStringList{QStringLiteral(":/image/%1/sharing.png"),
                                               QStringLiteral(":/image/%1/sharing-hove.png"),
                                               QStringLiteral(":/image/%1/sharing-normal.png")};
    const int size = hd ? 36 : 24;
    const QColor colours[] = {QColor(0x60, 0x62, 0x66), QColor(0x25, 0x76, 0xFF),
                              QColor(0x1A, 0x5C, 0xD6)};
    // The place in the list gives the state, so the file ending in -normal, being third, serves as
    // the pressed image.
    QList<QIcon> icons;
    for (int i = 0; i < 3; ++i) {
        const QString file = files.at(i).arg(skin);
        icons << (QFile::exists(file) ? QIcon(file) : sharingIcon(size, colours[i]));
    }
    return icons;
}

QWidget *UmbrastWidget::createWidget()
{
    // The dialog has no parent, so this object must delete it.
    if (!m_dialog) {
        m_dialog = new RScreenSharingDialog(m_config, nullptr);
        m_dialog->setCenterWidget(m_homePage.data());
    }
    return m_dialog.data();
}

void UmbrastWidget::updateWidget()
{
    if (m_dialog)
        m_dialog->refreshHistory();
}

void UmbrastWidget::destroyWidget()
{
    // Deletion waits for the event loop, but the pointer is cleared at once, so a createWidget
    // straight afterwards returns a new dialog and not the dying one.
    if (m_dialog)
        m_dialog->deleteLater();
    m_dialog = nullptr;
}

QWidget *UmbrastWidget::widget()
{
    return m_dialog.data();
}

} // namespace Kestiva
