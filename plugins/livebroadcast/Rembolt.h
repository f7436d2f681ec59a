/*
 * Declares a page object that answers the plug-in interfaces with fixed values and owns one
 * listener, which exists only between createWidget and destroyWidget.
 */
#pragma once

#include "platform/plugincore/RSubPluginInterface.h"
#include "platform/plugincore/VarnostPlugin.h"

#include <QPointer>

class RPluginConfig;
#include "plugins/livebroadcast/RemboltWindow.h"

// The live-broadcast page object: no page of its own; its widget creation
// starts the listener that opens live pages.
class Rembolt : public VarnostPlugin, public RSubPluginInterface
{
    Q_OBJECT
public:
    explicit Rembolt(RPluginConfig *config);
    ~Rembolt() override;

    // Null before createWidget and after destroyWidget, so callers must check it.
    RemboltWindow *listener() const { return m_listener.data(); }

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
    // Borrowed: it is handed to the listener and not deleted here.
    RPluginConfig *const m_config;
    // The listener has no parent, so this class must delete it; the pointer turns null if it is
    // destroyed elsewhere.
    QPointer<RemboltWindow> m_listener;
};
