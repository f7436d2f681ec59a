/*
 * Declares the window's three faces: setters through which the presenter feeds it, signals through
 * which the user's picks leave it, and slots that its own child widgets drive in between. The mode
 * flags, the layout type and the shown flag are the state kept here; members, texts and layouts
 * are handed on to the panel and the change page. The window starts on its loading page, and
 * showPollingLayout() or showWindow() moves it to the home page.
 */
#pragma once

#include "rtcrecords/RLayoutRecords.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>

#include <list>
#include <vector>

#include "messages/RRazUvodaItemState_t.h"
#include "mivarexwindow_export.h"

class CenterLayoutWidget;
class LayoutOptionTab;
class QLabel;
class QMovie;
class QStackedWidget;
class QTranslator;
class RTipTitleBar;
class changeLayoutPage;

namespace rudvane {
// Only references to containers of this type and to the type itself appear below, so the
// declaration is enough; code that fills or reads such a list needs the full definition.
struct RUserInfo;
}

// The meeting layout window: a title bar, the mode tab (synchronous or
// chairman layout), the layout panel and the change page. It only shows
// what the presenter hands it and passes the user's picks on. GUI thread.
class MIVAREXWINDOW_EXPORT MeetLayoutWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MeetLayoutWidget(QWidget *parent = nullptr);
    ~MeetLayoutWidget() override;

    // Sets the flag alone: no highlight, no signal and no sink. The tab follows at the next
    // showWindow() or setCurrentLayout().
    void setSyncMode(bool on) { m_syncMode = on; }
    void setHostMode(bool on);
    // Where the chairman-mode flag goes besides the window: the meeting's
    // context, whose video menu reads it in a chair-controlled meeting. Set
    // by the program once; read on the GUI thread only.
    static void setHostLayoutSink(std::function<void(bool)> sink);
    bool syncMode() const { return m_syncMode; }
    bool hostMode() const { return m_hostMode; }
    void showWindow(bool filterState);
    void clearModes();
    void showModeTab();
    void showPollingLayout(const rudvane::RRtcLayoutInfo &model);
    void updatePollingLayout(const rudvane::RRtcLayoutInfo &model);
    void updateLayoutList(const std::vector<rudvane::RRtcLayoutInfo> &layouts);
    void setCurrentLayout(const rudvane::RCurrentLayoutInfo &info, bool keepPage);
    void setLayoutInfo(const rudvane::RCurrentLayoutInfo &info,
                       const rudvane::RRtcLayoutInfo &model);
    void setButtonsEnabled(bool enabled);
    void setFilterState(bool filter);
    void setMemberList(const std::list<rudvane::RUserInfo> &members,
                       const std::vector<rudvane::RPollInfo> &polls);
    int defaultType() const;
    void setShareState(bool sharing, const QString &name);
    void updateMember(const rudvane::RUserInfo &member);
    void renameMember(int userId, const std::string &name);
    void removeMember(int userId);
    // Overrides the flag without showing or hiding anything.
    void setShownFlag(bool shown) { m_shown = shown; }
    bool shownFlag() const { return m_shown; }

    int currentPage() const;
    int currentLayoutType() const { return m_currentLayoutType; }
    // The widgets returned here and below belong to the window and die with it; callers must not
    // delete them.
    CenterLayoutWidget *layoutPanel() const { return m_layoutPanel; }
    changeLayoutPage *changePage() const { return m_changePage; }
    LayoutOptionTab *modeTab() const { return m_modeTab; }
    RTipTitleBar *titleBar() const { return m_titleBar; }

Q_SIGNALS:
    // A queued connection would need the record type registered with Qt's meta types; a direct one
    // does not.
    void signal_layoutClicked(int rectid, int model, rudvane::RCurrentLayoutInfo layoutinfo_t);
    void signal_filte(int filte);
    void signal_hostModel();
    void signal_sysModel();
    void signal_participantLayout(int rectid, int model);
    // Sent by slot_widgetClose() with false; minimising hides the window without it.
    void signal_widgetClose(bool isopen);
    void signal_cancleLayoutChange(int defaultType);
    void signal_terminals(slothjson::RRazUvodaItemState_t item, int videomodel, int id);
    void signal_selectItem(int suid, int videoId, QString nickname, int rectType,
                           int contentType = 0);

public Q_SLOTS:
    void slot_showchangeLayout();
    void slot_hostModel();
    void slot_sysModel();
    void slot_widgetClose();
    void slot_returnButtonClick();
    void slot_terminals(const slothjson::RRazUvodaItemState_t &item, int videomodel, int id);
    void slot_onSelectItem(int suid, int videoId, QString nickname, int rectType,
                           int contentType = 0);
    void slot_WgtMinClose(int flag);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void loadTranslator();
    void setHover(int sync, int host);
    // The chairman-mode flag, kept and handed to the sink.
    void storeHostMode(bool on);

    RTipTitleBar *m_titleBar = nullptr;
    // Pages by index: 0 loading, 1 home, 2 change; currentPage() returns this number.
    QStackedWidget *m_stack = nullptr;
    QLabel *m_loadLabel = nullptr;
    LayoutOptionTab *m_modeTab = nullptr;
    CenterLayoutWidget *m_layoutPanel = nullptr;
    changeLayoutPage *m_changePage = nullptr;
    // Window position minus cursor position at the press; meaningful only while m_dragging is
    // true.
    QPoint m_dragOffset;
    // Owned by the window but without a Qt parent, hence the clean-up in the destructor.
    QTranslator *m_translator = nullptr;
    // Display ratio, read once in the constructor and passed to the panel with each layout.
    float m_scale = 1.0f;
    bool m_syncMode = false;
    bool m_hostMode = false;
    // The last type received, from whichever setter ran last; 0 until then.
    int m_currentLayoutType = 0;
    QMovie *m_movie = nullptr;
    bool m_dragging = false;
    // Set by each show event and cleared by slot_widgetClose(). Hiding on minimise leaves it true,
    // so it does not equal isVisible().
    bool m_shown = false;
};
