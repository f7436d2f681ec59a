/*
 * Keeps the setup and teardown of several dozen signals out of the header.
 */
#include "qtcore/views/RIDeviceSettingView.h"

RIDeviceSettingView::RIDeviceSettingView() = default;
RIDeviceSettingView::~RIDeviceSettingView() = default;
