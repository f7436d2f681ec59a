/*
 * Paints a stream's overlay: a nickname on a background near the lower edge, a mute icon to its
 * left and an outline around the label. updateState queues an item to the GUI thread, where
 * storeItem keeps the latest one of each type and requests a repaint if it changed. paintEvent
 * then rebuilds the rectangles from the font, the icon and the label's height, and drawNickName
 * widens them to fit the text. The rectangle getters thus describe the last paint, not the latest
 * item.
 */
#include "render/ROpenglRenderLabel.h"

#include "platform/corelib/RLog.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QFile>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QTextOption>

namespace Zq {

namespace {

// A queued connection copies its arguments and needs their types registered, so the constructor
// calls this before it connects. The static initialiser runs once, however many labels are made.
void registerItemTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<Zq::RenderItem>("Zq::RenderItem");
        qRegisterMetaType<Zq::RenderItem::eType>("Zq::RenderItem::eType");
        return true;
    }();
    (void)registered;
}

QColor penColor(const RenderItem &item)
{
    return QColor(int(item.penColorR()), int(item.penColorG()), int(item.penColorB()),
                  int(item.penColorA()));
}

// The style number is taken as a Qt::BrushStyle: 0 (NoBrush) paints no background, 1
// (SolidPattern) fills it with the colour.
QBrush brushOf(const RenderItem &item)
{
    return QBrush(QColor(int(item.brushColorR()), int(item.brushColorG()), int(item.brushColorB()),
                         int(item.brushColorA())),
                  static_cast<Qt::BrushStyle>(item.brushStyle()));
}

} // namespace

ROpenglRenderLabel::ROpenglRenderLabel(QString text, RCriticalSectionWrapper &, QWidget *parent)
    : QLabel(text, parent)
{
    // Labels are made on the GUI thread, with their widget's streams.
    m_gui.attach();
    registerItemTypes();
    m_maxNickNameWidth = getCurrentRenderNickNameWidth();
    connect(this, &ROpenglRenderLabel::signal_updateState, this,
            &ROpenglRenderLabel::slot_updateState, Qt::QueuedConnection);
    if (QFile::exists(QStringLiteral("/dev/mwv206_0"))) {
        setWindowFlag(Qt::FramelessWindowHint);
        setAttribute(Qt::WA_TranslucentBackground);
    }
}

ROpenglRenderLabel::~ROpenglRenderLabel() = default;

// A missing, zero or non-numeric setting gives 142 pixels. The constructor reads it once, so a
// changed setting applies to labels made later.
int ROpenglRenderLabel::getCurrentRenderNickNameWidth()
{
    Wendrill::RIniSettings settings(Wendrill::getAppConfigPath() + QStringLiteral("davevo.ini"));
    settings.setIniCodec("UTF-8");
    const int width = settings.value(QStringLiteral("render/nicknamewidth"), 0).toInt();
    return width == 0 ? 142 : width;
}

// Returns before the item is stored; hasItem() and item() see it once the GUI thread's event loop
// has handled the queued call.
void ROpenglRenderLabel::updateState(RenderItem::eType type, const RenderItem &item)
{
    emit signal_updateState(type, item);
}

void ROpenglRenderLabel::slot_updateState(Zq::RenderItem::eType type, const Zq::RenderItem &item)
{
    ZQ_RUN_ON(m_gui);
    if (m_renderType == 1)
        slot_updateState_openGLES(type, item);
    else
        slot_updateState_default(type, item);
}

// An item equal to the stored one causes no repaint. The first item of a type is stored even if it
// equals a default one, because its presence alone counts for hasItem().
bool ROpenglRenderLabel::storeItem(RenderItem::eType type, const RenderItem &item)
{
    const auto it = m_items.find(type);
    if (it != m_items.end() && it->second == item)
        return false;
    m_items[type] = item;
    // Counts requests, not paints: Qt may merge several update() calls into one paint event.
    ++m_repaintRequests;
    update();
    return true;
}

void ROpenglRenderLabel::slot_updateState_default(RenderItem::eType type, const RenderItem &item)
{
    storeItem(type, item);
}

void ROpenglRenderLabel::slot_updateState_openGLES(RenderItem::eType type, const RenderItem &item)
{
    if (storeItem(type, item))
        rtraceLog(1,
                  "ROpenglRenderLabel::slot_updateState(RenderItem::eType type, const "
                  "RenderItem& item): function:{0} update------------",
                  "Zq::ROpenglRenderLabel::slot_updateState_openGLES");
}

void ROpenglRenderLabel::setRenderType(int type)
{
    ZQ_RUN_ON(m_gui);
    m_renderType = type;
}

// The nickname is painted in the font scaled for the display, while the label itself gets the
// unscaled one: 12 pixels at a ratio of 1.5 become 18. A font given in points has a pixelSize of
// -1, so the product is not positive and the size is left alone.
void ROpenglRenderLabel::setLabelFont(const QString &description)
{
    ZQ_RUN_ON(m_gui);
    QFont font;
    font.fromString(description);
    QFont scaled = font;
    const int pixels = static_cast<int>(font.pixelSize() * Wendrill::displayRadio());
    if (pixels > 0)
        scaled.setPixelSize(pixels);
    m_font = scaled;
    setFont(font);
}

// Unscaled, and the label's own font is not touched. Both font setters write m_font, so the later
// call wins.
void ROpenglRenderLabel::setNickNameFont(const QString &description)
{
    ZQ_RUN_ON(m_gui);
    QFont font;
    font.fromString(description);
    m_font = font;
}

QRect ROpenglRenderLabel::textRect() const
{
    ZQ_RUN_ON(m_gui);
    return m_textRect;
}

QRect ROpenglRenderLabel::imageRect() const
{
    ZQ_RUN_ON(m_gui);
    return m_imageRect;
}

QRect ROpenglRenderLabel::backgroundRect() const
{
    ZQ_RUN_ON(m_gui);
    return m_backgroundRect;
}

int ROpenglRenderLabel::maxNickNameWidth() const
{
    ZQ_RUN_ON(m_gui);
    return m_maxNickNameWidth;
}

const QFont &ROpenglRenderLabel::nickNameFont() const
{
    ZQ_RUN_ON(m_gui);
    return m_font;
}

int ROpenglRenderLabel::repaintRequests() const
{
    ZQ_RUN_ON(m_gui);
    return m_repaintRequests;
}

int ROpenglRenderLabel::textRectWidth() const
{
    ZQ_RUN_ON(m_gui);
    return m_textWidth;
}

RenderItem ROpenglRenderLabel::defaultOutsideItem()
{
    RenderItem item;
    item.setPenWidth(1);
    item.setPenColorA(0);
    return item;
}

bool ROpenglRenderLabel::hasItem(RenderItem::eType type) const
{
    ZQ_RUN_ON(m_gui);
    return m_items.count(type) != 0;
}

// A type without an item gives a default RenderItem; hasItem() tells that from a stored one.
RenderItem ROpenglRenderLabel::item(RenderItem::eType type) const
{
    ZQ_RUN_ON(m_gui);
    const auto it = m_items.find(type);
    return it == m_items.end() ? RenderItem() : it->second;
}

int ROpenglRenderLabel::imageDefaultWidth() const
{
    return static_cast<int>(Wendrill::displayRadio() * 16);
}

int ROpenglRenderLabel::imageDefaultHeight() const
{
    return imageDefaultWidth();
}

int ROpenglRenderLabel::rectDefaultHeight() const
{
    return QFontMetrics(m_font).height();
}

// Ignoring the event lets Qt pass the click on to the parent widget.
void ROpenglRenderLabel::mousePressEvent(QMouseEvent *event)
{
    event->ignore();
}

// Looks at the item only: if its file cannot be loaded, room for the icon is still kept.
bool ROpenglRenderLabel::hasImage() const
{
    const auto it = m_items.find(RenderItem::eMuteImage);
    return it != m_items.end() && !it->second.isHidden();
}

// The rectangles start afresh at each paint because drawNickName widens them in place and they
// would otherwise keep growing. QLabel's own painting is not called, so the label's text is not
// drawn. The nickname goes first, since its background also covers the icon's area.
void ROpenglRenderLabel::paintEvent(QPaintEvent *)
{
    ZQ_RUN_ON(m_gui);
    const int rh = rectDefaultHeight();
    const int image = imageDefaultWidth();
    const int space = itemDefaultSpace();
    const int top = height() - 3 - rh;
    // The icon is centred in the text line: a line of 20 pixels and an icon of 16 leave 2 above
    // it.
    if (hasImage())
        m_imageRect = QRect(space + 4, top + (rh - image) / 2, image, imageDefaultHeight());
    else
        m_imageRect = QRect(space + 4, top, 0, 0);
    m_textRect = QRect(m_imageRect.right(), top, 0, rh);
    m_backgroundRect = QRect(4, top, m_imageRect.width(), rh);
    QPainter painter(this);
    drawNickName(painter);
    drawMuteImage(painter);
}

void ROpenglRenderLabel::drawOutside(QPainter &painter)
{
    const auto it = m_items.find(RenderItem::eOutside);
    if (it == m_items.end() || it->second.isHidden())
        return;
    const RenderItem &item = it->second;
    painter.save();
    painter.setPen(QPen(penColor(item), int(item.penWidth())));
    painter.setBrush(brushOf(item));
    // Half the pen width, rounded up, because the line is centred on the rectangle and its outer
    // half would be cut off at the label's edge: width 1 gives 1, width 3 gives 2.
    const int inset = int(item.penWidth() + 1) / 2;
    painter.drawRect(rect().adjusted(inset, inset, -inset, -inset));
    painter.restore();
}

void ROpenglRenderLabel::drawFlagRect(QPainter &) {}

// An absent or empty nickname returns early, and as drawOutside is called from here, the outline
// is then not painted either.
void ROpenglRenderLabel::drawNickName(QPainter &painter)
{
    const auto it = m_items.find(RenderItem::eNickName);
    if (it == m_items.end())
        return;
    const RenderItem &item = it->second;
    const QFontMetrics metrics(m_font);
    // Remote text: drawn as plain text, never interpreted.
    const QString text = metrics.elidedText(QString::fromStdString(item.value()), Qt::ElideRight,
                                            m_maxNickNameWidth);
    m_textWidth = metrics.horizontalAdvance(text);
    if (m_textWidth <= 0)
        return;
    drawOutside(painter);
    m_textRect.setLeft(m_textRect.left() + 2);
    m_textRect.setRight(m_textRect.right() + m_textWidth + 4);
    // With an icon of 16 and a text of 60 pixels, the background is 16 + 60 + 8 = 84 wide and the
    // text rectangle 60 + 2 = 62.
    m_backgroundRect.setRight(m_backgroundRect.right() + m_textWidth + 8);
    // A hidden nickname still sizes the rectangles and still brings the outline; its background
    // and text are left out.
    if (item.isHidden())
        return;
    painter.save();
    painter.setFont(m_font);
    painter.setPen(QPen(penColor(item), int(item.penWidth())));
    painter.fillRect(m_backgroundRect, brushOf(item));
    QTextOption option(static_cast<Qt::Alignment>(item.alignment()));
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(2);
    painter.drawText(QRectF(m_textRect), text, option);
    painter.restore();
}

void ROpenglRenderLabel::drawMuteImage(QPainter &painter)
{
    if (!hasImage())
        return;
    const RenderItem &item = m_items.at(RenderItem::eMuteImage);
    // File names are UTF-8 here whichever variant runs.
    const QPixmap pixmap(QString::fromStdString(item.value()));
    painter.save();
    // The picture is scaled to the icon's rectangle, whatever its own size; one that fails to load
    // leaves the place blank.
    if (!pixmap.isNull())
        painter.drawPixmap(m_imageRect, pixmap);
    painter.restore();
}

void ROpenglRenderLabel::drawImage(QPainter &) {}
void ROpenglRenderLabel::drawSharePauseImage(QPainter &) {}

} // namespace Zq
