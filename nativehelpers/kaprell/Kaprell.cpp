/*
 * Hands out a manager, or null when allocation fails, and takes it back; the caller owns it in
 * between.
 */
#include "nativehelpers/kaprell/Kaprell.h"

#include "nativehelpers/kaprell/CryptoWrapperManagerImpl.h"

#include <new>

CryptoWrapperManagerInterface *CreateCryptoWrapperManager()
{
    return new (std::nothrow) kaprell::CryptoWrapperManagerImpl;
}

void DestroyCryptoWrapperManager(CryptoWrapperManagerInterface *manager)
{
    delete manager;
}
