#pragma once

#include "messages/RModes_t.h"

#include <map>

#include "mivarex_export.h"

class RIMainWindowView;
class RIMeetingShareControlView;
class RISmallVideoView;

namespace Zq::RDaveVOPresenter {

class RZuvidScreen;

// The process's screen configuration: builds one screen per display mode
// from the layout modes (the main window and the small video on the primary
// display, a render widget per view on each other one, and the share
// window's screen), then tells presenters which screen belongs to a mode
// and where the main, small-video and share windows are. Screens, windows
// and views are made through the reflection factory and live to the process
// end. GUI thread.
class MIVAREX_EXPORT RDaveVOClientConfigure
{
public:
    static RDaveVOClientConfigure *getInstance() { return m_pInstance; }

    void initUi(const slothjson::RModes_t &modes);
    // A null screen is stored too.
    void setRenderWidget(int key, RZuvidScreen *screen) { m_screens[key] = screen; }
    RZuvidScreen *getScreenByMode(int key) const;
    RZuvidScreen *getShareScreen() const { return m_shareScreen; }
    RIMainWindowView *primaryScreen() const;
    RIMeetingShareControlView *shareScreenView() const;
    RISmallVideoView *smallVideoView() const { return m_smallVideo; }

    RDaveVOClientConfigure &operator=(const RDaveVOClientConfigure &other) = default;

    // Frees the instance when the library goes.
    class Carbo
    {
    public:
        ~Carbo();
    };

    static RDaveVOClientConfigure *m_pInstance;
    static Carbo m_carbo;

private:
    RDaveVOClientConfigure() = default;
    ~RDaveVOClientConfigure();
    RDaveVOClientConfigure(const RDaveVOClientConfigure &) = default;

    std::map<int, RZuvidScreen *> m_screens;
    RIMainWindowView *m_mainWindow = nullptr;
    RISmallVideoView *m_smallVideo = nullptr;
    RIMeetingShareControlView *m_shareView = nullptr;
    RZuvidScreen *m_shareScreen = nullptr;
};

} // namespace Zq::RDaveVOPresenter
