#pragma once

#include "abrevo_export.h"

namespace Zq {

// The heap's rules for a program that shares screens and shows cameras.
//
// glibc raises its threshold for taking a block from the system on its own
// (up to 32 MB) each time a block that big is freed, and the threshold for
// giving free memory back with it (to twice as much). After a share, whose
// frames are a screen's size, every thread's pool then keeps up to twice a
// frame's size free for the rest of the process's life, and the next
// screen-sized blocks come from the pools instead of the system. Fixed
// thresholds keep blocks of 4 MB and more out of the pools (a screen's
// frame goes back to the system when freed) and let a pool keep at most
// 4 MB free at its top.
class ABREVO_EXPORT RHeap
{
public:
    // Called once, first thing in main, before other threads start.
    static void setUp();
    // Gives back to the system the free pages of every thread's pool: once
    // a share ended and its threads let go of its frames.
    static void giveBackFree();

    static constexpr int kBigBlockBytes = 4 * 1024 * 1024;
};

} // namespace Zq
