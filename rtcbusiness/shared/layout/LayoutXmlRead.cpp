#include "rtcbusiness/shared/layout/LayoutXmlRead.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace Zq::RRtc {

namespace pt = boost::property_tree;

bool layoutXmlNestingWithin(const std::string &text, int limit)
{
    const std::size_t n = text.size();
    std::size_t i = 0;
    int depth = 0;
    const auto skipPast = [&](const char *end) {
        const std::size_t at = text.find(end, i);
        i = at == std::string::npos ? n : at + std::strlen(end);
    };
    while ((i = text.find('<', i)) != std::string::npos) {
        if (text.compare(i, 4, "<!--") == 0) {
            i += 4;
            skipPast("-->");
        } else if (text.compare(i, 9, "<![CDATA[") == 0) {
            i += 9;
            skipPast("]]>");
        } else if (text.compare(i, 2, "<?") == 0) {
            i += 2;
            skipPast("?>");
        } else if (text.compare(i, 2, "<!") == 0) {
            i += 2;
            skipPast(">");
        } else if (text.compare(i, 2, "</") == 0) {
            // The parser closes the open element whatever the name says; a
            // closing tag with none open ends the parse.
            if (depth > 0)
                --depth;
            i += 2;
            skipPast(">");
        } else {
            // An opening tag, to its end past quoted attribute values.
            ++i;
            char quote = 0;
            bool selfClosed = false;
            for (; i < n; ++i) {
                const char c = text[i];
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    selfClosed = text[i - 1] == '/';
                    ++i;
                    break;
                }
            }
            if (!selfClosed && ++depth > limit)
                return false;
        }
    }
    return true;
}

void readLayoutXml(const std::string &path, pt::ptree &tree, int flags, const std::locale &loc)
{
    // Only a plain file: a pipe would hold the reader until someone wrote
    // to it, a device such as /dev/zero would never end.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw pt::xml_parser_error("not a plain file", path, 0);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw pt::xml_parser_error("cannot open file", path, 0);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw pt::xml_parser_error("read error", path, 0);
    if (!layoutXmlNestingWithin(text))
        throw pt::xml_parser_error(
            "elements nested deeper than " + std::to_string(kLayoutXmlMaxNesting), path, 0);
    std::istringstream stream(text);
    stream.imbue(loc);
    try {
        pt::read_xml(stream, tree, flags);
    } catch (const pt::xml_parser_error &e) {
        // The stream has no name: the error names the file, as read_xml's own.
        throw pt::xml_parser_error(e.message(), path, e.line());
    }
}

} // namespace Zq::RRtc
