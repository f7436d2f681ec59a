#pragma once

#include "messages/RMemberListNew_t.h"
#include "messages/RParticipants_t.h"

#include <QAbstractListModel>
#include <QString>
#include <QStyledItemDelegate>
#include <QWidget>

class QLabel;
class QListView;
class QPushButton;

// A small label that reports a click: a press and a release of the left
// button over it, like a button (a drag released over it is no click).
class clearClickedWgt : public QWidget
{
    Q_OBJECT
public:
    explicit clearClickedWgt(QWidget *parent = nullptr);
    void setText(const QString &text);
    QString text() const;

Q_SIGNALS:
    void signal_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *m_icon = nullptr;
    QLabel *m_text = nullptr;
    bool m_pressed = false;
};

// The chosen entries of the panel, one row each.
class rrightListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit rrightListModel(QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    void setParticipants(const slothjson::RParticipants_t &list);

private:
    slothjson::RParticipants_t m_list;
};

// Paints a row (the name, a delete mark at the right) and reports a press on
// the mark; no widget per row, so a list of 999 redraws at once.
class rrightListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit rrightListDelegate(QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    static QRect deleteMark(const QRect &row);

Q_SIGNALS:
    void signal_deleteItem(int memberid);
};

// The chosen members or terminals beside a roster tree: a title with the
// count, the list with a remove button per entry, a clear label and the
// invite button.
class ZorbaniRightWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZorbaniRightWidget(QWidget *parent = nullptr);
    ~ZorbaniRightWidget() override;

    void setTexts(const QString &title, const QString &button);
    void setMembers(const slothjson::RParticipants_t &members);
    // Adds the members of a ticked group (true) that are not listed yet.
    void updateCheckedMembers(const slothjson::RMemberListNew_t &members, bool checked);
    void clearAll();
    // While set (the window's compact opening), every change of the list
    // reports whether the panel should be shown: signal_rightwgtvisible
    // true for a first entry while it is hidden, false whenever the list is
    // empty. Nothing happens until the next change.
    void setAutoVisible(bool autoVisible);
    bool autoVisible() const { return m_bAutoVisible; }
    slothjson::RParticipants_t currentMembers() const { return m_members; }
    // The list at the last invite click.
    slothjson::RParticipants_t selectedMembers() const { return m_selected; }
    QListView *listView() const { return m_list; }
    int count() const { return int(m_members.participants.size()); }
    QPushButton *inviteButton() const { return m_invite; }
    QString titleText() const;

public Q_SLOTS:
    // The tree's report of its chosen set (participant JSON).
    void slot_selectItem(const std::string &data);

Q_SIGNALS:
    void signal_clear();
    void signal_deleUpdateItemCheckState(int memberid);
    void signal_invite();
    void signal_rightwgtvisible(bool visible);

public:
    // Removes one entry as its remove button does.
    void removeMember(int id);

private:
    void refresh();
    void updateVisibility();

    QLabel *m_title = nullptr;
    QListView *m_list = nullptr;
    rrightListModel *m_model = nullptr;
    rrightListDelegate *m_delegate = nullptr;
    clearClickedWgt *m_clear = nullptr;
    QPushButton *m_invite = nullptr;
    QString m_titleText;
    slothjson::RParticipants_t m_members;
    slothjson::RParticipants_t m_selected;
    bool m_bAutoVisible = false;
};
