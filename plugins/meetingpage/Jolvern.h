#pragma once

#include "platform/plugincore/RSubPluginInterface.h"
#include "platform/plugincore/VarnostPlugin.h"

#include <QPointer>

class RPluginConfig;

namespace Pelmark {

class MeetingWidget;

// The meeting page as the home frame sees it: a navigation-bar page (group 2)
// that brings its own list column and page column.
class Jolvern : public VarnostPlugin, public RSubPluginInterface
{
    Q_OBJECT
public:
    explicit Jolvern(RPluginConfig *config);
    ~Jolvern() override;

    int group() override { return 2; }
    bool keepsWidget() override { return false; }
    void pageActivated() override {}

    QString pluginId() override;
    QString pluginName() override;
    QList<QIcon> pluginIcons() override;
    QWidget *createWidget() override;
    void initWidget(const std::string &loadedInfo) override;
    void clearWidget() override;
    void updateWidget() override;
    void destroyWidget() override;
    int level() override { return 2; }
    QWidget *widget() override;
    QWidget *secondLevelWidget() override;
    QWidget *threeLevelWidget() override;

private:
    RPluginConfig *m_config = nullptr;
    QPointer<MeetingWidget> m_page;
};

} // namespace Pelmark
