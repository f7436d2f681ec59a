/*
 * Plays a media file in a frameless window and hands its pictures and sound on for sharing. The
 * player calls OnVideoFrame on its decode thread; the picture is fitted or packed, drawn through
 * m_sink and then emitted as signal_playOneFrameYuv, while sound is pulled through fillAudioData.
 * The GUI thread runs the controls and a timer that follows the position and detects the end. Both
 * threads use m_sink, so it is touched only under m_sinkLock. openAndPlay comes before showing the
 * window, because the preview stream is created with the media size, and closing stops the player
 * before the sink is dropped.
 */
#include "meetingui/sharing/RPlayShareMedia.h"

#include "platform/corelib/RLog.h"
#include "qtcore/helpers/UiHelpers.h"
#include "render/ROpenglRenderWidget.h"
#include "render/RRenderRect.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>

#include <libyuv/scale.h>

#include <cstring>

namespace Zq::RDaveVOView {

namespace {

constexpr unsigned int kPreviewStream = 10010;
constexpr int kTickMs = 100;
constexpr uint8_t kBarLuma = 2;
constexpr uint8_t kBarChroma = 128;
constexpr int kChromaStride = (RPlayShareMedia::kCanvasWidth + 1) / 2;
constexpr int kLumaSize = RPlayShareMedia::kCanvasWidth * RPlayShareMedia::kCanvasHeight;
// Full-size luma plus two chroma planes of a quarter each, stored one after the other: the I420
// layout.
constexpr int kCanvasSize = kLumaSize * 3 / 2;

delvoss::IDelvoss *libraryPlayer(delvoss::DelvossEventCB *events)
{
    return delvoss::DelvossFactory::CreateDelvoss(events, Wendrill::getAppPath().toStdString());
}

} // namespace

RPlayShareMedia::RPlayShareMedia(QWidget *parent, PlayerFactory factory)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("RPlayShareMedia"));
    setWindowTitle(tr("shareVideo"));
    resize(800, 600);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    auto *central = new QWidget(this);
    auto *grid = new QGridLayout(central);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *playFrame = new QWidget(central);
    playFrame->setObjectName(QStringLiteral("playFrame"));
    auto *playGrid = new QGridLayout(playFrame);
    playGrid->setHorizontalSpacing(6);
    playGrid->setVerticalSpacing(0);
    playGrid->setContentsMargins(9, 0, 9, 9);
    grid->addWidget(playFrame, 0, 0);

    auto *title = new QWidget(playFrame);
    title->setObjectName(QStringLiteral("titleWid"));
    title->setFixedHeight(20);
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(0, 0, 0, 0);
    auto *icon = new QLabel(title);
    icon->setObjectName(QStringLiteral("iconLabel"));
    auto *name = new QLabel(tr("share video"), title);
    name->setObjectName(QStringLiteral("nameLabel"));
    auto *minButton = new QPushButton(title);
    minButton->setObjectName(QStringLiteral("minBtn"));
    m_maxButton = new QPushButton(title);
    m_maxButton->setObjectName(QStringLiteral("maxBtn"));
    m_maxButton->setFixedSize(40, 40);
    auto *closeButton = new QPushButton(title);
    closeButton->setObjectName(QStringLiteral("closeBtn"));
    titleRow->addWidget(icon);
    titleRow->addSpacing(20);
    titleRow->addWidget(name);
    titleRow->addStretch();
    titleRow->addWidget(minButton);
    titleRow->addWidget(m_maxButton);
    titleRow->addWidget(closeButton);
    playGrid->addWidget(title, 0, 0);

    m_playWidget = new Zq::ROpenglRenderWidget(playFrame);
    m_playWidget->setObjectName(QStringLiteral("playWidget"));
    playGrid->addWidget(m_playWidget, 1, 0);

    auto *controller = new QWidget(playFrame);
    controller->setObjectName(QStringLiteral("widget_controller"));
    controller->setFixedHeight(32);
    controller->setStyleSheet(QStringLiteral(
        "QWidget#widget_controller\n{\n\tbackground-color: rgba(205, 208, 202,100);\n}"));
    auto *controls = new QHBoxLayout(controller);
    controls->setContentsMargins(0, 0, 0, 0);
    auto *open = new QPushButton(controller);
    open->setObjectName(QStringLiteral("pushButton_open"));
    open->hide();
    m_loopButton = new QPushButton(tr("already start loop"), controller);
    m_loopButton->setObjectName(QStringLiteral("pushButton_live"));
    m_playButton = new QPushButton(tr("play"), controller);
    m_playButton->setObjectName(QStringLiteral("pushButton_play"));
    m_pauseButton = new QPushButton(tr("pause"), controller);
    m_pauseButton->setObjectName(QStringLiteral("pushButton_pause"));
    auto *stop = new QPushButton(controller);
    stop->setObjectName(QStringLiteral("pushButton_stop"));
    stop->hide();
    m_slider = new QSlider(Qt::Horizontal, controller);
    m_slider->setObjectName(QStringLiteral("horizontalSlider"));
    // The slider counts in percent, the same 0 to 100 scale that is passed to Seek and computed in
    // slot_timeout.
    m_slider->setMaximum(100);
    m_current = new QLabel(QStringLiteral("00:00:00"), controller);
    m_current->setObjectName(QStringLiteral("label_currenttime"));
    auto *slash = new QLabel(QStringLiteral("/"), controller);
    slash->setObjectName(QStringLiteral("label_2"));
    m_total = new QLabel(QStringLiteral("00:00:00"), controller);
    m_total->setObjectName(QStringLiteral("label_totaltime"));
    for (QWidget *w :
         std::initializer_list<QWidget *>{open, m_loopButton, m_playButton, m_pauseButton, stop,
                                          m_slider, m_current, slash, m_total})
        controls->addWidget(w);
    playGrid->addWidget(controller, 2, 0);
    setCentralWidget(central);

    connect(m_pauseButton, &QPushButton::clicked, this, &RPlayShareMedia::slot_PauseClicked);
    connect(m_playButton, &QPushButton::clicked, this, &RPlayShareMedia::slot_PlayClicked);
    connect(stop, &QPushButton::clicked, this, &RPlayShareMedia::slot_StopClicked);
    connect(m_loopButton, &QPushButton::clicked, this, &RPlayShareMedia::slot_loopPlay);
    connect(m_slider, &QSlider::sliderPressed, this, [this] { slot_sliderStatus(0); });
    // The released state is restored before the seek, so the timer may move the slider again. Only
    // a release by the user seeks; the setValue calls in slot_timeout do not come through here.
    connect(m_slider, &QSlider::sliderReleased, this, [this] {
        slot_sliderStatus(1);
        slot_sliderMove(m_slider->value());
    });
    // The window passes itself as the player's event receiver. A factory may return null: the
    // methods that use m_player check it first.
    m_player.reset((factory ? factory : PlayerFactory(&libraryPlayer))(this));
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &RPlayShareMedia::slot_timeout);
    connect(closeButton, &QPushButton::clicked, this, &RPlayShareMedia::slot_closeClicked);
    connect(m_maxButton, &QPushButton::clicked, this, &RPlayShareMedia::slot_maxClicked);
    connect(minButton, &QPushButton::clicked, this, &RPlayShareMedia::slot_minClicked);
    m_savedWidth = width();
    m_savedHeight = height();
}

// A window destroyed without being closed gets no closeEvent, so the player is stopped here as
// well. signals_stopShare is not emitted on this path.
RPlayShareMedia::~RPlayShareMedia()
{
    m_timer->stop();
    // The decode thread is joined before anything it touches goes.
    stopPlayer();
    Zq::RMutexLocker guard(m_sinkLock);
    m_sink = nullptr;
}

void RPlayShareMedia::setDisplayRatio(float ratio)
{
    m_ratio = ratio;
    setStyleSheet(ratio == 1.0f ? QStringLiteral("QMainWindow{border:3px solid green}")
                                : QStringLiteral("QMainWindow{border:4px solid green}"));
}

// Returns 0 for a usable file, 1 when there is no player or the file cannot be opened, and 2 when
// the picture is too small. The probe opens and stops the same player that does the playing, so it
// belongs before openAndPlay, not during playback.
int RPlayShareMedia::checkMediaFile(const QString &path)
{
    if (!m_player)
        return 1;
    if (m_player->Open(path.toUtf8().constData(), false, false) < 0) {
        m_player->Stop();
        return 1;
    }
    delvoss::MediaInfo info;
    m_player->GetMediaInfo(&info);
    m_player->Stop();
    return isTooSmall(info.width, info.height) ? 2 : 0;
}

bool RPlayShareMedia::openAndPlay(const QString &path, bool flag, bool)
{
    if (!m_player)
        return false;
    if (m_player->Open(path.toUtf8().constData(), flag, flag) < 0) {
        m_player->Stop();
        return false;
    }
    // The picture path reads the size from the first picture on: known first.
    loadMediaInfo();
    m_playButton->hide();
    m_pauseButton->show();
    // Each opened file starts out looping. m_loop, the button text and the player's mode (0
    // looping, 1 not) are changed together here and in slot_loopPlay.
    m_loop = true;
    m_loopButton->setText(tr("already start loop"));
    m_player->SetLoopMode(0);
    // Arms reportStop again: signals_stopShare goes out at most once for each successful open.
    m_stopReported = false;
    m_stoppedAtEnd = false;
    m_stalls = 0;
    m_lastPosition = 0;
    m_player->Play(this);
    m_playing = true;
    m_paused = false;
    if (!m_timer->isActive())
        m_timer->start(kTickMs);
    return true;
}

// Allocates the canvas ahead of Play, since OnVideoFrame drops portrait pictures while the canvas
// has the wrong size. The size is kept in m_mediaWidth and m_mediaHeight for the decode thread,
// which compares them to tell portrait from landscape.
void RPlayShareMedia::loadMediaInfo()
{
    if (!m_player)
        return;
    m_player->GetMediaInfo(&m_info);
    m_mediaWidth = m_info.width;
    m_mediaHeight = m_info.height;
    if (m_canvas.size() != size_t(kCanvasSize))
        m_canvas.assign(size_t(kCanvasSize), 0);
    m_total->setText(timeText(m_info.duration));
}

// Switches playback from code: buttons and player change as with a click, but signal_pause_share
// is not emitted.
void RPlayShareMedia::setPlaying(bool play)
{
    m_playButton->setVisible(!play);
    m_pauseButton->setVisible(play);
    if (play)
        resumePlay();
    else
        pausePlay();
}

// pausePlay and resumePlay make the same Pause() call, which works as a toggle. The m_playing
// checks keep a second pause from starting the playback again, so m_playing must always match the
// player's state.
void RPlayShareMedia::pausePlay()
{
    if (!m_player || !m_playing)
        return;
    m_player->Pause();
    m_playing = false;
    m_paused = true;
    m_timer->stop();
}

void RPlayShareMedia::resumePlay()
{
    if (!m_player || m_playing)
        return;
    m_player->Pause();
    m_playing = true;
    m_paused = false;
    if (!m_timer->isActive())
        m_timer->start(kTickMs);
}

// Hiding comes before closing, so hideEvent still sees m_shown as true. A window that is not
// visible is left alone and false is returned.
bool RPlayShareMedia::closePlayer()
{
    if (!isVisible())
        return false;
    showNormal();
    hide();
    m_maximised = false;
    return close();
}

void RPlayShareMedia::closeAndStopShare()
{
    // closePlayer does nothing for a window that is not visible, so the stop is reported here too;
    // m_stopReported swallows the second report when closeEvent has already made one.
    closePlayer();
    reportStop();
}

void RPlayShareMedia::reportStop()
{
    // The close and the caller's stop would each report it.
    if (m_stopReported)
        return;
    m_stopReported = true;
    Q_EMIT signals_stopShare();
}

void RPlayShareMedia::stopPlayer()
{
    if (m_player)
        m_player->Stop();
}

// The buffer must hold kAudioBlock bytes. While nothing plays it is filled with zeros, which is
// silence.
void RPlayShareMedia::fillAudioData(char *buffer)
{
    if (!buffer)
        return;
    if (!m_player || !m_playing || m_paused) {
        // Whatever the buffer held is not sent again.
        std::memset(buffer, 0, kAudioBlock);
        return;
    }
    m_player->ReadAudioData(reinterpret_cast<uint8_t *>(buffer), kAudioBlock);
}

// Centres by the primary screen's size, with the width and height saved in the constructor: 800 by
// 600 on a 1920 by 1080 screen goes to (560, 240).
void RPlayShareMedia::moveToScreenCenter()
{
    resize(m_savedWidth, m_savedHeight);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move((screen->geometry().width() - m_savedWidth) / 2,
             (screen->geometry().height() - m_savedHeight) / 2);
}

// Scales an I420 picture into the canvas with its proportions kept and paints bars over the rest.
// The canvas must hold kCanvasSize bytes. The four bar widths are optional outputs; an empty
// source returns early and leaves both them and the canvas untouched.
void RPlayShareMedia::fitIntoCanvas(const delvoss::VideoFrame &source, uint8_t *canvas, int *left,
                                    int *right, int *top, int *bottom)
{
    const int boxW = kCanvasWidth;
    const int boxH = kCanvasHeight;
    uint8_t *y = canvas;
    uint8_t *u = canvas + kLumaSize;
    uint8_t *v = u + kLumaSize / 4;
    int l = 0, r = 0, t = 0, b = 0;
    if (source.width <= 0 || source.height <= 0)
        return;
    // The height the picture would have at full canvas width. Equal to the canvas height it fills
    // the canvas, larger means bars left and right, smaller means bars above and below. The 64-bit
    // product avoids overflow.
    const int g = int(int64_t(boxW) * source.height / source.width);
    auto scale = [&](uint8_t *dy, uint8_t *du, uint8_t *dv, int w, int h) {
        libyuv::I420Scale(source.y, source.strideY, source.u, source.strideU, source.v,
                          source.strideV, source.width, source.height, dy, boxW, du, kChromaStride,
                          dv, kChromaStride, w, h, libyuv::kFilterBilinear);
    };
    if (g == boxH) {
        scale(y, u, v, boxW, boxH);
    } else if (g > boxH) {
        const int s = int(int64_t(boxH) * source.width / source.height);
        // The picture width is cut to a multiple of 4 and the remainder goes to the bars. On a
        // 1280 by 720 canvas, for example, a 720 by 1280 source gives s = 405 and rem = 1: the
        // picture is 404 wide with bars of 438 on each side, 1280 in all.
        const int rem = s % 4;
        l = (boxW + rem - s) / 2;
        r = boxW + rem - s - l;
        scale(y + l, u + (l + 1) / 2, v + (l + 1) / 2, s - rem, boxH);
        for (int row = 0; row < boxH; ++row) {
            std::memset(y + row * boxW, kBarLuma, size_t(l));
            std::memset(y + row * boxW + boxW - r, kBarLuma, size_t(r));
        }
        // Chroma has half the resolution, so the bar widths are halved, rounded up as in the
        // offset given to scale. Bars of 438 become 219 samples, which with 202 of picture fill a
        // chroma row of 640.
        for (int row = 0; row < boxH / 2; ++row)
            for (uint8_t *plane : {u, v}) {
                std::memset(plane + row * kChromaStride, kBarChroma, size_t((l + 1) / 2));
                std::memset(plane + row * kChromaStride + kChromaStride - (r + 1) / 2, kBarChroma,
                            size_t((r + 1) / 2));
            }
    } else {
        // The same cut, applied to the height. On a 1280 by 720 canvas a 1920 by 800 source gives
        // g = 533 and rem = 1: 532 rows of picture between bars of 94 rows, or 47 rows in each
        // chroma plane.
        const int rem = g % 4;
        t = (boxH + rem - g) / 2;
        b = boxH + rem - g - t;
        scale(y + t * boxW, u + ((t + 1) / 2) * kChromaStride, v + ((t + 1) / 2) * kChromaStride,
              boxW, g - rem);
        std::memset(y, kBarLuma, size_t(t) * boxW);
        std::memset(y + size_t(boxH - b) * boxW, kBarLuma, size_t(b) * boxW);
        for (uint8_t *plane : {u, v}) {
            std::memset(plane, kBarChroma, size_t((t + 1) / 2) * kChromaStride);
            std::memset(plane + size_t(boxH / 2 - (b + 1) / 2) * kChromaStride, kBarChroma,
                        size_t((b + 1) / 2) * kChromaStride);
        }
    }
    if (left)
        *left = l;
    if (right)
        *right = r;
    if (top)
        *top = t;
    if (bottom)
        *bottom = b;
}

// The limits themselves count as too small: 160 by 90 is refused and 161 by 91 passes. Squares are
// judged by the portrait rule, so 150 by 150 is refused for its height.
bool RPlayShareMedia::isTooSmall(int width, int height)
{
    if (width > height)
        return width <= 160 || height <= 90;
    return width <= 90 || height <= 160;
}

// Drops fractions of a second: 3725900000 microseconds give 01:02:05. Hours are not wrapped, so
// 100 hours show as 100:00:00.
QString RPlayShareMedia::timeText(int64_t microseconds)
{
    const int64_t total = microseconds / 1000000;
    auto part = [](int64_t n) {
        return n < 10 ? QStringLiteral("0%1").arg(n) : QString::number(n);
    };
    return part(total / 3600) + ':' + part(total % 3600 / 60) + ':' + part(total % 3600 % 60);
}

void RPlayShareMedia::OnVideoFrame(const delvoss::VideoFrame *frame, uint32_t)
{
    if (!frame || !frame->y || !frame->u || !frame->v || frame->width <= 0 || frame->height <= 0)
        return;
    {
        // Without a sink the picture is dropped before any scaling or copying, and it is not
        // emitted for sharing either.
        Zq::RMutexLocker guard(m_sinkLock);
        if (!m_sink)
            return;
    }
    // Portrait media goes out on the fixed canvas with bars; landscape and square media keep their
    // own size.
    if (m_mediaWidth.load() < m_mediaHeight.load()) {
        if (m_canvas.size() != size_t(kCanvasSize))
            return;
        fitIntoCanvas(*frame, m_canvas.data());
        deliver(m_canvas.data(), m_canvas.data() + kLumaSize,
                m_canvas.data() + kLumaSize + kLumaSize / 4, kCanvasWidth, kCanvasHeight);
        return;
    }
    const int w = frame->width;
    const int h = frame->height;
    const int cw = (w + 1) / 2;
    const int ch = (h + 1) / 2;
    // Rows without padding can be passed on as they are, with no copy. Chroma sizes round up for
    // odd pictures: 853 by 480 has chroma planes of 427 by 240.
    if (frame->strideY == w && frame->strideU == cw && frame->strideV == cw) {
        deliver(frame->y, frame->u, frame->v, w, h);
        return;
    }
    // The receivers read tightly packed planes: padded rows are packed.
    m_packed.resize(size_t(w) * h + 2 * size_t(cw) * ch);
    uint8_t *py = m_packed.data();
    uint8_t *pu = py + size_t(w) * h;
    uint8_t *pv = pu + size_t(cw) * ch;
    for (int row = 0; row < h; ++row)
        std::memcpy(py + size_t(row) * w, frame->y + size_t(row) * frame->strideY, size_t(w));
    for (int row = 0; row < ch; ++row) {
        std::memcpy(pu + size_t(row) * cw, frame->u + size_t(row) * frame->strideU, size_t(cw));
        std::memcpy(pv + size_t(row) * cw, frame->v + size_t(row) * frame->strideV, size_t(cw));
    }
    deliver(py, pu, pv, w, h);
}

void RPlayShareMedia::deliver(const uint8_t *y, const uint8_t *u, const uint8_t *v, int width,
                              int height)
{
    {
        // The sink goes with the close under this lock, never mid-picture.
        Zq::RMutexLocker guard(m_sinkLock);
        if (!m_sink)
            return;
        m_sink->renderFrame(y, u, v, width, height);
    }
    // Emitted after the lock is released, so a slot may call back into methods that take it. The
    // planes belong to the player or to buffers the next picture overwrites: a receiver has to
    // copy what it wants to keep.
    Q_EMIT signal_playOneFrameYuv(const_cast<uchar *>(y), const_cast<uchar *>(u),
                                  const_cast<uchar *>(v), width, height);
}

void RPlayShareMedia::NoVideoStream()
{
    Q_EMIT signal_noVideoData();
}

void RPlayShareMedia::NoAudioStream()
{
    Q_EMIT signal_noAudioData();
}

// The renderFrame overloads pass a picture from outside straight to the current sink, under the
// lock, and return -1 when there is none.
int RPlayShareMedia::renderFrame(Zq::RRenderFrame *frame)
{
    Zq::RMutexLocker guard(m_sinkLock);
    return m_sink ? m_sink->renderFrame(frame) : -1;
}

int RPlayShareMedia::renderFrame(const unsigned char *y, const unsigned char *u,
                                 const unsigned char *v, int width, int height)
{
    Zq::RMutexLocker guard(m_sinkLock);
    return m_sink ? m_sink->renderFrame(y, u, v, width, height) : -1;
}

int RPlayShareMedia::renderFrame(Zq::RRenderFrame &frame)
{
    Zq::RMutexLocker guard(m_sinkLock);
    return m_sink ? m_sink->renderFrame(frame) : -1;
}

// A sink set here stays the caller's: clearing m_ownStream keeps closeEvent from deleting a
// preview stream for it. With a sink in place showEvent creates none.
void RPlayShareMedia::setFrameSink(Zq::RAbstractRenderCallback *sink)
{
    Zq::RMutexLocker guard(m_sinkLock);
    m_sink = sink;
    m_ownStream = false;
}

QString RPlayShareMedia::elapsedText() const
{
    return m_current->text();
}

QString RPlayShareMedia::totalText() const
{
    return m_total->text();
}

// Pause and play emit the same signal_pause_share, so the signal alone does not tell a receiver
// which of the two happened.
void RPlayShareMedia::slot_PauseClicked()
{
    m_playButton->show();
    m_pauseButton->hide();
    pausePlay();
    Q_EMIT signal_pause_share();
}

void RPlayShareMedia::slot_PlayClicked()
{
    m_playButton->hide();
    m_pauseButton->show();
    resumePlay();
    if (m_stoppedAtEnd) {
        m_playing = true;
        m_paused = false;
        if (!m_timer->isActive())
            m_timer->start(kTickMs);
    }
    Q_EMIT signal_pause_share();
    m_stoppedAtEnd = false;
}

void RPlayShareMedia::slot_StopClicked()
{
    if (!m_player)
        return;
    // Jumps to the end of the file instead of stopping the player.
    m_player->Seek(100);
}

void RPlayShareMedia::slot_sliderMove(int value)
{
    if (!m_player)
        return;
    m_player->Seek(uint8_t(qBound(0, value, 100)));
    m_current->setText(timeText(m_player->GetCurrentPosition()));
}

// 0 while the user holds the slider, otherwise released. While it is held, the timer leaves the
// slider where it is and the window cannot be dragged.
void RPlayShareMedia::slot_sliderStatus(int iStatus)
{
    m_sliderReleased = iStatus != 0;
}

void RPlayShareMedia::slot_timeout()
{
    if (!m_player)
        return;
    const int64_t duration = m_info.duration;
    const int64_t p = m_player->GetCurrentPosition();
    if (p == m_lastPosition) {
        ++m_stalls;
    } else {
        m_lastPosition = p;
        m_stalls = 0;
    }
    // The position may stop just short of the duration, so a standstill within the last second
    // also counts as the end. It takes five unchanged ticks, about half a second: with a duration
    // of 60.4 s, a position stuck at 59.9 s qualifies, while one stuck at 30 s does not.
    const bool atEnd = p == duration || (m_stalls > 4 && (duration - p) / 1000000 == 0);
    if (atEnd) {
        m_stalls = 0;
        m_current->setText(m_total->text());
        // Without looping the player is paused and rewound to 0, so the next play starts from the
        // beginning, while the slider and the time stay at the end. When looping, control falls
        // through to the normal update.
        if (!m_loop) {
            slot_PauseClicked();
            m_playButton->show();
            m_pauseButton->hide();
            m_stoppedAtEnd = true;
            m_timer->stop();
            m_player->SetLoopMode(1);
            m_slider->setValue(100);
            m_player->Seek(0);
            return;
        }
    }
    m_current->setText(timeText(p));
    // A position of 30 s in a file of 120 s puts the slider at 25. An unknown duration of 0 is
    // skipped to avoid the division.
    if (duration > 0 && m_sliderReleased)
        m_slider->setValue(int(double(p) * 100 / double(duration)));
}

void RPlayShareMedia::slot_timeout_frame()
{
    const QRect outer(geometry().x() - 3, frameGeometry().y() - 1, geometry().width() + 6,
                      frameGeometry().height() - 4);
    // Reports the outer rectangle only when it changed while the window is shown. A frameless 800
    // by 600 window at (100, 50) gives (97, 49) with 806 by 596.
    if (outer != m_frameRect && m_shown) {
        m_frameRect = outer;
        Q_EMIT signal_sendRect(outer);
    }
}

void RPlayShareMedia::slot_loopPlay()
{
    if (!m_player)
        return;
    if (m_loop) {
        m_loopButton->setText(tr("already stop loop"));
        m_loop = false;
        m_player->SetLoopMode(1);
    } else {
        m_loopButton->setText(tr("already start loop"));
        m_loop = true;
        m_player->SetLoopMode(0);
        // start() without an argument keeps the interval set earlier.
        if (m_playing && !m_timer->isActive())
            m_timer->start();
    }
}

void RPlayShareMedia::slot_closeClicked()
{
    showNormal();
    close();
}

void RPlayShareMedia::slot_minClicked()
{
    showMinimized();
}

void RPlayShareMedia::slot_maxClicked()
{
    if (m_maximised) {
        showNormal();
        m_maximised = false;
    } else {
        showMaximized();
        m_maximised = true;
    }
}

void RPlayShareMedia::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    rtraceLog(2, "showEvent m_pVideoPreviewRenderCallback::not NULL");
    bool needsStream = false;
    {
        Zq::RMutexLocker guard(m_sinkLock);
        // Showing the window again after it was minimised finds the sink still set, so no second
        // stream is added. The stream is created between the two locked sections, and the lock is
        // held only to read and to store the pointer.
        needsStream = m_playWidget && !m_sink;
    }
    if (needsStream) {
        rtraceLog(2, "showEvent m_pVideoPreviewRenderCallback::is NULL");
        m_playWidget->setRenderItemVisible(kPreviewStream, false);
        RRenderRect rect(0, RRectF(0, 0, 1, 1), RRect(0, 0, m_mediaWidth, m_mediaHeight));
        Zq::RAbstractRenderCallback *sink =
            m_playWidget->addIncomingRenderStream(kPreviewStream, 0, rect);
        Zq::RMutexLocker guard(m_sinkLock);
        m_sink = sink;
        m_ownStream = sink != nullptr;
    }
    // An empty rectangle differs from any real one, so slot_timeout_frame reports the position
    // afresh after each show.
    m_frameRect = QRect(0, 0, 0, 0);
    m_shown = true;
    Q_EMIT signal_boolVisble(true, true);
}

void RPlayShareMedia::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    // The second argument is true while the window is merely hidden or minimised, and false once
    // closeEvent has cleared m_shown, as after the close button.
    Q_EMIT signal_boolVisble(false, m_shown);
}

void RPlayShareMedia::closeEvent(QCloseEvent *event)
{
    m_maximised = false;
    // The decode thread ends first; then no picture can reach the sink.
    stopPlayer();
    bool ownStream = false;
    {
        Zq::RMutexLocker guard(m_sinkLock);
        // A sink given through setFrameSink is forgotten as well, so the next show creates a
        // preview stream of its own unless a new one is set first.
        m_sink = nullptr;
        ownStream = m_ownStream;
        m_ownStream = false;
    }
    // Deletes only the stream that showEvent added, and only after m_sink is cleared, so no call
    // can still reach it through the pointer.
    if (ownStream)
        m_playWidget->deleteIncomingRenderStream(kPreviewStream);
    m_playing = false;
    m_paused = false;
    m_shown = false;
    reportStop();
    m_timer->stop();
    event->accept();
}

void RPlayShareMedia::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && !m_maximised) {
        m_dragging = true;
        // Keeps the distance from the window's corner to the cursor, so the window follows the
        // grabbed point instead of jumping to the cursor.
        m_dragOffset = event->globalPos() - pos();
    }
    QMainWindow::mousePressEvent(event);
}

void RPlayShareMedia::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_maximised && m_sliderReleased && m_dragging && event->buttons() != Qt::NoButton)
        move(event->globalPos() - m_dragOffset);
    QMainWindow::mouseMoveEvent(event);
}

void RPlayShareMedia::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_maximised)
        m_dragging = false;
    QMainWindow::mouseReleaseEvent(event);
}

} // namespace Zq::RDaveVOView
