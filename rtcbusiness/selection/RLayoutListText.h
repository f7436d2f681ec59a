#pragma once

// The text of the layout list the selection pushes to the user interface,
// kept with the list it was written for. A cycle after a change mostly
// changes one rectangle of one screen: the screens and rectangles that write
// as they did last time keep their text, and only the others are written
// anew, so that the text is byte for byte what writing the whole list gives.
#include "corvend_export.h"
#include "messages/LurmontOptionsList_t.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Zq::RRtc {

class CORVEND_EXPORT RLayoutListText
{
public:
    // The list last written (empty before the first and after clear()).
    const slothjson::LurmontOptionsList_t &last() const { return m_last; }

    // Writes the text of list into text and keeps list as last(); list
    // gets the storage of the list it replaces, for the next one to be built
    // over. False, with text and list as they were and what was kept
    // forgotten (as by clear()), when a layout cannot be written as JSON (a
    // coordinate that is NaN or infinite).
    bool write(slothjson::LurmontOptionsList_t &list, std::string &text);

    // Forgets the list and texts kept: the next write writes every screen.
    void clear();

private:
    // One screen's text, and where each of its rectangles' texts lies in it
    // (none when the screen was written whole, without a rectangle list).
    struct Screen
    {
        std::string text;
        std::vector<std::pair<std::size_t, std::size_t>> rects;
    };

    // Writes layout into out, taking from old (the screen at the same place
    // in last(), or null) the rectangles that write as they did.
    static bool writeScreen(slothjson::LurmontOptions_t &layout,
                            const slothjson::LurmontOptions_t *old, const Screen *oldText,
                            Screen &out);

    slothjson::LurmontOptionsList_t m_last;
    std::vector<Screen> m_screens;
};

} // namespace Zq::RRtc
