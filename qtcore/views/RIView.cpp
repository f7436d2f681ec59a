/*
 * Defines the base view's construction and destruction, and its default raise operation.
 */
#include "qtcore/views/RIView.h"

RIView::RIView() = default;
RIView::~RIView() = default;

// Empty rather than pure, so a view without a panel needs no override.
void RIView::setDisplayedWidgetTop() {}
