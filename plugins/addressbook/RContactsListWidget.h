#pragma once

#include "messages/RMemberListNew_t.h"

#include <QAbstractListModel>
#include <QMetaType>
#include <QString>
#include <QStyledItemDelegate>
#include <QWidget>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QListView;
class QModelIndex;
class BelvordBackGround;
class RNomalTitleBar;

// One contact row.
struct ContactItemData
{
    QString strName;
    QString strAccount;
    QString strMemberId;
    QString strRosterId;
    QString strGroupId;
    QString strPhone;
    QString strEmail;
};
Q_DECLARE_METATYPE(ContactItemData)

enum eDepartmentLevel { LevelOne = 0, LevelTwo, LevelThree, LevelFour, LevelFive };
Q_DECLARE_METATYPE(eDepartmentLevel)
#ifndef QUENLOR_STD_STRING_METATYPE
#define QUENLOR_STD_STRING_METATYPE
Q_DECLARE_METATYPE(std::string)
#endif

// The contacts of one department as a flat list of records.
class RContactListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit RContactListModel(QObject *parent = nullptr);
    ~RContactListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Appends one batch with a single insert notification.
    void addContacts(const std::vector<ContactItemData> &rows);
    void clearContacts();
    // The record of a row; an empty record for a row out of range.
    ContactItemData contactAt(int row) const;

private:
    std::vector<ContactItemData> m_rows;
};

class RContactItem;

// Paints a row with its stamp: filled with the row's contact, sized to the
// row, highlighted when hovered or selected, and grabbed.
class RContactListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit RContactListDelegate(QObject *parent = nullptr, float displayRatio = 0.0f);
    ~RContactListDelegate() override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    RContactItem *stamp() const { return m_stamp; }

private:
    RContactItem *m_stamp = nullptr;
};

// The members of one department under its path (book first, up to four
// department levels); rows come in batches of at most 201, a further batch
// when the list is scrolled to its bottom.
class RContactsListWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kBatch = 201;

    explicit RContactsListWidget(QWidget *parent = nullptr);
    ~RContactsListWidget() override;

    void setMemberList(const slothjson::RMemberListNew_t &list);
    // Adds the next batch; false when every member has been examined.
    bool addBatch();
    RContactListModel *model() const { return m_model; }
    QString rosterId() const { return m_strRosterId; }
    bool eventFilter(QObject *watched, QEvent *event) override;
    RNomalTitleBar *titleBar() const { return m_titleBar; }

Q_SIGNALS:
    void signal_showSelectedContactDetailInfo(const ContactItemData &contactData);
    void signal_currentDepartmentLevelChanged(eDepartmentLevel nLevel);
    void signal_getMembersByGroupId(eDepartmentLevel nLevel, const std::string &strRosterId,
                                    const std::string &strGroupId);

public Q_SLOTS:
    // The path runs from the open department up to the roster; the roster's
    // own id comes separately, since a deep department's path does not reach
    // its book.
    void
    slot_showContactsCurDepartment(const std::vector<std::pair<std::string, std::string>> &mapList,
                                   const std::string &bookId = std::string());

private Q_SLOTS:
    void slot_currentRowPressed(const QModelIndex &current);
    void slot_currentDepartmentLevelChanged(eDepartmentLevel nLevel);
    void slot_onScrollBarValueChanged(int value);

private:
    void setLabelName(QLabel *label, const std::string &name);
    void setLevelStyle(int level, int style);

    float m_displayRatio = 1.0f;
    RNomalTitleBar *m_titleBar = nullptr;
    RContactListModel *m_model = nullptr;
    RContactListDelegate *m_delegate = nullptr;
    QListView *m_listView = nullptr;
    BelvordBackGround *m_noItem = nullptr;
    QLabel *m_departments[5] = {};
    QLabel *m_splits[4] = {};
    std::vector<std::pair<std::string, std::string>> m_pathList;
    QString m_strRosterId = QStringLiteral("0");
    slothjson::RMemberListNew_t m_memberList;
    std::size_t m_nextMember = 0;
};
