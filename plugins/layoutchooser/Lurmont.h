#pragma once

#include "platform/plugincore/RSubPluginInterface.h"
#include "platform/plugincore/VarnostPlugin.h"

#include <QPointer>

class MeetLayoutWidget;
class RPluginConfig;

// The layout chooser's page object, answering the host through the plug-in
// core's page base: identifier "ZQLayout", the translated name "Layout",
// group 4, one page widget.
class Lurmont : public VarnostPlugin, public RSubPluginInterface
{
    Q_OBJECT
public:
    explicit Lurmont(RPluginConfig *config);
    ~Lurmont() override;

    RPluginConfig *config() const { return m_config; }

    int group() override;
    bool keepsWidget() override;
    void pageActivated() override;

    QString pluginId() override;
    QString pluginName() override;
    QList<QIcon> pluginIcons() override;
    QWidget *createWidget() override;
    void initWidget(const std::string &loadedInfo) override;
    void clearWidget() override;
    void updateWidget() override;
    void destroyWidget() override;
    int level() override;
    QWidget *widget() override;
    QWidget *secondLevelWidget() override;
    QWidget *threeLevelWidget() override;

private:
    RPluginConfig *const m_config;
    QPointer<MeetLayoutWidget> m_page;
};
