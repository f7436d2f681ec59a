#pragma once

#include "meetingui/mainwindow/IComponent.h"
#include "qtcore/views/RIModeratorManageView.h"

#include <QPointer>

#include <functional>
#include <string>

#include "mivarexwindow_export.h"

class RGraphicButton;

namespace Zq::RDaveVOView {

class RModeratorManageMoreMenu;

// The view side of moderator management: the "More" button of the control
// bar and the moderator menu it opens. It decides which entries the menu
// offers from the room, the local role and the "/TestControlBtn/BtnRecord"
// switch, turns the menu's requests into the view's signals and hands the
// room's answers to the menu. Only the chair and co-hosts see the button.
// GUI thread only.
class MIVAREXWINDOW_EXPORT RModeratorManageComponent : public IComponent,
                                                       public RIModeratorManageView
{
    Q_OBJECT
public:
    // The role and room questions the view signals do not answer; an unset
    // hook answers no (or nothing).
    struct MeetingFacts
    {
        std::function<bool()> isChair;
        std::function<bool()> isCoHost;
        std::function<bool()> isJoiningRoom;
        std::function<bool()> isReconnecting;
        std::function<int()> localUserId;
        // The chair's user record; false when there is none.
        std::function<bool(rudvane::RUserInfo &)> chairUser;
    };

    explicit RModeratorManageComponent(QObject *parent = nullptr);
    ~RModeratorManageComponent() override;

    void setMeetingFacts(MeetingFacts facts) { m_facts = std::move(facts); }
    // Where the settings file is read ("davevo.ini" of the program's
    // configuration folder unless set); read when set.
    void setSettingsFile(const QString &path);

    // IComponent
    QWidget *getHomePageButton(QWidget *parent) override;
    QWidget *getHomePageWidget() override;
    QWidget *getMoreHomePageWidget() override;
    int getID() const override { return 15; }
    Role role() const override { return Role_ToolBar; }

    // RIModeratorManageView
    void reservedOperation1(rudvane::RRoomDetailInfo) override {}
    void reservedOperation2(rudvane::RRoomDetailInfo) override {}
    void reservedOperation(bool) override {}
    void setLiveState(bool live, bool notify) override;
    void setRecordState(bool recording, bool notify) override;
    void setLockState(bool locked, bool notify) override;
    void setRoomDetailInfo(const rudvane::RRoomDetailInfo &detail) override;
    void setCallWaitOpen(bool open) override;
    void setRoomMode(rudvane::eRoomMode mode) override;
    void showResultError(rudvane::RResult result) override;
    void onChairTransfer(int newChairId) override;
    void hideMoreMenu() override;
    void resetMoreMenu() override;
    void setLiveLink(const std::string &link) override { m_strLiveUrl = link; }
    // The live broadcast's link and the room's mode as the menu last heard them.
    std::string liveLink() const { return m_strLiveUrl; }
    int roomMode() const { return m_eRoomMode; }
    void setAudientToRoomEnable(bool enabled) override;
    void clickMenuButton(RIMeetingShareControlView::eMeetingShareControlViewState state) override;
    void showRecordingNotice() override;
    void onCoHostTransfer() override;
    void closeRecordConfirmDialog() override;
    void closeCallWaitDialog() override;
    void closeLiveDialog() override;

    RGraphicButton *button() const;
    RModeratorManageMoreMenu *menu() const;
    // The entries the menu would offer now (asked of the presenters).
    void refreshMenu();

private Q_SLOTS:
    void slot_moderatorManageClicked();
    void slot_moderatorManageRoomLiveClicked(bool liveType, rudvane::RLiveInfo &liveInfo);
    void slot_moderatorManageRoomRecordClicked(bool recordType);
    void slot_moderatorManageRoomLockClicked(bool isLock);
    void slot_btnCallWaitClicked(bool bOpenCallWait, bool bAllow);
    void slot_RoomMode(int mode);
    void slot_setAudientToRoomEnable(bool bEnable);
    void slot_FreeModelClicked();
    void slot_SubtitleClicked();
    void slot_appendExcludedWin(WId winid, bool bShow);
    void slot_onRoomModelClicked(int mode);
    void slot_onLiveLinkClicked();
    void slot_onLiveClicked(bool bEnable);

private:
    bool ask(boost::signals2::signal<void(bool &)> &question);
    bool fact(const std::function<bool()> &hook) const { return hook && hook(); }
    void showButton(bool visible);

    QPointer<RGraphicButton> m_btnModeratorManage;
    QPointer<RModeratorManageMoreMenu> m_pMoreMenu;
    float m_fRatio = 1.0f;
    QPointer<QWidget> m_pButtonParent;
    int m_eRoomMode = 0;
    std::string m_strLiveUrl;
    int m_iBtnRecord = 0;
    MeetingFacts m_facts;
};

} // namespace Zq::RDaveVOView
