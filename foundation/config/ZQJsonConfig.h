#pragma once

#include "foundation/config/ZQConfig.h"
#include "platform/corelib/RMutex.h"

#include <QMap>
#include <QVariant>

namespace ZQ {

// A JSON configuration file holding one object. The object is copied into place from a
// default file the first time it is missing, read when the object is made, looked up by key
// at the top level or one level down, and written back whole whenever a key changes.
class LOMADEX_EXPORT ZQJsonConfig : public ZQConfig
{
    Q_OBJECT
public:
    ZQJsonConfig(const QString &fileName, const QString &defaultFilePath, const QString &group,
                 QObject *parent);
    ZQJsonConfig(const QString &fileName, const QString &defaultFilePath, QObject *parent);
    ~ZQJsonConfig() override;

    void setCopyFilePath(const QString &defaultFilePath);

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant(),
                   bool flag = false) const override;
    void setValue(const QString &key, const QVariant &value, bool flag = false) override;
    void writeDefaultConfig() override;

private:
    bool copyJsonFile();
    void loadConfig();
    QVariant getMapValue(const QString &key, const QVariantMap &map) const;
    void setMapValue(const QString &key, const QVariant &value, QVariantMap &map);

    QString m_strDefaultFilePath;
    // Read and set from any thread.
    mutable Zq::RMutex m_lock;
    QVariantMap m_values ZQ_GUARDED_BY(m_lock);
};

} // namespace ZQ
