#pragma once

#include "messages/RDictionaryInfo_t.h"
#include "messages/RInviteMemberList_t.h"
#include "messages/RRostersTreeData_t.h"
#include "platform/plugincore/RWorkerThread.h"
#include "plugins/invitation/ZorbaniThreadObject.h"

#include <QWidget>

#include <string>

class QStackedWidget;
class QTranslator;
class RNomalTitleBar;
class RPluginConfig;
class FramelessHelper;
class ZorbaniLeftWidget;
class ZorbaniRightWidget;
class ZQTipNewWidget;
class rPanelAttendinvitewgt;

// The invitation window: a frameless tool window above the others with two
// pages, conference-room terminals (0) and the address book (1), each a
// roster tree beside the chosen list. Another page opens it with
// "conferences:schedulemeeting:addressbook:show"; the window answers with
// "conferences:schedulemeeting:addressbook" (the chosen participants, the
// options echoed), or, opened compact for terminals, publishes the terminal
// invitation.
class ZorbaniWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ZorbaniWindow(RPluginConfig *config, QWidget *parent = nullptr);
    ~ZorbaniWindow() override;

    void initWidget(const std::string &info);
    void clearWidget();
    void updateWidget();

    ZorbaniLeftWidget *leftWidget(int page) const;
    ZorbaniRightWidget *rightWidget(int page) const;
    int currentPage() const;
    bool compactMode() const { return m_bCompactMode; }
    bool rosterDataReady() const { return m_bRosterDataReady; }
    // A load is under way: asked of the worker and not yet answered.
    bool threadRunning() const { return m_loading; }
    const slothjson::RInviteMemberList_t &showInfo() const { return m_showInfo; }
    FramelessHelper *framelessHelper() const { return m_frameless; }
    RNomalTitleBar *titleBar() const { return m_titleBar; }
    rPanelAttendinvitewgt *inviteWayPanel() const { return m_pInviteWayWgt; }
    ZQTipNewWidget *shareRecordTip() const { return m_pShareRecordTip; }
    const slothjson::RDictionaryInfo_t &dictionaryInfo() const { return m_dictionaryInfo; }

public Q_SLOTS:
    void slot_MessageReceived(const std::string &msg);
    void slot_getDataFinished(int type, bool needUpdate, quint64 run);
    void slot_invitaitonwgtclose();
    void slot_getdeleteParticipantlist(bool bLocalHandle);
    void slot_updateAndGetSub(const QString &rosterId, const QString &groupId);
    void slot_TerminalInviteType(bool emailstatus, bool messagestatus, bool callinstatus,
                                 const std::string &invitetype);
    void slot_accpetShareRecord();

private:
    void onShow(const std::string &data);
    void onRosterFinished(const std::string &data);
    void openVariant(const QString &title, int page, bool compact);
    void centre();
    void startRosterLoading();
    void requestTerminals(int parorter);
    void requestRosters(int parorter);
    void sendAnswer();
    void sendTerminalInvite(const std::string &inviteType, bool callIn);
    void requestDictionaries();
    void showShareRecordTip();
    void setRightWidgetVisible(bool visible);
    QString send(const char *endpoint, const char *to, const char *from, int action,
                 const std::string &data);

    RPluginConfig *const m_pluginConfig;
    float m_ratio = 1.0f;
    QTranslator *m_translator = nullptr;
    RNomalTitleBar *m_titleBar = nullptr;
    QStackedWidget *m_pages = nullptr;
    ZorbaniLeftWidget *m_left[2] = {};
    ZorbaniRightWidget *m_right[2] = {};
    FramelessHelper *m_frameless = nullptr;

    slothjson::RInviteMemberList_t m_showInfo;
    slothjson::RRostersTreeData_t m_rostersTreeData;
    std::string m_userName;
    slothjson::RDictionaryInfo_t m_dictionaryInfo;
    rPanelAttendinvitewgt *m_pInviteWayWgt = nullptr;
    ZQTipNewWidget *m_pShareRecordTip = nullptr;
    bool m_bCompactMode = false;
    bool m_bChangedShow = true;
    bool m_bRosterDataReady = false;
    bool m_bCleared = false;
    // A roster push that came while a load ran: one more load after it.
    bool m_reloadAfterRun = false;
    // Bumped by clearWidget and "homepage:quit": a load started before
    // belongs to the previous login and is dropped.
    quint64 m_generation = 0;
    quint64 m_runGeneration = 0;
    // Numbers each run of the worker, so that a stopped run's late answer is
    // told from the answer of the run after it.
    quint64 m_runNumber = 0;

    // A load was handed to the worker and its answer has not come.
    bool m_loading = false;

    // The worker reads on its own thread, which the window never waits for:
    // a quit or the window's end leaves a long read to finish there, and its
    // late answer is dropped by its run number.
    ZorbaniThreadObject *const m_threadObject;
    RWorkerThread m_rosterThread;
};
