#include "extensionsystem/harpel/src/pluginmanager.h"

#include "extensionsystem/harpel/src/pluginmanager_p.h"
#include "extensionsystem/harpel/src/pluginspec_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace ZqBase {
namespace ExtensionSystem {

namespace {

const char kEndOfOptions[] = "--";
const char kLoadOption[] = "-load";
const char kNoLoadOption[] = "-noload";
const char kProfileOption[] = "-profile";
const char kAllKeyword[] = "all";
const char kPwdKeyword[] = ":pwd";
const char kArgumentKeyword[] = ":arguments";

QString parserTr(const char *text)
{
    return QCoreApplication::translate("PluginManager", text);
}

// One pass over the command line: the manager's options, the host's options,
// the plug-ins' options, and free arguments.
class OptionsParser
{
public:
    OptionsParser(const QStringList &args, const QMap<QString, bool> &appOptions,
                  QMap<QString, QString> *foundAppOptions, QString *errorString,
                  Internal::PluginManagerPrivate *pmPrivate)
        : m_args(args)
        , m_appOptions(appOptions)
        , m_foundAppOptions(foundAppOptions)
        , m_errorString(errorString)
        , m_pmPrivate(pmPrivate)
        , m_it(m_args.constBegin())
        , m_end(m_args.constEnd())
    {
        if (m_it != m_end)
            ++m_it; // the program
    }

    bool parse()
    {
        if (m_errorString)
            m_errorString->clear();
        if (m_foundAppOptions)
            m_foundAppOptions->clear();
        m_pmPrivate->arguments.clear();
        while (!m_hasError) {
            if (!nextToken(Optional))
                break;
            if (checkForEndOfOptions())
                break;
            if (checkForLoadOption())
                continue;
            if (checkForNoLoadOption())
                continue;
            if (checkForProfilingOption())
                continue;
            if (checkForAppOption())
                continue;
            if (checkForPluginOption())
                continue;
            if (checkForUnknownOption())
                break;
            m_pmPrivate->arguments.append(m_currentArg);
        }
        if (m_dependencyRefreshNeeded)
            m_pmPrivate->resolveDependencies();
        m_pmPrivate->enableOnlyTestedSpecs();
        return !m_hasError;
    }

private:
    enum TokenType { OptionalToken, RequiredToken };
    static constexpr TokenType Optional = OptionalToken;
    static constexpr TokenType Required = RequiredToken;

    bool nextToken(TokenType type)
    {
        if (m_it == m_end) {
            if (type == Required) {
                m_hasError = true;
                if (m_errorString)
                    *m_errorString =
                        parserTr("The option %1 requires an argument.").arg(m_currentArg);
            }
            return false;
        }
        m_currentArg = *m_it;
        ++m_it;
        return true;
    }

    bool checkForEndOfOptions()
    {
        if (m_currentArg != QLatin1String(kEndOfOptions))
            return false;
        while (nextToken(Optional))
            m_pmPrivate->arguments.append(m_currentArg);
        return true;
    }

    bool checkForLoadOption() { return checkForForceOption(kLoadOption, true); }

    bool checkForNoLoadOption() { return checkForForceOption(kNoLoadOption, false); }

    // "-load" and "-noload": the named plug-in (or all) is forced on or off;
    // switching one off switches off what requires it too.
    bool checkForForceOption(const char *option, bool enable)
    {
        if (m_currentArg != QLatin1String(option))
            return false;
        if (!nextToken(Required))
            return true;
        const auto force = [enable](PluginSpec *plugin) {
            auto *data = Internal::PluginManagerPrivate::privateSpec(plugin);
            if (enable)
                data->setForceEnabled(true);
            else
                data->setForceDisabled(true);
        };
        if (m_currentArg == QLatin1String(kAllKeyword)) {
            for (PluginSpec *plugin : qAsConst(m_pmPrivate->pluginSpecs))
                force(plugin);
            m_dependencyRefreshNeeded = true;
            return true;
        }
        PluginSpec *plugin = m_pmPrivate->pluginByName(m_currentArg);
        if (!plugin) {
            if (m_errorString)
                *m_errorString = parserTr("The plugin \"%1\" does not exist.").arg(m_currentArg);
            m_hasError = true;
            return true;
        }
        force(plugin);
        if (!enable) {
            const QSet<PluginSpec *> dependants = m_pmPrivate->pluginsRequiringPlugin(plugin);
            for (PluginSpec *dependant : dependants)
                force(dependant);
        }
        m_dependencyRefreshNeeded = true;
        return true;
    }

    bool checkForProfilingOption()
    {
        if (m_currentArg != QLatin1String(kProfileOption))
            return false;
        m_pmPrivate->initProfiling();
        return true;
    }

    bool checkForAppOption()
    {
        if (!m_appOptions.contains(m_currentArg))
            return false;
        const QString option = m_currentArg;
        QString argument;
        if (m_appOptions.value(m_currentArg) && nextToken(Required))
            argument = m_currentArg;
        if (m_foundAppOptions)
            m_foundAppOptions->insert(option, argument);
        return true;
    }

    bool checkForPluginOption()
    {
        bool requiresParameter;
        PluginSpec *plugin = m_pmPrivate->pluginForOption(m_currentArg, &requiresParameter);
        if (!plugin)
            return false;
        plugin->addArgument(m_currentArg);
        if (requiresParameter && nextToken(Required))
            plugin->addArgument(m_currentArg);
        return true;
    }

    bool checkForUnknownOption()
    {
        if (!m_currentArg.startsWith(QLatin1Char('-')))
            return false;
        if (m_errorString)
            *m_errorString = parserTr("Unknown option %1").arg(m_currentArg);
        m_hasError = true;
        return true;
    }

    const QStringList &m_args;
    const QMap<QString, bool> &m_appOptions;
    QMap<QString, QString> *m_foundAppOptions;
    QString *m_errorString;
    Internal::PluginManagerPrivate *m_pmPrivate;
    QString m_currentArg;
    QStringList::const_iterator m_it;
    QStringList::const_iterator m_end;
    bool m_dependencyRefreshNeeded = false;
    bool m_hasError = false;
};

void formatOption(QTextStream &str, const QString &opt, const QString &parm,
                  const QString &description, int optionIndentation, int descriptionIndentation)
{
    int remainingIndent = descriptionIndentation - optionIndentation - opt.size();
    for (int i = 0; i < optionIndentation; ++i)
        str << ' ';
    str << opt;
    if (!parm.isEmpty()) {
        str << " <" << parm << '>';
        remainingIndent -= 3 + parm.size();
    }
    if (remainingIndent >= 1) {
        for (int i = 0; i < remainingIndent; ++i)
            str << ' ';
    } else {
        str << ' ';
    }
    str << description << '\n';
}

} // namespace

bool PluginManager::parseOptions(const QStringList &args, const QMap<QString, bool> &appOptions,
                                 QMap<QString, QString> *foundAppOptions, QString *errorString)
{
    OptionsParser parser(args, appOptions, foundAppOptions, errorString,
                         Internal::managerPrivate());
    return parser.parse();
}

QStringList PluginManager::arguments()
{
    return Internal::managerPrivate()->arguments;
}

void PluginManager::formatOptions(QTextStream &str, int optionIndentation,
                                  int descriptionIndentation)
{
    formatOption(str, QLatin1String(kLoadOption), QLatin1String("plugin"),
                 QLatin1String("Load <plugin> and all plugins that it requires"), optionIndentation,
                 descriptionIndentation);
    formatOption(str, QLatin1String(kLoadOption) + QLatin1String(" all"), QString(),
                 QLatin1String("Load all available plugins"), optionIndentation,
                 descriptionIndentation);
    formatOption(str, QLatin1String(kNoLoadOption), QLatin1String("plugin"),
                 QLatin1String("Do not load <plugin> and all plugins that require it"),
                 optionIndentation, descriptionIndentation);
    formatOption(str, QLatin1String(kNoLoadOption) + QLatin1String(" all"), QString(),
                 QString::fromLatin1("Do not load any plugin (useful when "
                                     "followed by one or more \"%1\" arguments)")
                     .arg(QLatin1String(kLoadOption)),
                 optionIndentation, descriptionIndentation);
    formatOption(str, QLatin1String(kProfileOption), QString(),
                 QLatin1String("Profile plugin loading"), optionIndentation,
                 descriptionIndentation);
}

void PluginManager::formatPluginOptions(QTextStream &str, int optionIndentation,
                                        int descriptionIndentation)
{
    for (PluginSpec *ps : qAsConst(Internal::managerPrivate()->pluginSpecs)) {
        const QVector<PluginArgumentDescription> pargs = ps->argumentDescriptions();
        if (pargs.isEmpty())
            continue;
        str << "\nPlugin: " << ps->name() << '\n';
        for (const PluginArgumentDescription &pad : pargs)
            formatOption(str, pad.name, pad.parameter, pad.description, optionIndentation,
                         descriptionIndentation);
    }
}

void PluginManager::formatPluginVersions(QTextStream &str)
{
    for (PluginSpec *ps : qAsConst(Internal::managerPrivate()->pluginSpecs))
        str << "  " << ps->name() << ' ' << ps->version() << ' ' << ps->description() << '\n';
}

QString PluginManager::serializedArguments()
{
    const QChar separator = QLatin1Char('|');
    QString rc;
    for (const PluginSpec *ps : qAsConst(Internal::managerPrivate()->pluginSpecs)) {
        if (!ps->arguments().isEmpty()) {
            if (!rc.isEmpty())
                rc += separator;
            rc += QLatin1Char(':');
            rc += ps->name();
            rc += separator;
            rc += ps->arguments().join(separator);
        }
    }
    if (!rc.isEmpty())
        rc += separator;
    rc += QLatin1String(kPwdKeyword);
    rc += separator;
    rc += QDir::currentPath();
    const QStringList freeArguments = Internal::managerPrivate()->arguments;
    if (!freeArguments.isEmpty()) {
        rc += separator;
        rc += QLatin1String(kArgumentKeyword);
        for (const QString &argument : freeArguments) {
            rc += separator;
            rc += argument;
        }
    }
    return rc;
}

namespace Internal {

PluginSpec *PluginManagerPrivate::pluginByName(const QString &name) const
{
    for (PluginSpec *plugin : pluginSpecs) {
        if (plugin->name() == name)
            return plugin;
    }
    return nullptr;
}

PluginSpec *PluginManagerPrivate::pluginForOption(const QString &option,
                                                  bool *requiresArgument) const
{
    *requiresArgument = false;
    for (PluginSpec *plugin : pluginSpecs) {
        const QVector<PluginArgumentDescription> descriptions = plugin->argumentDescriptions();
        for (const PluginArgumentDescription &description : descriptions) {
            if (description.name == option) {
                *requiresArgument = !description.parameter.isEmpty();
                return plugin;
            }
        }
    }
    return nullptr;
}

bool PluginManagerPrivate::containsTestSpec(PluginSpec *plugin) const
{
    for (const TestSpec &testSpec : testSpecs) {
        if (testSpec.pluginSpec == plugin)
            return true;
    }
    return false;
}

void PluginManagerPrivate::enableOnlyTestedSpecs()
{
    if (testSpecs.isEmpty())
        return;
    QList<PluginSpec *> specsForTests;
    for (const TestSpec &testSpec : qAsConst(testSpecs)) {
        QList<PluginSpec *> circularityCheckQueue;
        loadQueue(testSpec.pluginSpec, specsForTests, circularityCheckQueue);
        const QHash<PluginDependency, PluginSpec *> deps = testSpec.pluginSpec->dependencySpecs();
        for (auto it = deps.cbegin(); it != deps.cend(); ++it) {
            if (it.key().type != PluginDependency::Test)
                continue;
            circularityCheckQueue.clear();
            loadQueue(it.value(), specsForTests, circularityCheckQueue);
        }
    }
    for (PluginSpec *plugin : qAsConst(pluginSpecs))
        privateSpec(plugin)->setForceDisabled(true);
    for (PluginSpec *plugin : qAsConst(specsForTests)) {
        privateSpec(plugin)->setForceDisabled(false);
        privateSpec(plugin)->setForceEnabled(true);
    }
}

} // namespace Internal
} // namespace ExtensionSystem
} // namespace ZqBase
