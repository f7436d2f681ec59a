// libFuzzer target over the XML configuration readers of the RTC business
// library: the application configuration folder (an XML file of modules and
// the property file of their type) and the layouts' style file. Input: the
// XML text, a zero byte, the property file (without a zero byte the shipped
// frame properties). The folder is read, one module changed and written
// back, and read again.

#include "rtcbusiness/layout/LayoutXmlStyleConfig.h"
#include "rtcbusiness/layout/RRtcXmlConfig.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void write(const fs::path &path, const std::string &text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), std::streamsize(text.size()));
}

const fs::path &folder()
{
    static const fs::path dir = [] {
        fs::path d =
            fs::temp_directory_path() / ("quenlor-fuzz-xml-config-" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);
    const std::size_t zero = input.find('\0');
    const std::string xml = input.substr(0, zero);
    const std::string props = zero == std::string::npos
                                  ? std::string("[common]\nenabled=false\n[parent]\nname=module\n")
                                  : input.substr(zero + 1);
    const fs::path &dir = folder();
    write(dir / "ui.xml", xml);
    write(dir / "frame.prop.ini", props);
    write(dir / "module.prop.ini", "[common]\nenabled=false\n");
    {
        Zq::RRtc::RRtcXmlConfig config(dir.string());
        config.propertySet("frame");
        config.updateAppConfig("ui", "Varnost", "enabled", "true");
        config.updateAppConfig("ui", "Varnost", {{"enabled", "false"}, {"name", "x"}});
        Zq::RRtc::RRtcXmlConfig again(dir.string());
    }

    write(dir / "extensionalStyle.xml", xml);
    Zq::RRtc::LayoutXmlStyleConfig styles((dir / "extensionalStyle.xml").string());
    for (const auto &style : styles.styles())
        for (const auto &item : style.items)
            (void)item;
    Zq::RRtc::LayoutXmlStyleConfig::styleKey(props);
    return 0;
}
