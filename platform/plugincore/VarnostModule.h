#pragma once

#include "platform/plugincore/RModuleInterface.h"

#include <QString>
#include <QWidget>

#include <string>

#include "cadrimo_export.h"

class VarnostPlugin;

// The home frame's module base: the home window derives from it. sign() is
// the base's own and answers "varnostModule". Every operation runs on the GUI
// thread.
class CADRIMO_EXPORT VarnostModule : public QWidget, public RModuleInterface
{
    Q_OBJECT
public:
    explicit VarnostModule(QWidget *parent = nullptr);
    ~VarnostModule() override;

    std::string sign() override;

    // Files a page plug-in; false when it is refused (null, or its name is
    // filed already).
    virtual bool add(VarnostPlugin *plugin) = 0;
    virtual const VarnostPlugin *get(const QString &name) = 0;
    virtual bool update(const QString &name, VarnostPlugin *plugin) = 0;
    virtual bool remove(const QString &name) = 0;
    // Makes the page current (empty name: the first page), shows the window
    // normally when asked and centres it on the given screen (-1: primary).
    virtual void setActive(QString name, const bool &showNormal, int screen) = 0;
    virtual void loadPlugins(int value) = 0;
    // The plug-in load information (JSON text of RPluginLoadedInfo_t).
    virtual void setPluginLoadedInfo(const std::string &info) = 0;
    virtual void updateModule() = 0;
    virtual void showWindow() = 0;
    virtual void hideWindow() = 0;
    virtual bool WindowIsVisible() = 0;
    virtual void setHomePageNeedShow(bool needShow) = 0;
    virtual void closeWindow() = 0;

Q_SIGNALS:
    // A page plug-in's page has been initialised; the name is its pluginName.
    void pluginInitFinished(const std::string &sign);
};
