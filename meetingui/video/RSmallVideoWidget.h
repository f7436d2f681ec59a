#pragma once

#include "platform/corelib/RMutex.h"
#include "qtcore/views/QZuvidScreenSignals.h"
#include "qtcore/views/RIRenderView.h"
#include "qtcore/views/RISmallVideoView.h"
#include "render/RAbstractRenderCallback.h"

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <functional>

#include "mivarexvideo_export.h"

class QLabel;
class QStackedWidget;
class RIconButton;

namespace Zq {
class RAbstractRenderCallback;
class ROpenglRenderWidget;
} // namespace Zq

namespace Zq::RDaveVOView {

class RRtcRenderWidget;

// The floating small-video window: a strip of the layout rectangles given
// to it (240 x 135 per rectangle times the display ratio, as many as the
// screen's height holds),
// collapsible to a one-line speaker caption; for an audience member the
// audience stream instead. Render view 1 of the primary screen. GUI thread,
// except renderFrame, which runs on the thread that delivers frames. The
// meeting window, which does not link this library, finds the frame input as
// the window's Zq::RAbstractRenderCallback face.
class MIVAREXVIDEO_EXPORT RSmallVideoWidget : public QWidget,
                                              public RIRenderView,
                                              public Zq::RAbstractRenderCallback
{
    Q_OBJECT
public:
    explicit RSmallVideoWidget(QWidget *parent = nullptr);
    ~RSmallVideoWidget() override;

    // The audience stream's frames: forwarded to its channel, or dropped
    // while there is none. Any thread.
    int renderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                    int width, int height) override;
    int renderFrame(Zq::RRenderFrame *frame) override;
    int renderFrame(Zq::RRenderFrame &frame) override;
    virtual QWidget *renderWidget();

    QZuvidScreenSignals *screenSignals() override { return &m_screenSignals; }
    Zq::RAbstractRender *render() override;
    bool isExternalReleaseRender() override { return true; }
    void rtc_show(int x, int y, int w, int h) override;
    void rtc_hide() override {}
    void setScreenTilte(const QString &) override {}
    void rtc_hideTitle(bool) override {}
    void setMarkBtnVisible(bool) override {}
    void rtc_update() override {}

    Q_INVOKABLE void updateRectCout(int count);
    Q_INVOKABLE void setSpeakerName(const QString &name);
    Q_INVOKABLE void setIsAudience(bool isAudience, bool = false);
    Q_INVOKABLE void setVideoShown(bool shown) { m_videoShown = shown; }
    Q_INVOKABLE void resetState();
    Q_INVOKABLE void setChangeMeetSkin();
    void showVideo();
    void hideVideo();
    // Whether a screen is being shared now (Escape is then dropped).
    void setShareStateQuery(std::function<int()> query) { m_shareState = std::move(query); }

    Q_INVOKABLE int rectCount() const { return m_rectCount; }
    bool videoShown() const { return m_videoShown; }
    bool isAudience() const { return m_audience; }
    bool hasAudienceSink() const;
    int currentPage() const;
    QWidget *titleBar() const { return m_titleBar; }
    QWidget *stackedWidget() const;
    QLabel *speakerLabel() const { return m_speakValue; }
    RIconButton *showButton() const { return m_showVideo; }
    RIconButton *hideButton() const { return m_hideVideo; }

Q_SIGNALS:
    void signal_smallVideoWidgetMove(QPoint point, bool bUp);
    void signal_smallVideoWidgetShow(bool bShow);
    void signal_showSmallVideo(bool bShow);
    void signal_ChangeSizeSmallVideo();
    void signal_escClicked();
    void signal_getAttendeeInfoByCurrentPos(QPoint pos, bool bSmallVideo);
    void signal_titlebarvisible(bool bVisible);
    void signal_mouseLeftButtonClicked();
    // With false for the id of the native window a hidden window gives back.
    void signal_appendExcludedWin(WId winid, bool bShow);
    // Sent first thing in the destructor, on the GUI thread: whoever forwards
    // frames to this window stops before its members go.
    void signal_frameInputClosing();
    void signal_sizeChanged(int w, int h, int pri = 0, bool blReSelectVideo = false);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *) override {}
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private Q_SLOTS:
    void slot_hideVideoBtnClicked();
    void slot_showVideoBtnClicked();
    void slot_showContextMenu(QPoint pos);

private:
    void applyRectCount(int count);
    void setRenderSize(const QSize &size);
    void emitRenderSize();
    void openAudienceStream();
    void dropAudienceStream();
    void clearSpeakerLabel();
    int scaled(double value) const { return static_cast<int>(value * m_ratio); }

    float m_ratio = 1.0f;
    bool m_dragging = false;
    QPoint m_dragOffset;
    QPoint m_pressPosition;
    QSize m_renderSize;
    QWidget *m_titleBar = nullptr;
    RIconButton *m_showVideo = nullptr;
    RIconButton *m_hideVideo = nullptr;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_videoBack = nullptr;
    QLabel *m_speakValue = nullptr;
    // Children of the window: it alone deletes them.
    QPointer<RRtcRenderWidget> m_renderView;
    QPointer<Zq::ROpenglRenderWidget> m_audienceView;
    QZuvidScreenSignals m_screenSignals;
    int m_rectCount = 0;
    bool m_videoShown = true;
    bool m_audience = false;
    std::function<int()> m_shareState;
    // The audience stream's channel: set and dropped on the GUI thread,
    // used by renderFrame on the frame thread; a frame is forwarded whole
    // or not at all.
    mutable Zq::RMutex m_sinkLock;
    Zq::RAbstractRenderCallback *m_sink ZQ_GUARDED_BY(m_sinkLock) = nullptr;
};

// Owns the small-video window for the presenters (the small-video view) and
// hands it to the main window as render view 1. Created by name
// ("RSmallVideoComponent"). The window's parent (the main window) deletes
// it; the component only forgets it then. GUI thread.
class MIVAREXVIDEO_EXPORT RSmallVideoComponent : public QObject, public RISmallVideoView
{
    Q_OBJECT
public:
    explicit RSmallVideoComponent(QObject *parent = nullptr);
    ~RSmallVideoComponent() override;

    QWidget *getHomePageButton(QWidget *parent);
    int role() const { return 2; }
    int getID() const { return -1; }

    RIRenderView *createSmallVideoWidget() override;
    void updateRectCout(int count) override;
    void closeSmallVideoWidget() override;
    void showSmallVideoWidget() override;
    void hideSmallVideoWidget() override;

    RSmallVideoWidget *window() const { return m_window; }

private:
    void create(QWidget *parent);

    QPointer<RSmallVideoWidget> m_window;
};

} // namespace Zq::RDaveVOView
