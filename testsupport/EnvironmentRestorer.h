#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace testsupport {

// Puts an environment variable back as it was (set or not) when the scope
// ends, also when a failed ASSERT leaves the test early: later tests of the
// program must not inherit it.
class EnvironmentRestorer
{
public:
    explicit EnvironmentRestorer(const char *name)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {}
    ~EnvironmentRestorer()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    EnvironmentRestorer(const EnvironmentRestorer &) = delete;
    EnvironmentRestorer &operator=(const EnvironmentRestorer &) = delete;

private:
    const char *const m_name;
    const bool m_wasSet;
    const QByteArray m_old;
};

} // namespace testsupport
