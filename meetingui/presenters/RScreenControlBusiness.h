#pragma once

#include "meetingui/meetingcore/RBusinessBase.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <vector>

#include "mivarex_export.h"

class RIRenderView;
class QZuvidScreenSignals;

namespace Zq::RDaveVOPresenter {

// One screen of the meeting: the render views shown on one monitor, by
// index. The primary screen (pri 0) holds the meeting window (view 0) and
// the small-video view (view 1). Views are not owned.
struct RMeetingScreen
{
    int pri = 0;
    int screenId = 0;
    std::vector<RIRenderView *> views;
};

// Where the layout engine learns each render view's size: the display mode
// id (10001 + the screen's pri), the view index and the size in pixels.
class MIVAREX_EXPORT RMeetingGeometrySink
{
public:
    virtual ~RMeetingGeometrySink();
    virtual void setGeometry(int modeId, int viewIndex, int width, int height) = 0;
};

// Decides on how many monitors the meeting shows its windows, shows and
// hides the screens' render views on their monitors, and keeps the layout
// engine told of the screens in use and of every render view's size. GUI
// thread.
class MIVAREX_EXPORT RScreenControlBusiness : public RBusinessBase
{
    Q_OBJECT
public:
    static constexpr int kFirstMode = 10001;
    static constexpr int kScreenWidth = 1920;
    static constexpr int kScreenHeight = 1080;
    // After a monitor came or went, the screens are shown again this much
    // later.
    static constexpr int kRelayoutDelayMs = 200;

    // configDir empty: the application's config folder (zqapp.ini for
    // "screen/maxcount", davevo.ini for "/render/selectshowtype").
    explicit RScreenControlBusiness(const QString &configDir = QString(),
                                    QObject *parent = nullptr);
    ~RScreenControlBusiness() override;

    void init(std::shared_ptr<Param> param) override;

    void registerScreen(const RMeetingScreen &screen);
    void setShareScreenView(RIRenderView *view) { m_shareView = view; }
    void setGeometrySink(RMeetingGeometrySink *sink) { m_geometry = sink; }
    // How many monitors are attached; by default the application's screens.
    void setMonitorCount(std::function<int()> count) { m_monitors = std::move(count); }
    // Whether the local user shares now; by default the meeting context's
    // answer.
    void setLocalSharing(std::function<bool()> sharing) { m_localSharing = std::move(sharing); }
    // Whether the local terminal is a special one; by default the meeting
    // context's answer.
    void setLocalSpecialType(std::function<bool()> special) { m_localSpecial = std::move(special); }

    int screenCount() const { return m_screenCount; }

    // The monitors used: all attached ones up to "maxcount" (1 when absent
    // or not a number), never more than there are screens to show.
    static int screenCountFor(int monitors, int screens, const QString &maxCount);

public Q_SLOTS:
    void slot_RoomJoinConfirm(Zq::RDaveVOPresenter::RFacadeResult result,
                              Zq::RDaveVOPresenter::RFacadeRoomInfo room);
    void slot_UserListConfirm(Zq::RDaveVOPresenter::RFacadeResult result);
    void slot_widgetSizeChanged(int width, int height);
    void slot_audienceSizeChanged(int width, int height, int pri);
    // A monitor came or went (the count of monitors now): during a share
    // of one's own it ends, the others' share is told, and the screens are
    // shown again.
    void slot_screenCountChanged(int count);
    // A monitor came or went while the local user shares (or receives).
    void slot_screen_count_changed(int monitors, std::int64_t localId, std::int64_t shareId);

private:
    void initScreenCount();
    void initWidget();
    int readSelectShowType();
    void showScreensByCount(bool localSharing, int showType);
    void showScreenViews(const RMeetingScreen &screen, int x);
    void applyShowType(const RMeetingScreen &screen, int showType);
    void hideAllScreens();
    void setWindowsInfo();

    QString m_configDir;
    std::map<int, RMeetingScreen> m_screens;
    RIRenderView *m_shareView = nullptr;
    RMeetingGeometrySink *m_geometry = nullptr;
    std::function<int()> m_monitors;
    std::function<bool()> m_localSharing;
    std::function<bool()> m_localSpecial;
    int m_screenCount = 0;
    int m_selectShowType = 0;
};

} // namespace Zq::RDaveVOPresenter
