/*
 * Provides the sound, drawing, placing and dragging that a call popup needs. RCallRinger gets its
 * player from a factory in prepare() and then starts or stops it through ring(), so prepare() has
 * to come first. The functions in RCallInPopup draw the call mark, recolour the close cross and
 * put a window in the screen's corner. RWindowDrag moves a window by watching its mouse events.
 */
#include "platform/guikit/RCallInPopup.h"

#include "platform/corelib/RApp.h"
#include "platform/guikit/MostrelTitleBar.h"
#include "platform/guikit/RSkinIcon.h"

#include <QGuiApplication>
#include <QMediaContent>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <QWindow>

RCallRing::~RCallRing() = default;

RMediaCallRing::RMediaCallRing()
    : m_player(std::make_unique<QMediaPlayer>())
{}

RMediaCallRing::~RMediaCallRing() = default;

void RMediaCallRing::setMedia(const QString &localFile)
{
    m_player->setMedia(QMediaContent(QUrl::fromLocalFile(localFile)));
}

void RMediaCallRing::play()
{
    m_player->play();
}

void RMediaCallRing::stop()
{
    m_player->stop();
}

std::unique_ptr<RCallRing> makeMediaCallRing()
{
    return std::make_unique<RMediaCallRing>();
}

// An empty factory here means the media player one, whereas setFactory stores an empty one as it
// is and prepare() then does nothing.
RCallRinger::RCallRinger(RCallRingFactory factory)
    : m_factory(factory ? std::move(factory) : RCallRingFactory(makeMediaCallRing))
{}

RCallRinger::~RCallRinger() = default;

void RCallRinger::setFactory(RCallRingFactory factory)
{
    m_factory = std::move(factory);
}

void RCallRinger::prepare()
{
    // The first player is kept, so repeated calls are harmless and a factory set after that has no
    // effect.
    if (m_player || !m_factory)
        return;
    m_player = m_factory();
    if (m_player)
        m_player->setMedia(QString::fromStdString(Zq::RApp::appDir()) +
                           QStringLiteral("/CallInSound.mp3"));
}

void RCallRinger::ring(bool on)
{
    // Without a player the call is ignored and m_ringing keeps its value.
    if (!m_player)
        return;
    if (on)
        m_player->play();
    else
        m_player->stop();
    m_ringing = on;
}

namespace RCallInPopup {

QPixmap callMark(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(22, 184, 117));
    p.drawEllipse(QRectF(0, 0, size, size));
    p.setBrush(Qt::white);
    // The proportions follow the size: at 100 the white shape starts at (30, 25), measures 40 x 50
    // and has corners of radius 8.
    p.drawRoundedRect(QRectF(size * 0.3, size * 0.25, size * 0.4, size * 0.5), size * 0.08,
                      size * 0.08);
    return pixmap;
}

void lightCloseCross(MostrelTitleBar *titleBar)
{
    titleBar->closeButton()->setIcon(
        RSkinIcon::icon(QStringLiteral("window-close"), QSize(16, 16),
                        {QColor(229, 238, 255), Qt::white, QColor(229, 238, 255, 120), QColor()}));
}

void moveToScreenCorner(QWidget *window)
{
    // The handle is null until the native window exists; the primary screen is used then.
    QWindow *handle = window->windowHandle();
    QScreen *screen =
        handle && handle->screen() ? handle->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window->move(area.left() + area.width() - window->width(),
                 area.top() + area.height() - window->height());
}

} // namespace RCallInPopup

// The window becomes the parent, so the filter is deleted with it and needs no other owner.
RWindowDrag::RWindowDrag(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

bool RWindowDrag::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_dragging = true;
            m_offset = mouse->pos();
        }
        break;
    }
    case QEvent::MouseMove:
        // Positions are relative to the window, so the difference from the press point is the
        // distance to move: pressed at (10, 10) and now at (15, 12), the window shifts by (5, 2).
        if (m_dragging)
            m_window->move(m_window->pos() + (static_cast<QMouseEvent *>(event)->pos() - m_offset));
        break;
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        break;
    default:
        break;
    }
    // Returning false lets the window handle these events as well.
    return false;
}
