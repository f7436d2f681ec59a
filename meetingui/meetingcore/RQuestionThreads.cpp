#include "meetingui/meetingcore/RQuestionThreads.h"

#include "restclient/operations/RHttpsConnection.h"

#include <QEventLoop>

#include <thread>

namespace Zq::RDaveVOPresenter {

RQuestionThreads::RQuestionThreads()
    : m_state(std::make_shared<State>())
{}

RQuestionThreads::~RQuestionThreads()
{
    finish();
}

bool RQuestionThreads::run(std::function<void()> question)
{
    {
        Zq::RMutexLocker lock(m_state->lock);
        if (m_state->finished)
            return false;
        ++m_state->running;
    }
    std::thread([state = m_state, question = std::move(question)]() mutable {
        {
            // The REST client's sockets need an event dispatcher on this
            // thread, which a thread not started by Qt gets with its first
            // event loop.
            QEventLoop dispatcher;
        }
        {
            // What the question holds goes before the owner may go.
            const std::function<void()> asked = std::move(question);
            asked();
        }
        RHttpsConnection::closeThreadConnections();
        {
            Zq::RMutexLocker lock(state->lock);
            --state->running;
        }
        state->idle.notify_all();
    }).detach();
    return true;
}

void RQuestionThreads::finish()
{
    Zq::RUniqueLock lock(m_state->lock);
    m_state->finished = true;
    lock.wait(m_state->idle,
              [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return m_state->running == 0; });
}

} // namespace Zq::RDaveVOPresenter
