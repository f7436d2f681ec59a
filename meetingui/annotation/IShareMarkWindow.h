#pragma once

#include "meetingui/annotation/RMarkInfo.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>
#include <utility>

namespace Zq::RDaveVOView {

// What the annotation controller needs of the share window it works in: the
// shared area, who the local user is, the way out to the other participants
// and the window's bars. The share window implements it and hands the
// controller's records to the share presenter.
class IShareMarkWindow
{
public:
    virtual ~IShareMarkWindow() = default;

    // Sends one record to the other participants (through the presenter to
    // the facade's annotation call).
    virtual void sendMarkInfo(const RMarkInfo &record) = 0;
    // The terminal of the local user, written into every record sent.
    virtual int localTermId() const = 0;
    // True while the local user is the one sharing: their own marks travel
    // in the shared picture and are not sent.
    virtual bool isLocalSharer() const = 0;
    // Whether `termId` may clear everyone's marks: the sharer or the host.
    virtual bool mayClearAll(int termId) const = 0;
    // The shared screen's rectangle in global pixels.
    virtual QRect shareScreenRect() const = 0;
    // The shared application window's rectangle while an application is
    // shared; the canvas then covers it instead.
    virtual std::optional<QRect> sharedWindowRect() const { return std::nullopt; }

    // The share bar window exists and the user is not dragging it.
    virtual bool shareBarReady() const { return true; }
    // The share bar window's top and its control bar's height, which the
    // tool bar is placed below; nothing while there is none.
    virtual std::optional<std::pair<int, int>> shareBarTopAndHeight() const { return std::nullopt; }
    // A window of the annotation tools goes out of (true) or back into
    // (false) the screen capture.
    virtual void excludeWindow(WId window, bool exclude)
    {
        (void)window;
        (void)exclude;
    }
    // Raises the share bar and the annotation tool bar over the canvas.
    virtual void raiseBars() {}
    virtual void showErrorTips(const QString &text, int type)
    {
        (void)text;
        (void)type;
    }
    // The view interface's sig_markStopped and sig_hideMark.
    virtual void markStopped() {}
    virtual void hideMark() {}
};

} // namespace Zq::RDaveVOView
