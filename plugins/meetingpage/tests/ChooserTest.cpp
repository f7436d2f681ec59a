// The schedule form's chooser boxes and the page host's routing of the
// chooser's answers.
#include "plugins/meetingpage/tests/MeetingFixture.h"

#include "messages/PelmarkListDetial_t.h"
#include "messages/RParticipantsUIOption_t.h"
#include "plugins/meetingpage/pages/MeetListWidget.h"
#include "plugins/meetingpage/pages/ScheduleMeeting.h"
#include "plugins/meetingpage/schedulemeetingwgt/ParticipantClickedWgt.h"
#include "plugins/meetingpage/widgets/ScheduMeetingParticipantWgt.h"
#include "testsupport/GtestWait.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>

// The macro specialises a Qt template and so has to stand outside any namespace. It is what lets
// the tests take these records out of a spy's QVariant arguments with value<>().
Q_DECLARE_METATYPE(slothjson::RParticipants_t)
Q_DECLARE_METATYPE(slothjson::PelmarkListDetial_t)

using Pelmark::MeetListWidget;
using Pelmark::ParticipantDelegate;
using Pelmark::ScheduleMeeting;
using Pelmark::ScheduMeetingParticipantWgt;

namespace {

// A QSignalSpy can keep an argument only if its type is registered under the name used in the
// signal. The tests therefore call this before they create a spy on such a signal; calling it
// again does no harm.
void registerTypes()
{
    qRegisterMetaType<slothjson::RParticipants_t>("slothjson::RParticipants_t");
    qRegisterMetaType<slothjson::PelmarkListDetial_t>("slothjson::PelmarkListDetial_t");
}

slothjson::RParticipants_t people(std::initializer_list<std::pair<int, const char *>> list)
{
    slothjson::RParticipants_t out;
    for (const auto &entry : list) {
        slothjson::RParticipant_t p;
        p.id = entry.first;
        p.nickName = entry.second;
        out.participants.push_back(p);
    }
    return out;
}

// Reduces a list to its ids in order, so a comparison catches a missing, extra or moved entry and
// prints short numbers when it fails.
std::vector<int> ids(const slothjson::RParticipants_t &list)
{
    std::vector<int> out;
    for (const auto &p : list.participants)
        out.push_back(p.id);
    return out;
}

} // namespace

// The signal carries the full remaining list and not the entry that changed. Setting three people,
// deleting one and clearing the box therefore report 1, 2, 3, then 1, 3, then nothing.
TEST(ChooserBox, EveryChangeAnnouncesTheWholeList)
{
    registerTypes();
    ScheduMeetingParticipantWgt box;
    box.resize(560, 180);
    box.setTitle(QStringLiteral("Participant"));
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box, ::testsupport::kWaitLimitMs));
    QSignalSpy changes(&box, &ScheduMeetingParticipantWgt::signal_participantSub);
    QSignalSpy adds(&box, &ScheduMeetingParticipantWgt::signal_participantAdd);
    QTest::mouseClick(box.addButton(), Qt::LeftButton);
    EXPECT_EQ(adds.count(), 1);
    EXPECT_EQ(changes.count(), 0) << "Add only asks";

    struct Step
    {
        const char *what;
        std::vector<int> after;
    };
    box.setParticipants(people({{1, "alice"}, {2, "bob"}, {3, "carol"}}));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(ids(changes.last()[0].value<slothjson::RParticipants_t>()),
              (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(box.countText(), QStringLiteral("(3)"));
    EXPECT_TRUE(box.isParticipantChanged());

    // A press on bob's delete corner removes bob and announces the rest.
    QListView *view = box.listView();
    // The chip's rectangle comes from the view's layout, which is why the box is given a size and
    // shown before this.
    const QRect bob = view->visualRect(box.model()->index(1, 0));
    ASSERT_TRUE(bob.isValid());
    // The press alone is enough to delete, without a release. The entry goes only later from the
    // event loop, so the count is waited for and not read at once.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {},
                      ParticipantDelegate::deleteCorner(bob, 1.0f).center());
    QUENLOR_WAIT_EQ(changes.count(), 2);
    EXPECT_EQ(ids(changes.last()[0].value<slothjson::RParticipants_t>()), (std::vector<int>{1, 3}));
    // A press elsewhere on a chip deletes nothing.
    const QRect alice = view->visualRect(box.model()->index(0, 0));
    // Three pixels in from the top left lies far from the delete corner, which sits at the right
    // end of the chip.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, alice.topLeft() + QPoint(3, 3));
    // Gives a deferred removal the chance to run; without it the unchanged count would prove
    // nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.count(), 2);

    QTest::mouseClick(box.clearButton(), Qt::LeftButton);
    ASSERT_EQ(changes.count(), 3);
    EXPECT_TRUE(changes.last()[0].value<slothjson::RParticipants_t>().participants.empty());
    EXPECT_EQ(box.countText(), QStringLiteral("(0)"));

    // A stored meeting's list is shown without being announced.
    box.setParticipantChanged(false);
    // Loading differs from setting in two ways: it sends no signal and leaves the changed flag
    // alone. The flag is cleared just before, because the earlier steps had raised it.
    box.loadParticipants(people({{9, "zed"}}));
    EXPECT_EQ(changes.count(), 3);
    EXPECT_FALSE(box.isParticipantChanged());
    EXPECT_EQ(box.countText(), QStringLiteral("(1)"));
    EXPECT_EQ(box.model()->participantAt(5).id, 0) << "out of range is a default entry";
}

// The removal runs after the press; a list replaced or cleared in between
// keeps every entry it was given.
TEST(ChooserBox, APressOnARowThatWentAwayDeletesNoOne)
{
    registerTypes();
    struct Case
    {
        const char *what;
        bool replace; // a new list; otherwise the box is cleared and refilled
    };
    for (const Case &c : {Case{"replaced", true}, Case{"cleared and refilled", false}}) {
        SCOPED_TRACE(c.what);
        ScheduMeetingParticipantWgt box;
        box.resize(560, 180);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box, ::testsupport::kWaitLimitMs));
        // Bob is in row 1, and after the swap zed has that row. A removal that remembered only the
        // row number would delete zed, leaving 7 instead of 7, 8.
        box.setParticipants(people({{1, "alice"}, {2, "bob"}, {3, "carol"}}));
        QListView *view = box.listView();
        const QRect bob = view->visualRect(box.model()->index(1, 0));
        ASSERT_TRUE(bob.isValid());
        QTest::mousePress(view->viewport(), Qt::LeftButton, {},
                          ParticipantDelegate::deleteCorner(bob, 1.0f).center());
        // No events are processed between the press and this swap, so the removal is still waiting
        // when the list is exchanged.
        if (c.replace) {
            box.setParticipants(people({{7, "ygritte"}, {8, "zed"}}));
        } else {
            box.slot_clearClicked();
            box.loadParticipants(people({{7, "ygritte"}, {8, "zed"}}));
        }
        // Created after the swap, whose own announcement would otherwise be counted. Only the late
        // removal could still add one.
        QSignalSpy changes(&box, &ScheduMeetingParticipantWgt::signal_participantSub);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(ids(box.participants()), (std::vector<int>{7, 8}));
        EXPECT_EQ(changes.count(), 0);
        EXPECT_EQ(box.countText(), QStringLiteral("(2)"));
    }
}

// The square ends flush with the right edge of the chip: 100 + 120 - 20 = 200, and with the large
// size 100 + 120 - 30 = 190. The size does not grow smoothly with the ratio, as 1.25 still gives
// 20 and not 25.
TEST(ChooserBox, TheDeleteCornerIs20Or30Pixels)
{
    const QRect rect(100, 40, 120, 40);
    EXPECT_EQ(ParticipantDelegate::deleteCorner(rect, 1.0f), QRect(200, 40, 20, 20));
    EXPECT_EQ(ParticipantDelegate::deleteCorner(rect, 1.5f), QRect(190, 40, 30, 30));
    EXPECT_EQ(ParticipantDelegate::deleteCorner(rect, 1.25f), QRect(200, 40, 20, 20));
}

class ChooserHostTest : public ::testing::Test, public MeetingPage
{
protected:
    // Plays the chooser's reply on the bus. The pair of numbers decides the target: call 1 is the
    // schedule page and 2 the edit form of the list page, while kind 2 is the participant box and
    // 1 the location box.
    void answer(int call, int kind, const slothjson::RParticipants_t &chosen)
    {
        slothjson::RParticipantsUIOption_t record;
        record.invitationuioption_t.callinvitation = call;
        record.invitationuioption_t.parorter = kind;
        record.rparticipants_t = chosen;
        bus.push("conferences:schedulemeeting:addressbook", json(record), "app", 0);
    }
};

TEST_F(ChooserHostTest, AnswersGoToTheFormAndBoxThatAsked)
{
    build();
    // The page is looked up by its key, so the spelling must match the entry in navigationKeys
    // exactly; indexOf gives -1 otherwise.
    page->slot_listWidgetItemClicked(
        page->navigationKeys().indexOf(QStringLiteral("Schedult meeting")));
    ScheduleMeeting *form = page->schedulePage();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(page->listPage(), nullptr);
    ScheduleMeeting *edit = page->listPage()->editWidget();
    ASSERT_NE(edit, nullptr);

    struct Case
    {
        int call, kind;
        ScheduleMeeting *form;
        bool participants;
    };
    const Case cases[] = {
        {1, 2, form, true}, {1, 1, form, false}, {2, 2, edit, true}, {2, 1, edit, false}};
    int id = 100;
    for (const Case &c : cases) {
        // Each case sends its own id, 101 to 104, so an answer that lands in the wrong box shows
        // up as a wrong number.
        ++id;
        answer(c.call, c.kind, people({{id, "someone"}}));
        const auto shown = c.participants ? c.form->participantBox()->participants()
                                          : c.form->locationBox()->participants();
        EXPECT_EQ(ids(shown), (std::vector<int>{id})) << c.call << "," << c.kind;
        // The box shows one list and the form commits another, so an answer has to reach both.
        // Updating only the box would show people who are then left out of the meeting.
        const auto kept = c.participants ? c.form->participantMembers() : c.form->locationMembers();
        EXPECT_EQ(ids(kept), (std::vector<int>{id})) << "the list to commit";
    }
    // Other pairs are nobody's.
    answer(3, 2, people({{7, "x"}}));
    answer(1, 3, people({{8, "y"}}));
    EXPECT_EQ(ids(form->participantBox()->participants()), (std::vector<int>{101}));
    EXPECT_EQ(ids(form->locationBox()->participants()), (std::vector<int>{102}));

    // The list commits with the meeting.
    registerTypes();
    QSignalSpy commits(form, &ScheduleMeeting::signal_schedulemeetingcommit);
    form->subjectEdit()->setText(QStringLiteral("Planning"));
    ASSERT_TRUE(form->commit(QDateTime::currentDateTime().addSecs(-3600)));
    ASSERT_EQ(commits.count(), 1);
    const auto detail = commits[0][0].value<slothjson::PelmarkListDetial_t>();
    // In the committed record the participants travel in termit and the locations in room.
    EXPECT_EQ(ids(detail.termit), (std::vector<int>{101}));
    EXPECT_EQ(ids(detail.room), (std::vector<int>{102}));

    // The chooser is asked with the host's copy of that list.
    bus.push("conferences:schedulemeeting:invate:roster:finished", "");
    QTest::mouseClick(form->participantBox()->addButton(), Qt::LeftButton);
    const auto asked = bus.sentTo("conferences:schedulemeeting:addressbook:show");
    ASSERT_FALSE(asked.empty());
    slothjson::RParticipantsUIOption_t request;
    ASSERT_TRUE(slothjson::load_from_string(asked.back().data, request));
    // The request carries the list chosen so far, so that the chooser can start from it; kind 2
    // says that the participant box asked.
    EXPECT_EQ(ids(request.rparticipants_t), (std::vector<int>{101}));
    EXPECT_EQ(request.invitationuioption_t.parorter, 2);

    // Logging out forgets the chosen lists.
    bus.push("homepage:quit", "{}");
    EXPECT_TRUE(form->participantBox()->participants().participants.empty());
    // The earlier request with id 101 is still in the bus's record. Counting first makes sure that
    // the last entry read below comes from the new click.
    const size_t before = bus.sentTo("conferences:schedulemeeting:addressbook:show").size();
    bus.push("conferences:schedulemeeting:invate:roster:finished", "");
    QTest::mouseClick(form->participantBox()->addButton(), Qt::LeftButton);
    ASSERT_EQ(bus.sentTo("conferences:schedulemeeting:addressbook:show").size(), before + 1);
    slothjson::RParticipantsUIOption_t afterQuit;
    ASSERT_TRUE(slothjson::load_from_string(
        bus.sentTo("conferences:schedulemeeting:addressbook:show").back().data, afterQuit));
    // The host keeps its own copy of the list, so an empty box is not enough: the next request
    // must be empty too.
    EXPECT_TRUE(afterQuit.rparticipants_t.participants.empty());
}

TEST_F(ChooserHostTest, AContactFromTheAddressBookBecomesTheParticipant)
{
    build();
    slothjson::RParticipant_t carol;
    carol.id = 1003;
    carol.nickName = "Carol";
    // The message brings a single contact and not a list, and no menu entry is clicked before it.
    // The page must exist afterwards, with the contact both in the box and in the list to commit.
    bus.push("show:scheduleMeetingpage", json(carol), "homepageplugin", 1);
    ASSERT_NE(page->schedulePage(), nullptr);
    EXPECT_EQ(ids(page->schedulePage()->participantBox()->participants()),
              (std::vector<int>{1003}));
    EXPECT_EQ(ids(page->schedulePage()->participantMembers()), (std::vector<int>{1003}));
}
