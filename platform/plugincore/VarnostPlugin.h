#pragma once

#include "platform/plugincore/RSubPluginInterface.h"

#include <QWidget>

#include <string>

#include "cadrimo_export.h"

// Pages a plug-in may be asked to switch to; the base ignores the request.
enum eObjSetPageType {
    eObjSetPage_Default = 0,
    eObjSetPage_First = 1,
    eObjSetPage_Second = 2,
    eObjSetPage_Third = 3,
};

// The base of every page plug-in object: a QWidget (created without a parent,
// never shown itself) that also derives from RSubPluginInterface. Plug-ins
// derive from both: class MyPlugin : public VarnostPlugin, public
// RSubPluginInterface.
class CADRIMO_EXPORT VarnostPlugin : public QWidget
{
    Q_OBJECT
public:
    explicit VarnostPlugin(QWidget *parent = nullptr);
    ~VarnostPlugin() override;

    // 1 title bar, 2 navigation bar, 3 tool bar, 4 more menu, 5 other.
    virtual int group() = 0;
    // True when the plug-in owns a stand-alone page widget that the home frame
    // must never destroy (the version-update plug-in): the host created it
    // and destroys it itself.
    virtual bool keepsWidget();
    // Called by the home frame before a level-2 navigation page comes to
    // front; the base does nothing.
    virtual void pageActivated();
    // The base ignores the request.
    virtual void setCurrentPage(const eObjSetPageType &type);

    // The RSubPluginInterface side of this object, or null when the plug-in
    // does not derive from it. Plug-ins that derive from both get it for
    // free; the host uses it instead of a cross-cast.
    RSubPluginInterface *subPlugin();

Q_SIGNALS:
    // A plug-in's report to the host after it has done its first work (the
    // version update sends the JSON text of its check's outcome).
    void initWidgetFinished(const std::string &info);
    // Asks the host to switch to the other platform's client.
    void signal_switchPlatform(bool on);
};

// A page widget's base: the home frame connects titleBarClicked to its
// title-bar handler (2 minimise, 4 close).
class CADRIMO_EXPORT VarnostPluginWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VarnostPluginWidget(QWidget *parent = nullptr);
    ~VarnostPluginWidget() override;

Q_SIGNALS:
    void titleBarClicked(const int &code);
};
