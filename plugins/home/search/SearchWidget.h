#pragma once

#include "messages/PelmarkLists_t.h"
#include "messages/RLives_Response_t.h"
#include "messages/RMemberListNew_t.h"
#include "messages/RRecords_Response_t.h"
#include "messages/RRoster_t.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QListWidget;
class QListWidgetItem;
class RSearchLineEdit;
class SearchFilterModel;
class SearchItem;
class SearchItemDelegate;
class SearchItemModel;
class SearchListView;

// The page of the home window's global search: a search field over one
// result list per category ("meetinginfo", "contacts", "liveinfo").
class SearchWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SearchWidget(QWidget *parent = nullptr);
    ~SearchWidget() override;

    void setCategories(QStringList keys, QStringList titles);
    void setReturnPage(int page);
    int returnPage() const { return m_returnPage; }
    void setContactsLoading(bool loading);
    void setContactsLoadFailed(bool failed);
    void setContactsLoadPercent(int percent);
    void setContactDisplaySettings(int account, int email, int duty, int phone, int other);

    void initMeetingListData(const slothjson::PelmarkLists_t &lists);
    void setSearchItems(const std::map<std::string, slothjson::RMemberListNew_t> &members);
    void initContactsData_V2();
    // Contacts from a roster reply: every member of every roster, with the
    // "email: " and "phone: " prefixes.
    void initContactsData(const std::vector<slothjson::RRoster_t> &rosters);
    void initLiveData(const slothjson::RLives_Response_t &lives);
    void initRecordsData(const slothjson::RRecords_Response_t &records);
    void initShareRecordsData(const slothjson::RRecords_Response_t &records);
    // The position of a record in its stored list ("myrecord" or
    // "sharerecord"); -1 when the list holds no such record.
    int recordIndex(const QString &listName, qint64 recordId) const;
    void updateContactsListView();

    RSearchLineEdit *searchLineEdit() const;
    QListWidget *listWidget() const;
    SearchListView *view(const QString &key) const;
    SearchItemModel *model(const QString &key) const;
    QString titleOf(const QString &key) const;

Q_SIGNALS:
    void itemClicked_searchListView(QString title, QString uniqueid, QString parentid);
    void clearItem(int index);

public Q_SLOTS:
    void slot_startSearch(QString text);
    void slot_clearSearchText();
    void slot_moreButtonClicked_searchListView(QString title, bool isOpen);
    void slot_itemClicked_searchListView(QString title, int index);
    void slot_clearButtonClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void initModels();
    void addListView(int index, const QString &title);
    void collapsedSizing(SearchListView *view);
    void splitView(const QString &title, SearchListView *view);
    void updateListView();
    void updateViewFor(const QString &title, bool closeOpenView);
    QListWidgetItem *itemOfView(SearchListView *view) const;
    void readContactConfig();
    void fillRecords(bool ownFirst);
    QString portraitPath() const;

    float m_ratio = 1.0f;
    RSearchLineEdit *m_lineEdit = nullptr;
    QListWidget *m_list = nullptr;
    QStringList m_titles;
    QStringList m_keys;
    QMap<QString, SearchItemModel *> m_models;
    QMap<QString, SearchItemDelegate *> m_delegates;
    QMap<QString, SearchFilterModel *> m_filters;
    QMap<QString, SearchListView *> m_views;
    int m_returnPage = 0;
    QList<std::shared_ptr<SearchItem>> m_preparedContacts;
    bool m_contactsLoading = false;
    int m_contactsLoadPercent = -1;
    bool m_contactsLoadFailed = false;
    bool m_hideEmail = false;
    bool m_hidePhone = false;
    int m_display[5] = {0, 0, 0, 0, 0};
    std::vector<slothjson::RRecordItem_t> m_myRecords;
    std::vector<slothjson::RRecordItem_t> m_shareRecords;
    // Which record list arrived last (its rows come first).
    bool m_ownRecordsFirst = true;
    // The meeting number of each meeting of the meeting list by its
    // conference id: a record names only the conference id.
    QHash<qint64, QString> m_meetingNumbers;
};
