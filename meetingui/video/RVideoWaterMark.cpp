/*
 * Draws one faint repeated text along six slanted lines over whatever lies beneath, without taking
 * mouse input. The constructor builds a view, a scene and six text items; setText fills all six
 * items with the same string, and placeItems sets where each line starts. A resize runs placeItems
 * again, so text and size may change in any order.
 */
#include "meetingui/video/RVideoWaterMark.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScreen>

namespace {

void makeClickThrough(QGraphicsView *view)
{
    // setScene does not take ownership, so parenting the scene to the view is what gets it
    // deleted.
    view->setScene(new QGraphicsScene(view));
    view->setStyleSheet(QStringLiteral("background: transparent;border:0px"));
    view->setWindowFlags(Qt::FramelessWindowHint);
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

} // namespace

RVideoWaterMarkGraphicsView::RVideoWaterMarkGraphicsView(QWidget *parent)
    : QGraphicsView(parent)
{
    makeClickThrough(this);
    setObjectName(QStringLiteral("RVideoWaterMarkGraphicsView"));
}

RVideoWaterMarkGraphicsView::~RVideoWaterMarkGraphicsView() = default;

RWaterMarkGraphicsView::RWaterMarkGraphicsView(QWidget *parent)
    : QGraphicsView(parent)
{
    makeClickThrough(this);
}

RWaterMarkGraphicsView::~RWaterMarkGraphicsView() = default;

RVideoWaterMark::RVideoWaterMark(QWidget *parent)
    : QWidget(parent)
{
    m_view = new RVideoWaterMarkGraphicsView(parent);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RVideoWaterMark"));
    // The widget is still hidden, so Qt holds the resize event back until the first show;
    // resizeEvent would otherwise use m_scene before it exists.
    resize(960, 540);
    setWindowTitle(tr("PelmarkShareWaterMark"));
    m_layout = new QHBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    QScreen *screen = QGuiApplication::primaryScreen();
    m_screenRect = screen ? screen->geometry() : QRect();
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scene = new QGraphicsScene(m_view);
    m_scene->setSceneRect(0, 0, width(), height());
    m_view->setScene(m_scene);
    QFont font(QStringLiteral("Microsoft YaHei"));
    // Only exact heights match: 1440 gives 24 points, 2160 gives 32, and anything else, including
    // the null rectangle used without a screen, gives 16. The choice is made once, here.
    font.setPointSize(m_screenRect.height() == 1440 ? 24 : m_screenRect.height() == 2160 ? 32 : 16);
    for (QGraphicsTextItem *&item : m_items) {
        if (!item)
            item = new QGraphicsTextItem;
        item->setFont(font);
        item->setDefaultTextColor(QColor(96, 96, 96, 61));
        // Qt turns clockwise for positive angles, so -30 makes the text climb to the right from
        // its start point.
        item->setRotation(-30);
    }
    // The view was created under the parent; the layout moves it under this widget, on which the
    // destructor relies.
    m_layout->addWidget(m_view);
    m_view->resize(size());
    for (QGraphicsTextItem *item : m_items)
        m_scene->addItem(item);
    m_view->show();
}

RVideoWaterMark::~RVideoWaterMark()
{
    // The scene owns the items and the view the scene; the view is a child.
    m_scene->clear();
}

void RVideoWaterMark::setText(const QString &text)
{
    m_text = text.repeated(81);
    for (QGraphicsTextItem *item : m_items)
        if (item)
            item->setPlainText(m_text);
    placeItems();
}

// Starts three lines down the left edge and three more along the bottom. At 960 x 540 they begin
// at (0,180), (0,360), (0,540), (320,540), (640,540) and (860,540).
void RVideoWaterMark::placeItems()
{
    const int w = width();
    const int h = height();
    const QPoint places[6] = {{0, h / 3}, {0, 2 * (h / 3)}, {0, h},
                              {w / 3, h}, {2 * (w / 3), h}, {w - 100, h}};
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i])
            m_items[i]->setPos(places[i]);
}

void RVideoWaterMark::resizeEvent(QResizeEvent *event)
{
    // A fixed scene rectangle keeps scene units equal to widget pixels; without one the scene
    // would grow to fit the long text and the view would shift.
    m_scene->setSceneRect(0, 0, width(), height());
    placeItems();
    QWidget::resizeEvent(event);
}
