/*
 * Compiles the statistics view's defaulted constructor and destructor in one place.
 */
#include "qtcore/views/RIStaticspageView.h"

RIStaticspageView::RIStaticspageView() = default;
RIStaticspageView::~RIStaticspageView() = default;
