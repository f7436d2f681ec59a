#pragma once

#include "messages/RLiveOptionNew_t.h"
#include "platform/guikit/RLiveDetailWgt.h"
#include "platform/guikit/RSkinIcon.h"
#include "platform/guikit/RTipDialog.h"
#include "plugins/live/player/RAbstractPlayer.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <string>

class QLabel;
class QPushButton;
class QSlider;
class QSpacerItem;
class QToolButton;
class QTimer;
class QVBoxLayout;
class RClickableLabel;
class RIconButton;

namespace Zq {
class RAbstractRenderCallback;
class ROpenglRenderWidget;
} // namespace Zq

namespace Lives {

// The watch window's title bar: the live's theme, the details entry and the
// window buttons. A click is either carried out on the window by the bar
// itself or, once the window has taken the buttons over, reported with its
// flag.
class RLPTitleBar : public QWidget
{
    Q_OBJECT
public:
    enum eButtonFlags {
        eNormal = 0,
        eMin = 1,
        eMax = 2,
        eClose = 3,
        eMore = 4,
        eNetState = 5,
        eLiveDetail = 6
    };

    // `displayRatio` 0 takes the display's own (1.0 or 1.5).
    explicit RLPTitleBar(QWidget *parent = nullptr, float displayRatio = 0.0f);
    // Shows the theme centred in a bar 1150 pixels wide (scaled by the
    // display ratio), or on the screen while the window is maximised.
    void setLiveTheme(const QString &theme);
    // The space that centres the theme, left of it.
    int themeCentringWidth() const;
    // Where the details entry starts within the bar; the window puts the
    // details under it.
    int liveDetailBtnX() const;
    // True: every click is only reported through signal_buttonClicked.
    void setBtnControlPowerIsByParent(bool byParent) { m_controlByParent = byParent; }
    bool btnControlPowerIsByParent() const { return m_controlByParent; }
    // 0 "netGenral", 1 "netPoor", 2 "netGood" as the network label's
    // "CurStyle"; other values leave it.
    void setNetState(int state);
    void setIcoVisible(bool visible);
    void setNetVisible(bool visible);
    void setTitleVisible(bool visible);
    void setRecordVisible(bool visible);
    void setLockVisible(bool visible);
    void setLiveThemeVisible(bool visible);
    void setLiveDetailBtnVisible(bool visible);
    void setMoreBtnVisible(bool visible);
    // The live marker only shows beside a shown close button.
    void setLiveVisible(bool visible);
    // The maximise button shows the restore icon while the window is
    // maximised.
    void setMaximized(bool maximized);

    QLabel *themeLabel() const { return m_theme; }
    RClickableLabel *detailsLabel() const { return m_details; }
    QPushButton *minButton() const { return m_min; }
    QPushButton *maxButton() const { return m_max; }
    QPushButton *closeButton() const { return m_close; }
    QPushButton *moreButton() const { return m_more; }
    RClickableLabel *netLabel() const { return m_net; }
    QLabel *icoLabel() const { return m_ico; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *recordLabel() const { return m_record; }
    QLabel *liveLabel() const { return m_live; }
    QLabel *lockLabel() const { return m_lock; }

Q_SIGNALS:
    void signal_buttonClicked(int flag);

private Q_SLOTS:
    void slot_onButtonClicked(int flag);

private:
    static RSkinIcon::Colours buttonColours();
    static void reapplyStyle(QWidget *widget);
    void updateThemeCentring();

    const float m_fRadio;
    QSpacerItem *m_themeCentring = nullptr;
    bool m_controlByParent = false;
    bool m_maximized = false;
    QLabel *m_ico = nullptr;
    RClickableLabel *m_net = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_record = nullptr;
    QLabel *m_live = nullptr;
    QLabel *m_lock = nullptr;
    QPushButton *m_more = nullptr;
    QLabel *m_theme = nullptr;
    RClickableLabel *m_details = nullptr;
    QPushButton *m_min = nullptr;
    QPushButton *m_max = nullptr;
    QPushButton *m_close = nullptr;
};

// The watch window's bottom bar: the time watched and the full-screen
// button.
class RLiveBottomBar : public QWidget
{
    Q_OBJECT
public:
    explicit RLiveBottomBar(QWidget *parent = nullptr);
    // h:mm:ss; hours go on past 99.
    void setPlayTime(qint64 seconds);
    static QString formatPlayTime(qint64 seconds);

    QLabel *timeLabel() const { return m_time; }
    RIconButton *fullScreenButton() const { return m_fullScreen; }
    // 0: the button offers full screen ("FullScreenOff"), 1: it offers the
    // way back ("FullScreenOn"); other values change nothing.
    void setFullScreenBtnState(int state);
    int fullScreenBtnState() const;
    // 0 "NoExist", 1 "SpeakerOn", 2 "SpeakerOff"; other values change nothing.
    void setSpeakerState(int state);
    QString speakerState() const;
    RIconButton *liveStateBadge() const { return m_liveState; }
    QToolButton *speakerButton() const { return m_speaker; }
    QSlider *volumeSlider() const { return m_volume; }

Q_SIGNALS:
    // The full-screen button asks to enter (true) or to leave (false); the
    // button's look has already turned when it is sent.
    void signal_fullscreen(bool fullscreen);

private Q_SLOTS:
    void slot_SpeakerClicked();
    void slot_FullScreenClicked();

private:
    RIconButton *m_liveState = nullptr;
    QToolButton *m_speaker = nullptr;
    QSlider *m_volume = nullptr;
    QLabel *m_time = nullptr;
    RIconButton *m_fullScreen = nullptr;
};

// The frameless window a live plays in: title bar, OpenGL render page and
// bottom bar. Pictures arrive as shared frames on the GUI thread and go to
// the render stream it opens on the render page.
class RLiveWatchPlayer : public QWidget
{
    Q_OBJECT
public:
    // `displayRatio` 0 takes the display's own (1.0 or 1.5).
    explicit RLiveWatchPlayer(QWidget *parent = nullptr, float displayRatio = 0.0f);
    ~RLiveWatchPlayer() override;

    void setLiveInfo(const slothjson::RLiveOptionNew_t &live);
    std::string liveInfo() const { return m_strLiveInfo; }
    void setPlayTime(qint64 seconds);
    // Seconds since the first picture of the live that plays (0 before it).
    qint64 watchedSeconds() const;
    // A new live: the time counts again from its first picture.
    void resetPlayTime();
    // The default size again, centred on the window's screen.
    void resetWindowSize();
    void titleBarButtonClicked(int flag);
    // As the bottom bar's full-screen button does.
    void setFullScreenMode(bool on) { slot_FullScreen(on); }
    bool isFullScreenMode() const { return isFullScreen(); }

    int framesShown() const { return m_framesShown; }
    Zq::ROpenglRenderWidget *renderPage() const { return m_render; }
    RLPTitleBar *titleBar() const { return m_titleBar; }
    RLiveBottomBar *bottomBar() const { return m_bottomBar; }
    RLiveDetailWgt *detailWidget() const { return m_plivedetailwgt.data(); }
    RTipDialog *tipDialog() const { return m_pTipDialog.data(); }

    // Place and size on the screen. The default size follows the width of
    // the screen (wider than 1366 pixels or not) and is also the minimum;
    // both are scaled by the display ratio. A window is centred with its
    // top raised by the title bar's height.
    static constexpr int kWideScreenWidth = 1366;
    static constexpr int kTitleBarHeight = 40;
    static constexpr int kBottomBarHeight = 56;
    static constexpr int kBottomBarHideMs = 3000;
    static QSize defaultSizeFor(const QSize &screen);
    static void scaledSizesFor(const QSize &screen, float ratio, QSize &normal, QSize &minimum);
    static QPoint centredOn(const QSize &screen, const QSize &size, int titleBarHeight);
    QSize screenSize() const;
    QSize defaultSize() const { return defaultSizeFor(screenSize()); }
    void scaledSizes(QSize &normal, QSize &minimum) const;
    float displayRatio() const { return m_fRadio; }
    // Both zero: the scaled default size.
    void initWindowSize(int width, int height);
    // `rect` when valid, else the kept normal geometry; one without a place
    // (x or y not above 0) is centred and kept.
    void restoreNormalGeometry(const QRect &rect);
    void enterFullScreen();
    void leaveFullScreen(const QRect &rect);
    void setTitleBarVisible(bool visible);
    void setBottomBarVisible(bool visible);
    // Made on first need; hides the bottom bar in full screen once the
    // mouse has rested that long over the window.
    QTimer *bottomBarTimer() const { return m_pBottomBarTimer; }

    // Edge resizing of the frameless window: a left press within the edge
    // zone (the main layout's margins) of a normal window arms it, the
    // release applies the whole press-to-release distance at once.
    static constexpr int kEdgeZone = 1;
    static constexpr int kMouseStatusMs = 100;
    QRect normalGeometry() const { return m_rectNormal; }
    bool edgeResizeArmed() const { return m_bMouseDown; }
    bool titleDragArmed() const { return m_bTitleDrag; }
    QTimer *mouseStatusTimer() const { return m_mouseStatusTimer; }
    // The resize cursor for a point in window coordinates.
    Qt::CursorShape edgeCursorAt(const QPoint &pos) const;

public Q_SLOTS:
    void slot_onMouseStatusTimeOut();
    void slot_FullScreen(bool fullscreen);
    void slot_onBottomBarTimeOut();

public Q_SLOTS:
    void slot_showOneFrameYuv(const Lives::RLiveFrame &frame);

Q_SIGNALS:
    void signal_closeLive();
    void signal_totalTimeChanged(qint64 uSec);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ensureBottomBarTimer();
    void mouseMovedOverWindow();
    void ensureSink(int width, int height);
    void dropSink();
    void showDetails();
    void showTip(int level, const QString &text);
    struct Edges
    {
        bool left = false;
        bool right = false;
        bool top = false;
        bool bottom = false;
        bool any() const { return left || right || top || bottom; }
    };
    Edges edgesAt(const QPoint &pos) const;

    RLPTitleBar *m_titleBar = nullptr;
    Zq::ROpenglRenderWidget *m_render = nullptr;
    RLiveBottomBar *m_bottomBar = nullptr;
    QPointer<RLiveDetailWgt> m_plivedetailwgt;
    QPointer<RTipDialog> m_pTipDialog;
    std::string m_strLiveInfo;
    Zq::RAbstractRenderCallback *m_pRenderCallback = nullptr;
    int m_sinkWidth = 0;
    int m_sinkHeight = 0;
    int m_framesShown = 0;
    QElapsedTimer m_sinceFirstPicture;
    QRect m_rectNormal;
    float m_fRadio = 1.0f;
    QTimer *m_pBottomBarTimer = nullptr;
    bool m_closing = false;
    QVBoxLayout *m_mainLayout = nullptr;
    QTimer *m_mouseStatusTimer = nullptr;
    bool m_bMouseDown = false;
    bool m_bLeftEdge = false;
    bool m_bRightEdge = false;
    bool m_bTopEdge = false;
    bool m_bBottomEdge = false;
    QPoint m_ptClickedPos;
    // A press on the title bar (not on its edge) drags the frameless window;
    // the global position of the press or the last drag step.
    bool m_bTitleDrag = false;
    QPoint m_ptDragGlobal;
};

} // namespace Lives
