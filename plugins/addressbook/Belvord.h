#pragma once

#include "platform/plugincore/RSubPluginInterface.h"
#include "platform/plugincore/VarnostPlugin.h"

#include <QPointer>

class RPluginConfig;
class BelvordWindow;

// The address book as the home frame sees it: a navigation-bar page (group 2)
// of level 2, whose department panel and content stack the frame embeds.
class Belvord : public VarnostPlugin, public RSubPluginInterface
{
    Q_OBJECT
public:
    explicit Belvord(RPluginConfig *config);
    ~Belvord() override;

    int group() override { return 2; }
    bool keepsWidget() override { return false; }
    void pageActivated() override;

    QString pluginId() override;
    QString pluginName() override;
    QList<QIcon> pluginIcons() override;
    // The navigation icons for a display ratio and skin; empty for other
    // ratios and when the skin has none.
    static QList<QIcon> iconsFor(float ratio, const QString &skin);
    QWidget *createWidget() override;
    void initWidget(const std::string &loadedInfo) override;
    void clearWidget() override;
    void updateWidget() override;
    void destroyWidget() override;
    int level() override { return 2; }
    QWidget *widget() override;
    QWidget *secondLevelWidget() override;
    QWidget *threeLevelWidget() override;
    RPluginConfig *config() const { return m_config; }

private:
    RPluginConfig *const m_config;
    QPointer<BelvordWindow> m_window;
};
