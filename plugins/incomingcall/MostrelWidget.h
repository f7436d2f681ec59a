#pragma once

#include "platform/plugincore/RSubPluginInterface.h"
#include "platform/plugincore/VarnostPlugin.h"

#include <QPointer>

class RPluginConfig;

namespace Mostrel {

class MostrelWgt;

// The incoming-call sub-plug-in: no button (the home frame's "other"
// group); its page widget is the call window, a hidden top-level window
// that shows itself when an invitation arrives.
class MostrelWidget : public VarnostPlugin, public RSubPluginInterface
{
    Q_OBJECT
public:
    explicit MostrelWidget(RPluginConfig *config);
    ~MostrelWidget() override;

    void setConfig(RPluginConfig *config) { m_config = config; }

    int group() override { return 5; }
    bool keepsWidget() override { return false; }

    QString pluginId() override;
    QString pluginName() override;
    QList<QIcon> pluginIcons() override { return {}; }
    QWidget *createWidget() override;
    void initWidget(const std::string &) override {}
    void clearWidget() override {}
    void updateWidget() override {}
    void destroyWidget() override;
    int level() override { return 1; }
    QWidget *widget() override;
    QWidget *secondLevelWidget() override { return nullptr; }
    QWidget *threeLevelWidget() override { return nullptr; }

private:
    RPluginConfig *m_config = nullptr;
    QPointer<MostrelWgt> m_window;
};

} // namespace Mostrel
