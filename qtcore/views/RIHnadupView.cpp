/*
 * Defines the constructor and destructor out of line, beside no other code.
 */
#include "qtcore/views/RIHnadupView.h"

RIHnadupView::RIHnadupView() = default;
RIHnadupView::~RIHnadupView() = default;
