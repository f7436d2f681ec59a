/*
 * Stands in for the render adapter, the layout engine, the room and the share manager, so that
 * presenter tests can run without the real ones. The render and the room turn calls into text
 * lines through note, and a test compares those lines or counts them. The layout, the room and the
 * share answer queries from public fields that a test fills in beforehand and may change between
 * two calls. meetingRect builds the rectangles that go into the layout's modes.
 */
#pragma once

#include "meetingui/presenters/RMeetingLayoutSource.h"
#include "meetingui/presenters/tests/GeneratedFakes.h"
#include "render/RRazUvodaRender.h"

#include <map>
#include <string>
#include <vector>

namespace presenterfakes {

// A render adapter that draws nothing and notes what reached it:
// "add 3", "remove 3", "removeAll", "frame 3 64x48", "state 3 2",
// "item 3 1 <text>" (type 1 and 8 items carry their text).
class FakeRender : public Zq::RRazUvodaRender, public Recorder
{
public:
    FakeRender()
        : Zq::RRazUvodaRender(nullptr)
    {}
    // The rectangle and the flag leave no trace in the line. A subclass that wants the geometry
    // overrides this and still calls it, to keep the "add" line.
    Zq::RAbstractRenderCallback *addChannel(int id, const RRenderRect &, bool) override
    {
        note("add " + std::to_string(id));
        return nullptr;
    }
    int removeChannel(int id) override
    {
        note("remove " + std::to_string(id));
        return 0;
    }
    int removeAllChannel() override
    {
        note("removeAll");
        return 0;
    }
    // The planes are not read, so their content does not matter; the id and the size make the
    // whole line.
    void videoDataReceieved(int id, const unsigned char *, const unsigned char *,
                            const unsigned char *, int w, int h) override
    {
        note("frame " + std::to_string(id) + " " + std::to_string(w) + "x" + std::to_string(h));
    }
    void videoStateChanged(int id, int state) override
    {
        note("state " + std::to_string(id) + " " + std::to_string(state));
    }
    // The different prefix shows which of the two state calls the presenter used.
    void videoStateChanged_V2(int id, int state) override
    {
        note("state2 " + std::to_string(id) + " " + std::to_string(state));
    }
    void updateFont(const std::string &) override {}
    void updateState(int id, Zq::RenderItem::eType type, const Zq::RenderItem &item) override
    {
        // The type is written as its number. A visible selected item with pen width 2 ends in "
        // w2", a hidden one in " hidden".
        std::string line = "item " + std::to_string(id) + " " + std::to_string(int(type));
        if (type == Zq::RenderItem::eNickName || type == Zq::RenderItem::eTerId)
            line += " " + item.value();
        if (type == Zq::RenderItem::eOutside || type == Zq::RenderItem::eSelected)
            line += item.isHidden() ? " hidden" : " w" + std::to_string(item.penWidth());
        note(line);
    }
    // Picks the lines that begin with "frame " in the order they came, so frames can be compared
    // without the item and state lines between them.
    std::vector<std::string> frames() const
    {
        std::vector<std::string> out;
        for (const std::string &c : calls())
            if (c.rfind("frame ", 0) == 0)
                out.push_back(c);
        return out;
    }
};

// A layout engine of fixed modes and rectangles.
class FakeLayout : public Zq::RDaveVOPresenter::RMeetingLayoutSource
{
public:
    std::map<int, std::vector<Zq::RDaveVOPresenter::RMeetingRect>> modes;
    // The ids come out in ascending order, whatever order the test filled the map in.
    std::vector<int> showModes() override
    {
        std::vector<int> ids;
        for (const auto &m : modes)
            ids.push_back(m.first);
        return ids;
    }
    std::vector<Zq::RDaveVOPresenter::RMeetingRect> modeRects(int mode) override
    {
        // Asking for an unknown mode adds it to the map with no rectangles, and showModes lists it
        // from then on.
        return modes[mode];
    }
};

// Every rectangle made here covers 0, 0, 1, 1, so tests tell them apart by id and index, not by
// place.
inline Zq::RDaveVOPresenter::RMeetingRect meetingRect(int id, int index, std::int64_t user,
                                                      int video, const std::string &name = {})
{
    Zq::RDaveVOPresenter::RMeetingRect r;
    r.rectId = id;
    r.renderIndex = index;
    r.userId = user;
    r.videoId = video;
    r.userName = name;
    r.rect = RRenderRect(id, RRectF(0, 0, 1, 1));
    return r;
}

// A room of users by id; the speaker, focus and sharer ids as set.
class FakeRoom : public NullRoomControlMgr
{
public:
    std::map<int, rudvane::RUserInfo> users;
    int speaker = 0;
    int focus = 0;
    int sharer = 0;
    int local = 0;
    bool chair = false;
    rudvane::eRDevSate ownAudio = rudvane::eRDevOn;
    rudvane::eRDevSate ownVideo = rudvane::eRDevOn;
    // One answer shared by the four mute and unmute calls, for the local user and for others
    // alike.
    rudvane::RResult muteAnswer;

    // A second call with the same id replaces the user, including fields a test changed by hand.
    void addUser(int id, const std::string &name, bool camera = true)
    {
        rudvane::RUserInfo u;
        u.userId = id;
        u.userName = name;
        u.isOnLine = true;
        u.audioState = rudvane::eRDevOn;
        u.videoState = camera ? rudvane::eRDevOn : rudvane::eRDevOff;
        users[id] = u;
    }
    rudvane::RResult getUserInfo(rudvane::RUserInfo &info, int userId) override
    {
        const auto it = users.find(userId);
        rudvane::RResult r;
        // A miss clears bSuccess and leaves the caller's info as it was; a hit returns the result
        // as constructed.
        if (it == users.end()) {
            r.bSuccess = false;
            return r;
        }
        info = it->second;
        return r;
    }
    int getUserId(rudvane::eRUserIdType type) override
    {
        switch (int(type)) {
        case 0:
            return sharer;
        case 1:
            return focus;
        case 3:
            return speaker;
        case 4:
            return local;
        // Other kinds answer 0, which is also what the four id fields start with.
        default:
            return 0;
        }
    }
    bool getIsChair() override { return chair; }
    rudvane::eRDevSate getOwnAudioState() override { return ownAudio; }
    rudvane::eRDevSate getOwnVideoState() override { return ownVideo; }
    rudvane::RResult muteAudio() override
    {
        note("muteAudio");
        return muteAnswer;
    }
    rudvane::RResult unMuteAudio() override
    {
        note("unMuteAudio");
        return muteAnswer;
    }
    rudvane::RResult muteAudio(int userId) override
    {
        note("muteAudio " + std::to_string(userId));
        return muteAnswer;
    }
    rudvane::RResult unMuteAudio(int userId) override
    {
        note("unMuteAudio " + std::to_string(userId));
        return muteAnswer;
    }
};

class FakeShare : public NullScreenShareMgr
{
public:
    // Kept as a plain number so that tests can write 1 or 2 without naming the enum.
    int state = 0;
    rudvane::eShareState getShareState() override { return rudvane::eShareState(state); }
};

} // namespace presenterfakes
