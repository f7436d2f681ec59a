#pragma once

#include "platform/plugincore/RSubPluginInterface.h"
#include "platform/plugincore/VarnostPlugin.h"

#include <QPointer>

class RPluginConfig;
class ZorbaniWindow;

// The invitation plug-in as the home frame sees it: an "other" entry (group
// 5) whose page is the invitation window, opened by the other pages' bus
// messages.
class Zorbani : public VarnostPlugin, public RSubPluginInterface
{
    Q_OBJECT
public:
    explicit Zorbani(RPluginConfig *config);
    ~Zorbani() override;

    int group() override { return 5; }
    bool keepsWidget() override { return false; }

    QString pluginId() override;
    QString pluginName() override;
    QList<QIcon> pluginIcons() override { return {}; }
    QWidget *createWidget() override;
    void initWidget(const std::string &loadedInfo) override;
    void clearWidget() override;
    void updateWidget() override;
    void destroyWidget() override;
    int level() override { return 1; }
    QWidget *widget() override;
    QWidget *secondLevelWidget() override { return nullptr; }
    QWidget *threeLevelWidget() override { return nullptr; }

private:
    RPluginConfig *const m_config;
    QPointer<ZorbaniWindow> m_window;
};
