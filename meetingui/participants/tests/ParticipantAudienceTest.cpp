// The webinar audience: its rows by device and id, the filter and search
// rules, the row stamp and its buttons, and the panel's audience tab.
#include "meetingui/participants/RAudienceDelegate.h"
#include "meetingui/participants/RAudienceItemWidget.h"
#include "meetingui/participants/RAudienceListWidget.h"
#include "meetingui/participants/RAudientComponent.h"
#include "meetingui/participants/RAudientWait.h"
#include "meetingui/participants/RPanelAttendeesManage.h"
#include "meetingui/participants/RParticipantComponent.h"
#include "meetingui/participants/RparticipantListWidget.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RHorizontalButtonGroup.h"
#include "platform/guikit/RTipWidget.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zq::RDaveVOView;

namespace {

// Builds one audience record for the tests below. The defaults are the "pc" device and a lowered
// hand, so a test spells these out only where they matter. Times are plain strings, and some tests
// use "1", "2" and "3" just to fix the order.
rudvane::RAudientInfo member(int id, const std::string &name, const std::string &joined,
                             const std::string &device = "pc", bool hand = false)
{
    rudvane::RAudientInfo m;
    m.userId = id;
    m.terName = name;
    m.joinTime = joined;
    m.deviceInfo = device;
    m.isHandup = hand;
    return m;
}

} // namespace

// A row is identified by device and id together, so one id may own several rows, and each removal
// must take the right one.
TEST(AudienceList, MembersAreKeptByDeviceAndId)
{
    RAudienceListWidget list(nullptr, 1.0f);
    EXPECT_EQ(list.objectName(), "RAudienceListWidget");
    list.addParticipantList(member(1, "Ann", "09:02"));
    list.addParticipantList(member(1, "Ann", "09:02"));
    EXPECT_EQ(list.rowUserIds(), QList<int>{1}) << "a second add of the same member";
    // The same id on another device is a new row, not a duplicate. With Bo at 09:01, Ann on the pc
    // at 09:02 and Ann on the phone at 09:03, the ids read 2, 1, 1.
    list.addParticipantList(member(1, "Ann", "09:03", "phone"));
    list.addParticipantList(member(2, "Bo", "09:01", "phone"));
    // Ordered by join time.
    EXPECT_EQ(list.rowUserIds(), (QList<int>{2, 1, 1}));

    // A leave names its member exactly: id 0 on the phone is nobody here.
    list.removeParticipant(member(0, "", "", "phone"));
    EXPECT_EQ(list.rowUserIds(), (QList<int>{2, 1, 1}));
    // The name and join time are left empty here, so the match rests on device and id alone. Both
    // of Ann's rows carry id 1, which is why the device of the row that stays is checked
    // afterwards.
    list.removeParticipant(member(1, "", "", "phone"));
    EXPECT_EQ(list.rowUserIds(), (QList<int>{2, 1}));
    EXPECT_EQ(list.model()->item(1)->data(RAudienceListWidget::DeviceRole).toString(), "pc");
    // Removing an id that has no row must leave the others as they are.
    list.removeParticipant(member(9, "", "", "pc"));
    EXPECT_EQ(list.rowUserIds().size(), 2);

    // Joins under a filter are placed and filtered one by one, as a full
    // refresh would have them.
    RAudienceListWidget joins(nullptr, 1.0f);
    // Filter and search are set before the first join, so each added row has to find its sorted
    // place and its own visibility without a later refresh.
    joins.setFilterType(2);
    joins.setSearchText("a");
    const struct
    {
        int id;
        const char *name, *joined;
        bool hand;
    } burst[] = {{11, "Dana", "09:05", true},
                 {12, "Abe", "09:01", true},
                 {13, "Kai", "09:03", false},
                 {14, "Rafa", "09:05", true},
                 {15, "Mia", "09:00", true}};
    for (const auto &b : burst)
        joins.addParticipantList(member(b.id, b.name, b.joined, "pc", b.hand));
    // The row ids include hidden rows. Mia (09:00), Abe (09:01) and Kai (09:03) sort by time; Dana
    // and Rafa share 09:05 and keep the order in which they were added, 11 before 14.
    EXPECT_EQ(joins.rowUserIds(), (QList<int>{15, 12, 13, 11, 14}));
    // Kai has the letter but no raised hand. Abe has the hand but only a capital A, which the
    // exact-case search under filter 2 does not match.
    EXPECT_EQ(joins.visibleUserIds(), (QList<int>{15, 11, 14})) << "raised hands with an a";
    // Clearing the search leaves the filter in force: Abe comes back, Kai stays hidden.
    joins.setSearchText("");
    EXPECT_EQ(joins.visibleUserIds(), (QList<int>{15, 12, 11, 14}));

    // A whole list skips members without a name or a join time.
    list.setParticipantList({member(5, "Eve", "10:00"), member(6, "", "10:01"),
                             member(7, "Fay", ""), member(8, "Gus", "09:59")});
    // The new list replaces the earlier rows for 1 and 2 as well, and it is sorted on the way in:
    // Gus was passed last but his 09:59 puts him before Eve at 10:00.
    EXPECT_EQ(list.rowUserIds(), (QList<int>{8, 5}));
    EXPECT_EQ(list.model()->item(0)->text(), "Gus");
    EXPECT_EQ(list.findIndexByUserId(5).data(RAudienceListWidget::JoinTimeRole).toString(),
              "10:00");
    EXPECT_FALSE(list.findIndexByUserId(6).isValid());
}

// The pointer over an audience row reaches the view, which keeps the row
// under the pointer from its moves: the row shows its buttons then.
TEST(AudienceList, ThePointerOverARowReachesTheView)
{
    RAudienceListWidget list(nullptr, 1.0f);
    list.resize(440, 300);
    list.addParticipantList(member(1, "Ann", "09:02"));
    list.addParticipantList(member(2, "Bo", "09:03"));
    list.show();
    // Wait for the window to be exposed before moving the mouse, since the row's geometry and the
    // delivery of the moves depend on a window that is really up.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list, 30000));
    QListView *view = list.listView();
    // QAbstractItemView offers a mouse move to the delegate first and emits entered only if the
    // delegate does not consume it. A delegate that returned true for moves would keep this spy
    // empty.
    QSignalSpy entered(view, &QAbstractItemView::entered);
    // visualRect answers in viewport coordinates, so the moves below go to the viewport and not to
    // the list view itself.
    const QRect row = view->visualRect(list.model()->index(1, 0));
    QTest::mouseMove(view->viewport(), row.center());
    // The second move, one pixel further on, gives the view a move inside the row besides the one
    // that brings the pointer there.
    QTest::mouseMove(view->viewport(), row.center() + QPoint(1, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !entered.isEmpty(); }, 30000))
        << "the moves over the row stop at its delegate";
    EXPECT_EQ(entered.at(0).at(0).toModelIndex().row(), 1);
}

// The rule is checked first through the static matches, then through a filled list. Filter 0
// ignores the hand and the letter case; filter 2 needs a raised hand and the exact case. So "AN"
// finds Dan under filter 0, while "an" misses Anna under filter 2, because her name starts with a
// capital A.
TEST(AudienceList, FilterAndSearchFollowTheirLetterCaseRules)
{
    const struct
    {
        const char *name;
        bool hand;
        int filter;
        const char *search;
        int shown; // -1: left as it was
    } cases[] = {
        {"Anna", false, 0, "", 1},  {"Anna", false, 0, "an", 1}, {"Dan", false, 0, "AN", 1},
        {"Anna", false, 0, "x", 0}, {"Anna", false, 2, "", 0},   {"Anna", true, 2, "", 1},
        {"Anna", true, 2, "an", 0}, {"Dan", true, 2, "an", 1},   {"Dan", false, 2, "an", 0},
        {"Dan", true, 1, "an", -1}, {"Dan", true, 7, "", -1},
    };
    for (const auto &c : cases) {
        const std::optional<bool> got =
            RAudienceListWidget::matches(c.name, c.hand, c.filter, c.search);
        // An empty optional is not the same as false: false hides the row, while an empty one
        // keeps whatever visibility the row had. Filter types 1 and 7 give the empty one.
        if (c.shown < 0)
            EXPECT_FALSE(got.has_value()) << c.name << " " << c.filter << " " << c.search;
        else
            EXPECT_EQ(got, std::optional<bool>(c.shown == 1))
                << c.name << " " << c.filter << " " << c.search;
    }

    RAudienceListWidget list(nullptr, 1.0f);
    list.setParticipantList({member(1, "Anna", "1", "pc", true), member(2, "Dan", "2", "pc", true),
                             member(3, "Cy", "3")});
    list.setSearchText("an");
    EXPECT_EQ(list.visibleUserIds(), (QList<int>{1, 2})) << "all members, any case";
    list.setFilterType(2);
    EXPECT_EQ(list.visibleUserIds(), QList<int>{2}) << "raised hands, exact case";
    // Dan was the one row left by the step before, so he is still the one showing after a type
    // that decides nothing.
    list.setFilterType(1);
    EXPECT_EQ(list.visibleUserIds(), QList<int>{2}) << "type 1 leaves the rows alone";
    list.setFilterType(2);
    list.setSearchText("");
    EXPECT_EQ(list.visibleUserIds(), (QList<int>{1, 2}));
    // The id -1 addresses every row. The filter is applied again as part of the call, so under
    // filter 2 the list empties at once.
    list.setHandUpState(-1, false);
    EXPECT_TRUE(list.visibleUserIds().isEmpty()) << "every hand lowered";
    list.setHandUpState(3, true);
    EXPECT_EQ(list.visibleUserIds(), QList<int>{3});
    // An id without a row changes no hand and no visibility.
    list.setHandUpState(42, true);
    EXPECT_EQ(list.visibleUserIds(), QList<int>{3});

    // Clearing drops the filter and the search along with the rows, so members added later are not
    // hidden by a choice made for the previous list.
    list.clearList();
    EXPECT_EQ(list.filterType(), 0);
    EXPECT_TRUE(list.searchText().isEmpty());
    EXPECT_EQ(list.model()->rowCount(), 0);
}

// One row widget goes through all the cases, as it does when a delegate stamps many rows, so every
// state must also hide what the state before it showed.
TEST(AudienceRow, TheStampShowsTheButtonsOfItsState)
{
    RAudienceItemWidget row(nullptr, 1.0f);
    const struct
    {
        bool highlighted;
        bool hand;
        // The answer flag covers the reject and agree buttons, which appear as a pair. A
        // highlighted row offers either that pair or the promotion, depending on the hand, and
        // never both.
        bool promote, answer, apply;
    } cases[] = {
        {true, true, false, true, false},
        {true, false, true, false, false},
        {false, true, false, false, true},
        {false, false, false, false, true},
    };
    for (const auto &c : cases) {
        // The data goes in before the hover state, because setHoverState gets only the highlight
        // and has to take the raised hand from what the row already holds.
        row.setAudienceData(1, c.hand, 0, "Ann");
        row.setHoverState(c.highlighted);
        row.setHoverStyle(c.highlighted);
        const std::string what =
            std::string(c.highlighted ? "highlighted" : "plain") + (c.hand ? ", hand" : "");
        // The row is never shown here, so isVisible would be false for every child. isHidden tells
        // whether the widget itself was hidden, which is what the row decides.
        EXPECT_EQ(!row.upToGuestButton()->isHidden(), c.promote) << what;
        EXPECT_EQ(!row.rejectButton()->isHidden(), c.answer) << what;
        EXPECT_EQ(!row.agreeButton()->isHidden(), c.answer) << what;
        EXPECT_EQ(!row.applyLabel()->isHidden(), c.apply) << what;
        EXPECT_EQ(row.frame()->property("CurStyle").toInt(), c.highlighted ? 1 : 0) << what;
    }
    EXPECT_TRUE(row.dropButton()->isHidden()) << "never again after a plain row";
    EXPECT_EQ(row.upToGuestButton()->text(), QString::fromUtf8("升为嘉宾"));

    // Sixty wide letters are sure to exceed the name column, so the text must be cut and end in
    // the ellipsis character U+2026. The width is then measured with the label's own font.
    const QString longName(60, QLatin1Char('W'));
    row.setAudienceData(1, false, 0, longName);
    EXPECT_TRUE(row.nameLabel()->text().endsWith(QChar(0x2026)));
    EXPECT_LE(QFontMetrics(row.nameLabel()->font()).horizontalAdvance(row.nameLabel()->text()),
              RAudienceItemWidget::kNameWidth);
    row.setAudienceData(1, false, 0, "<b>Eve</b>");
    // Plain text keeps a name that contains markup literal; with automatic detection QLabel could
    // render it as rich text.
    EXPECT_EQ(row.nameLabel()->textFormat(), Qt::PlainText);
}

// The delegate's editorEvent is called directly, with points taken from its own row widget, so
// painted places and pressed places are held together without showing a view.
TEST(AudienceRow, PressesOnThePaintedButtonsBecomeRequests)
{
    for (float ratio : {1.0f, 1.5f}) {
        QStandardItemModel model;
        RAudienceDelegate delegate(&model, nullptr, ratio);
        auto *plain = new QStandardItem("Ann");
        // Ann's item gets no hand role at all. The missing value reads as false, so her row counts
        // as one with a lowered hand.
        plain->setData(1, RAudienceListWidget::UserIdRole);
        auto *hand = new QStandardItem("Bo");
        hand->setData(2, RAudienceListWidget::UserIdRole);
        hand->setData(true, RAudienceListWidget::HandUpRole);
        // From here the model owns both items.
        model.appendRow(plain);
        model.appendRow(hand);
        QStyleOptionViewItem option;
        // The row starts one row height down, at 56 or at 84 for ratio 1.5. Button areas are local
        // to the row, so a delegate that did not take the row's offset into account would miss
        // them.
        option.rect = QRect(0, int(56 * ratio), int(440 * ratio), int(56 * ratio));
        EXPECT_EQ(delegate.sizeHint(option, model.index(0, 0)).height(), int(56 * ratio));

        QSignalSpy accept(&delegate, &RAudienceDelegate::signal_acceptButtonClicked);
        QSignalSpy reject(&delegate, &RAudienceDelegate::signal_rejectButtonClicked);
        std::vector<std::pair<int, std::string>> promoted;
        // A lambda receives the std::string with its type, whereas a QSignalSpy would need it as a
        // known metatype to record it.
        QObject::connect(&delegate, &RAudienceDelegate::signal_upGuestButtonClicked, &delegate,
                         [&](int id, std::string name) { promoted.emplace_back(id, name); });
        const auto press = [&](const QModelIndex &index, QPoint at,
                               QEvent::Type type = QEvent::MouseButtonPress) {
            QMouseEvent e(type, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            return delegate.editorEvent(&e, &model, option, index);
        };
        // Turns a button area local to the row into a point in the view coordinates that the mouse
        // event carries.
        const auto centre = [&](QRect r) { return r.translated(option.rect.topLeft()).center(); };

        // Bo's hand is up: his row offers refuse and agree.
        RAudienceItemWidget *row = delegate.rowWidget();
        // The widget is given the data, size and highlight of the row about to be pressed, because
        // the button areas exist only for a laid out row in the matching state.
        row->setAudienceData(2, true, 0, "Bo");
        row->resize(option.rect.size());
        row->setHoverState(true);
        const QPoint agreeAt = centre(row->agreeToGuestRect());
        const QPoint rejectAt = centre(row->rejectToGuestRect());
        // An empty area would still yield a centre point, and the presses would then fail for a
        // reason hard to see.
        ASSERT_TRUE(row->agreeToGuestRect().isValid() && !row->agreeToGuestRect().isEmpty());
        EXPECT_TRUE(press(model.index(1, 0), agreeAt));
        EXPECT_TRUE(press(model.index(1, 0), rejectAt));
        // The release on the agree button and the press in the row's corner are both consumed, yet
        // neither sends a request. That is why each count below stays at 1.
        EXPECT_TRUE(press(model.index(1, 0), agreeAt, QEvent::MouseButtonRelease));
        EXPECT_TRUE(press(model.index(1, 0), option.rect.topLeft() + QPoint(5, 5)));
        ASSERT_EQ(accept.count(), 1) << ratio;
        EXPECT_EQ(accept.at(0).at(0).toInt(), 2);
        ASSERT_EQ(reject.count(), 1) << ratio;
        EXPECT_TRUE(promoted.empty());

        // Ann's is not: the same places promote her only where her button is.
        row->setAudienceData(1, false, 0, "Ann");
        row->setHoverState(true);
        const QPoint promoteAt = centre(row->upToGuestRect());
        EXPECT_TRUE(press(model.index(0, 0), promoteAt));
        ASSERT_EQ(promoted.size(), 1u) << ratio;
        EXPECT_EQ(promoted[0], std::make_pair(1, std::string("Ann")));
        // Still the one from Bo: a press on Ann's promotion must not count as an acceptance.
        EXPECT_EQ(accept.count(), 1);
    }
}

namespace {

// A panel with the presenter's side played by lambdas. The panel asks through bool references and
// reads the answer as soon as the emit returns, which works because the connections are direct.
// The lambdas hold this, so an object of this type must stay where it was built.
struct AudiencePanel
{
    AudiencePanel()
    {
        QObject::connect(&panel, &RPanelAttendeesManage::signal_getIsChairOrCoHost, &panel,
                         [this](bool &allowed) { allowed = control; });
        QObject::connect(&panel, &RPanelAttendeesManage::signal_upToRoomRsp, &panel,
                         [this](int id, bool &ok) {
                             promoted.push_back(id);
                             ok = answer;
                         });
        QObject::connect(&panel, &RPanelAttendeesManage::signal_upToGuestRsp, &panel,
                         [this](int id, bool accept, bool &ok) {
                             answered.emplace_back(id, accept);
                             ok = answer;
                         });
        RPanelConfState state;
        state.bMaster = true;
        state.bAudienceMode = true;
        state.iUserId = 1;
        panel.setConfState(state);
    }
    RPanelAttendeesManage panel{nullptr, 1.0f};
    // The reply to the panel's question about the chair or co-host role.
    bool control = true;
    // The reply to a promotion or an answer: whether the request went out. The ids are recorded in
    // either case, so a test can tell a request that failed from one never sent.
    bool answer = true;
    std::vector<int> promoted;
    std::vector<std::pair<int, bool>> answered;
};

} // namespace

TEST(AudienceTab, TheChairSeesTheAudienceTabOnlyInAudienceMode)
{
    AudiencePanel p;
    RHorizontalButtonGroup *tabs = p.panel.tabs();
    EXPECT_TRUE(tabs->isButtonVisible(RPanelAttendeesManage::eTab_Audience));
    EXPECT_FALSE(tabs->isButtonVisible(RPanelAttendeesManage::eTab_Wait));
    // The audience tab is made current first, so that losing the role further down also has to
    // move the panel off a tab that disappears.
    p.panel.selectTab(RPanelAttendeesManage::eTab_Audience);
    EXPECT_EQ(p.panel.currentTab(), int(RPanelAttendeesManage::eTab_Audience));
    EXPECT_TRUE(p.panel.audienceList()->isVisibleTo(&p.panel));
    EXPECT_FALSE(p.panel.participantList()->isVisibleTo(&p.panel));

    // A participant loses the tab and is put back on the attendees.
    RPanelConfState plain = p.panel.confState();
    plain.bMaster = false;
    p.panel.setConfState(plain);
    EXPECT_FALSE(tabs->isButtonVisible(RPanelAttendeesManage::eTab_Audience));
    EXPECT_EQ(p.panel.currentTab(), int(RPanelAttendeesManage::eTab_Attendee));
    EXPECT_TRUE(p.panel.participantList()->isVisibleTo(&p.panel));
    // Selecting a tab that is hidden is ignored; the attendees stay current.
    p.panel.selectTab(RPanelAttendeesManage::eTab_Audience);
    EXPECT_EQ(p.panel.currentTab(), int(RPanelAttendeesManage::eTab_Attendee));

    // A chair outside audience mode has no audience tab either.
    plain.bMaster = true;
    // The chair's role is restored and only the mode is off, which shows that neither condition is
    // enough by itself.
    plain.bAudienceMode = false;
    p.panel.setConfState(plain);
    EXPECT_FALSE(tabs->isButtonVisible(RPanelAttendeesManage::eTab_Audience));
}

TEST(AudienceTab, SearchAndFilterReachTheAudienceWhileItsTabIsShown)
{
    AudiencePanel p;
    p.panel.setAudienceList(
        {member(1, "Anna", "1", "pc", true), member(2, "Dan", "2"), member(3, "Cy", "3")});
    // A search typed on the attendees tab is not passed on at once, but the audience picks it up
    // from the edit when its tab is selected: "an" then leaves Anna and Dan.
    p.panel.searchEdit()->setText("an");
    EXPECT_TRUE(p.panel.audienceList()->searchText().isEmpty()) << "tab 0 is current";
    p.panel.selectTab(RPanelAttendeesManage::eTab_Audience);
    EXPECT_EQ(p.panel.audienceList()->visibleUserIds(), (QList<int>{1, 2}));
    p.panel.searchEdit()->setText("D");
    EXPECT_EQ(p.panel.audienceList()->visibleUserIds(), QList<int>{2});
    p.panel.searchEdit()->clear();
    // Menu entries and filter types are numbered differently: entry 3 sets audience filter 2,
    // raised hands, and entry 0 goes back to everyone.
    p.panel.slot_onSelectMenuTriggered(3);
    EXPECT_EQ(p.panel.audienceList()->filterType(), 2);
    EXPECT_EQ(p.panel.findChild<QLabel *>("label_select")->text(), "apply");
    EXPECT_EQ(p.panel.audienceList()->visibleUserIds(), QList<int>{1});
    p.panel.slot_onSelectMenuTriggered(0);
    EXPECT_EQ(p.panel.audienceList()->visibleUserIds(), (QList<int>{1, 2, 3}));

    // Back on the attendees the label is theirs again, and the audience's
    // hand filter chosen from there leaves it alone.
    p.panel.slot_onSelectMenuTriggered(3);
    p.panel.selectTab(RPanelAttendeesManage::eTab_Attendee);
    auto *label = p.panel.findChild<QLabel *>("label_select");
    const QString attendees = label->text();
    EXPECT_NE(attendees, "apply");
    // With the attendees tab current, entry 3 must not put the audience's text on the shared
    // label.
    p.panel.slot_onSelectMenuTriggered(3);
    EXPECT_EQ(label->text(), attendees);
    p.panel.selectTab(RPanelAttendeesManage::eTab_Audience);
    EXPECT_EQ(label->text(), "apply");
}

TEST(AudienceTab, PromotionsAndAnswersLeaveAfterTheRoleCheck)
{
    AudiencePanel p;
    p.panel.setAudienceList({member(4, "Ann", "1", "pc", true), member(5, "Bo", "2")});

    // Three steps in a row: the role question, the request, and the tip only when the request
    // reports success.
    p.panel.slot_upGest(5, "<b>Bo</b>");
    ASSERT_EQ(p.promoted, std::vector<int>{5});
    EXPECT_EQ(p.panel.tipLabel()->text(), "<b>Bo</b>has become a Guest");
    EXPECT_EQ(p.panel.tipLabel()->textFormat(), Qt::PlainText);

    p.panel.slot_AudientAccept(4);
    p.panel.slot_AudientReject(4);
    ASSERT_EQ(p.answered.size(), 2u);
    EXPECT_EQ(p.answered[0], std::make_pair(4, true));
    EXPECT_EQ(p.answered[1], std::make_pair(4, false));
    EXPECT_FALSE(
        p.panel.audienceList()->findIndexByUserId(4).data(RAudienceListWidget::HandUpRole).toBool())
        << "a refused hand is lowered";

    // A refused request keeps the hand; without the role nothing leaves.
    p.panel.setAudienceApplyState(4, true);
    // The role is still there but the request now fails. It is recorded as the third answer, and
    // the hand stays up so that the chair can answer again.
    p.answer = false;
    p.panel.slot_AudientReject(4);
    EXPECT_TRUE(p.panel.audienceList()
                    ->findIndexByUserId(4)
                    .data(RAudienceListWidget::HandUpRole)
                    .toBool());
    p.control = false;
    p.panel.slot_upGest(5, "Bo");
    p.panel.slot_AudientAccept(4);
    // Nothing was added once the role was gone: one promotion, and three answers made up of one
    // acceptance and two refusals.
    EXPECT_EQ(p.promoted.size(), 1u);
    EXPECT_EQ(p.answered.size(), 3u);
}

TEST(AudienceTab, TheComponentHandsTheAudienceToThePanel)
{
    RParticipantComponent component(nullptr, 1.0f);
    component.addAudient(member(7, "Ann", "1"));
    component.addAudient(member(8, "Bo", "2", "pc", true));
    // The panel is used straight away, so the two adds must already have left one in place.
    RAudienceListWidget *list = component.existingPanel()->audienceList();
    EXPECT_EQ(list->rowUserIds(), (QList<int>{7, 8}));
    component.updateAudientHandUp(-1, false);
    EXPECT_FALSE(list->findIndexByUserId(8).data(RAudienceListWidget::HandUpRole).toBool());
    component.removeAudient(member(7, "", "", "pc"));
    EXPECT_EQ(list->rowUserIds(), QList<int>{8});
    std::list<rudvane::RAudientInfo> all{member(9, "Cy", "3")};
    component.setAudientList(all);
    EXPECT_EQ(list->rowUserIds(), QList<int>{9});
    // Without a presenter a promotion reads as not sent: no tip.
    bool ok = true;
    // The flag starts as true, so reading false afterwards proves that the component wrote the
    // answer.
    emit component.existingPanel()->signal_upToRoomRsp(9, ok);
    EXPECT_FALSE(ok);
}

namespace {

// The request button's component with everything it sends out recorded. The counters and lists let
// a test check that a click sent nothing, as well as what it sent.
struct Audient
{
    Audient()
    {
        component.signal_askForGuest.connect([this](bool ask) { asked.push_back(ask); });
        component.signal_showReconnectWidget.connect([this] { ++reconnect; });
        // Only the shown flag is kept; the window handle differs from run to run.
        component.signal_excludedWindowListChanged.connect(
            [this](HWND, bool shown) { excluded.push_back(shown); });
        // The facts are passed as functions, joining first and reconnecting second, so a test can
        // flip the fields between clicks.
        component.setMeetingFacts({[this] { return joining; }, [this] { return reconnecting; }});
    }
    // Calls the slot and not the button, so a click can be tried while the button is disabled or
    // does not exist.
    void click() { component.slot_btnUpToGuestClickd(); }

    // Declared before the component and so destroyed after it: the button's parent outlives the
    // component in the ordinary case.
    QWidget bar;
    RAudientComponent component{nullptr, 1.0f};
    std::vector<bool> asked;
    std::vector<bool> excluded;
    int reconnect = 0;
    bool joining = false;
    bool reconnecting = false;
};

} // namespace

TEST(AudienceRequest, TheButtonsStatesFollowTheRequest)
{
    Audient a;
    // Nothing to act on before the button exists.
    EXPECT_FALSE(a.component.isUpToGuestApplying());
    EXPECT_FALSE(a.component.isUpToGuestTipVisible());
    // Without a button this has to be harmless; the button created below starts in style 0
    // regardless.
    a.component.setUpToGuestState(0);
    EXPECT_EQ(a.component.getID(), 3);
    ASSERT_EQ(a.component.getHomePageButton(&a.bar), a.component.getHomePageButton(&a.bar));
    RGraphicButton *button = a.component.button();
    EXPECT_EQ(button->objectName(), "btnUpToGuest");
    EXPECT_EQ(button->accessibleName(), "m_btnUpToGuest");
    EXPECT_EQ(a.component.curStyle(), 0);
    EXPECT_EQ(a.component.requestTip()->tipInfo(), "Request to become a Panelist");

    // While the room is entered a click only asks for the reconnect page;
    // while it reconnects, nothing.
    a.joining = true;
    a.click();
    EXPECT_EQ(a.reconnect, 1);
    EXPECT_FALSE(a.component.isUpToGuestTipVisible());
    a.joining = false;
    a.reconnecting = true;
    a.click();
    EXPECT_EQ(a.reconnect, 1);
    EXPECT_FALSE(a.component.isUpToGuestTipVisible());
    a.reconnecting = false;

    // 0 -> tip -> accepted: pending (1); the next click withdraws.
    a.click();
    ASSERT_TRUE(a.component.isUpToGuestTipVisible());
    a.component.slot_onUpGuestTipAccept();
    EXPECT_EQ(a.asked, std::vector<bool>{true});
    EXPECT_EQ(a.component.curStyle(), 1);
    EXPECT_TRUE(a.component.applying());
    EXPECT_TRUE(a.component.isUpToGuestApplying());
    EXPECT_FALSE(a.component.isUpToGuestTipVisible());
    EXPECT_EQ(a.excluded, (std::vector<bool>{true, false})) << "the tip, shown and gone";
    // Withdrawing needs no tip: the click sends false directly and the style returns to 0.
    a.click();
    EXPECT_EQ(a.asked, (std::vector<bool>{true, false}));
    EXPECT_EQ(a.component.curStyle(), 0);
    EXPECT_FALSE(a.component.applying());

    // A refused tip leaves the request as it was.
    a.click();
    a.component.slot_onUpGuestTipreject();
    EXPECT_FALSE(a.component.isUpToGuestTipVisible());
    EXPECT_EQ(a.asked.size(), 2u);
    EXPECT_EQ(a.component.curStyle(), 0);

    // Disabled while pending: still applying; a reset withdraws, and the
    // button stays disabled in state 2.
    a.click();
    a.component.slot_onUpGuestTipAccept();
    // Disabling changes what the button shows but not the request. applying() keeps telling of the
    // request, while isUpToGuestApplying() also needs an enabled button.
    a.component.setUpToGuestEnabled(false);
    EXPECT_EQ(a.component.curStyle(), 2);
    EXPECT_TRUE(a.component.applying());
    EXPECT_FALSE(a.component.isUpToGuestApplying()) << "a disabled button applies for nothing";
    a.component.resetUpToGuestApply(true);
    EXPECT_EQ(a.asked.back(), false);
    EXPECT_FALSE(a.component.applying());
    EXPECT_EQ(a.component.curStyle(), 2);
    EXPECT_FALSE(button->isEnabled());
    a.click();
    EXPECT_FALSE(a.component.isUpToGuestTipVisible()) << "state 2 does nothing";
    a.component.resetUpToGuestApply(true);
    // The four are two rounds of asking and withdrawing: true, false, true, false. A second reset
    // must not send another false.
    EXPECT_EQ(a.asked.size(), 4u) << "nothing pending, nothing withdrawn";

    // State 0 from anywhere, without touching the enabled state; other
    // values change nothing.
    a.component.setUpToGuestState(0);
    // The style reads 1 here while the button is still disabled, and it takes the enabling below
    // to bring it to 0. The style alone is therefore no sign of a pending request; applying() is.
    EXPECT_EQ(a.component.curStyle(), 1);
    EXPECT_FALSE(button->isEnabled());
    a.component.setUpToGuestEnabled(true);
    EXPECT_EQ(a.component.curStyle(), 0);
    a.component.setUpToGuestState(7);
    EXPECT_EQ(a.component.curStyle(), 0);
}

TEST(AudienceRequest, TheWaitingPageShowsItsLine)
{
    for (float ratio : {1.0f, 1.5f}) {
        RAudientWait page(nullptr, ratio);
        EXPECT_EQ(page.objectName(), "RAudientWait");
        // The sizes scale with the ratio: 30 times 1.5 is 45, and the picture's 106 becomes 159.
        EXPECT_EQ(page.tipTopMargin(), ratio == 1.5f ? 45 : 30);
        page.setTipText("Successful application, entering the guest seat");
        // The test never calls show, yet the page must be visible once it has its text.
        EXPECT_TRUE(page.isVisible());
        EXPECT_EQ(page.tipLabel()->text(), "Successful application, entering the guest seat");
        EXPECT_EQ(page.tipLabel()->textFormat(), Qt::PlainText);
        EXPECT_EQ(page.pictureLabel()->objectName(), "audientwaitlabel");
        EXPECT_EQ(page.pictureLabel()->width(), ratio == 1.5f ? 159 : 106);
    }
}

TEST(AudienceRequest, TheButtonsMarginsFollowTheRatio)
{
    QWidget bar;
    RAudientComponent hd(nullptr, 1.5f);
    auto *button = static_cast<RGraphicButton *>(hd.getHomePageButton(&bar));
    // The frame is looked up by its object name, so renaming it in the button breaks this test.
    auto *frame = button->findChild<QWidget *>("frame");
    ASSERT_NE(frame, nullptr);
    QLayout *layout = frame->layout();
    ASSERT_NE(layout, nullptr);
    const QMargins m = layout->contentsMargins();
    EXPECT_EQ(m.top(), 6);
    EXPECT_EQ(m.bottom(), 6);
}

TEST(AudienceRequest, TheButtonGoneWithItsBarIsNotTouched)
{
    Audient a;
    // Made on the heap so that it can be deleted in the middle of the test. A QWidget deletes its
    // children, so the button goes with it while the component lives on.
    auto *bar = new QWidget;
    a.component.getHomePageButton(bar);
    ASSERT_NE(a.component.button(), nullptr);
    // The control bar goes before the component (the window closes first).
    delete bar;
    EXPECT_EQ(a.component.button(), nullptr) << "the component kept a freed button";
    // Late answers from the presenters find no button and change nothing.
    a.component.setUpToGuestEnabled(true);
    a.component.setUpToGuestState(0);
    a.component.resetUpToGuestApply(true);
    a.click();
    EXPECT_FALSE(a.component.isUpToGuestApplying());
    // With no button the style is -1, which keeps it apart from the idle style 0.
    EXPECT_EQ(a.component.curStyle(), -1);
    EXPECT_TRUE(a.asked.empty());
    // A new bar gets a new button; the request tip stays the one it was.
    RTipWidget *tip = a.component.requestTip();
    // Declared after the component's holder, so this bar too is destroyed first when the test
    // ends.
    QWidget second;
    ASSERT_NE(a.component.getHomePageButton(&second), nullptr);
    EXPECT_EQ(a.component.requestTip(), tip);
    // The replacement has to work in full: this click opens the tip, whereas the one without a
    // button did nothing.
    a.click();
    EXPECT_TRUE(a.component.isUpToGuestTipVisible());
}
