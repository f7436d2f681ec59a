/*
 * Runs the search page: a line edit above an outer list in which each row holds one category's
 * view. Every category has a source model, a filter, a delegate and a view, found in maps by its
 * translated title, so setCategories() must run before data is loaded. Loaders fill the source
 * models whether or not a search is running and return early when their category is absent. A text
 * change re-runs the filters and then resizes the views and their outer rows. A click on a result
 * is sent out as category key plus ids whose meaning depends on the category.
 */
#include "plugins/home/search/SearchWidget.h"
#include "platform/corelib/RApp.h"
#include "qtcore/helpers/RIniSettings.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/corelib/RLog.h"
#include "plugins/home/HomeStyle.h"
#include "plugins/home/search/RSearchLineEdit.h"
#include "plugins/home/search/SearchItemDelegate.h"
#include "plugins/home/search/SearchItemModel.h"
#include "plugins/home/search/SearchListView.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QListView>
#include <QListWidget>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QScroller>
#include <QSettings>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The most rows an opened category is made tall enough for: 680 * 48 = 32640 pixels at ratio 1.
constexpr int kMaxExpandedRows = 680;

} // namespace

SearchWidget::SearchWidget(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SearchWidget"));
    resize(256, 282);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("searchWidget"));
    inner->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(inner);
    auto *column = new QVBoxLayout(inner);
    column->setSpacing(20);
    column->setContentsMargins(0, 20, 0, 0);
    auto *row = new QHBoxLayout;
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_lineEdit = new RSearchLineEdit(inner);
    m_lineEdit->setObjectName(QStringLiteral("searchLineEdit"));
    row->addWidget(m_lineEdit);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(row);
    m_list = new QListWidget(inner);
    m_list->setObjectName(QStringLiteral("listWidget"));
    column->addWidget(m_list);
    setWindowTitle(tr("Form"));

    // Read before anything else that is scaled: the style file, the margins, the line edit and
    // later the category views all use this value.
    m_ratio = Lomadex::displayRadio();
    const QString file = HomeStyle::styleFileForRatio(
        QStringLiteral(":/search/qss/%1/search").arg(Lomadex::getAppUiStyleQss()), m_ratio);
    setStyleSheet(file.isEmpty() ? QString() : HomeStyle::readStyleSheet(file));
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint);
    const QMargins m = column->contentsMargins();
    column->setContentsMargins(int(m.left() * m_ratio), int(m.top() * m_ratio),
                               int(m.right() * m_ratio), int(m.bottom() * m_ratio));
    column->setSpacing(int(column->spacing() * m_ratio));
    m_lineEdit->setRatio(m_ratio);
    // Matches any text without a space, the empty one included, so the field can be emptied but
    // input containing a space is refused.
    m_lineEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^ ]*")), m_lineEdit));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->verticalScrollBar()->setBackgroundRole(QPalette::NoRole);
    // A category row can be taller than the page, and scrolling item by item would jump past much
    // of it.
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QScroller::grabGesture(m_list, QScroller::MiddleMouseButtonGesture);
    m_list->verticalScrollBar()->setSingleStep(5);
    // textChanged also fires when code sets the text, which slot_clearSearchText() relies on to
    // reset the page.
    connect(m_lineEdit, &QLineEdit::textChanged, this, &SearchWidget::slot_startSearch);
    connect(m_lineEdit, &RSearchLineEdit::clearText, this, &SearchWidget::slot_clearButtonClick);
    readContactConfig();
}

SearchWidget::~SearchWidget() = default;

void SearchWidget::readContactConfig()
{
    Wendrill::RIniSettings ini(QString::fromStdString(Zq::RApp::appDir()) +
                               QStringLiteral("/config/zqapp.ini"));
    ini.setIniCodec("UTF-8");
    // A missing file or key counts as false. The two flags take effect only together with the
    // display settings, in setSearchItems().
    m_hideEmail = ini.value(QStringLiteral("contactdetial/HideEmail"), false).toBool();
    m_hidePhone = ini.value(QStringLiteral("contactdetial/HidePhoneNum"), false).toBool();
}

void SearchWidget::showEvent(QShowEvent *event)
{
    m_lineEdit->setFocus();
    QWidget::showEvent(event);
}

void SearchWidget::setCategories(QStringList keys, QStringList titles)
{
    // Keys and titles belong together by position, as titleOf() shows. The translated title
    // becomes the key of all the maps, so no two categories may translate to the same text.
    m_keys = keys;
    for (const QString &title : titles)
        m_titles.append(tr(title.toUtf8().constData()));
    initModels();
}

void SearchWidget::initModels()
{
    m_models.clear();
    m_delegates.clear();
    m_filters.clear();
    m_views.clear();
    for (int i = 0; i < m_titles.size(); ++i) {
        const QString &title = m_titles.at(i);
        // The Qt parent owns these objects; the maps only hold plain pointers to them.
        auto *model = new SearchItemModel(this);
        auto *filter = new SearchFilterModel(this);
        // The delegate is given the filter rather than the source model, because the rows it
        // paints and the text it marks are the filter's.
        auto *delegate = new SearchItemDelegate(filter, this);
        filter->setSourceModel(model);
        m_models.insert(title, model);
        m_filters.insert(title, filter);
        m_delegates.insert(title, delegate);
        // Must follow the inserts above, since addListView() looks up the filter and the delegate
        // by title.
        addListView(i, title);
        model->setRatio(m_ratio);
    }
}

void SearchWidget::addListView(int index, const QString &title)
{
    Q_UNUSED(index);
    auto *item = new QListWidgetItem;
    auto *view = new SearchListView;
    view->setListModel(m_filters.value(title));
    view->setListDelegate(m_delegates.value(title));
    view->setTitle(title);
    view->setRatio(m_ratio);
    collapsedSizing(view);
    // The outer list takes the row height from this hint and not from the widget inside. Whoever
    // changes a view's height must therefore set a new hint afterwards, as the other methods here
    // do.
    item->setSizeHint(QSize(int(258 * m_ratio), view->viewHeight() + 10));
    m_list->addItem(item);
    // The item has to be in the list before a widget can be set on it. The list then owns both.
    m_list->setItemWidget(item, view);
    m_views.insert(title, view);
    connect(view, &SearchListView::moreButtonClicked, this,
            &SearchWidget::slot_moreButtonClicked_searchListView);
    connect(view, &SearchListView::itemClicked, this,
            &SearchWidget::slot_itemClicked_searchListView);
}

void SearchWidget::collapsedSizing(SearchListView *view)
{
    const int rows = view->rowCount();
    const int width = int(258 * m_ratio);
    // Up to three rows are shown in full without a button. From four on, the list is three rows
    // high (144 = 3 * 48) and the button counts the rest: 7 rows at ratio 1.5 give a height of 216
    // and a count of 4.
    if (rows < 4) {
        view->setListFixedSize(width, int(rows * 48 * m_ratio));
        view->setMoreVisible(false);
    } else {
        view->setListFixedSize(width, int(144 * m_ratio));
        if (!view->isMoreVisible())
            view->setMoreVisible(true);
        view->setMoreCount(rows - 3);
    }
}

void SearchWidget::splitView(const QString &title, SearchListView *view)
{
    qDebug() << "SearchWidget::splitView(SearchListView *view)---------" << title;
    if (!view)
        return;
    const int rows = view->rowCount();
    const int width = int(258 * m_ratio);
    if (rows > kMaxExpandedRows) {
        view->setListFixedSize(width, int(kMaxExpandedRows * 48 * m_ratio));
        return;
    }
    view->setMoreVisible(true);
    view->setOpen(true);
    view->setListFixedSize(width, int(rows * 48 * m_ratio));
}

QListWidgetItem *SearchWidget::itemOfView(SearchListView *view) const
{
    // The list can find the widget of an item but not the item of a widget, so the rows are
    // walked. Callers must expect null for a view that is not in the list.
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->itemWidget(m_list->item(row)) == view)
            return m_list->item(row);
    }
    return nullptr;
}

void SearchWidget::setReturnPage(int page)
{
    m_returnPage = page;
}

void SearchWidget::slot_clearSearchText()
{
    if (!m_lineEdit->text().isEmpty())
        m_lineEdit->setText(QString());
}

void SearchWidget::slot_clearButtonClick()
{
    // The request to go back to the page from setReturnPage() is sent only when the field is
    // empty; with text in it, nothing is emitted here.
    if (m_lineEdit->text().isEmpty())
        Q_EMIT clearItem(m_returnPage);
}

void SearchWidget::slot_startSearch(QString text)
{
    qDebug() << "SearchWidget::slot_startSearch(const QString &text)---" << text;
    for (const QString &title : m_titles) {
        SearchFilterModel *filter = m_filters.value(title);
        if (!filter)
            continue;
        // The filter is off while source and text are exchanged, so any filtering set off in
        // between rejects each row at once instead of comparing texts.
        filter->setSearchEnabled(false);
        filter->setSourceModel(m_models.value(title));
        filter->setSearchText(text);
        filter->setFilterFixedString(text);
        filter->setSearchEnabled(true);
        filter->notifySourceLayoutChanged();
        // setSearchText() and setSearchEnabled() only store their values, so this call must come
        // after both to make the proxy judge its rows again.
        filter->invalidate();
    }
    // No row passes without a search text, so each category shrinks to its title: button hidden,
    // closed, list height 0. At ratio 1 the outer row is then 38 + 10 = 48 high.
    if (text.isEmpty()) {
        const QString contacts = titleOf(QStringLiteral("contacts"));
        for (const QString &title : m_titles) {
            SearchListView *view = m_views.value(title);
            // Otherwise viewHeight() would still count the load tip's 64 units.
            if (title == contacts && view)
                view->setCurrentPage(0);
            QListWidgetItem *item = view ? itemOfView(view) : nullptr;
            if (view && item) {
                view->setMoreVisible(false);
                view->setOpen(false);
                view->setListFixedSize(int(258 * m_ratio), 0);
                item->setSizeHint(QSize(int(258 * m_ratio), view->viewHeight() + 10));
            }
        }
        return;
    }
    m_list->verticalScrollBar()->setVisible(true);
    updateListView();
}

void SearchWidget::updateViewFor(const QString &title, bool closeOpenView)
{
    SearchListView *view = m_views.value(title);
    QListWidgetItem *item = view ? itemOfView(view) : nullptr;
    if (view && title == titleOf(QStringLiteral("contacts"))) {
        // Failure is tested first because setContactsLoadFailed() leaves the loading flag alone,
        // so both can be set at once.
        if (m_contactsLoadFailed) {
            view->setCurrentPage(1);
            view->setLoadFailed(true);
        } else if (m_contactsLoading) {
            view->setCurrentPage(1);
            view->setLoadFailed(false);
        } else {
            view->setCurrentPage(0);
        }
    }
    if (!view || !item)
        return;
    // An open view is first sized for its new rows. If three or fewer are left, it is closed, as
    // there is nothing to fold away; with more, closeOpenView decides whether it stays open.
    if (view->isOpen()) {
        splitView(title, view);
        if (view->rowCount() <= 3 && view->isMoreVisible()) {
            view->setMoreVisible(false);
            view->setOpen(false);
        } else if (closeOpenView) {
            view->setMoreVisible(true);
            // Flips the view to closed and emits moreButtonClicked, whose slot in this class does
            // the collapsing before the call returns.
            view->slot_showMore();
        }
    } else {
        collapsedSizing(view);
    }
    item->setSizeHint(QSize(int(258 * m_ratio), view->viewHeight() + 10));
}

void SearchWidget::updateListView()
{
    qDebug() << "SearchWidget::updateListView()---------" << m_titles.size();
    for (const QString &title : m_titles)
        updateViewFor(title, true);
}

void SearchWidget::updateContactsListView()
{
    // Passing false leaves a contacts list the user has opened as it is when only its data or load
    // state changes; a new search closes it.
    updateViewFor(titleOf(QStringLiteral("contacts")), false);
}

void SearchWidget::slot_moreButtonClicked_searchListView(QString title, bool isOpen)
{
    qDebug() << "SearchWidget::slot_moreButtonClicked_searchListView()---------" << title << isOpen;
    SearchListView *view = m_views.value(title);
    QListWidgetItem *item = view ? itemOfView(view) : nullptr;
    if (!view || !item)
        return;
    if (isOpen)
        splitView(title, view);
    else
        collapsedSizing(view);
    item->setSizeHint(QSize(int(258 * m_ratio), view->viewHeight() + 10));
}

void SearchWidget::slot_itemClicked_searchListView(QString title, int index)
{
    qDebug() << "SearchWidget::slot_itemClicked_searchListView"
             << "title, index---" << title << index;
    SearchFilterModel *filter = m_filters.value(title);
    const int position = m_titles.indexOf(title);
    // Titles and keys are separate lists that may differ in length, so the position is checked
    // against the keys as well.
    if (!filter || position < 0 || position >= m_keys.size())
        return;
    SearchItem *item = filter->itemAt(index);
    if (!item)
        return;
    // For live entries the source row is the id sent out. If the first filtered row is the fifth
    // entry loaded, the click on row 0 sends "4".
    const int sourceRow = filter->mapToSource(filter->index(index, 0)).row();
    const QString key = m_keys.at(position);
    QString uniqueid;
    QString parentid;
    // Each category stores its ids in fields of its own choice. Meetings keep the conference id in
    // reference, while contacts keep the member id in starttime and their list in reference. A
    // loader that fills these fields differently breaks the ids sent from here.
    if (key == QLatin1String("meetinginfo")) {
        uniqueid = item->reference();
    } else if (key == QLatin1String("contacts")) {
        uniqueid = item->starttime();
        parentid = item->reference();
    } else if (key == QLatin1String("recordsinfo")) {
        parentid = item->reference();
        // The model row will not do, since two lists share this model. With five own records in
        // front, source row 7 is entry 2 of the shared list.
        const int position = recordIndex(parentid, item->recordId());
        // A record no longer in its list is not offered to the pages.
        if (position < 0)
            return;
        uniqueid = QString::number(position);
    } else if (key == QLatin1String("liveinfo")) {
        uniqueid = QString::number(sourceRow);
    }
    Q_EMIT itemClicked_searchListView(key, uniqueid, parentid);
}

void SearchWidget::setContactsLoading(bool loading)
{
    // Either value also wipes an earlier failure, so a failure has to be reported after this call.
    // The view follows at the next update.
    m_contactsLoading = loading;
    m_contactsLoadFailed = false;
}

void SearchWidget::setContactsLoadFailed(bool failed)
{
    m_contactsLoadFailed = failed;
    // The tip itself changes at once, but the page is switched only when updateViewFor() runs.
    if (SearchListView *contacts = view(QStringLiteral("contacts")))
        contacts->setLoadFailed(failed);
    if (failed)
        m_contactsLoadPercent = 0;
}

void SearchWidget::setContactsLoadPercent(int percent)
{
    m_contactsLoadPercent = percent;
    if (SearchListView *contacts = view(QStringLiteral("contacts")))
        contacts->setLoadPercent(percent);
}

void SearchWidget::setContactDisplaySettings(int account, int email, int duty, int phone, int other)
{
    // The slots are fixed by position; setSearchItems() reads slot 1 for email and slot 3 for
    // phone.
    m_display[0] = account;
    m_display[1] = email;
    m_display[2] = duty;
    m_display[3] = phone;
    m_display[4] = other;
}

QString SearchWidget::titleOf(const QString &key) const
{
    const int position = m_keys.indexOf(key);
    // A key that is unknown or has no title yields a null string, which callers take to mean that
    // the category is absent.
    return position >= 0 && position < m_titles.size() ? m_titles.at(position) : QString();
}

SearchListView *SearchWidget::view(const QString &key) const
{
    return m_views.value(titleOf(key));
}

SearchItemModel *SearchWidget::model(const QString &key) const
{
    return m_models.value(titleOf(key));
}

RSearchLineEdit *SearchWidget::searchLineEdit() const
{
    return m_lineEdit;
}

QListWidget *SearchWidget::listWidget() const
{
    return m_list;
}

void SearchWidget::initMeetingListData(const slothjson::PelmarkLists_t &lists)
{
    SearchItemModel *meetings = model(QStringLiteral("meetinginfo"));
    if (!meetings) {
        qDebug() << "SearchWidget::initMeetingListData failed!!!! no meetlist plugin.";
        return;
    }
    meetings->clear();
    const QString title = titleOf(QStringLiteral("meetinginfo"));
    m_meetingNumbers.clear();
    for (const slothjson::RMeetListItem_t &entry : lists.meetlists) {
        bool numeric = false;
        const qint64 confId = QString::fromStdString(entry.meetoption.confId).toLongLong(&numeric);
        // Records look up their meeting number by numeric conference id, so an id that does not
        // parse is left out. So is an empty number, and the record then shows no second line.
        if (numeric && !entry.meetoption.thirdConfId.empty())
            m_meetingNumbers.insert(confId, QString::fromStdString(entry.meetoption.thirdConfId));
        // The conference id goes into reference, from where a click sends it out.
        meetings->addItem(title, QString::fromStdString(entry.meetoption.confId), QString(),
                          QString::fromStdString(entry.meetoption.confName), QString(),
                          QString::fromStdString(entry.meetoption.thirdConfId),
                          QString::fromStdString(entry.meetingtime.starttime), 0);
    }
    // Records shown before the meetings came may now name their numbers.
    if (!m_myRecords.empty() || !m_shareRecords.empty())
        fillRecords(m_ownRecordsFirst);
}

void SearchWidget::setSearchItems(const std::map<std::string, slothjson::RMemberListNew_t> &members)
{
    const QString title = titleOf(QStringLiteral("contacts"));
    if (title.isEmpty()) {
        qDebug() << "SearchWidget::setSearchItems failed!!!! no addressbook plugin.";
        return;
    }
    // Only prepares the records. The model keeps its old rows until initContactsData_V2() hands
    // the new ones over.
    m_preparedContacts.clear();
    const QString portrait = portraitPath();
    // Both conditions must hold: an email setting of 1 with HideEmail off still shows the address.
    const bool hideEmail = (m_display[1] == 1 || m_display[1] == 2) && m_hideEmail;
    const bool hidePhone = (m_display[3] == 1 || m_display[3] == 2) && m_hidePhone;
    for (const auto &list : members) {
        for (const slothjson::RRosterMemberNew_t &member : list.second.member_list) {
            // A member marked invisible is never offered; -1 means the
            // directory did not say, which shows the member.
            if (member.options.invisible > 0)
                continue;
            auto item = std::make_shared<SearchItem>();
            item->setGroup(title);
            // List key and group id are joined by a comma: key "7" and group 12 give "7,12". A
            // click on the contact sends this as the parent id.
            item->setReference(QString::fromStdString(list.first) + QLatin1Char(',') +
                               QString::number(member.options.groupId));
            item->setIcon(portrait);
            item->setFirsttitle(QString::fromStdString(member.options.name));
            item->setSecondtitle(hideEmail ? QString()
                                           : QString::fromStdString(member.options.email));
            item->setSecondcontext(hidePhone ? QString()
                                             : QString::fromStdString(member.options.phone));
            // The id in the options wins, 0 included; only a negative one falls back to the
            // member's own id.
            item->setStarttime(
                QString::number(member.options.id >= 0 ? member.options.id : member.id));
            m_preparedContacts.append(item);
        }
    }
}

void SearchWidget::initContactsData_V2()
{
    SearchItemModel *contacts = model(QStringLiteral("contacts"));
    if (!contacts) {
        qDebug() << "SearchWidget::initContactsData failed!!!! no addressbook plugin.";
        return;
    }
    // Clearing first makes setItems() see a difference even when the same prepared records are
    // handed over again. All rows then arrive in one reset instead of one insert each.
    contacts->clear();
    rtraceLog(2, "SearchWidget::initContactsData_V2:start");
    contacts->setItems(m_preparedContacts);
    contacts->notifyLayoutChanged();
    rtraceLog(2, "SearchWidget::initContactsData_V2:end");
}

void SearchWidget::initLiveData(const slothjson::RLives_Response_t &lives)
{
    SearchItemModel *liveModel = model(QStringLiteral("liveinfo"));
    if (!liveModel) {
        qDebug() << "SearchWidget::initLiveData failed!!!! no live plugin.";
        return;
    }
    liveModel->clear();
    const QString title = titleOf(QStringLiteral("liveinfo"));
    // Row order must stay that of the response, one row per entry, because a click reports the
    // source row as the entry's id.
    for (const slothjson::RLiveOptionNew_t &live : lives.data.list) {
        liveModel->addItem(title, QString(), QString(), QString::fromStdString(live.subject),
                           QString(),
                           tr("meetingnumber: ") + QString::fromStdString(live.thirdConfId),
                           QString::fromStdString(live.startTime), 0);
    }
}

void SearchWidget::fillRecords(bool ownFirst)
{
    SearchItemModel *records = model(QStringLiteral("recordsinfo"));
    if (!records) {
        qDebug() << "SearchWidget::initRecordsData failed!!!! no live plugin.";
        return;
    }
    // Own and shared records arrive in separate responses but share one model, so each fill
    // rebuilds the rows from both stored lists.
    records->clear();
    // Remembered so that a refill caused by new meetings keeps the present order.
    m_ownRecordsFirst = ownFirst;
    const QString title = titleOf(QStringLiteral("recordsinfo"));
    auto addList = [&](const std::vector<slothjson::RRecordItem_t> &list, const QString &name) {
        for (const slothjson::RRecordItem_t &record : list) {
            // The second line is the record's meeting number when the
            // meeting list knows its conference; a subject is no number.
            const QString number = m_meetingNumbers.value(record.confId);
            // The list name goes into reference and the record id travels with the row;
            // recordIndex() needs both to find the record again after a click.
            records->addItem(title, name, QString(), QString::fromStdString(record.confName),
                             QString(),
                             number.isEmpty() ? QString() : tr("meetingnumber: ") + number,
                             QString::fromStdString(record.startTime), record.recordId);
        }
    };
    if (ownFirst) {
        addList(m_myRecords, QStringLiteral("myrecord"));
        addList(m_shareRecords, QStringLiteral("sharerecord"));
    } else {
        addList(m_shareRecords, QStringLiteral("sharerecord"));
        addList(m_myRecords, QStringLiteral("myrecord"));
    }
}

void SearchWidget::initRecordsData(const slothjson::RRecords_Response_t &records)
{
    if (!model(QStringLiteral("recordsinfo"))) {
        qDebug() << "SearchWidget::initRecordsData failed!!!! no live plugin.";
        return;
    }
    // Replaces only the user's own list. The one that has just arrived is put in front, here and
    // in initShareRecordsData().
    m_myRecords = records.data.list;
    fillRecords(true);
}

void SearchWidget::initShareRecordsData(const slothjson::RRecords_Response_t &records)
{
    if (!model(QStringLiteral("recordsinfo"))) {
        qDebug() << "SearchWidget::initRecordsData failed!!!! no live plugin.";
        return;
    }
    m_shareRecords = records.data.list;
    fillRecords(false);
}

int SearchWidget::recordIndex(const QString &listName, qint64 recordId) const
{
    const std::vector<slothjson::RRecordItem_t> *list = nullptr;
    if (listName == QLatin1String("myrecord"))
        list = &m_myRecords;
    else if (listName == QLatin1String("sharerecord"))
        list = &m_shareRecords;
    if (!list)
        return 0;
    // Searches the stored response, so the result is the position in that list whatever the filter
    // shows. With duplicate ids the first one counts.
    for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].recordId == recordId)
            return int(i);
    }
    return -1;
}

QString SearchWidget::portraitPath() const
{
    const QString skin = Lomadex::getAppUiStyleQss();
    // Pictures are chosen for exactly these two ratios, and a float holds both values exactly, so
    // plain comparison works. A ratio of 1.25 gives a null path.
    if (m_ratio == 1.5f)
        return QStringLiteral(":/search/image/%1/imageHD/portraitImage.png").arg(skin);
    if (m_ratio == 1.0f)
        return QStringLiteral(":/search/image/%1/portraitImage.png").arg(skin);
    return QString();
}

void SearchWidget::initContactsData(const std::vector<slothjson::RRoster_t> &rosters)
{
    SearchItemModel *contacts = model(QStringLiteral("contacts"));
    if (!contacts) {
        qDebug() << "SearchWidget::initContactsData failed!!!! no addressbook plugin.";
        return;
    }
    // Done before the test for an empty list, so that an empty result also removes the contacts of
    // the last load.
    contacts->clear();
    if (rosters.empty())
        return;
    rtraceLog(2, "SearchWidget::initContactsData:start");
    const QString title = titleOf(QStringLiteral("contacts"));
    for (const slothjson::RRoster_t &roster : rosters) {
        for (const slothjson::RRosterMember_t &member : roster.members) {
            // As in setSearchItems(), the member id takes the starttime place, so the click
            // handler treats both kinds of contact alike. The reference here is the roster id
            // alone, without a group.
            contacts->addItem(title, QString::fromStdString(roster.roster_options.roster_id),
                              portraitPath(), QString::fromStdString(member.options.name),
                              tr("email: ") + QString::fromStdString(member.options.email),
                              tr("phone: ") + QString::fromStdString(member.options.phone),
                              QString::fromStdString(member.member_id), 0);
        }
    }
    rtraceLog(2, "SearchWidget::initContactsData:end");
}
