#include "render/ROpenglRenderWidget_570.h"

#include "platform/corelib/RCriticalSectionScoped.h"
#include "platform/corelib/RCriticalSectionWrapper.h"
#include "platform/corelib/RLog.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"
#include "render/ROpenglChannel.h"
#include "render/ROpenglRenderLabel.h"
#include "render/RYuvHelper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLShader>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QScreen>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#ifndef GL_UNPACK_ROW_LENGTH
#define GL_UNPACK_ROW_LENGTH 0x0CF2
#endif
#ifndef GL_RED
#define GL_RED 0x1903
#endif

namespace Zq {

bool ROpenglRenderWidget_570::_isInit = false;
QFont *ROpenglRenderWidget_570::_pNicknameFont = nullptr;

namespace {

const char *const kVertexSource = "attribute vec4 vertexIn;\n"
                                  "attribute vec2 textureIn;\n"
                                  "varying vec2 textureOut;\n"
                                  "void main(void)\n"
                                  "{\n"
                                  "    gl_Position = vertexIn;\n"
                                  "    textureOut = textureIn;\n"
                                  "}\n";

// BT.601 in both ranges: limited range (luma 16-235, chroma 16-240) unless
// the picture says it uses the full range. No clamping: the framebuffer does.
#define ZQ_YUV_FRAGMENT_BODY                                                                       \
    "varying vec2 textureOut;\n"                                                                   \
    "uniform sampler2D tex_y;\n"                                                                   \
    "uniform sampler2D tex_u;\n"                                                                   \
    "uniform sampler2D tex_v;\n"                                                                   \
    "uniform float fullRange;\n"                                                                   \
    "void main(void)\n"                                                                            \
    "{\n"                                                                                          \
    "    float y = texture2D(tex_y, textureOut).r;\n"                                              \
    "    float u = texture2D(tex_u, textureOut).r - 0.5;\n"                                        \
    "    float v = texture2D(tex_v, textureOut).r - 0.5;\n"                                        \
    "    vec3 limited = vec3(1.164 * (y - 16.0 / 255.0) + 1.596 * v,\n"                            \
    "                        1.164 * (y - 16.0 / 255.0) - 0.392 * u - 0.813 * v,\n"                \
    "                        1.164 * (y - 16.0 / 255.0) + 2.017 * u);\n"                           \
    "    vec3 full = vec3(y + 1.402 * v, y - 0.344136 * u - 0.714136 * v, y + 1.772 * u);\n"       \
    "    gl_FragColor = vec4(mix(limited, full, fullRange), 1.0);\n"                               \
    "}\n"

const char *const kFragmentDesktop = ZQ_YUV_FRAGMENT_BODY;
const char *const kFragmentES = "precision mediump float;\n" ZQ_YUV_FRAGMENT_BODY;

const GLfloat kVertices[] = {-1.0f, -1.0f, 1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f};
const GLfloat kTexCoords[] = {0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f};
const int kVertexLocation = 3;
const int kTextureLocation = 4;

std::string name8(const QWidget *w)
{
    return w->objectName().toLocal8Bit().toStdString();
}

const char *boolText(bool b)
{
    return b ? "true" : "false";
}

std::string threadIdText()
{
    std::ostringstream s;
    s << QThread::currentThreadId();
    return s.str();
}

// The render type, read from the program's own settings and never written:
// a missing or empty value means the default painter.
int readRenderType(const QString &configFile)
{
    Wendrill::RIniSettings settings(configFile);
    settings.setIniCodec("UTF-8");
    return settings.value(QStringLiteral("/VideoRender/rendertype")).toString().toInt();
}

} // namespace

ROpenglRenderWidget_570::ROpenglRenderWidget_570(QWidget *parent)
    : QOpenGLWidget(parent)
    , _pLock(RCriticalSectionWrapper::CreateCriticalSection())
    , _renderableType(readRenderType(configFileName()))
{
    // Widgets are made on the GUI thread.
    _gui.attach();
    qDebug() << "Zq::ROpenglRenderWidget_570::ROpenglRenderWidget_570"
             << ", _renderableType = " << _renderableType;

    // The catch-up poll starts with a frame's arrival and stops at the first
    // tick that finds nothing left to show: a widget with no video, or whose
    // last frame was painted, wakes nothing.
    _pRenderTimer = new QTimer(this);
    _pRenderTimer->setInterval(33);
    connect(_pRenderTimer, &QTimer::timeout, this, &ROpenglRenderWidget_570::slot_timeout_render);
    connect(this, &ROpenglRenderWidget_570::signal_update, this,
            &ROpenglRenderWidget_570::slot_q_update);
    _pRefreshTimer = new QTimer(this);
    _pRefreshTimer->setSingleShot(true);
    _pRefreshTimer->setTimerType(Qt::PreciseTimer);
    connect(_pRefreshTimer, &QTimer::timeout, this, [this] { update(); });
    _paintTimer.start();
}

ROpenglRenderWidget_570::~ROpenglRenderWidget_570()
{
    // The base class deletes the context after this destructor: the cleanup
    // connected to it must not reach this half-destroyed object.
    if (context())
        disconnect(context(), nullptr, this, nullptr);
    _pLock->Enter();
    if (_pRenderTimer && _pRenderTimer->isActive())
        _pRenderTimer->stop();
    delete _pRenderTimer;
    _pRenderTimer = nullptr;
    delete _pRefreshTimer;
    _pRefreshTimer = nullptr;
    makeCurrent();
    for (auto &entry : _channels)
        delete entry.second;
    _channels.clear();
    for (auto &entry : _retired)
        delete entry.second;
    _retired.clear();
    _retiredOrder.clear();
    delete _pProgram;
    _pProgram = nullptr;
    delete _pFragmentShader;
    _pFragmentShader = nullptr;
    delete _pVertexShader;
    _pVertexShader = nullptr;
    doneCurrent();
    // Labels are children: they go with the widget. The nickname font is
    // shared by every instance and stays.
    _labels.clear();
    _pLock->Leave();
    delete _pLock;
}

QString ROpenglRenderWidget_570::configFileName() const
{
    return Wendrill::getAppConfigPath() + QStringLiteral("davevo.ini");
}

int ROpenglRenderWidget_570::init()
{
    RCriticalSectionScoped guard(_pLock);
    return 0;
}

int ROpenglRenderWidget_570::setConfiguration(const RRenderConfiguration &configuration)
{
    ZQ_RUN_ON(_gui);
    RCriticalSectionScoped guard(_pLock);
    _configuration = configuration;
    return 0;
}

QRect ROpenglRenderWidget_570::labelGeometry(const RRectF &rf, int w, int h) const
{
    return QRect(int(w * rf.x), int(h * rf.y), int(w * rf.width), int(h * rf.height));
}

RAbstractRenderCallback *ROpenglRenderWidget_570::addIncomingRenderStream(unsigned int streamId,
                                                                          unsigned int,
                                                                          RRenderRect rect)
{
    ZQ_RUN_ON(_gui);
    rtraceLog(2,
              "ROpenglRenderWidget_570::addIncomingRenderStream::objectName:{0},streamId:{1}, "
              "rectSize:{2},{3}, hasBeenShow:{4}",
              name8(this), streamId, rect.rect.width, rect.rect.height, boolText(hasBeenShow));
    RCriticalSectionScoped guard(_pLock);
    const auto found = _channels.find(streamId);
    if (found != _channels.end())
        return found->second;

    ROpenglChannel *channel = nullptr;
    const auto retired = _retired.find(streamId);
    if (retired != _retired.end()) {
        channel = retired->second;
        _retired.erase(retired);
        _retiredOrder.erase(std::find(_retiredOrder.begin(), _retiredOrder.end(), streamId));
        channel->revive(this);
    } else {
        channel = new ROpenglChannel(this, streamId);
    }
    channel->init(rect);

    auto *label = new ROpenglRenderLabel(QString(), *_pLock, this);
    label->setRenderType(_renderableType);
    label->setGeometry(labelGeometry(rect.rectF, width(), height()));
    const auto visible = _itemVisible.find(streamId);
    label->setVisible(visible == _itemVisible.end() || visible->second);

    _labels[streamId] = label;
    _channels[streamId] = channel;
    return channel;
}

int ROpenglRenderWidget_570::updateIncomingRenderRect(unsigned int streamId,
                                                      const RRenderRect &rect)
{
    ZQ_RUN_ON(_gui);
    rtraceLog(1,
              "ROpenglRenderWidget_570::updateIncomingRenderRect::objectName:{0}, streamId:{1}, "
              "rectSize:{2},{3}, hasBeenShow:{4}",
              name8(this), streamId, rect.rect.width, rect.rect.height, boolText(hasBeenShow));
    RCriticalSectionScoped guard(_pLock);
    const auto found = _channels.find(streamId);
    if (found == _channels.end())
        return -1;
    const auto label = _labels.find(streamId);
    if (label != _labels.end() && label->second)
        label->second->setGeometry(labelGeometry(rect.rectF, width(), height()));
    return found->second->setRenderRect(rect);
}

void ROpenglRenderWidget_570::releaseChannelTextures(ROpenglChannel *channel)
{
    // Textures belong to this widget's context: free them with it current.
    if (context()) {
        makeCurrent();
        channel->releaseTextures();
        doneCurrent();
    }
}

int ROpenglRenderWidget_570::deleteIncomingRenderStream(unsigned int streamId)
{
    ZQ_RUN_ON(_gui);
    rtraceLog(2,
              "ROpenglRenderWidget_570::deleteIncomingRenderStream::objectName:{0}, streamId:{1}",
              name8(this), streamId);
    RCriticalSectionScoped guard(_pLock);
    const auto channel = _channels.find(streamId);
    const auto label = _labels.find(streamId);
    if (channel == _channels.end() || label == _labels.end())
        return -1;
    // A producer may still hold the sink: retire the channel instead of
    // freeing it (see ROpenglChannel).
    retireChannel(streamId, channel->second);
    _channels.erase(channel);
    if (label->second) {
        label->second->hide();
        label->second->deleteLater();
    }
    _labels.erase(label);
    _streamTerIds.erase(streamId);
    return 0;
}

int ROpenglRenderWidget_570::startRender()
{
    show();
    return -1;
}

int ROpenglRenderWidget_570::stopRender()
{
    return -1;
}

int ROpenglRenderWidget_570::renderSizeChanged(int, int)
{
    return -1;
}

int ROpenglRenderWidget_570::changeWindow(void *)
{
    resize(size());
    update();
    return -1;
}

void ROpenglRenderWidget_570::updateVideoBuffer(RAbstractVideoBuffer *buffer)
{
    ZQ_RUN_ON(_gui);
    _pVideoBuffer = buffer;
}

int ROpenglRenderWidget_570::changeSelectShowType(int type)
{
    ZQ_RUN_ON(_gui);
    _selectShowType = type;
    return 0;
}

int ROpenglRenderWidget_570::updateStreamState(unsigned int streamId, RenderItem::eType type,
                                               const RenderItem &item)
{
    ZQ_RUN_ON(_gui);
    if (_renderableType == 1)
        return updateStreamState_openGLES(streamId, type, item);
    return updateStreamState_default(streamId, type, item);
}

int ROpenglRenderWidget_570::updateStreamState_default(unsigned int streamId,
                                                       RenderItem::eType type,
                                                       const RenderItem &item)
{
    return updateStreamStateImpl(streamId, type, item, true);
}

int ROpenglRenderWidget_570::updateStreamState_openGLES(unsigned int streamId,
                                                        RenderItem::eType type,
                                                        const RenderItem &item)
{
    return updateStreamStateImpl(streamId, type, item, false);
}

int ROpenglRenderWidget_570::updateStreamStateImpl(unsigned int streamId, RenderItem::eType type,
                                                   const RenderItem &item, bool setFullRect)
{
    RCriticalSectionScoped guard(_pLock);
    if (type == RenderItem::eTerId) {
        const int terId = QString::fromStdString(item.value()).toInt();
        const auto channel = _channels.find(streamId);
        if (channel != _channels.end()) {
            if (setFullRect)
                channel->second->setFullRect(true);
            const auto known = _streamTerIds.find(streamId);
            if (known != _streamTerIds.end()) {
                if (known->second != terId) {
                    // Another terminal now shows in this stream: do not leave
                    // the previous one's last picture up.
                    if (_selectShowType != 0)
                        channel->second->renderFrame(*RYuvHelper::instance()->getBackgroundFrame());
                    known->second = terId;
                }
            } else {
                _streamTerIds[streamId] = terId;
            }
        }
    } else if (type == RenderItem::eSelected) {
        if (streamId != _selectedStreamId) {
            RenderItem previous(item);
            previous.setPenColorR(255);
            previous.setPenColorG(255);
            previous.setPenColorB(255);
            previous.setPenColorA(0);
            previous.setPenWidth(1);
            const auto old = _labels.find(_selectedStreamId);
            if (old != _labels.end() && old->second)
                old->second->updateState(RenderItem::eOutside, previous);
        }
        _selectedStreamId = streamId;
        type = RenderItem::eOutside;
    }
    const auto label = _labels.find(streamId);
    if (label == _labels.end())
        return -1;
    if (label->second)
        label->second->updateState(type, item);
    return 0;
}

void ROpenglRenderWidget_570::setRenderItemVisible(unsigned int streamId, bool visible)
{
    ZQ_RUN_ON(_gui);
    _itemVisible[streamId] = visible;
}

int ROpenglRenderWidget_570::updateFont(const std::string &font)
{
    ZQ_RUN_ON(_gui);
    RCriticalSectionScoped guard(_pLock);
    if (!_pNicknameFont)
        _pNicknameFont = new QFont;
    const QString text = QString::fromStdString(font);
    _pNicknameFont->fromString(text);
    if (Wendrill::displayRadio() == 1.5f && _pNicknameFont->pixelSize() > 0)
        _pNicknameFont->setPixelSize(int(_pNicknameFont->pixelSize() * 1.5));
    for (auto &entry : _labels) {
        if (entry.second)
            entry.second->setLabelFont(text);
    }
    return 0;
}

QFont ROpenglRenderWidget_570::nickNameFont()
{
    return _pNicknameFont ? *_pNicknameFont : QFont();
}

rint32 ROpenglRenderWidget_570::updateRenderSurface(int w, int h)
{
    ZQ_RUN_ON(_gui);
    RCriticalSectionScoped guard(_pLock);
    for (auto &entry : _channels) {
        const auto label = _labels.find(entry.first);
        if (!entry.second || label == _labels.end() || !label->second)
            continue;
        label->second->setGeometry(labelGeometry(entry.second->renderRect().rectF, w, h));
    }
    return 0;
}

QWidget *ROpenglRenderWidget_570::widget()
{
    return this;
}

ROpenglRenderLabel *ROpenglRenderWidget_570::label(unsigned int streamId) const
{
    ZQ_RUN_ON(_gui);
    const auto it = _labels.find(streamId);
    return it == _labels.end() ? nullptr : it->second;
}

bool ROpenglRenderWidget_570::hasStream(unsigned int streamId) const
{
    RCriticalSectionScoped guard(_pLock);
    return _channels.count(streamId) != 0;
}

QRect ROpenglRenderWidget_570::getRenderRect(unsigned int streamId)
{
    RCriticalSectionScoped guard(_pLock);
    const auto it = _channels.find(streamId);
    if (it == _channels.end())
        return QRect();
    RRenderFrame *frame = it->second->frame();
    const RRect r = viewPortRect(it->second->renderRect().rectF, int(frame->width()),
                                 int(frame->height()), true);
    return QRect(r.x, r.y, r.width, r.height);
}

void ROpenglRenderWidget_570::setRenderFlag(eRenderFlag flag)
{
    _renderFlag.store(flag);
}

ROpenglBaseRenderWidget::eRenderFlag ROpenglRenderWidget_570::renderFlag() const
{
    return _renderFlag.load();
}

void ROpenglRenderWidget_570::updateRender(ROpenglChannel *channel, const unsigned char *y,
                                           const unsigned char *u, const unsigned char *v,
                                           int width, int height)
{
    if (_renderableType == 1)
        updateRender_openGLES(channel, y, u, v, width, height);
    else
        updateRender_default(channel, y, u, v, width, height);
}

// The direct hand-over arrives on the producer's thread, where this widget's
// context is not current: the planes are kept in the channel and uploaded by
// the next paint on the GUI thread.
void ROpenglRenderWidget_570::updateRender_default(ROpenglChannel *channel, const unsigned char *y,
                                                   const unsigned char *u, const unsigned char *v,
                                                   int width, int height)
{
    if (channel)
        channel->storePlanes(y, u, v, width, height);
    requestPaint();
}

void ROpenglRenderWidget_570::updateRender_openGLES(ROpenglChannel *channel, const unsigned char *y,
                                                    const unsigned char *u, const unsigned char *v,
                                                    int width, int height)
{
    if (channel)
        channel->storePlanes(y, u, v, width, height);
    requestPaint();
}

void ROpenglRenderWidget_570::updateRender() {}

void ROpenglRenderWidget_570::initRender()
{
    ZQ_RUN_ON(_gui);
    // Forgets every stream; their channels are retired and their labels go.
    RCriticalSectionScoped guard(_pLock);
    for (auto &entry : _channels)
        retireChannel(entry.first, entry.second);
    _channels.clear();
    for (auto &entry : _labels) {
        if (entry.second) {
            entry.second->hide();
            entry.second->deleteLater();
        }
    }
    _labels.clear();
    _streamTerIds.clear();
    _itemVisible.clear();
}

void ROpenglRenderWidget_570::retireChannel(unsigned int streamId, ROpenglChannel *channel)
{
    channel->retire();
    releaseChannelTextures(channel);
    _retired[streamId] = channel;
    _retiredOrder.push_back(streamId);
    // A retired channel holds no picture, but each new stream id would keep
    // one more for ever. The oldest go first: a producer stops delivering to
    // a removed stream long before this many others have been removed.
    // One that a producer is delivering to right now stays for a later
    // round: its copy runs outside every lock of this widget.
    auto order = _retiredOrder.begin();
    while (_retiredOrder.size() > kMaxRetiredChannels && order != _retiredOrder.end()) {
        const auto oldest = _retired.find(*order);
        if (oldest == _retired.end()) {
            order = _retiredOrder.erase(order);
            continue;
        }
        if (oldest->second->busy()) {
            ++order;
            continue;
        }
        delete oldest->second;
        _retired.erase(oldest);
        order = _retiredOrder.erase(order);
    }
}

std::size_t ROpenglRenderWidget_570::retiredChannelCount() const
{
    RCriticalSectionScoped guard(_pLock);
    return _retired.size();
}

bool ROpenglRenderWidget_570::pollRunning() const
{
    ZQ_RUN_ON(_gui);
    return _pRenderTimer->isActive();
}

int ROpenglRenderWidget_570::refreshIntervalMs() const
{
    const QScreen *s = screen();
    const qreal rate = s ? s->refreshRate() : 60.0;
    const int interval = rate > 0 ? int(1000.0 / rate) : 16;
    return qBound(1, interval, 33);
}

void ROpenglRenderWidget_570::requestPaint()
{
    _framePending.store(true);
    if (!_paintRequested.exchange(true))
        emit signal_update();
}

void ROpenglRenderWidget_570::schedulePaint()
{
    const qint64 since = _paintTimer.elapsed();
    const int interval = refreshIntervalMs();
    if (since >= interval) {
        update();
        return;
    }
    if (!_pRefreshTimer->isActive())
        _pRefreshTimer->start(int(interval - since));
}

// A channel has a new picture: every frame is painted, however small its
// cell (the requests coalesce, see requestPaint).
void ROpenglRenderWidget_570::slot_update(ROpenglChannel *pChannel)
{
    if (pChannel)
        requestPaint();
}

void ROpenglRenderWidget_570::slot_update()
{
    ZQ_RUN_ON(_gui);
    if (_paintTimer.elapsed() > 40)
        emit signal_update();
}

void ROpenglRenderWidget_570::slot_q_update()
{
    ZQ_RUN_ON(_gui);
    _paintRequested = false;
    // A frame arrived: the poll watches until a paint has shown it.
    if (!_pRenderTimer->isActive())
        _pRenderTimer->start();
    schedulePaint();
}

void ROpenglRenderWidget_570::slot_text()
{
    (void)QDateTime::currentDateTime().toString(QStringLiteral("yyyy-mm-dd hh:MM:ss:zzz"));
}

// The poll only catches up with a delivered frame that no paint has shown
// yet; with nothing new the widget is left alone (no repaint, no upload) and
// the poll stops until the next frame. A hidden or minimised widget cannot
// paint: its showing paints it (a minimised window keeps the region marked
// here for its first exposure), so the poll stops there too and a show, or
// its window leaving the minimised state, starts it again.
void ROpenglRenderWidget_570::slot_timeout_render()
{
    ZQ_RUN_ON(_gui);
    ++_pollCount;
    if (!_framePending.load()) {
        _pRenderTimer->stop();
        return;
    }
    if (!canPaintNow()) {
        update();
        _pRenderTimer->stop();
        return;
    }
    slot_update();
}

bool ROpenglRenderWidget_570::canPaintNow() const
{
    return isVisible() && !isMinimised() && !rect().isEmpty();
}

void ROpenglRenderWidget_570::showEvent(QShowEvent *event)
{
    ZQ_RUN_ON(_gui);
    rtraceLog(2, "ROpenglRenderWidget_570::showEvent::objectName:{0}, rectSize:{1},{2}",
              name8(this), width(), height());
    QOpenGLWidget::showEvent(event);
    hasBeenShow = true;
    // A widget that is a window itself hears its state changes in
    // changeEvent; one that moved out of a window stops watching it.
    QWidget *top = window() == this ? nullptr : window();
    if (top != _stateWindow) {
        if (_stateWindow)
            _stateWindow->removeEventFilter(this);
        if (top)
            top->installEventFilter(this);
        _stateWindow = top;
    }
    resumePoll();
}

void ROpenglRenderWidget_570::changeEvent(QEvent *event)
{
    ZQ_RUN_ON(_gui);
    if (event->type() == QEvent::WindowStateChange)
        resumePoll();
    QOpenGLWidget::changeEvent(event);
}

bool ROpenglRenderWidget_570::eventFilter(QObject *watched, QEvent *event)
{
    ZQ_RUN_ON(_gui);
    if (watched == _stateWindow && event->type() == QEvent::WindowStateChange)
        resumePoll();
    return QOpenGLWidget::eventFilter(watched, event);
}

void ROpenglRenderWidget_570::resumePoll()
{
    // A window going minimised (or told so again, as X may report a state
    // late) cannot paint: a poll started then would only give up at its
    // first tick.
    if (_framePending.load() && !_pRenderTimer->isActive() && !isMinimised())
        _pRenderTimer->start();
}

void ROpenglRenderWidget_570::hideEvent(QHideEvent *event)
{
    ZQ_RUN_ON(_gui);
    rtraceLog(2, "ROpenglRenderWidget_570::hideEvent::objectName:{0}, rectSize:{1},{2}",
              name8(this), width(), height());
    hasBeenShow = false;
    QOpenGLWidget::hideEvent(event);
}

void ROpenglRenderWidget_570::resizeGL(int w, int h)
{
    // The streams' labels are child widgets over the cells: they follow every
    // resize, also one made while the widget is hidden (a layout that settles
    // before the window shows again); no resize comes with the show, so they
    // would keep the old cells. The picture itself is fitted at each paint.
    updateRenderSurface(w, h);
    if (!isVisible())
        return;
    if (h == 0)
        h = 1;
    rtraceLog(2, "ROpenglRenderWidget_570::objectName:{0}, resizeGL:{1},{2}", name8(this), w, h);
    QOpenGLWidget::resizeGL(w, h);
    update();
}

const char *ROpenglRenderWidget_570::getFSrc()
{
    return _renderableType == 1 ? getFSrc_openGLES() : getFSrc_default();
}

const char *ROpenglRenderWidget_570::getFSrc_default()
{
    // The application's attribute only asks for OpenGL ES; where the
    // platform made a desktop context anyway (GLX on Mesa), an ES shader's
    // precision line does not compile there and nothing would be drawn: the
    // context made decides.
    const bool es =
        context() ? context()->isOpenGLES() : QCoreApplication::testAttribute(Qt::AA_UseOpenGLES);
    return es ? kFragmentES : kFragmentDesktop;
}

const char *ROpenglRenderWidget_570::getFSrc_openGLES()
{
    const bool es = context() && context()->isOpenGLES();
    return es ? kFragmentES : kFragmentDesktop;
}

void ROpenglRenderWidget_570::releaseContextResources()
{
    ZQ_RUN_ON(_gui);
    // Qt replaces the widget's context when the widget moves to another
    // window; everything made in the old one goes with it, while it can still
    // be made current, and initializeGL makes it again in the new one.
    RCriticalSectionScoped guard(_pLock);
    makeCurrent();
    for (auto &entry : _channels)
        entry.second->releaseTextures();
    for (auto &entry : _retired)
        entry.second->releaseTextures();
    delete _pProgram;
    _pProgram = nullptr;
    delete _pFragmentShader;
    _pFragmentShader = nullptr;
    delete _pVertexShader;
    _pVertexShader = nullptr;
    doneCurrent();
}

void ROpenglRenderWidget_570::initializeGL()
{
    ZQ_RUN_ON(_gui);
    rtraceLog(2, "ROpenglRenderWidget_570::initializeGL");
    RCriticalSectionScoped guard(_pLock);
    if (!isVisible())
        qDebug() << "is visible" << Qt::endl;
    QOpenGLWidget::initializeGL();
    initializeOpenGLFunctions();
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this,
            &ROpenglRenderWidget_570::releaseContextResources, Qt::DirectConnection);
    // Row lengths other than the width need desktop OpenGL or OpenGL ES 3.
    _unpackRowLength = !context()->isOpenGLES() || context()->format().majorVersion() >= 3;

    const std::string rule(89, '-');
    const std::string rule2(90, '-');
    _pVertexShader = new QOpenGLShader(QOpenGLShader::Vertex);
    if (!_pVertexShader->compileSourceCode(kVertexSource))
        rtraceLog(4,
                  "ROpenglRenderWidget_570::initializeGL: VSHader compile error:{0},    \n" + rule +
                      "\n    src:{1}    \n" + rule2 + "\n",
                  glGetError(), std::string(kVertexSource));
    _pFragmentShader = new QOpenGLShader(QOpenGLShader::Fragment);
    const char *fragment = getFSrc();
    if (!_pFragmentShader->compileSourceCode(fragment))
        rtraceLog(4,
                  "ROpenglRenderWidget_570::initializeGL: VSHader compile error:{0},        \n" +
                      rule + "\n    src:{1}    \n" + rule2 + "\n",
                  glGetError(), std::string(fragment));

    _pProgram = new QOpenGLShaderProgram;
    if (!_pProgram->addShader(_pFragmentShader))
        rtraceLog(4,
                  "ROPENGL add FShader error:{0},VSHader log:{1},FSHader log:{2}, ShaderProgram "
                  "log:{3}",
                  glGetError(), _pVertexShader->log().toStdString(),
                  _pFragmentShader->log().toStdString(), _pProgram->log().toStdString());
    if (!_pProgram->addShader(_pVertexShader))
        rtraceLog(4,
                  "ROPENGL add VShader error:{0},VSHader log:{1},FSHader log:{2}, ShaderProgram "
                  "log:{3}",
                  glGetError(), _pVertexShader->log().toStdString(),
                  _pFragmentShader->log().toStdString(), _pProgram->log().toStdString());
    _pProgram->bindAttributeLocation("vertexIn", kVertexLocation);
    _pProgram->bindAttributeLocation("textureIn", kTextureLocation);
    _pProgram->link();
    _pProgram->bind();
    _uniformY = _pProgram->uniformLocation("tex_y");
    _uniformU = _pProgram->uniformLocation("tex_u");
    _uniformV = _pProgram->uniformLocation("tex_v");
    _uniformFullRange = _pProgram->uniformLocation("fullRange");
    if (_uniformY == -1 || _uniformU == -1 || _uniformV == -1)
        rtraceLog(4, "ROPENGL uniformLocation error:{0},Y:{1},U:{2}, V:{3},PROGRAM LOG:{4}",
                  glGetError(), _uniformY, _uniformU, _uniformV, _pProgram->log().toStdString());
    _isInit = true;
}

bool ROpenglRenderWidget_570::isMinimised() const
{
    const QWidget *w = window();
    return w && w->isMinimized();
}

void ROpenglRenderWidget_570::paintGL()
{
    ZQ_RUN_ON(_gui);
    if (!isVisible())
        return;
    if (_renderableType == 1)
        paintGL_openGLES();
    else
        paintGL_default();
}

void ROpenglRenderWidget_570::paintGL_default()
{
    if (!isVisible() || isMinimised())
        return;
    // The frames are read under the lock, so an upload never reads a picture
    // that a producer is replacing.
    RCriticalSectionScoped guard(_pLock);
    // Paints are spaced from their starts, so a slow paint does not push
    // the next one a whole refresh later.
    _paintTimer.restart();
    _framePending.store(false);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    for (auto &entry : _channels) {
        ROpenglChannel *channel = entry.second;
        if (!channel)
            continue;
        // The paint's one take-over of the channel's picture: one delivered
        // from here on waits for the next paint.
        RRenderFrame *frame = channel->frame();
        if (frame->i420Frame().IsZeroSize())
            continue;
        if (_renderFlag == eRenderScale)
            renderFrame(channel, frame);
        else if (_renderFlag == eRenderDirect)
            renderFrame_new(channel, frame);
        channel->clearNewFrame();
    }
    glDisable(GL_SCISSOR_TEST);
    ++_paintCount;
}

void ROpenglRenderWidget_570::paintGL_openGLES()
{
    rtraceLog(1, "ropenglrenderwidget paintGL start: threadId:{0} ,objName:{1} ", threadIdText(),
              name8(this));
    if (!isVisible() || isMinimised())
        return;
    RCriticalSectionScoped guard(_pLock);
    const qint64 sinceLast = _paintTimer.restart();
    _framePending.store(false);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    for (auto &entry : _channels) {
        ROpenglChannel *channel = entry.second;
        if (!channel)
            continue;
        // The paint's one take-over of the channel's picture.
        RRenderFrame *frame = channel->frame();
        if (frame->i420Frame().IsZeroSize())
            continue;
        renderFrame(channel, frame);
        channel->clearNewFrame();
    }
    glDisable(GL_SCISSOR_TEST);
    ++_paintCount;
    rtraceLog(1, "ropenglrenderwidget paintGL end: threadId:{0} ,objName:{1}, timer elapsed:{2} ",
              threadIdText(), name8(this), sinceLast);
}

void ROpenglRenderWidget_570::renderFrame(ROpenglChannel *channel, RRenderFrame *frame)
{
    if (_renderableType == 1)
        renderFrame_openGLES(channel, frame);
    else
        renderFrame_default(channel, frame);
}

void ROpenglRenderWidget_570::renderFrame_default(ROpenglChannel *channel, RRenderFrame *frame)
{
    if (channel)
        drawChannel(channel, frame, false, false);
}

void ROpenglRenderWidget_570::renderFrame_openGLES(ROpenglChannel *channel, RRenderFrame *frame)
{
    if (channel)
        drawChannel(channel, frame, true, true);
}

void ROpenglRenderWidget_570::renderFrame_new(ROpenglChannel *channel, RRenderFrame *frame)
{
    // The direct hand-over kept the planes in the channel: upload them here,
    // on the GUI thread.
    if (channel)
        drawChannel(channel, frame, false, false);
}

void ROpenglRenderWidget_570::uploadPlane(int unit, ROpenglChannel::RTexture &texture,
                                          const unsigned char *data, int w, int h, int stride,
                                          bool luminance)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.textureId);
    // Rows may be padded: tell the driver the stride, or repack where it
    // cannot be told.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::vector<unsigned char> packed;
    if (stride != w) {
        if (_unpackRowLength) {
            glPixelStorei(GL_UNPACK_ROW_LENGTH, stride);
        } else {
            packed.resize(static_cast<std::size_t>(w) * h);
            for (int r = 0; r < h; ++r)
                std::copy(data + std::ptrdiff_t(r) * stride, data + std::ptrdiff_t(r) * stride + w,
                          packed.begin() + std::ptrdiff_t(r) * w);
            data = packed.data();
        }
    }
    const GLenum format = luminance ? GL_LUMINANCE : GL_RED;
    if (texture.width == w && texture.height == h && texture.format == format) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, format, GL_UNSIGNED_BYTE, data);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), w, h, 0, format, GL_UNSIGNED_BYTE, data);
        texture.width = w;
        texture.height = h;
        texture.format = format;
    }
    if (stride != w && _unpackRowLength)
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void ROpenglRenderWidget_570::drawChannel(ROpenglChannel *channel, RRenderFrame *frame,
                                          bool luminance, bool nearest)
{
    if (!_pProgram)
        return;
    // The paint took the picture over once, before this call; its size, its
    // upload and its rectangle below all read that one picture, even when a
    // producer delivers another (of another size) while this paint runs.
    RI420VideoFrame &store = frame->i420Frame();
    if (store.IsZeroSize())
        return;
    const bool upload = channel->needsUpload();
    const int fw = store.width();
    const int fh = store.height();
    const bool fresh = !channel->textures()[0].texture;
    if (!channel->ensureTextures())
        return;

    const int W = width();
    const int H = height();
    const qreal dpr = devicePixelRatioF();
    const int deviceH = int(std::lround(H * dpr));
    auto device = [dpr](int v) { return int(std::lround(v * dpr)); };

    const RRectF rf = channel->renderRect().rectF;
    const QRect cell = labelGeometry(rf, W, H);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glScissor(device(cell.x()), deviceH - device(cell.y() + cell.height()), device(cell.width()),
              device(cell.height()));
    glClear(GL_COLOR_BUFFER_BIT);

    const RRect fit = scaleRect(channel, viewPortRect(rf, fw, fh, true));
    glViewport(device(fit.x), deviceH - device(fit.y + fit.height), device(fit.width),
               device(fit.height));

    ROpenglChannel::RTexture *t = channel->textures();
    const int cw = RI420VideoFrame::chromaSize(fw);
    const int ch = RI420VideoFrame::chromaSize(fh);
    if (upload || fresh) {
        uploadPlane(0, t[0], store.buffer(RI420VideoFrame::kYPlane), fw, fh,
                    store.stride(RI420VideoFrame::kYPlane), luminance);
        uploadPlane(1, t[1], store.buffer(RI420VideoFrame::kUPlane), cw, ch,
                    store.stride(RI420VideoFrame::kUPlane), luminance);
        uploadPlane(2, t[2], store.buffer(RI420VideoFrame::kVPlane), cw, ch,
                    store.stride(RI420VideoFrame::kVPlane), luminance);
        channel->markUploaded();
    }
    for (int i = 0; i < 3; ++i) {
        glActiveTexture(GL_TEXTURE0 + i);
        glBindTexture(GL_TEXTURE_2D, t[i].textureId);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    _pProgram->bind();
    _pProgram->setUniformValue(_uniformY, 0);
    _pProgram->setUniformValue(_uniformU, 1);
    _pProgram->setUniformValue(_uniformV, 2);
    if (_uniformFullRange != -1)
        _pProgram->setUniformValue(_uniformFullRange, store.fullRange() ? 1.0f : 0.0f);
    _pProgram->setAttributeArray(kVertexLocation, kVertices, 2);
    _pProgram->setAttributeArray(kTextureLocation, kTexCoords, 2);
    _pProgram->enableAttributeArray(kVertexLocation);
    _pProgram->enableAttributeArray(kTextureLocation);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glActiveTexture(GL_TEXTURE0);
}

RRect ROpenglRenderWidget_570::fitRect(int W, int H, const RRectF &rf, int videoWidth,
                                       int videoHeight)
{
    int x = int(W * rf.x);
    int y = int(H * rf.y);
    int w = int(W * rf.width);
    int h = int(H * rf.height);
    if (videoWidth == 0 && videoHeight == 0) {
        videoWidth = w;
        videoHeight = h;
    } else if (videoHeight == 0) {
        videoHeight = 1;
    }
    if (w <= 0 || videoWidth <= 0 || videoHeight <= 0)
        return RRect(x, y, qMax(w, 0), qMax(h, 0)); // nothing to fit
    const float aspect = float(double(videoWidth) / double(videoHeight));
    const int hh = h == 0 ? 1 : h;
    const float cellAspect = float(double(w) / double(hh));
    if (cellAspect > aspect) {
        const int newWidth = int(float(hh) * aspect);
        x = int(x + (w - newWidth) * 0.5);
        w = newWidth;
    } else {
        const int newHeight = int(float(w) / aspect);
        y = int(y + (h - newHeight) * 0.5);
        h = newHeight;
    }
    return RRect(x, y, w, h);
}

RRect ROpenglRenderWidget_570::scaleRectFor(bool fullRect, int fw, int fh, double maxScale,
                                            unsigned int windowMs, std::int64_t elapsedMs,
                                            const RRect &r, bool *restartTimer)
{
    *restartTimer = false;
    const RRect inset(r.x + 1, r.y + 1, qMax(r.width - 2, 0), qMax(r.height - 2, 0));
    if (fullRect)
        return inset;
    if (r.width > fw * maxScale && r.height > fh * maxScale) {
        if (elapsedMs > std::int64_t(windowMs))
            return RRect(int(r.x + (r.width - fw) * 0.5), int(r.y + (r.height - fh) * 0.5), fw, fh);
        return inset;
    }
    *restartTimer = true;
    return inset;
}

RRect ROpenglRenderWidget_570::viewPortRect(RRectF rectF, int videoWidth, int videoHeight, bool)
{
    return fitRect(width(), height(), rectF, videoWidth, videoHeight);
}

RRect ROpenglRenderWidget_570::scaleRect(ROpenglChannel *channel, RRect r)
{
    bool restart = false;
    const RRect out =
        scaleRectFor(channel->isFullRect(), channel->frameWidth(), channel->frameHeight(),
                     _configuration.maxDisplayScale(), _configuration.windowMs(),
                     channel->isFullRect() ? 0 : channel->elapsed(), r, &restart);
    if (restart)
        channel->resetElapsed();
    return out;
}

} // namespace Zq
