// The right interface identifier on an object that is no IPlugin.
#include <QObject>

class NotPlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.quenlor.harpel.test" FILE "plugin.json")
};

#include "NotPlugin.moc"
