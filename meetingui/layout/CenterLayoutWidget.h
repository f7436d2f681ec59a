#pragma once

#include "rtcrecords/RLayoutRecords.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <list>
#include <vector>

#include "messages/RRazUvodaItemState_t.h"
#include "mivarexwindow_export.h"

class LayoutDisplayMember;
class RPanelMultyCameraWgt;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
#include "meetingui/layout/RItemLayoutWidget.h"

namespace rudvane {
struct RUserInfo;
}

// The layout panel of the layout window: the current layout as a large
// miniature with Change, Cancel and the no-video filter (page 0), the member
// page for what a cell shows (page 1) and the multi-camera page (page 2).
// GUI thread.
class MIVAREXWINDOW_EXPORT CenterLayoutWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CenterLayoutWidget(QWidget *parent = nullptr);
    ~CenterLayoutWidget() override;

    void setLayoutInfo(const rudvane::RCurrentLayoutInfo &state, float ratio,
                       const rudvane::RRtcLayoutInfo &model);
    void setPollingLayout(float ratio, const rudvane::RRtcLayoutInfo &model);
    void rebuildLayoutItem(float ratio, const rudvane::RRtcLayoutInfo &model);
    void updateLayoutTexts(const rudvane::RCurrentLayoutInfo &state, bool keepPage);
    void showLayoutPage();
    void setFilterState(bool filter);
    void setTexts(const QString &change, const QString &cancel, const QString &filter);
    void setButtonsEnabled(bool enabled);
    void setCancelEnabled(bool enabled);
    void setRatio(float ratio) { m_ratio = ratio; }
    void setCenterMargins(int left, int top, int right, int bottom);
    void setButtonRowMargins(int left, int top, int right, int bottom);
    void setButtonRowSpacing(int spacing);
    void setFilterRowMargins(int left, int top, int right, int bottom);
    void setMemberList(const std::list<rudvane::RUserInfo> &members,
                       const std::vector<rudvane::RPollInfo> &polls);
    void updateMember(const rudvane::RUserInfo &member);
    void removeMember(int userId);
    void setShareState(bool sharing, const QString &name);
    void renameMember(int userId, const std::string &name);
    void clearSearchText();
    int defaultType() const;

    int currentPage() const;
    bool filterState() const { return m_filter; }
    RItemLayoutWidget *previewItem() const { return m_item; }
    LayoutDisplayMember *memberPage() const { return m_members; }
    RPanelMultyCameraWgt *cameraPanel() const { return m_cameras; }
    QPushButton *changeButton() const { return m_change; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *filterButton() const { return m_filterButton; }

Q_SIGNALS:
    void signal_change();
    void signal_filte(int nFilte);
    void signal_layoutClick(int rectid, int model, rudvane::RCurrentLayoutInfo layoutinfo_t);
    void signal_terminals(slothjson::RRazUvodaItemState_t item, int videomodel, int id);
    void signal_returnButtonClick();
    void signal_selectItem(int suid, int videoId, QString nickname, int rectType,
                           int contentType = 0);
    void signal_cancleLayoutFiexd(int defaultType);

public Q_SLOTS:
    // Fills the multi-camera page with the member's cameras and shows it.
    void slot_jumptomultycamerapage(const slothjson::RRazUvodaItemState_t &item, int videomodel);

private Q_SLOTS:
    void slot_filteButtonClicked();
    void slot_returnButtonClick();
    void slot_return();
    void slot_cancleLayoutFixed();

private:
    RItemLayoutWidget *newItem(float ratio);

    QStackedWidget *m_stack = nullptr;
    QPushButton *m_change = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_filterButton = nullptr;
    QLabel *m_filterLabel = nullptr;
    QHBoxLayout *m_buttonRow = nullptr;
    QHBoxLayout *m_filterRow = nullptr;
    QVBoxLayout *m_centerLayout = nullptr;
    QWidget *m_previewArea = nullptr;
    QHBoxLayout *m_previewRow = nullptr;
    QVBoxLayout *m_previewLayout = nullptr;
    QVBoxLayout *m_memberLayout = nullptr;
    LayoutDisplayMember *m_members = nullptr;
    RPanelMultyCameraWgt *m_cameras = nullptr;
    // The member shown on the multi-camera page and the source id behind
    // each of its buttons (-1: no camera there).
    slothjson::RRazUvodaItemState_t m_cameraItem{};
    std::vector<int> m_cameraIds;
    // Hands each camera button not yet hooked the id behind it when pressed.
    void hookCameraButtons();
    int m_hookedCameraButtons = 0;
    QPointer<RItemLayoutWidget> m_item;
    bool m_filter = false;
    float m_ratio = 1.0f;
    int m_lastLayoutType = -1;
};
