#include "screencapture/RListenApplyEvent.h"

RListenApplyEvent *RListenApplyEvent::instance()
{
    // Created on first use and never destroyed: controllers may connect to it
    // until the very end of the process.
    static RListenApplyEvent *const s_instance = new RListenApplyEvent;
    return s_instance;
}
