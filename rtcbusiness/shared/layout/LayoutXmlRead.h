#pragma once

#include "rtcshared_export.h"

#include <boost/property_tree/ptree_fwd.hpp>

#include <locale>
#include <string>

namespace Zq::RRtc {

// The deepest element nesting a layout or configuration file may have. The
// files hold a few levels; the XML parser descends one call per level, so a
// file nested without bound would exhaust the stack before any error came.
constexpr int kLayoutXmlMaxNesting = 256;

// The largest margin, spacing or minimum side in pixels a layout file may
// give: the width of the widest picture (8K) the system shows. The layouts
// add and multiply these with the area's sides, where larger numbers
// overflow; a file's number beyond it takes the setting's default.
constexpr int kLayoutFileLargestSide = 7680;

// Whether the elements of an XML text nest no deeper than the limit, counted
// without recursion (comments, CDATA sections, declarations and quoted
// attribute values are passed over, as the parser passes them over).
RTCSHARED_EXPORT bool layoutXmlNestingWithin(const std::string &text,
                                             int limit = kLayoutXmlMaxNesting);

// Reads an XML file as boost property_tree's read_xml does (the same flags,
// the same locale, the same xml_parser_error for a file that cannot be
// opened or parsed), and refuses with that error, before parsing, a file
// nested deeper than kLayoutXmlMaxNesting and, before opening, anything but
// a plain file (a pipe, a device). The files are outside input.
RTCSHARED_EXPORT void readLayoutXml(const std::string &path, boost::property_tree::ptree &tree,
                                    int flags = 0, const std::locale &loc = std::locale());

} // namespace Zq::RRtc
