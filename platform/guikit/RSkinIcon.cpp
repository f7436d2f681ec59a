/*
 * Turns an SVG resource into pixmaps and icons in the caller's colours. The file's text is read,
 * its currentColor words are replaced by a hex colour, and the result is rendered on a transparent
 * pixmap at the wanted pixel ratio. Icons are put together from such pixmaps, one per mode and
 * state. Nothing is cached here, so each call reads and renders again.
 */
#include "platform/guikit/RSkinIcon.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/corelib/RLog.h"

namespace {

QColor orElse(const QColor &colour, const QColor &fallback)
{
    return colour.isValid() ? colour : fallback;
}

QByteArray svgText(const QString &name)
{
    QFile file(RSkinIcon::resourcePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        rtraceLog(3, "RSkinIcon: no icon {0}", name.toStdString());
        return {};
    }
    return file.readAll();
}

// `svg` drawn in `colour` at `size` for a screen of `ratio`.
QPixmap drawn(const QByteArray &svg, const QSize &size, const QColor &colour, qreal ratio)
{
    QByteArray coloured = svg;
    // HexRgb leaves the alpha out, so the painter's opacity carries it instead: alpha 128 draws at
    // about half strength.
    coloured.replace("currentColor", colour.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(coloured);
    // Sized in real pixels: 20x20 at ratio 2.0 gives 40x40, which the device pixel ratio set at
    // the end makes count as 20x20 again. Setting it only after painting keeps the painter working
    // in real pixels.
    QPixmap pixmap(size * ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setOpacity(colour.alphaF());
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

void addState(QIcon &icon, const QByteArray &svg, const QSize &size, const QColor &colour,
              QIcon::Mode mode, QIcon::State state)
{
    // An unreadable file adds no pixmap for this state; with toggleIcon(), QIcon then falls back
    // on the pixmaps of the other state.
    if (svg.isEmpty())
        return;
    for (const qreal ratio : {1.0, 2.0})
        icon.addPixmap(drawn(svg, size, colour, ratio), mode, state);
}

void addStates(QIcon &icon, const QByteArray &svg, const QSize &size, const QColor &normal,
               const QColor &active, const QColor &disabled, QIcon::State state)
{
    addState(icon, svg, size, normal, QIcon::Normal, state);
    addState(icon, svg, size, active, QIcon::Active, state);
    addState(icon, svg, size, active, QIcon::Selected, state);
    addState(icon, svg, size, disabled, QIcon::Disabled, state);
}

} // namespace

QString RSkinIcon::resourcePath(const QString &name)
{
    return QStringLiteral(":/quenlor/icons/%1.svg").arg(name);
}

bool RSkinIcon::exists(const QString &name)
{
    return QFile::exists(resourcePath(name));
}

QPixmap RSkinIcon::pixmap(const QString &name, const QSize &size, const QColor &colour,
                          qreal devicePixelRatio)
{
    const QByteArray svg = svgText(name);
    if (svg.isEmpty() || size.isEmpty())
        return {};
    return drawn(svg, size, colour, devicePixelRatio);
}

QIcon RSkinIcon::icon(const QString &name, const QSize &size, const Colours &colours)
{
    const QByteArray svg = svgText(name);
    const QColor active = orElse(colours.active, colours.normal);
    QIcon result;
    // Only the Off state is filled and colours.checked is not read; a checked button shows these
    // same pixmaps through QIcon's fallback.
    addStates(result, svg, size, colours.normal, active, orElse(colours.disabled, colours.normal),
              QIcon::Off);
    return result;
}

QList<QIcon> RSkinIcon::navigationIcons(const QString &name, const QSize &size)
{
    const QColor grey(0x63, 0x65, 0x6A);
    const QColor blue(0x25, 0x76, 0xFF);
    // Each entry is a whole icon for one situation, so its colour is the same in every mode.
    return {icon(name, size, {grey, grey, grey, QColor()}),
            icon(name, size, {blue, blue, blue, QColor()}),
            icon(name, size, {blue, blue, blue, QColor()})};
}

QIcon RSkinIcon::toggleIcon(const QString &offName, const QString &onName, const QSize &size,
                            const Colours &colours)
{
    const QColor active = orElse(colours.active, colours.normal);
    const QColor disabled = orElse(colours.disabled, colours.normal);
    // Falls back on the already resolved active colour: with only normal set, checked ends up as
    // normal too.
    const QColor checked = orElse(colours.checked, active);
    QIcon result;
    addStates(result, svgText(offName), size, colours.normal, active, disabled, QIcon::Off);
    // Normal and active share one colour here, so a button that is on does not change under the
    // mouse.
    addStates(result, svgText(onName), size, checked, checked, disabled, QIcon::On);
    return result;
}
