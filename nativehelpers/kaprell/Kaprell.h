#pragma once

#include "kaprell_export.h"
#include "nativehelpers/kaprell/CryptoWrapper.h"

// The library's two entry points (C++ names: other programs link them as such).
KAPRELL_EXPORT CryptoWrapperManagerInterface *CreateCryptoWrapperManager();
KAPRELL_EXPORT void DestroyCryptoWrapperManager(CryptoWrapperManagerInterface *manager);
