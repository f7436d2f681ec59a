/*
 * Builds the layout message's JSON by appending to one string, from layouts down to their
 * rectangles and poll ids. Each object is a Members on the stack: its constructor opens the brace,
 * key adds commas and names, and its destructor closes the brace, so each value must be appended
 * right after its key and within that scope. A message with one layout that has only displayid 1
 * unskipped reads {"layoutInfos":[{"displayid":1}]}.
 */
#include "rtcbusiness/videomode/RLayoutInfosWriter.h"

#include "messages/runtime/SlothjsonCoders.h"

#include <charconv>

namespace Zq::RRtc {

namespace {

// The member key with its quotes and colon, and its comma when it is not
// the first of its object.
class Members
{
public:
    explicit Members(std::string &out)
        : m_out(out)
    {
        m_out += '{';
    }
    ~Members() { m_out += '}'; }
    Members(const Members &) = delete;
    Members &operator=(const Members &) = delete;

    // The key given as "\"name\":".
    template <std::size_t N> std::string &key(const char (&quotedKey)[N])
    {
        // Skipped members never come here, so the comma depends on what was written, not on a
        // member's place in the record.
        if (!m_first)
            m_out += ',';
        m_first = false;
        // N counts the literal's closing NUL, which must stay out of the text.
        m_out.append(quotedKey, N - 1);
        return m_out;
    }

private:
    std::string &m_out;
    bool m_first = true;
};

void putInt(std::string &out, int value)
{
    // The longest 32-bit value, -2147483648, takes 11 characters, so it fits; to_chars adds no
    // NUL, hence the length taken from end.
    char buffer[16];
    const char *end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, static_cast<std::size_t>(end - buffer));
}

void putBool(std::string &out, bool value)
{
    out += value ? "true" : "false";
}

// As the JSON writer escapes: the quote, the backslash and the control
// characters (\b \t \n \f \r by name, the others as \u00XX in capitals);
// every other byte as it is.
void putString(std::string &out, const std::string &text)
{
    static const char hex[] = "0123456789ABCDEF";
    const std::size_t length = slothjson::detail::cut_at_nul(text.data(), text.size());
    out += '"';
    // The first byte not yet copied. Plain bytes are appended in one piece when an escape or the
    // end is reached: for a"b the quote at 1 flushes a and sets run to 2, and b follows after the
    // loop.
    std::size_t run = 0;
    for (std::size_t i = 0; i < length; ++i) {
        // Unsigned, so that bytes from 0x80 up do not compare as negative and pass for control
        // characters.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(text, run, i - run);
        run = i + 1;
        out += '\\';
        switch (c) {
        case '"':
            out += '"';
            break;
        case '\\':
            out += '\\';
            break;
        case '\b':
            out += 'b';
            break;
        case '\t':
            out += 't';
            break;
        case '\n':
            out += 'n';
            break;
        case '\f':
            out += 'f';
            break;
        case '\r':
            out += 'r';
            break;
        default:
            // Here c is below 0x20, so two digits are enough: 0x1F gives 1F.
            out += "u00";
            out += hex[c >> 4];
            out += hex[c & 0xF];
            break;
        }
    }
    out.append(text, run, length - run);
    out += '"';
}

void putInts(std::string &out, const std::vector<int> &values)
{
    out += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i != 0)
            out += ',';
        putInt(out, values[i]);
    }
    out += ']';
}

void putRect(std::string &out, const slothjson::RRtcLayoutInfoRect_t &r)
{
    Members m(out);
    // The key is appended while the argument is evaluated, so it stands in out before putInt adds
    // the value.
    if (!r.skip_rectid)
        putInt(m.key("\"rectid\":"), r.rectid);
    if (!r.skip_recttype)
        putInt(m.key("\"recttype\":"), r.recttype);
    if (!r.skip_termid)
        putInt(m.key("\"termid\":"), r.termid);
    if (!r.skip_videoid)
        putInt(m.key("\"videoid\":"), r.videoid);
    if (!r.skip_videopri)
        putInt(m.key("\"videopri\":"), r.videopri);
    if (!r.skip_contenttype)
        putInt(m.key("\"contenttype\":"), r.contenttype);
    if (!r.skip_optype)
        putInt(m.key("\"optype\":"), r.optype);
    if (!r.skip_nickname)
        putString(m.key("\"nickname\":"), r.nickname);
    if (!r.skip_polltime)
        putInt(m.key("\"polltime\":"), r.polltime);
    if (!r.skip_isR)
        putInt(m.key("\"isR\":"), r.isR);
    if (!r.skip_tersuid)
        putInt(m.key("\"tersuid\":"), r.tersuid);
    if (!r.skip_pollids)
        putInts(m.key("\"pollids\":"), r.pollids);
}

void putInfo(std::string &out, const slothjson::RRtcLayoutInfo_t &info)
{
    Members m(out);
    if (!info.skip_op)
        putString(m.key("\"op\":"), info.op);
    if (!info.skip_isCurrentDisplay)
        putBool(m.key("\"isCurrentDisplay\":"), info.isCurrentDisplay);
    if (!info.skip_isUseLectureToEnd)
        putBool(m.key("\"isUseLectureToEnd\":"), info.isUseLectureToEnd);
    if (!info.skip_displayid)
        putInt(m.key("\"displayid\":"), info.displayid);
    if (!info.skip_toSet)
        putString(m.key("\"toSet\":"), info.toSet);
    if (!info.skip_layouttype)
        putInt(m.key("\"layouttype\":"), info.layouttype);
    if (!info.skip_rectList) {
        std::string &o = m.key("\"rectList\":");
        o += '[';
        for (std::size_t i = 0; i < info.rectList.size(); ++i) {
            if (i != 0)
                o += ',';
            putRect(o, info.rectList[i]);
        }
        o += ']';
    }
}

} // namespace

void writeLayoutInfos(const slothjson::RRtcLayoutInfos_t &infos, std::string &out)
{
    out.clear();
    Members m(out);
    // The return still runs the Members destructor, so a skipped list gives {}, while an empty one
    // gives {"layoutInfos":[]}.
    if (infos.skip_layoutInfos)
        return;
    std::string &o = m.key("\"layoutInfos\":");
    o += '[';
    for (std::size_t i = 0; i < infos.layoutInfos.size(); ++i) {
        if (i != 0)
            o += ',';
        putInfo(o, infos.layoutInfos[i]);
    }
    o += ']';
}

} // namespace Zq::RRtc
