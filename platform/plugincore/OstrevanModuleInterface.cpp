#include "platform/plugincore/OstrevanModuleInterface.h"

#include <QMetaType>

namespace {
// Both signals may cross threads through queued connections.
const int kModuleDataType = qRegisterMetaType<OstrevanModuleData>("OstrevanModuleData");
const int kStringType = qRegisterMetaType<std::string>("std::string");
} // namespace

OstrevanModuleInterface::OstrevanModuleInterface(QWidget *parent)
    : QWidget(parent)
{
    (void)kModuleDataType;
    (void)kStringType;
}

OstrevanModuleInterface::~OstrevanModuleInterface() = default;

void OstrevanModuleInterface::reservedValues(int, int, int, int, int) {}
