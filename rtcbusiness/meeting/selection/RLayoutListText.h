#pragma once

// The text of the layout list the selection pushes to the user interface,
// kept with the list it was written for. A cycle after a change mostly
// changes one rectangle of one screen: the screens and rectangles that write
// as they did last time keep their text, and only the others are written
// anew, so that the text is byte for byte what writing the whole list gives.
#include "corvend_export.h"
#include "messages/LurmontOptionsList_t.h"
#include "rtcbusiness/shared/cache/RLayoutReads.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zq::RRtc {

class CORVEND_EXPORT RLayoutListText
{
public:
    RLayoutListText();
    ~RLayoutListText();
    RLayoutListText(const RLayoutListText &) = delete;
    RLayoutListText &operator=(const RLayoutListText &) = delete;

    // The list last written (empty before the first and after clear()).
    const slothjson::LurmontOptionsList_t &last() const { return m_last; }

    // Writes the text of list into text and keeps list as last(); list
    // gets the storage of the list it replaces, for the next one to be built
    // over. False, with text and list as they were and what was kept
    // forgotten (as by clear()), when a layout cannot be written as JSON (a
    // coordinate that is NaN or infinite).
    bool write(slothjson::LurmontOptionsList_t &list, std::string &text);
    // The same for a list its caller keeps and builds over again: last()
    // becomes a copy of it, and list stays as it is. `changes`, when given,
    // are what the build of list over the list written last did to each
    // screen (RLayoutReads::lastListChanges): the rectangles of a kept
    // screen outside its rewritten places are those of last(), and take
    // their text over without being read. Only for a list that stood as
    // last() before that build.
    bool writeKept(slothjson::LurmontOptionsList_t &list,
                   const std::vector<RLayoutReads::ScreenChange> *changes, std::string &text);

    // list == last(). With `changes` (as for writeKept, and only for a list
    // that stood as last() before that build), a kept screen's rectangles
    // outside its rewritten places are taken as equal, unread.
    bool sameAsLast(const slothjson::LurmontOptionsList_t &list,
                    const std::vector<RLayoutReads::ScreenChange> *changes) const;

    // Forgets the list and texts kept: the next write writes every screen.
    void clear();
    // Forgets only the texts: last() stays, and the next write writes every
    // screen whole.
    void forgetTexts();

private:
    // One screen's text: its own members up to the opening of its rectangle
    // list (head bytes), then where each rectangle's text lies in it (none
    // when the screen was written whole, without a rectangle list).
    struct Screen
    {
        std::string text;
        std::size_t head = 0;
        std::vector<std::pair<std::size_t, std::size_t>> rects;
        // The flags the records' == leaves out, of each rectangle written
        // (beside rects), so that the next write reads only the new ones.
        std::vector<std::uint32_t> flags;
        // The same of the screen's own members.
        std::uint32_t headFlags = 0;
    };
    // The JSON writer and its buffer, kept from one record to the next.
    struct Scratch;

    // Writes layout into out, taking from old (the screen at the same place
    // in last(), or null) its own members' text and the rectangles that
    // write as they did.
    // With `rewritten` (places in order), the rectangles at other places
    // are taken as those of old, unread.
    bool writeScreen(slothjson::LurmontOptions_t &layout, const slothjson::LurmontOptions_t *old,
                     const Screen *oldText, Screen &out,
                     const std::vector<std::size_t> *rewritten = nullptr);
    // The list's one member, its screens' texts (`length` bytes with their
    // separators) in a row.
    static std::string joined(const std::vector<Screen> &screens, std::size_t length);

    slothjson::LurmontOptionsList_t m_last;
    std::vector<Screen> m_screens;
    // The screens' texts of the write before the last one, for the next
    // write to write over.
    std::vector<Screen> m_spare;
    std::unique_ptr<Scratch> m_scratch;
};

} // namespace Zq::RRtc
