/*
 * Answers questions about single attributes of an XML file, and converts texts to numbers.
 * setModeConfig() has to come first, as it stores the path the queries open. The attribute()
 * overloads join their element names into one dotted path and leave the lookup to attributeAt(),
 * which parses the file, walks to the element and turns failures into an empty text.
 */
#include "rtcbusiness/shared/layout/RXmlHelper.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/layout/LayoutXmlRead.h"

#include <boost/lexical_cast.hpp>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <filesystem>

namespace Zq {

namespace pt = boost::property_tree;

bool RXmlHelper::setModeConfig(const std::string &path)
{
    m_path = path;
    // A log line, never the standard output: in the meeting program that is
    // the host's channel.
    rtraceLog(2, "RXmlHelper::setModeConfig::strFileName{0}", path);
    // The folder by the platform's own path rules, never by cutting at a
    // fixed separator character.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    // A bare file name has no folder part and means the current folder. The path stays stored even
    // when the answer is false.
    if (std::filesystem::is_directory(folder.empty() ? "." : folder, ec))
        return true;
    rtraceLog(4, "RXmlHelper path not exist path: {0}", folder.string());
    return false;
}

std::string RXmlHelper::attributeAt(const std::string &element, const std::string &name) const
{
    try {
        pt::ptree doc;
        RRtc::readLayoutXml(m_path, doc);
        // Throws when an element on the path does not exist, which the handler below logs. An
        // attribute the element lacks just ends the loops, with no log line.
        const pt::ptree &node = doc.get_child(element);
        for (const auto &[key, child] : node) {
            if (key != "<xmlattr>")
                continue;
            for (const auto &[attr, value] : child)
                if (attr == name)
                    return value.data();
        }
    } catch (const std::exception &e) {
        rtraceLog(4, "RXmlHelper: {0} of {1} in {2}: {3}", name, element, m_path, e.what());
    }
    return std::string();
}

std::string RXmlHelper::attribute(const std::string &a, const std::string &b, const std::string &c,
                                  const std::string &d, const std::string &name) const
{
    // The last argument is the attribute, those before it are elements from the document element
    // down. The dot separates steps, so an element name must not contain one.
    return attributeAt(a + "." + b + "." + c + "." + d, name);
}

std::string RXmlHelper::attribute(const std::string &a, const std::string &b, const std::string &c,
                                  const std::string &name) const
{
    return attributeAt(a + "." + b + "." + c, name);
}

std::string RXmlHelper::attribute(const std::string &a, const std::string &b,
                                  const std::string &name) const
{
    return attributeAt(a + "." + b, name);
}

std::string RXmlHelper::attribute(const std::string &name) const
{
    return attributeAt("root", name);
}

bool RXmlHelper::stringConvertToInt(const std::string &text, int &value)
{
    try {
        // The assignment happens after the cast has succeeded, which keeps the old value on
        // failure. "12 ", "1.5" and a number too large for an int all answer false.
        value = boost::lexical_cast<int>(text);
        return true;
    } catch (const boost::bad_lexical_cast &) {
        return false;
    }
}

bool RXmlHelper::stringConvertToReal(const std::string &text, double &value)
{
    try {
        // Exponents are accepted, so "1e3" gives 1000. The words "inf" and "nan" convert too, so a
        // caller that needs a finite number has to test for it.
        value = boost::lexical_cast<double>(text);
        return true;
    } catch (const boost::bad_lexical_cast &) {
        return false;
    }
}

} // namespace Zq
