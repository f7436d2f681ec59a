#pragma once

#include "meetingui/participants/RParticipantRoles.h"
#include "rtcrecords/RFacadeRecords.h"

#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <list>
#include <optional>
#include <string>

#include "mivarexwindow_export.h"

class QListView;
class QStandardItem;
class QStandardItemModel;
class RAudienceDelegate;

// The webinar audience in the participant panel, for the chair: one row
// per member (by device and user id), filtered by raised hand and by a
// search text, ordered by join time. The rows' buttons promote a member
// or answer a raised hand; the list passes them on. GUI thread.
class MIVAREXWINDOW_EXPORT RAudienceListWidget : public QWidget
{
    Q_OBJECT
public:
    enum Role {
        UserIdRole = Qt::UserRole, // 256, int
        HandUpRole,                // 257, bool
        ValueRole,                 // 258, unsigned int: carried, not shown
        JoinTimeRole,              // 259, text: the sort role
        DeviceRole,                // 260, text
    };

    explicit RAudienceListWidget(QWidget *parent = nullptr, float ratio = -1.0f);
    ~RAudienceListWidget() override;

    void addParticipantList(const rudvane::RAudientInfo &info);
    void removeParticipant(const rudvane::RAudientInfo &info);
    void setParticipantList(std::list<rudvane::RAudientInfo> list);
    // -1 lowers every hand.
    void setHandUpState(const int &userId, bool raised);
    void setSearchText(const QString &text);
    void setFilterType(int type);
    void clearList();
    void scrollToTop();
    QModelIndex findIndexByUserId(int userId) const;

    // Whether a row of this name and hand shows under the filter and the
    // search; none when the filter type leaves visibility alone. Filter 0
    // searches ignoring case, filter 2 (raised hands) respecting it.
    static std::optional<bool> matches(const QString &name, bool handUp, int filterType,
                                       const QString &search);

    int filterType() const { return m_filterType; }
    QString searchText() const { return m_searchText; }
    QStandardItemModel *model() const { return m_model; }
    QListView *listView() const { return m_listView; }
    RAudienceDelegate *delegate() const { return m_delegate; }
    // The user ids top down, and those shown.
    QList<int> rowUserIds() const;
    QList<int> visibleUserIds() const;

public Q_SLOTS:
    void slot_wgthide();
    void slot_currentModelIndex(Zq::RDaveVOView::eAttendeeButton button);

Q_SIGNALS:
    void signal_upGuestClicked(int userid, std::string uname);
    void signal_acceptClicked(int userid);
    void signal_rejectClicked(int userid);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void refreshList();
    int rowOf(const std::string &device, int userId) const;
    QStandardItem *makeItem(const rudvane::RAudientInfo &info) const;

    QListView *m_listView = nullptr;
    QStandardItemModel *m_model = nullptr;
    RAudienceDelegate *m_delegate = nullptr;
    int m_filterType = 0;
    QString m_searchText;
};
