// libFuzzer target over the XML configuration readers of the RTC business
// library: the application configuration folder (an XML file of modules and
// the property file of their type) and the layouts' style file. Input: the
// XML text, a zero byte, the property file (without a zero byte the shipped
// frame properties). The folder is read, one module changed and written
// back, and read again: an accepted change reads back as written with the
// rest of the tree as it was, a refused one leaves the file as it was.

#include "fuzz/support/FuzzScratch.h"
#include "rtcbusiness/shared/layout/LayoutXmlStyleConfig.h"
#include "rtcbusiness/shared/layout/RRtcXmlConfig.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

void write(const fs::path &path, const std::string &text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), std::streamsize(text.size()));
}

const fs::path &folder()
{
    static const fs::path dir = fuzzsupport::scratchSubdir("config");
    return dir;
}

std::string read(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The first module named `name` below `modules`, depth first, as the
// configuration's update finds it.
// (A group's modules are a std::map, a module's children a boost one.)
template <typename Modules>
const slothjson::RAppConfigModule_t *findModule(const Modules &modules, const std::string &name)
{
    for (const auto &[key, module] : modules) {
        if (key == name)
            return &module;
        if (const slothjson::RAppConfigModule_t *child = findModule(module.child, name))
            return child;
    }
    return nullptr;
}

template <typename Modules> int countModules(const Modules &modules, const std::string &name)
{
    int count = 0;
    for (const auto &[key, module] : modules)
        count += (key == name ? 1 : 0) + countModules(module.child, name);
    return count;
}

// The property of the one module named `module` of the group; null when the
// group holds none or several (the tree keeps no order to tell which of
// several the update took).
const std::string *firstProperty(const slothjson::RAppConfigGroups_t &groups,
                                 const std::string &group, const std::string &module,
                                 const std::string &prop)
{
    const auto g = groups.groups.find(group);
    if (g == groups.groups.end() || countModules(g->second.modules, module) != 1)
        return nullptr;
    const slothjson::RAppConfigModule_t *m = findModule(g->second.modules, module);
    if (!m)
        return nullptr;
    const auto p = m->options.options.find(prop);
    return p == m->options.options.end() ? nullptr : &p->second;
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
        const std::string before = read(dir / "ui.xml");
        // A refused update leaves the file as it was; an accepted one is
        // read back, the rest of the tree unchanged.
        if (!config.updateAppConfig("ui", "Varnost", "enabled", "true")) {
            if (read(dir / "ui.xml") != before)
                std::abort();
        } else {
            Zq::RRtc::RRtcXmlConfig again(dir.string());
            slothjson::RAppConfigGroups_t expected = config.groups();
            const std::string *value = firstProperty(expected, "ui", "Varnost", "enabled");
            const std::string *valueAgain =
                firstProperty(again.groups(), "ui", "Varnost", "enabled");
            if (value && (!valueAgain || *valueAgain != "true"))
                std::abort();
            if (value) {
                *const_cast<std::string *>(value) = "true";
                if (!(expected == again.groups()))
                    std::abort();
            }
        }
        const std::string middle = read(dir / "ui.xml");
        if (!config.updateAppConfig("ui", "Varnost", {{"enabled", "false"}, {"name", "x"}})) {
            if (read(dir / "ui.xml") != middle)
                std::abort();
        } else {
            Zq::RRtc::RRtcXmlConfig again(dir.string());
            const std::string *enabled = firstProperty(again.groups(), "ui", "Varnost", "enabled");
            const std::string *name = firstProperty(again.groups(), "ui", "Varnost", "name");
            const bool single =
                countModules(config.groups().groups.count("ui")
                                 ? config.groups().groups.at("ui").modules
                                 : decltype(slothjson::RAppConfigGroup_t::modules)(),
                             "Varnost") == 1;
            if (single && (!enabled || !name || *enabled != "false" || *name != "x"))
                std::abort();
        }
    }

    write(dir / "extensionalStyle.xml", xml);
    Zq::RRtc::LayoutXmlStyleConfig styles((dir / "extensionalStyle.xml").string());
    for (const auto &style : styles.styles())
        for (const auto &item : style.items)
            (void)item;
    Zq::RRtc::LayoutXmlStyleConfig::styleKey(props);
    return 0;
}
