#pragma once

#include "qtcore/views/QZuvidScreenSignals.h"
#include "qtcore/views/RIRenderView.h"
#include "render/ROpenglRenderWidget.h"

#include <QRect>

#include "mivarexvideo_export.h"

namespace Zq::RDaveVOView {

// The OpenGL video surface of one render view of a screen: the render
// library's container widget with the render-view face the screen presenter
// drives (place on a monitor, hide, title, repaint). Frames reach it through
// the render library's channels on the target render() hands out. GUI
// thread only.
//
// The widget has exactly one owner (its parent, or the render component
// that made it); it does not delete itself when the application quits, so
// whoever feeds it can stop its frames first.
class MIVAREXVIDEO_EXPORT RRtcRenderWidget : public Zq::ROpenglRenderWidget, public RIRenderView
{
    Q_OBJECT
public:
    explicit RRtcRenderWidget(QWidget *parent = nullptr);
    ~RRtcRenderWidget() override;

    // The render target's own init stays reachable beside the layout one.
    using Zq::ROpenglRenderWidget::init;
    virtual void init(int layoutMode);
    virtual void rtc_move(const QRect &rect);

    QZuvidScreenSignals *screenSignals() override { return &m_screenSignals; }
    Zq::RAbstractRender *render() override { return this; }
    bool isExternalReleaseRender() override { return false; }
    void rtc_show(int x, int y, int width, int height) override;
    void rtc_hide() override;
    void setScreenTilte(const QString &title) override;
    void rtc_hideTitle(bool) override {}
    void setMarkBtnVisible(bool) override {}
    void rtc_update() override;

    QRect storedRect() const { return m_rect; }
    int layoutMode() const { return m_layoutMode; }

public Q_SLOTS:
    void resetSize();
    void slot_close();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    virtual void resizeGL(int w, int h);

private Q_SLOTS:
    void moveColseButton();

private:
    QRect m_rect;
    int m_layoutMode = -1;
    QZuvidScreenSignals m_screenSignals;
};

} // namespace Zq::RDaveVOView
