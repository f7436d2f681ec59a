#pragma once

#include "meetingui/mainwindow/IComponent.h"
#include "qtcore/views/RIStaticspageView.h"
#include "rtcrecords/RMediaStatsRecords.h"

#include <qwindowdefs.h>

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <optional>

#include "mivarexwindow_export.h"

class RGraphicMenuButton;

namespace Zq::RDaveVOView {

class RPanelRecvStreamInfo;

// "statistical information" in the meeting window's menu bar: opens the
// statistics window, tells the presenter whether it is visible (the
// presenter collects statistics only then), and passes every record on.
class MIVAREXWINDOW_EXPORT RStaticspageComponent : public IComponent, public RIStaticspageView
{
    Q_OBJECT
public:
    explicit RStaticspageComponent(QObject *parent = nullptr);
    // The meeting's answer to who the local user is there (the terminal the
    // sent audio goes out under); 0 while not known.
    void setOwnUserId(std::function<std::int64_t()> ownUserId)
    {
        m_ownUserId = std::move(ownUserId);
    }
    ~RStaticspageComponent() override;

    QWidget *getHomePageButton(QWidget *parent) override;
    int getID() const override { return -1; }
    Role role() const override { return Role_MenuBar; }

    void setDisplayedWidgetTop() override;
    void updateVideoSendStats(rudvane::RStreamType type,
                              const rudvane::RVideoSendStats &stats) override;
    void updateVideoRecvStats(const std::list<rudvane::RVideoRecvStats> &stats) override;
    void updateAudioSendStats(const rudvane::RAudioSendStats &stats) override;
    void updateAudioRecvStats(const rudvane::RAudioRecvStats &stats) override;
    void updateScreenSendStats(const rudvane::RScreenSendStats &stats) override;
    void updateScreenRecvStats(const rudvane::RScreenRecvStats &stats) override;
    void updateVideoSendBweStats(const rudvane::RVideoSendBweStats &stats) override;
    void updateVideoRecvBweStats(const rudvane::RVideoRecvBweStats &stats) override;
    void updateCaptureCapability(const rudvane::RVideoCaptureCapability &capability) override;
    void closeStaticspageWidget() override;
    void clearStaticspageWidget() override;
    void showStaticspageWidget() override;
    void appendExcludedWin() override;
    void setChangeMeetSkin() override;

    RPanelRecvStreamInfo *window() const { return m_window; }

public Q_SLOTS:
    void slot_showPanelRecvStreamInfo();
    void slot_PanelRecvStreamInfostate(bool bVisible);
    void slot_appendExcludedWin(WId winid, bool bShow);

private:
    // The window clears its figures when it hides and the presenter sends
    // the next ones only a while after it shows: it is filled at once with
    // the latest of each record this component was given.
    void fillWindow();

    std::int64_t ownUserId() const { return m_ownUserId ? m_ownUserId() : 0; }

    RPanelRecvStreamInfo *m_window = nullptr;
    std::function<std::int64_t()> m_ownUserId;
    RGraphicMenuButton *m_button = nullptr;
    struct Latest
    {
        std::map<int, rudvane::RVideoSendStats> videoSend; // by stream type
        std::optional<std::list<rudvane::RVideoRecvStats>> videoRecv;
        std::optional<rudvane::RAudioSendStats> audioSend;
        std::map<int64_t, rudvane::RAudioRecvStats> audioRecv; // by sender
        std::optional<rudvane::RScreenSendStats> screenSend;
        std::optional<rudvane::RVideoSendBweStats> sendBwe;
        std::optional<rudvane::RVideoRecvBweStats> recvBwe;
        std::optional<rudvane::RVideoCaptureCapability> capture;
    } m_latest;
};

} // namespace Zq::RDaveVOView
