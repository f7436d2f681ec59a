#include "plugins/live/player/RLiveWatchPlayer.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RClickableLabel.h"
#include "platform/guikit/RIconButton.h"
#include "platform/guikit/RLiveDetailWgt.h"
#include "platform/guikit/RSkinIcon.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RTitleButtons.h"
#include "platform/plugincore/RAppCustomConfig.h"
#include "plugins/live/LiveMessages.h"
#include "render/RAbstractRenderCallback.h"
#include "render/ROpenglRenderWidget.h"
#include "render/RRenderRect.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Lives {

namespace {
constexpr unsigned int kStreamId = 0;

// The window in the home window's look: white bars on a thin grey edge,
// grey texts, the details entry in the skin's blue; sizes by the display.
QString watchSheet(float ratio)
{
    const auto px = [ratio](int pixels) { return QString::number(int(pixels * ratio)) + "px"; };
    return QStringLiteral(
               "#RLiveWatchPlayer { background: #FFFFFF; border: 1px solid #E2E3E5; }"
               "#RLP_TitleBar { background: #FFFFFF; border-bottom: 1px solid #EEEFF1; }"
               "#RLP_TitleBar QLabel#labelLiveTheme { font-size: %1; font-weight: bold;"
               " color: #2D2F33; }"
               "#RLP_TitleBar #labelLiveDetails { font-size: %2; color: #2576FF; }"
               "#RLP_TitleBar QPushButton { border: none; background: transparent;"
               " border-radius: %3; }"
               "#RLP_TitleBar QPushButton:hover { background: #EEEFF1; }"
               "#RLP_liveBottomBar { background: #FFFFFF; border-top: 1px solid #EEEFF1; }"
               "#RLP_liveBottomBar QLabel#labelPlayTime { font-size: %2; color: #63656A; }"
               "#RLP_liveBottomBar RIconButton { border: none; background: transparent;"
               " border-radius: %3; }"
               "#RLP_liveBottomBar RIconButton:hover { background: #EEEFF1; }"
               "#RLP_liveBottomBar RIconButton QLabel#textLabel { font-size: %2; color: #2D2F33; }"
               "#RLP_liveBottomBar RIconButton#icon_livestate,"
               " #RLP_liveBottomBar RIconButton#icon_livestate:hover { background: #F2F3F5;"
               " border: 1px solid #E2E3E5; border-radius: %4; }"
               "#RLP_liveBottomBar RIconButton#icon_livestate QLabel#textLabel { color: #63656A; }")
        .arg(px(15), px(14), px(4), px(8));
}
} // namespace

// ---- title bar ----

RLPTitleBar::RLPTitleBar(QWidget *parent, float displayRatio)
    : QWidget(parent)
    , m_fRadio(displayRatio > 0.0f ? displayRatio : Lomadex::displayRadio())
{
    setObjectName(QStringLiteral("RLP_TitleBar"));
    setAttribute(Qt::WA_StyledBackground);
    const float ratio = m_fRadio;
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(int(16 * ratio), 0, int(10 * ratio), 0);
    row->setSpacing(int(6 * ratio));
    m_theme = new QLabel(this);
    m_theme->setObjectName(QStringLiteral("labelLiveTheme"));
    m_theme->setTextFormat(Qt::PlainText);
    m_details = new RClickableLabel(this);
    m_details->setObjectName(QStringLiteral("labelLiveDetails"));
    m_details->setText(tr("Live details"));
    m_details->setCursor(Qt::PointingHandCursor);
    // The icon, network, title, record, live and lock markers and the "more"
    // button have no content from the program; they start hidden and the
    // window or a style sheet may show them.
    const auto marker = [this](const char *name) {
        auto *label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setVisible(false);
        return label;
    };
    m_ico = marker("icoLabel");
    m_net = new RClickableLabel(this);
    m_net->setObjectName(QStringLiteral("netlabel"));
    m_net->setVisible(false);
    m_title = marker("labelTitle");
    m_title->setTextFormat(Qt::PlainText);
    m_record = marker("recordLabel");
    m_live = marker("liveLabel");
    m_lock = marker("lockLabel");
    m_more = new QPushButton(this);
    m_more->setObjectName(QStringLiteral("btnMore"));
    m_more->setVisible(false);
    // The window buttons are the shared window icons; their names are
    // their tool tips.
    m_min = new QPushButton(this);
    m_min->setObjectName(QStringLiteral("btnMin"));
    m_min->setToolTip(tr("min"));
    m_max = new QPushButton(this);
    m_max->setObjectName(QStringLiteral("btnMax"));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("btnClose"));
    m_close->setToolTip(tr("close"));
    const QSize icon(int(16 * ratio), int(16 * ratio));
    m_min->setIcon(RSkinIcon::icon(QStringLiteral("window-minimize"), icon, buttonColours()));
    m_close->setIcon(RSkinIcon::icon(QStringLiteral("window-close"), icon, buttonColours()));
    for (QPushButton *b : {m_more, m_min, m_max, m_close}) {
        b->setAccessibleName(b->objectName());
        b->setFocusPolicy(Qt::NoFocus);
        b->setFlat(true);
        b->setIconSize(icon);
    }
    for (QWidget *w : {static_cast<QWidget *>(m_ico), static_cast<QWidget *>(m_net),
                       static_cast<QWidget *>(m_title), static_cast<QWidget *>(m_record),
                       static_cast<QWidget *>(m_live), static_cast<QWidget *>(m_lock)})
        row->addWidget(w);
    // The theme and its details entry sit after a space that centres the
    // theme; the space after them takes what is left (it alone stretches,
    // so the first keeps the width the centring gives it).
    m_themeCentring = new QSpacerItem(100, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    row->addSpacerItem(m_themeCentring);
    row->addWidget(m_theme);
    row->addWidget(m_details);
    row->addStretch(1);
    row->addSpacing(int(10 * ratio));
    row->addWidget(m_more);
    row->addWidget(m_min);
    row->addWidget(m_max);
    row->addWidget(m_close);
    connect(m_details, &RClickableLabel::clicked, this,
            [this] { slot_onButtonClicked(eLiveDetail); });
    connect(m_net, &RClickableLabel::clicked, this, [this] { slot_onButtonClicked(eNetState); });
    connect(m_more, &QPushButton::clicked, this, [this] { slot_onButtonClicked(eMore); });
    connect(m_min, &QPushButton::clicked, this, [this] { slot_onButtonClicked(eMin); });
    // The maximise button sends eMax; the slot makes it eNormal on a
    // maximised window.
    connect(m_max, &QPushButton::clicked, this, [this] { slot_onButtonClicked(eMax); });
    connect(m_close, &QPushButton::clicked, this, [this] { slot_onButtonClicked(eClose); });
    setMaximized(false);
    setNetState(0);
    // At the place every window of the program keeps its title buttons.
    placeTitleButtons(this, {m_min, m_max, m_close}, ratio);
}

RSkinIcon::Colours RLPTitleBar::buttonColours()
{
    return {QColor(0x58, 0x58, 0x58), QColor(0x25, 0x76, 0xFF), QColor(), QColor()};
}

void RLPTitleBar::setLiveTheme(const QString &theme)
{
    m_theme->setText(theme);
    updateThemeCentring();
}

void RLPTitleBar::updateThemeCentring()
{
    // Measured in the font the theme is drawn with, the window's sheet
    // applied.
    ensurePolished();
    m_theme->ensurePolished();
    const int half = m_theme->fontMetrics().horizontalAdvance(m_theme->text()) / 2;
    int width = 0;
    if (m_maximized) {
        const QScreen *screen = QGuiApplication::screenAt(mapToGlobal(rect().center()));
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        width = (screen ? screen->geometry().width() : 0) / 2 - half;
    } else {
        width = static_cast<int>(1150.0f * m_fRadio / 2.0f - float(half));
    }
    // A theme wider than the bar starts at the bar's left.
    m_themeCentring->changeSize(std::max(0, width), 20, QSizePolicy::Expanding,
                                QSizePolicy::Minimum);
    if (layout())
        layout()->invalidate();
}

int RLPTitleBar::themeCentringWidth() const
{
    return m_themeCentring->sizeHint().width();
}

int RLPTitleBar::liveDetailBtnX() const
{
    return m_details->x();
}

void RLPTitleBar::reapplyStyle(QWidget *widget)
{
    // The style sheet's selectors on "CurStyle" are matched again.
    widget->setStyle(QApplication::style());
}

void RLPTitleBar::setNetState(int state)
{
    static const char *const names[] = {"netGenral", "netPoor", "netGood"};
    if (state >= 0 && state <= 2)
        m_net->setProperty("CurStyle", QLatin1String(names[state]));
    reapplyStyle(m_net);
}

void RLPTitleBar::setIcoVisible(bool visible)
{
    m_ico->setVisible(visible);
}

void RLPTitleBar::setNetVisible(bool visible)
{
    m_net->setVisible(visible);
}

void RLPTitleBar::setTitleVisible(bool visible)
{
    m_title->setVisible(visible);
}

void RLPTitleBar::setRecordVisible(bool visible)
{
    m_record->setVisible(visible);
}

void RLPTitleBar::setLockVisible(bool visible)
{
    m_lock->setVisible(visible);
}

void RLPTitleBar::setLiveThemeVisible(bool visible)
{
    m_theme->setVisible(visible);
}

void RLPTitleBar::setLiveDetailBtnVisible(bool visible)
{
    m_details->setVisible(visible);
}

void RLPTitleBar::setMoreBtnVisible(bool visible)
{
    m_more->setVisible(visible);
}

void RLPTitleBar::setLiveVisible(bool visible)
{
    m_live->setVisible(visible);
    if (m_live->isVisible() && !m_close->isVisible())
        m_live->setVisible(false);
}

void RLPTitleBar::slot_onButtonClicked(int flag)
{
    // The maximise button restores a maximised window.
    if (flag == eMax && m_maximized)
        flag = eNormal;
    if (m_controlByParent) {
        Q_EMIT signal_buttonClicked(flag);
        return;
    }
    QWidget *target = window();
    switch (flag) {
    case eNormal:
        rtraceLog(2, "RLPTitleBar::setMaxBtnStatus:showNormal::bMax{0}", "false");
        target->showNormal();
        setMaximized(false);
        break;
    case eMin:
        target->showMinimized();
        break;
    case eMax:
        rtraceLog(2, "RLPTitleBar::setMaxBtnStatus:showMaximized::bMax{0}", "true");
        target->showMaximized();
        setMaximized(true);
        break;
    case eClose:
        target->close();
        break;
    default:
        // The "more" button, the network label and the details entry have
        // nothing to do unless the window takes them.
        break;
    }
}

void RLPTitleBar::setMaximized(bool maximized)
{
    // Kept in the bar: QWidget's own "maximized" property is read-only and
    // answers the button's window state, never this.
    m_maximized = maximized;
    m_max->setProperty("CurStyle", maximized ? 1 : 0);
    reapplyStyle(m_max);
    m_max->setToolTip(maximized ? tr("restore") : tr("max"));
    m_max->setIcon(RSkinIcon::icon(maximized ? QStringLiteral("window-restore")
                                             : QStringLiteral("window-maximize"),
                                   m_max->iconSize(), buttonColours()));
    // Maximised, the theme is centred on the screen.
    updateThemeCentring();
}

// ---- bottom bar ----

RLiveBottomBar::RLiveBottomBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RLP_liveBottomBar"));
    setAttribute(Qt::WA_StyledBackground);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 4, 12, 4);
    // The badge says the stream is a live one; it is not a button anyone
    // presses.
    m_liveState = new RIconButton(this);
    m_liveState->setObjectName(QStringLiteral("icon_livestate"));
    m_liveState->setRIconButtonText(tr("Living"));
    m_liveState->setButtonMargins(QMargins(12, 3, 10, 3));
    {
        // The on-air dot before the word.
        const int side = int(8 * Lomadex::displayRadio());
        const qreal dpr = devicePixelRatioF();
        QPixmap dot(QSize(side, side) * dpr);
        dot.setDevicePixelRatio(dpr);
        dot.fill(Qt::transparent);
        QPainter painter(&dot);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xF5, 0x48, 0x4B));
        painter.drawEllipse(QRectF(0, 0, side, side));
        m_liveState->iconLabel()->setFixedSize(side, side);
        m_liveState->iconLabel()->setPixmap(dot);
        m_liveState->setIconAndTextSpace(int(5 * Lomadex::displayRadio()));
    }
    m_time = new QLabel(formatPlayTime(0), this);
    m_time->setObjectName(QStringLiteral("labelPlayTime"));
    // The speaker button keeps its look's state only; the live's sound has no
    // volume of its own, so it and its slider stay hidden.
    m_speaker = new QToolButton(this);
    m_speaker->setObjectName(QStringLiteral("toolBtn_iconvolume"));
    m_speaker->setAccessibleName(QStringLiteral("toolBtn_iconvolume"));
    m_volume = new QSlider(Qt::Horizontal, this);
    m_volume->setObjectName(QStringLiteral("hs_volume"));
    setSpeakerState(1);
    connect(m_speaker, &QToolButton::clicked, this, &RLiveBottomBar::slot_SpeakerClicked);
    m_speaker->setVisible(false);
    m_volume->setVisible(false);
    m_fullScreen = new RIconButton(this);
    m_fullScreen->setObjectName(QStringLiteral("btnFullScreen"));
    m_fullScreen->setAccessibleName(QStringLiteral("btnFullScreen"));
    m_fullScreen->setButtonMargins(QMargins(8, 2, 8, 2));
    m_fullScreen->setIconAndTextSpace(6);
    setFullScreenBtnState(0);
    row->addWidget(m_liveState);
    row->addSpacing(24);
    row->addWidget(m_time);
    row->addStretch(1);
    row->addWidget(m_speaker);
    row->addWidget(m_volume);
    row->addWidget(m_fullScreen);
    connect(m_fullScreen, &RIconButton::signal_icon_btn_pressed, this,
            &RLiveBottomBar::slot_FullScreenClicked);
}

void RLiveBottomBar::setFullScreenBtnState(int state)
{
    if (state != 0 && state != 1)
        return;
    m_fullScreen->setProperty("FullScreenState", state == 1 ? QStringLiteral("FullScreenOn")
                                                            : QStringLiteral("FullScreenOff"));
    m_fullScreen->setRIconButtonText(state == 1 ? tr("Exit full screen") : tr("Full screen"));
    const float ratio = Lomadex::displayRadio();
    const int side = int(16 * ratio);
    m_fullScreen->iconLabel()->setFixedSize(side, side);
    m_fullScreen->iconLabel()->setPixmap(
        RSkinIcon::pixmap(state == 1 ? QStringLiteral("meeting-fullscreen-exit")
                                     : QStringLiteral("meeting-fullscreen"),
                          QSize(side, side), QColor(0x58, 0x58, 0x58), devicePixelRatioF()));
    // The style sheet's selectors on the state are matched again.
    m_fullScreen->style()->unpolish(m_fullScreen);
    m_fullScreen->style()->polish(m_fullScreen);
}

void RLiveBottomBar::setSpeakerState(int state)
{
    static const char *const names[] = {"NoExist", "SpeakerOn", "SpeakerOff"};
    if (state < 0 || state > 2)
        return;
    m_speaker->setProperty("SpeakerState", QLatin1String(names[state]));
    m_speaker->style()->unpolish(m_speaker);
    m_speaker->style()->polish(m_speaker);
}

QString RLiveBottomBar::speakerState() const
{
    return m_speaker->property("SpeakerState").toString();
}

void RLiveBottomBar::slot_SpeakerClicked()
{
    const QString state = speakerState();
    if (state == QLatin1String("SpeakerOn"))
        setSpeakerState(2);
    else if (state == QLatin1String("SpeakerOff"))
        setSpeakerState(1);
    else if (state != QLatin1String("NoExist"))
        qDebug() << "RLiveBottomBar::slot_SpeakerClicked() speakerstatestr:novalid";
}

void RLiveBottomBar::slot_FullScreenClicked()
{
    // The button's property is its only record of the state.
    const bool enter = fullScreenBtnState() == 0;
    setFullScreenBtnState(enter ? 1 : 0);
    Q_EMIT signal_fullscreen(enter);
}

int RLiveBottomBar::fullScreenBtnState() const
{
    return m_fullScreen->property("FullScreenState").toString() == QLatin1String("FullScreenOn")
               ? 1
               : 0;
}

QString RLiveBottomBar::formatPlayTime(qint64 seconds)
{
    if (seconds < 0)
        seconds = 0;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void RLiveBottomBar::setPlayTime(qint64 seconds)
{
    m_time->setText(formatPlayTime(seconds));
}

// ---- window ----

RLiveWatchPlayer::RLiveWatchPlayer(QWidget *parent, float displayRatio)
    : QWidget(parent)
    , m_fRadio(displayRatio > 0.0f ? displayRatio : Lomadex::displayRadio())
{
    setObjectName(QStringLiteral("RLiveWatchPlayer"));
    // Frameless, yet the window manager still offers minimise, maximise and
    // the system menu (the taskbar's and the keyboard's ways to them).
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(watchSheet(m_fRadio));
    setWindowTitle(tr("Live"));
    {
        // The branded icon the custom configuration names, when its file
        // loads; otherwise the window keeps the program's own.
        const RAppCustomConfig *custom = RAppCustomConfig::getInstance();
        const QString icon = QString::fromStdString(Zq::RApp::appDir()) + QLatin1Char('/') +
                             (custom ? QString::fromStdString(custom->getWindowIcon()) : QString());
        if (QImageReader(icon).canRead())
            setWindowIcon(QIcon(icon));
    }
    auto *column = new QVBoxLayout(this);
    m_mainLayout = column;
    // The margins are the edge zone a press grabs to resize the window.
    column->setContentsMargins(kEdgeZone, kEdgeZone, kEdgeZone, kEdgeZone);
    column->setSpacing(0);
    m_titleBar = new RLPTitleBar(this, m_fRadio);
    // The window carries out the buttons itself (full screen, details).
    m_titleBar->setBtnControlPowerIsByParent(true);
    // The theme the bar shows until a live's replaces it.
    m_titleBar->setLiveTheme(QString::fromUtf8("产品研发会"));
    column->addWidget(m_titleBar);
    m_render = new Zq::ROpenglRenderWidget(this);
    m_render->setObjectName(QStringLiteral("renderPage"));
    column->addWidget(m_render, 1);
    m_bottomBar = new RLiveBottomBar(this);
    m_bottomBar->setFixedHeight(static_cast<int>(float(kBottomBarHeight) * m_fRadio));
    column->addWidget(m_bottomBar);
    QSize normal;
    QSize minimum;
    scaledSizes(normal, minimum);
    setMinimumSize(minimum);
    resize(normal);
    resetWindowSize();
    m_rectNormal = geometry();
    m_mouseStatusTimer = new QTimer(this);
    m_mouseStatusTimer->setInterval(kMouseStatusMs);
    connect(m_mouseStatusTimer, &QTimer::timeout, this,
            &RLiveWatchPlayer::slot_onMouseStatusTimeOut);
    connect(m_titleBar, &RLPTitleBar::signal_buttonClicked, this,
            &RLiveWatchPlayer::titleBarButtonClicked);
    connect(m_bottomBar, &RLiveBottomBar::signal_fullscreen, this,
            &RLiveWatchPlayer::slot_FullScreen);
}

RLiveWatchPlayer::~RLiveWatchPlayer()
{
    dropSink();
}

void RLiveWatchPlayer::setLiveInfo(const slothjson::RLiveOptionNew_t &live)
{
    std::string text;
    if (slothjson::dump_to_string(live, text))
        m_strLiveInfo = text;
    m_titleBar->setLiveTheme(QString::fromStdString(live.subject));
    m_closing = false;
}

void RLiveWatchPlayer::setPlayTime(qint64 seconds)
{
    m_bottomBar->setPlayTime(seconds);
}

qint64 RLiveWatchPlayer::watchedSeconds() const
{
    return m_sinceFirstPicture.isValid() ? m_sinceFirstPicture.elapsed() / 1000 : 0;
}

void RLiveWatchPlayer::resetPlayTime()
{
    m_sinceFirstPicture.invalidate();
    m_framesShown = 0;
    m_bottomBar->setPlayTime(0);
}

QSize RLiveWatchPlayer::defaultSizeFor(const QSize &screen)
{
    return screen.width() > kWideScreenWidth ? QSize(1184, 762) : QSize(1056, 686);
}

void RLiveWatchPlayer::scaledSizesFor(const QSize &screen, float ratio, QSize &normal,
                                      QSize &minimum)
{
    const QSize base = defaultSizeFor(screen);
    normal = QSize(static_cast<int>(float(base.width()) * ratio),
                   static_cast<int>(float(base.height()) * ratio));
    minimum = normal;
}

QPoint RLiveWatchPlayer::centredOn(const QSize &screen, const QSize &size, int titleBarHeight)
{
    return QPoint((screen.width() - size.width()) / 2,
                  (screen.height() - size.height()) / 2 - titleBarHeight);
}

QSize RLiveWatchPlayer::screenSize() const
{
    // The screen that holds the window; its device pixel ratio plays no
    // part.
    const QScreen *screen = QGuiApplication::screenAt(geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

void RLiveWatchPlayer::scaledSizes(QSize &normal, QSize &minimum) const
{
    scaledSizesFor(screenSize(), m_fRadio, normal, minimum);
}

void RLiveWatchPlayer::initWindowSize(int width, int height)
{
    const QSize screen = screenSize();
    QSize normal;
    QSize minimum;
    scaledSizesFor(screen, m_fRadio, normal, minimum);
    setMinimumSize(minimum);
    QSize size = normal;
    if (width != 0 && height != 0)
        size = QSize(width, height);
    resize(size);
    const int titleHeight = static_cast<int>(float(kTitleBarHeight) * m_fRadio);
    m_titleBar->setFixedHeight(titleHeight);
    move(centredOn(screen, size, titleHeight));
}

void RLiveWatchPlayer::resetWindowSize()
{
    if (isFullScreen())
        leaveFullScreen(QRect());
    initWindowSize(0, 0);
    m_titleBar->setMaximized(false);
}

void RLiveWatchPlayer::restoreNormalGeometry(const QRect &rect)
{
    const int titleHeight = m_titleBar->height();
    const QRect r = rect.isValid() ? rect : m_rectNormal;
    if (r.x() > 0 && r.y() > 0) {
        setGeometry(r);
        return;
    }
    // No place of its own (at a screen edge, or never given one): centred,
    // and kept so.
    setGeometry(QRect(centredOn(screenSize(), r.size(), titleHeight), r.size()));
    m_rectNormal = geometry();
}

void RLiveWatchPlayer::setTitleBarVisible(bool visible)
{
    m_titleBar->setVisible(visible);
}

void RLiveWatchPlayer::setBottomBarVisible(bool visible)
{
    m_bottomBar->setVisible(visible);
}

void RLiveWatchPlayer::ensureBottomBarTimer()
{
    if (m_pBottomBarTimer)
        return;
    m_pBottomBarTimer = new QTimer(this);
    m_pBottomBarTimer->setInterval(kBottomBarHideMs);
    connect(m_pBottomBarTimer, &QTimer::timeout, this, &RLiveWatchPlayer::slot_onBottomBarTimeOut);
}

void RLiveWatchPlayer::enterFullScreen()
{
    setTitleBarVisible(false);
    m_bottomBar->setFullScreenBtnState(1);
    // Full screen is a request to the window manager; without one (a kiosk
    // session, a bare X server) nothing would change the window's size, so
    // it takes the screen's geometry itself first. Set while in full screen,
    // a geometry would end the full-screen state.
    const QScreen *screen = QGuiApplication::screenAt(geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(screen->geometry());
    showFullScreen();
    activateWindow();
    ensureBottomBarTimer();
    m_pBottomBarTimer->start();
}

void RLiveWatchPlayer::leaveFullScreen(const QRect &rect)
{
    setTitleBarVisible(true);
    setBottomBarVisible(true);
    m_bottomBar->setFullScreenBtnState(0);
    m_titleBar->setMaximized(false);
    showNormal();
    restoreNormalGeometry(rect);
}

void RLiveWatchPlayer::slot_FullScreen(bool fullscreen)
{
    if (fullscreen == isFullScreen())
        return;
    if (fullscreen) {
        enterFullScreen();
        if (m_plivedetailwgt && m_plivedetailwgt->isVisible())
            m_plivedetailwgt->hide();
    } else {
        leaveFullScreen(QRect());
    }
}

void RLiveWatchPlayer::slot_onBottomBarTimeOut()
{
    if (windowState() & Qt::WindowFullScreen)
        setBottomBarVisible(false);
    if (m_pBottomBarTimer && m_pBottomBarTimer->isActive())
        m_pBottomBarTimer->stop();
}

void RLiveWatchPlayer::mouseMovedOverWindow()
{
    if (!m_bottomBar->isVisible())
        setBottomBarVisible(true);
    ensureBottomBarTimer();
    // start() restarts a running timer.
    m_pBottomBarTimer->start();
}

void RLiveWatchPlayer::moveEvent(QMoveEvent *event)
{
    qDebug() << "RLiveWatchPlayer::moveEvent() x:" << event->pos().x() << "y:" << event->pos().y();
    QWidget::moveEvent(event);
}

bool RLiveWatchPlayer::eventFilter(QObject *watched, QEvent *event)
{
    // Every move over the window, also over children that do not track the
    // mouse: the application's filters see those moves too.
    if (event->type() == QEvent::MouseMove && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget == this || isAncestorOf(widget))
            mouseMovedOverWindow();
    }
    return QWidget::eventFilter(watched, event);
}

void RLiveWatchPlayer::titleBarButtonClicked(int flag)
{
    // Any title-bar button closes the details first; the details button
    // then shows them afresh.
    if (m_plivedetailwgt && m_plivedetailwgt->isVisible())
        m_plivedetailwgt->close();
    switch (flag) {
    case RLPTitleBar::eNormal:
        slot_FullScreen(false);
        showNormal();
        m_titleBar->setMaximized(false);
        break;
    case RLPTitleBar::eMin:
        showMinimized();
        break;
    case RLPTitleBar::eMax:
        showMaximized();
        m_titleBar->setMaximized(true);
        break;
    case RLPTitleBar::eClose:
        close();
        break;
    case RLPTitleBar::eLiveDetail:
        showDetails();
        break;
    default:
        break;
    }
}

void RLiveWatchPlayer::showDetails()
{
    qDebug() << "zhibo detailwgt show";
    slothjson::RLiveOptionNew_t live;
    Messages::decode(m_strLiveInfo, live);
    if (!m_plivedetailwgt) {
        m_plivedetailwgt = new RLiveDetailWgt(this);
        m_plivedetailwgt->setDisplayRatio(m_fRadio);
        connect(m_plivedetailwgt.data(), &RLiveDetailWgt::signal_BtnliveCopyLinkClicked, this,
                [this] {
                    const QString link = m_plivedetailwgt->getLiveLink();
                    if (link.isEmpty()) {
                        showTip(2, tr("The live stream link is empty!"));
                        return;
                    }
                    QApplication::clipboard()->setText(link);
                    showTip(1, tr("Live link copied to clipboard!"));
                });
    }
    m_plivedetailwgt->setTheme(QString::fromStdString(live.subject));
    m_plivedetailwgt->setLecturer(QString::fromStdString(live.chairman), true);
    m_plivedetailwgt->setIntroduc(QString::fromStdString(live.synopsis));
    m_plivedetailwgt->setLiveLink(QString::fromStdString(live.watchAddr));
    m_plivedetailwgt->setTimerInterval(3000);
    m_plivedetailwgt->adjustSize();
    // Under the details entry, kept inside the window's edges.
    const int inset = int(8 * m_fRadio);
    const int entryX = m_titleBar->mapTo(this, QPoint(m_titleBar->liveDetailBtnX(), 0)).x();
    const int x = std::max(inset, std::min(entryX, width() - m_plivedetailwgt->width() - inset));
    m_plivedetailwgt->move(x, m_titleBar->y() + m_titleBar->height() + int(4 * m_fRadio));
    m_plivedetailwgt->show();
    m_plivedetailwgt->raise();
}

void RLiveWatchPlayer::showTip(int level, const QString &text)
{
    // A tip still showing takes the new text in place, keeping its level;
    // one already dismissed gives way to a new one.
    if (m_pTipDialog && !m_pTipDialog->isVisible()) {
        delete m_pTipDialog.data();
        m_pTipDialog = nullptr;
    }
    if (!m_pTipDialog) {
        m_pTipDialog = new RTipDialog(this, 0);
        m_pTipDialog->setLevel(level);
    }
    m_pTipDialog->setTipMessage(text);
    m_pTipDialog->show();
    m_pTipDialog->activateWindow();
}

void RLiveWatchPlayer::ensureSink(int width, int height)
{
    if (m_pRenderCallback && width == m_sinkWidth && height == m_sinkHeight)
        return;
    if (!m_render->isVisible())
        return;
    RRenderRect rect(0, RRectF(0.0, 0.0, 1.0, 1.0), RRect(0, 0, width, height));
    rect.id2 = 0;
    rect.type = 3;
    if (m_pRenderCallback) {
        // A new picture size mid-stream: the stream's rectangle follows it.
        m_render->updateIncomingRenderRect(kStreamId, rect);
    } else {
        m_render->setRenderItemVisible(kStreamId, false);
        m_pRenderCallback = m_render->addIncomingRenderStream(kStreamId, 0, rect);
    }
    if (m_pRenderCallback) {
        m_sinkWidth = width;
        m_sinkHeight = height;
    }
}

void RLiveWatchPlayer::dropSink()
{
    if (m_pRenderCallback) {
        m_render->deleteIncomingRenderStream(kStreamId);
        m_pRenderCallback = nullptr;
        m_sinkWidth = m_sinkHeight = 0;
    }
}

void RLiveWatchPlayer::slot_showOneFrameYuv(const Lives::RLiveFrame &frame)
{
    if (frame.width <= 0 || frame.height <= 0 || !isVisible())
        return;
    ensureSink(frame.width, frame.height);
    if (!m_pRenderCallback)
        return;
    if (!m_sinceFirstPicture.isValid())
        m_sinceFirstPicture.start();
    ++m_framesShown;
    m_pRenderCallback->renderFrame(reinterpret_cast<const unsigned char *>(frame.y.constData()),
                                   reinterpret_cast<const unsigned char *>(frame.u.constData()),
                                   reinterpret_cast<const unsigned char *>(frame.v.constData()),
                                   frame.width, frame.height);
}

void RLiveWatchPlayer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    rtraceLog(2, "RLiveWatchPlayer::showEvent 1");
    m_mouseStatusTimer->start();
    rtraceLog(2, "RLiveWatchPlayer::showEvent 2");
    qApp->installEventFilter(this);
}

void RLiveWatchPlayer::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(this);
    m_mouseStatusTimer->stop();
    QWidget::hideEvent(event);
}

RLiveWatchPlayer::Edges RLiveWatchPlayer::edgesAt(const QPoint &pos) const
{
    const QMargins m = m_mainLayout->contentsMargins();
    const QRect r = rect();
    Edges e;
    e.left = qAbs(pos.x() - r.left()) <= m.left();
    e.right = qAbs(pos.x() - r.right()) <= m.right();
    e.top = qAbs(pos.y() - r.top()) <= m.top();
    e.bottom = qAbs(pos.y() - r.bottom()) <= m.bottom();
    return e;
}

Qt::CursorShape RLiveWatchPlayer::edgeCursorAt(const QPoint &pos) const
{
    const Edges e = edgesAt(pos);
    if ((e.left || e.right) && (e.top || e.bottom))
        return (e.left && e.bottom) || (e.right && e.top) ? Qt::SizeBDiagCursor
                                                          : Qt::SizeFDiagCursor;
    if (e.left || e.right)
        return Qt::SizeHorCursor;
    if (e.top || e.bottom)
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

void RLiveWatchPlayer::slot_onMouseStatusTimeOut()
{
    // A press in progress keeps the cursor it started with.
    if (m_bMouseDown)
        return;
    setCursor(edgeCursorAt(QCursor::pos() - pos()));
}

void RLiveWatchPlayer::mousePressEvent(QMouseEvent *event)
{
    if (m_plivedetailwgt && m_plivedetailwgt->isVisible())
        m_plivedetailwgt->close();
    if (!isMaximized() && !isFullScreen()) {
        const Edges e = edgesAt(event->pos());
        m_bLeftEdge = e.left;
        m_bRightEdge = e.right;
        m_bTopEdge = e.top;
        m_bBottomEdge = e.bottom;
        qDebug() << "MainWindow::mousePressEvent QCursor::pos()" << QCursor::pos() << "this.pos"
                 << pos() << "event.pos" << event->pos();
        if (e.any()) {
            m_ptClickedPos = event->pos();
            m_bMouseDown = event->button() == Qt::LeftButton;
            qDebug() << "RLiveWatchPlayer::mousePressEvent m_bMouseDown" << m_bMouseDown;
            qDebug() << "RLiveWatchPlayer::mousePressEvent m_ptClickedPos" << m_ptClickedPos;
        } else if (m_titleBar->isVisible() &&
                   m_titleBar->rect().contains(m_titleBar->mapFrom(this, event->pos()))) {
            // The title bar's buttons take their own presses; what reaches
            // here is the bar itself or its texts.
            m_bTitleDrag = true;
            m_ptDragGlobal = event->globalPos();
        }
    }
    QWidget::mousePressEvent(event);
}

void RLiveWatchPlayer::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_bMouseDown && !isFullScreen()) {
        const int dx = event->pos().x() - m_ptClickedPos.x();
        const int dy = event->pos().y() - m_ptClickedPos.y();
        QSize normal;
        QSize min;
        scaledSizes(normal, min);
        QRect r = geometry();
        // At the minimum an edge only moves outwards; each test sees the
        // rectangle as the edges before it left it.
        if (m_bLeftEdge && (r.width() > min.width() || (r.width() == min.width() && dx < 0)))
            r.setLeft(r.left() + dx);
        if (m_bRightEdge && (r.width() > min.width() || (r.width() == min.width() && dx > 0)))
            r.setRight(r.right() + dx);
        if (m_bBottomEdge && (r.height() > min.height() || (r.height() == min.height() && dy > 0)))
            r.setBottom(r.bottom() + dy);
        if (m_bTopEdge && (r.height() > min.height() || (r.height() == min.height() && dy < 0)))
            r.setTop(r.top() + dy);
        // Never below the minimum, keeping the edge that did not move.
        if (r.width() < min.width()) {
            if (m_bLeftEdge)
                r.setLeft(r.right() - min.width() + 1);
            else
                r.setWidth(min.width());
        }
        if (r.height() < min.height()) {
            if (m_bTopEdge)
                r.setTop(r.bottom() - min.height() + 1);
            else
                r.setHeight(min.height());
        }
        setGeometry(r);
        m_rectNormal = r;
        qDebug() << "MainWindow::mouseReleaseEvent2 geometry" << r;
    }
    m_bMouseDown = false;
    m_bTitleDrag = false;
    m_ptClickedPos = event->pos();
    m_bLeftEdge = m_bRightEdge = m_bTopEdge = m_bBottomEdge = false;
    setCursor(Qt::ArrowCursor);
    QWidget::mouseReleaseEvent(event);
}

void RLiveWatchPlayer::mouseMoveEvent(QMouseEvent *event)
{
    // An edge's resize changes the size at the release only; a drag by the
    // title bar follows the pointer while a button is held.
    if (!m_bTitleDrag || event->buttons() == Qt::NoButton || isMaximized() || isFullScreen())
        return;
    const QPoint delta = event->globalPos() - m_ptDragGlobal;
    m_ptDragGlobal = event->globalPos();
    const QPoint target = pos() + delta;
    // The title bar never goes below the primary screen's work area, where
    // the window could no longer be taken back.
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary || target.y() <= primary->availableGeometry().height() - 20)
        move(target);
}

void RLiveWatchPlayer::keyPressEvent(QKeyEvent *event)
{
    // Escape leaves full screen to the geometry showNormal gives back; every
    // other key is taken without effect.
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        setTitleBarVisible(true);
        setBottomBarVisible(true);
        m_titleBar->setMaximized(false);
        m_bottomBar->setFullScreenBtnState(0);
        showNormal();
    }
    event->accept();
}

void RLiveWatchPlayer::closeEvent(QCloseEvent *event)
{
    // Every close (the button, Alt+F4, the window manager) ends the live,
    // once per live.
    QWidget::closeEvent(event);
    dropSink();
    if (m_closing)
        return;
    m_closing = true;
    Q_EMIT signal_closeLive();
}

} // namespace Lives
