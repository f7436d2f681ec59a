#include "native/kaprell/Kaprell.h"

#include "native/kaprell/CryptoWrapperManagerImpl.h"

#include <new>

CryptoWrapperManagerInterface *CreateCryptoWrapperManager()
{
    return new (std::nothrow) kaprell::CryptoWrapperManagerImpl;
}

void DestroyCryptoWrapperManager(CryptoWrapperManagerInterface *manager)
{
    delete manager;
}
