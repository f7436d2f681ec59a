/*
 * Declares a window that joins a title bar, the sign-in panel and the details view over one page
 * stack. Asking and answering are separate calls: a signal_get... signal carries a request out,
 * and an update... or show... call brings its result in later. The sign-in id kept here is shared
 * state between those calls.
 */
#pragma once

#include "meetingui/chat/RSignRecordData.h"
#include "qtcore/views/RViewFacadeTypes.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <string>

#include "mivarexwindow_export.h"

class QStackedWidget;
class RNomalTitleBar;
class RSignDetailsWidget;
class RSignProcessWidget;

// The meeting's sign-in window: "No sign-ins currently", the sign-in panel,
// or the members of one sign-in. Requests go up as signals; the sign-in
// component hands the answers down.
class MIVAREXWINDOW_EXPORT RSignMainWidget : public QWidget
{
    Q_OBJECT
public:
    // Values differ from RSignProcessWidget::Page although both classes return a plain int from
    // currentPage(): 1 is the panel here but the records page there.
    enum Page { EmptyPage = 0, PanelPage = 1, DetailsPage = 2 };

    explicit RSignMainWidget(QWidget *parent = nullptr);
    ~RSignMainWidget() override;

    void setMainWindowGeometry(int x, int y, const QRect &rect);
    void setIsChair(bool chair);
    void requestSignState();
    void updateSignState(const RSignStateInfo &state, bool show);
    void updateSignStart(const rudvane::RResult &result);
    void updateSignStop(const rudvane::RResult &result);
    void updateSignAdd(const rudvane::RResult &result);
    void updateSignList(const RSignRecordList &list);
    void updateSignDetails(const QVector<RSignMember> &members);
    void updateSignAddState(const rudvane::RSignSendAdd &added);
    void updateSignStopState(const rudvane::RSignSendStop &stopped);
    void showSignStartState(const rudvane::RSignSendStart &start);

    int currentPage() const;
    RSignProcessWidget *panel() const { return m_panel; }
    RSignDetailsWidget *details() const { return m_details; }
    RNomalTitleBar *titleBar() const { return m_title; }
    // Returned by value, so a caller's copy does not follow later changes.
    std::string currentSignId() const { return m_currentSignId; }

Q_SIGNALS:
    // The non-const reference needs a direct connection, because Qt cannot queue such an argument
    // to another thread. The emitter must also pass a named object, not a temporary.
    void signal_getSignStartRequest(rudvane::RRSignStartReOptions &startReOptions);
    void signal_getSignStopRequest();
    void signal_getSignListRequest();
    void signal_getSignDetailRequest(rudvane::RRSignDetailReOptions &detailOptions);
    void signal_getSignAddRequest();
    void signal_getSignStateRequest();

public Q_SLOTS:
    void slot_signReturn();
    void slot_LaunchSign(rudvane::RRSignStartReOptions signStart);
    void slot_SignDetailRequest(rudvane::RRSignDetailReOptions signDetail_t);

private:
    void showCentred();

    // Chair rights stay off until setIsChair() grants them.
    bool m_chair = false;
    QRect m_mainRect;
    QPoint m_mainPos;
    std::string m_currentSignId;
    float m_ratio = 1.0f;
    RNomalTitleBar *m_title = nullptr;
    QStackedWidget *m_stack = nullptr;
    RSignProcessWidget *m_panel = nullptr;
    RSignDetailsWidget *m_details = nullptr;
};
