#include "brokers/RObject.h"

namespace Zq {

struct RObject::Holder
{
    RObjectInterface *identity = nullptr;
    Destroyer destroy = nullptr; // frees `identity` as its concrete type
};

RObject::RObject()
    : m_holder(new Holder)
{}

RObject::~RObject()
{
    if (m_holder->identity)
        m_holder->destroy(m_holder->identity);
    delete m_holder;
}

const char *RObject::getClassName() const
{
    return m_holder->identity ? m_holder->identity->getClassName() : "RObject";
}

void RObject::installIdentity(RObjectInterface *identity, Destroyer destroy)
{
    if (identity == m_holder->identity)
        return;
    if (m_holder->identity)
        m_holder->destroy(m_holder->identity);
    m_holder->identity = identity;
    m_holder->destroy = destroy;
}

} // namespace Zq
