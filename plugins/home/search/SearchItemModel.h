#pragma once

#include "plugins/home/search/SearchItem.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSortFilterProxyModel>
#include <QString>

#include <memory>
#include <vector>

// What the row painter asks of a category's model.
class SearchItemCommonModel
{
public:
    virtual ~SearchItemCommonModel() = default;
    virtual SearchItem *itemAt(int row) const = 0;
    virtual QString searchText() const = 0;
};

// All rows of one category. The model owns the records it was given, so a
// cleared or replaced row list frees nothing a caller still holds: records
// are kept alive by shared ownership until no list refers to them.
class SearchItemModel : public QAbstractListModel, public SearchItemCommonModel
{
    Q_OBJECT
public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        IconRole,
        GroupRole,
        FirstTitleRole,
        SecondTitleRole,
        SecondContextRole,
        StartTimeRole,
    };

    explicit SearchItemModel(QObject *parent = nullptr);
    ~SearchItemModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Q_INVOKABLE bool setData(const QModelIndex &index, const QVariant &value,
                             int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    void addItem(QString group, QString reference, QString icon, QString firsttitle,
                 QString secondtitle, QString secondcontext, QString starttime, qint64 recordId);
    void clear();
    void setItems(QList<std::shared_ptr<SearchItem>> items);
    void notifyLayoutChanged();
    void setRatio(float ratio);

    SearchItem *itemAt(int row) const override;
    QString searchText() const override;

private:
    QHash<int, QByteArray> m_roles;
    QList<std::shared_ptr<SearchItem>> m_items;
    float m_ratio = 1.0f;
};

// The rows of a category that hold the search text (case-sensitive, plain
// substring) in their main line, second title or second context.
class SearchFilterModel : public QSortFilterProxyModel, public SearchItemCommonModel
{
    Q_OBJECT
public:
    explicit SearchFilterModel(QObject *parent = nullptr);
    ~SearchFilterModel() override;

    void setSearchText(QString text);
    void setSearchEnabled(bool enabled);
    QString searchText() const override;
    SearchItem *itemAt(int row) const override;
    void notifySourceLayoutChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_searchText;
    bool m_enabled = true;
};
