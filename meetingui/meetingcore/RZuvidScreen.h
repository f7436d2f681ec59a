#pragma once

#include <QString>

#include <map>

#include "mivarex_export.h"

class QZuvidScreenSignals;
class RIRenderView;

namespace Zq {
class RAbstractRender;
}

namespace Zq::RDaveVOPresenter {

// One display of the meeting: its render views by index (not owned). Each
// operation addresses one view; an index without a view does nothing or
// answers the default. Copies point at the same views. GUI thread.
class MIVAREX_EXPORT RZuvidScreen
{
public:
    RZuvidScreen() = default;
    RZuvidScreen(const RZuvidScreen &) = default;
    RZuvidScreen &operator=(const RZuvidScreen &) = default;
    virtual ~RZuvidScreen();

    // A null view is ignored; otherwise it replaces what the index held.
    void addRenderView(int index, RIRenderView *view);
    bool removeRenderView(int index);
    void clearRenderView() { m_views.clear(); }
    RIRenderView *getRenderView(int index) const;
    int count() const { return static_cast<int>(m_views.size()); }

    Zq::RAbstractRender *render(int index) const;
    bool isExternalReleaseRender(int index) const;
    QZuvidScreenSignals *screenSignals(int index) const;
    void rtc_show(int x, int y, int width, int height, int index) const;
    void rtc_hide(int index) const;
    void rtc_update(int index) const;
    void rtc_hideTitle(bool hide, int index) const;
    void setMarkBtnVisible(bool visible, int index) const;
    void setScreenTilte(const QString &title, int index) const;

private:
    std::map<int, RIRenderView *> m_views;
};

} // namespace Zq::RDaveVOPresenter
