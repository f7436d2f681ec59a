/*
 * Shows one window with a picture, a slider, transport buttons and an optional list panel, and
 * keeps them in step with a list player. Buttons, slider and panel call the list player; its
 * signals come back to move the slider, set the step buttons and show the end. Frames take another
 * path: they arrive at renderFrame or renderKeptFrame here, which pass them to a sink held in an
 * atomic pointer. The sink comes from the render widget once that widget has been shown, so it is
 * asked for on play and again just after the show event.
 */
#include "programs/player/MediaPlayerWidget.h"

#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "platform/mediaplayer/Delvoss.h"
#include "programs/player/RMediaListPlayer.h"
#include "programs/player/RMediaPlayListWidget.h"
#include "programs/player/RMediaPlayer.h"
#include "programs/player/RMediaPlayerSlider.h"
#include "programs/player/RPlayTitleWidget.h"
#include "qtcore/helpers/UiHelpers.h"
#include "render/RAbstractRenderCallback.h"
#include "render/ROpenglRenderWidget.h"
#include "render/RRenderRect.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr unsigned int kStreamId = 10010;
// The logo compiled into the program, for an install without its images.
constexpr const char *kOwnLogo = ":/Resources/image/irvasta/logo.svg";

// Cuts off the fraction: ratio 1.25 turns 662 into 827, not 828.
int scaled(float ratio, int value)
{
    return static_cast<int>(value * ratio);
}

void logLine(const char *text)
{
    rtraceLog(2, "{0}", text);
}

} // namespace

MediaPlayerWidget::MediaPlayerWidget(QWidget *parent)
    : QWidget(parent)
{
    build(RMediaPlayerBackends());
}

MediaPlayerWidget::MediaPlayerWidget(const RMediaPlayerBackends &backends, QWidget *parent)
    : QWidget(parent)
{
    build(backends);
}

// Both constructors end here. Order matters: the child widgets come first, then the players, then
// the connections that need both.
void MediaPlayerWidget::build(const RMediaPlayerBackends &backends)
{
    setObjectName("MediaPlayerWidget");
    resize(1093, 576);
    setWindowTitle("Form");

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName("verticalLayout");
    outer->setSpacing(0);
    auto *mainWidget = new QWidget(this);
    mainWidget->setObjectName("mainWidget");
    outer->addWidget(mainWidget);
    auto *mainLayout = new QVBoxLayout(mainWidget);
    mainLayout->setObjectName("verticalLayout_3");
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    m_title = new RPlayTitleWidget(mainWidget);
    m_title->setObjectName("titlebar");
    mainLayout->addWidget(m_title);
    m_stack = new QStackedWidget(mainWidget);
    m_stack->setObjectName("stackedWidget");
    mainLayout->addWidget(m_stack, 1);
    auto *page = new QWidget();
    page->setObjectName("page");
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setObjectName("verticalLayout_4");
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    m_playWidget = new Zq::ROpenglRenderWidget(page);
    m_playWidget->setObjectName("playWidget");
    pageLayout->addWidget(m_playWidget);
    m_stack->addWidget(page);
    // Over the picture when an item does not open (a missing, damaged or
    // unreachable one): the window stood black and said nothing.
    m_openFailTip = new QLabel(page);
    // The label sits in no layout, since it must cover the picture and not take space beside it;
    // onOpenFailed and the event filter set its geometry.
    m_openFailTip->setObjectName("labelOpenFail");
    m_openFailTip->setAlignment(Qt::AlignCenter);
    m_openFailTip->setWordWrap(true);
    m_openFailTip->hide();
    // Installed after the label exists, because eventFilter reads m_openFailTip without a null
    // test.
    page->installEventFilter(this);
    auto *page2 = new QWidget();
    page2->setObjectName("page_2");
    auto *page2Layout = new QHBoxLayout(page2);
    page2Layout->setObjectName("horizontalLayout_5");
    page2Layout->setSpacing(0);
    page2Layout->setContentsMargins(0, 0, 0, 0);
    auto *tip = new QWidget(page2);
    tip->setObjectName("Tipwidget");
    page2Layout->addWidget(tip);
    m_stack->addWidget(page2);
    m_stack->setCurrentIndex(0);

    auto *bottom = new QWidget(mainWidget);
    bottom->setObjectName("widgetBottom");
    mainLayout->addWidget(bottom);
    auto *bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setObjectName("verticalLayout_2");
    bottomLayout->setSpacing(0);
    m_slider = new RMediaPlayerSlider(bottom);
    m_slider->setObjectName("horizontalSlider");
    // The slider runs in percent: onPlayProgress writes the played share of the total, and
    // onTryPlayFinish writes 100.
    m_slider->setMaximum(100);
    bottomLayout->addWidget(m_slider);
    auto *controls = new QHBoxLayout();
    controls->setObjectName("horizontalLayout_2");
    controls->setSpacing(0);
    bottomLayout->addLayout(controls, 1);

    auto *times = new QWidget(bottom);
    times->setObjectName("widget_3");
    auto *timesLayout = new QHBoxLayout(times);
    timesLayout->setObjectName("horizontalLayout_3");
    timesLayout->setSpacing(0);
    timesLayout->setContentsMargins(0, 0, 0, 0);
    m_curTime = new QLabel("00:00:00", times);
    m_curTime->setObjectName("labelCurTime");
    auto *slash = new QLabel(" / ", times);
    slash->setObjectName("label");
    m_totalTime = new QLabel("00:00:00", times);
    m_totalTime->setObjectName("labelTotalTime");
    timesLayout->addWidget(m_curTime);
    timesLayout->addWidget(slash);
    timesLayout->addWidget(m_totalTime);
    timesLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    controls->addWidget(times);

    auto *transport = new QHBoxLayout();
    transport->setObjectName("horizontalLayout");
    controls->addLayout(transport);
    auto makeButton = [bottom, transport](const char *name) {
        auto *b = new QPushButton(bottom);
        b->setObjectName(name);
        transport->addWidget(b);
        return b;
    };
    m_btnPrevious = makeButton("btnPrevious");
    m_btnPlay = makeButton("btnPlay");
    m_btnResume = makeButton("btnResume");
    m_btnPause = makeButton("btnPause");
    m_btnStop = makeButton("btnStop");
    m_btnNext = makeButton("btnNext");

    auto *modes = new QWidget(bottom);
    modes->setObjectName("widget_4");
    auto *modesLayout = new QHBoxLayout(modes);
    modesLayout->setObjectName("horizontalLayout_4");
    modesLayout->setContentsMargins(0, 0, 0, 0);
    modesLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnMode = new QPushButton(tr("顺序播放"), modes);
    m_btnMode->setObjectName("btnMode");
    m_btnList = new QPushButton(tr("录像列表"), modes);
    m_btnList->setObjectName("btnList");
    modesLayout->addWidget(m_btnMode);
    modesLayout->addWidget(m_btnList);
    controls->addWidget(modes);

    m_displayRatio = Wendrill::displayRadio();
    const float r = m_displayRatio;
    // setWindowFlags hides a window that is already shown, so it belongs here, before the first
    // show. The frameless hint removes the system title bar; m_title takes its place.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::Window);

    m_player = new RMediaPlayer(this, backends);
    m_listPlayer = new RMediaListPlayer(this);
    m_listPlayer->setPlayer(m_player);
    m_listPlayer->setRenderCallback(this);

    connect(m_listPlayer, &RMediaListPlayer::signal_PlayProgress, this,
            &MediaPlayerWidget::onPlayProgress);
    connect(m_player, &RIMediaPlayer::signal_videoOpenfail, this, &MediaPlayerWidget::onOpenFailed);
    connect(m_listPlayer, &RMediaListPlayer::signal_tryPlayNext, this,
            &MediaPlayerWidget::onTryPlayNext);
    connect(m_listPlayer, &RMediaListPlayer::signal_PlayFinish, this,
            &MediaPlayerWidget::onTryPlayFinish);
    connect(m_btnPlay, &QPushButton::clicked, this, &MediaPlayerWidget::onPlayClicked);
    connect(m_btnPause, &QPushButton::clicked, this, &MediaPlayerWidget::onPauseClicked);
    connect(m_btnResume, &QPushButton::clicked, this, &MediaPlayerWidget::onPlayResumeClicked);
    connect(m_btnStop, &QPushButton::clicked, this, &MediaPlayerWidget::onStopClicked);
    connect(m_btnPrevious, &QPushButton::clicked, this, &MediaPlayerWidget::onPreviusClicked);
    connect(m_btnNext, &QPushButton::clicked, this, &MediaPlayerWidget::onPlayNextClicked);
    connect(m_btnMode, &QPushButton::clicked, this, &MediaPlayerWidget::onSwitchMode);
    connect(m_btnList, &QPushButton::clicked, this, &MediaPlayerWidget::onShowPlayList);
    connect(m_slider, &RMediaPlayerSlider::sig_sliderMoved, this,
            &MediaPlayerWidget::onSetVideoPosition);

    outer->setContentsMargins(scaled(r, 1), scaled(r, 1), scaled(r, 1), scaled(r, 1));
    bottomLayout->setContentsMargins(scaled(r, 16), scaled(r, 6), scaled(r, 16), 0);
    transport->setSpacing(scaled(r, 20));
    modesLayout->setSpacing(scaled(r, 24));

    // Nothing to play until a list comes: Play, and no steps.
    m_btnPlay->show();
    m_btnPause->hide();
    m_btnResume->hide();
    m_btnStop->hide();
    m_btnPrevious->setEnabled(false);
    m_btnNext->setEnabled(false);
    m_btnPlay->setToolTip(tr("Play"));
    m_btnPause->setToolTip(tr("Pause"));
    m_btnResume->setToolTip(tr("Play"));
    m_btnStop->setToolTip(tr("Stop"));
    m_btnPrevious->setToolTip(tr("Previous"));
    m_btnNext->setToolTip(tr("Next"));
    setModeSelected(true);

    connect(m_title, &RPlayTitleWidget::signal_buttonClicked, this,
            &MediaPlayerWidget::onTitleBarButtonClicked);
    m_title->setStyleSheetButtons(true);
    m_title->setNotifyOnly(true);
    m_title->setTitle(tr("tolvane live"));

    // Replaces the first size above. Ratio 1 gives 1000x662 and ratio 1.5 gives 1500x993. Title
    // button 2 lifts this limit while maximised.
    setFixedSize(scaled(r, 1000), scaled(r, 662));

    // The configuration folder is the program folder's (not a path cut at a
    // backslash), which a moved install names.
    // An install without these images (the build tree ships none) keeps the
    // program's own logo: an empty square stood left of the title instead.
    const QString imageFolder = QString::fromStdString(Zq::RApp::appDir()) + "/config/image/";
    const QString iconPath =
        imageFolder + (m_displayRatio == 1.0f ? "tolvaneTitle.png" : "tolvaneTitleHD.png");
    const QString rule =
        m_displayRatio == 1.0f
            ? QStringLiteral("RPlayTitleWidget QLabel#icoLabel{min-width:30px;min-height:30px;"
                             "max-width:30px;max-height:30px;image: url(%1);}")
            : QStringLiteral("RPlayTitleWidget QLabel#icoLabel{min-width:45px; "
                             "min-height:45px;max-width:45px;max-height:45px;image: url(%1);}");
    // Appended to the sheet already set, so earlier rules stay. The rule sizes the icon label, 30
    // px at ratio 1 and 45 px at any other.
    setStyleSheet(styleSheet() +
                  rule.arg(QFile::exists(iconPath) ? iconPath : QString::fromLatin1(kOwnLogo)));
    const QString windowIcon = imageFolder + "tolvane.png";
    setWindowIcon(QIcon(QFile::exists(windowIcon) ? windowIcon : QString::fromLatin1(kOwnLogo)));
}

MediaPlayerWidget::~MediaPlayerWidget()
{
    // The list player was given a pointer to m_player, so it goes first.
    delete m_listPlayer;
    m_listPlayer = nullptr;
    // The engine stops playback (and frame delivery) before the sink goes.
    delete m_player;
    m_player = nullptr;
    delete m_listPanel;
    m_listPanel = nullptr;
    m_renderSink.store(nullptr, std::memory_order_release);
    m_playList.clear();
}

void MediaPlayerWidget::setPlayList(const QVector<QString> &list)
{
    // An empty list changes nothing, but a list of blank entries passes this test and leaves an
    // empty playlist.
    if (list.isEmpty())
        return;
    // A list from the channel may be as long as its 1 MiB message: the
    // panel makes a button per item, so the list ends at a length a person
    // still picks from.
    QVector<QString> kept;
    int dropped = 0;
    for (const QString &entry : list) {
        // Blank entries are skipped before the limit is checked, so they neither use up places nor
        // count as dropped. Others are kept as given, untrimmed.
        if (entry.trimmed().isEmpty())
            continue;
        if (kept.size() >= kMaxPlayListItems) {
            ++dropped;
            continue;
        }
        kept.append(entry);
        rtraceLog(2, "MediaPlayerWidget:setPlayList::list:{0}",
                  delvoss::redactAddress(entry.toStdString()));
    }
    if (dropped > 0)
        rtraceLog(3, "MediaPlayerWidget:setPlayList: {0} items past the first {1} left out",
                  dropped, kMaxPlayListItems);
    m_playList = kept;
    m_listPlayer->setPlayList(m_playList);
    m_btnPrevious->setEnabled(false);
    m_btnNext->setEnabled(m_playList.size() >= 2);
    if (m_listPanel)
        m_listPanel->setItemCount(m_playList.size());
}

void MediaPlayerWidget::setListName(const QString &name)
{
    rtraceLog(2, "MediaPlayerWidget:setListName:{0}", name.toStdString());
    // Kept because the panel may not exist yet; onShowPlayList hands the name over when it builds
    // one.
    m_listName = name;
    if (m_listPanel)
        m_listPanel->setListName(name);
}

void MediaPlayerWidget::setOutputDevice(const QString &device)
{
    rtraceLog(2, "MediaPlayerWidget:setOutputDevice:{0}", device.toStdString());
    // No device given, as when the command line lacks the option, leaves the output as it is.
    if (device.isEmpty())
        return;
    m_listPlayer->setPlayOutDevice(device);
}

void MediaPlayerWidget::play()
{
    onPlayClicked();
}

void MediaPlayerWidget::stop()
{
    onStopClicked();
}

void MediaPlayerWidget::updateRenderRect()
{
    // The stream's rectangle follows the media that plays now (an empty
    // first Play leaves no 0 x 0 for good).
    Zq::RAbstractRenderCallback *sink = m_renderSink.load(std::memory_order_acquire);
    // After a 1920x1080 item, one of 1280x720 updates the stream, and a second 1280x720 item does
    // not.
    const int w = m_player->videoWidth();
    const int h = m_player->videoHeight();
    if (!sink || (w == m_rectWidth && h == m_rectHeight))
        return;
    m_rectWidth = w;
    m_rectHeight = h;
    RRenderRect rect(0, RRectF(0.0, 0.0, 1.0, 1.0), RRect(0, 0, w, h));
    rect.id2 = 0;
    rect.type = 3;
    m_playWidget->updateIncomingRenderRect(kStreamId, rect);
}

// Can be called repeatedly: it returns at once when a sink is held, and tries again when an
// earlier attempt gave null.
void MediaPlayerWidget::ensureRenderSink()
{
    if (m_renderSink.load(std::memory_order_acquire))
        return;
    const int w = m_player->videoWidth();
    const int h = m_player->videoHeight();
    m_playWidget->setRenderItemVisible(kStreamId, false);
    RRenderRect rect(0, RRectF(0.0, 0.0, 1.0, 1.0), RRect(0, 0, w, h));
    rect.id2 = 0;
    rect.type = 3;
    Zq::RAbstractRenderCallback *sink = m_playWidget->addIncomingRenderStream(kStreamId, 0, rect);
    if (sink) {
        // The size is recorded only with a sink, so updateRenderRect compares with what the stream
        // was really given. The release store pairs with the acquire loads, so a thread that sees
        // the pointer also sees what was written before it.
        m_rectWidth = w;
        m_rectHeight = h;
        m_renderSink.store(sink, std::memory_order_release);
    }
}

void MediaPlayerWidget::onPlayClicked()
{
    logLine("MediaPlayerWidget:onPlayClicked");
    // The window's show plays too: with an empty list it stays at Play.
    if (m_playList.isEmpty()) {
        m_btnPause->hide();
        m_btnResume->hide();
        m_btnPlay->show();
        return;
    }
    m_listPlayer->play();
    ensureRenderSink();
    updateRenderRect();
    m_btnPlay->hide();
    m_btnResume->hide();
    m_btnPause->show();
}

void MediaPlayerWidget::onPauseClicked()
{
    logLine("MediaPlayerWidget:onPauseClicked");
    m_listPlayer->setPause(true);
    m_btnPause->hide();
    m_btnResume->show();
}

void MediaPlayerWidget::onPlayResumeClicked()
{
    logLine("MediaPlayerWidget:onPlayResumeClicked");
    m_listPlayer->setPause(false);
    m_btnPause->show();
    m_btnResume->hide();
}

void MediaPlayerWidget::onStopClicked()
{
    logLine("MediaPlayerWidget:onStopClicked");
    // No button changes here; Play comes back when the list player signals the finish and
    // onTryPlayFinish runs.
    m_listPlayer->stop();
}

void MediaPlayerWidget::onPlayItemAt(int index)
{
    rtraceLog(2, "MediaPlayerWidget:onPlayItemAt:{0}", index);
    // Read before playIndex, which may move the index. Picking the current item still reaches
    // playIndex but skips the refresh below.
    const int before = m_listPlayer->currentIndex();
    m_listPlayer->playIndex(index);
    if (index == before)
        return;
    updateRenderRect();
    updateStepButtons(index);
    m_btnPause->show();
    m_btnResume->hide();
}

// With three items, index 0 gives Next alone, 1 gives both and 2 gives Previous alone. A single
// item at index 0 takes the first branch and turns both off. In an empty list, index -1 equals n -
// 1, and both go off too.
void MediaPlayerWidget::updateStepButtons(int index)
{
    const int n = m_playList.size();
    if (index == 0) {
        m_btnPrevious->setEnabled(false);
        m_btnNext->setEnabled(n > 1);
    } else if (index == n - 1) {
        m_btnNext->setEnabled(false);
        m_btnPrevious->setEnabled(n > 1);
    } else {
        m_btnPrevious->setEnabled(true);
        m_btnNext->setEnabled(true);
    }
}

void MediaPlayerWidget::onPreviusClicked()
{
    logLine("MediaPlayerWidget:onPreviusClicked");
    m_listPlayer->playPrevious();
    updateRenderRect();
    // The index is read after the step. Next goes on without a test, as a step back leaves an item
    // ahead.
    m_btnPrevious->setEnabled(m_listPlayer->currentIndex() != 0);
    m_btnNext->setEnabled(true);
    m_btnPause->show();
    m_btnResume->hide();
    followHighlight();
}

void MediaPlayerWidget::onPlayNextClicked()
{
    logLine("MediaPlayerWidget:onPlayNextClicked");
    m_listPlayer->playNext();
    updateRenderRect();
    m_btnNext->setEnabled(m_listPlayer->currentIndex() != m_playList.size() - 1);
    m_btnPrevious->setEnabled(true);
    m_btnPause->show();
    m_btnResume->hide();
    followHighlight();
}

void MediaPlayerWidget::followHighlight()
{
    // The panel is built on first use; until then there is nothing to mark, and onShowPlayList
    // marks the current item when it opens.
    if (m_listPanel)
        m_listPanel->setCurrentItem(m_listPlayer ? m_listPlayer->currentIndex() : 0);
}

void MediaPlayerWidget::setModeSelected(bool selected)
{
    m_btnMode->setProperty("selected", selected);
    // Qt does not apply style sheet rules on a property again when the property changes; unpolish
    // and polish make it do so. The property is also the stored state that onSwitchMode reads
    // back.
    m_btnMode->style()->unpolish(m_btnMode);
    m_btnMode->style()->polish(m_btnMode);
    m_btnMode->setToolTip(selected ? tr("List On") : tr("List Off"));
}

void MediaPlayerWidget::onSwitchMode()
{
    logLine("MediaPlayerWidget:onSwitchMode");
    const bool selected = m_btnMode->property("selected").toBool();
    setModeSelected(!selected);
    // selected still holds the old state: a button that was on sends 0, one that was off sends 1.
    m_listPlayer->setPlaybackMode(!selected ? 1 : 0);
}

// Whole seconds, rounded down: 3725900000 microseconds is 3725 s, shown as 01:02:05. Hours do not
// wrap at 24, so long media shows 25:00:00 and up.
QString MediaPlayerWidget::timeText(int64_t microseconds)
{
    const int64_t s = microseconds / 1000 / 1000;
    const int64_t hours = s / 3600;
    const int64_t minutes = (s % 3600) / 60;
    const int64_t seconds = (s % 3600) % 60;
    auto part = [](int64_t v) {
        return (v <= 9 ? QStringLiteral("0") : QString()) + QString::number(v);
    };
    return part(hours) + ":" + part(minutes) + ":" + part(seconds);
}

void MediaPlayerWidget::onOpenFailed()
{
    logLine("MediaPlayerWidget:onOpenFailed");
    m_openFailTip->setText(tr("This file or address cannot be played."));
    // Sized here and raised over the render widget; the label stays until a progress report hides
    // it.
    m_openFailTip->setGeometry(m_openFailTip->parentWidget()->rect());
    m_openFailTip->show();
    m_openFailTip->raise();
}

bool MediaPlayerWidget::eventFilter(QObject *watched, QEvent *event)
{
    // A resized page needs the label resized by hand. The event is passed on, so the page still
    // handles it.
    if (event->type() == QEvent::Resize && watched == m_openFailTip->parentWidget())
        m_openFailTip->setGeometry(m_openFailTip->parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void MediaPlayerWidget::onPlayProgress(int64_t curtimestamp, int64_t total)
{
    // Progress comes only from an item that opened and plays.
    m_openFailTip->hide();
    m_curTime->setText(timeText(curtimestamp));
    m_totalTime->setText(timeText(total));
    // With a total of zero or less the slider stays put and nothing is divided by zero. 30 s of
    // 120 s gives 25; 1 of 3 gives 33, as the fraction is cut.
    if (total > 0)
        m_slider->setValue(static_cast<int>(static_cast<double>(curtimestamp * 100) / total));
}

void MediaPlayerWidget::onSetVideoPosition(int value)
{
    rtraceLog(2, "MediaPlayerWidget:onSetVideoPosition:{0}", value);
    // value is the slider's number, not a time. The time is read back from the list player in
    // microseconds, so the label changes without waiting for the next progress report.
    m_listPlayer->setCurrentPosition(value);
    m_curTime->setText(timeText(m_listPlayer->currentPosition()));
}

void MediaPlayerWidget::onTryPlayNext()
{
    logLine("MediaPlayerWidget:onTryPlayNext");
    updateRenderRect();
    // The list went on by itself: Previous leads back and Next is off at
    // the last item, as when the user steps there (Previous stayed off and
    // Next on, at a last item that has no next).
    updateStepButtons(m_listPlayer->currentIndex());
    followHighlight();
}

void MediaPlayerWidget::onTryPlayFinish()
{
    logLine("MediaPlayerWidget:onTryPlayFinish");
    m_btnPlay->show();
    m_btnPause->hide();
    m_btnResume->hide();
    // The last progress report may fall short of 100, so the slider is set to the end by hand.
    m_slider->setValue(100);
}

// Puts the panel at the right edge. At ratio 1 in a 1000x662 window, a 200x400 panel goes to x
// 800, y 192, which leaves 70 px below it. The position is not kept up by a layout, so it must be
// set again when the window size changes.
void MediaPlayerWidget::placePanel()
{
    if (!m_listPanel)
        return;
    // Above the bottom bar, which grows with the screen: at a fixed 70 px
    // the list covered the progress bar on a wider screen.
    m_listPanel->move(width() - m_listPanel->width(),
                      height() - m_listPanel->height() - scaled(m_displayRatio, 70));
}

void MediaPlayerWidget::onShowPlayList()
{
    logLine("MediaPlayerWidget:onShowPlayList");
    // Built once and reused. A new panel gets the count and name that came before it; later
    // changes reach it from setPlayList and setListName.
    if (!m_listPanel) {
        m_listPanel = new RMediaPlayListWidget(this);
        m_listPanel->setObjectName("RMediaPlayListWidget");
        connect(m_listPanel, &RMediaPlayListWidget::signal_ItemClicked, this,
                &MediaPlayerWidget::onPlayItemAt);
        m_listPanel->setItemCount(m_playList.size());
        m_listPanel->setListName(m_listName);
    }
    m_listPanel->show();
    m_listPanel->raise();
    // Placed after show(), which can settle the size of a panel shown for the first time, and the
    // position depends on that size.
    placePanel();
    followHighlight();
}

void MediaPlayerWidget::replacePanelLater()
{
    // If the panel is already hidden by a call still waiting, a second call stops here and the
    // pending timer brings it back once. A panel that is not open stays closed.
    if (!m_listPanel || !m_listPanel->isVisible())
        return;
    m_listPanel->hide();
    // The delay gives the window time to reach its new size before the panel is placed from it.
    // With this as context, the timer does not fire after the window is gone.
    QTimer::singleShot(m_panelDelayMs, this, [this] {
        placePanel();
        if (m_listPanel) {
            m_listPanel->show();
            m_listPanel->raise();
        }
    });
}

// flag 0 restores, 1 minimises, 2 maximises and 3 closes; other values are ignored.
void MediaPlayerWidget::onTitleBarButtonClicked(int flag)
{
    switch (flag) {
    case 0:
        showNormal();
        setFixedSize(scaled(m_displayRatio, 1000), scaled(m_displayRatio, 662));
        m_title->setMaxBtnStatus(false);
        replacePanelLater();
        break;
    case 1:
        showMinimized();
        break;
    case 2:
        // The window's fixed size would keep it from growing (the button
        // showed "restore" on an unchanged window): lifted while maximised.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showMaximized();
        m_title->setMaxBtnStatus(true);
        replacePanelLater();
        break;
    case 3:
        close();
        break;
    default:
        break;
    }
}

int MediaPlayerWidget::renderFrame(const unsigned char *y, const unsigned char *u,
                                   const unsigned char *v, int width, int height)
{
    // Loaded once into a local, so the test and the call use the same pointer. Until
    // ensureRenderSink has stored a sink, frames are dropped and 0 is returned.
    Zq::RAbstractRenderCallback *sink = m_renderSink.load(std::memory_order_acquire);
    return sink ? sink->renderFrame(y, u, v, width, height) : 0;
}

int MediaPlayerWidget::renderKeptFrame(const unsigned char *y, const unsigned char *u,
                                       const unsigned char *v, int width, int height,
                                       const std::shared_ptr<const void> &keep)
{
    // keep travels with the planes, so a sink that copies it can hold on to the object behind it
    // after this call returns.
    Zq::RAbstractRenderCallback *sink = m_renderSink.load(std::memory_order_acquire);
    return sink ? sink->renderKeptFrame(y, u, v, width, height, keep) : 0;
}

void MediaPlayerWidget::closeEvent(QCloseEvent *event)
{
    // Closing this window ends the event loop, even when the test dialog is still open.
    QCoreApplication::quit();
    QWidget::closeEvent(event);
}

void MediaPlayerWidget::showEvent(QShowEvent *event)
{
    // Showing the window starts playback, so the list must be set before show(). The first sink
    // request may come too early; the timer below asks again once the event loop runs.
    onPlayClicked();
    QWidget::showEvent(event);
    // The render widget hands out its sink only once it has been shown
    // itself, which happens after this window's show event.
    QTimer::singleShot(0, this, [this] {
        ensureRenderSink();
        updateRenderRect();
    });
}

// Hiding adds nothing to the base class: no pause or stop is made here.
void MediaPlayerWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
}
