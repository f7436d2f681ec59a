#pragma once

#include "corvend_export.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>

namespace Zq::RRtc {

// One lever of the quality monitor: a step down (reduce) or up (increase)
// of one kind of load. The monitor owns its strategies through the context
// and deletes them through this interface, so its destructor is virtual.
class CORVEND_EXPORT RRtcMonitorStragegy
{
public:
    enum eFlag : int { eReduce = 0, eIncrease = 1 };

    virtual ~RRtcMonitorStragegy();
    virtual std::string name() const = 0;
    virtual std::uint32_t priority() const = 0;
    // Whether the strategy can take part in a step in that direction now.
    virtual bool isEffectivety(eFlag flag) = 0;
    // Prepares the strategy when it becomes the current one.
    virtual void reset(eFlag flag) = 0;
    // The outcome of the last exec.
    virtual std::int32_t value() const = 0;
    // One step; true when one was made.
    virtual bool exec(eFlag flag) = 0;
};

// The common part of the strategies: name, priority and value; it takes no
// step itself.
class CORVEND_EXPORT RRtcMonitorStragegyImpl : public RRtcMonitorStragegy
{
public:
    std::string name() const override { return m_name; }
    std::uint32_t priority() const override { return m_priority; }
    bool isEffectivety(eFlag) override { return false; }
    void reset(eFlag) override {}
    std::int32_t value() const override { return m_value; }
    bool exec(eFlag) override { return false; }

    virtual void setName(const std::string &name) { m_name = name; }
    virtual void setPriority(std::uint32_t priority) { m_priority = priority; }
    virtual void setValue(std::int32_t value) { m_value = value; }

private:
    std::uint32_t m_priority = 0;
    std::string m_name = "RRtcMonitorStragegyImpl";
    std::int32_t m_value = 0;
};

// The strategies of the monitor, ordered by ascending priority (equal
// priorities keep their order): reduce steps go from the lowest priority up,
// increase steps from the highest down. Owns the strategies; used by the
// monitor's thread only.
class CORVEND_EXPORT RRtcMonitorContext
{
public:
    using Stragegys = std::list<std::unique_ptr<RRtcMonitorStragegy>>;

    RRtcMonitorContext() = default;
    RRtcMonitorContext(const RRtcMonitorContext &) = delete;
    RRtcMonitorContext &operator=(const RRtcMonitorContext &) = delete;
    // The strategies go last first.
    virtual ~RRtcMonitorContext();

    void push_back(std::unique_ptr<RRtcMonitorStragegy> stragegy);
    void setStragegys(Stragegys stragegys);

    // The first for a direction: the lowest priority for reduce, the highest
    // for increase; none for another direction or an empty list.
    RRtcMonitorStragegy *firstStragegy(RRtcMonitorStragegy::eFlag flag);
    // The next effective strategy after `current` in the direction, whose
    // priority lies strictly beyond the current's; the first without one.
    RRtcMonitorStragegy *nextStragegy(RRtcMonitorStragegy *current,
                                      RRtcMonitorStragegy::eFlag flag);
    // The first strategy whose priority lies strictly beyond `priority` in
    // the direction, effective or not.
    RRtcMonitorStragegy *nextStragegy(std::uint32_t priority, RRtcMonitorStragegy::eFlag flag);

private:
    void sortByPri();

    Stragegys m_stragegys;
};

} // namespace Zq::RRtc
