#include "platform/plugincore/RAppCallBackSimply.h"

RAppCallBackSimply::RAppCallBackSimply() = default;

RAppCallBackSimply::~RAppCallBackSimply() = default;
