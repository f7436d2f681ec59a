#pragma once

#include "lomadex_export.h"

#include "foundation/options/ZQOptionTypes.h"

#include <QAtomicPointer>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QVariant>

namespace ZQ {

class ZQCommnadlineParse;
class ZQJsonParser;

// The process-wide parser of the program's own command line over the option table
// "Options.json". Every option found is reported, with its id and the values gathered so far,
// through signal_optionParserFinish. A command line that carries a scheme link is left to the
// link parser.
class LOMADEX_EXPORT ZQOptionManager : public QObject
{
    Q_OBJECT
public:
    static ZQOptionManager *instance();

    bool setConfigFilePath(const QString &path);
    void processCommandLine(const QStringList &arguments);

    // Why the last processCommandLine stopped early (an option Qt could not take), or empty.
    QString lastError() const { return m_lastError; }

signals:
    void signal_optionParserFinish(const ZQ::eCommanlineType &emCmdlineType,
                                   const QVariant &valuses,
                                   const ZQ::eOptionType &emOptionType = ZQ::eOptionCommandLine);

protected:
    explicit ZQOptionManager(QObject *parent = nullptr);
    ~ZQOptionManager() override;

private:
    bool prepareForParser();
    void setModeFor(const QString &shortName);

    ZQJsonParser *m_pJsonParser = nullptr;
    ZQCommnadlineParse *m_pCmdParser = nullptr;
    QString m_lastError;

    static QMutex mutex;
    static QAtomicPointer<ZQOptionManager> pInstance;

    friend class ZQOptionManagerTestAccess;
};

} // namespace ZQ
