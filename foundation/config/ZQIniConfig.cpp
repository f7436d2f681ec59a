#include "foundation/config/ZQIniConfig.h"

#include "foundation/display/RFileSystemWatcher.h"
#include "qtcore/helpers/RIniSettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QFileInfo>
#include <QSettings>
#include <QThread>

#include <algorithm>
#include <memory>

namespace ZQ {

namespace {

const QString kAddress = QStringLiteral("Address");
const QString kCorporationCode = QStringLiteral("CorporationCode");
const QString kProxyAddressUsed = QStringLiteral("ProxyAddressUsed");
const QString kCompany = QStringLiteral("Company");
const QString kProxyAddress = QStringLiteral("ProxyAddress");
const QString kUser = QStringLiteral("User");

std::unique_ptr<QSettings> openSettings(const QString &path)
{
    // A damaged serialised value in the file would make Qt's reader throw.
    auto settings = std::make_unique<Wendrill::RIniSettings>(path);
    settings->setIniCodec("UTF-8");
    return settings;
}

// "Server12" -> 12; any other name -> 0.
uint sectionNumber(const QString &section)
{
    QString digits = section;
    digits.remove(QStringLiteral("Server"), Qt::CaseSensitive);
    bool ok = false;
    const uint n = digits.toUInt(&ok, 10);
    return ok ? n : 0;
}

QString sectionKey(const QString &section, const QString &name)
{
    return section + QLatin1Char('/') + name;
}

void writeEntry(QSettings &settings, const QString &section, const SaveSetting &s)
{
    settings.setValue(sectionKey(section, kAddress), s.address);
    settings.setValue(sectionKey(section, kCorporationCode), s.corporationCode);
    settings.setValue(sectionKey(section, kProxyAddressUsed), s.proxyAddressUsed);
    settings.setValue(sectionKey(section, kCompany), s.company);
    settings.setValue(sectionKey(section, kProxyAddress), s.proxyAddress);
}

} // namespace

ZQIniConfig::ZQIniConfig(const QString &fileName, const QString &unused, QObject *parent)
    : ZQIniConfig(fileName, parent)
{
    Q_UNUSED(unused)
}

ZQIniConfig::ZQIniConfig(const QString &fileName, QObject *parent)
    : ZQConfig(fileName, parent)
{
    // Direct: the flag is set on the watcher's thread, whatever thread this object reads on.
    connect(RFileSystemWatcher::instance(), &QFileSystemWatcher::fileChanged, this,
            &ZQIniConfig::onFileChanged, Qt::DirectConnection);
}

ZQIniConfig::~ZQIniConfig()
{
    // Before the members go: the watcher's thread may be calling in.
    RFileSystemWatcher::instance()->disconnect(this);
}

QSettings &ZQIniConfig::settingsLocked() const
{
    const QString path = fullFileName();
    if (!m_settings || path != m_settingsPath) {
        m_settings = openSettings(path);
        m_settingsPath = path;
        m_stale = false;
        m_watching = false;
    } else if (m_stale.exchange(false)) {
        Wendrill::keepSerialisedIniValuesAsText(path);
        m_settings->sync(); // changed on disk: read again
    }
    watchWhilePresent(path);
    return *m_settings;
}

void ZQIniConfig::watchWhilePresent(const QString &path) const
{
    if (m_watching.load() || !QFileInfo::exists(path))
        return;
    m_watching = true;
    RFileSystemWatcher *watcher = RFileSystemWatcher::instance();
    if (QThread::currentThread() == watcher->thread())
        watcher->addPath(path);
    else
        QMetaObject::invokeMethod(watcher, [watcher, path] { watcher->addPath(path); });
}

void ZQIniConfig::onFileChanged(const QString &changed)
{
    {
        Zq::RMutexLocker lock(m_lock);
        if (changed != m_settingsPath)
            return;
    }
    m_stale = true;
    // An editor that replaces the file ends the watch on the old one; a removed file is
    // watched again once a read or write finds it back.
    RFileSystemWatcher *watcher = RFileSystemWatcher::instance();
    if (!watcher->files().contains(changed)) {
        if (QFileInfo::exists(changed))
            watcher->addPath(changed);
        else
            m_watching = false;
    }
}

bool ZQIniConfig::contains(const QString &key) const
{
    Zq::RMutexLocker lock(m_lock);
    return settingsLocked().contains(key);
}

void ZQIniConfig::setValue(const QString &key, const QVariant &value, bool compress)
{
    Zq::RMutexLocker lock(m_lock);
    QSettings &settings = settingsLocked();
    // The write reads the file again, which someone else may have changed
    // since (before the watcher told): escaped first.
    Wendrill::keepSerialisedIniValuesAsText(m_settingsPath);
    if (compress)
        settings.setValue(key, qCompress(value.toByteArray(), 9));
    else
        settings.setValue(key, value);
    // Written at once, as a settings object of its own would on going out of scope.
    settings.sync();
    // The settings posted themselves an update with the change; it would
    // read the file again at some later turn of the event loop, without the
    // escaping. Nothing is left for it to write.
    QCoreApplication::removePostedEvents(&settings, QEvent::UpdateRequest);
    // A file the write has just made is watched from now on.
    watchWhilePresent(m_settingsPath);
}

QVariant ZQIniConfig::value(const QString &key, const QVariant &defaultValue, bool uncompress) const
{
    QVariant stored;
    {
        Zq::RMutexLocker lock(m_lock);
        stored = settingsLocked().value(key, defaultValue);
    }
    if (uncompress)
        return qUncompress(stored.toByteArray());
    return stored;
}

void ZQIniConfig::setValueForAD(const QString &key, const SaveSetting &setting, bool flag)
{
    Q_UNUSED(key)
    Q_UNUSED(flag)
    auto settings = openSettings(fullFileName());
    const QStringList groups = settings->childGroups();

    QList<uint> numbers;
    for (const QString &g : groups)
        numbers.append(sectionNumber(g));
    std::sort(numbers.begin(), numbers.end());
    const uint largest = numbers.isEmpty() ? 0 : numbers.last();

    for (const QString &g : groups) {
        if (!settings->contains(sectionKey(g, kAddress)))
            continue;
        if (settings->value(sectionKey(g, kAddress)).toString() != setting.address)
            continue;
        if (sectionNumber(g) == largest) {
            writeEntry(*settings, g, setting);
            return;
        }
        settings->remove(g);
        settings->sync();
    }

    int count = groups.size();
    if (groups.contains(kUser))
        --count;
    const QString target =
        count > 0 ? QStringLiteral("Server%1").arg(largest + 1) : QStringLiteral("Server1");
    writeEntry(*settings, target, setting);
}

void ZQIniConfig::valueForAD(QList<SaveSetting> &list, bool flag) const
{
    Q_UNUSED(flag)
    auto settings = openSettings(fullFileName());
    const QStringList groups = settings->childGroups();
    qDebug() << groups;

    QList<uint> numbers;
    for (const QString &g : groups) {
        if (g == kUser)
            continue;
        const bool complete = settings->contains(sectionKey(g, kAddress)) &&
                              settings->contains(sectionKey(g, kCorporationCode)) &&
                              settings->contains(sectionKey(g, kProxyAddressUsed)) &&
                              settings->contains(sectionKey(g, kCompany)) &&
                              settings->contains(sectionKey(g, kProxyAddress));
        if (complete)
            numbers.append(sectionNumber(g));
    }
    std::sort(numbers.begin(), numbers.end());

    for (uint n : numbers) {
        const QString g = QStringLiteral("Server%1").arg(n);
        SaveSetting s;
        s.address = settings->value(sectionKey(g, kAddress), QString()).toString();
        if (s.address.isEmpty())
            continue;
        const QStringList parts = s.address.split(QStringLiteral("://"));
        if (parts.size() < 2 || parts.at(0).isEmpty() || parts.at(1).isEmpty())
            continue;
        s.corporationCode = settings->value(sectionKey(g, kCorporationCode), QString()).toString();
        s.company = settings->value(sectionKey(g, kCompany), QString()).toString();
        s.proxyAddress = settings->value(sectionKey(g, kProxyAddress), QString()).toString();
        s.proxyAddressUsed =
            static_cast<int>(settings->value(sectionKey(g, kProxyAddressUsed), QString()).toUInt());
        list.prepend(s);
    }
}

void ZQIniConfig::deleteValue(const QString &key, const QString &address, bool flag) const
{
    Q_UNUSED(key)
    Q_UNUSED(flag)
    auto settings = openSettings(fullFileName());
    const QStringList groups = settings->childGroups();
    for (const QString &g : groups) {
        if (!settings->contains(sectionKey(g, kAddress)))
            continue;
        if (settings->value(sectionKey(g, kAddress)).toString() == address) {
            settings->remove(g);
            settings->sync();
        }
    }
}

void ZQIniConfig::setValueForADYuName(const QString &key, const QVariant &name, bool flag)
{
    Q_UNUSED(flag)
    const QString n = name.toString();
    if (n.isEmpty())
        return;
    auto settings = openSettings(fullFileName());
    const QStringList parts = settings->value(key).toString().split(QLatin1Char(','));
    QString text;
    for (const QString &p : parts) {
        if (p.isEmpty() || p == n)
            continue;
        text += p + QLatin1Char(',');
    }
    text += n;
    settings->setValue(key, text);
}

void ZQIniConfig::deleteValueADYuName(const QString &key, const QString &name, bool flag) const
{
    Q_UNUSED(flag)
    auto settings = openSettings(fullFileName());
    QStringList parts = settings->value(key).toString().split(QLatin1Char(','));
    parts.removeAll(name);
    qDebug() << parts;
    settings->setValue(key, parts.join(QLatin1Char(',')));
}

QStringList ZQIniConfig::valueForYuName(const QString &key, const QVariant &defaultValue,
                                        bool flag) const
{
    Q_UNUSED(defaultValue)
    Q_UNUSED(flag)
    auto settings = openSettings(fullFileName());
    QStringList list = settings->value(key).toStringList();
    list.removeAll(QString());
    return list;
}

} // namespace ZQ
