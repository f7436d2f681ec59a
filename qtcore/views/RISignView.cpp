/*
 * Compiles the sign-in view's defaulted constructor and destructor in one place.
 */
#include "qtcore/views/RISignView.h"

RISignView::RISignView() = default;
RISignView::~RISignView() = default;
