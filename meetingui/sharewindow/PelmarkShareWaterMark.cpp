/*
 * Draws five slanted bands of repeated text in a graphics view that fills a translucent widget
 * ignoring the mouse. setWaterMarkText stores the source text and repeats it to suit the current
 * diagonal; resizing does the same and places the bands again. The bands join the view's scene at
 * the first show, and until then this widget owns them.
 */
#include "meetingui/sharewindow/PelmarkShareWaterMark.h"

#include "meetingui/video/RVideoWaterMark.h"

#include <QFont>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHBoxLayout>
#include <QtDebug>

#include <cmath>

namespace Zq::RDaveVOView {

namespace {

// Used both for drawing the bands and for measuring the text; the repeat count fits only while the
// two agree.
QFont bandFont()
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(40);
    return font;
}

} // namespace

PelmarkShareWaterMark::PelmarkShareWaterMark(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PelmarkShareWaterMark"));
    resize(960, 540);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    setWindowTitle(tr("PelmarkShareWaterMark"));
    m_view = new RWaterMarkGraphicsView(this);
    // showEvent uses the scene unchecked, so the view must have one from here on.
    if (!m_view->scene())
        m_view->setScene(new QGraphicsScene(m_view));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QGraphicsTextItem *&band : m_bands) {
        band = new QGraphicsTextItem;
        band->setFont(bandFont());
        band->setDefaultTextColor(QColor(96, 96, 96, 61));
    }
}

// A scene deletes the items added to it. Only bands that never entered one, because the overlay
// was never shown, are deleted here.
PelmarkShareWaterMark::~PelmarkShareWaterMark()
{
    for (QGraphicsTextItem *band : m_bands)
        if (band && !band->scene())
            delete band;
}

// Gives the copies that layOutText appends after the first. A diagonal of 1101 and a text 300 wide
// give 3, so the band holds 4. A text 900 wide gives 1, raised to 2. Text of zero width returns 0
// before the division.
int PelmarkShareWaterMark::repeatCount(const QString &text, double diagonal)
{
    const int w = QFontMetrics(bandFont()).horizontalAdvance(text);
    if (w == 0)
        return 0;
    const int n = int(diagonal / w);
    return n <= 1 ? 2 : n;
}

void PelmarkShareWaterMark::setWaterMarkText(const QString &text)
{
    m_source = text;
    layOutText();
}

void PelmarkShareWaterMark::layOutText()
{
    // The overlay's own diagonal: a band crosses whatever size it is shown at.
    const double diagonal = std::hypot(double(width()), double(height()));
    const int n = repeatCount(m_source, diagonal);
    qDebug() << "font width:" << QFontMetrics(bandFont()).horizontalAdvance(m_source) << "width()"
             << width() << "height()" << height() << "hypot_triangle:" << diagonal;
    m_text = m_source;
    for (int i = 0; i < n; ++i)
        m_text += m_source;
    for (QGraphicsTextItem *band : m_bands)
        band->setPlainText(m_text);
}

// Spaces the bands down the left edge: at a height of 540 the first starts at about 182 and the
// fifth at about 818, below the bottom, from where the rotation carries it up into view.
void PelmarkShareWaterMark::placeBands()
{
    const double h = height();
    for (int k = 1; k <= 5; ++k)
        m_bands[size_t(k - 1)]->setPos(0, h / 3.4 * (k + 0.4) - 40);
}

void PelmarkShareWaterMark::showEvent(QShowEvent *event)
{
    placeBands();
    for (QGraphicsTextItem *band : m_bands)
        band->setRotation(-30);
    // The view is not in the layout, so it has to be resized by hand, here and in resizeEvent.
    m_view->resize(size());
    // Repeated shows find the bands already in the scene and do not add them again.
    for (QGraphicsTextItem *band : m_bands)
        if (band->scene() != m_view->scene())
            m_view->scene()->addItem(band);
    m_view->show();
    QWidget::showEvent(event);
}

void PelmarkShareWaterMark::resizeEvent(QResizeEvent *event)
{
    m_view->resize(size());
    if (!m_source.isEmpty())
        layOutText();
    placeBands();
    QWidget::resizeEvent(event);
}

} // namespace Zq::RDaveVOView
