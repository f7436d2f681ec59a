#pragma once

#include "messages/RRecordItem_t.h"
#include "messages/RRecords_Response_t.h"

#include <QAbstractListModel>
#include <QList>
#include <QRect>
#include <QStyledItemDelegate>
#include <QWidget>

#include <memory>
#include <string>

class QHBoxLayout;
class QLabel;
class QListView;
class QPushButton;

namespace Lives {

class RMoreWidget;

// The rows of a record list: copies of the recordings of the latest answer.
class RRecordlistWidgetModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit RRecordlistWidgetModel(QObject *parent = nullptr);
    ~RRecordlistWidgetModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Null for a row outside the list.
    slothjson::RRecordItem_t *recordAt(int row) const;
    void appendRecord(const slothjson::RRecordItem_t &record);
    void clear();
    // The first record of the id: its row, or -1 when none has it.
    int updateConvertStatus(const std::string &recordIdString, int convertStatus,
                            const std::string &taskId);
    int setConvertStatus(const std::string &recordIdString, int convertStatus);

private:
    QList<std::shared_ptr<slothjson::RRecordItem_t>> m_records;
};

// The one hidden row widget the delegate fills and renders for every row.
class RRecordlistWidgetItem : public QWidget
{
    Q_OBJECT
public:
    explicit RRecordlistWidgetItem(QWidget *parent = nullptr);

    void setData(const slothjson::RRecordItem_t &record);
    // 0 normal, 1 under the mouse, 2 selected.
    void setHoverState(int state);
    // False takes "View more" off for good; true never puts it back.
    void setMyRecordList(bool mine);
    void setWatchHover(bool on);
    void setMoreHover(bool on);
    QRect watchButtonGeometry() const;
    QRect moreButtonGeometry() const;
    bool moreEnabled() const { return m_moreEnabled; }

    QLabel *topic() const { return m_topic; }
    QLabel *confNum() const { return m_confNum; }
    QLabel *time() const { return m_time; }
    QLabel *host() const { return m_host; }
    QPushButton *recordButton() const { return m_record; }
    QPushButton *moreButton() const { return m_more; }

private:
    void restyle(QWidget *widget, int state);

    float m_ratio = 1.0f;
    bool m_moreEnabled = false;
    QLabel *m_topic = nullptr;
    QLabel *m_confNum = nullptr;
    QLabel *m_time = nullptr;
    QLabel *m_host = nullptr;
    QPushButton *m_record = nullptr;
    QPushButton *m_more = nullptr;
};

// Paints the rows through the row widget and finds the watch and more
// buttons under the pointer.
class RRecordlistWidgetDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit RRecordlistWidgetDelegate(RRecordlistWidgetModel *model, QObject *parent = nullptr);
    ~RRecordlistWidgetDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    void setMyRecordList(bool mine);

    // Where the row's buttons are painted, in the view's coordinates.
    QRect watchArea(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    QRect moreArea(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    RRecordlistWidgetItem *rowWidget() const { return m_item; }
    // The pointer is on the Watch button of the row under it.
    bool watchHovered() const { return m_watchHover; }

Q_SIGNALS:
    void signal_Detail(int row);
    void signal_WatchRecord(int row);
    void signal_More(int row, QPoint pos);
    void signal_leave();
    void signal_enter();

private:
    // Lays the row widget out as the hovered row of index is painted, so the
    // areas are the ones the user sees under the pointer.
    bool layOutHovered(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    QRect placed(const QRect &inItem, const QStyleOptionViewItem &option) const;

    RRecordlistWidgetModel *m_model = nullptr;
    RRecordlistWidgetItem *m_item = nullptr;
    // Which of the buttons the pointer was last on: the row widget is one
    // for all rows, so each paint gives them to the row under the pointer
    // only.
    bool m_watchHover = false;
    bool m_moreHover = false;
};

// A record list: the user's own recordings or those shared with the user.
// Each request leaves as a signal with the record's identifiers.
class RRecordlistWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RRecordlistWidget(QWidget *parent = nullptr);
    ~RRecordlistWidget() override;

    void clearSelection();
    void clearRecords();
    void setRecords(const slothjson::RRecords_Response_t &reply);
    void updateConvertStatus(const std::string &recordIdString, int convertStatus,
                             const std::string &taskId);
    void setConvertStatus(const std::string &recordIdString, int convertStatus);
    QModelIndex index(int row) const;
    void scrollToRow(int row);
    void selectRow(int row);
    void setMyRecordList(bool mine);

    int count() const;
    const slothjson::RRecordItem_t *recordAt(int row) const;
    bool recordTransfer() const { return m_recordTransfer; }
    bool recordShare() const { return m_recordShare; }
    QListView *listView() const { return m_view; }
    RRecordlistWidgetModel *model() const { return m_model; }
    RRecordlistWidgetDelegate *delegate() const { return m_delegate; }
    RMoreWidget *moreWidget() const { return m_more; }

Q_SIGNALS:
    void signal_Detail(const std::string &data);
    void signal_WatchLive(const std::string &data);
    void signal_createRecordClicked(const std::string &data);
    void signal_downloadRecordClicked(const std::string &data, const std::string &confName,
                                      const std::string &startTime);
    void signal_ShareRecordClicked(const std::string &strRecordId);
    void signal_CancelShareRecordClicked(const std::string &strRecordId);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private Q_SLOTS:
    void slot_showRecordDetail(int row);
    void slot_showMoreWidget(int row, QPoint pos);
    void slot_WatchRecord(int row);
    void slot_ListItmeLeave();
    void slot_CreateText(int row);
    void slot_Download(int row);
    void slot_ScrollBarValueChanged(int value);
    void slot_CancelShare(int row);
    void slot_ShareRecord(int row);

private:
    void chooseActions(int convertStatus);
    void forgetMoreRow();
    void refreshMoreAfter(int row);

    QListView *m_view = nullptr;
    RRecordlistWidgetModel *m_model = nullptr;
    RRecordlistWidgetDelegate *m_delegate = nullptr;
    RMoreWidget *m_more = nullptr;
    bool m_recordTransfer = false;
    bool m_recordShare = false;
};

} // namespace Lives
