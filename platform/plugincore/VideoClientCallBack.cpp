#include "platform/plugincore/VideoClientCallBack.h"

VideoClientCallBack::~VideoClientCallBack() = default;
