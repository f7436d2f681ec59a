#pragma once

#include <QString>

#include "qtcore/views/RIView.h"
#include "wendrill_export.h"

class QZuvidScreenSignals;

namespace Zq {
class RAbstractRender;
}

// A window or widget that shows video: a screen presenter places it on a
// monitor, shows, hides, titles and repaints it, and feeds decoded video into
// the renderer it hands out. Base of the main window and the sharing window.
class WENDRILL_EXPORT RIRenderView : public RIView
{
public:
    RIRenderView();
    ~RIRenderView() override;

    // The size reports of this view; null for a view that reports none.
    virtual QZuvidScreenSignals *screenSignals() = 0;
    // The renderer that draws this view's video; null while there is none.
    virtual Zq::RAbstractRender *render() = 0;
    // Whether the renderer belongs to something other than the view itself.
    virtual bool isExternalReleaseRender() = 0;
    // Shows the view on a screen rectangle in pixels.
    virtual void rtc_show(int x, int y, int width, int height) = 0;
    virtual void rtc_hide() = 0;
    virtual void setScreenTilte(const QString &title) = 0;
    virtual void rtc_hideTitle(bool hide) = 0;
    virtual void setMarkBtnVisible(bool visible) = 0;
    // Repaints the view.
    virtual void rtc_update() = 0;
};
