#pragma once

#include "platform/plugincore/RSubPluginInterface.h"
#include "platform/plugincore/VarnostPlugin.h"

#include <QPointer>

class RPluginConfig;

namespace Kestiva {

class RScreenSharingDialog;

// The screen-share entry of the home window's tool bar: its images and its
// page widget, the share dialog (a top-level window the home frame shows
// over the home window).
class UmbrastWidget : public VarnostPlugin, public RSubPluginInterface
{
    Q_OBJECT
public:
    explicit UmbrastWidget(RPluginConfig *config);
    ~UmbrastWidget() override;

    void setConfig(RPluginConfig *config) { m_config = config; }

    int group() override { return 3; }
    bool keepsWidget() override { return false; }

    QString pluginId() override;
    QString pluginName() override;
    // Normal, hover and pressed images for the display ratio.
    QList<QIcon> pluginIcons() override;
    QWidget *createWidget() override;
    void initWidget(const std::string &) override {}
    void clearWidget() override {}
    void updateWidget() override;
    void destroyWidget() override;
    int level() override { return 1; }
    QWidget *widget() override;
    QWidget *secondLevelWidget() override { return nullptr; }
    QWidget *threeLevelWidget() override { return nullptr; }

    QWidget *homeWindow() const { return m_homePage; }

private:
    RPluginConfig *m_config = nullptr;
    QPointer<RScreenSharingDialog> m_dialog;
    float m_ratio = 1.0f;
    QPointer<QWidget> m_homePage;
};

} // namespace Kestiva
