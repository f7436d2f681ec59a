/*
 * Each class here stands in for one view interface, holding a pointer to the real view and a
 * reference to a TapLog. A call lands in an override, which streams the interface name, operation
 * name and describe() of the arguments into a temporary, passes it through the class's private
 * note() to the log, and then makes the same call on the real view, returning any result. The
 * entry comes before the call, so a log shared by several taps lists an outer operation ahead of
 * the ones it sets off. A few render-related operations go through unrecorded.
 */
#pragma once

// Made from the view interfaces by gentaps.py: every operation a presenter calls
// is noted, with its plain arguments, and handed on to the program's own view.

#include "programs/meeting/tests/FacadeTaps.h"
#include "qtcore/views/RIAudientView.h"
#include "qtcore/views/RIAudioSwitchView.h"
#include "qtcore/views/RIAudioView.h"
#include "qtcore/views/RIChatView.h"
#include "qtcore/views/RIDeviceSettingView.h"
#include "qtcore/views/RIHnadupView.h"
#include "qtcore/views/RIInviteView.h"
#include "qtcore/views/RILayoutView.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RIMeetingShareView.h"
#include "qtcore/views/RIModeratorManageView.h"
#include "qtcore/views/RIParticipantView.h"
#include "qtcore/views/RIRealtimesubtitleView.h"
#include "qtcore/views/RIRecordView.h"
#include "qtcore/views/RIRenderView.h"
#include "qtcore/views/RISignView.h"
#include "qtcore/views/RISmallVideoView.h"
#include "qtcore/views/RIStaticspageView.h"
#include "qtcore/views/RIVideoView.h"
#include "qtcore/views/RIVoteView.h"

namespace meetingtest {

// Can be handed to code that expects an RIAudientView pointer. The overrides repeat the
// interface's signatures, and the override keyword makes the build fail when one drifts from it.
// An operation added to the interface as pure virtual leaves this class abstract, so it cannot be
// constructed until a forwarder for it exists here.
class TapAudientView final : public RIAudientView
{
public:
    // Both arguments are kept as given, with no null check and no copy. The real view has to be a
    // valid object by the first forwarded call, and both it and the log must outlive the tap.
    // Building a tap writes no entry and calls nothing on the view.
    TapAudientView(RIAudientView *real, TapLog &log)
        : m_real(real)
        , m_log(log)
    {}
    // Gives back the wrapped view for code that needs the object itself. Calls made through this
    // pointer go round the tap and leave no entry. The method is const yet returns a non-const
    // pointer, because constness of the tap does not extend to the view it points to.
    RIAudientView *real() const { return m_real; }
    void setDisplayedWidgetTop() override
    {
        // The temporary stream lives until the end of this statement, long enough for note() to
        // copy its text out, and is destroyed before the real call below starts. If building or
        // storing the entry throws, the real view is not called.
        note(std::ostringstream() << "RIAudientView::setDisplayedWidgetTop");
        m_real->setDisplayedWidgetTop();
    }
    void setUpToGuestEnabled(bool enabled) override
    {
        // describe() is streamed straight after the name and no separator is added here, so a
        // space or bracket around an argument has to come from describe() itself. A call with true
        // gives the text RIAudientView::setUpToGuestEnabled followed directly by describe(true).
        note(std::ostringstream() << "RIAudientView::setUpToGuestEnabled" << describe(enabled));
        m_real->setUpToGuestEnabled(enabled);
    }
    // The state is a plain int at this interface. It is neither range-checked nor mapped to a name
    // here, so a number with no meaning to the real view is still noted and still passed on.
    void setUpToGuestState(int state) override
    {
        note(std::ostringstream() << "RIAudientView::setUpToGuestState" << describe(state));
        m_real->setUpToGuestState(state);
    }
    // Whatever the parameter's name suggests, its value is written into the entry and handed on
    // like other arguments. Two calls that differ just in this flag are therefore different calls
    // both to describe() and to the real view.
    void resetUpToGuestApply(bool unused) override
    {
        note(std::ostringstream() << "RIAudientView::resetUpToGuestApply" << describe(unused));
        m_real->resetUpToGuestApply(unused);
    }
    void hideUpToGuestTip() override
    {
        note(std::ostringstream() << "RIAudientView::hideUpToGuestTip");
        m_real->hideUpToGuestTip();
    }
    // The entry records that the question was asked, and the answer goes back to the caller
    // without being logged. It could not be part of this entry, since the entry is written before
    // the real view has been asked.
    bool isUpToGuestTipVisible() override
    {
        note(std::ostringstream() << "RIAudientView::isUpToGuestTipVisible");
        return m_real->isUpToGuestTipVisible();
    }
    // Queries take a place in the log just as commands do. A presenter that starts asking this
    // once more adds an entry, so a comparison of whole logs will show the difference even when
    // nothing changed on screen.
    bool isUpToGuestApplying() override
    {
        note(std::ostringstream() << "RIAudientView::isUpToGuestApplying");
        return m_real->isUpToGuestApplying();
    }

private:
    // Takes the finished stream expression by forwarding reference because its type varies.
    // Inserting into a temporary std::ostringstream yields std::ostream & under the older library
    // rule and std::ostringstream && under the newer one, and some overloads return std::ostream &
    // under both. Said adapts to each form, so the overrides can write the expression inline
    // without naming a stream variable.
    template <class Said> void note(Said &&said) const
    {
        // str() belongs to the string stream and not to std::ostream, hence the cast back to the
        // derived type. It is a static_cast with no run-time check, valid because the overrides
        // start their expression from std::ostringstream(). Handing note() another kind of stream
        // would compile and be undefined behaviour.
        m_log.add(static_cast<const std::ostringstream &>(said).str());
    }
    // The pointer itself is const, so a tap stays bound to the view it was built with, while
    // non-const operations can still be called on that view. The class has no code that deletes
    // it; whoever created the view keeps that duty.
    RIAudientView *const m_real;
    // A reference, so several taps can write to the same log and their entries interleave in
    // calling order. It also lets the const note() append, since constness does not pass through a
    // reference member. With a reference and a const pointer as members, a tap cannot be assigned
    // to.
    TapLog &m_log;
};

// The tap sees just those calls that arrive through its own interface pointer. When the real view
// calls one of its own methods, or reacts to a user's click internally, control never comes back
// through here and the log does not show it.
class TapAudioSwitchView final : public RIAudioSwitchView
{
public:
    TapAudioSwitchView(RIAudioSwitchView *real, TapLog &log)
        : m_real(real)
        , m_log(log)
    {}
    RIAudioSwitchView *real() const { return m_real; }
    void setDisplayedWidgetTop() override
    {
        note(std::ostringstream() << "RIAudioSwitchView::setDisplayedWidgetTop");
        m_real->setDisplayedWidgetTop();
    }
    void showConnectAudioTip() override
    {
        note(std::ostringstream() << "RIAudioSwitchView::showConnectAudioTip");
        m_real->showConnectAudioTip();
    }
    void hideConnectAudioTip() override
    {
        note(std::ostringstream() << "RIAudioSwitchView::hideConnectAudioTip");
        m_real->hideConnectAudioTip();
    }
    // Asked before or after showConnectAudioTip, this leaves the same entry both times, because
    // the entry has no room for the result. Whether the tip was visible has to be worked out from
    // other evidence.
    bool isConnectAudioTipVisible() override
    {
        note(std::ostringstream() << "RIAudioSwitchView::isConnectAudioTipVisible");
        return m_real->isConnectAudioTipVisible();
    }
    // Noted when the delay is requested, not when the tip appears. The waiting is left to the real
    // view: after a call with 3000 the log has one entry carrying describe(3000), and a tip the
    // view later shows by itself adds none.
    void showConnectAudioTipLater(int msec) override
    {
        note(std::ostringstream() << "RIAudioSwitchView::showConnectAudioTipLater"
                                  << describe(msec));
        m_real->showConnectAudioTipLater(msec);
    }
    void clickAudioSwitch() override
    {
        note(std::ostringstream() << "RIAudioSwitchView::clickAudioSwitch");
        m_real->clickAudioSwitch();
    }
    void hideAudioSwitchTips() override
    {
        note(std::ostringstream() << "RIAudioSwitchView::hideAudioSwitchTips");
        m_real->hideAudioSwitchTips();
    }

private:
    // Each tap has its own copy of this helper, as the taps share no base class of their own. A
    // change in how entries are turned into text has to be made in every class to keep the log
    // uniform.
    template <class Said> void note(Said &&said) const
    {
        m_log.add(static_cast<const std::ostringstream &>(said).str());
    }
    RIAudioSwitchView *const m_real;
    TapLog &m_log;
};

// Much of this interface reappears in RIHnadupView and RIParticipantView under the same operation
// names, for example onUserHandUp and onUserMuteAudio. The interface name at the front of the
// entry is what tells which view was being addressed.
class TapAudioView final : public RIAudioView
{
public:
    TapAudioView(RIAudioView *real, TapLog &log)
        : m_real(real)
        , m_log(log)
    {}
    RIAudioView *real() const { return m_real; }
    void setDisplayedWidgetTop() override
    {
        note(std::ostringstream() << "RIAudioView::setDisplayedWidgetTop");
        m_real->setDisplayedWidgetTop();
    }
    // Kept apart from updateMicState further down, although both take an eMicState. The tap
    // forwards each to its own namesake and never maps one to the other, so the log shows which of
    // the two the caller chose.
    void setMicState(zqview::eMicState state) override
    {
        note(std::ostringstream() << "RIAudioView::setMicState" << describe(state));
        m_real->setMicState(state);
    }
    // There is no merging of repeated calls. Setting level 10 twice in a row gives two identical
    // entries and two calls on the real view, so a level that is reported often can fill much of a
    // log.
    void setMicVolume(int level) override
    {
        note(std::ostringstream() << "RIAudioView::setMicVolume" << describe(level));
        m_real->setMicVolume(level);
    }
    // This operation, resetAudioDevices and refreshAudioDevices take no arguments, which leaves
    // the literal as the one thing that tells them apart in the log. The compiler does not compare
    // that literal with the method around it, so both must be changed together on a rename.
    void updateAudioDevices() override
    {
        note(std::ostringstream() << "RIAudioView::updateAudioDevices");
        m_real->updateAudioDevices();
    }
    void onChairTransfer(int newChairUserId) override
    {
        note(std::ostringstream() << "RIAudioView::onChairTransfer" << describe(newChairUserId));
        m_real->onChairTransfer(newChairUserId);
    }
    // No user id comes with this notice, so the entry says that co-host rights moved but not
    // whose. onChairTransfer above does carry the id of the new chair.
    void onCoHostTransfer() override
    {
        note(std::ostringstream() << "RIAudioView::onCoHostTransfer");
        m_real->onCoHostTransfer();
    }
    void onAllUserMuteAudio(bool isMute) override
    {
        note(std::ostringstream() << "RIAudioView::onAllUserMuteAudio" << describe(isMute));
        m_real->onAllUserMuteAudio(isMute);
    }
    void onUserForceMuteAudio(bool isForceMute) override
    {
        note(std::ostringstream() << "RIAudioView::onUserForceMuteAudio" << describe(isForceMute));
        m_real->onUserForceMuteAudio(isForceMute);
    }
    void onAllUserHandDown() override
    {
        note(std::ostringstream() << "RIAudioView::onAllUserHandDown");
        m_real->onAllUserHandDown();
    }
    // Arguments are described in declaration order. onUserHandUp(7, true, "guest") gives the
    // operation name, then describe(7), describe(true) and describe("guest"). The name string is
    // passed on by reference, so the tap makes no copy of it apart from the text in the entry.
    void onUserHandUp(int userId, bool handUp, const std::string &userName) override
    {
        note(std::ostringstream() << "RIAudioView::onUserHandUp" << describe(userId)
                                  << describe(handUp) << describe(userName));
        m_real->onUserHandUp(userId, handUp, userName);
    }
    void onUserReplyHandUp(int userId, bool agree) override
    {
        note(std::ostringstream() << "RIAudioView::onUserReplyHandUp" << describe(userId)
                                  << describe(agree));
        m_real->onUserReplyHandUp(userId, agree);
    }
    void onUserMuteAudio(int userId, bool isMute) override
    {
        note(std::ostringstream() << "RIAudioView::onUserMuteAudio" << describe(userId)
                                  << describe(isMute));
        m_real->onUserMuteAudio(userId, isMute);
    }
    // The flag says whether state is to be kept, and its meaning is settled in the real view. The
    // tap holds no audio state of its own that would have to follow along.
    void showSpeakerOnly(bool keepState) override
    {
        note(std::ostringstream() << "RIAudioView::showSpeakerOnly" << describe(keepState));
        m_real->showSpeakerOnly(keepState);
    }
    void updateMicState(zqview::eMicState state) override
    {
        note(std::ostringstream() << "RIAudioView::updateMicState" << describe(state));
        m_real->updateMicState(state);
    }
    void updateMicVolume(int level) override
    {
        note(std::ostringstream() << "RIAudioView::updateMicVolume" << describe(level));
        m_real->updateMicVolume(level);
    }
    void resetAudioDevices() override
    {
        note(std::ostringstream() << "RIAudioView::resetAudioDevices");
        m_real->resetAudioDevices();
    }
    void hideAudioDeviceMenu() override
    {
        note(std::ostringstream() << "RIAudioView::hideAudioDeviceMenu");
        m_real->hideAudioDeviceMenu();
    }
    // The device id is passed on as received. It is not looked up in a device list, and an empty
    // string is noted and forwarded like another id, so handling of an unknown device remains with
    // the real view.
    void setCurrentMic(const std::string &deviceId) override
    {
        note(std::ostringstream() << "RIAudioView::setCurrentMic" << describe(deviceId));
        m_real->setCurrentMic(deviceId);
    }
    void setCurrentSpeaker(const std::string &deviceId) override
    {
        note(std::ostringstream() << "RIAudioView::setCurrentSpeaker" << describe(deviceId));
        m_real->setCurrentSpeaker(deviceId);
    }
    void setDisconnectAudioVisible(bool visible) override
    {
        note(std::ostringstream() << "RIAudioView::setDisconnectAudioVisible" << describe(visible));
        m_real->setDisconnectAudioVisible(visible);
    }
    void refreshAudioDevices() override
    {
        note(std::ostringstream() << "RIAudioView::refreshAudioDevices");
        m_real->refreshAudioDevices();
    }
    void showAudioDeviceMenu(const std::string &anchorName) override
    {
        note(std::ostringstream() << "RIAudioView::showAudioDeviceMenu" << describe(anchorName));
        m_real->showAudioDeviceMenu(anchorName);
    }
    // Closing and hiding the menu are two operations with two entries. A log reader who pairs
    // showAudioDeviceMenu with its end has to accept either hideAudioDeviceMenu or
    // closeAudioDeviceMenu.
    void closeAudioDeviceMenu() override
    {
        note(std::ostringstream() << "RIAudioView::closeAudioDeviceMenu");
        m_real->closeAudioDeviceMenu();
    }
    void onRollCall(bool started) override
    {
        note(std::ostringstream() << "RIAudioView::onRollCall" << describe(started));
        m_real->onRollCall(started);
    }
    // The audio, chat and participant interfaces call this changeMeetSkin, while layout, main
    // window, share control, share and statistics call it setChangeMeetSkin. A search of the log
    // for a skin change needs both spellings.
    void changeMeetSkin() override
    {
        note(std::ostringstream() << "RIAudioView::changeMeetSkin");
        m_real->changeMeetSkin();
    }

private:
    // Declared below the overrides that call it. This compiles because the bodies of member
    // functions defined inside a class are compiled as if the whole class had already been seen.
    template <class Said> void note(Said &&said) const
    {
        m_log.add(static_cast<const std::ostringstream &>(said).str());
    }
    RIAudioView *const m_real;
    TapLog &m_log;
};

// Several operations of this interface take an RUserInfo by non-const reference. For these the tap
// describes the record first and then passes the same object, not a copy, so changes made by the
// real view reach the caller but are not in the entry.
class TapChatView final : public RIChatView
{
public:
    TapChatView(RIChatView *real, TapLog &log)
        : m_real(real)
        , m_log(log)
    {}
    RIChatView *real() const { return m_real; }
    void setDisplayedWidgetTop() override
    {
        note(std::ostringstream() << "RIChatView::setDisplayedWidgetTop");
        m_real->setDisplayedWidgetTop();
    }
    // The message text is passed to describe() whole, together with the sender's id. Whether the
    // log shows it in full, shortened or escaped is decided by describe() and not here.
    void onRecvIMMessage(int userId, const std::string &message) override
    {
        note(std::ostringstream() << "RIChatView::onRecvIMMessage" << describe(userId)
                                  << describe(message));
        m_real->onRecvIMMessage(userId, message);
    }
    // The name arrives by value, so it is already a copy belonging to this call. It is passed on
    // as a named variable and is therefore copied once more for the real view; the interface's
    // by-value signature fixes this.
    void updateUserName(int userId, std::string userName) override
    {
        note(std::ostringstream() << "RIChatView::updateUserName" << describe(userId)
                                  << describe(userName));
        m_real->updateUserName(userId, userName);
    }
    // Both arguments are noted whatever success says. An entry for a message that was sent
    // successfully still carries describe(errorReason), so the presence of a reason in the log is
    // no sign of failure by itself.
    void onSendIMMessageResult(bool success, const std::string &errorReason) override
    {
        note(std::ostringstream() << "RIChatView::onSendIMMessageResult" << describe(success)
                                  << describe(errorReason));
        m_real->onSendIMMessageResult(success, errorReason);
    }
    // info is a non-const reference because the interface declares it so, and dropping or adding
    // const here would break the override. The tap itself does not modify the record.
    void addChatMember(rudvane::RUserInfo &info) override
    {
        note(std::ostringstream() << "RIChatView::addChatMember" << describe(info));
        m_real->addChatMember(info);
    }
    void onUserLeave(rudvane::RUserInfo &info) override
    {
        note(std::ostringstream() << "RIChatView::onUserLeave" << describe(info));
        m_real->onUserLeave(info);
    }
    void onUserJoinWaitArea(rudvane::RUserInfo &info) override
    {
        note(std::ostringstream() << "RIChatView::onUserJoinWaitArea" << describe(info));
        m_real->onUserJoinWaitArea(info);
    }
    void showChatWindow() override
    {
        note(std::ostringstream() << "RIChatView::showChatWindow");
        m_real->showChatWindow();
    }
    void hideChatWindow() override
    {
        note(std::ostringstream() << "RIChatView::hideChatWindow");
        m_real->hideChatWindow();
    }
    // Chat gets the end of a meeting as onRoomLeave, whereas the device setting interface has
    // onRoomLeft. They are separate operations, and each appears under its own name.
    void onRoomLeave() override
    {
        note(std::ostringstream() << "RIChatView::onRoomLeave");
        m_real->onRoomLeave();
    }
    // Takes one user record in spite of the plural in the name, so a call yields a single
    // describe(localUser) and no list. The record is described as it stands before the real view
    // gets hold of it.
    void onUserList(rudvane::RUserInfo &localUser) override
    {
        note(std::ostringstream() << "RIChatView::onUserList" << describe(localUser));
        m_real->onUserList(localUser);
    }
    void appendExcludedWindow() override
    {
        note(std::ostringstream() << "RIChatView::appendExcludedWindow");
        m_real->appendExcludedWindow();
    }
    // Removes by bare id, while onUserLeave above receives the full record. The entry for this one
    // therefore holds a number and nothing more about the user.
    void removeChatMember(int userId) override
    {
        note(std::ostringstream() << "RIChatView::removeChatMember" << describe(userId));
        m_real->removeChatMember(userId);
    }
    void activateChatWindow() override
    {
        note(std::ostringstream() << "RIChatView::activateChatWindow");
        m_real->activateChatWindow();
    }
    void changeMeetSkin() override
    {
        note(std::ostringstream() << "RIChatView::changeMeetSkin");
        m_real->changeMeetSkin();
    }

private:
    template <class Said> void note(Said &&said) const
    {
        m_log.add(static_cast<const std::ostringstream &>(said).str());
    }
    RIChatView *const m_real;
    TapLog &m_log;
};

// Besides commands, this interface hands out window handles and render callbacks. Those results
// come straight from the real view, so the caller then works with real windows and callbacks, and
// what it does with them is outside the tap's sight.
class TapDeviceSettingView final : public RIDeviceSettingView
{
public:
    TapDeviceSettingView(RIDeviceSettingView *real, TapLog &log)
        : m_real(real)
        , m_log(log)
    {}
    RIDeviceSettingView *real() const { return m_real; }
    void setDisplayedWidgetTop() override
    {
        note(std::ostringstream() << "RIDeviceSettingView::setDisplayedWidgetTop");
        m_real->setDisplayedWidgetTop();
    }
    void setCurrentRecordDevice(const std::string &deviceId) override
    {
        note(std::ostringstream() << "RIDeviceSettingView::setCurrentRecordDevice"
                                  << describe(deviceId));
        m_real->setCurrentRecordDevice(deviceId);
    }
    void setCurrentPlayoutDevice(const std::string &deviceId) override
    {
        note(std::ostringstream() << "RIDeviceSettingView::setCurrentPlayoutDevice"
                                  << describe(deviceId));
        m_real->setCurrentPlayoutDevice(deviceId);
    }
    // Both values are ints, so exchanging them in the entry or in the call would still compile.
    // The position is all that gives them meaning: a call with 3 and 80 must note describe(3) and
    // then describe(80), and forward them in that same order.
    void onDeviceVolumeChanged(int a0, int a1) override
    {
        note(std::ostringstream() << "RIDeviceSettingView::onDeviceVolumeChanged" << describe(a0)
                                  << describe(a1));
        m_real->onDeviceVolumeChanged(a0, a1);
    }
    // The info object is described and forwarded by the same const reference, so the log and the
    // real view see the same device record. An arrival is not checked against earlier ones;
    // reporting a device twice gives two entries.
    void onRecordDeviceAdded(const rudvane::RAudioInfo &info) override
    {
        note(std::ostringstream() << "RIDeviceSettingView::onRecordDeviceAdded" << describe(info));
        m_real->onRecordDeviceAdded(info);
    }
    void onRecordDeviceRemoved(const rudvane::RAudioInfo &info) override
    {
        note(std::ostringstream() << "RIDeviceSettingView::onRecordDeviceRemoved"
                                  << describe(info));
        m_real->onRecordDeviceRemoved(info);
    }
    void onPlayoutDeviceAdded(const rudvane::RAudioInfo &info) override
    {
        note(std::ostringstream() << "RIDeviceSettingView::onPlayoutDeviceAdded" << describe(info));
        m_real->onPlayoutDeviceAdded(info);
    }
    void onPlayoutDeviceRemoved(const rudvane::RAudioInfo &info) override
    {
        note(std::ostringstream() << "RIDeviceSettingView::onPlayoutDeviceRemoved"
                                  << describe(info));
        m_real->onPlayoutDeviceRemoved(info);
    }
    // Cameras come as RVideoInfo, unlike the audio devices above with RAudioInfo. The describe()
    // for this call is picked by that type, so it needs to accept both records for the class to
    // compile.
    void onVideoDeviceAdded(const rudvane::RVideoInfo &info) override
    {
        note(std::ostringstream() << "RIDeviceSettingView::onVideoDeviceAdded" << describe(info));
        m_real->onVideoDeviceAdded(info);
    }
    void onVideoDeviceRemoved(const rudvane::RVideoInfo &info) override
    {
        note(std::ostringstream() << "RIDeviceSettingView::onVideoDeviceRemoved" << describe(info));
        m_real->onVideoDeviceRemoved(info);
    }
    // index is a non-const reference, so the real view is able to write to it. The entry holds the
    // value from before the call: if 2 is passed in and the view leaves 5 behind, the log shows
    // describe(2) while the caller ends up with 5.
    void setCameraCtrlPower(int &index) override
    {
        note(std::ostringstream() << "RIDeviceSettingView::setCameraCtrlPower" << describe(index));
        m_real->setCameraCtrlPower(index);
    }
    void setCurrentCamera(const std::string &deviceId) override
    {
        note(std::ostringstream() << "RIDeviceSettingView::setCurrentCamera" << describe(deviceId));
        m_real->setCurrentCamera(deviceId);
    }
    // WId is Qt's type for a native window handle. The handle goes back to the caller and is not
    // logged, which also keeps a value that differs from run to run out of the entry.
    WId getAudioSettingWindowId() override
    {
        note(std::ostringstream() << "RIDeviceSettingView::getAudioSettingWindowId");
        return m_real->getAudioSettingWindowId();
    }
    WId getVideoSettingWindowId() override
    {
        note(std::ostringstream() << "RIDeviceSettingView::getVideoSettingWindowId");
        return m_real->getVideoSettingWindowId();
    }
    WId getDeviceDetectionWindowId() override
    {
        note(std::ostringstream() << "RIDeviceSettingView::getDeviceDetectionWindowId");
        return m_real->getDeviceDetectionWindowId();
    }
    WId getSettingWindowId() override
    {
        note(std::ostringstream() << "RIDeviceSettingView::getSettingWindowId");
        return m_real->getSettingWindowId();
    }
    // An entry is made for show equal to false as well, so the name alone does not prove that a
    // window appeared. A call with 0, 0, 640, 480, false notes the four numbers first and the
    // deciding flag last.
    void showSettingWindow(int x, int y, int width, int height, bool show) override
    {
        note(std::ostringstream() << "RIDeviceSettingView::showSettingWindow" << describe(x)
                                  << describe(y) << describe(width) << describe(height)
                                  << describe(show));
        m_real->showSettingWindow(x, y, width, height, show);
    }
    // Hands back the real view's callback without a wrapper. The log shows that it was fetched,
    // and frames later delivered through it leave no trace here.
    Zq::RAbstractRenderCallback *videoSettingRender() override
    {
        note(std::ostringstream() << "RIDeviceSettingView::videoSettingRender");
        return m_real->videoSettingRender();
    }
    Zq::RAbstractRenderCallback *deviceDetectionRender() override
    {
        note(std::ostringstream() << "RIDeviceSettingView::deviceDetectionRender");
        return m_real->deviceDetectionRender();
    }
    // The id is returned by value and does not appear in the log. Ids passed to
    // setCurrentPlayoutDevice are noted, so the last device set through the tap can be read from
    // there.
    std::string getCurrentPlayoutDevice() override
    {
        note(std::ostringstream() << "RIDeviceSettingView::getCurrentPlayoutDevice");
        return m_real->getCurrentPlayoutDevice();
    }
    void setSpeakerTestState(bool testing) override
    {
        note(std::ostringstream() << "RIDeviceSettingView::setSpeakerTestState"
                                  << describe(testing));
        m_real->setSpeakerTestState(testing);
    }
    void setMicTestState(bool testing) override
    {
        note(std::ostringstream() << "RIDeviceSettingView::setMicTestState" << describe(testing));
        m_real->setMicTestState(testing);
    }
    // The QString comes by value and is copied again for the real view. Qt shares string data
    // between copies until one is modified, so this extra copy does not duplicate the characters.
    void showInviteCall(QString message) override
    {
        note(std::ostringstream() << "RIDeviceSettingView::showInviteCall" << describe(message));
        m_real->showInviteCall(message);
    }
    void onRoomJoined() override
    {
        note(std::ostringstream() << "RIDeviceSettingView::onRoomJoined");
        m_real->onRoomJoined();
    }
    void closeInviteCall() override
    {
        note(std::ostringstream() << "RIDeviceSettingView::closeInviteCall");
        m_real->closeInviteCall();
    }
    // Counterpart of onRoomJoined. The tap does not check that the two come in pairs; leaving
    // without having joined, or twice in a row, is noted and forwarded as it happens.
    void onRoomLeft() override
    {
        note(std::ostringstream() << "RIDeviceSettingView::onRoomLeft");
        m_real->onRoomLeft();
    }

private:
    template <class Said> void note(Said &&said) const
    {
        m_log.add(static_cast<const std::ostringstream &>(said).str());
    }
    RIDeviceSettingView *const m_real;
    TapLog &m_log;
};

// A narrow interface that deals with who may invite. Even so the tap forwards the shared
// setDisplayedWidgetTop as well, since leaving out a pure virtual operation would make the class
// impossible to construct.
class TapInviteView final : public RIInviteView
{
public:
    TapInviteView(RIInviteView *real, TapLog &log)
        : m_real(real)
        , m_log(log)
    {}
    RIInviteView *real() const { return m_real; }
    void setDisplayedWidgetTop() override
    {
        note(std::ostringstream() << "RIInviteView::setDisplayedWidgetTop");
        m_real->setDisplayedWidgetTop();
    }
    void updateInviteForChair(int newChairUserId) override
    {
        note(std::ostringstream() << "RIInviteView::updateInviteForChair"
                                  << describe(newChairUserId));
        m_real->updateInviteForChair(newChairUserId);
    }
    // The call is forwarded even when the button already has the requested visibility. The tap
    // does not remember the previous value, so the log may contain the same request several times
    // in succession.
    void setInviteButtonVisible(bool visible) override
    {
        note(std::ostringstream() << "RIInviteView::setInviteButtonVisible" << describe(visible));
        m_real->setInviteButtonVisible(visible);
    }
    // Carries no user id, so the entry cannot say whose role changed. Where the participant view
    // is tapped into the same log, its onUserToCoHost and onCoHostTransfer entries do contain one.
    void updateInviteForCoHost() override
    {
        note(std::ostringstream() << "RIInviteView::updateInviteForCoHost");
        m_real->updateInviteForCoHost();
    }

private:
    template <class Said> void note(Said &&said) const
    {
        m_log.add(static_cast<const std::ostringstream &>(said).str());
    }
    RIInviteView *const m_real;
    TapLog &m_log;
};

// Most of these operations also exist on RIAudioView. When a caller informs both views of one
// event, the log receives two entries with the same operation and arguments but different
// prefixes, in the order in which the views were told.
class TapHnadupView final : public RIHnadupView
{
public:
    TapHnadupView(RIHnadupView *real, TapLog &log)
        : m_real(real)
        , m_log(log)
    {}
    RIHnadupView *real() const { return m_real; }
    void setDisplayedWidgetTop() override
    {
        note(std::ostringstream() << "RIHnadupView::setDisplayedWidgetTop");
        m_real->setDisplayedWidgetTop();
    }
    void onChairTransfer(int newChairUserId) override
    {
        note(std::ostringstream() << "RIHnadupView::onChairTransfer" << describe(newChairUserId));
        m_real->onChairTransfer(newChairUserId);
    }
    void onCoHostTransfer() override
    {
        note(std::ostringstream() << "RIHnadupView::onCoHostTransfer");
        m_real->onCoHostTransfer();
    }
    // The literal follows the spelling in the code: Hnadup in the interface and in the enum,
    // Handup in the method. Code that compares log text must use these exact spellings.
    void setHandupState(zqview::eHnadupState state) override
    {
        note(std::ostringstream() << "RIHnadupView::setHandupState" << describe(state));
        m_real->setHandupState(state);
    }
    void onAllUserMuteAudio(bool isMute) override
    {
        note(std::ostringstream() << "RIHnadupView::onAllUserMuteAudio" << describe(isMute));
        m_real->onAllUserMuteAudio(isMute);
    }
    void onUserForceMuteAudio(bool isForceMute) override
    {
        note(std::ostringstream() << "RIHnadupView::onUserForceMuteAudio" << describe(isForceMute));
        m_real->onUserForceMuteAudio(isForceMute);
    }
    void onAllUserHandDown() override
    {
        note(std::ostringstream() << "RIHnadupView::onAllUserHandDown");
        m_real->onAllUserHandDown();
    }
    void onUserHandUp(int userId, bool handUp, const std::string &userName) override
    {
        note(std::ostringstream() << "RIHnadupView::onUserHandUp" << describe(userId)
                                  << describe(handUp) << describe(userName));
        m_real->onUserHandUp(userId, handUp, userName);
    }
    // userId comes first and the answer second. A refusal is an ordinary entry with
    // describe(false); it is not left out, so a missing entry means the view was not told through
    // the tap.
    void onUserReplyHandUp(int userId, bool agree) override
    {
        note(std::ostringstream() << "RIHnadupView::onUserReplyHandUp" << describe(userId)
                                  << describe(agree));
        m_real->onUserReplyHandUp(userId, agree);
    }
    void onUserMuteAudio(int userId, bool isMute) override
    {
        note(std::ostringstream() << "RIHnadupView::onUserMuteAudio" << describe(userId)
                                  << describe(isMute));
        m_real->onUserMuteAudio(userId, isMute);
    }
    // Reports how a request went, as opposed to onUserHandUp, which reports that a hand went up or
    // down. One action by the user can lead to both, and the tap does not relate them to each
    // other.
    void onHandUpResult(bool success, const std::string &errorReason) override
    {
        note(std::ostringstream() << "RIHnadupView::onHandUpResult" << describe(success)
                                  << describe(errorReason));
        m_real->onHandUpResult(success, errorReason);
    }
    // Same parameters as onHandUpResult, so a body pasted from one to the other would compile. The
    // literal and the forwarded call must both name the method they stand in.
    void onHandDownResult(bool success, const std::string &errorReason) override
    {
        note(std::ostringstream() << "RIHnadupView::onHandDownResult" << describe(success)
                                  << describe(errorReason));
        m_real->onHandDownResult(success, errorReason);
    }
    void updateMicState(zqview::eMicState state) override
    {
        note(std::ostringstream() << "RIHnadupView::updateMicState" << describe(state));
        m_real->updateMicState(state);
    }
    void onRollCall(bool started) override
    {
        note(std::ostringstream() << "RIHnadupView::onRollCall" << describe(started));
        m_real->onRollCall(started);
    }

private:
    template <class Said> void note(Said &&said) const
    {
        m_log.add(static_cast<const std::ostringstream &>(said).str());
    }
    // Typed as the interface and not as a concrete view, so the tap can wrap anything that
    // implements RIHnadupView, including another tap. Two nested taps would each write their own
    // entry for a call.
    RIHnadupView *const m_real;
    TapLog &m_log;
};

// Layout data passes through here partly as const and partly as changeable references. The entry
// is always made from the state before the real view runs, so a layout that the view adjusts is
// logged in its unadjusted form.
class TapLayoutView final : public RILayoutView
{
public:
    TapLayoutView(RILayoutView *real, TapLog &log)
        : m_real(real)
        , m_log(log)
    {}
    RILayoutView *real() const { return m_real; }
    void setDisplayedWidgetTop() override
    {
        note(std::ostringstream() << "RILayoutView::setDisplayedWidgetTop");
        m_real->setDisplayedWidgetTop();
    }
    void setSyncLayoutActive(bool active) override
    {
        note(std::ostringstream() << "RILayoutView::setSyncLayoutActive" << describe(active));
        m_real->setSyncLayoutActive(active);
    }
    // Independent of setSyncLayoutActive. Making one active does not cause the tap to note or call
    // the other with false, so a switch between the two shows as two entries only if the caller
    // makes both calls.
    void setHostLayoutActive(bool active) override
    {
        note(std::ostringstream() << "RILayoutView::setHostLayoutActive" << describe(active));
        m_real->setHostLayoutActive(active);
    }
    void showLayoutWidget(bool filterNoVideo) override
    {
        note(std::ostringstream() << "RILayoutView::showLayoutWidget" << describe(filterNoVideo));
        m_real->showLayoutWidget(filterNoVideo);
    }
    void resetLayoutActive() override
    {
        note(std::ostringstream() << "RILayoutView::resetLayoutActive");
        m_real->resetLayoutActive();
    }
    void refreshLayoutOptionTab() override
    {
        note(std::ostringstream() << "RILayoutView::refreshLayoutOptionTab");
        m_real->refreshLayoutOptionTab();
    }
    // The same layout object is passed on, which allows the real view to change the caller's copy.
    // updateFixLayout below has the same signature but is a separate operation with its own entry.
    void setFixLayout(rudvane::RRtcLayoutInfo &fixLayout) override
    {
        note(std::ostringstream() << "RILayoutView::setFixLayout" << describe(fixLayout));
        m_real->setFixLayout(fixLayout);
    }
    // The whole vector goes to describe() on each call, so making the entry costs more as the
    // number of layouts grows. An empty vector is not skipped: it yields an entry and reaches the
    // real view, which is how a caller can clear the set.
    void setAllLayouts(std::vector<rudvane::RRtcLayoutInfo> &layouts) override
    {
        note(std::ostringstream() << "RILayoutView::setAllLayouts" << describe(layouts));
        m_real->setAllLayouts(layouts);
    }
    // keepPage is noted after the layout. Two calls with the same layout but different flags can
    // thus be told apart by the end of the entry.
    void setCurrentLayout(const rudvane::RCurrentLayoutInfo &layout, bool keepPage) override
    {
        note(std::ostringstream() << "RILayoutView::setCurrentLayout" << describe(layout)
                                  << describe(keepPage));
        m_real->setCurrentLayout(layout, keepPage);
    }
    void setLayoutEnabled(bool enabled) override
    {
        note(std::ostringstream() << "RILayoutView::setLayoutEnabled" << describe(enabled));
        m_real->setLayoutEnabled(enabled);
    }
    // Both containers are forwarded by the references received, without copying their elements.
    // They are described first, users and then polls, so elements the real view adds or removes
    // during the call are visible to the caller but not in the log.
    void showParticipantLayout(std::list<rudvane::RUserInfo> &users,
                               std::vector<rudvane::RPollInfo> &polls) override
    {
        note(std::ostringstream() << "RILayoutView::showParticipantLayout" << describe(users)
                                  << describe(polls));
        m_real->showParticipantLayout(users, polls);
    }
    int getDefaultType() override
    {
        note(std::ostringstream() << "RILayoutView::getDefaultType");
        return m_real->getDefaultType();
    }
    // sharerName is noted and forwarded whether or not sharing is true. When sharing stops the
    // name may be whatever the caller still had at hand, so the flag should be read before the
    // name.
    void updateShareArea(bool sharing, const std::string &sharerName) override
    {
        note(std::ostringstream() << "RILayoutView::updateShareArea" << describe(sharing)
                                  << describe(sharerName));
        m_real->updateShareArea(sharing, sharerName);
    }
    void updateTerm(const rudvane::RUserInfo &user) override
    {
        note(std::ostringstream() << "RILayoutView::updateTerm" << describe(user));
        m_real->updateTerm(user);
    }
    // Identifies the user by id and brings the new name, unlike updateTerm, which brings a full
    // user record. The by-value string is copied again when it is passed on.
    void changeTermName(int userId, std::string name) override
    {
        note(std::ostringstream() << "RILayoutView::changeTermName" << describe(userId)
                                  << describe(name));
        m_real->changeTermName(userId, name);
    }
    void removeTerm(int userId) override
    {
        note(std::ostringstream() << "RILayoutView::removeTerm" << describe(userId));
        m_real->removeTerm(userId);
    }
    void hideLayoutWidget() override
    {
        note(std::ostringstream() << "RILayoutView::hideLayoutWidget");
        m_real->hideLayoutWidget();
    }
    void setLayoutWidgetOpen(bool open) override
    {
        note(std::ostringstream() << "RILayoutView::setLayoutWidgetOpen" << describe(open));
        m_real->setLayoutWidgetOpen(open);
    }
    void resetLayoutWidgetOpen() override
    {
        note(std::ostringstream() << "RILayoutView::resetLayoutWidgetOpen");
        m_real->resetLayoutWidgetOpen();
    }
    // Asks for a different thing than isLayoutWidgetVisible: each query goes to its namesake on
    // the real view, and the tap does not assume that an open widget is also visible.
    bool isLayoutWidgetOpen() override
    {
        note(std::ostringstream() << "RILayoutView::isLayoutWidgetOpen");
        return m_real->isLayoutWidgetOpen();
    }
    bool isLayoutWidgetVisible() override
    {
        note(std::ostringstream() << "RILayoutView::isLayoutWidgetVisible");
        return m_real->isLayoutWidgetVisible();
    }
    void updateFixLayout(rudvane::RRtcLayoutInfo &fixLayout) override
    {
        note(std::ostringstream() << "RILayoutView::updateFixLayout" << describe(fixLayout));
        m_real->updateFixLayout(fixLayout);
    }
    void setFilterNoVideo(bool filter) override
    {
        note(std::ostringstream() << "RILayoutView::setFilterNoVideo" << describe(filter));
        m_real->setFilterNoVideo(filter);
    }
    // layout is const while fixLayout can be written to, so after the call the caller should
    // expect changes through the second reference. Both are described in that order before the
    // real view touches them.
    void updateLayout(const rudvane::RCurrentLayoutInfo &layout,
                      rudvane::RRtcLayoutInfo &fixLayout) override
    {
        note(std::ostringstream() << "RILayoutView::updateLayout" << describe(layout)
                                  << describe(fixLayout));
        m_real->updateLayout(layout, fixLayout);
    }
    // Despite its name this travels from the caller to the view, like the other operations. The
    // tap itself sends no notifications back to presenters.
    void notifyViewContentChanged() override
    {
        note(std::ostringstream() << "RILayoutView::notifyViewContentChanged");
        m_real->notifyViewContentChanged();
    }
    void setChangeMeetSkin() override
    {
        note(std::ostringstream() << "RILayoutView::setChangeMeetSkin");
        m_real->setChangeMeetSkin();
    }

private:
    template <class Said> void note(Said &&said) const
    {
        m_log.add(static_cast<const std::ostringstream &>(said).str());
    }
    RILayoutView *const m_real;
    TapLog &m_log;
};

// The widest interface in this header, and one of two whose tap lets some operations pass
// unrecorded: screenSignals, render, isExternalReleaseRender, renderFrame and audienceRenderFrame
// go directly to the real view. Silence in the log about these five says nothing about whether
// they were called.
class TapMainWindowView final : public RIMainWindowView
{
public:
    TapMainWindowView(RIMainWindowView *real, TapLog &log)
        : m_real(real)
        , m_log(log)
    {}
    RIMainWindowView *real() const { return m_real; }
    void setDisplayedWidgetTop() override
    {
        note(std::ostringstream() << "RIMainWindowView::setDisplayedWidgetTop");
        m_real->setDisplayedWidgetTop();
    }
    // Forwarded without an entry, like the two below. The object returned is the real view's own,
    // so signals connected on it are delivered directly and never pass the tap.
    QZuvidScreenSignals *screenSignals() override { return m_real->screenSignals(); }
    // The renderer is handed out as is. Drawing done through it bypasses the tap just as the
    // fetching does, so neither shows in the log.
    Zq::RAbstractRender *render() override { return m_real->render(); }
    // The one plain query of this interface that is not noted; others such as isMinimizedWdg are.
    // Someone counting queries from the log has to leave this one out.
    bool isExternalReleaseRender() override { return m_real->isExternalReleaseRender(); }
    // Four ints in a row, described and passed as x, y, width, height. A swap would compile, so a
    // change to one of the two lines has to be mirrored in the other.
    void rtc_show(int x, int y, int width, int height) override
    {
        note(std::ostringstream() << "RIMainWindowView::rtc_show" << describe(x) << describe(y)
                                  << describe(width) << describe(height));
        m_real->rtc_show(x, y, width, height);
    }
    void rtc_hide() override
    {
        note(std::ostringstream() << "RIMainWindowView::rtc_hide");
        m_real->rtc_hide();
    }
    // The log text keeps the spelling setScreenTilte, because it is the method's name in the
    // interface. The title is taken by const reference, so no QString is copied on the way to the
    // real view.
    void setScreenTilte(const QString &title) override
    {
        note(std::ostringstream() << "RIMainWindowView::setScreenTilte" << describe(title));
        m_real->setScreenTilte(title);
    }
    void rtc_hideTitle(bool hide) override
    {
        note(std::ostringstream() << "RIMainWindowView::rtc_hideTitle" << describe(hide));
        m_real->rtc_hideTitle(hide);
    }
    void setMarkBtnVisible(bool visible) override
    {
        note(std::ostringstream() << "RIMainWindowView::setMarkBtnVisible" << describe(visible));
        m_real->setMarkBtnVisible(visible);
    }
    void rtc_update() override
    {
        note(std::ostringstream() << "RIMainWindowView::rtc_update");
        m_real->rtc_update();
    }
    // The page enum is nested in the interface itself, hence the qualified parameter type, while
    // the room state comes from rudvane. describe() has to handle both kinds of enum.
    void showTransitionPage(RIMainWindowView::ePageType page, rudvane::eRoomState state) override
    {
        note(std::ostringstream() << "RIMainWindowView::showTransitionPage" << describe(page)
                                  << describe(state));
        m_real->showTransitionPage(page, state);
    }
    // The two strings have the same type and stand side by side, so the compiler would not object
    // if they were exchanged. The entry lists them in the order of the parameters, which is the
    // one clue to which is which.
    void showMainPage(const std::string &first, const std::string &second, bool flag) override
    {
        note(std::ostringstream() << "RIMainWindowView::showMainPage" << describe(first)
                                  << describe(second) << describe(flag));
        m_real->showMainPage(first, second, flag);
    }
    // The pointer is passed on exactly as received. If the caller supplies a TapSmallVideoView,
    // the real main window works with that tap and its calls on the small video are noted too;
    // with the bare view they are not.
    void initSmallVideoWidget(RISmallVideoView *smallVideo) override
    {
        note(std::ostringstream() << "RIMainWindowView::initSmallVideoWidget"
                                  << describe(smallVideo));
        m_real->initSmallVideoWidget(smallVideo);
    }
    void updateSmallVideoVisibleState() override
    {
        note(std::ostringstream() << "RIMainWindowView::updateSmallVideoVisibleState");
        m_real->updateSmallVideoVisibleState();
    }
    void updateNetWorkState(rudvane::RNetWorkQuality quality) override
    {
        note(std::ostringstream() << "RIMainWindowView::updateNetWorkState" << describe(quality));
        m_real->updateNetWorkState(quality);
    }
    // Takes the failover state and a flag. The share control view gets the same enum without a
    // flag through updateRoomReConnectConfirm, and the participant view gets a plain int through
    // setReconnectState.
    void updateReconnectState(rudvane::eFailoverState state, bool flag) override
    {
        note(std::ostringstream() << "RIMainWindowView::updateReconnectState" << describe(state)
                                  << describe(flag));
        m_real->updateReconnectState(state, flag);
    }
    void showLeaveWidget(bool byQuitRequest) override
    {
        note(std::ostringstream() << "RIMainWindowView::showLeaveWidget"
                                  << describe(byQuitRequest));
        m_real->showLeaveWidget(byQuitRequest);
    }
    void updateLockState(bool locked) override
    {
        note(std::ostringstream() << "RIMainWindowView::updateLockState" << describe(locked));
        m_real->updateLockState(locked);
    }
    void updateLiveState(bool live) override
    {
        note(std::ostringstream() << "RIMainWindowView::updateLiveState" << describe(live));
        m_real->updateLiveState(live);
    }
    void updateMeetingInfoState(bool state) override
    {
        note(std::ostringstream() << "RIMainWindowView::updateMeetingInfoState" << describe(state));
        m_real->updateMeetingInfoState(state);
    }
    void updateRecordState(bool recording) override
    {
        note(std::ostringstream() << "RIMainWindowView::updateRecordState" << describe(recording));
        m_real->updateRecordState(recording);
    }
    void updateWebsocketErrorVisible(bool visible) override
    {
        note(std::ostringstream() << "RIMainWindowView::updateWebsocketErrorVisible"
                                  << describe(visible));
        m_real->updateWebsocketErrorVisible(visible);
    }
    void updateAnnotationMarkStatus(bool allowed) override
    {
        note(std::ostringstream() << "RIMainWindowView::updateAnnotationMarkStatus"
                                  << describe(allowed));
        m_real->updateAnnotationMarkStatus(allowed);
    }
    // The int comes by const reference and is handed on the same way, so the real view reads the
    // caller's variable and not a copy held by the tap. The literal keeps the method's own
    // spelling.
    void updateShareRenderRectIdex(const int &rectIndex) override
    {
        note(std::ostringstream() << "RIMainWindowView::updateShareRenderRectIdex"
                                  << describe(rectIndex));
        m_real->updateShareRenderRectIdex(rectIndex);
    }
    void stopWatchMark(rudvane::eShareState state) override
    {
        note(std::ostringstream() << "RIMainWindowView::stopWatchMark" << describe(state));
        m_real->stopWatchMark(state);
    }
    // Group name first, conference id second, both strings. A call with "lobby" and "42" notes
    // describe("lobby") and then describe("42"); nothing here checks that the second looks like an
    // id.
    void enterWaitGroup(const std::string &groupName, const std::string &conferenceId) override
    {
        note(std::ostringstream() << "RIMainWindowView::enterWaitGroup" << describe(groupName)
                                  << describe(conferenceId));
        m_real->enterWaitGroup(groupName, conferenceId);
    }
    void resetUi() override
    {
        note(std::ostringstream() << "RIMainWindowView::resetUi");
        m_real->resetUi();
    }
    void showShowTipWidget(const std::string &text) override
    {
        note(std::ostringstream() << "RIMainWindowView::showShowTipWidget" << describe(text));
        m_real->showShowTipWidget(text);
    }
    // Differs from showShowTipWidget by the ending of its name and has the same parameter. The tap
    // does not fold the two together, so a log shows which kind of tip was requested.
    void showShowTipWidgetDependMain(const std::string &text) override
    {
        note(std::ostringstream() << "RIMainWindowView::showShowTipWidgetDependMain"
                                  << describe(text));
        m_real->showShowTipWidgetDependMain(text);
    }
    void hideTipWidget() override
    {
        note(std::ostringstream() << "RIMainWindowView::hideTipWidget");
        m_real->hideTipWidget();
    }
    // The flag decides in the real view whether more than the main widget is hidden. The entry has
    // the same name in both cases, and the difference lies in describe(alsoHideWindow) alone.
    void hideMainWidget(bool alsoHideWindow) override
    {
        note(std::ostringstream() << "RIMainWindowView::hideMainWidget"
                                  << describe(alsoHideWindow));
        m_real->hideMainWidget(alsoHideWindow);
    }
    bool isMainWidgetFullScreen() override
    {
        note(std::ostringstream() << "RIMainWindowView::isMainWidgetFullScreen");
        return m_real->isMainWidgetFullScreen();
    }
    // Separate from resetUi above. A full reset by a caller may show as both entries, and their
    // order in the log is the order in which they were requested.
    void resetData(bool alsoResetSize) override
    {
        note(std::ostringstream() << "RIMainWindowView::resetData" << describe(alsoResetSize));
        m_real->resetData(alsoResetSize);
    }
    // menu can be written to by the real view, and the entry shows it as it was on arrival.
    // position is a small value copied on each hop, and fromSmallWindow says where the request
    // came from.
    void showContextMenu(QPoint position, rudvane::LurmontMenu &menu, bool fromSmallWindow) override
    {
        note(std::ostringstream() << "RIMainWindowView::showContextMenu" << describe(position)
                                  << describe(menu) << describe(fromSmallWindow));
        m_real->showContextMenu(position, menu, fromSmallWindow);
    }
    void hideContextMenu() override
    {
        note(std::ostringstream() << "RIMainWindowView::hideContextMenu");
        m_real->hideContextMenu();
    }
    // The callback is handed to the real view unwrapped. The log shows that the question was put,
    // but neither the moment of the answer nor the bool given to the callback; what the callback
    // then does to tapped views is noted by their own taps.
    void showChairTransfterTipInWaitArea(const std::function<void(bool)> &answer) override
    {
        note(std::ostringstream() << "RIMainWindowView::showChairTransfterTipInWaitArea"
                                  << describe(answer));
        m_real->showChairTransfterTipInWaitArea(answer);
    }
    // Takes a callback with no argument, unlike the bool one above, so describe() must cope with
    // both function types. An empty std::function is not filtered out here and reaches the real
    // view as such.
    void showChairTransfterTipToMobile(const std::function<void()> &confirm) override
    {
        note(std::ostringstream() << "RIMainWindowView::showChairTransfterTipToMobile"
                                  << describe(confirm));
        m_real->showChairTransfterTipToMobile(confirm);
    }
    // The widest of the chair transfer operations: three ids, then two flags. onChairTransfer(12,
    // 7, 12, true, false) means new chair 12, previous chair 7 and local user 12, so here the
    // local user has become chair. Other views get one or two ids for the same operation name.
    void onChairTransfer(int newChairId, int previousChairId, int localUserId, bool first,
                         bool second) override
    {
        note(std::ostringstream() << "RIMainWindowView::onChairTransfer" << describe(newChairId)
                                  << describe(previousChairId) << describe(localUserId)
                                  << describe(first) << describe(second));
        m_real->onChairTransfer(newChairId, previousChairId, localUserId, first, second);
    }
    void onCoHostTransfer(bool first, bool second) override
    {
        note(std::ostringstream() << "RIMainWindowView::onCoHostTransfer" << describe(first)
                                  << describe(second));
        m_real->onCoHostTransfer(first, second);
    }
    // Passes a frame on as three plane pointers and a size, with no entry and without copying or
    // reading the pixels. The pointers need to stay valid just as long as the real view requires.
    // Frames cannot be counted from the log.
    void renderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                     int width, int height) override
    {
        m_real->renderFrame(y, u, v, width, height);
    }
    // Same parameters as renderFrame, but a separate path to the real view. Forwarding it to
    // renderFrame by mistake would compile, and with no entry made the log would give no hint of
    // it.
    void audienceRenderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                             int width, int height) override
    {
        m_real->audienceRenderFrame(y, u, v, width, height);
    }
    void setIsAudience(const bool &audience) override
    {
        note(std::ostringstream() << "RIMainWindowView::setIsAudience" << describe(audience));
        m_real->setIsAudience(audience);
    }
    void clearSmallWidget() override
    {
        note(std::ostringstream() << "RIMainWindowView::clearSmallWidget");
        m_real->clearSmallWidget();
    }
    void setAudientWaitPageText(zqview::eAudientToGuestState state) override
    {
        note(std::ostringstream() << "RIMainWindowView::setAudientWaitPageText" << describe(state));
        m_real->setAudientWaitPageText(state);
    }
    // show tells whether the request is to be displayed or taken away, and it is noted after the
    // member. A removal therefore appears under the same operation name as the request itself.
    void audientApplyToGuest(const rudvane::RAudientInfo &member, bool show) override
    {
        note(std::ostringstream() << "RIMainWindowView::audientApplyToGuest" << describe(member)
                                  << describe(show));
        m_real->audientApplyToGuest(member, show);
    }
    void setsmallVideoWidgetSpeakerName(std::string name) override
    {
        note(std::ostringstream() << "RIMainWindowView::setsmallVideoWidgetSpeakerName"
                                  << describe(name));
        m_real->setsmallVideoWidgetSpeakerName(name);
    }
    // visible precedes name, and the name is noted and passed on even when visible is false.
    // setsmallVideoWidgetSpeakerName above takes a name without a flag.
    void setVoiceWgtSpeakerName(bool visible, std::string name) override
    {
        note(std::ostringstream() << "RIMainWindowView::setVoiceWgtSpeakerName" << describe(visible)
                                  << describe(name));
        m_real->setVoiceWgtSpeakerName(visible, name);
    }
    void updateLocalStyleState(zqview::eMainTopBarState state) override
    {
        note(std::ostringstream() << "RIMainWindowView::updateLocalStyleState" << describe(state));
        m_real->updateLocalStyleState(state);
    }
    // RIMeetingShareView has an operation of the same name and parameter. A configuration change
    // sent to both views gives two entries that differ in the interface prefix.
    void updateScreenShareConfigConfirm(const rudvane::RScreenConfig &config) override
    {
        note(std::ostringstream() << "RIMainWindowView::updateScreenShareConfigConfirm"
                                  << describe(config));
        m_real->updateScreenShareConfigConfirm(config);
    }
    void updateScreenShareWaterMark(bool on) override
    {
        note(std::ostringstream() << "RIMainWindowView::updateScreenShareWaterMark"
                                  << describe(on));
        m_real->updateScreenShareWaterMark(on);
    }
    void startMeetingIsShowShareWaterMark() override
    {
        note(std::ostringstream() << "RIMainWindowView::startMeetingIsShowShareWaterMark");
        m_real->startMeetingIsShowShareWaterMark();
    }
    void showSubTitleSettingWidget() override
    {
        note(std::ostringstream() << "RIMainWindowView::showSubTitleSettingWidget");
        m_real->showSubTitleSettingWidget();
    }
    void showReconnectWidget() override
    {
        note(std::ostringstream() << "RIMainWindowView::showReconnectWidget");
        m_real->showReconnectWidget();
    }
    void onRoomSubtitleStartConfirm(const rudvane::RSubtitleInfo &info) override
    {
        note(std::ostringstream() << "RIMainWindowView::onRoomSubtitleStartConfirm"
                                  << describe(info));
        m_real->onRoomSubtitleStartConfirm(info);
    }
    void onRoomSubtitleStopConfirm() override
    {
        note(std::ostringstream() << "RIMainWindowView::onRoomSubtitleStopConfirm");
        m_real->onRoomSubtitleStopConfirm();
    }
    void onReplyStartShare() override
    {
        note(std::ostringstream() << "RIMainWindowView::onReplyStartShare");
        m_real->onReplyStartShare();
    }
    void onReplyStopShare() override
    {
        note(std::ostringstream() << "RIMainWindowView::onReplyStopShare");
        m_real->onReplyStopShare();
    }
    // The rectangle is returned by value and not logged. A reader who needs to know where video
    // was drawn has to take it from elsewhere, for instance from earlier entries that set a
    // position or size.
    RRect getRenderRect() override
    {
        note(std::ostringstream() << "RIMainWindowView::getRenderRect");
        return m_real->getRenderRect();
    }
    RRect getAudienceRenderRect() override
    {
        note(std::ostringstream() << "RIMainWindowView::getAudienceRenderRect");
        return m_real->getAudienceRenderRect();
    }
    // hideWaterMarkWgt and hideWaterMarkWidget are two operations of the interface, and each
    // forwards to its exact namesake. Their signatures match, so crossing them would compile and
    // just the log text would then tell a different story from the real call.
    void hideWaterMarkWgt() override
    {
        note(std::ostringstream() << "RIMainWindowView::hideWaterMarkWgt");
        m_real->hideWaterMarkWgt();
    }
    void hideWaterMarkWidget() override
    {
        note(std::ostringstream() << "RIMainWindowView::hideWaterMarkWidget");
        m_real->hideWaterMarkWidget();
    }
    void showVideoWaterMarkWgtByConf() override
    {
        note(std::ostringstream() << "RIMainWindowView::showVideoWaterMarkWgtByConf");
        m_real->showVideoWaterMarkWgtByConf();
    }
    // Concerns the video watermark and is again separate from the two hide operations above.
    // Hiding all of them takes one call, and gives one entry, for each.
    void hideVideoWaterMarkWgt() override
    {
        note(std::ostringstream() << "RIMainWindowView::hideVideoWaterMarkWgt");
        m_real->hideVideoWaterMarkWgt();
    }
    bool isMinimizedWdg() override
    {
        note(std::ostringstream() << "RIMainWindowView::isMinimizedWdg");
        return m_real->isMinimizedWdg();
    }
    void setIsCallWait(bool callWait) override
    {
        note(std::ostringstream() << "RIMainWindowView::setIsCallWait" << describe(callWait));
        m_real->setIsCallWait(callWait);
    }
    // Takes a const bool reference where most flags in this interface come by value. The override
    // has to match this exactly, because a by-value parameter would not override the base
    // operation.
    void setMinizedshowVideoWaterMarkwgt(const bool &show) override
    {
        note(std::ostringstream() << "RIMainWindowView::setMinizedshowVideoWaterMarkwgt"
                                  << describe(show));
        m_real->setMinizedshowVideoWaterMarkwgt(show);
    }
    void setIsEncrypted(bool encrypted) override
    {
        note(std::ostringstream() << "RIMainWindowView::setIsEncrypted" << describe(encrypted));
        m_real->setIsEncrypted(encrypted);
    }
    void hideAllHomePageWidget() override
    {
        note(std::ostringstream() << "RIMainWindowView::hideAllHomePageWidget");
        m_real->hideAllHomePageWidget();
    }
    void showEnterPwdWidget() override
    {
        note(std::ostringstream() << "RIMainWindowView::showEnterPwdWidget");
        m_real->showEnterPwdWidget();
    }
    void hideEnterPwdWidget() override
    {
        note(std::ostringstream() << "RIMainWindowView::hideEnterPwdWidget");
        m_real->hideEnterPwdWidget();
    }
    // Noted as x, y, width, height, like rtc_show. Negative or zero sizes are not filtered, so the
    // log shows precisely what the caller asked for even if the real view adjusts it.
    void setSmallVideoWidgetRect(int x, int y, int width, int height) override
    {
        note(std::ostringstream() << "RIMainWindowView::setSmallVideoWidgetRect" << describe(x)
                                  << describe(y) << describe(width) << describe(height));
        m_real->setSmallVideoWidgetRect(x, y, width, height);
    }
    void setUserSpeakisVisible(bool visible) override
    {
        note(std::ostringstream() << "RIMainWindowView::setUserSpeakisVisible"
                                  << describe(visible));
        m_real->setUserSpeakisVisible(visible);
    }
    void hideMainLeaveWidget() override
    {
        note(std::ostringstream() << "RIMainWindowView::hideMainLeaveWidget");
        m_real->hideMainLeaveWidget();
    }
    void showShowRoomModeTipWidget(rudvane::eRoomMode mode) override
    {
        note(std::ostringstream() << "RIMainWindowView::showShowRoomModeTipWidget"
                                  << describe(mode));
        m_real->showShowRoomModeTipWidget(mode);
    }
    // The whole RWaitAreaState goes to describe(), whereas the room mode tip above carries a bare
    // enum. How much of the state is visible in the log depends on describe().
    void showShowWaitAreaStateChangedTipWidget(const rudvane::RWaitAreaState &state) override
    {
        note(std::ostringstream() << "RIMainWindowView::showShowWaitAreaStateChangedTipWidget"
                                  << describe(state));
        m_real->showShowWaitAreaStateChangedTipWidget(state);
    }
    void rActivateWindow() override
    {
        note(std::ostringstream() << "RIMainWindowView::rActivateWindow");
        m_real->rActivateWindow();
    }
    // Leaving has several entries to look for: showLeaveWidget, hideMainLeaveWidget and this one,
    // which does either depending on its flag. The literal keeps the spelling Visble from the
    // interface.
    void setLeaveWidgetVisble(bool visible) override
    {
        note(std::ostringstream() << "RIMainWindowView::setLeaveWidgetVisble" << describe(visible));
        m_real->setLeaveWidgetVisble(visible);
    }
    void raiseAllCompHomePageWidget() override
    {
        note(std::ostringstream() << "RIMainWindowView::raiseAllCompHomePageWidget");
        m_real->raiseAllCompHomePageWidget();
    }
    // The non-const reference lets the real view update the caller's watermark record. Such an
    // update is missing from the entry, which was finished before the view ran.
    void updateVideoWaterMarkInfo(rudvane::RVideoWaterMarkInfo &info) override
    {
        note(std::ostringstream() << "RIMainWindowView::updateVideoWaterMarkInfo"
                                  << describe(info));
        m_real->updateVideoWaterMarkInfo(info);
    }
    void setCurrentStateResiveShare(bool receivingShare) override
    {
        note(std::ostringstream() << "RIMainWindowView::setCurrentStateResiveShare"
                                  << describe(receivingShare));
        m_real->setCurrentStateResiveShare(receivingShare);
    }
    // Stream first, visibility second. Calls for different streams share one operation name, so
    // following a single stream through the log means comparing the described string as well.
    void setAudienceDisplay(const std::string &stream, bool visible) override
    {
        note(std::ostringstream() << "RIMainWindowView::setAudienceDisplay" << describe(stream)
                                  << describe(visible));
        m_real->setAudienceDisplay(stream, visible);
    }
    void updateCasStreamState(const std::string &stream) override
    {
        note(std::ostringstream() << "RIMainWindowView::updateCasStreamState" << describe(stream));
        m_real->updateCasStreamState(stream);
    }
    void resetSmallVideoWidgetPos() override
    {
        note(std::ostringstream() << "RIMainWindowView::resetSmallVideoWidgetPos");
        m_real->resetSmallVideoWidgetPos();
    }
    // The Ex form is an operation in its own right. If the real view builds one of the pair on the
    // other internally, the log still has a single entry, that of the method called from outside.
    void resetSmallVideoWidgetPosEx() override
    {
        note(std::ostringstream() << "RIMainWindowView::resetSmallVideoWidgetPosEx");
        m_real->resetSmallVideoWidgetPosEx();
    }
    // The answer comes back through the reference instead of a return value. describe() runs
    // before the real view fills it in, so the entry shows the value the caller came in with: a
    // caller starting from false is logged with describe(false) even when the result is true.
    void getCurrentIsAudientPage(bool &audientPage) override
    {
        note(std::ostringstream() << "RIMainWindowView::getCurrentIsAudientPage"
                                  << describe(audientPage));
        m_real->getCurrentIsAudientPage(audientPage);
    }
    void shareRectChanged() override
    {
        note(std::ostringstream() << "RIMainWindowView::shareRectChanged");
        m_real->shareRectChanged();
    }
    void rShow() override
    {
        note(std::ostringstream() << "RIMainWindowView::rShow");
        m_real->rShow();
    }
    // The text is a QString by value and the flag follows it. Both are noted, so a change of the
    // text with the same flag can be seen in the log.
    void updateshowLoadorMainWidget(QString text, bool flag) override
    {
        note(std::ostringstream() << "RIMainWindowView::updateshowLoadorMainWidget"
                                  << describe(text) << describe(flag));
        m_real->updateshowLoadorMainWidget(text, flag);
    }
    void setControBarVisible(bool visible) override
    {
        note(std::ostringstream() << "RIMainWindowView::setControBarVisible" << describe(visible));
        m_real->setControBarVisible(visible);
    }
    void updateSmallVideoWidgetTopMost() override
    {
        note(std::ostringstream() << "RIMainWindowView::updateSmallVideoWidgetTopMost");
        m_real->updateSmallVideoWidgetTopMost();
    }
    void updateShareMarkName() override
    {
        note(std::ostringstream() << "RIMainWindowView::updateShareMarkName");
        m_real->updateShareMarkName();
    }
    void hideMark() override
    {
        note(std::ostringstream() << "RIMainWindowView::hideMark");
        m_real->hideMark();
    }
    // The counterpart onDisconnectAudio has no argument. The mute flag is thus known from the log
    // for the moment of connecting but not for the disconnect.
    void onConnectAudio(bool muted) override
    {
        note(std::ostringstream() << "RIMainWindowView::onConnectAudio" << describe(muted));
        m_real->onConnectAudio(muted);
    }
    void onDisconnectAudio() override
    {
        note(std::ostringstream() << "RIMainWindowView::onDisconnectAudio");
        m_real->onDisconnectAudio();
    }
    void setSmallVideoWidgetInit(bool init) override
    {
        note(std::ostringstream() << "RIMainWindowView::setSmallVideoWidgetInit" << describe(init));
        m_real->setSmallVideoWidgetInit(init);
    }
    // The reminder record is copied into this call and copied again for the real view. Changes the
    // view makes to its own copy do not come back to the caller.
    void updateMeetingRemindInfo(rudvane::PelmarkRemindInfo info) override
    {
        note(std::ostringstream() << "RIMainWindowView::updateMeetingRemindInfo" << describe(info));
        m_real->updateMeetingRemindInfo(info);
    }
    // In the camera control operations user ids are unsigned long long, while onChairTransfer
    // above uses int. The tap passes each in its declared type without conversion, so a large id
    // is not cut short here.
    void onUserVideoControlConfirm(unsigned long long requester,
                                   rudvane::eRVideoCtrlOp operation) override
    {
        note(std::ostringstream() << "RIMainWindowView::onUserVideoControlConfirm"
                                  << describe(requester) << describe(operation));
        m_real->onUserVideoControlConfirm(requester, operation);
    }
    void onUserVideoControlApplyConfirm(unsigned long long userId, bool approved) override
    {
        note(std::ostringstream() << "RIMainWindowView::onUserVideoControlApplyConfirm"
                                  << describe(userId) << describe(approved));
        m_real->onUserVideoControlApplyConfirm(userId, approved);
    }
    void setCtrPTZCarmeraVisible(unsigned long long userId, bool visible) override
    {
        note(std::ostringstream() << "RIMainWindowView::setCtrPTZCarmeraVisible" << describe(userId)
                                  << describe(visible));
        m_real->setCtrPTZCarmeraVisible(userId, visible);
    }
    // The id is 64 bits wide here but an int in the RIParticipantView operation of the same name.
    // A signature copied from one tap to the other would no longer override, and the compiler
    // would reject it.
    void userVideoStateUpdate(unsigned long long userId, rudvane::eRDevSate state) override
    {
        note(std::ostringstream() << "RIMainWindowView::userVideoStateUpdate" << describe(userId)
                                  << describe(state));
        m_real->userVideoStateUpdate(userId, state);
    }
    // The reason comes before the user id, the reverse of the neighbouring operations that begin
    // with userId. Both convert to each other silently, so the order in the call below deserves a
    // second look whenever this method is edited.
    void showCtrPTZAbnormalTip(int reason, unsigned long long userId) override
    {
        note(std::ostringstream() << "RIMainWindowView::showCtrPTZAbnormalTip" << describe(reason)
                                  << describe(userId));
        m_real->showCtrPTZAbnormalTip(reason, userId);
    }
    // operation is a plain int here, whereas onUserVideoControlConfirm uses the eRVideoCtrlOp
    // enum. describe() is therefore given a number and not an enum value, and the two may look
    // different in the log.
    void reqVideoCtrResult(unsigned long long userId, int operation,
                           rudvane::RResult result) override
    {
        note(std::ostringstream() << "RIMainWindowView::reqVideoCtrResult" << describe(userId)
                                  << describe(operation) << describe(result));
        m_real->reqVideoCtrResult(userId, operation, result);
    }
    void hideSubTitleWidget() override
    {
        note(std::ostringstream() << "RIMainWindowView::hideSubTitleWidget");
        m_real->hideSubTitleWidget();
    }
    // Returns the id of the user under camera control without logging it. Someone following that
    // control through the log has to rely on the ids in the entries that take a user id as
    // argument.
    unsigned long long getCurPtzCtrUserId() override
    {
        note(std::ostringstream() << "RIMainWindowView::getCurPtzCtrUserId");
        return m_real->getCurPtzCtrUserId();
    }
    void setChangeMeetSkin() override
    {
        note(std::ostringstream() << "RIMainWindowView::setChangeMeetSkin");
        m_real->setChangeMeetSkin();
    }
    void applyCaptionsSetting() override
    {
        note(std::ostringstream() << "RIMainWindowView::applyCaptionsSetting");
        m_real->applyCaptionsSetting();
    }

private:
    // const in spite of adding to the log, since the tap's own members do not change. The text is
    // complete before TapLog::add is called, so each override contributes exactly one entry and
    // never a partial one.
    template <class Said> void note(Said &&said) const
    {
        m_log.add(static_cast<const std::ostringstream &>(said).str());
    }
    // Used unguarded by every forwarder, including those that make no entry. With a null pointer
    // the recorded operations would reach the log first and fail on the following line.
    RIMainWindowView *const m_real;
    TapLog &m_log;
};

// Starts with the same group of operations as the main window tap, from screenSignals to
// rtc_update, and likewise passes screenSignals, render and isExternalReleaseRender on without an
// entry. Everything after that group is recorded.
class TapMeetingShareControlView final : public RIMeetingShareControlView
{
public:
    TapMeetingShareControlView(RIMeetingShareControlView *real, TapLog &log)
        : m_real(real)
        , m_log(log)
    {}
    RIMeetingShareControlView *real() const { return m_real; }
    void setDisplayedWidgetTop() override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::setDisplayedWidgetTop");
        m_real->setDisplayedWidgetTop();
    }
    // Returns the object of the share control view, which need not be the one the main window
    // hands out. The prefix that normally separates the two views is missing here, since no entry
    // is written.
    QZuvidScreenSignals *screenSignals() override { return m_real->screenSignals(); }
    Zq::RAbstractRender *render() override { return m_real->render(); }
    bool isExternalReleaseRender() override { return m_real->isExternalReleaseRender(); }
    // Has the same form as rtc_show on the main window. RIMeetingShareControlView::rtc_show and
    // RIMainWindowView::rtc_show are the texts to look for when it matters which window was
    // placed.
    void rtc_show(int x, int y, int width, int height) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::rtc_show" << describe(x)
                                  << describe(y) << describe(width) << describe(height));
        m_real->rtc_show(x, y, width, height);
    }
    void rtc_hide() override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::rtc_hide");
        m_real->rtc_hide();
    }
    void setScreenTilte(const QString &title) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::setScreenTilte"
                                  << describe(title));
        m_real->setScreenTilte(title);
    }
    void rtc_hideTitle(bool hide) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::rtc_hideTitle" << describe(hide));
        m_real->rtc_hideTitle(hide);
    }
    void setMarkBtnVisible(bool visible) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::setMarkBtnVisible"
                                  << describe(visible));
        m_real->setMarkBtnVisible(visible);
    }
    void rtc_update() override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::rtc_update");
        m_real->rtc_update();
    }
    // The stream id is a const reference to a 64-bit value and is passed on by reference. The
    // entry lists the fluency flag, the id and the name, in that order.
    void startShare(bool fluency, const unsigned long long &shareStreamId,
                    const std::string &shareName) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::startShare" << describe(fluency)
                                  << describe(shareStreamId) << describe(shareName));
        m_real->startShare(fluency, shareStreamId, shareName);
    }
    void shareError() override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::shareError");
        m_real->shareError();
    }
    void stopShare() override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::stopShare");
        m_real->stopShare();
    }
    // Stands beside stopShare as a second way to end sharing through this interface. Each is noted
    // by its own name, so the log tells which route was taken.
    void slot_stop_share() override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::slot_stop_share");
        m_real->slot_stop_share();
    }
    // The microphone state comes by const reference here but by value in RIAudioView and
    // RIHnadupView. describe() sees the same enum type in both cases, so equal states are
    // described alike.
    void updateAudioState(const zqview::eMicState &state) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::updateAudioState"
                                  << describe(state));
        m_real->updateAudioState(state);
    }
    void updateAudioStateLevel(const int &level) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::updateAudioStateLevel"
                                  << describe(level));
        m_real->updateAudioStateLevel(level);
    }
    void updateVideoState(const zqview::eCameraState &state) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::updateVideoState"
                                  << describe(state));
        m_real->updateVideoState(state);
    }
    // The rectangle, the user and the kind of mark are noted in that order. markType is an
    // unchecked int, and a kind the real view does not know is still passed to it.
    void beginMark(const rudvane::RtcRect &rect, const unsigned long long &userId,
                   int markType) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::beginMark" << describe(rect)
                                  << describe(userId) << describe(markType));
        m_real->beginMark(rect, userId, markType);
    }
    // stop travels with the new rectangle, so the last update of a mark can be recognised by
    // describe(true) at the end of its entry. The rectangle is sent along in that case too.
    void updateMarkRect(const rudvane::RtcRect &rect, bool stop) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::updateMarkRect" << describe(rect)
                                  << describe(stop));
        m_real->updateMarkRect(rect, stop);
    }
    void setShareUserId(const unsigned long long &userId) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::setShareUserId"
                                  << describe(userId));
        m_real->setShareUserId(userId);
    }
    void updateOtherMark(const rudvane::RAnnotationInfo &info) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::updateOtherMark"
                                  << describe(info));
        m_real->updateOtherMark(info);
    }
    void updateNotReadMessage(bool unread) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::updateNotReadMessage"
                                  << describe(unread));
        m_real->updateNotReadMessage(unread);
    }
    // Takes an int id, although setShareUserId and beginMark in this interface use unsigned long
    // long. To match a user across these entries, compare the numeric value and not the type.
    void otherApplyShare(int userId, const std::string &name) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::otherApplyShare"
                                  << describe(userId) << describe(name));
        m_real->otherApplyShare(userId, name);
    }
    void stopOtherApplyTimer() override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::stopOtherApplyTimer");
        m_real->stopOtherApplyTimer();
    }
    // RIParticipantView has the same operation with the same const int reference. A count that is
    // sent to both views therefore appears twice, and the prefixes separate the two.
    void setAttendeeCount(const int &count) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::setAttendeeCount"
                                  << describe(count));
        m_real->setAttendeeCount(count);
    }
    void hideAllWidget() override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::hideAllWidget");
        m_real->hideAllWidget();
    }
    void resetData() override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::resetData");
        m_real->resetData();
    }
    void setApplySpeechBtnState(bool handUp) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::setApplySpeechBtnState"
                                  << describe(handUp));
        m_real->setApplySpeechBtnState(handUp);
    }
    void setConfId(const std::string &conferenceId) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::setConfId"
                                  << describe(conferenceId));
        m_real->setConfId(conferenceId);
    }
    void setWebsocketErrorVisible(bool visible) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::setWebsocketErrorVisible"
                                  << describe(visible));
        m_real->setWebsocketErrorVisible(visible);
    }
    // One entry is made for the start, with the number of seconds. The countdown itself runs in
    // the real view: after a start with 3 the log does not gain three more entries, unless a
    // caller uses the interface again.
    void startShareCountdown(int seconds) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::startShareCountdown"
                                  << describe(seconds));
        m_real->startShareCountdown(seconds);
    }
    void showShareCountdown() override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::showShareCountdown");
        m_real->showShareCountdown();
    }
    void hideShareCountdown() override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::hideShareCountdown");
        m_real->hideShareCountdown();
    }
    void onStopMarkClicked() override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::onStopMarkClicked");
        m_real->onStopMarkClicked();
    }
    // Takes the hand-up enum, whereas setApplySpeechBtnState above takes a bool for a similar
    // button state. The tap does not keep the two consistent; it passes on each as it comes.
    void updateHnadupStyle(zqview::eHnadupState state) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::updateHnadupStyle"
                                  << describe(state));
        m_real->updateHnadupStyle(state);
    }
    // The first of several button switches with identical signatures. Each concerns one button, so
    // setting up a toolbar yields a run of entries, one for each button, in the order in which the
    // caller went through them.
    void setApplySpeechBtnVisible(bool visible) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::setApplySpeechBtnVisible"
                                  << describe(visible));
        m_real->setApplySpeechBtnVisible(visible);
    }
    void setInviteBtnVisible(bool visible) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::setInviteBtnVisible"
                                  << describe(visible));
        m_real->setInviteBtnVisible(visible);
    }
    void setAudioBtnVisible(bool visible) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::setAudioBtnVisible"
                                  << describe(visible));
        m_real->setAudioBtnVisible(visible);
    }
    // Not implied by setAudioBtnVisible: showing one button does not make the tap hide the other.
    // A swap between them in the user interface is two calls and two entries.
    void setDisconnectAudioBtnVisible(bool visible) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::setDisconnectAudioBtnVisible"
                                  << describe(visible));
        m_real->setDisconnectAudioBtnVisible(visible);
    }
    void setAudioMoreBtnVisible(bool visible) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::setAudioMoreBtnVisible"
                                  << describe(visible));
        m_real->setAudioMoreBtnVisible(visible);
    }
    void setRecordBtnVisible(bool visible) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::setRecordBtnVisible"
                                  << describe(visible));
        m_real->setRecordBtnVisible(visible);
    }
    void updateShareControlBarSty() override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::updateShareControlBarSty");
        m_real->updateShareControlBarSty();
    }
    void closeShareWidget() override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::closeShareWidget");
        m_real->closeShareWidget();
    }
    // The flag is noted and passed on as received, with no inversion, although the method speaks
    // of hiding and the parameter of being visible. What true means is decided in the real view,
    // and the log should be read with that in mind.
    void setHideShareWidget(bool visible) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::setHideShareWidget"
                                  << describe(visible));
        m_real->setHideShareWidget(visible);
    }
    void noticeNoOutPutDeviceAudio() override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::noticeNoOutPutDeviceAudio");
        m_real->noticeNoOutPutDeviceAudio();
    }
    // Here the parameter does say hide, so describe(true) stands for a request to hide. Other
    // operations of this interface take a flag for visibility, which makes equal values mean
    // opposite things in neighbouring entries.
    void hideShareMarkControl(bool hide) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::hideShareMarkControl"
                                  << describe(hide));
        m_real->hideShareMarkControl(hide);
    }
    // withdrawn is carried into the entry, which separates it from closeMark and
    // onStopMarkClicked; those two end marking without an argument and show just a name.
    void shareStopMark(bool withdrawn) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::shareStopMark"
                                  << describe(withdrawn));
        m_real->shareStopMark(withdrawn);
    }
    // The argument is still described and forwarded, whatever its name says. The signature has to
    // keep it, as the override would otherwise no longer match the interface.
    void showSpeicalTip(bool unused) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::showSpeicalTip"
                                  << describe(unused));
        m_real->showSpeicalTip(unused);
    }
    // The answer is not in the log. A reader can infer that an application was made from an
    // otherApplyShare entry, but not whether the real view still regards it as open.
    bool hasShareApply() override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::hasShareApply");
        return m_real->hasShareApply();
    }
    void setScreenResolution(int width, int height) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::setScreenResolution"
                                  << describe(width) << describe(height));
        m_real->setScreenResolution(width, height);
    }
    // Has the same two int parameters as setScreenResolution just above. After calls with 1920,
    // 1080 and then 1280, 720 just the operation names tell which pair was the screen and which
    // the shared area.
    void setShareRect(int width, int height) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::setShareRect" << describe(width)
                                  << describe(height));
        m_real->setShareRect(width, height);
    }
    // The enum is nested in this interface, yet RIModeratorManageView::clickMenuButton takes it as
    // well. Values in entries of both operations can therefore be compared directly.
    void updateShareMorebarWidget(RIMeetingShareControlView::eMeetingShareControlViewState item,
                                  bool flag) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::updateShareMorebarWidget"
                                  << describe(item) << describe(flag));
        m_real->updateShareMorebarWidget(item, flag);
    }
    void updateShareMoreMenu() override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::updateShareMoreMenu");
        m_real->updateShareMoreMenu();
    }
    void hideShareMoreMenu() override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::hideShareMoreMenu");
        m_real->hideShareMoreMenu();
    }
    // clear, resetData, hideAllWidget and closeShareWidget are separate requests to the real view.
    // The tap does not expand one into the others, so the log shows precisely which clean-up was
    // asked for.
    void clear() override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::clear");
        m_real->clear();
    }
    void setIsShareMainScreen(bool mainScreen) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::setIsShareMainScreen"
                                  << describe(mainScreen));
        m_real->setIsShareMainScreen(mainScreen);
    }
    // Another const bool reference that the override has to reproduce. The literal is in lower
    // case like the method, which matters when log text is compared exactly.
    void setsignstate(const bool &waiting) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::setsignstate"
                                  << describe(waiting));
        m_real->setsignstate(waiting);
    }
    void setAudioMoreEnable(bool enable) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::setAudioMoreEnable"
                                  << describe(enable));
        m_real->setAudioMoreEnable(enable);
    }
    void setVideoMoreEnable(bool enable) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::setVideoMoreEnable"
                                  << describe(enable));
        m_real->setVideoMoreEnable(enable);
    }
    void closeMark() override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::closeMark");
        m_real->closeMark();
    }
    void setChangeMeetSkin() override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::setChangeMeetSkin");
        m_real->setChangeMeetSkin();
    }
    // A query with an entry but no logged result. Such entries can be frequent if a caller polls,
    // and they are not merged.
    bool isShareing() override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::isShareing");
        return m_real->isShareing();
    }
    // Brings the failover state alone. Reaching this view and the main window for one reconnect
    // gives two entries under different operation names, since the main window's operation is
    // updateReconnectState.
    void updateRoomReConnectConfirm(rudvane::eFailoverState state) override
    {
        note(std::ostringstream() << "RIMeetingShareControlView::updateRoomReConnectConfirm"
                                  << describe(state));
        m_real->updateRoomReConnectConfirm(state);
    }

private:
    template <class Said> void note(Said &&said) const
    {
        m_log.add(static_cast<const std::ostringstream &>(said).str());
    }
    RIMeetingShareControlView *const m_real;
    TapLog &m_log;
};

// Covers the dialogs around sharing and the playback of shared media. Commands that report success
// by return value are logged as attempts, because the entry is complete before the outcome is
// known.
class TapMeetingShareView final : public RIMeetingShareView
{
public:
    TapMeetingShareView(RIMeetingShareView *real, TapLog &log)
        : m_real(real)
        , m_log(log)
    {}
    RIMeetingShareView *real() const { return m_real; }
    void setDisplayedWidgetTop() override
    {
        note(std::ostringstream() << "RIMeetingShareView::setDisplayedWidgetTop");
        m_real->setDisplayedWidgetTop();
    }
    void hideShareWidgets() override
    {
        note(std::ostringstream() << "RIMeetingShareView::hideShareWidgets");
        m_real->hideShareWidgets();
    }
    void hideShareSettingsMenu() override
    {
        note(std::ostringstream() << "RIMeetingShareView::hideShareSettingsMenu");
        m_real->hideShareSettingsMenu();
    }
    void resetApplyShareWidget() override
    {
        note(std::ostringstream() << "RIMeetingShareView::resetApplyShareWidget");
        m_real->resetApplyShareWidget();
    }
    void updateScreenShareConfigConfirm(const rudvane::RScreenConfig &config) override
    {
        note(std::ostringstream() << "RIMeetingShareView::updateScreenShareConfigConfirm"
                                  << describe(config));
        m_real->updateScreenShareConfigConfirm(config);
    }
    // Has no argument here, while RIRealtimesubtitleView::upRoomDetailInfo receives the detail
    // record. The entry of this view says that details changed, and the contents have to be read
    // elsewhere.
    void upRoomDetailInfo() override
    {
        note(std::ostringstream() << "RIMeetingShareView::upRoomDetailInfo");
        m_real->upRoomDetailInfo();
    }
    // Parameter names do not appear in entries, just described values by position. This id is
    // called masterId here and newChairUserId in other taps, but equal ids produce the same
    // argument text after the name.
    void onChairTransfer(int masterId) override
    {
        note(std::ostringstream() << "RIMeetingShareView::onChairTransfer" << describe(masterId));
        m_real->onChairTransfer(masterId);
    }
    // This interface says onCoHostChanged where audio, hand-up, main window, moderator and
    // participant have onCoHostTransfer. A filter on one of the names misses the other.
    void onCoHostChanged() override
    {
        note(std::ostringstream() << "RIMeetingShareView::onCoHostChanged");
        m_real->onCoHostChanged();
    }
    void refreshShareState() override
    {
        note(std::ostringstream() << "RIMeetingShareView::refreshShareState");
        m_real->refreshShareState();
    }
    void hideApplyShareWidget() override
    {
        note(std::ostringstream() << "RIMeetingShareView::hideApplyShareWidget");
        m_real->hideApplyShareWidget();
    }
    bool isShareMediaActive() override
    {
        note(std::ostringstream() << "RIMeetingShareView::isShareMediaActive");
        return m_real->isShareMediaActive();
    }
    // One entry for play and for pause alike, told apart by the flag. isShareMediaActive is a
    // separate question, and the tap does not answer it from the last flag seen.
    void setShareMediaPlaying(bool play) override
    {
        note(std::ostringstream() << "RIMeetingShareView::setShareMediaPlaying" << describe(play));
        m_real->setShareMediaPlaying(play);
    }
    void closeShareMedia() override
    {
        note(std::ostringstream() << "RIMeetingShareView::closeShareMedia");
        m_real->closeShareMedia();
    }
    void noticeNoOutPutDeviceAudio() override
    {
        note(std::ostringstream() << "RIMeetingShareView::noticeNoOutPutDeviceAudio");
        m_real->noticeNoOutPutDeviceAudio();
    }
    // Gives the real view a buffer and its size. The buffer is described before the real view has
    // it, so what the view writes there cannot be in the entry. The tap takes no lock, so a caller
    // on an audio thread relies on TapLog for coping with entries from several threads.
    void onNeedAudioData(char *audioData, int sizeInBytes) override
    {
        note(std::ostringstream() << "RIMeetingShareView::onNeedAudioData" << describe(audioData)
                                  << describe(sizeInBytes));
        m_real->onNeedAudioData(audioData, sizeInBytes);
    }
    // Returns the real widget, not a wrapped one. Qt calls made on it by the caller, such as
    // showing or resizing, leave no entry.
    QWidget *getPlayShareMedia() override
    {
        note(std::ostringstream() << "RIMeetingShareView::getPlayShareMedia");
        return m_real->getPlayShareMedia();
    }
    // Despite the word show, the flag allows both directions. An entry ending in describe(false)
    // is a request to take the widget away.
    void showShareLimitWidget(bool visible) override
    {
        note(std::ostringstream() << "RIMeetingShareView::showShareLimitWidget"
                                  << describe(visible));
        m_real->showShareLimitWidget(visible);
    }
    void showShareMinApp() override
    {
        note(std::ostringstream() << "RIMeetingShareView::showShareMinApp");
        m_real->showShareMinApp();
    }
    // A command whose outcome is the return value. The entry proves that playback was requested,
    // not that it began; a false result is handed to the caller and is absent from the log.
    bool startPlayShareMedia() override
    {
        note(std::ostringstream() << "RIMeetingShareView::startPlayShareMedia");
        return m_real->startPlayShareMedia();
    }
    void showApplyShareWidget() override
    {
        note(std::ostringstream() << "RIMeetingShareView::showApplyShareWidget");
        m_real->showApplyShareWidget();
    }
    void setChangeMeetSkin() override
    {
        note(std::ostringstream() << "RIMeetingShareView::setChangeMeetSkin");
        m_real->setChangeMeetSkin();
    }
    void setWaterMarkBoxVisible(bool visible) override
    {
        note(std::ostringstream() << "RIMeetingShareView::setWaterMarkBoxVisible"
                                  << describe(visible));
        m_real->setWaterMarkBoxVisible(visible);
    }

private:
    template <class Said> void note(Said &&said) const
    {
        m_log.add(static_cast<const std::ostringstream &>(said).str());
    }
    RIMeetingShareView *const m_real;
    TapLog &m_log;
};

// Many operations here pair a new state with a second flag or deliver whole room records. The tap
// has no memory of the room, so a state that is set again to the same value is noted and forwarded
// again.
class TapModeratorManageView final : public RIModeratorManageView
{
public:
    TapModeratorManageView(RIModeratorManageView *real, TapLog &log)
        : m_real(real)
        , m_log(log)
    {}
    RIModeratorManageView *real() const { return m_real; }
    void setDisplayedWidgetTop() override
    {
        note(std::ostringstream() << "RIModeratorManageView::setDisplayedWidgetTop");
        m_real->setDisplayedWidgetTop();
    }
    // The full room record is taken by value, so it is copied when the tap is called and once more
    // when the real view is. The entry describes the tap's copy, which equals what the view
    // receives.
    void reservedOperation1(rudvane::RRoomDetailInfo record) override
    {
        note(std::ostringstream() << "RIModeratorManageView::reservedOperation1"
                                  << describe(record));
        m_real->reservedOperation1(record);
    }
    void reservedOperation2(rudvane::RRoomDetailInfo record) override
    {
        note(std::ostringstream() << "RIModeratorManageView::reservedOperation2"
                                  << describe(record));
        m_real->reservedOperation2(record);
    }
    // RIParticipantView has an operation of this name as well, also with one flag. The digit at
    // the end distinguishes it from the two record operations above, so a text search for the bare
    // name will match those too.
    void reservedOperation(bool flag) override
    {
        note(std::ostringstream() << "RIModeratorManageView::reservedOperation" << describe(flag));
        m_real->reservedOperation(flag);
    }
    // Two bools next to each other, state first and notify second. setLiveState(true, false) is
    // noted as describe(true) then describe(false): live, without a notice. The reverse order
    // would compile and mean not live, with a notice.
    void setLiveState(bool live, bool notify) override
    {
        note(std::ostringstream() << "RIModeratorManageView::setLiveState" << describe(live)
                                  << describe(notify));
        m_real->setLiveState(live, notify);
    }
    // RIRecordView::setRecordState also takes two bools, but there the second one stands for host
    // rights and not for a notice. Equal argument text under the two prefixes therefore does not
    // mean the same thing.
    void setRecordState(bool recording, bool notify) override
    {
        note(std::ostringstream() << "RIModeratorManageView::setRecordState" << describe(recording)
                                  << describe(notify));
        m_real->setRecordState(recording, notify);
    }
    void setLockState(bool locked, bool notify) override
    {
        note(std::ostringstream() << "RIModeratorManageView::setLockState" << describe(locked)
                                  << describe(notify));
        m_real->setLockState(locked, notify);
    }
    // Takes the record by const reference, in contrast to the by-value operations above, so no
    // copy is made by the tap. The real view cannot change the caller's record through it.
    void setRoomDetailInfo(const rudvane::RRoomDetailInfo &detail) override
    {
        note(std::ostringstream() << "RIModeratorManageView::setRoomDetailInfo"
                                  << describe(detail));
        m_real->setRoomDetailInfo(detail);
    }
    void setCallWaitOpen(bool open) override
    {
        note(std::ostringstream() << "RIModeratorManageView::setCallWaitOpen" << describe(open));
        m_real->setCallWaitOpen(open);
    }
    void setRoomMode(rudvane::eRoomMode mode) override
    {
        note(std::ostringstream() << "RIModeratorManageView::setRoomMode" << describe(mode));
        m_real->setRoomMode(mode);
    }
    // The result is forwarded whole, and the tap does not look inside to see whether it is in fact
    // an error. A successful result passed in would be noted and shown to the view in the same
    // way.
    void showResultError(rudvane::RResult result) override
    {
        note(std::ostringstream() << "RIModeratorManageView::showResultError" << describe(result));
        m_real->showResultError(result);
    }
    void onChairTransfer(int newChairId) override
    {
        note(std::ostringstream() << "RIModeratorManageView::onChairTransfer"
                                  << describe(newChairId));
        m_real->onChairTransfer(newChairId);
    }
    void hideMoreMenu() override
    {
        note(std::ostringstream() << "RIModeratorManageView::hideMoreMenu");
        m_real->hideMoreMenu();
    }
    void resetMoreMenu() override
    {
        note(std::ostringstream() << "RIModeratorManageView::resetMoreMenu");
        m_real->resetMoreMenu();
    }
    // The link passes through describe() into the log in the same way as other strings. An empty
    // link is forwarded too and is not treated here as a wish to leave the old one in place.
    void setLiveLink(const std::string &link) override
    {
        note(std::ostringstream() << "RIModeratorManageView::setLiveLink" << describe(link));
        m_real->setLiveLink(link);
    }
    void setAudientToRoomEnable(bool enabled) override
    {
        note(std::ostringstream() << "RIModeratorManageView::setAudientToRoomEnable"
                                  << describe(enabled));
        m_real->setAudientToRoomEnable(enabled);
    }
    // Takes the state enum that belongs to RIMeetingShareControlView, so this class depends on
    // that interface's header too. The entry marks a click passed on by code; what the real view
    // does in response follows after it.
    void clickMenuButton(RIMeetingShareControlView::eMeetingShareControlViewState state) override
    {
        note(std::ostringstream() << "RIModeratorManageView::clickMenuButton" << describe(state));
        m_real->clickMenuButton(state);
    }
    // RIRecordView has an operation of the same name. When both views are asked to show the
    // notice, the prefixes show the order in which they were asked.
    void showRecordingNotice() override
    {
        note(std::ostringstream() << "RIModeratorManageView::showRecordingNotice");
        m_real->showRecordingNotice();
    }
    void onCoHostTransfer() override
    {
        note(std::ostringstream() << "RIModeratorManageView::onCoHostTransfer");
        m_real->onCoHostTransfer();
    }
    // Closes just the record confirmation. The wait area and live dialogs have their own
    // operations below, and a caller that closes all three produces three entries, whether or not
    // the dialogs were open.
    void closeRecordConfirmDialog() override
    {
        note(std::ostringstream() << "RIModeratorManageView::closeRecordConfirmDialog");
        m_real->closeRecordConfirmDialog();
    }
    void closeCallWaitDialog() override
    {
        note(std::ostringstream() << "RIModeratorManageView::closeCallWaitDialog");
        m_real->closeCallWaitDialog();
    }
    void closeLiveDialog() override
    {
        note(std::ostringstream() << "RIModeratorManageView::closeLiveDialog");
        m_real->closeLiveDialog();
    }

private:
    template <class Said> void note(Said &&said) const
    {
        m_log.add(static_cast<const std::ostringstream &>(said).str());
    }
    RIModeratorManageView *const m_real;
    TapLog &m_log;
};

// Takes users in several shapes: full records for joining and leaving, int ids for most updates,
// and unsigned long long ids for camera and co-host operations. Each is forwarded in its declared
// type, so the tap never narrows an id.
class TapParticipantView final : public RIParticipantView
{
public:
    TapParticipantView(RIParticipantView *real, TapLog &log)
        : m_real(real)
        , m_log(log)
    {}
    RIParticipantView *real() const { return m_real; }
    void setDisplayedWidgetTop() override
    {
        note(std::ostringstream() << "RIParticipantView::setDisplayedWidgetTop");
        m_real->setDisplayedWidgetTop();
    }
    // The list is described in full before the three ids. With users 1, 2 and 3, local user 3,
    // chair 1 and focus 2, the entry ends in describe(3), describe(1), describe(2). All three ids
    // are ints, so their order is the one thing that keeps the roles apart.
    void setUserList(const std::list<rudvane::RUserInfo> &users, int localUserId, int chairUserId,
                     int focusUserId) override
    {
        note(std::ostringstream() << "RIParticipantView::setUserList" << describe(users)
                                  << describe(localUserId) << describe(chairUserId)
                                  << describe(focusUserId));
        m_real->setUserList(users, localUserId, chairUserId, focusUserId);
    }
    // Ends with the same three ids in the same order as setUserList, after a single record. A user
    // who is already in the view is not filtered out here; duplicates are left to the real view.
    void addUser(const rudvane::RUserInfo &user, int localUserId, int chairUserId,
                 int focusUserId) override
    {
        note(std::ostringstream() << "RIParticipantView::addUser" << describe(user)
                                  << describe(localUserId) << describe(chairUserId)
                                  << describe(focusUserId));
        m_real->addUser(user, localUserId, chairUserId, focusUserId);
    }
    // The record is const here, while RIChatView::onUserLeave takes it by non-const reference. The
    // override has to follow its own interface, so the two signatures cannot be made alike in the
    // taps.
    void onUserLeave(const rudvane::RUserInfo &user) override
    {
        note(std::ostringstream() << "RIParticipantView::onUserLeave" << describe(user));
        m_real->onUserLeave(user);
    }
    void updateUserAudioState(int userId, rudvane::eRDevSate state) override
    {
        note(std::ostringstream() << "RIParticipantView::updateUserAudioState" << describe(userId)
                                  << describe(state));
        m_real->updateUserAudioState(userId, state);
    }
    // Called with a user id and a level, this can come often in a large meeting. Each report
    // becomes an entry of its own, even when the level is unchanged.
    void updateUserAudioVolume(int userId, int level) override
    {
        note(std::ostringstream() << "RIParticipantView::updateUserAudioVolume" << describe(userId)
                                  << describe(level));
        m_real->updateUserAudioVolume(userId, level);
    }
    void userVideoStateUpdate(int userId, rudvane::eRDevSate state) override
    {
        note(std::ostringstream() << "RIParticipantView::userVideoStateUpdate" << describe(userId)
                                  << describe(state));
        m_real->userVideoStateUpdate(userId, state);
    }
    // The failover state has been turned into an int before it gets here. It is therefore
    // described as a number, unlike in the main window and share control taps, which receive the
    // enum.
    void setReconnectState(int failoverState) override
    {
        note(std::ostringstream() << "RIParticipantView::setReconnectState"
                                  << describe(failoverState));
        m_real->setReconnectState(failoverState);
    }
    void showAttendeeWidget() override
    {
        note(std::ostringstream() << "RIParticipantView::showAttendeeWidget");
        m_real->showAttendeeWidget();
    }
    void onAllUserMuteAudio(bool muted) override
    {
        note(std::ostringstream() << "RIParticipantView::onAllUserMuteAudio" << describe(muted));
        m_real->onAllUserMuteAudio(muted);
    }
    void onUserForceMuteAudio(bool forced) override
    {
        note(std::ostringstream() << "RIParticipantView::onUserForceMuteAudio" << describe(forced));
        m_real->onUserForceMuteAudio(forced);
    }
    // Three bools of different meaning follow each other: wait area on, local user is chair,
    // seminar room. setCallWaiteState(true, false, false) is noted in that order, and an exchange
    // of two of them would pass the compiler unnoticed.
    void setCallWaiteState(bool waitAreaEnabled, bool localIsChair, bool seminarRoom) override
    {
        note(std::ostringstream() << "RIParticipantView::setCallWaiteState"
                                  << describe(waitAreaEnabled) << describe(localIsChair)
                                  << describe(seminarRoom));
        m_real->setCallWaiteState(waitAreaEnabled, localIsChair, seminarRoom);
    }
    void onUserHandUp(int userId, bool handUp, const std::string &userName) override
    {
        note(std::ostringstream() << "RIParticipantView::onUserHandUp" << describe(userId)
                                  << describe(handUp) << describe(userName));
        m_real->onUserHandUp(userId, handUp, userName);
    }
    // The list can be changed by the real view. Removing an entry there alters the caller's list,
    // while the log keeps the list as it was handed over.
    void setWaitAreaUserList(std::list<rudvane::RUserInfo> &users) override
    {
        note(std::ostringstream() << "RIParticipantView::setWaitAreaUserList" << describe(users));
        m_real->setWaitAreaUserList(users);
    }
    void onAllUserHandDown() override
    {
        note(std::ostringstream() << "RIParticipantView::onAllUserHandDown");
        m_real->onAllUserHandDown();
    }
    void onUserReplyHandUp(int userId, bool agree) override
    {
        note(std::ostringstream() << "RIParticipantView::onUserReplyHandUp" << describe(userId)
                                  << describe(agree));
        m_real->onUserReplyHandUp(userId, agree);
    }
    void onUserMuteAudio(int userId, bool muted) override
    {
        note(std::ostringstream() << "RIParticipantView::onUserMuteAudio" << describe(userId)
                                  << describe(muted));
        m_real->onUserMuteAudio(userId, muted);
    }
    void reservedOperation(bool flag) override
    {
        note(std::ostringstream() << "RIParticipantView::reservedOperation" << describe(flag));
        m_real->reservedOperation(flag);
    }
    // Reports success without an error text. onForceMuteAudioResult and onForceUnMuteAudioResult
    // below carry one, so the reason for a failure is found in the log for those but not for this.
    void onAllMuteAudioResult(bool success) override
    {
        note(std::ostringstream() << "RIParticipantView::onAllMuteAudioResult"
                                  << describe(success));
        m_real->onAllMuteAudioResult(success);
    }
    void onForceMuteAudioResult(bool success, const std::string &error) override
    {
        note(std::ostringstream() << "RIParticipantView::onForceMuteAudioResult"
                                  << describe(success) << describe(error));
        m_real->onForceMuteAudioResult(success, error);
    }
    void onForceUnMuteAudioResult(bool success, const std::string &error) override
    {
        note(std::ostringstream() << "RIParticipantView::onForceUnMuteAudioResult"
                                  << describe(success) << describe(error));
        m_real->onForceUnMuteAudioResult(success, error);
    }
    void onHandUpResult(bool success, const std::string &error) override
    {
        note(std::ostringstream() << "RIParticipantView::onHandUpResult" << describe(success)
                                  << describe(error));
        m_real->onHandUpResult(success, error);
    }
    void onHandDownResult(bool success, const std::string &error) override
    {
        note(std::ostringstream() << "RIParticipantView::onHandDownResult" << describe(success)
                                  << describe(error));
        m_real->onHandDownResult(success, error);
    }
    // Two bools stand next to each other: the answer given, then whether sending it worked.
    // onReplyHandUpResult(7, false, true, "") means that the refusal for user 7 went through, not
    // that something failed.
    void onReplyHandUpResult(int userId, bool agree, bool success,
                             const std::string &error) override
    {
        note(std::ostringstream() << "RIParticipantView::onReplyHandUpResult" << describe(userId)
                                  << describe(agree) << describe(success) << describe(error));
        m_real->onReplyHandUpResult(userId, agree, success, error);
    }
    void setRoomDetailInfo(const rudvane::RRoomDetailInfo &detail) override
    {
        note(std::ostringstream() << "RIParticipantView::setRoomDetailInfo" << describe(detail));
        m_real->setRoomDetailInfo(detail);
    }
    void setRoomInfo(const rudvane::RRoomInfo &info) override
    {
        note(std::ostringstream() << "RIParticipantView::setRoomInfo" << describe(info));
        m_real->setRoomInfo(info);
    }
    // Carries a numeric code beside the text, and the text is a QString where the other results
    // here use std::string. Both are noted on success too, so success has to be read first.
    void onDialInviteResult(bool success, int errorCode, const QString &error) override
    {
        note(std::ostringstream() << "RIParticipantView::onDialInviteResult" << describe(success)
                                  << describe(errorCode) << describe(error));
        m_real->onDialInviteResult(success, errorCode, error);
    }
    // The new chair comes before the old one. onChairTransfer(12, 7) moves the chair from 7 to 12;
    // the audio, hand-up and share views are told the new id alone.
    void onChairTransfer(int newChairId, int oldChairId) override
    {
        note(std::ostringstream() << "RIParticipantView::onChairTransfer" << describe(newChairId)
                                  << describe(oldChairId));
        m_real->onChairTransfer(newChairId, oldChairId);
    }
    // The lock and its release use one operation, and the flag at the end of the entry tells them
    // apart. The video record is sent along in both cases.
    void onLockFocusVideo(const rudvane::RUserVideoInfo &video, bool locked) override
    {
        note(std::ostringstream() << "RIParticipantView::onLockFocusVideo" << describe(video)
                                  << describe(locked));
        m_real->onLockFocusVideo(video, locked);
    }
    void onUserNameChanged(int userId, std::string userName) override
    {
        note(std::ostringstream() << "RIParticipantView::onUserNameChanged" << describe(userId)
                                  << describe(userName));
        m_real->onUserNameChanged(userId, userName);
    }
    // A wide user id is followed by an int stream id, because a user can have more than one
    // stream. Entries for the same user may therefore concern different videos, and deselecting
    // one does not imply the rest.
    void onSelectUserVideo(unsigned long long userId, int streamId, bool selected) override
    {
        note(std::ostringstream() << "RIParticipantView::onSelectUserVideo" << describe(userId)
                                  << describe(streamId) << describe(selected));
        m_real->onSelectUserVideo(userId, streamId, selected);
    }
    void removeWaitAreaUser(int userId) override
    {
        note(std::ostringstream() << "RIParticipantView::removeWaitAreaUser" << describe(userId));
        m_real->removeWaitAreaUser(userId);
    }
    // Works on the id alone and is not tied to onUserLeave by the tap. If a caller uses both for
    // one departure, both are noted and both reach the real view.
    void removeUserById(int userId) override
    {
        note(std::ostringstream() << "RIParticipantView::removeUserById" << describe(userId));
        m_real->removeUserById(userId);
    }
    void showTip(const std::string &text) override
    {
        note(std::ostringstream() << "RIParticipantView::showTip" << describe(text));
        m_real->showTip(text);
    }
    void setAttendeeCount(const int &count) override
    {
        note(std::ostringstream() << "RIParticipantView::setAttendeeCount" << describe(count));
        m_real->setAttendeeCount(count);
    }
    void hideAttendeeWidgets() override
    {
        note(std::ostringstream() << "RIParticipantView::hideAttendeeWidgets");
        m_real->hideAttendeeWidgets();
    }
    void resetAttendeeWidget() override
    {
        note(std::ostringstream() << "RIParticipantView::resetAttendeeWidget");
        m_real->resetAttendeeWidget();
    }
    // Non-const list, like setWaitAreaUserList. Single changes come through addAudient and
    // removeAudient, which take a const record, so just this operation allows the view to modify
    // the caller's data.
    void setAudientList(std::list<rudvane::RAudientInfo> &audience) override
    {
        note(std::ostringstream() << "RIParticipantView::setAudientList" << describe(audience));
        m_real->setAudientList(audience);
    }
    void addAudient(const rudvane::RAudientInfo &member) override
    {
        note(std::ostringstream() << "RIParticipantView::addAudient" << describe(member));
        m_real->addAudient(member);
    }
    void removeAudient(const rudvane::RAudientInfo &member) override
    {
        note(std::ostringstream() << "RIParticipantView::removeAudient" << describe(member));
        m_real->removeAudient(member);
    }
    // The id is a const int reference while the flag comes by value. onUserHandUp above serves
    // ordinary participants and also brings a name, which is missing here.
    void updateAudientHandUp(const int &userId, bool handUp) override
    {
        note(std::ostringstream() << "RIParticipantView::updateAudientHandUp" << describe(userId)
                                  << describe(handUp));
        m_real->updateAudientHandUp(userId, handUp);
    }
    void updateMicState(zqview::eMicState state) override
    {
        note(std::ostringstream() << "RIParticipantView::updateMicState" << describe(state));
        m_real->updateMicState(state);
    }
    void hideHandUpTip(int userId) override
    {
        note(std::ostringstream() << "RIParticipantView::hideHandUpTip" << describe(userId));
        m_real->hideHandUpTip(userId);
    }
    void refreshAttendeeList() override
    {
        note(std::ostringstream() << "RIParticipantView::refreshAttendeeList");
        m_real->refreshAttendeeList();
    }
    // The change record is a by-value parameter, copied for the tap and again for the real view.
    // describe() reads the tap's copy before the second copy is made.
    void onSameUserInRoomInfoChange(int userId, rudvane::RSameUserChangeInfo info) override
    {
        note(std::ostringstream() << "RIParticipantView::onSameUserInRoomInfoChange"
                                  << describe(userId) << describe(info));
        m_real->onSameUserInRoomInfoChange(userId, info);
    }
    void showMeetingLinkCopiedTip() override
    {
        note(std::ostringstream() << "RIParticipantView::showMeetingLinkCopiedTip");
        m_real->showMeetingLinkCopiedTip();
    }
    void excludeAttendeeWidgetFromShare() override
    {
        note(std::ostringstream() << "RIParticipantView::excludeAttendeeWidgetFromShare");
        m_real->excludeAttendeeWidgetFromShare();
    }
    void closeAttendeeDialog() override
    {
        note(std::ostringstream() << "RIParticipantView::closeAttendeeDialog");
        m_real->closeAttendeeDialog();
    }
    // Takes the entire list by value, so its copying cost arises twice per call, and describe()
    // walks it in addition as far as it reports the contents. The const reference used in
    // setUserList avoids this, but the signature is given by the interface.
    void setDictionaryInfoList(rudvane::RDictionaryInfoList list) override
    {
        note(std::ostringstream() << "RIParticipantView::setDictionaryInfoList" << describe(list));
        m_real->setDictionaryInfoList(list);
    }
    void showInviteMenu(int type) override
    {
        note(std::ostringstream() << "RIParticipantView::showInviteMenu" << describe(type));
        m_real->showInviteMenu(type);
    }
    // Matches the main window's operation in name and parameters. One result shown in both places
    // yields two entries that are equal but for the prefix.
    void reqVideoCtrResult(unsigned long long userId, int operation,
                           rudvane::RResult result) override
    {
        note(std::ostringstream() << "RIParticipantView::reqVideoCtrResult" << describe(userId)
                                  << describe(operation) << describe(result));
        m_real->reqVideoCtrResult(userId, operation, result);
    }
    // The flag is called applying here and approved in the main window tap. As names are not
    // recorded, both show as a plain bool, and its sense has to be taken from the interface in the
    // prefix.
    void onUserVideoControlApplyConfirm(unsigned long long userId, bool applying) override
    {
        note(std::ostringstream() << "RIParticipantView::onUserVideoControlApplyConfirm"
                                  << describe(userId) << describe(applying));
        m_real->onUserVideoControlApplyConfirm(userId, applying);
    }
    void onUserVideoPowerConfirm(unsigned long long userId, rudvane::eRVideoPower power) override
    {
        note(std::ostringstream() << "RIParticipantView::onUserVideoPowerConfirm"
                                  << describe(userId) << describe(power));
        m_real->onUserVideoPowerConfirm(userId, power);
    }
    void closeCameraControl(bool deselect) override
    {
        note(std::ostringstream() << "RIParticipantView::closeCameraControl" << describe(deselect));
        m_real->closeCameraControl(deselect);
    }
    // Sets the role of one user as a yes or no. onCoHostTransfer below describes the change as an
    // eRCoHostCtrlOp instead, so the same event can show up in two forms when a caller uses both.
    void onUserToCoHost(unsigned long long userId, bool isCoHost) override
    {
        note(std::ostringstream() << "RIParticipantView::onUserToCoHost" << describe(userId)
                                  << describe(isCoHost));
        m_real->onUserToCoHost(userId, isCoHost);
    }
    void onCoHostTransfer(unsigned long long userId, rudvane::eRCoHostCtrlOp operation) override
    {
        note(std::ostringstream() << "RIParticipantView::onCoHostTransfer" << describe(userId)
                                  << describe(operation));
        m_real->onCoHostTransfer(userId, operation);
    }
    // Uses the enum for the operation, unlike reqVideoCtrResult above, which uses an int. The
    // first parameter is named userId here and requester in the main window's version; the
    // described value looks the same in either.
    void onUserVideoControlConfirm(unsigned long long userId,
                                   rudvane::eRVideoCtrlOp operation) override
    {
        note(std::ostringstream() << "RIParticipantView::onUserVideoControlConfirm"
                                  << describe(userId) << describe(operation));
        m_real->onUserVideoControlConfirm(userId, operation);
    }
    void changeMeetSkin() override
    {
        note(std::ostringstream() << "RIParticipantView::changeMeetSkin");
        m_real->changeMeetSkin();
    }

private:
    template <class Said> void note(Said &&said) const
    {
        m_log.add(static_cast<const std::ostringstream &>(said).str());
    }
    RIParticipantView *const m_real;
    TapLog &m_log;
};

// Covers the live caption window and its menu. Opening state and visibility are two separate
// queries, and neither result is kept by the tap or shown in the log.
class TapRealtimesubtitleView final : public RIRealtimesubtitleView
{
public:
    TapRealtimesubtitleView(RIRealtimesubtitleView *real, TapLog &log)
        : m_real(real)
        , m_log(log)
    {}
    RIRealtimesubtitleView *real() const { return m_real; }
    void setDisplayedWidgetTop() override
    {
        note(std::ostringstream() << "RIRealtimesubtitleView::setDisplayedWidgetTop");
        m_real->setDisplayedWidgetTop();
    }
    void hideRealtimesubtitleMenu() override
    {
        note(std::ostringstream() << "RIRealtimesubtitleView::hideRealtimesubtitleMenu");
        m_real->hideRealtimesubtitleMenu();
    }
    // Called with a position each time the caller wants the captions to follow the main window.
    // Positions are not thinned out, so one drag of the window can leave a long run of entries
    // with differing x and y.
    void moveWithMainWindow(int x, int y) override
    {
        note(std::ostringstream() << "RIRealtimesubtitleView::moveWithMainWindow" << describe(x)
                                  << describe(y));
        m_real->moveWithMainWindow(x, y);
    }
    void closeSubTitle() override
    {
        note(std::ostringstream() << "RIRealtimesubtitleView::closeSubTitle");
        m_real->closeSubTitle();
    }
    bool isSubTitleOpen() override
    {
        note(std::ostringstream() << "RIRealtimesubtitleView::isSubTitleOpen");
        return m_real->isSubTitleOpen();
    }
    // Hiding keeps its own name beside closeSubTitle above and closeSubTitleAndMenu below. Whether
    // captions are still open after hiding is a question for isSubTitleOpen, as the tap draws no
    // conclusion from the call.
    void hideSubTitleWidget() override
    {
        note(std::ostringstream() << "RIRealtimesubtitleView::hideSubTitleWidget");
        m_real->hideSubTitleWidget();
    }
    void showSubTitleWidget() override
    {
        note(std::ostringstream() << "RIRealtimesubtitleView::showSubTitleWidget");
        m_real->showSubTitleWidget();
    }
    // The room record is passed as a changeable reference and described beforehand. What the real
    // view alters in it is seen by the caller alone.
    void upRoomDetailInfo(rudvane::RRoomDetailInfo &detail) override
    {
        note(std::ostringstream() << "RIRealtimesubtitleView::upRoomDetailInfo"
                                  << describe(detail));
        m_real->upRoomDetailInfo(detail);
    }
    void onChairTransfer(int newChairUserId) override
    {
        note(std::ostringstream() << "RIRealtimesubtitleView::onChairTransfer"
                                  << describe(newChairUserId));
        m_real->onChairTransfer(newChairUserId);
    }
    // A combined request gives a single entry. If the real view carries it out through its own
    // closeSubTitle and hideRealtimesubtitleMenu, those inner calls do not pass the tap and are
    // not listed.
    void closeSubTitleAndMenu() override
    {
        note(std::ostringstream() << "RIRealtimesubtitleView::closeSubTitleAndMenu");
        m_real->closeSubTitleAndMenu();
    }
    void changeRealTimeSubtitleLimit(int limit) override
    {
        note(std::ostringstream() << "RIRealtimesubtitleView::changeRealTimeSubtitleLimit"
                                  << describe(limit));
        m_real->changeRealTimeSubtitleLimit(limit);
    }
    // The JSON text is not parsed or checked here. Malformed text is noted, passed on and left to
    // the real view, and the entry shows it as describe() renders the QString.
    void insertSubtitle(QString json) override
    {
        note(std::ostringstream() << "RIRealtimesubtitleView::insertSubtitle" << describe(json));
        m_real->insertSubtitle(json);
    }
    // State and error code are both ints and adjacent, so a mix-up would compile. onTransEnable(1,
    // 0, "") has to be noted as 1 and then 0, with the reason last even when it is empty.
    void onTransEnable(int state, int errorCode, std::string reason) override
    {
        note(std::ostringstream() << "RIRealtimesubtitleView::onTransEnable" << describe(state)
                                  << describe(errorCode) << describe(reason));
        m_real->onTransEnable(state, errorCode, reason);
    }
    bool isSubTitleVisible() override
    {
        note(std::ostringstream() << "RIRealtimesubtitleView::isSubTitleVisible");
        return m_real->isSubTitleVisible();
    }
    void updateSubtitleForCoHost() override
    {
        note(std::ostringstream() << "RIRealtimesubtitleView::updateSubtitleForCoHost");
        m_real->updateSubtitleForCoHost();
    }

private:
    template <class Said> void note(Said &&said) const
    {
        m_log.add(static_cast<const std::ostringstream &>(said).str());
    }
    RIRealtimesubtitleView *const m_real;
    TapLog &m_log;
};

// Deals with the record button, its menus and the outcome of requests. The moderator view has
// recording operations too, so a recording that starts can be spread over entries with both
// prefixes.
class TapRecordView final : public RIRecordView
{
public:
    TapRecordView(RIRecordView *real, TapLog &log)
        : m_real(real)
        , m_log(log)
    {}
    RIRecordView *real() const { return m_real; }
    void setDisplayedWidgetTop() override
    {
        note(std::ostringstream() << "RIRecordView::setDisplayedWidgetTop");
        m_real->setDisplayedWidgetTop();
    }
    // The second flag stands for host rights and may change while the recording state stays the
    // same. A repeated describe(true) for recording therefore need not be a redundant call.
    void setRecordState(bool recording, bool hostRights) override
    {
        note(std::ostringstream() << "RIRecordView::setRecordState" << describe(recording)
                                  << describe(hostRights));
        m_real->setRecordState(recording, hostRights);
    }
    void setRecordButtonVisible(bool visible) override
    {
        note(std::ostringstream() << "RIRecordView::setRecordButtonVisible" << describe(visible));
        m_real->setRecordButtonVisible(visible);
    }
    void hideRecordMenus() override
    {
        note(std::ostringstream() << "RIRecordView::hideRecordMenus");
        m_real->hideRecordMenus();
    }
    // Clears whatever the real view remembers about an outstanding request. The tap has nothing of
    // its own to clear, so calls before and after are treated alike.
    void resetRecordRequest() override
    {
        note(std::ostringstream() << "RIRecordView::resetRecordRequest");
        m_real->resetRecordRequest();
    }
    // Forwards the result record without looking at it, success and failure alike. It does not by
    // itself note a change of recording state; that comes as a separate setRecordState call.
    void onRecordResult(rudvane::RResult result) override
    {
        note(std::ostringstream() << "RIRecordView::onRecordResult" << describe(result));
        m_real->onRecordResult(result);
    }
    void showRecordingNotice() override
    {
        note(std::ostringstream() << "RIRecordView::showRecordingNotice");
        m_real->showRecordingNotice();
    }

private:
    template <class Said> void note(Said &&said) const
    {
        m_log.add(static_cast<const std::ostringstream &>(said).str());
    }
    RIRecordView *const m_real;
    TapLog &m_log;
};

// Combines results of the caller's own requests, such as onSignStart, with notices such as
// onSignStartState. The first kind carries an RResult, and the second kind carries its own record
// type with no result.
class TapSignView final : public RISignView
{
public:
    TapSignView(RISignView *real, TapLog &log)
        : m_real(real)
        , m_log(log)
    {}
    RISignView *real() const { return m_real; }
    void setDisplayedWidgetTop() override
    {
        note(std::ostringstream() << "RISignView::setDisplayedWidgetTop");
        m_real->setDisplayedWidgetTop();
    }
    void updateSignChairPower(int newChairUserId) override
    {
        note(std::ostringstream() << "RISignView::updateSignChairPower"
                                  << describe(newChairUserId));
        m_real->updateSignChairPower(newChairUserId);
    }
    void updateSignCoHostPower() override
    {
        note(std::ostringstream() << "RISignView::updateSignCoHostPower");
        m_real->updateSignCoHostPower();
    }
    void hideSignWidget() override
    {
        note(std::ostringstream() << "RISignView::hideSignWidget");
        m_real->hideSignWidget();
    }
    // A request whose reply does not come back as a return value. The entry shows the asking; a
    // reply that reaches the view through onSignState makes a later entry of its own, with other
    // entries possibly in between.
    void requestSignState() override
    {
        note(std::ostringstream() << "RISignView::requestSignState");
        m_real->requestSignState();
    }
    void onSignStart(rudvane::RResult result) override
    {
        note(std::ostringstream() << "RISignView::onSignStart" << describe(result));
        m_real->onSignStart(result);
    }
    void onSignStop(rudvane::RResult result) override
    {
        note(std::ostringstream() << "RISignView::onSignStop" << describe(result));
        m_real->onSignStop(result);
    }
    void onSignAdd(rudvane::RResult result) override
    {
        note(std::ostringstream() << "RISignView::onSignAdd" << describe(result));
        m_real->onSignAdd(result);
    }
    // The list is described and forwarded even when the result reports a failure, so it may then
    // be empty or incomplete. The result is noted first, which lets a reader judge the list that
    // follows.
    void onSignList(rudvane::RResult result, rudvane::RSignList &list) override
    {
        note(std::ostringstream() << "RISignView::onSignList" << describe(result)
                                  << describe(list));
        m_real->onSignList(result, list);
    }
    void onSignDetails(rudvane::RResult result, rudvane::RSignDetail &detail) override
    {
        note(std::ostringstream() << "RISignView::onSignDetails" << describe(result)
                                  << describe(detail));
        m_real->onSignDetails(result, detail);
    }
    // RResult is copied, while the state detail is passed by changeable reference. Just the second
    // can carry changes from the real view back to the caller.
    void onSignState(rudvane::RResult result, rudvane::RSignStateDetail &state) override
    {
        note(std::ostringstream() << "RISignView::onSignState" << describe(result)
                                  << describe(state));
        m_real->onSignState(result, state);
    }
    // Takes an RSignSendStart by value, while the stop and add notices have types of their own.
    // describe() therefore has to accept three different notice records for this class to compile.
    void onSignStartState(rudvane::RSignSendStart notice) override
    {
        note(std::ostringstream() << "RISignView::onSignStartState" << describe(notice));
        m_real->onSignStartState(notice);
    }
    void onSignStopState(rudvane::RSignSendStop notice) override
    {
        note(std::ostringstream() << "RISignView::onSignStopState" << describe(notice));
        m_real->onSignStopState(notice);
    }
    // Named nearly like onSignAdd, which takes an RResult. The parameter types differ, so
    // forwarding to the wrong one of the two would normally be rejected by the compiler, unlike a
    // wrong literal.
    void onSignAddState(rudvane::RSignSendAdd notice) override
    {
        note(std::ostringstream() << "RISignView::onSignAddState" << describe(notice));
        m_real->onSignAddState(notice);
    }
    void showSignWidget() override
    {
        note(std::ostringstream() << "RISignView::showSignWidget");
        m_real->showSignWidget();
    }

private:
    template <class Said> void note(Said &&said) const
    {
        m_log.add(static_cast<const std::ostringstream &>(said).str());
    }
    RISignView *const m_real;
    TapLog &m_log;
};

// May itself be handed to the real main window through initSmallVideoWidget. In that case calls
// from the window, and not just from a presenter, arrive here and are noted after the entry for
// that initialisation.
class TapSmallVideoView final : public RISmallVideoView
{
public:
    TapSmallVideoView(RISmallVideoView *real, TapLog &log)
        : m_real(real)
        , m_log(log)
    {}
    RISmallVideoView *real() const { return m_real; }
    void setDisplayedWidgetTop() override
    {
        note(std::ostringstream() << "RISmallVideoView::setDisplayedWidgetTop");
        m_real->setDisplayedWidgetTop();
    }
    // The new widget comes back as a bare RIRenderView pointer. This header includes that
    // interface but has no tap for it, so the creation is logged while later calls on the widget
    // are not. A null result would be returned as it is, also without a mark in the log.
    RIRenderView *createSmallVideoWidget() override
    {
        note(std::ostringstream() << "RISmallVideoView::createSmallVideoWidget");
        return m_real->createSmallVideoWidget();
    }
    // The literal repeats the spelling Cout from the method. The count is passed on unchecked,
    // zero included.
    void updateRectCout(int count) override
    {
        note(std::ostringstream() << "RISmallVideoView::updateRectCout" << describe(count));
        m_real->updateRectCout(count);
    }
    void closeSmallVideoWidget() override
    {
        note(std::ostringstream() << "RISmallVideoView::closeSmallVideoWidget");
        m_real->closeSmallVideoWidget();
    }
    void showSmallVideoWidget() override
    {
        note(std::ostringstream() << "RISmallVideoView::showSmallVideoWidget");
        m_real->showSmallVideoWidget();
    }
    // Hiding and closing are forwarded separately. Whether the widget can be shown again after
    // closeSmallVideoWidget depends on the real view, and the tap does not block or reorder such
    // calls.
    void hideSmallVideoWidget() override
    {
        note(std::ostringstream() << "RISmallVideoView::hideSmallVideoWidget");
        m_real->hideSmallVideoWidget();
    }

private:
    template <class Said> void note(Said &&said) const
    {
        m_log.add(static_cast<const std::ostringstream &>(said).str());
    }
    RISmallVideoView *const m_real;
    TapLog &m_log;
};

// Feeds the statistics page. Each new measurement is an entry of its own and is never merged with
// the one before, so logs from a long meeting may consist largely of this prefix.
class TapStaticspageView final : public RIStaticspageView
{
public:
    TapStaticspageView(RIStaticspageView *real, TapLog &log)
        : m_real(real)
        , m_log(log)
    {}
    RIStaticspageView *real() const { return m_real; }
    void setDisplayedWidgetTop() override
    {
        note(std::ostringstream() << "RIStaticspageView::setDisplayedWidgetTop");
        m_real->setDisplayedWidgetTop();
    }
    // Carries the stream type in front of the figures, so send statistics of different streams
    // share the operation name and are separated by the first argument. The receive side below has
    // no such argument and takes a list instead.
    void updateVideoSendStats(rudvane::RStreamType type,
                              const rudvane::RVideoSendStats &stats) override
    {
        note(std::ostringstream() << "RIStaticspageView::updateVideoSendStats" << describe(type)
                                  << describe(stats));
        m_real->updateVideoSendStats(type, stats);
    }
    // All receive statistics arrive in one call, which gives a single entry however many streams
    // there are. An empty list is passed on as well, which lets the page learn that nothing is
    // being received.
    void updateVideoRecvStats(const std::list<rudvane::RVideoRecvStats> &stats) override
    {
        note(std::ostringstream() << "RIStaticspageView::updateVideoRecvStats" << describe(stats));
        m_real->updateVideoRecvStats(stats);
    }
    void updateAudioSendStats(const rudvane::RAudioSendStats &stats) override
    {
        note(std::ostringstream() << "RIStaticspageView::updateAudioSendStats" << describe(stats));
        m_real->updateAudioSendStats(stats);
    }
    void updateAudioRecvStats(const rudvane::RAudioRecvStats &stats) override
    {
        note(std::ostringstream() << "RIStaticspageView::updateAudioRecvStats" << describe(stats));
        m_real->updateAudioRecvStats(stats);
    }
    void updateScreenSendStats(const rudvane::RScreenSendStats &stats) override
    {
        note(std::ostringstream() << "RIStaticspageView::updateScreenSendStats" << describe(stats));
        m_real->updateScreenSendStats(stats);
    }
    void updateScreenRecvStats(const rudvane::RScreenRecvStats &stats) override
    {
        note(std::ostringstream() << "RIStaticspageView::updateScreenRecvStats" << describe(stats));
        m_real->updateScreenRecvStats(stats);
    }
    // Bandwidth estimates have their own record type and operation, apart from
    // updateVideoSendStats. The tap makes no attempt to line up the two, so neighbouring entries
    // may come from different measuring moments.
    void updateVideoSendBweStats(const rudvane::RVideoSendBweStats &stats) override
    {
        note(std::ostringstream() << "RIStaticspageView::updateVideoSendBweStats"
                                  << describe(stats));
        m_real->updateVideoSendBweStats(stats);
    }
    void updateVideoRecvBweStats(const rudvane::RVideoRecvBweStats &stats) override
    {
        note(std::ostringstream() << "RIStaticspageView::updateVideoRecvBweStats"
                                  << describe(stats));
        m_real->updateVideoRecvBweStats(stats);
    }
    void updateCaptureCapability(const rudvane::RVideoCaptureCapability &capability) override
    {
        note(std::ostringstream() << "RIStaticspageView::updateCaptureCapability"
                                  << describe(capability));
        m_real->updateCaptureCapability(capability);
    }
    void closeStaticspageWidget() override
    {
        note(std::ostringstream() << "RIStaticspageView::closeStaticspageWidget");
        m_real->closeStaticspageWidget();
    }
    // Clearing leaves visibility alone as far as the tap is concerned: closeStaticspageWidget and
    // showStaticspageWidget are separate calls, and none is issued on behalf of another.
    void clearStaticspageWidget() override
    {
        note(std::ostringstream() << "RIStaticspageView::clearStaticspageWidget");
        m_real->clearStaticspageWidget();
    }
    void showStaticspageWidget() override
    {
        note(std::ostringstream() << "RIStaticspageView::showStaticspageWidget");
        m_real->showStaticspageWidget();
    }
    // Shortened to Win here, while the chat interface has appendExcludedWindow. The longer text
    // contains the shorter one, so a plain substring search for appendExcludedWin finds both.
    void appendExcludedWin() override
    {
        note(std::ostringstream() << "RIStaticspageView::appendExcludedWin");
        m_real->appendExcludedWin();
    }
    void setChangeMeetSkin() override
    {
        note(std::ostringstream() << "RIStaticspageView::setChangeMeetSkin");
        m_real->setChangeMeetSkin();
    }

private:
    template <class Said> void note(Said &&said) const
    {
        m_log.add(static_cast<const std::ostringstream &>(said).str());
    }
    RIStaticspageView *const m_real;
    TapLog &m_log;
};

// Small interface for the camera button, its tip and its menus. As with the other taps, the log
// gets the request and not the visible effect, which is up to the real view.
class TapVideoView final : public RIVideoView
{
public:
    TapVideoView(RIVideoView *real, TapLog &log)
        : m_real(real)
        , m_log(log)
    {}
    RIVideoView *real() const { return m_real; }
    void setDisplayedWidgetTop() override
    {
        note(std::ostringstream() << "RIVideoView::setDisplayedWidgetTop");
        m_real->setDisplayedWidgetTop();
    }
    // RIMeetingShareControlView::updateVideoState takes the same enum by const reference. While a
    // screen is being shared, a caller that keeps both buttons current produces one entry for each
    // view.
    void setCameraState(zqview::eCameraState state) override
    {
        note(std::ostringstream() << "RIVideoView::setCameraState" << describe(state));
        m_real->setCameraState(state);
    }
    // The anchor is named by a string and looked up, if at all, in the real view. A name that
    // matches nothing is still noted, so the entry does not prove that a tip was displayed.
    void showVideoTip(const std::string &anchorName) override
    {
        note(std::ostringstream() << "RIVideoView::showVideoTip" << describe(anchorName));
        m_real->showVideoTip(anchorName);
    }
    void hideVideoTip() override
    {
        note(std::ostringstream() << "RIVideoView::hideVideoTip");
        m_real->hideVideoTip();
    }
    void updateVideoTipStyle() override
    {
        note(std::ostringstream() << "RIVideoView::updateVideoTipStyle");
        m_real->updateVideoTipStyle();
    }
    void hideVideoMenus() override
    {
        note(std::ostringstream() << "RIVideoView::hideVideoMenus");
        m_real->hideVideoMenus();
    }

private:
    template <class Said> void note(Said &&said) const
    {
        m_log.add(static_cast<const std::ostringstream &>(said).str());
    }
    RIVideoView *const m_real;
    TapLog &m_log;
};

// Voting follows the pattern of the sign tap: results come with an RResult and data in a
// changeable reference, and rights are updated by one operation for the chair and another for
// co-hosts.
class TapVoteView final : public RIVoteView
{
public:
    TapVoteView(RIVoteView *real, TapLog &log)
        : m_real(real)
        , m_log(log)
    {}
    RIVoteView *real() const { return m_real; }
    void setDisplayedWidgetTop() override
    {
        note(std::ostringstream() << "RIVoteView::setDisplayedWidgetTop");
        m_real->setDisplayedWidgetTop();
    }
    // Carries the id of the new chair, whereas updateVoteCoHostPower takes nothing. The tap does
    // not compare the id with the local user; whether rights are gained or lost is worked out in
    // the real view.
    void updateVoteChairPower(int newChairUserId) override
    {
        note(std::ostringstream() << "RIVoteView::updateVoteChairPower"
                                  << describe(newChairUserId));
        m_real->updateVoteChairPower(newChairUserId);
    }
    void updateVoteCoHostPower() override
    {
        note(std::ostringstream() << "RIVoteView::updateVoteCoHostPower");
        m_real->updateVoteCoHostPower();
    }
    // The address is a non-const string reference, so the real view could alter the caller's
    // string. The entry contains the text as first received, after the result, and does so on
    // failure as well.
    void onCreateVoteUrl(rudvane::RResult result, std::string &url) override
    {
        note(std::ostringstream() << "RIVoteView::onCreateVoteUrl" << describe(result)
                                  << describe(url));
        m_real->onCreateVoteUrl(result, url);
    }
    void onVoteList(rudvane::RResult result, rudvane::RVoteList &list) override
    {
        note(std::ostringstream() << "RIVoteView::onVoteList" << describe(result)
                                  << describe(list));
        m_real->onVoteList(result, list);
    }
    // Has no RResult, as it reports a change and not the outcome of a request. It can therefore
    // appear in the log without an earlier entry that asked for it.
    void onVoteStatusChange(rudvane::RVoteStatusChangeInfo &info) override
    {
        note(std::ostringstream() << "RIVoteView::onVoteStatusChange" << describe(info));
        m_real->onVoteStatusChange(info);
    }
    void hideVoteWidget() override
    {
        note(std::ostringstream() << "RIVoteView::hideVoteWidget");
        m_real->hideVoteWidget();
    }

private:
    // The stream text is copied out by str() and given to the log as a string of its own, so the
    // entry does not depend on the arguments staying alive after the call.
    template <class Said> void note(Said &&said) const
    {
        m_log.add(static_cast<const std::ostringstream &>(said).str());
    }
    // Wrapped views are not kept alive by this raw pointer. At shutdown the presenters should stop
    // using the tap before the view goes, because a late call would be noted and then made on a
    // destroyed object.
    RIVoteView *const m_real;
    TapLog &m_log;
};

} // namespace meetingtest
