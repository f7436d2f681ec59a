/*
 * Checks the view interfaces as a group, using mocks in place of real panels. One table drives an
 * operation per interface and reads back what the mock recorded; further tests create views by
 * name through the factory and cast them, inspect the Qt meta object of the screen signals, and
 * emit signals the way views do to see what the slots return or fill in. The last test pins
 * enumerator values. The two registrations at the top must exist before the factory test asks for
 * those names.
 */
#include "qtcore/reflect/RReflectFactory.h"
#include "qtcore/reflect/Reflector.h"
#include "qtcore/views/QZuvidScreenSignals.h"
#include "qtcore/views/tests/ViewMocks.h"

#include <boost/optional/optional_io.hpp>

#include <QMetaMethod>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Returns an owning raw pointer as the reflection base; the test that asks the factory for it
// takes over deletion.
RReflectBase *makeChatView()
{
    return new MockChatView;
}
RReflectBase *makeMainWindow()
{
    return new MockMainWindowView;
}
// These run during static initialisation, and their names must equal the strings passed to
// getObject in the factory test.
const Reflector registerChatView("ViewsTestChatView", &makeChatView);
const Reflector registerMainWindow("ViewsTestMainWindow", &makeMainWindow);

// Every interface has a mock that implements all its operations; each is a
// view, and an operation called through the interface reaches the mock.
TEST(ViewInterfacesTest, EveryInterfaceIsAViewAndDispatchesToItsImplementation)
{
    // One row pairs a mock with a call and the operation name the mock is expected to record.
    struct Case
    {
        std::unique_ptr<RIView> view;
        // The lambdas use their dynamic_cast result unchecked, so a row must pair the call with a
        // mock of that same interface; a mismatch would dereference null.
        std::function<void(RIView *)> call;
        const char *operation;
    };
    // Rows own a unique_ptr and can only be moved, so they are pushed one at a time; a braced
    // vector initializer would need to copy them.
    std::vector<Case> cases;
    cases.push_back({std::make_unique<MockRenderView>(),
                     [](RIView *v) { dynamic_cast<RIRenderView *>(v)->rtc_show(1, 2, 3, 4); },
                     "rtc_show"});
    cases.push_back({std::make_unique<MockMainRenderView>(),
                     [](RIView *v) { dynamic_cast<RIMainRenderView *>(v)->renderView(); },
                     "renderView"});
    // The operation name must be spelled exactly as the mock records it, including the unusual
    // "Cout".
    cases.push_back({std::make_unique<MockSmallVideoView>(),
                     [](RIView *v) { dynamic_cast<RISmallVideoView *>(v)->updateRectCout(2); },
                     "updateRectCout"});
    cases.push_back(
        {std::make_unique<MockVideoView>(),
         [](RIView *v) { dynamic_cast<RIVideoView *>(v)->setCameraState(zqview::eCamera_On); },
         "setCameraState"});
    cases.push_back({std::make_unique<MockAudioView>(),
                     [](RIView *v) { dynamic_cast<RIAudioView *>(v)->changeMeetSkin(); },
                     "changeMeetSkin"});
    cases.push_back({std::make_unique<MockAudioSwitchView>(),
                     [](RIView *v) { dynamic_cast<RIAudioSwitchView *>(v)->clickAudioSwitch(); },
                     "clickAudioSwitch"});
    cases.push_back({std::make_unique<MockHnadupView>(),
                     [](RIView *v) { dynamic_cast<RIHnadupView *>(v)->onRollCall(true); },
                     "onRollCall"});
    cases.push_back({std::make_unique<MockMainWindowView>(),
                     [](RIView *v) {
                         auto *w = dynamic_cast<RIMainWindowView *>(v);
                         // Called first to show that an operation inherited from RIRenderView is
                         // reachable here; the next call must replace it as the last one recorded.
                         w->rtc_update(); // an inherited render operation first
                         w->setChangeMeetSkin();
                     },
                     "setChangeMeetSkin"});
    cases.push_back({std::make_unique<MockMeetingShareControlView>(),
                     [](RIView *v) {
                         dynamic_cast<RIMeetingShareControlView *>(v)->updateRoomReConnectConfirm(
                             2);
                     },
                     "updateRoomReConnectConfirm"});
    cases.push_back({std::make_unique<MockMeetingShareView>(),
                     [](RIView *v) {
                         // Inside this lambda buffer is still an array, so sizeof yields its full
                         // 16 bytes rather than a pointer size.
                         char buffer[16];
                         dynamic_cast<RIMeetingShareView *>(v)->onNeedAudioData(buffer,
                                                                                sizeof buffer);
                     },
                     "onNeedAudioData"});
    cases.push_back({std::make_unique<MockParticipantView>(),
                     [](RIView *v) { dynamic_cast<RIParticipantView *>(v)->changeMeetSkin(); },
                     "changeMeetSkin"});
    cases.push_back({std::make_unique<MockModeratorManageView>(),
                     [](RIView *v) {
                         // The moderator view takes its button identifier from the share-control
                         // interface, so the two interfaces have to agree on that enumeration.
                         dynamic_cast<RIModeratorManageView *>(v)->clickMenuButton(
                             RIMeetingShareControlView::eShareControl_Live);
                     },
                     "clickMenuButton"});
    // The return value is dropped, since the row tests only that the call reaches the mock.
    cases.push_back({std::make_unique<MockAudientView>(),
                     [](RIView *v) { dynamic_cast<RIAudientView *>(v)->isUpToGuestApplying(); },
                     "isUpToGuestApplying"});
    cases.push_back({std::make_unique<MockDeviceSettingView>(),
                     [](RIView *v) { dynamic_cast<RIDeviceSettingView *>(v)->onRoomLeft(); },
                     "onRoomLeft"});
    cases.push_back({std::make_unique<MockLayoutView>(),
                     [](RIView *v) { dynamic_cast<RILayoutView *>(v)->setChangeMeetSkin(); },
                     "setChangeMeetSkin"});
    cases.push_back({std::make_unique<MockRecordView>(),
                     [](RIView *v) { dynamic_cast<RIRecordView *>(v)->showRecordingNotice(); },
                     "showRecordingNotice"});
    cases.push_back({std::make_unique<MockChatView>(),
                     [](RIView *v) { dynamic_cast<RIChatView *>(v)->onRecvIMMessage(3, "{}"); },
                     "onRecvIMMessage"});
    cases.push_back(
        {std::make_unique<MockRealtimesubtitleView>(),
         [](RIView *v) { dynamic_cast<RIRealtimesubtitleView *>(v)->updateSubtitleForCoHost(); },
         "updateSubtitleForCoHost"});
    cases.push_back({std::make_unique<MockSignView>(),
                     [](RIView *v) { dynamic_cast<RISignView *>(v)->showSignWidget(); },
                     "showSignWidget"});
    cases.push_back({std::make_unique<MockVoteView>(),
                     [](RIView *v) { dynamic_cast<RIVoteView *>(v)->hideVoteWidget(); },
                     "hideVoteWidget"});
    cases.push_back({std::make_unique<MockStaticspageView>(),
                     [](RIView *v) { dynamic_cast<RIStaticspageView *>(v)->setChangeMeetSkin(); },
                     "setChangeMeetSkin"});
    cases.push_back({std::make_unique<MockInviteView>(),
                     [](RIView *v) { dynamic_cast<RIInviteView *>(v)->updateInviteForCoHost(); },
                     "updateInviteForCoHost"});

    // Iterates by reference because a Case cannot be copied.
    for (Case &c : cases) {
        // Adds the operation name to failure messages, since the checks in the loop share the same
        // source lines for all rows.
        SCOPED_TRACE(c.operation);
        ASSERT_NE(c.view, nullptr);
        // Passes the base pointer, so the call has to travel through the interface's virtual
        // dispatch to be recorded.
        c.call(c.view.get());
        // A cross-cast from the view side of the mock to its recorder side; it depends on the
        // mock's runtime type and gives null if the mock has no recorder base.
        auto *mock = dynamic_cast<MockRecorder *>(c.view.get());
        ASSERT_NE(mock, nullptr);
        EXPECT_EQ(mock->last, c.operation);
        // A lower bound rather than exactly 1, because the main-window row makes two calls.
        EXPECT_GE(mock->calls, 1);
    }
    // Kept out of the table because there is no operation of its own to dispatch.
    MockApplicationView application; // nothing beyond RIView
    // Built directly rather than by the factory, so no class name has been assigned.
    EXPECT_TRUE(application.getClassName().empty());
}

// The meeting engine creates components by name and casts them to their
// interface across the library boundary.
TEST(ViewInterfacesTest, ComponentsCreatedByNameCastToTheirInterfaces)
{
    // Deleting through the reflection base is valid because its destructor is virtual, as the
    // override in RIView shows.
    std::unique_ptr<RReflectBase> chat(
        RReflectFactory::getInstance().getObject("ViewsTestChatView"));
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->getClassName(), "ViewsTestChatView");
    EXPECT_NE(dynamic_cast<RIChatView *>(chat.get()), nullptr);
    // The negative case: a chat view asked for the wrong interface gives null instead of a misused
    // pointer.
    EXPECT_EQ(dynamic_cast<RIMainWindowView *>(chat.get()), nullptr);

    std::unique_ptr<RReflectBase> window(
        RReflectFactory::getInstance().getObject("ViewsTestMainWindow"));
    ASSERT_NE(window, nullptr);
    auto *main = dynamic_cast<RIMainWindowView *>(window.get());
    ASSERT_NE(main, nullptr);
    // An implicit upcast, so the test also fails to compile if the main window stops being a
    // render view.
    RIRenderView *render = main;
    // The mock has no renderer, and null is the interface's way of saying so.
    EXPECT_EQ(render->render(), nullptr);
    // Going down from the reflection base and up from the main window must meet at the same RIView
    // subobject. With two RIView bases the static_cast would be ambiguous and not compile.
    EXPECT_EQ(dynamic_cast<RIView *>(window.get()), static_cast<RIView *>(main));
}

// Receivers connect to the screen signals by signature text, so the meta
// object's signatures and their order are the contract.
TEST(ViewInterfacesTest, ScreenSignalsMetaObjectSignaturesInOrder)
{
    // The static meta object is enough to read the signatures; no instance is needed yet.
    const QMetaObject &mo = QZuvidScreenSignals::staticMetaObject;
    EXPECT_STREQ(mo.className(), "QZuvidScreenSignals");
    // Written in Qt's normalised form, without parameter names or a space after the comma. The
    // spelling "Visble" is part of the signature and must match letter for letter.
    const char *expected[] = {"signal_sizeChanged(int,int)", "signal_closeBtnClicked()",
                              "signal_itemFixedSize(int,int)", "signal_setWidgetVisble(bool)"};
    // methodCount includes methods inherited from the base classes and methodOffset is how many
    // those are, so the difference is the class's own 4. It is an ASSERT because the loop relies
    // on that number.
    ASSERT_EQ(mo.methodCount() - mo.methodOffset(), 4);
    for (int i = 0; i < 4; ++i) {
        // Local index 0 maps to the first method declared by this class, so reordering the
        // declarations fails the comparison below.
        QMetaMethod m = mo.method(mo.methodOffset() + i);
        EXPECT_EQ(m.methodType(), QMetaMethod::Signal);
        EXPECT_EQ(m.methodSignature(), QByteArray(expected[i])) << i;
    }
    // Offset plus 3 is the last entry of the expected list, the signal that takes a bool.
    QMetaMethod visible = mo.method(mo.methodOffset() + 3);
    // Stops the test here on a wrong count, so that at(0) below is not read out of range.
    ASSERT_EQ(visible.parameterNames().size(), 1);
    EXPECT_EQ(visible.parameterNames().at(0), QByteArray("bVisible"));
    // Both size parameters are unnamed in the declaration, which the meta object reports as two
    // empty names.
    EXPECT_EQ(mo.method(mo.methodOffset()).parameterNames(),
              (QList<QByteArray>{QByteArray(), QByteArray()}));

    // The trailing underscore matters: Qt defines "signals" as a macro, so a variable with that
    // plain name would be replaced.
    QZuvidScreenSignals signals_;
    EXPECT_EQ(signals_.parent(), nullptr);
    // The leading 2 is the prefix that Qt's SIGNAL() macro puts before a signature. The space
    // after the comma is accepted because Qt normalises the text.
    QSignalSpy spy(&signals_, "2signal_sizeChanged(int, int)");
    // A signature that matches no signal makes the spy invalid, which would otherwise show only as
    // a count of 0.
    ASSERT_TRUE(spy.isValid());
    emit signals_.signal_sizeChanged(640, 360);
    // The spy records during the emission, so the count can be read at once; it is asserted before
    // at(0) is used.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 640);
    EXPECT_EQ(spy.at(0).at(1).toInt(), 360);
}

// How a presenter sees a bool signal and a query: no slot gives no answer,
// the last slot's answer wins, and a query's variable comes back filled.
TEST(ViewInterfacesTest, BoolSignalsAndQueriesAsAPresenterSeesThem)
{
    // Emitted on a fresh mock first, so the empty answer is seen before slots are connected.
    MockParticipantView participants;
    boost::optional<bool> none = participants.signal_moveUserToCallWait(7);
    EXPECT_FALSE(none.has_value());

    participants.signal_moveUserToCallWait.connect([](const int &) { return true; });
    participants.signal_moveUserToCallWait.connect([](const int &id) { return id == 8; });
    // For 7 the first slot says true and the second computes 7 == 8, false; the last answer wins,
    // so the optional holds false.
    EXPECT_EQ(participants.signal_moveUserToCallWait(7), boost::optional<bool>(false));
    // For 8 the second slot computes 8 == 8, so the result is true.
    EXPECT_EQ(participants.signal_moveUserToCallWait(8), boost::optional<bool>(true));

    MockModeratorManageView moderator;
    // An empty optional differs from an answer of false, so a caller has to test has_value before
    // reading it.
    EXPECT_FALSE(moderator.signal_setAudientToRoomEnable(true).has_value());

    MockAudioView audio;
    // The starting value doubles as the default when no slot answers, so a view must initialise it
    // before asking.
    bool isChair = false;
    audio.signal_getIsChair(isChair); // nobody answers: the view's value stays
    EXPECT_FALSE(isChair);
    // The slot returns nothing and answers by writing through the reference, which refers to the
    // emitter's own variable.
    audio.signal_getIsChair.connect([](bool &chair) { chair = true; });
    audio.signal_getIsChair(isChair);
    EXPECT_TRUE(isChair);

    MockParticipantView counts;
    // The type is the question and is passed by value; the four references after it are the
    // answers, and their order must match the emission.
    counts.signal_getAttendeeCountByType.connect(
        [](int type, int &ofType, int &online, int &total, int &audience) {
            ofType = type * 10;
            online = 2;
            total = 3;
            audience = 4;
        });
    // Zeroed so that a slot that failed to run would leave 0 and fail the checks below.
    int ofType = 0, online = 0, total = 0, audience = 0;
    counts.signal_getAttendeeCountByType(1, ofType, online, total, audience);
    // Type 1 gives 1 * 10 = 10, which shows that the argument reached the slot.
    EXPECT_EQ(ofType, 10);
    // The slot wrote 2, 3 and 4, so the sum is 9; a sum cannot tell whether two of them were
    // swapped.
    EXPECT_EQ(online + total + audience, 9);

    MockMainWindowView window;
    rudvane::RUserInfo info;
    // Here the record to fill comes first and the user id second, the reverse of the count query
    // above.
    window.signal_getUserInfo.connect([](rudvane::RUserInfo &u, int id) {
        u.userId = id;
        u.userName = "Ann";
    });
    // The slot fills the caller's own record, so its fields can be read as soon as the emission
    // returns.
    window.signal_getUserInfo(info, 42);
    EXPECT_EQ(info.userId, 42);
    EXPECT_EQ(info.userName, "Ann");
}

// Values presenters, views and stored settings exchange as numbers.
TEST(ViewInterfacesTest, EnumerationValues)
{
    struct Value
    {
        // Holds a plain int so that rows from different unscoped enumerations convert implicitly
        // and share one table.
        int actual;
        int expected;
        const char *name;
    };
    // Inserting an enumerator in the middle shifts the later ones and fails their rows. For the
    // live, lock, record and statistics pairs the first action is 0 and its opposite is 1, so
    // these values do not work as on/off flags.
    const Value values[] = {
        {zqview::eCamera_NoExist, 0, "eCamera_NoExist"},
        {zqview::eCamera_Off, 1, "eCamera_Off"},
        {zqview::eCamera_On, 2, "eCamera_On"},
        {zqview::Mic_Disable, 0, "Mic_Disable"},
        {zqview::Mic_Mute, 1, "Mic_Mute"},
        {zqview::Mic_Unmute, 2, "Mic_Unmute"},
        {zqview::Handup_Disable, 0, "Handup_Disable"},
        {zqview::Handup_Down, 1, "Handup_Down"},
        {zqview::Handup_Up, 2, "Handup_Up"},
        {zqview::eMainTopBar_SecondOn, 0, "eMainTopBar_SecondOn"},
        {zqview::eMainTopBar_FirstOn, 1, "eMainTopBar_FirstOn"},
        {zqview::eMainTopBar_AllOff, 2, "eMainTopBar_AllOff"},
        {zqview::eAudientToGuest_ApplySucceeded, 0, "eAudientToGuest_ApplySucceeded"},
        {zqview::eAudientToGuest_ApplyRejected, 1, "eAudientToGuest_ApplyRejected"},
        {zqview::eAudientToGuest_PromotedByHost, 2, "eAudientToGuest_PromotedByHost"},
        {zqview::eAudientToGuest_MovedToAudience, 3, "eAudientToGuest_MovedToAudience"},
        {RIMainWindowView::ePage_Loading, 0, "ePage_Loading"},
        {RIMainWindowView::ePage_Wait, 1, "ePage_Wait"},
        {RIMainWindowView::ePage_Rejoin, 2, "ePage_Rejoin"},
        {RIMainWindowView::ePage_Main, 3, "ePage_Main"},
        {RIMainWindowView::ePage_Audient, 4, "ePage_Audient"},
        {RIMainWindowView::ePage_AudientWait, 5, "ePage_AudientWait"},
        {RIMeetingShareControlView::eShareControl_WaitingRoom, 5, "eShareControl_WaitingRoom"},
        {RIMeetingShareControlView::eShareControl_LockMeeting, 6, "eShareControl_LockMeeting"},
        {RIMeetingShareControlView::eShareControl_CloudRecord, 7, "eShareControl_CloudRecord"},
        {RIMeetingShareControlView::eShareControl_Reserved8, 8, "eShareControl_Reserved8"},
        {RIMeetingShareControlView::eShareControl_Live, 9, "eShareControl_Live"},
        {RIMeetingShareControlView::eShareControl_LiveLink, 10, "eShareControl_LiveLink"},
        {RIMeetingShareControlView::eShareControl_Reserved11, 11, "eShareControl_Reserved11"},
        {RIMeetingShareControlView::eShareControl_Reserved12, 12, "eShareControl_Reserved12"},
        {RIMeetingShareControlView::eShareControl_ChairmanMode, 13, "eShareControl_ChairmanMode"},
        {RIMeetingShareControlView::eShareControl_FreeMode, 14, "eShareControl_FreeMode"},
        {RIMeetingShareControlView::eShareControl_Subtitles, 15, "eShareControl_Subtitles"},
        {RIMeetingShareControlView::eShareControl_AllowVisitorToGuest, 16,
         "eShareControl_AllowVisitorToGuest"},
        {RIMeetingShareControlView::eShareControl_ForbidVisitorToGuest, 17,
         "eShareControl_ForbidVisitorToGuest"},
        {RIMeetingShareControlView::eShareControl_Reserved18, 18, "eShareControl_Reserved18"},
        {RIModeratorManageView::eRoomLive_Start, 0, "eRoomLive_Start"},
        {RIModeratorManageView::eRoomLive_Stop, 1, "eRoomLive_Stop"},
        {RIModeratorManageView::eLockRoom_Lock, 0, "eLockRoom_Lock"},
        {RIModeratorManageView::eLockRoom_Unlock, 1, "eLockRoom_Unlock"},
        {RIModeratorManageView::eRoomRecord_Start, 0, "eRoomRecord_Start"},
        {RIModeratorManageView::eRoomRecord_Stop, 1, "eRoomRecord_Stop"},
        {RIRecordView::eRecord_Start, 0, "eRecord_Start"},
        {RIRecordView::eRecord_Stop, 1, "eRecord_Stop"},
        {RIStaticspageView::eStaticspage_Show, 0, "eStaticspage_Show"},
        {RIStaticspageView::eStaticspage_Hide, 1, "eStaticspage_Hide"},
    };
    // EXPECT lets the loop continue after a mismatch, so one run lists each wrong value; the name
    // is appended because a failure would otherwise show only numbers.
    for (const Value &v : values)
        EXPECT_EQ(v.actual, v.expected) << v.name;
}

} // namespace
