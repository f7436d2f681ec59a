#pragma once

#include "qtcore/views/RIMainRenderView.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

#include "mivarexvideo_export.h"

class QWidget;

namespace Zq::RDaveVOView {

class RRtcRenderWidget;

// Supplies one render widget, made on first demand and reused: without a
// parent for a screen's whole-monitor window (renderView), or inside a
// window (widget). Created by name ("RRenderComponent").
//
// The component is the widget's one owner when it made it without a
// parent. When the application quits (or the component goes), the quit
// hooks run first (whoever feeds the widget's channels stops its frames and
// detaches its adapters there), and only then is the widget deleted.
class MIVAREXVIDEO_EXPORT RRenderComponent : public QObject, public RIMainRenderView
{
    Q_OBJECT
public:
    explicit RRenderComponent(QObject *parent = nullptr);
    ~RRenderComponent() override;

    RIRenderView *renderView() override;
    // The widget inside parent (made there on first demand).
    QWidget *widget(QWidget *parent);
    int role() const { return 1; }
    int getID() const { return -1; }

    void addQuitHook(std::function<void()> hook);
    // Runs the hooks, then deletes a widget the component owns. Once.
    void release();

private:
    RRtcRenderWidget *make(QWidget *parent);

    QPointer<RRtcRenderWidget> m_widget;
    bool m_owned = false;
    bool m_released = false;
    std::vector<std::function<void()>> m_quitHooks;
};

} // namespace Zq::RDaveVOView
