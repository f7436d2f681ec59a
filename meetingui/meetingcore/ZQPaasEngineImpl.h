#pragma once

#include "meetingui/meetingcore/Param.h"
#include "meetingui/meetingcore/RMeetingWiring.h"
#include "meetingui/meetingcore/RRtcFacadeTypes.h"
#include "meetingui/meetingcore/ZQPaasEngine.h"

#include <QString>

#include <boost/signals2/connection.hpp>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "mivarex_export.h"

class RReflectBase;
class RILayoutView;

namespace Zq {
class RRazUvodaRender;
}

namespace Zq::RDaveVOPresenter {

class LurmontBusiness;
class RMainScreenBusiness;
class RSmallVideoBusiness;
class RMeetingPresenters;
class RRazUvodaStreamCallBack;
class RRosterLayoutSource;
class RRtcLayoutSource;
class RRtcFacade;
class ZQPaasDataMgr;

// The meeting engine: initialize creates the facade (through its seam), the
// room adapter and the meeting's presenters over one shared record holding
// the facade root's managers and the views the program registered before;
// the main window's video area becomes the render presenter's render, and
// the stream manager's frames go to that presenter. The main-screen
// presenter gets every start, join, leave and end. A repeated initialize logs in to the push
// server again and gives the presenter the new account (a later join uses
// the new token). Runs on the GUI thread.
class MIVAREX_EXPORT ZQPaasEngineImpl : public ZQPaasEngine
{
public:
    ZQPaasEngineImpl();
    ~ZQPaasEngineImpl() override;

    bool initialize(const zqpaas::Configuration &configuration) override;
    // The facade's set-up runs on the facade's thread (the library asks the
    // service there); the rest of it, and done, on the GUI thread when it
    // ends. A set-up asked while one is under way is refused.
    void initializeAsync(const zqpaas::Configuration &configuration,
                         std::function<void(bool)> done) override;
    void setCallBack(ZQPaasEngineCallBack *callBack) override;
    void startRoom(const std::string &roomId, const zqpaas::RoomConfiguration &room) override;
    void joinRoom(const std::string &roomId, const zqpaas::RoomConfiguration &room) override;
    void leaveRoom() override;
    void endRoom() override;
    void destroy() override;
    bool hasRoomPassword(const std::string &first, const std::string &roomId) override;
    bool isInMeeting() override;
    bool quitModule() override;
    bool inviteUser(const std::list<int> &userIds, int inviteMode,
                    std::list<int> inviteTypes) override;
    bool LogOutPushServer() override;
    void changeVideoFontSize(int size) override;
    void changeVideoFontColor(const QColor &colour) override;
    void changeVideoBackgroundColor(const QColor &colour) override;
    bool setRoomPolldurationTime(int time) override;
    void showSettingPage(int x, int y, int width, int height, bool show) override;
    void setAccount(const std::string &account) override;
    std::string currentRoomId() override;
    void setCustomConfig(const zqpaas::RPAASCustomConfig &config) override;
    void setFunctionConfig(const zqpaas::RPAASFunctionConfig &config) override;

    // The push server's websocket address of a service address.
    static std::string pushAddress(const std::string &host, bool proxy,
                                   const std::string &proxyCompanyId);
    // "room@company" into room and company; without "@" the company given.
    static std::pair<std::string, std::string> splitRoomId(const std::string &roomId,
                                                           const std::string &company);

    // The program's views (the main window and the tool-bar components, the
    // layout component among them), registered before initialize; only the
    // view members of the record are read. Not owned; they outlive the
    // engine. Without a layout view the engine makes a layout component of
    // its own when it is initialised.
    void setViews(const Param &views);
    // Stops every frame reaching the main window's video area and drops the
    // render over it: run while the window is still whole (the program does
    // at quit, before the window's render widget goes). Once.
    void releaseVideo();

    ZQPaasDataMgr *dataMgr() const { return m_dataMgr.get(); }
    LurmontBusiness *layoutBusiness() const;
    RSmallVideoBusiness *smallVideoBusiness() const;
    RMeetingPresenters *presenters() const { return m_presenters.get(); }
    std::shared_ptr<Param> param() const { return m_param; }
    // The render over the main window's video area (null without one).
    Zq::RRazUvodaRender *mainRender() const { return m_mainRender.get(); }
    Zq::RRazUvodaRender *smallRender() const { return m_smallRender.get(); }
    RMainScreenBusiness *mainScreenBusiness() const { return m_mainScreenBusiness; }
    std::string account() const { return m_account; }
    zqpaas::RPAASCustomConfig customConfig() const { return m_customConfig; }
    zqpaas::RPAASFunctionConfig functionConfig() const { return m_functionConfig; }

private:
    void enter(bool start, const std::string &roomId, const zqpaas::RoomConfiguration &room);
    // The set-up in its steps: the account kept and the facade's set-up
    // made from it; what follows the facade's answer; an initialisation
    // after a successful one.
    RFacadeEngineConfig beginInitialize(const zqpaas::Configuration &configuration);
    bool completeInitialize(const RFacadeResult &init);
    bool initializeAgain(const zqpaas::Configuration &configuration);
    void requestCompanySettings();
    void logInPush();
    // Drops a title icon that is not a file of the program's own folder.
    void checkTitleIcon();

    std::unique_ptr<ZQPaasDataMgr> m_dataMgr;
    void wireVideo();

    Param m_views;
    // The layout component (the control bar's Layout button and the layout
    // window) made by the engine when the program gave it none; its
    // presenter is one of the presenters'.
    std::unique_ptr<RReflectBase> m_layoutComponent;
    RILayoutView *ownLayoutView();
    std::unique_ptr<RMeetingPresenters> m_presenters;
    std::unique_ptr<RRazUvodaStreamCallBack> m_streamCallBack;
    // The adapters of the statistics, share, device and network reports.
    RFacadeCallBackAdapters m_adapters;
    std::unique_ptr<Zq::RRazUvodaRender> m_mainRender;
    // The small-video window's strip (render view 1), released with the main one.
    std::unique_ptr<Zq::RRazUvodaRender> m_smallRender;
    // Without a layout source of the program's own: the RTC library's
    // layout, else (a facade without a layout manager) the roster's.
    std::unique_ptr<RRtcLayoutSource> m_rtcLayout;
    std::unique_ptr<RRosterLayoutSource> m_rosterLayout;
    // The name the local user joined with, and whether a joined meeting is
    // being shown.
    std::string m_ownName;
    bool m_showing = false;
    // The window's layout choice, dropped with the engine.
    boost::signals2::scoped_connection m_layoutChoice;
    RMainScreenBusiness *m_mainScreenBusiness = nullptr;
    RRtcFacade *m_rtcEngine = nullptr;
    std::shared_ptr<Param> m_param;
    zqpaas::Configuration m_configuration;
    ZQPaasEngineCallBack *m_callBack = nullptr;
    bool m_initialized = false;
    // The facade's set-up under way on its thread.
    bool m_initializing = false;
    // Expires with the engine: a facade answer delivered later is dropped.
    const std::shared_ptr<const int> m_alive = std::make_shared<const int>(0);
    std::string m_account;
    zqpaas::RPAASCustomConfig m_customConfig;
    zqpaas::RPAASFunctionConfig m_functionConfig;
};

} // namespace Zq::RDaveVOPresenter
