// The detection wizard the meeting program hands out shows the account the
// host set and the service address in use, from the meeting context at the
// moment the wizard's window is asked for.
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/settings/RDeviceSettingComponent.h"
#include "programkit/devicetest/DeviceDetection.h"
#include "programkit/devicetest/RSystemDetection.h"
#include "programs/meeting/MeetingFactsDetection.h"

#include <QListWidget>

#include <gtest/gtest.h>

using Zq::RDaveVOPresenter::RDaveVOContext;
using Zq::RDaveVOView::RDeviceSettingComponent;

TEST(DetectionFacts, TheWizardShowsTheHostsAccountAndTheAddressInUse)
{
    RDaveVOContext &context = RDaveVOContext::instance();
    RDeviceSettingComponent component;
    Zq::RDaveVOView::feedDetectionFacts(component);
    const struct
    {
        const char *domains, *proxy;
        bool useProxy;
        const char *shown;
    } cases[] = {
        {"https://meet.example.org", "", false, "https://meet.example.org"},
        {"https://meet.example.org", "https://proxy.example.org", false,
         "https://meet.example.org"},
        {"https://meet.example.org", "https://proxy.example.org", true,
         "https://proxy.example.org"},
        // Asked for a proxy the configuration does not have: the service.
        {"https://meet.example.org", "", true, "https://meet.example.org"},
    };
    for (const auto &c : cases) {
        context.setAccount("ada@example.org");
        context.setDomains(c.domains);
        context.setProxyDomains(c.proxy);
        context.setUseProxyDomains(c.useProxy);
        EXPECT_NE(component.getDeviceDetectionWindowId(), 0u);
        ASSERT_NE(component.detection(), nullptr);
        RSystemDetection *page = component.detection()->systemPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->account(), "ada@example.org") << c.proxy << c.useProxy;
        EXPECT_EQ(page->server(), QLatin1String(c.shown)) << c.proxy << c.useProxy;
    }
    // Showing the system page again (from the page list) keeps what the
    // meeting gave.
    auto *pages = component.detection()->findChild<QListWidget *>();
    ASSERT_NE(pages, nullptr);
    pages->setCurrentRow(1);
    pages->setCurrentRow(0);
    EXPECT_EQ(component.detection()->systemPage()->account(), "ada@example.org");
    EXPECT_EQ(component.detection()->systemPage()->server(), "https://meet.example.org");
    // A later account the host sets shows the next time.
    context.setAccount("bo@example.org");
    component.getDeviceDetectionWindowId();
    EXPECT_EQ(component.detection()->systemPage()->account(), "bo@example.org");
    context.setAccount(std::string());
    context.setDomains(std::string());
    context.setProxyDomains(std::string());
    context.setUseProxyDomains(false);
}
