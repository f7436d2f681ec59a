#pragma once

#include <QIcon>
#include <QList>
#include <QString>

#include <cstdint>
#include <string>

#include "cadrimo_export.h"

class QWidget;

// The second base of every page plug-in object: its names, icons and page
// widgets. The host keys its plug-in tables by pluginName(); the home frame
// files the plug-in under pluginName() and refuses a second one of the same
// name.
class CADRIMO_EXPORT RSubPluginInterface
{
public:
    RSubPluginInterface();
    virtual ~RSubPluginInterface();

    // The unique identifier ("ZQVersionUpdate", "ZQSystemSetting" ...).
    virtual QString pluginId() = 0;
    // The registry key of the host and of the home frame.
    virtual QString pluginName() = 0;
    // Normal, hover and pressed icons; may be empty.
    virtual QList<QIcon> pluginIcons() = 0;
    // Creates the page widget (parentless); null when it cannot.
    virtual QWidget *createWidget() = 0;
    // The plug-in load information (JSON text of RPluginLoadedInfo_t).
    virtual void initWidget(const std::string &loadedInfo) = 0;
    virtual void clearWidget() = 0;
    virtual void updateWidget() = 0;
    // Destroys the page widget; widget() answers null afterwards.
    virtual void destroyWidget() = 0;
    // 1: one page widget; 2: a second-level and a third-level widget.
    virtual int level() = 0;
    // The page widget, or null while none exists.
    virtual QWidget *widget() = 0;
    virtual QWidget *secondLevelWidget() = 0;
    virtual QWidget *threeLevelWidget() = 0;
    // Reserved; the base does nothing.
    virtual void reserved1(std::int32_t value);
    virtual void reserved2();
    virtual void reserved3(std::int32_t value);

    RSubPluginInterface(const RSubPluginInterface &) = delete;
    RSubPluginInterface &operator=(const RSubPluginInterface &) = delete;
};
