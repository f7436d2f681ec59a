#pragma once

#include "vordanetestfactory_export.h"

namespace Zq {
class RBroker;
}

// Made and freed inside this library; the caller sees only an RBroker.
extern "C" VORDANETESTFACTORY_EXPORT Zq::RBroker *createTestTimerFactory();
extern "C" VORDANETESTFACTORY_EXPORT void destroyTestTimerFactory(Zq::RBroker *broker);
