/*
 * Shows one incoming video stream in a render widget that fills this one, with a name caption over
 * the picture. Showing the widget opens the stream's channel and keeps it in m_sink; frames coming
 * in through renderFrame go to that channel and are dropped while there is none. m_sinkLock guards
 * that pointer between the frame path and the show, clear and destruction paths. The caption is
 * kept in m_nickNameItem and m_nickNameFont, which the update methods change before sending the
 * whole item again. After clear() has closed the channel, the next show opens a new one.
 */
#include "meetingui/video/RAudienceRenderWidget.h"

#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/reflect/Reflector.h"
#include "render/ROpenglRenderWidget.h"
#include "render/RRenderRect.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QSettings>

namespace Zq::RDaveVOView {

namespace {

constexpr int kCaptionOverlay = Zq::RenderItem::eNickName;

// Reads four keys, the prefix followed by R, G, B and A. A missing key takes just that channel
// from the fallback: with only G stored as 0, the fallback (165, 180, 199, 255) becomes (165, 0,
// 199, 255).
QColor iniColour(QSettings &settings, const QString &prefix, const QColor &fallback)
{
    return QColor(settings.value(prefix + QStringLiteral("R"), fallback.red()).toInt(),
                  settings.value(prefix + QStringLiteral("G"), fallback.green()).toInt(),
                  settings.value(prefix + QStringLiteral("B"), fallback.blue()).toInt(),
                  settings.value(prefix + QStringLiteral("A"), fallback.alpha()).toInt());
}

void setPen(Zq::RenderItem &item, const QColor &c)
{
    item.setPenColorR(static_cast<unsigned int>(c.red()));
    item.setPenColorG(static_cast<unsigned int>(c.green()));
    item.setPenColorB(static_cast<unsigned int>(c.blue()));
    item.setPenColorA(static_cast<unsigned int>(c.alpha()));
}

void setBrush(Zq::RenderItem &item, const QColor &c)
{
    item.setBrushColorR(static_cast<unsigned int>(c.red()));
    item.setBrushColorG(static_cast<unsigned int>(c.green()));
    item.setBrushColorB(static_cast<unsigned int>(c.blue()));
    item.setBrushColorA(static_cast<unsigned int>(c.alpha()));
}

// The widget is made without a parent, so whoever asks for it has to place it or delete it.
RReflectBase *createAudienceRenderWidget()
{
    return new RAudienceRenderWidget;
}

// Built during static initialisation, which registers the factory under this string before anyone
// can ask for the class by name.
const Reflector g_reflector("RAudienceRenderWidget", &createAudienceRenderWidget);

} // namespace

RAudienceRenderWidget::RAudienceRenderWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RAudienceRenderWidget"));
    setWindowTitle(tr("Form"));
    resize(1174, 863);
    m_layout = new QHBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_layout->setSpacing(0);
    // With no margins or spacing the render widget covers this widget exactly, which lets
    // streamRect() use this widget's own width and height.
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_renderWidget = new Zq::ROpenglRenderWidget(this);
    m_renderWidget->setObjectName(QStringLiteral("renderWidget"));
    m_layout->addWidget(m_renderWidget);
}

RAudienceRenderWidget::~RAudienceRenderWidget()
{
    // The render widget, a child, takes the stream with it; no frame may be
    // handed to the channel from here on.
    Zq::RMutexLocker lock(m_sinkLock);
    m_sink = nullptr;
}

int RAudienceRenderWidget::renderFrame(const unsigned char *y, const unsigned char *u,
                                       const unsigned char *v, int width, int height)
{
    Zq::RMutexLocker lock(m_sinkLock);
    // The lock is held through the forwarding, so clear() cannot delete the channel in the middle
    // of a frame. The result is 0 for a dropped frame too.
    if (m_sink)
        m_sink->renderFrame(y, u, v, width, height);
    return 0;
}

void RAudienceRenderWidget::OnRenderFramecallback(int, int, int, unsigned char *y, unsigned char *u,
                                                  unsigned char *v, int width, int height)
{
    renderFrame(y, u, v, width, height);
}

Zq::ROpenglRenderWidget *RAudienceRenderWidget::renderView() const
{
    return m_renderWidget;
}

bool RAudienceRenderWidget::hasStream() const
{
    Zq::RMutexLocker lock(m_sinkLock);
    return m_sink != nullptr;
}

// The lock covers only the reading of the pointer. A later clear() deletes the stream behind it,
// so callers must not keep it past that.
Zq::RAbstractRenderCallback *RAudienceRenderWidget::streamSink() const
{
    Zq::RMutexLocker lock(m_sinkLock);
    return m_sink;
}

RRenderRect RAudienceRenderWidget::streamRect() const
{
    // The target is the whole widget in pixels: at the initial size it is (0, 0, 1174, 863).
    RRenderRect rect(0, RRectF(0, 0, 1, 1), RRect(0, 0, width(), height()));
    rect.id2 = 0;
    rect.type = 3;
    return rect;
}

QString RAudienceRenderWidget::settingsPath() const
{
    if (!m_settingsPath.isEmpty())
        return m_settingsPath;
    return Wendrill::getAppConfigPath(QString()) + QStringLiteral("davevo.ini");
}

void RAudienceRenderWidget::sendCaption()
{
    if (m_renderWidget)
        m_renderWidget->updateStreamState(
            kStreamId, static_cast<Zq::RenderItem::eType>(kCaptionOverlay), m_nickNameItem);
}

void RAudienceRenderWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_renderWidget) {
        bool opened = false;
        {
            Zq::RMutexLocker lock(m_sinkLock);
            if (!m_sink) {
                // Published under the lock: a frame sees no channel or a whole one.
                m_sink = m_renderWidget->addIncomingRenderStream(kStreamId, 0, streamRect());
                opened = true;
            }
        }
        // A new channel has no caption yet, so the stored name is sent again. This waits until the
        // lock is released, so that reading the settings does not hold up frames.
        if (opened)
            updateCasStreamState(m_nickNameItem.value());
    }
    emit signal_sizeChanged(width(), height(), 0, false);
}

void RAudienceRenderWidget::hideEvent(QHideEvent *event)
{
    // The stream stays open: showing again reuses it.
    emit signal_sizeChanged(0, 0, 0, false);
    QWidget::hideEvent(event);
}

void RAudienceRenderWidget::resizeEvent(QResizeEvent *event)
{
    emit signal_sizeChanged(event->size().width(), event->size().height(), 0, false);
    if (m_captionShown && m_renderWidget)
        m_renderWidget->updateIncomingRenderRect(kStreamId, streamRect());
}

void RAudienceRenderWidget::updateCasStreamState(const std::string &name)
{
    // Read on every call: the settings page may have changed them meanwhile.
    Wendrill::RIniSettings settings(settingsPath());
    settings.setIniCodec("UTF-8");
    const QColor text = iniColour(settings, QStringLiteral("/render/nicknamefontColor"),
                                  QColor(165, 180, 199, 255));
    const QColor background =
        iniColour(settings, QStringLiteral("/render/fontBackgroundColor"), QColor(33, 37, 45, 204));
    // The whole item is replaced, so colours set through updateCasStreamNameParam and the hidden
    // flag do not carry over from the old one.
    m_nickNameItem = Zq::RenderItem::defaultNickNameItem(name);
    setPen(m_nickNameItem, text);
    setBrush(m_nickNameItem, background);

    const QString font = settings
                             .value(QStringLiteral("/render/nicknamefont"),
                                    QFont(QStringLiteral("Microsoft YaHei"), 14).toString())
                             .toString();
    m_nickNameFont.fromString(font);
    // The stored point number is used as a pixel size: the default 14 point font becomes 14 pixels
    // high, whatever the screen's DPI. A font already stored in pixels has a point size of -1 and
    // is left as it is.
    if (m_nickNameFont.pointSize() > 0)
        m_nickNameFont.setPixelSize(m_nickNameFont.pointSize());
    if (m_renderWidget)
        m_renderWidget->updateFont(m_nickNameFont.toString().toStdString());
    sendCaption();
}

void RAudienceRenderWidget::updateCasStreamNameVisible(bool show)
{
    m_captionShown = show;
    m_nickNameItem.setHidden(!show);
    sendCaption();
}

// A pixelSize of 0 or less keeps the current font size. Only one colour is taken per call: the
// text's when which is 1, the background's when it is 2; with other values both stay.
void RAudienceRenderWidget::updateCasStreamNameParam(QColor text, QColor background, int pixelSize,
                                                     int which)
{
    if (pixelSize > 0) {
        m_nickNameFont.setPixelSize(pixelSize);
        if (m_renderWidget)
            m_renderWidget->updateFont(m_nickNameFont.toString().toStdString());
    }
    if (which == 1)
        setPen(m_nickNameItem, text);
    else if (which == 2)
        setBrush(m_nickNameItem, background);
    sendCaption();
}

void RAudienceRenderWidget::updateIncomingRenderRect()
{
    if (m_renderWidget)
        m_renderWidget->updateIncomingRenderRect(kStreamId, streamRect());
}

void RAudienceRenderWidget::clear()
{
    if (!m_renderWidget)
        return;
    // The name is emptied first and hidden second, because updateCasStreamState builds a new item
    // and would undo the hiding. Both go out while the stream is still open to receive them.
    updateCasStreamState(std::string());
    updateCasStreamNameVisible(false);
    Zq::RMutexLocker lock(m_sinkLock);
    // Under the lock: a frame being forwarded ends before the channel goes.
    m_sink = nullptr;
    m_renderWidget->deleteIncomingRenderStream(kStreamId);
}

} // namespace Zq::RDaveVOView
