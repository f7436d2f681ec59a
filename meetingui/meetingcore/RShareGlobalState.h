#pragma once

#include <QtGlobal>

#include "mivarex_export.h"

namespace Zq::RDaveVOView {

// The local share as both the share presenter and the share window see it:
// the shared application window, set by the presenter when a share of one
// runs and cleared when it ends; read by the window's watch over it.
// Any thread.
class MIVAREX_EXPORT RShareGlobalState
{
public:
    static quint64 sharedAppWindow();
    static void setSharedAppWindow(quint64 window);
};

} // namespace Zq::RDaveVOView
