#pragma once

#include "brokers/RDbQuery.h"
#include "quenlorbrokers_export.h"

namespace Zq {

class RDataBaseQt;

// The query object of one RDataBaseQt. Each calling thread works on its own Qt query over its
// own connection (see RDataBaseQt); a prepared text is compiled once per thread and reused,
// which keeps repeated statements of a write batch cheap. Reads go to the query that was
// prepared or run last on the calling thread.
class QUENLORBROKERS_EXPORT RDataBaseQueryQt : public RDbQuery
{
public:
    explicit RDataBaseQueryQt(RDataBaseQt *connection);
    ~RDataBaseQueryQt() override;
    RDataBaseQueryQt(const RDataBaseQueryQt &) = delete;
    RDataBaseQueryQt &operator=(const RDataBaseQueryQt &) = delete;

    bool r_isValid() override;
    bool r_isActive() override;
    bool r_isNull(const std::string &name) override;
    bool r_isNull(int field) override;
    int r_at() override;
    std::string r_lastQuery() override;
    int r_numRowsAffected() override;
    std::string r_lastError() override;
    bool r_isSelect() override;
    int r_size() override;
    bool r_exec() override;
    bool r_exec(const std::string &query) override;
    std::string r_value(const std::string &name) override;
    std::string r_value(int index) override;
    int r_valueInt(const std::string &name) override;
    int r_valueInt(int index) override;
    long long r_valueInt64(const std::string &name) override;
    long long r_valueInt64(int index) override;
    bool r_seek(int index, bool relative) override;
    bool r_next() override;
    bool r_previous() override;
    bool r_first() override;
    bool r_last() override;
    void r_clear() override;
    bool r_execBatch(int mode) override;
    void r_finish() override;
    bool r_nextResult() override;
    bool r_prepare(const std::string &query) override;
    void r_bindValue(int pos, const std::string &val, int paramType) override;
    void r_bindValue(const std::string &placeholder, const std::string &val,
                     int paramType) override;
    void r_addBindValue(const std::list<std::string> &values, int paramType) override;

private:
    RDataBaseQt *const m_connection;
};

} // namespace Zq
