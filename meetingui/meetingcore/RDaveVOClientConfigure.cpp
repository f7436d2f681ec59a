#include "meetingui/meetingcore/RDaveVOClientConfigure.h"

#include "meetingui/meetingcore/RZuvidScreen.h"
#include "qtcore/reflect/RReflectBase.h"
#include "qtcore/reflect/RReflectFactory.h"
#include "qtcore/views/RIMainRenderView.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RISmallVideoView.h"

namespace Zq::RDaveVOPresenter {

RDaveVOClientConfigure *RDaveVOClientConfigure::m_pInstance = new RDaveVOClientConfigure();
RDaveVOClientConfigure::Carbo RDaveVOClientConfigure::m_carbo;

RDaveVOClientConfigure::Carbo::~Carbo()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

RDaveVOClientConfigure::~RDaveVOClientConfigure()
{
    // The screens and views live to the process end.
    m_screens.clear();
}

namespace {
// A new object of the class named, as the view interface asked for; null
// for a name the factory does not know or an object of another kind.
template <typename View> View *made(const char *className)
{
    RReflectBase *object = RReflectFactory::getInstance().getObject(className);
    View *view = dynamic_cast<View *>(object);
    if (!view)
        delete object;
    return view;
}
} // namespace

void RDaveVOClientConfigure::initUi(const slothjson::RModes_t &modes)
{
    for (const slothjson::RMode_t &mode : modes.modes) {
        auto *screen = new RZuvidScreen();
        const int pri = mode.options.pri;
        for (const slothjson::RViewOptions_t &view : mode.options.views) {
            const int v = view.pri;
            RIRenderView *widget = nullptr;
            if (pri != 0) {
                // A secondary display: a render widget of its own per view.
                if (auto *render = made<RIMainRenderView>("RRenderComponent"))
                    widget = render->renderView();
            } else if (v == 0) {
                m_mainWindow = made<RIMainWindowView>("RMainWindow");
                widget = m_mainWindow;
            } else if (v == 1) {
                m_smallVideo = made<RISmallVideoView>("RSmallVideoComponent");
                if (m_mainWindow && m_smallVideo)
                    m_mainWindow->initSmallVideoWidget(m_smallVideo);
                if (m_smallVideo)
                    widget = m_smallVideo->createSmallVideoWidget();
            }
            screen->addRenderView(v, widget);
        }
        setRenderWidget(pri, screen);
    }
    m_shareView = made<RIMeetingShareControlView>("PelmarkShareWindow");
    if (!m_shareScreen)
        m_shareScreen = new RZuvidScreen();
    m_shareScreen->addRenderView(0, m_shareView);
}

RZuvidScreen *RDaveVOClientConfigure::getScreenByMode(int key) const
{
    const auto found = m_screens.find(key);
    return found == m_screens.end() ? nullptr : found->second;
}

RIMainWindowView *RDaveVOClientConfigure::primaryScreen() const
{
    RZuvidScreen *screen = getScreenByMode(0);
    return screen ? dynamic_cast<RIMainWindowView *>(screen->getRenderView(0)) : nullptr;
}

RIMeetingShareControlView *RDaveVOClientConfigure::shareScreenView() const
{
    return m_shareScreen
               ? dynamic_cast<RIMeetingShareControlView *>(m_shareScreen->getRenderView(0))
               : nullptr;
}

} // namespace Zq::RDaveVOPresenter
