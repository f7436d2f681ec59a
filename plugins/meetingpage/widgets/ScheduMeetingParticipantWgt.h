#pragma once

#include "messages/RParticipants_t.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <QWidget>

class QLabel;
class QListView;

namespace Pelmark {

class ParticipantClickedWgt;
class ScheduleMeetingBaseItemWgt;

// The entries of one chooser box, in the order the chooser answered them.
class ParticipantListViewModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit ParticipantListViewModel(QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    void setParticipants(const slothjson::RParticipants_t &list);
    slothjson::RParticipants_t getParticipants() const { return m_list; }
    // A default entry for a row out of range.
    slothjson::RParticipant_t participantAt(int row) const;
    void clearParticipants();
    void removeParticipant(int row);

private:
    slothjson::RParticipants_t m_list;
};

// Paints an entry as a chip (the entry widget rendered into the row); a press
// on its top-right corner (20 px, 30 at the HD ratio) asks to delete it.
class ParticipantDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    ParticipantDelegate(ParticipantListViewModel *model, QObject *parent = nullptr);
    ~ParticipantDelegate() override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    // The delete corner of an entry's rectangle.
    static QRect deleteCorner(const QRect &rect, float ratio);
    void setRatio(float ratio) { m_ratio = ratio; }
    ScheduleMeetingBaseItemWgt *itemTemplate() const { return m_item; }

Q_SIGNALS:
    void signal_deleteItem(const QModelIndex &index);

private:
    ParticipantListViewModel *m_model;
    // Filled and rendered for each chip; never shown.
    ScheduleMeetingBaseItemWgt *m_item = nullptr;
    float m_ratio = 1.0f;
};

// A chooser box of the schedule form (conference terminals or participants):
// a title with the count, "Clean" and "Add", and the chosen entries as chips.
// Every change through the box is announced with the whole list.
class ScheduMeetingParticipantWgt : public QWidget
{
    Q_OBJECT
public:
    explicit ScheduMeetingParticipantWgt(QWidget *parent = nullptr);
    ~ScheduMeetingParticipantWgt() override;

    void setParticipants(const slothjson::RParticipants_t &list);
    // Shows a stored meeting's list without announcing it.
    void loadParticipants(const slothjson::RParticipants_t &list);
    slothjson::RParticipants_t participants() const { return m_model->getParticipants(); }
    void setTitle(const QString &title);
    // "Clean" and "Add" in the current language.
    void translatorUI();
    bool isParticipantChanged() const { return m_changed; }
    void setParticipantChanged(bool changed) { m_changed = changed; }
    ParticipantListViewModel *model() const { return m_model; }
    ParticipantDelegate *delegate() const { return m_delegate; }
    QListView *listView() const { return m_list; }
    ParticipantClickedWgt *clearButton() const { return m_clear; }
    ParticipantClickedWgt *addButton() const { return m_add; }
    QString countText() const;

public Q_SLOTS:
    void slot_clearClicked();

Q_SIGNALS:
    void signal_participantAdd();
    void signal_participantSub(const slothjson::RParticipants_t &members);

private Q_SLOTS:
    void slot_deleteItem(const QModelIndex &index);

private:
    void updateParticipantNum();
    void markChanged();

    QLabel *m_title = nullptr;
    QLabel *m_num = nullptr;
    ParticipantClickedWgt *m_clear = nullptr;
    ParticipantClickedWgt *m_add = nullptr;
    QListView *m_list = nullptr;
    ParticipantListViewModel *m_model = nullptr;
    ParticipantDelegate *m_delegate = nullptr;
    bool m_changed = false;
};

} // namespace Pelmark
