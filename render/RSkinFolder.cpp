#include "render/RSkinFolder.h"

#include "platform/corelib/RApp.h"
#include "platform/corelib/RDir.h"
#include "platform/corelib/RLog.h"
#include "qtcore/helpers/UiHelpers.h"

namespace Zq {

std::string RSkinFolder::meetSkin()
{
    std::string skin = Wendrill::getAppUiStyleMeetQss().toStdString();
    if (skin == "blue")
        skin = "default";
    return sanitize(skin);
}

std::string RSkinFolder::sanitize(const std::string &skin)
{
    bool plain = !skin.empty() && skin.size() <= 64;
    for (char c : skin) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-';
        plain = plain && ok;
    }
    if (plain)
        return skin;
    rtraceLog(4, "RSkinFolder::sanitize skin name refused: {0}", skin);
    return "default";
}

std::string RSkinFolder::folder(const std::string &kind, const std::string &skin)
{
    const std::string sep = RDir::separator();
    return RApp::appDir() + sep + "config" + sep + kind + sep + skin + sep;
}

} // namespace Zq
