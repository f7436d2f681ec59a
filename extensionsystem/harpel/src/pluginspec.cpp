/*
 * Reads a plug-in library's embedded metadata, decides whether the plug-in is enabled, matches its
 * dependencies and takes it through its life cycle. PluginSpec is a thin handle: its getters read
 * the fields of a PluginSpecPrivate that it owns, and the work is done there. The expected order
 * is read, resolveDependencies, loadLibrary, initializePlugin, initializeExtensions,
 * delayedInitialize, stop and kill, with the state field recording how far a spec has come. The
 * steps from resolving to delayedInitialize refuse to run once hasError is set, so the first
 * failure halts a plug-in while its text stays available. Calls into the plug-in during loading,
 * initialization and stop go through runGuarded, which turns exceptions into error texts.
 */
#include "extensionsystem/harpel/src/pluginspec.h"

#include "extensionsystem/harpel/src/iplugin.h"
#include "extensionsystem/harpel/src/iplugin_p.h"
#include "extensionsystem/harpel/src/pluginmanager.h"
#include "extensionsystem/harpel/src/pluginspec_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <exception>

namespace ZqBase {
namespace ExtensionSystem {

const QLoggingCategory &extensionSystemLog()
{
    // Built on the first call, so logging also works from code that runs during static
    // initialization.
    static const QLoggingCategory category("extensionsystem");
    return category;
}

// Only type needs a value here; an enum member would otherwise start out indeterminate, while the
// strings start empty.
PluginDependency::PluginDependency()
    : type(Required)
{}

bool PluginDependency::operator==(const PluginDependency &other) const
{
    return name == other.name && version == other.version && type == other.type;
}

uint qHash(const PluginDependency &value, uint seed)
{
    // Equality also compares the name, so equal records hash alike, as QHash requires. Version and
    // type are left for operator== to tell apart.
    return ::qHash(value.name, 0) ^ seed;
}

// --- PluginSpec: a handle over its private part ---

PluginSpec::PluginSpec()
    : d(new Internal::PluginSpecPrivate(this))
{}

PluginSpec::~PluginSpec()
{
    delete d;
    d = nullptr;
}

QString PluginSpec::name() const
{
    return d->name;
}
QString PluginSpec::version() const
{
    return d->version;
}
// Oldest version this plug-in can still stand in for; readMetaData sets it to the plug-in's own
// version when the metadata gives none.
QString PluginSpec::compatVersion() const
{
    return d->compatVersion;
}
QString PluginSpec::vendor() const
{
    return d->vendor;
}
QString PluginSpec::copyright() const
{
    return d->copyright;
}
QString PluginSpec::license() const
{
    return d->license;
}
QString PluginSpec::description() const
{
    return d->description;
}
QString PluginSpec::url() const
{
    return d->url;
}
QString PluginSpec::category() const
{
    return d->category;
}
QRegExp PluginSpec::platformSpecification() const
{
    return d->platformSpecification;
}
bool PluginSpec::isRequired() const
{
    return d->required;
}
bool PluginSpec::isExperimental() const
{
    return d->experimental;
}
bool PluginSpec::isEnabledByDefault() const
{
    return d->enabledByDefault;
}
bool PluginSpec::isEnabledBySettings() const
{
    return d->enabledBySettings;
}
bool PluginSpec::isEnabledIndirectly() const
{
    return d->enabledIndirectly;
}
bool PluginSpec::isForceEnabled() const
{
    return d->forceEnabled;
}
bool PluginSpec::isForceDisabled() const
{
    return d->forceDisabled;
}
QVector<PluginDependency> PluginSpec::dependencies() const
{
    return d->dependencies;
}
QVector<PluginArgumentDescription> PluginSpec::argumentDescriptions() const
{
    return d->argumentDescriptions;
}
QString PluginSpec::location() const
{
    return d->location;
}
QString PluginSpec::filePath() const
{
    return d->filePath;
}
QStringList PluginSpec::arguments() const
{
    return d->arguments;
}
// initializePlugin hands this list to the plug-in's initialize(), so a change made after that step
// no longer reaches the plug-in through that call.
void PluginSpec::setArguments(const QStringList &arguments)
{
    d->arguments = arguments;
}
void PluginSpec::addArgument(const QString &argument)
{
    d->arguments.append(argument);
}
// Filled only by a successful resolveDependencies. An optional or test dependency that found no
// match has no entry, so look keys up rather than assume that each declared dependency is present.
QHash<PluginDependency, PluginSpec *> PluginSpec::dependencySpecs() const
{
    return d->dependencySpecs;
}
// Set by loadLibrary and put back to null by kill, so a pointer kept from here dangles once the
// plug-in is deleted.
IPlugin *PluginSpec::plugin() const
{
    return d->plugin;
}
PluginSpec::State PluginSpec::state() const
{
    return d->state;
}
// Independent of state: a spec with faulty metadata still reaches Read, so check both before
// relying on its fields.
bool PluginSpec::hasError() const
{
    return d->hasError;
}
QString PluginSpec::errorString() const
{
    return d->errorString;
}

bool PluginSpec::provides(const QString &pluginName, const QString &version) const
{
    return d->provides(pluginName, version);
}

bool PluginSpec::isAvailableForHostPlatform() const
{
    // No pattern means no restriction. Otherwise the pattern must cover the whole platform name:
    // "Linux" does not match "Linux (x)", while "Linux.*" does.
    if (d->platformSpecification.isEmpty())
        return true;
    return d->platformSpecification.exactMatch(PluginManager::platformName());
}

// The order of the checks is the precedence. The platform comes first and nothing overrides it;
// then being forced on or needed by another plug-in, then being forced off, and last the setting.
// A spec with both forceDisabled and enabledIndirectly therefore counts as enabled.
bool PluginSpec::isEffectivelyEnabled() const
{
    if (!isAvailableForHostPlatform())
        return false;
    if (d->forceEnabled || d->enabledIndirectly)
        return true;
    if (d->forceDisabled)
        return false;
    return d->enabledBySettings;
}

namespace Internal {

namespace {

// Metadata keys, matched with exact case. Name, Version and Description serve for the plug-in
// itself and again inside the entries of Dependencies or Arguments.
const char kName[] = "Name";
const char kVersion[] = "Version";
const char kCompatVersion[] = "CompatVersion";
const char kRequired[] = "Required";
const char kExperimental[] = "Experimental";
const char kDisabledByDefault[] = "DisabledByDefault";
const char kVendor[] = "Vendor";
const char kCopyright[] = "Copyright";
const char kDescription[] = "Description";
const char kUrl[] = "Url";
const char kCategory[] = "Category";
const char kLicense[] = "License";
const char kPlatform[] = "Platform";
const char kDependencies[] = "Dependencies";
const char kType[] = "Type";
const char kArguments[] = "Arguments";
const char kParameter[] = "Parameter";

// Gives the free functions and the life cycle steps one translation context, "PluginSpec". The
// text comes back unchanged when no translation is installed.
QString specTr(const char *text)
{
    return QCoreApplication::translate("PluginSpec", text);
}

// A plug-in's own code may throw: what it throws ends that plug-in's step,
// with the text of the exception as its error, and never the host's load.
template <typename Call> bool runGuarded(Call &&call, QString *thrown)
{
    // The return value only says whether the call finished. Results travel through variables the
    // lambda captures, and after a throw those normally keep their earlier value, so callers
    // initialize them to the failure case first.
    try {
        call();
        return true;
    } catch (const std::exception &e) {
        *thrown = QString::fromLocal8Bit(e.what());
    } catch (...) {
        *thrown = specTr("an exception that is not a std::exception");
    }
    return false;
}

QString msgValueMissing(const char *key)
{
    return specTr("\"%1\" is missing").arg(QLatin1String(key));
}

QString msgValueIsNotAString(const char *key)
{
    return specTr("Value for key \"%1\" is not a string").arg(QLatin1String(key));
}

QString msgValueIsNotABool(const char *key)
{
    return specTr("Value for key \"%1\" is not a bool").arg(QLatin1String(key));
}

QString msgValueIsNotAObjectArray(const char *key)
{
    return specTr("Value for key \"%1\" is not an array of objects").arg(QLatin1String(key));
}

QString msgValueIsNotAMultilineString(const char *key)
{
    return specTr("Value for key \"%1\" is not a string and not an array of strings")
        .arg(QLatin1String(key));
}

QString msgInvalidFormat(const char *key, const QString &content)
{
    // Both values go into one arg() call, so a "%1" inside the content stays literal instead of
    // being replaced in a second pass.
    return specTr("Value \"%2\" for key \"%1\" has invalid format")
        .arg(QLatin1String(key), content);
}

// A string, or an array of strings joined by line feeds.
bool readMultiLineString(const QJsonValue &value, QString *out)
{
    if (value.isString()) {
        *out = value.toString();
        return true;
    }
    if (value.isArray()) {
        // Lines gather in a local list, so an element that is not a string leaves *out untouched.
        // ["a", "b"] gives "a", a line feed and "b"; an empty array gives an empty string.
        QStringList lines;
        for (const QJsonValue &v : value.toArray()) {
            if (!v.isString())
                return false;
            lines.append(v.toString());
        }
        *out = lines.join(QLatin1Char('\n'));
        return true;
    }
    return false;
}

} // namespace

PluginSpecPrivate::PluginSpecPrivate(PluginSpec *pluginInfo)
    : owner(pluginInfo)
{}

// The result is true on purpose: readMetaData returns it to say "this is one of our plug-ins, but
// its metadata is faulty". Life cycle steps that must signal failure ignore it and return false
// themselves. An earlier message is overwritten.
bool PluginSpecPrivate::reportError(const QString &message)
{
    errorString = message;
    hasError = true;
    return true;
}

// False means the file is no plug-in for this host and leaves the state at Invalid. True means it
// is one, possibly with hasError set, so that the caller can still show the plug-in with its
// error.
bool PluginSpecPrivate::read(const QString &fileName)
{
    qCDebug(extensionSystemLog()) << "\nReading meta data of" << fileName;
    name = version = compatVersion = vendor = copyright = license = description = url = category =
        location = QString();
    state = PluginSpec::Invalid;
    hasError = false;
    errorString.clear();
    dependencies.clear();

    const QFileInfo fileInfo(fileName);
    location = fileInfo.absolutePath();
    filePath = fileInfo.absoluteFilePath();
    loader.setFileName(filePath);
    // QPluginLoader leaves its file name empty when it cannot find the file, which makes this the
    // test for a missing library.
    if (loader.fileName().isEmpty()) {
        qCDebug(extensionSystemLog()) << "Cannot open file";
        return false;
    }
    // Qt reads the metadata without loading the library, so no plug-in code runs in this step.
    if (!readMetaData(loader.metaData()))
        return false;
    // Reached for faulty metadata as well; it is hasError, not the state, that then keeps
    // resolveDependencies from going on.
    state = PluginSpec::Read;
    return true;
}

// Checks keys one by one and stops at the first fault, so the fields after it are not filled from
// this metadata. The two IID checks return false without an error, since a library made for
// something else is not a broken plug-in.
bool PluginSpecPrivate::readMetaData(const QJsonObject &pluginMetaData)
{
    qCDebug(extensionSystemLog()).noquote()
        << "MetaData:" << QJsonDocument(pluginMetaData).toJson();
    const QJsonValue iid = pluginMetaData.value(QLatin1String("IID"));
    if (!iid.isString()) {
        qCDebug(extensionSystemLog()) << "Not a plugin (no string IID found)";
        return false;
    }
    if (iid.toString() != PluginManager::pluginIID()) {
        qCDebug(extensionSystemLog()) << "Plugin ignored (IID does not match)";
        return false;
    }
    // Qt wraps the plug-in's own JSON in an outer object beside the IID; everything below reads
    // the inner object.
    const QJsonValue metaDataValue = pluginMetaData.value(QLatin1String("MetaData"));
    if (!metaDataValue.isObject())
        return reportError(tr("Plugin meta data not found"));
    const QJsonObject metaData = metaDataValue.toObject();

    // A missing key gives an undefined value, which is how the checks below tell "absent" from
    // "wrong type". An explicit JSON null is not undefined and so counts as a wrong type.
    auto key = [&](const char *k) { return metaData.value(QLatin1String(k)); };

    QJsonValue value = key(kName);
    if (value.isUndefined())
        return reportError(msgValueMissing(kName));
    if (!value.isString())
        return reportError(msgValueIsNotAString(kName));
    name = value.toString();

    value = key(kVersion);
    if (value.isUndefined())
        return reportError(msgValueMissing(kVersion));
    if (!value.isString())
        return reportError(msgValueIsNotAString(kVersion));
    version = value.toString();
    // Versions must parse because versionCompare treats one that does not as equal to anything.
    // "1.2.3_4" passes, "1.2-beta" does not.
    if (!isValidVersion(version))
        return reportError(msgInvalidFormat(kVersion, version));

    value = key(kCompatVersion);
    if (!value.isUndefined() && !value.isString())
        return reportError(msgValueIsNotAString(kCompatVersion));
    // An absent key falls back to the plug-in's version, which is already checked. Version 2.3.0
    // without CompatVersion thus satisfies only requests for 2.3.0.
    compatVersion = value.toString(version);
    if (!value.isUndefined() && !isValidVersion(compatVersion))
        return reportError(msgInvalidFormat(kCompatVersion, compatVersion));

    value = key(kRequired);
    if (!value.isUndefined() && !value.isBool())
        return reportError(msgValueIsNotABool(kRequired));
    required = value.toBool(false);
    qCDebug(extensionSystemLog()) << "required =" << required;

    value = key(kExperimental);
    if (!value.isUndefined() && !value.isBool())
        return reportError(msgValueIsNotABool(kExperimental));
    experimental = value.toBool(false);
    qCDebug(extensionSystemLog()) << "experimental =" << experimental;

    value = key(kDisabledByDefault);
    if (!value.isUndefined() && !value.isBool())
        return reportError(msgValueIsNotABool(kDisabledByDefault));
    // The key is phrased negatively and the field positively, so an absent key leaves the plug-in
    // enabled.
    enabledByDefault = !value.toBool(false);
    qCDebug(extensionSystemLog()) << "enabledByDefault =" << enabledByDefault;
    // Experimental plug-ins start disabled whatever DisabledByDefault says. This has to come
    // before the copy into enabledBySettings, which is the starting value until
    // setEnabledBySettings changes it.
    if (experimental)
        enabledByDefault = false;
    enabledBySettings = enabledByDefault;

    value = key(kVendor);
    if (!value.isUndefined() && !value.isString())
        return reportError(msgValueIsNotAString(kVendor));
    vendor = value.toString();

    value = key(kCopyright);
    if (!value.isUndefined() && !value.isString())
        return reportError(msgValueIsNotAString(kCopyright));
    copyright = value.toString();

    value = key(kDescription);
    if (!value.isUndefined() && !readMultiLineString(value, &description))
        return reportError(msgValueIsNotAString(kDescription));

    value = key(kUrl);
    if (!value.isUndefined() && !value.isString())
        return reportError(msgValueIsNotAString(kUrl));
    url = value.toString();

    value = key(kCategory);
    if (!value.isUndefined() && !value.isString())
        return reportError(msgValueIsNotAString(kCategory));
    category = value.toString();

    value = key(kLicense);
    if (!value.isUndefined() && !readMultiLineString(value, &license))
        return reportError(msgValueIsNotAMultilineString(kLicense));

    value = key(kPlatform);
    if (!value.isUndefined() && !value.isString())
        return reportError(msgValueIsNotAString(kPlatform));
    // A pattern of blanks alone is treated like an absent one and sets no restriction.
    const QString platformText = value.toString().trimmed();
    if (!platformText.isEmpty()) {
        const QRegExp pattern(platformText);
        // A malformed pattern is reported here, while the expression's own error text is at hand;
        // stored, it would simply match no platform.
        if (!pattern.isValid())
            return reportError(
                tr("Invalid platform pattern \"%1\": %2").arg(platformText, pattern.errorString()));
        platformSpecification = pattern;
    }

    value = key(kDependencies);
    if (!value.isUndefined() && !value.isArray())
        return reportError(msgValueIsNotAObjectArray(kDependencies));
    if (!value.isUndefined()) {
        // Entries are appended as they pass, so a fault in the third one leaves the first two in
        // the list along with the error.
        for (const QJsonValue &v : value.toArray()) {
            if (!v.isObject())
                return reportError(msgValueIsNotAObjectArray(kDependencies));
            const QJsonObject element = v.toObject();
            PluginDependency dep;
            QJsonValue dv = element.value(QLatin1String(kName));
            if (dv.isUndefined())
                return reportError(tr("Dependency: %1").arg(msgValueMissing(kName)));
            if (!dv.isString())
                return reportError(tr("Dependency: %1").arg(msgValueIsNotAString(kName)));
            dep.name = dv.toString();
            dv = element.value(QLatin1String(kVersion));
            if (!dv.isUndefined() && !dv.isString())
                return reportError(tr("Dependency: %1").arg(msgValueIsNotAString(kVersion)));
            dep.version = dv.toString();
            // Version is in effect mandatory for a dependency: an absent key gives an empty
            // string, and the format needs at least one digit.
            if (!isValidVersion(dep.version))
                return reportError(
                    tr("Dependency: %1").arg(msgInvalidFormat(kVersion, dep.version)));
            dep.type = PluginDependency::Required;
            dv = element.value(QLatin1String(kType));
            if (!dv.isUndefined() && !dv.isString())
                return reportError(tr("Dependency: %1").arg(msgValueIsNotAString(kType)));
            if (!dv.isUndefined()) {
                const QString typeValue = dv.toString();
                // Case is ignored, so "Optional" and "optional" are the same; the message keeps
                // the spelling found in the metadata.
                const QString lowered = typeValue.toLower();
                if (lowered == QLatin1String("required"))
                    dep.type = PluginDependency::Required;
                else if (lowered == QLatin1String("optional"))
                    dep.type = PluginDependency::Optional;
                else if (lowered == QLatin1String("test"))
                    dep.type = PluginDependency::Test;
                else
                    return reportError(tr("Dependency: \"%1\" must be \"%2\" or \"%3\" (is \"%4\")")
                                           .arg(QLatin1String(kType), QLatin1String("required"),
                                                QLatin1String("optional"), typeValue));
            }
            dependencies.append(dep);
        }
    }

    value = key(kArguments);
    if (!value.isUndefined() && !value.isArray())
        return reportError(msgValueIsNotAObjectArray(kArguments));
    if (!value.isUndefined()) {
        // Only Name must be present and not empty. An absent Description or Parameter becomes an
        // empty string.
        for (const QJsonValue &v : value.toArray()) {
            if (!v.isObject())
                return reportError(msgValueIsNotAObjectArray(kArguments));
            const QJsonObject element = v.toObject();
            PluginArgumentDescription arg;
            QJsonValue av = element.value(QLatin1String(kName));
            if (av.isUndefined())
                return reportError(tr("Argument: %1").arg(msgValueMissing(kName)));
            if (!av.isString())
                return reportError(tr("Argument: %1").arg(msgValueIsNotAString(kName)));
            arg.name = av.toString();
            if (arg.name.isEmpty())
                return reportError(tr("Argument: \"%1\" is empty").arg(QLatin1String(kName)));
            av = element.value(QLatin1String(kDescription));
            if (!av.isUndefined() && !av.isString())
                return reportError(tr("Argument: %1").arg(msgValueIsNotAString(kDescription)));
            arg.description = av.toString();
            av = element.value(QLatin1String(kParameter));
            if (!av.isUndefined() && !av.isString())
                return reportError(tr("Argument: %1").arg(msgValueIsNotAString(kParameter)));
            arg.parameter = av.toString();
            argumentDescriptions.append(arg);
            qCDebug(extensionSystemLog())
                << "Argument:" << arg.name << "Parameter:" << arg.parameter
                << "Description:" << arg.description;
        }
    }
    return true;
}

const QRegExp &PluginSpecPrivate::versionRegExp()
{
    // Up to three numbers separated by dots, then an optional "_" number. "4.3.2_1" captures 4, 3,
    // 2 and 1; "4_1" captures 4, two empty groups and 1. The pattern has no anchors, so use it
    // with exactMatch.
    static const QRegExp reg(
        QLatin1String("([0-9]+)(?:[.]([0-9]+))?(?:[.]([0-9]+))?(?:_([0-9]+))?"));
    return reg;
}

bool PluginSpecPrivate::isValidVersion(const QString &version)
{
    // QRegExp keeps its captures in the object: match on a copy.
    QRegExp reg = versionRegExp();
    return reg.exactMatch(version);
}

// Returns -1, 0 or 1 for older, equal or newer. Zero also results when either text does not parse,
// so it proves equality only for valid versions.
int PluginSpecPrivate::versionCompare(const QString &version1, const QString &version2)
{
    QRegExp reg1 = versionRegExp();
    QRegExp reg2 = versionRegExp();
    if (!reg1.exactMatch(version1))
        return 0;
    if (!reg2.exactMatch(version2))
        return 0;
    for (int i = 1; i <= 4; ++i) {
        // Parts compare as numbers, so 1.10 is newer than 1.9. A part left out converts to 0,
        // which makes "4.2" equal to "4.2.0" but older than "4.2.0_1".
        const int number1 = reg1.cap(i).toInt();
        const int number2 = reg2.cap(i).toInt();
        if (number1 < number2)
            return -1;
        if (number1 > number2)
            return 1;
    }
    return 0;
}

bool PluginSpecPrivate::provides(const QString &pluginName, const QString &pluginVersion) const
{
    if (QString::compare(pluginName, name, Qt::CaseInsensitive) != 0)
        return false;
    // The request must lie between compatVersion and version, both included. With version 3.1.0
    // and compatVersion 3.0.0, a request for 3.0.5 fits, 3.2.0 is too new and 2.9.0 too old.
    return versionCompare(version, pluginVersion) >= 0 &&
           versionCompare(compatVersion, pluginVersion) <= 0;
}

// Matches each declared dependency against the given specs and reaches Resolved only if every
// required one is found. It looks at neither the enabled state nor the errors of the specs it
// picks.
bool PluginSpecPrivate::resolveDependencies(const QList<PluginSpec *> &pluginInfos)
{
    if (hasError)
        return false;
    // Lets a resolved spec be resolved again, for instance against a changed list. Once the
    // library is loaded, the check below refuses.
    if (state == PluginSpec::Resolved)
        state = PluginSpec::Read;
    if (state != PluginSpec::Read) {
        reportError(specTr("Resolving dependencies failed because state != Read"));
        return false;
    }
    // Collected apart and stored only on success, so a failed attempt leaves dependencySpecs as it
    // was.
    QHash<PluginDependency, PluginSpec *> resolved;
    for (const PluginDependency &dependency : qAsConst(dependencies)) {
        PluginSpec *found = nullptr;
        // The first provider in list order wins, even if a later one has a newer version.
        for (PluginSpec *pluginInfo : pluginInfos) {
            if (pluginInfo->provides(dependency.name, dependency.version)) {
                found = pluginInfo;
                break;
            }
        }
        if (!found) {
            if (dependency.type == PluginDependency::Required) {
                // Set directly instead of through reportError, which would overwrite the text: the
                // loop goes on, so the error names every missing required dependency on its own
                // line.
                hasError = true;
                if (!errorString.isEmpty())
                    errorString.append(QLatin1Char('\n'));
                errorString.append(specTr("Could not resolve dependency '%1(%2)'")
                                       .arg(dependency.name, dependency.version));
            }
            continue;
        }
        resolved.insert(dependency, found);
    }
    if (hasError)
        return false;
    dependencySpecs = resolved;
    state = PluginSpec::Resolved;
    return true;
}

// Marks direct dependencies only. For the mark to travel down a chain, this must run on a plug-in
// before it runs on its dependencies: if A needs B and B needs C, a disabled B passes nothing to C
// until A has marked it.
void PluginSpecPrivate::enableDependenciesIndirectly()
{
    if (!owner->isEffectivelyEnabled())
        return;
    for (auto it = dependencySpecs.cbegin(); it != dependencySpecs.cend(); ++it) {
        if (it.key().type != PluginDependency::Required)
            continue;
        PluginSpec *dependencySpec = it.value();
        // The mark outranks forceDisabled, but not the platform check, so a dependency unavailable
        // on this platform stays disabled.
        if (!dependencySpec->isEffectivelyEnabled())
            dependencySpec->d->enabledIndirectly = true;
    }
}

void PluginSpecPrivate::setEnabledBySettings(bool value)
{
    enabledBySettings = value;
}
// Leaves enabledBySettings alone; the two are tied together only while the metadata is read.
void PluginSpecPrivate::setEnabledByDefault(bool value)
{
    enabledByDefault = value;
}

// Forced on and forced off exclude each other, and the last one set wins. Passing false clears
// this flag alone and does not bring the opposite one back.
void PluginSpecPrivate::setForceEnabled(bool value)
{
    forceEnabled = value;
    if (value)
        forceDisabled = false;
}

void PluginSpecPrivate::setForceDisabled(bool value)
{
    if (value)
        forceEnabled = false;
    forceDisabled = value;
}

// --- life cycle ---

bool PluginSpecPrivate::loadLibrary()
{
    if (hasError)
        return false;
    // A repeated call after success is harmless and returns true; any other state means a step was
    // skipped and becomes an error. The two initialize steps follow the same scheme.
    if (state != PluginSpec::Resolved) {
        if (state == PluginSpec::Loaded)
            return true;
        reportError(specTr("Loading the library failed because state != Resolved"));
        return false;
    }
    if (!loader.load()) {
        hasError = true;
        errorString =
            QDir::toNativeSeparators(filePath) + QLatin1String(": ") + loader.errorString();
        return false;
    }
    QObject *instance = nullptr;
    QString thrown;
    // instance() constructs the plug-in object, so the plug-in's constructor runs here and may
    // throw.
    if (!runGuarded([&] { instance = loader.instance(); }, &thrown)) {
        hasError = true;
        errorString = specTr("Plugin could not be created: %1").arg(thrown);
        loader.unload();
        return false;
    }
    // The cast gives null both for an object of another class and when no instance was created, so
    // one check covers both.
    auto *pluginObject = qobject_cast<IPlugin *>(instance);
    if (!pluginObject) {
        hasError = true;
        errorString = specTr("Plugin is not valid (does not derive from IPlugin)");
        loader.unload();
        return false;
    }
    state = PluginSpec::Loaded;
    plugin = pluginObject;
    // The back link is set only after construction: the plug-in can rely on it from initialize()
    // onwards, but not in its constructor.
    plugin->d->pluginSpec = owner;
    qCInfo(extensionSystemLog()) << "Plugin Loaded:" << name;
    return true;
}

bool PluginSpecPrivate::initializePlugin()
{
    if (hasError)
        return false;
    if (state != PluginSpec::Loaded) {
        if (state == PluginSpec::Initialized)
            return true;
        reportError(specTr("Initializing the plugin failed because state != Loaded"));
        return false;
    }
    if (!plugin) {
        reportError(specTr("Internal error: have no plugin instance to initialize"));
        return false;
    }
    QString err;
    bool initialized = false;
    QString thrown;
    // There are two ways to fail: a throw, reported with the exception's text, and a false result,
    // reported with what the plug-in wrote to err. In both cases the state stays at Loaded.
    if (!runGuarded([&] { initialized = plugin->initialize(arguments, &err); }, &thrown)) {
        reportError(specTr("Plugin initialization failed: %1").arg(thrown));
        return false;
    }
    if (!initialized) {
        reportError(specTr("Plugin initialization failed: %1").arg(err));
        return false;
    }
    state = PluginSpec::Initialized;
    qCInfo(extensionSystemLog()) << "Plugin Initialized:" << name;
    return true;
}

bool PluginSpecPrivate::initializeExtensions()
{
    if (hasError)
        return false;
    if (state != PluginSpec::Initialized) {
        if (state == PluginSpec::Running)
            return true;
        reportError(specTr("Cannot perform extensionsInitialized because state != Initialized"));
        return false;
    }
    if (!plugin) {
        reportError(
            specTr("Internal error: have no plugin instance to perform extensionsInitialized"));
        return false;
    }
    QString thrown;
    // This hook has no result of its own, so only an exception can make the step fail.
    if (!runGuarded([&] { plugin->extensionsInitialized(); }, &thrown)) {
        reportError(specTr("Plugin failed in extensionsInitialized: %1").arg(thrown));
        return false;
    }
    state = PluginSpec::Running;
    qCInfo(extensionSystemLog()) << "Plugin Running (extensionsInitialized):" << name;
    return true;
}

// Passes on the plug-in's own answer, so false can mean "no delay", "not running" or "failed";
// hasError tells the last one apart. A spec in the wrong state is skipped without an error, and
// the state remains Running.
bool PluginSpecPrivate::delayedInitialize()
{
    if (hasError || state != PluginSpec::Running)
        return false;
    if (!plugin) {
        reportError(specTr("Internal error: have no plugin instance to perform delayedInitialize"));
        return false;
    }
    qCInfo(extensionSystemLog()) << "Plugin Running (delayedInitialized):" << name;
    bool delay = false;
    QString thrown;
    if (!runGuarded([&] { delay = plugin->delayedInitialize(); }, &thrown)) {
        reportError(specTr("Plugin failed in delayedInitialize: %1").arg(thrown));
        return false;
    }
    return delay;
}

// Does not look at hasError, so a plug-in that was loaded but failed to initialize is also told
// about the shutdown. Without an instance nothing happens and the state is kept.
IPlugin::ShutdownFlag PluginSpecPrivate::stop()
{
    if (!plugin)
        return IPlugin::SynchronousShutdown;
    // Set before the call, so the plug-in already counts as stopped while aboutToShutdown runs,
    // and stays so if it throws.
    state = PluginSpec::Stopped;
    qCInfo(extensionSystemLog()) << "Plugin Stopped:" << name;
    IPlugin::ShutdownFlag flag = IPlugin::SynchronousShutdown;
    QString thrown;
    if (!runGuarded([&] { flag = plugin->aboutToShutdown(); }, &thrown)) {
        // Nothing left to wait for: it is deleted with the others.
        reportError(specTr("Plugin failed in aboutToShutdown: %1").arg(thrown));
        return IPlugin::SynchronousShutdown;
    }
    return flag;
}

void PluginSpecPrivate::kill()
{
    if (!plugin)
        return;
    // Deletes the instance but does not unload the library. Clearing the pointer makes a second
    // kill, or a late stop, return at once.
    delete plugin;
    plugin = nullptr;
    state = PluginSpec::Deleted;
    qCInfo(extensionSystemLog()) << "Plugin Deleted:" << name;
}

} // namespace Internal
} // namespace ExtensionSystem
} // namespace ZqBase
