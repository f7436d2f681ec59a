#pragma once

#include "platform/corelib/RThreadChecker.h"
#include "render/ROpenglBaseRenderWidget.h"
#include "render/ROpenglChannel.h"
#include "render/RRenderConfiguration.h"

#include <QElapsedTimer>
#include <QFont>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPointer>

#include <atomic>
#include <climits>
#include <deque>
#include <map>

#include "dorvash_export.h"

class QOpenGLShader;
class QOpenGLShaderProgram;
class QTimer;

namespace Zq {

class RCriticalSectionWrapper;
class ROpenglChannel;
class ROpenglRenderLabel;
typedef int rint32;

// One OpenGL surface showing many streams, each in a rectangle given as
// fractions of the widget. Each stream has a frame channel (fed from any
// thread) and an overlay label; pictures go to the GPU as three 8-bit planes
// and a shader converts them to RGB.
//
// The stream tables are the GUI thread's, under the widget's recursive lock;
// the rest of the widget's state is the GUI thread's alone (_gui);
// producers touch only their own channel, which has locks of its own (see
// ROpenglChannel), so a delivery never waits for a paint. Painting is on the
// GUI thread: every new frame asks for a paint, and the requests are
// coalesced to at most one paint per display refresh; a paint uploads only
// the channels that have a new picture. A 33 ms poll repaints only when a
// delivered frame has waited 40 ms unpainted: with no new frames nothing is
// painted, and the poll itself runs only from a frame's arrival until a
// paint has shown it.
class DORVASH_EXPORT ROpenglRenderWidget_570 : public QOpenGLWidget,
                                               protected QOpenGLFunctions,
                                               public ROpenglBaseRenderWidget
{
    Q_OBJECT
public:
    explicit ROpenglRenderWidget_570(QWidget *parent = nullptr);
    ~ROpenglRenderWidget_570() override;

    int init() override;
    int setConfiguration(const RRenderConfiguration &configuration) override;
    // Streams are accepted whether or not the widget has been shown yet, so a
    // layout set up before the window appears loses no video.
    RAbstractRenderCallback *addIncomingRenderStream(unsigned int streamId, unsigned int zOrder,
                                                     RRenderRect rect) override;
    int updateIncomingRenderRect(unsigned int streamId, const RRenderRect &rect) override;
    int deleteIncomingRenderStream(unsigned int streamId) override;
    int startRender() override;
    int stopRender() override;
    int renderSizeChanged(int width, int height) override;
    int changeWindow(void *window) override;
    void updateVideoBuffer(RAbstractVideoBuffer *buffer) override;
    int changeSelectShowType(int type) override;
    int updateStreamState(unsigned int streamId, RenderItem::eType type,
                          const RenderItem &item) override;
    int updateFont(const std::string &font) override;

    QWidget *widget() override;
    void setRenderItemVisible(unsigned int streamId, bool visible) override;
    QRect getRenderRect(unsigned int streamId) override;
    void setRenderFlag(eRenderFlag flag) override;
    eRenderFlag renderFlag() const override;
    void updateRender(ROpenglChannel *channel, const unsigned char *y, const unsigned char *u,
                      const unsigned char *v, int width, int height) override;
    void updateRender() override;
    void initRender() override;

    static QFont nickNameFont();
    int videoWidth() const { return 0; }
    int videoHeigth() const { return 0; }
    int renderableType() const { return _renderableType; }
    // The overlay label of a stream, or null (for tests and tools).
    ROpenglRenderLabel *label(unsigned int streamId) const;
    bool hasStream(unsigned int streamId) const;
    // Paints counted since construction (GUI thread).
    int paintCount() const
    {
        ZQ_RUN_ON(_gui);
        return _paintCount;
    }
    // Ticks of the 33 ms poll since construction (GUI thread).
    int pollCount() const
    {
        ZQ_RUN_ON(_gui);
        return _pollCount;
    }
    // Whether the poll runs: only while a delivered frame may still be
    // unpainted (GUI thread).
    bool pollRunning() const;
    // The shortest time between two paints: one display refresh, at most
    // 33 ms so that a 30 fps source is never painted at less than its rate.
    int refreshIntervalMs() const;
    // Channels of deleted streams kept for producers that may still hold
    // them, oldest first freed beyond this many.
    static constexpr std::size_t kMaxRetiredChannels = 64;
    std::size_t retiredChannelCount() const;

    // The aspect fit of a w x h picture into a cell of a W x H widget, in
    // logical pixels with the origin at the top left.
    static RRect fitRect(int widgetWidth, int widgetHeight, const RRectF &cell, int videoWidth,
                         int videoHeight);
    // The final adjustment of a fitted rectangle: a one-pixel inset, or the
    // picture's own size once its rectangle has been more than `maxScale`
    // times larger than it for longer than `windowMs`. `restartTimer` says
    // whether the caller's timer is to start again.
    static RRect scaleRectFor(bool fullRect, int frameWidth, int frameHeight, double maxScale,
                              unsigned int windowMs, std::int64_t elapsedMs, const RRect &r,
                              bool *restartTimer);

    static bool _isInit;

signals:
    void signal_update();

public slots:
    rint32 updateRenderSurface(int width, int height) override;
    void slot_update(ROpenglChannel *pChannel) override;
    void slot_update() override;
    void slot_q_update() override;
    void slot_text() override;
    void slot_timeout_render() override;

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString configFileName() const;
    const char *getFSrc();
    const char *getFSrc_default();
    const char *getFSrc_openGLES();
    void paintGL_default() ZQ_REQUIRES(_gui);
    void paintGL_openGLES() ZQ_REQUIRES(_gui);
    // Draw `frame`, the channel's picture as this paint took it over.
    void renderFrame(ROpenglChannel *channel, RRenderFrame *frame) ZQ_REQUIRES(_gui);
    void renderFrame_default(ROpenglChannel *channel, RRenderFrame *frame) ZQ_REQUIRES(_gui);
    void renderFrame_openGLES(ROpenglChannel *channel, RRenderFrame *frame) ZQ_REQUIRES(_gui);
    void renderFrame_new(ROpenglChannel *channel, RRenderFrame *frame) ZQ_REQUIRES(_gui);
    void updateRender_default(ROpenglChannel *channel, const unsigned char *y,
                              const unsigned char *u, const unsigned char *v, int width,
                              int height);
    void updateRender_openGLES(ROpenglChannel *channel, const unsigned char *y,
                               const unsigned char *u, const unsigned char *v, int width,
                               int height);
    int updateStreamState_default(unsigned int streamId, RenderItem::eType type,
                                  const RenderItem &item) ZQ_REQUIRES(_gui);
    int updateStreamState_openGLES(unsigned int streamId, RenderItem::eType type,
                                   const RenderItem &item) ZQ_REQUIRES(_gui);
    int updateStreamStateImpl(unsigned int streamId, RenderItem::eType type, const RenderItem &item,
                              bool setFullRect) ZQ_REQUIRES(_gui);
    RRect viewPortRect(RRectF rectF, int videoWidth, int videoHeight, bool);
    RRect scaleRect(ROpenglChannel *channel, RRect r) ZQ_REQUIRES(_gui);
    // Draws `frame`, the channel's picture as this paint took it over, into
    // its cell, uploading it to the textures first when it was not uploaded
    // yet.
    void drawChannel(ROpenglChannel *channel, RRenderFrame *frame, bool luminance, bool nearest)
        ZQ_REQUIRES(_gui);
    void uploadPlane(int unit, ROpenglChannel::RTexture &texture, const unsigned char *data,
                     int width, int height, int stride, bool luminance) ZQ_REQUIRES(_gui);
    QRect labelGeometry(const RRectF &rf, int width, int height) const;
    void releaseChannelTextures(ROpenglChannel *channel) ZQ_REQUIRES(_gui);
    void releaseContextResources();
    bool isMinimised() const;
    // Shown, not minimised and of some size: a paint asked for now comes.
    bool canPaintNow() const;
    // Starts the poll again when a delivered frame is still unpainted.
    void resumePoll() ZQ_REQUIRES(_gui);
    // Any thread: one queued paint request however many frames arrive
    // before the GUI thread takes it.
    void requestPaint();
    // GUI thread: paint now, or at the next refresh when the last paint was
    // less than one refresh ago.
    void schedulePaint() ZQ_REQUIRES(_gui);
    // GUI thread: a stream is removed there, and its textures are freed
    // with the widget's context current.
    void retireChannel(unsigned int streamId, ROpenglChannel *channel) ZQ_REQUIRES(_pLock, _gui);

    // The thread that makes the widget: the GUI thread. Its own operations,
    // events and paints run there; producers reach only the channels, the
    // atomics below, renderFlag, updateRender and slot_update(channel).
    RThreadChecker _gui;
    RRenderConfiguration _configuration ZQ_GUARDED_BY(_gui);
    // Shared with every channel; producers deliver on their own threads.
    RCriticalSectionWrapper *const _pLock;
    std::map<unsigned int, ROpenglChannel *> _channels ZQ_GUARDED_BY(_pLock);
    // Channels of deleted streams, kept so a producer still holding the sink
    // never touches freed memory; revived when the stream id returns.
    std::map<unsigned int, ROpenglChannel *> _retired ZQ_GUARDED_BY(_pLock);
    // Retirement order of the stream ids in _retired, oldest first.
    std::deque<unsigned int> _retiredOrder ZQ_GUARDED_BY(_pLock);
    std::map<unsigned int, int> _streamTerIds ZQ_GUARDED_BY(_pLock);
    std::map<unsigned int, ROpenglRenderLabel *> _labels ZQ_GUARDED_BY(_gui);
    std::map<unsigned int, bool> _itemVisible ZQ_GUARDED_BY(_gui);
    unsigned int _selectedStreamId ZQ_GUARDED_BY(_gui) = UINT_MAX;
    QOpenGLShader *_pVertexShader ZQ_GUARDED_BY(_gui) = nullptr;
    QOpenGLShader *_pFragmentShader ZQ_GUARDED_BY(_gui) = nullptr;
    QOpenGLShaderProgram *_pProgram ZQ_GUARDED_BY(_gui) = nullptr;
    bool hasBeenShow ZQ_GUARDED_BY(_gui) = false;
    QElapsedTimer _paintTimer ZQ_GUARDED_BY(_gui);
    int _uniformY ZQ_GUARDED_BY(_gui) = 0;
    int _uniformU ZQ_GUARDED_BY(_gui) = 0;
    int _uniformV ZQ_GUARDED_BY(_gui) = 0;
    int _uniformFullRange ZQ_GUARDED_BY(_gui) = -1;
    QTimer *_pRenderTimer ZQ_GUARDED_BY(_gui) = nullptr;
    // Single-shot: the paint deferred to the next refresh.
    QTimer *_pRefreshTimer ZQ_GUARDED_BY(_gui) = nullptr;
    // The window whose state changes (a restore from minimised) restart the
    // poll: a restore need not show or expose anything anew.
    QPointer<QWidget> _stateWindow ZQ_GUARDED_BY(_gui);
    // Set by the producer that posts a paint request, cleared by the GUI
    // thread when it takes the request.
    std::atomic<bool> _paintRequested{false};
    // Set on the GUI thread, read by producers.
    std::atomic<eRenderFlag> _renderFlag{eRenderScale};
    // A delivered frame that no paint has shown yet: set by producers,
    // cleared when a paint starts.
    std::atomic<bool> _framePending{false};
    int _pollCount ZQ_GUARDED_BY(_gui) = 0;
    RAbstractVideoBuffer *_pVideoBuffer ZQ_GUARDED_BY(_gui) = nullptr;
    int _selectShowType ZQ_GUARDED_BY(_gui) = 0;
    // Read from the program's settings once, when the widget is made; the
    // direct hand-over reads it on the producers' threads.
    const int _renderableType;
    bool _unpackRowLength ZQ_GUARDED_BY(_gui) = true;
    int _paintCount ZQ_GUARDED_BY(_gui) = 0;

    static QFont *_pNicknameFont;
};

} // namespace Zq
