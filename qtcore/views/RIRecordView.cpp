/*
 * Compiles the record view's defaulted constructor and destructor in one place.
 */
#include "qtcore/views/RIRecordView.h"

RIRecordView::RIRecordView() = default;
RIRecordView::~RIRecordView() = default;
