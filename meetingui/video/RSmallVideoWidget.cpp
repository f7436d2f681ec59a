/*
 * Runs a narrow frameless window with a title bar over three stacked pages: 0 the video tiles, 1 a
 * strip with the speaker's name, 2 the audience stream. The rectangle count sets the height of
 * page 0, and a count of zero hides the window. The show and hide buttons switch pages and
 * announce the resulting video size, 0 by 0 when folded. In audience mode showEvent() opens a
 * render channel, and the renderFrame() overloads forward frames to it under m_sinkLock until the
 * mode ends, the state is reset or the window is destroyed. A component registered by name creates
 * the window and relays commands to it.
 */
#include "meetingui/video/RSmallVideoWidget.h"

#include "meetingui/video/RRtcRenderWidget.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RIconButton.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/reflect/Reflector.h"
#include "render/RAbstractRenderCallback.h"
#include "render/ROpenglRenderWidget.h"
#include "render/RRenderRect.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace Zq::RDaveVOView {

namespace {

constexpr unsigned int kAudienceStream = 10000;

RReflectBase *createSmallVideoComponent()
{
    // The conversion to RReflectBase goes by way of RISmallVideoView, so the caller receives that
    // interface's base subobject.
    return static_cast<RISmallVideoView *>(new RSmallVideoComponent);
}

const Reflector g_reflector("RSmallVideoComponent", &createSmallVideoComponent);

void repolish(QWidget *widget)
{
    // Qt does not re-evaluate style sheet rules when a dynamic property changes. Setting the style
    // again makes it do so, which is why a change of CurStyle is followed by this call.
    widget->setStyle(QApplication::style());
}

QString meetSkin()
{
    const QString skin = Wendrill::getAppUiStyleMeetQss();
    // The skin called "blue" has its resources under "default". At ratio 1 it therefore loads
    // :/defaultQss/Resources/image/skin/default/qss/rsmallvideo.qss.
    return skin == QLatin1String("blue") ? QStringLiteral("default") : skin;
}

QHBoxLayout *row(QWidget *parent, const char *name)
{
    auto *layout = new QHBoxLayout(parent);
    layout->setObjectName(QString::fromLatin1(name));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

RSmallVideoWidget::RSmallVideoWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RSmallVideoWidget"));
    setWindowTitle(tr("Form"));
    resize(561, 417);
    // Read first, because setChangeMeetSkin() at the end of the constructor picks the style sheet
    // by this ratio.
    m_ratio = Wendrill::displayRadio();
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    m_titleBar = new QWidget(this);
    m_titleBar->setObjectName(QStringLiteral("titleBar"));
    column->addWidget(m_titleBar);
    QHBoxLayout *titleRow = row(m_titleBar, "horizontalLayout");
    m_showVideo = new RIconButton(m_titleBar);
    m_showVideo->setObjectName(QStringLiteral("btnShowVideo"));
    m_hideVideo = new RIconButton(m_titleBar);
    m_hideVideo->setObjectName(QStringLiteral("btnHideVideo"));
    titleRow->addWidget(m_showVideo);
    titleRow->addWidget(m_hideVideo);
    titleRow->addItem(new QSpacerItem(478, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    column->addWidget(m_stack);

    auto *videoPage = new QWidget(m_stack);
    videoPage->setObjectName(QStringLiteral("videoPage"));
    QHBoxLayout *videoRow = row(videoPage, "horizontalLayout_4");
    videoRow->setContentsMargins(1, 0, 1, 1);
    m_videoBack = new QWidget(videoPage);
    m_videoBack->setObjectName(QStringLiteral("videoBackwgt"));
    videoRow->addWidget(m_videoBack);
    auto *videoColumn = new QVBoxLayout(m_videoBack);
    videoColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    videoColumn->setSpacing(0);
    videoColumn->setContentsMargins(0, 0, 0, 0);
    // The order of the addWidget() calls on m_stack fixes the page numbers used throughout: this
    // page is 0, the speaker strip 1 and the audience view 2. A page inserted between them would
    // break each setCurrentIndex() call.
    m_stack->addWidget(videoPage);

    auto *tipPage = new QWidget(m_stack);
    tipPage->setObjectName(QStringLiteral("speakTipPage"));
    QHBoxLayout *tipRow = row(tipPage, "horizontalLayout_3");
    auto *background = new QWidget(tipPage);
    background->setObjectName(QStringLiteral("background"));
    tipRow->addWidget(background);
    QHBoxLayout *speakRow = row(background, "horizontalLayout_2");
    speakRow->setContentsMargins(scaled(10), 0, scaled(10), 0);
    auto *speakTitle = new QLabel(background);
    speakTitle->setObjectName(QStringLiteral("lbspeakTitle"));
    speakTitle->setText(tr("Statement:"));
    speakRow->addWidget(speakTitle);
    m_speakValue = new QLabel(background);
    m_speakValue->setObjectName(QStringLiteral("lbspeakValue"));
    // A member's name, shown as it is.
    m_speakValue->setTextFormat(Qt::PlainText);
    speakRow->addWidget(m_speakValue);
    speakRow->addItem(new QSpacerItem(558, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_stack->addWidget(tipPage);

    m_audienceView = new Zq::ROpenglRenderWidget(m_stack);
    m_audienceView->setObjectName(QStringLiteral("renderWidget"));
    m_stack->addWidget(m_audienceView);

    m_renderView = new RRtcRenderWidget(m_videoBack);
    m_renderView->setObjectName(QStringLiteral("LectureScreen"));
    m_renderView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_renderView, &QWidget::customContextMenuRequested, this,
            &RSmallVideoWidget::slot_showContextMenu);
    videoColumn->addWidget(m_renderView);

    for (RIconButton *button : {m_showVideo, m_hideVideo}) {
        button->setIconAndTextSpace(scaled(8));
        button->setButtonMargins(QMargins(scaled(10), 0, scaled(10), 0));
    }
    m_showVideo->setRIconButtonText(tr("show thumbnail"));
    m_hideVideo->setRIconButtonText(tr("Hide video"));
    m_showVideo->hide();
    m_stack->setCurrentIndex(0);
    m_titleBar->installEventFilter(this);
    connect(m_hideVideo, &RIconButton::signal_icon_btn_pressed, this,
            &RSmallVideoWidget::slot_hideVideoBtnClicked);
    connect(m_showVideo, &RIconButton::signal_icon_btn_pressed, this,
            &RSmallVideoWidget::slot_showVideoBtnClicked);
    setChangeMeetSkin();
    setFixedWidth(scaled(240));
    // Qt::Tool keeps this a top-level window even when it has a parent. Without a frame there is
    // no system title bar to drag, so the event filter on m_titleBar follows the mouse instead.
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
}

RSmallVideoWidget::~RSmallVideoWidget()
{
    // No frame may reach the window or its audience channel once it starts
    // to go.
    emit signal_frameInputClosing();
    // The child views are deleted later, by the QWidget destructor, so the audience view still
    // exists while its channel is removed.
    dropAudienceStream();
}

void RSmallVideoWidget::setChangeMeetSkin()
{
    const QString skin = meetSkin();
    QString path;
    // Sheets are chosen for the ratios 1 and 1.5 only. With another ratio path stays empty, and
    // the window is given an empty sheet, as it is when the file cannot be opened.
    if (m_ratio == 1.0f)
        path =
            QStringLiteral(":/%1Qss/Resources/image/skin/%2/qss/rsmallvideo.qss").arg(skin, skin);
    else if (m_ratio == 1.5f)
        path = QStringLiteral(":/%1QssHD/Resources/image/skin/%2/qssHD/rsmallvideoHD.qss")
                   .arg(skin, skin);
    QString sheet;
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly))
        sheet = QString::fromUtf8(file.readAll());
    setStyleSheet(sheet);
}

int RSmallVideoWidget::renderFrame(const unsigned char *y, const unsigned char *u,
                                   const unsigned char *v, int width, int height)
{
    // Held for the whole forwarding call, not just for reading the pointer: this is what makes
    // dropAudienceStream() wait until a frame in progress is done. A slow sink therefore also
    // holds up the thread that opens or drops the channel. Without a channel the frame is dropped
    // and the result is still 0.
    Zq::RMutexLocker lock(m_sinkLock);
    if (m_sink)
        m_sink->renderFrame(y, u, v, width, height);
    return 0;
}

int RSmallVideoWidget::renderFrame(Zq::RRenderFrame *frame)
{
    Zq::RMutexLocker lock(m_sinkLock);
    if (m_sink)
        m_sink->renderFrame(frame);
    return 0;
}

int RSmallVideoWidget::renderFrame(Zq::RRenderFrame &frame)
{
    Zq::RMutexLocker lock(m_sinkLock);
    if (m_sink)
        m_sink->renderFrame(frame);
    return 0;
}

bool RSmallVideoWidget::hasAudienceSink() const
{
    Zq::RMutexLocker lock(m_sinkLock);
    return m_sink != nullptr;
}

QWidget *RSmallVideoWidget::renderWidget()
{
    return m_renderView;
}

Zq::RAbstractRender *RSmallVideoWidget::render()
{
    return m_renderView ? m_renderView->render() : nullptr;
}

int RSmallVideoWidget::currentPage() const
{
    return m_stack->currentIndex();
}

QWidget *RSmallVideoWidget::stackedWidget() const
{
    return m_stack;
}

void RSmallVideoWidget::rtc_show(int, int, int, int)
{
    emit signal_smallVideoWidgetShow(true);
    if (!m_renderView)
        return;
    rtraceLog(2, "RSmallVideoWidget::rtc_show:_screenSignals.signal_sizeChanged:rectSize:{0},{1}",
              m_renderView->width(), m_renderView->height());
    // The coordinates are ignored and the window is not shown by this call. Recording the present
    // size keeps resizeEvent() from reporting it later as a change.
    if (m_renderView->size() != m_renderSize)
        m_renderSize = m_renderView->size();
}

void RSmallVideoWidget::updateRectCout(int count)
{
    qDebug() << "rectCount = " << count;
    // Kept even when applyRectCount() does nothing because another page is showing;
    // slot_showVideoBtnClicked() applies the stored count when the video comes back.
    m_rectCount = count;
    applyRectCount(count);
}

void RSmallVideoWidget::applyRectCount(int count)
{
    if (count == 0) {
        hide();
        return;
    }
    // The folded strip and the audience page get their sizes elsewhere, so a new count must not
    // resize the window while one of them is showing. The zero check above comes first and hides
    // the window on any page.
    if (m_stack->currentIndex() != 0)
        return;
    // 135 per rectangle for every rectangle the layout gives the window: the
    // layout fits its tiles into the height it is given, so a strip of three
    // tiles' height cut the fourth off at its bottom. Never taller than the
    // screen can show below the title bar.
    int height = qRound(m_ratio * 135 * count);
    const QScreen *shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (shown) {
        const int room = shown->availableGeometry().height() - m_titleBar->sizeHint().height();
        // At ratio 1, eight rectangles ask for 1080. With 1040 available and a title bar of 30,
        // room is 1010, so the height becomes 1010. The outer max keeps the height of one tile,
        // 135, even when the screen has less room than that.
        height = std::max(qRound(m_ratio * 135), std::min(height, room));
    }
    m_stack->setFixedSize(scaled(240), height);
    // setFixedSize() resizes the stack at once, so the sizes read back here and below are already
    // the new ones.
    m_videoBack->setFixedHeight(m_stack->height() + 2);
    setFixedSize(m_stack->width() + 2, m_stack->height() + m_titleBar->sizeHint().height());
    setRenderSize(m_stack->size());
}

void RSmallVideoWidget::setRenderSize(const QSize &size)
{
    // An unchanged size stops here, so repeated counts send no signals.
    if (!m_renderView || size == m_renderSize)
        return;
    m_renderView->setFixedSize(size);
    // Compared before m_renderSize is overwritten, since the old height is needed: going from 135
    // to 270 emits the signal, going back to 135 does not.
    if (size.height() > m_renderSize.height())
        emit signal_ChangeSizeSmallVideo();
    m_renderSize = size;
    // A hidden window stays silent; showEvent() reports the size once it is shown.
    if (isVisible())
        emit m_screenSignals.signal_sizeChanged(m_renderView->width(), m_renderView->height());
}

void RSmallVideoWidget::emitRenderSize()
{
    if (isVisible() && m_renderView)
        emit m_screenSignals.signal_sizeChanged(m_renderView->width(), m_renderView->height());
}

void RSmallVideoWidget::slot_showVideoBtnClicked()
{
    if (m_showVideo->isMoving())
        return;
    // Page 0 has to be current before applyRectCount(), which ignores a nonzero count on other
    // pages. Audience mode moves on to page 2 only after the size is set.
    m_stack->setCurrentIndex(0);
    applyRectCount(m_rectCount);
    if (m_audience) {
        m_stack->setCurrentIndex(2);
        if (m_rectCount > 0) {
            // This slot is also called from showEvent(). The window already counts as shown at
            // that point, so show() does not raise a second show event.
            show();
            emit signal_sizeChanged(m_audienceView->width(), m_audienceView->height(), 1, false);
        } else {
            hide();
        }
    }
    rtraceLog(2, "RSmallVideoWidget::slot_showVideoBtnClicked");
    emitRenderSize();
    emit signal_showSmallVideo(true);
    m_videoShown = true;
    m_showVideo->hide();
    m_hideVideo->show();
}

void RSmallVideoWidget::slot_hideVideoBtnClicked()
{
    if (m_hideVideo->isMoving())
        return;
    // The window is folded, not hidden: it shrinks to the name strip and stays on screen.
    // Listeners learn from the 0 by 0 size that no video area is left, and audience mode sends the
    // same through its own signal.
    m_stack->setCurrentIndex(1);
    m_stack->setFixedSize(scaled(240), scaled(40));
    setFixedSize(m_stack->width(), m_stack->height() + m_titleBar->sizeHint().height());
    rtraceLog(2, "RSmallVideoWidget::slot_hideVideoBtnClicked");
    emit m_screenSignals.signal_sizeChanged(0, 0);
    emit signal_showSmallVideo(false);
    // Remembered so that showEvent() in audience mode brings a folded window back folded.
    m_videoShown = false;
    if (m_audience)
        emit signal_sizeChanged(0, 0, 1, false);
    m_hideVideo->hide();
    m_showVideo->show();
}

void RSmallVideoWidget::showVideo()
{
    slot_showVideoBtnClicked();
}

void RSmallVideoWidget::hideVideo()
{
    slot_hideVideoBtnClicked();
}

void RSmallVideoWidget::setIsAudience(bool isAudience, bool)
{
    // Set before show() below, because showEvent() branches on it: showing a hidden window in
    // audience mode is what opens the stream.
    m_audience = isAudience;
    m_stack->setCurrentIndex(0);
    if (!isAudience) {
        // The audience stream ends with the audience mode.
        dropAudienceStream();
        return;
    }
    if (m_showVideo->isMoving())
        return;
    applyRectCount(m_rectCount);
    m_stack->setCurrentIndex(2);
    m_showVideo->hide();
    m_hideVideo->show();
    if (m_rectCount > 0) {
        show();
        emit signal_sizeChanged(m_audienceView->width(), m_audienceView->height(), 1, false);
    } else {
        hide();
    }
    rtraceLog(2, "RSmallVideoWidget::slot_showVideoBtnClicked");
    emitRenderSize();
    emit signal_showSmallVideo(true);
}

void RSmallVideoWidget::resetState()
{
    m_rectCount = 0;
    m_stack->setCurrentIndex(0);
    // With a stored size of 0 by 0, the next setRenderSize() takes a real size for a change and
    // for growth, so the layout is announced afresh even if it equals the one before the reset.
    m_renderSize = QSize(0, 0);
    m_audience = false;
    dropAudienceStream();
}

void RSmallVideoWidget::openAudienceStream()
{
    if (!m_audienceView)
        return;
    Zq::RMutexLocker lock(m_sinkLock);
    // Hiding the window does not drop the channel, so a later show in audience mode finds it still
    // open and keeps it.
    if (m_sink)
        return;
    const RRenderRect rect(0, RRectF(0, 0, 1, 1), RRect(0, 0, width(), height()));
    // The channel is published under the lock: a frame sees none or all of it.
    m_sink = m_audienceView->addIncomingRenderStream(kAudienceStream, 0, rect);
}

void RSmallVideoWidget::dropAudienceStream()
{
    Zq::RMutexLocker lock(m_sinkLock);
    // Does nothing without an open channel, so the destructor, resetState() and setIsAudience()
    // can call it in any order and more than once.
    if (!m_sink)
        return;
    // Under the lock: a frame being forwarded ends before the channel goes.
    m_sink = nullptr;
    if (m_audienceView)
        m_audienceView->deleteIncomingRenderStream(kAudienceStream);
}

void RSmallVideoWidget::clearSpeakerLabel()
{
    m_speakValue->setText(QString());
    m_speakValue->setProperty("CurStyle", QStringLiteral("Empty"));
    repolish(m_speakValue);
}

void RSmallVideoWidget::setSpeakerName(const QString &name)
{
    if (!name.isEmpty()) {
        const QFontMetrics metrics(m_speakValue->font());
        QString text = name;
        // The label's width at this moment decides where the name is cut and gets its ellipsis.
        if (metrics.horizontalAdvance(name) > m_speakValue->width())
            text = metrics.elidedText(name, Qt::ElideRight, m_speakValue->width());
        m_speakValue->setText(text);
        m_speakValue->setProperty("CurStyle", QStringLiteral("NonEmpty"));
        rtraceLog(2, "RSmallVideoWidget::setSpeakerName2::{0},{1}", m_audience, text.toStdString());
    } else if (m_audience) {
        clearSpeakerLabel();
        rtraceLog(2, "RSmallVideoWidget::setSpeakerName0::{0},{1}", m_audience, std::string());
    } else {
        m_speakValue->setText(tr("none"));
        m_speakValue->setProperty("CurStyle", QStringLiteral("Empty"));
        repolish(m_speakValue);
        rtraceLog(2, "RSmallVideoWidget::setSpeakerName1::{0},{1}", m_audience,
                  tr("none").toStdString());
    }
    // In audience mode the placeholder is never left standing: a name that arrives as the
    // translated word "none" is blanked too, just like an empty one. Outside that mode an empty
    // name shows the word.
    if (m_audience && (name == tr("none") || m_speakValue->text() == tr("none"))) {
        clearSpeakerLabel();
        rtraceLog(2, "RSmallVideoWidget::setSpeakerName3::{0},{1}", m_audience, std::string());
    }
    // The branch for a real name relies on this call to bring its NonEmpty style into effect.
    repolish(m_speakValue);
}

void RSmallVideoWidget::showEvent(QShowEvent *event)
{
    rtraceLog(2, "RSmallVideoWidget::showEvent");
    if (m_audience) {
        // Starts from the size of a single tile: at ratio 1.5 the stack is 240 * 1.5 + 2 = 362
        // wide and the window 364. The slot called further down may then resize it for the
        // rectangle count or fold it.
        m_stack->setFixedSize(static_cast<int>(240 * m_ratio + 2), scaled(135));
        m_videoBack->setFixedHeight(m_stack->height() + 2);
        setFixedSize(m_stack->width() + 2, m_stack->height() + m_titleBar->sizeHint().height());
        setRenderSize(m_stack->size());
        m_stack->setCurrentIndex(2);
        // Opened after the resizing above, because the channel's rectangle is built from the
        // window's current width and height.
        openAudienceStream();
        emit signal_sizeChanged(m_audienceView->width(), m_audienceView->height(), 1, false);
        if (m_speakValue->text() == tr("none")) {
            clearSpeakerLabel();
            rtraceLog(2, "RSmallVideoWidget::showEvent::{0},{1}", m_audience, std::string());
        }
        if (m_videoShown)
            slot_showVideoBtnClicked();
        else
            slot_hideVideoBtnClicked();
        QWidget::showEvent(event);
        return;
    }
    qDebug() << "RSmallVideoWidget::showEvent";
    QWidget::showEvent(event);
    // A stack no taller than the folded strip, 40 at ratio 1, shows no video, so no size is
    // announced for it.
    if (m_stack->height() > 40 * m_ratio && m_renderView)
        emit m_screenSignals.signal_sizeChanged(m_renderView->width(), m_renderView->height());
    emit m_screenSignals.signal_setWidgetVisble(true);
    // The window stays where it was put: no nudge per show, which made it
    // drift across the screen.
}

void RSmallVideoWidget::hideEvent(QHideEvent *event)
{
    qDebug() << "RSmallVideoWidget::hideEvent";
    emit signal_smallVideoWidgetShow(false);
    QWidget::hideEvent(event);
    // A hidden window's native window goes, and with it the picture the X
    // server keeps for it and the context that composes its video (some 7 MB
    // between shares); the next show makes them again, under another id. The
    // id going is withdrawn from the windows a share leaves out of its
    // picture first: it is no window of ours any more.
    QTimer::singleShot(0, this, [this] {
        // Runs from the event loop, after the hide has finished. A window shown again in the
        // meantime is left alone, as is one without a native window, and the call is cancelled if
        // the object is deleted first.
        if (isVisible() || !testAttribute(Qt::WA_WState_Created))
            return;
        // internalWinId() only reads the id, whereas winId() would create a native window if there
        // were none.
        if (const WId gone = internalWinId())
            emit signal_appendExcludedWin(gone, false);
        destroy();
    });
}

void RSmallVideoWidget::resizeEvent(QResizeEvent *event)
{
    if (m_renderView && m_renderView->size() != m_renderSize) {
        // Updated before anything is sent, so one change of the render view is reported once. The
        // height check below keeps a folded window silent.
        m_renderSize = m_renderView->size();
        qDebug() << size() << "  render " << m_renderView->size();
        rtraceLog(
            2, "RSmallVideoWidget::resizeEvent:_screenSignals.signal_sizeChanged:rectSize:{0},{1}",
            m_renderView->width(), m_renderView->height());
        if (isVisible() && m_stack->height() > 40 * m_ratio)
            emit m_screenSignals.signal_sizeChanged(m_renderView->width(), m_renderView->height());
    }
    QWidget::resizeEvent(event);
}

bool RSmallVideoWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_titleBar) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton) {
                // The offset from the cursor to the window's corner turns later cursor positions
                // into window positions. With the window at (100, 100) and a press at (130, 110)
                // it is (-30, -10); a move to (150, 140) then proposes (120, 130).
                m_dragOffset = pos() - mouse->globalPos();
                m_pressPosition = mouse->pos();
                m_dragging = true;
            }
            break;
        }
        case QEvent::MouseMove:
            if (m_dragging) {
                auto *mouse = static_cast<QMouseEvent *>(event);
                // Measured inside the title bar against the press point. With a press at y 10, a
                // move at y 14 gives false, while y 10 or less gives true, so a purely sideways
                // move counts as up.
                const bool up = (mouse->pos() - m_pressPosition).y() <= 0;
                // The window does not move itself: listeners receive the proposed position and
                // decide.
                emit signal_smallVideoWidgetMove(mouse->globalPos() + m_dragOffset, up);
            }
            break;
        case QEvent::MouseButtonRelease:
            m_dragging = false;
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RSmallVideoWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Without a callback the state counts as 0 and Escape is announced. In states 1 and 2 the
        // key is swallowed without a signal; in neither case does it reach QWidget, whose own
        // handling of Escape is thus bypassed.
        const int share = m_shareState ? m_shareState() : 0;
        if (share != 1 && share != 2)
            emit signal_escClicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void RSmallVideoWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit signal_mouseLeftButtonClicked();
    QWidget::mousePressEvent(event);
}

void RSmallVideoWidget::slot_showContextMenu(QPoint pos)
{
    // The position is relative to the render view that raised the menu request, not to this
    // window.
    emit signal_getAttendeeInfoByCurrentPos(pos, true);
}

RSmallVideoComponent::RSmallVideoComponent(QObject *parent)
    : QObject(parent)
{}

RSmallVideoComponent::~RSmallVideoComponent()
{
    // A window that never found a parent is the component's alone.
    if (m_window && !m_window->parentWidget())
        delete m_window;
}

void RSmallVideoComponent::create(QWidget *parent)
{
    m_window = new RSmallVideoWidget(parent);
    m_window->setSpeakerName(QString());
    m_window->hide();
}

RIRenderView *RSmallVideoComponent::createSmallVideoWidget()
{
    if (!m_window) {
        QWidget *mainWindow = nullptr;
        // The parent is looked up by object name among the application's widgets. If none matches,
        // the window is made without a parent and the component's destructor deletes it.
        for (QWidget *widget : QApplication::allWidgets())
            if (widget->objectName() == QLatin1String("RMainWindow")) {
                mainWindow = widget;
                break;
            }
        create(mainWindow);
    }
    return m_window;
}

QWidget *RSmallVideoComponent::getHomePageButton(QWidget *parent)
{
    // Returns the same window as createSmallVideoWidget(). The parent counts only when this call
    // is the one that creates it.
    if (!m_window)
        create(parent);
    return m_window;
}

void RSmallVideoComponent::updateRectCout(int count)
{
    if (m_window)
        m_window->updateRectCout(count);
}

void RSmallVideoComponent::closeSmallVideoWidget()
{
    if (m_window)
        m_window->close();
}

void RSmallVideoComponent::showSmallVideoWidget()
{
    if (!m_window || m_window->rectCount() == 0)
        return;
    m_window->show();
    // The id is announced on each show because hiding destroys the native window, and the next
    // show may bring a different id. hideEvent() withdraws the old one.
    signal_excludedWindowListChanged(reinterpret_cast<HWND>(m_window->winId()), true);
}

void RSmallVideoComponent::hideSmallVideoWidget()
{
    if (!m_window)
        return;
    // Cleared so that the next show does not start with the previous speaker's name.
    m_window->setSpeakerName(QString());
    m_window->hide();
}

} // namespace Zq::RDaveVOView
