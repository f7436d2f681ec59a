// Bursts of joins and leaves, as the room reports them together, from the
// room adapter through the real presenters into the real views: every
// member once, in the order one report at a time gives, and the burst's new
// rows put in together.
#include "meetingui/chat/GIRChatMainWidget.h"
#include "meetingui/chat/RChatComponent.h"
#include "meetingui/chat/RRtcChatListView.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/participants/RPanelAttendeesManage.h"
#include "meetingui/participants/RParticipantComponent.h"
#include "meetingui/participants/RparticipantListWidget.h"
#include "meetingui/presenters/RChatBusiness.h"
#include "meetingui/presenters/RParticipantBusiness.h"
#include "meetingui/presenters/tests/RenderFakes.h"
#include "platform/guikit/GIRLineEdit.h"

#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace Zq::RDaveVOPresenter;
using Zq::RDaveVOView::RChatComponent;
using Zq::RDaveVOView::RParticipantComponent;

namespace {

// One report of a burst: a member joins (again) under a name, or leaves.
struct Report
{
    enum { Join, Leave } what;
    int id;
    const char *name = "";
};

// The names the rows show from the top, each marked online (+) or not (-).
std::string shownRows(const QAbstractItemModel *model)
{
    QStringList rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex at = model->index(r, 0);
        rows << at.data().toString() + (at.data(MemberOnlineRole).toBool() ? "+" : "-");
    }
    return rows.join(", ").toStdString();
}

// The chat member list as one report at a time leaves it: a new member
// after the online members, the list sorted (stable, online first) after
// every change of a member's mark.
class OneAtATime
{
public:
    void apply(const Report &report)
    {
        QStandardItem *row = rowOf(report.id);
        if (report.what == Report::Join && !row) {
            row = new QStandardItem(QString::fromLatin1(report.name));
            row->setData(report.id, MemberSuidRole);
            row->setData(true, MemberOnlineRole);
            int online = 0;
            while (online < m_rows.rowCount() &&
                   m_rows.item(online)->data(MemberOnlineRole).toBool())
                ++online;
            m_rows.insertRow(online, row);
            return;
        }
        if (!row)
            return;
        if (report.what == Report::Join)
            row->setText(QString::fromLatin1(report.name));
        row->setData(report.what == Report::Join, MemberOnlineRole);
        m_rows.setSortRole(MemberOnlineRole);
        m_rows.sort(0, Qt::DescendingOrder);
    }
    std::string rows() const { return shownRows(&m_rows); }

private:
    QStandardItem *rowOf(int id) const
    {
        for (int r = 0; r < m_rows.rowCount(); ++r)
            if (m_rows.item(r)->data(MemberSuidRole).toInt() == id)
                return m_rows.item(r);
        return nullptr;
    }
    QStandardItemModel m_rows;
};

// The room adapter, the chat presenter and the chat component, as the
// meeting wires them.
struct ChatMeeting
{
    RRtcRoomCallBack adapter;
    RChatComponent chat;
    std::shared_ptr<Param> param = std::make_shared<Param>();
    RChatBusiness presenter;

    ChatMeeting()
    {
        param->roomCallBack = &adapter;
        param->chatView = &chat;
        presenter.init(param);
    }
    // The list as its view shows it, read past the list itself (a look
    // through the list would put a waiting burst in at once).
    QAbstractItemModel *shown() const { return chat.dialog()->memberList()->listView()->model(); }

    void report(const Report &r)
    {
        if (r.what == Report::Join) {
            RFacadeUserInfo user;
            user.userId = r.id;
            user.name = r.name;
            adapter.onUserJoinConfirm(user);
        } else {
            adapter.onUserLeaveConfirm(r.id);
        }
    }
};

TEST(RosterBurst, TheChatMemberListTakesABurstAsOneReportAtATimeWould)
{
    struct Case
    {
        const char *what;
        std::vector<std::vector<Report>> bursts;
    };
    const Case cases[] = {
        {"new members",
         {{{Report::Join, 2, "Bo"}, {Report::Join, 3, "Cy"}, {Report::Join, 4, "Di"}}}},
        {"a join, a leave and a join again of one member in one burst",
         {{{Report::Join, 2, "Bo"},
           {Report::Join, 3, "Cy"},
           {Report::Leave, 2},
           {Report::Join, 4, "Di"},
           {Report::Join, 2, "Bo again"},
           {Report::Join, 5, "Ed"}}}},
        {"the leave of a member whose row still waits",
         {{{Report::Join, 2, "Bo"},
           {Report::Join, 3, "Cy"},
           {Report::Leave, 3},
           {Report::Join, 4, "Di"}}}},
        {"a member twice in one burst",
         {{{Report::Join, 2, "Bo"}, {Report::Join, 3, "Cy"}, {Report::Join, 2, "Bob"}}}},
        {"a burst over members listed before",
         {{{Report::Join, 2, "Bo"}, {Report::Join, 3, "Cy"}, {Report::Join, 4, "Di"}},
          {{Report::Leave, 2},
           {Report::Join, 5, "Ed"},
           {Report::Join, 2, "Bo"},
           {Report::Leave, 4},
           {Report::Join, 6, "Fay"},
           {Report::Leave, 6}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ChatMeeting meeting;
        OneAtATime reference;
        std::set<int> listed;
        for (const std::vector<Report> &burst : c.bursts) {
            QSignalSpy inserted(meeting.shown(), &QAbstractItemModel::rowsInserted);
            bool onlyNewMembers = true;
            for (const Report &r : burst) {
                onlyNewMembers = onlyNewMembers && r.what == Report::Join && !listed.count(r.id);
                meeting.report(r);
                reference.apply(r);
            }
            for (const Report &r : burst)
                listed.insert(r.id);
            const std::string expected = reference.rows();
            const bool arrived =
                QTest::qWaitFor([&] { return shownRows(meeting.shown()) == expected; });
            EXPECT_TRUE(arrived);
            EXPECT_EQ(shownRows(meeting.shown()), expected);
            // Rows of new members only go in at once.
            if (onlyNewMembers) {
                EXPECT_EQ(inserted.count(), 1);
            }
        }
    }
}

// A burst under a search, with a member's conversation chosen: rows of new
// members go in among the others and a departure moves a row down, yet each
// row stays hidden or shown by its own name and the chosen row stays the
// chosen member's.
TEST(RosterBurst, TheChatMemberListKeepsItsFilterAndChoiceThroughABurst)
{
    ChatMeeting meeting;
    OneAtATime reference;
    const std::vector<Report> before = {
        {Report::Join, 2, "Ann"}, {Report::Join, 3, "Bob"}, {Report::Join, 4, "Cyd"}};
    const std::vector<Report> burst = {{Report::Leave, 2},
                                       {Report::Join, 5, "Bea"},
                                       {Report::Join, 6, "Dan"},
                                       {Report::Leave, 4},
                                       {Report::Join, 7, "Abby"}};
    for (const Report &r : before) {
        meeting.report(r);
        reference.apply(r);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownRows(meeting.shown()) == reference.rows(); }));
    GIRChatMainWidget *dialog = meeting.chat.dialog();
    RRtcChatListView *list = dialog->memberList();
    dialog->searchEdit()->setText(QStringLiteral("b"));
    list->listView()->setCurrentIndex(list->indexBySuid(3));
    ASSERT_EQ(dialog->currentChatId(), 3);

    for (const Report &r : burst) {
        meeting.report(r);
        reference.apply(r);
    }
    const std::string expected = reference.rows();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownRows(meeting.shown()) == expected; }));
    EXPECT_EQ(shownRows(meeting.shown()), expected);
    const QAbstractItemModel *shown = meeting.shown();
    for (int r = 0; r < shown->rowCount(); ++r) {
        const QString name = shown->index(r, 0).data().toString();
        EXPECT_EQ(list->listView()->isRowHidden(r),
                  !name.contains(QStringLiteral("b"), Qt::CaseInsensitive))
            << name.toStdString();
    }
    EXPECT_EQ(list->listView()->currentIndex().data(MemberSuidRole).toInt(), 3);
    EXPECT_EQ(dialog->currentChatId(), 3);
}

// The room adapter, the participant presenter and the participants panel
// over a room that holds each member's record from his join on.
struct ParticipantsMeeting
{
    RRtcRoomCallBack adapter;
    presenterfakes::FakeRoom room;
    RParticipantComponent participants{nullptr, 1.0f};
    std::shared_ptr<Param> param = std::make_shared<Param>();
    RParticipantBusiness presenter;

    ParticipantsMeeting()
    {
        room.local = 1;
        room.addUser(1, "Me");
        param->roomCallBack = &adapter;
        param->roomControlMgr = &room;
        param->participantView = &participants;
        presenter.init(param);
    }
    QAbstractItemModel *shown()
    {
        return participants.panel()->participantList()->listView()->model();
    }
    void report(const Report &r)
    {
        if (r.what == Report::Join) {
            room.addUser(r.id, r.name);
            RFacadeUserInfo user;
            user.userId = r.id;
            user.name = r.name;
            adapter.onUserJoinConfirm(user);
        } else {
            room.users.erase(r.id);
            adapter.onUserLeaveConfirm(r.id);
        }
    }
};

// The members a list shows, by id with their names, and whether any shows
// twice.
struct Listed
{
    std::map<int, std::string> members;
    bool twice = false;
    bool operator==(const Listed &o) const { return members == o.members && twice == o.twice; }
};

std::ostream &operator<<(std::ostream &out, const Listed &l)
{
    for (const auto &m : l.members)
        out << m.first << " " << m.second << "; ";
    return out << (l.twice ? "(a member twice)" : "");
}

Listed listed(const QAbstractItemModel *model)
{
    Listed l;
    for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex at = model->index(r, 0);
        l.twice = !l.members
                       .emplace(at.data(Zq::RDaveVOView::UserIdRole).toInt(),
                                at.data().toString().toStdString())
                       .second ||
                  l.twice;
    }
    return l;
}

TEST(RosterBurst, TheParticipantListTakesABurstAsOneReportAtATimeWould)
{
    const std::vector<std::vector<Report>> bursts = {
        {{Report::Join, 2, "Bo"},
         {Report::Join, 3, "Cy"},
         {Report::Leave, 2},
         {Report::Join, 4, "Di"},
         {Report::Join, 2, "Bo again"},
         {Report::Join, 5, "Ed"},
         {Report::Leave, 5}},
        {{Report::Leave, 3}, {Report::Join, 6, "Fay"}, {Report::Join, 3, "Cy"}},
    };
    ParticipantsMeeting meeting;
    Listed expected;
    for (const std::vector<Report> &burst : bursts) {
        for (const Report &r : burst) {
            meeting.report(r);
            if (r.what == Report::Join)
                expected.members[r.id] = r.name;
            else
                expected.members.erase(r.id);
        }
        const bool arrived = QTest::qWaitFor([&] { return listed(meeting.shown()) == expected; });
        EXPECT_TRUE(arrived);
        EXPECT_EQ(listed(meeting.shown()), expected);
    }
}

// A burst under a search, with a row chosen: the rows stand in the list's
// order (the name's, descending, until the room's whole list comes), each
// shown or hidden by its own name, and the chosen row is still the chosen
// member's.
TEST(RosterBurst, TheParticipantListKeepsItsOrderFilterAndChoiceThroughABurst)
{
    ParticipantsMeeting meeting;
    for (const Report &r : std::vector<Report>{
             {Report::Join, 2, "Bo"}, {Report::Join, 3, "Cy"}, {Report::Join, 4, "Dy"}})
        meeting.report(r);
    ASSERT_TRUE(QTest::qWaitFor([&] { return meeting.shown()->rowCount() == 3; }));
    Zq::RDaveVOView::RPanelAttendeesManage *panel = meeting.participants.panel();
    QListView *view = panel->participantList()->listView();
    panel->searchEdit()->setText(QStringLiteral("y"));
    view->setCurrentIndex(panel->participantList()->findIndexByUserId(3));

    const std::vector<Report> burst = {{Report::Join, 6, "Fay"}, {Report::Join, 5, "Ed"},
                                       {Report::Leave, 2},       {Report::Join, 7, "Ay"},
                                       {Report::Join, 8, "Gus"}, {Report::Join, 4, "Dyan"}};
    for (const Report &r : burst)
        meeting.report(r);
    const std::vector<std::string> expected = {"Gus", "Fay", "Ed", "Dyan", "Cy", "Ay"};
    const auto names = [&] {
        std::vector<std::string> rows;
        for (int r = 0; r < meeting.shown()->rowCount(); ++r)
            rows.push_back(meeting.shown()->index(r, 0).data().toString().toStdString());
        return rows;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return names() == expected; }));
    EXPECT_EQ(names(), expected);
    for (int r = 0; r < meeting.shown()->rowCount(); ++r) {
        const QString name = meeting.shown()->index(r, 0).data().toString();
        EXPECT_EQ(view->isRowHidden(r), !name.contains(QLatin1Char('y'))) << name.toStdString();
    }
    EXPECT_EQ(view->currentIndex().data(Zq::RDaveVOView::UserIdRole).toInt(), 3);
}

} // namespace
