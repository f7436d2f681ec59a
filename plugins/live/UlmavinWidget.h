#pragma once

#include "messages/RLiveOptionNew_t.h"
#include "messages/RLives_Response_t.h"
#include "plugins/live/RMoreWidget.h"

#include <QAbstractListModel>
#include <QList>
#include <QRect>
#include <QStyledItemDelegate>
#include <QWidget>

#include <memory>
#include <string>

class QLabel;
class QListView;
class QPushButton;

namespace Lives {

// The rows of the live list: copies of the lives of the latest answer.
class UlmavinWidgetModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit UlmavinWidgetModel(QObject *parent = nullptr);
    void appendLive(const slothjson::RLiveOptionNew_t &live);
    void clearLives();
    // Removes every row whose `confId` in decimal is the text.
    void removeLive(const std::string &confId);
    // Null for a row that does not exist: a row kept across a refill (by the
    // pop-up) must not read past the list.
    slothjson::RLiveOptionNew_t *liveAt(int row) const;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<std::shared_ptr<slothjson::RLiveOptionNew_t>> m_lives;
};

// The one hidden row widget the delegate fills and renders for every row.
class UlmavinWidgetItem : public QWidget
{
    Q_OBJECT
public:
    explicit UlmavinWidgetItem(QWidget *parent = nullptr);
    void setLive(const slothjson::RLiveOptionNew_t &live);
    void setHoverState(int state);
    void setWatchHover(bool on);
    void setMoreHover(bool on);

    QLabel *topic() const { return m_topic; }
    QLabel *lock() const { return m_lock; }
    QLabel *confNum() const { return m_confNum; }
    QLabel *time() const { return m_time; }
    QLabel *host() const { return m_host; }
    QPushButton *liveButton() const { return m_live; }
    QPushButton *moreButton() const { return m_more; }

private:
    void restyle(QWidget *widget, int state);

    float m_ratio = 1.0f;
    QLabel *m_topic = nullptr;
    QLabel *m_lock = nullptr;
    QLabel *m_confNum = nullptr;
    QLabel *m_time = nullptr;
    QLabel *m_host = nullptr;
    QPushButton *m_live = nullptr;
    QPushButton *m_more = nullptr;
};

// Paints the rows through the row widget and finds the watch and more
// buttons under the pointer.
class UlmavinWidgetDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    UlmavinWidgetDelegate(UlmavinWidgetModel *model, QObject *parent = nullptr);
    ~UlmavinWidgetDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // The watch and more areas of a row's rectangle at a display factor.
    static QRect watchArea(const QRect &row, float ratio);
    static QRect moreArea(const QRect &row, float ratio);
    UlmavinWidgetItem *rowWidget() const { return m_item; }
    // The pointer is on the Watch button of the row under it.
    bool watchHovered() const { return m_watchHover; }

Q_SIGNALS:
    void signal_WatchLive(int row);
    void signal_More(int row, QPoint pos);
    void signal_Detail(int row);

private:
    UlmavinWidgetModel *m_model = nullptr;
    UlmavinWidgetItem *m_item = nullptr;
    float m_ratio = 1.0f;
    // Which of the buttons the pointer was last on, given by each paint to
    // the row under the pointer only (the row widget is one for all rows).
    bool m_watchHover = false;
    bool m_moreHover = false;
};

// The live list view: one row per live of the latest answer; each request
// leaves as a signal with the live as JSON text.
class UlmavinWidget : public QWidget
{
    Q_OBJECT
public:
    explicit UlmavinWidget(QWidget *parent = nullptr);
    ~UlmavinWidget() override;

    void setLives(const slothjson::RLives_Response_t &response);
    void removeLive(const std::string &confId);
    int liveCount() const;
    const slothjson::RLiveOptionNew_t *liveAt(int row) const;
    QModelIndex modelIndex(int row) const;
    void clearSelection();

    QListView *listView() const { return m_view; }
    UlmavinWidgetModel *model() const { return m_model; }
    UlmavinWidgetDelegate *delegate() const { return m_delegate; }
    RMoreWidget *moreWidget() const { return m_more; }

Q_SIGNALS:
    void signal_Detail(const std::string &data);
    void signal_WatchLive(const std::string &data);

public Q_SLOTS:
    void slot_showLiveDetail(int row);
    void slot_WatchLive(int row);
    void slot_showMoreWidget(int row, QPoint pos);
    void slot_ScrollBarValueChanged(int value);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void forgetMoreRow();

    QListView *m_view = nullptr;
    UlmavinWidgetModel *m_model = nullptr;
    UlmavinWidgetDelegate *m_delegate = nullptr;
    RMoreWidget *m_more = nullptr;
};

} // namespace Lives
