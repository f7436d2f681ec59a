#pragma once

// The facade's records as Qt meta types, so the callback adapters' signals
// carry them through queued connections. Declared once here for every
// adapter.
#include "rtcrecords/RCallBackRecords.h"
#include "rtcrecords/RFacadeRecords.h"

#include <QMetaType>

#include <string>

#include "mivarex_export.h"

Q_DECLARE_METATYPE(rudvane::RResult)
Q_DECLARE_METATYPE(rudvane::RRoomInfo)
Q_DECLARE_METATYPE(rudvane::eShareState)
Q_DECLARE_METATYPE(rudvane::RAnnotationInfo)
Q_DECLARE_METATYPE(rudvane::RScreenConfig)
Q_DECLARE_METATYPE(rudvane::RAudioInfo)
Q_DECLARE_METATYPE(rudvane::RVideoInfo)
Q_DECLARE_METATYPE(rudvane::RNetWorkQuality)
Q_DECLARE_METATYPE(std::string)

namespace Zq::RDaveVOPresenter {
// Registers the records above under their names; every adapter's
// constructor runs it (again is harmless).
MIVAREX_EXPORT void registerFacadeMetaTypes();
} // namespace Zq::RDaveVOPresenter
