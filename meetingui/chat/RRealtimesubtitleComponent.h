#pragma once

#include "meetingui/chat/RealTimeSubTitleWgt.h"
#include "meetingui/chat/RealTimeSubtitleLimitWgt.h"
#include "meetingui/mainwindow/IComponent.h"
#include "qtcore/views/RIRealtimesubtitleView.h"

#include <QPointer>

#include <QString>

#include <functional>
#include <string>

#include "mivarexwindow_export.h"

class QTimer;
class RGraphicButton;

namespace Zq::RDaveVOView {

// Live subtitles: the "btnSubTitle" button that switches them on and off,
// the narrow "btnSubtitleMore" button with the permission menu for the
// chair and co-hosts, the subtitle panel, and a silence timer that clears
// the panel 5 s after the last accepted line. Permission 1: only the chair
// and co-hosts may use subtitles; 2: everyone.
class MIVAREXWINDOW_EXPORT RRealtimesubtitleComponent : public IComponent,
                                                        public RIRealtimesubtitleView
{
    Q_OBJECT
public:
    struct MeetingFacts
    {
        std::function<bool()> isReconnecting = [] { return false; };
        std::function<bool()> isCoHost = [] { return false; };
        std::function<int()> localUserId = [] { return 0; };
        std::function<std::string()> confId = [] { return std::string(); };
    };

    explicit RRealtimesubtitleComponent(QObject *parent = nullptr);
    ~RRealtimesubtitleComponent() override;

    void setMeetingFacts(MeetingFacts facts) { m_facts = std::move(facts); }
    // Where "/TestControlBtn/BtnRealtimesubtitle" is read (by the
    // constructor and again here); the program's "davevo.ini" by default.
    void setSettingsFile(const QString &file);

    QWidget *getHomePageButton(QWidget *parent) override;
    QWidget *getMoreHomePageButton(QWidget *parent) override;
    QWidget *getHomePageWidget() override;
    QWidget *getMoreHomePageWidget() override;
    int getID() const override { return 13; }
    // On the control bar (the base leaves a component unplaced).
    Role role() const override { return Role_ToolBar; }
    // Withdrawn while open, the captions close (their button goes too).
    void setIsAvailable(bool available) override;

    void hideRealtimesubtitleMenu() override;
    void moveWithMainWindow(int x, int y) override;
    void closeSubTitle() override;
    bool isSubTitleOpen() override;
    void hideSubTitleWidget() override;
    void showSubTitleWidget() override;
    void upRoomDetailInfo(rudvane::RRoomDetailInfo &detail) override;
    void onChairTransfer(int newChairUserId) override;
    void closeSubTitleAndMenu() override;
    void changeRealTimeSubtitleLimit(int limit) override;
    void insertSubtitle(QString json) override;
    void onTransEnable(int state, int errorCode, std::string reason) override;
    bool isSubTitleVisible() override;
    void updateSubtitleForCoHost() override;

    RealTimeSubTitleWgt *panel() const { return m_panel; }
    RealTimeSubtitleLimitWgt *menu() const { return m_menu; }
    RGraphicButton *button() const { return m_button; }
    RGraphicButton *moreButton() const { return m_more; }
    QTimer *silenceTimer() const { return m_timer; }
    int subtitleLimit() const { return m_limit; }
    bool lineFinished() const { return m_lineFinished; }

public Q_SLOTS:
    void onSubTitleButtonClicked();
    void slot_showRealtimesubtitleMenu();
    void slot_closeSubTitle();
    void slot_setSubtitleLimit(int i);
    void slot_msgTimeout();
    void slot_insertMsg();

private:
    bool isChair();
    bool mayManage() { return isChair() || m_facts.isCoHost(); }
    void showMoreForManager(bool manager);
    void setCaption(bool on);

    float m_ratio = 1.0f;
    RGraphicButton *m_button = nullptr;
    RGraphicButton *m_more = nullptr;
    QWidget *m_bar = nullptr;
    // Once placed, the meeting window owns them and may delete them first.
    QPointer<RealTimeSubTitleWgt> m_panel;
    QPointer<RealTimeSubtitleLimitWgt> m_menu;
    int m_limit = 1;
    bool m_buttonsEnabled = true;
    bool m_available = true;
    bool m_lineFinished = true;
    QTimer *m_timer = nullptr;
    MeetingFacts m_facts;
};

} // namespace Zq::RDaveVOView
