#pragma once

#include "pravolt_export.h"

// The USB crypto key (HID, vendor 0x0925, product 0x1234) through a flat C interface. All
// keys, digests, signatures and texts are hexadecimal text (output in upper case). Output
// text buffers must hold 513 bytes, the key-pair buffers 65 and 129. CSP_GetDeviceList's list
// must have room for every path, a zero after each and one more zero; CSP_GetDeviceListSized
// is told the room and never writes past it. One handle may be used from several threads:
// its calls take turns, and a call that waits on the key gives up after five seconds.

#ifdef __cplusplus
extern "C" {
#endif

// Result codes.
enum {
    CSP_OK = 0,
    CSP_CLOSE_FAILED = 1001,
    CSP_BAD_HANDLE = 8000,
    CSP_BAD_INPUT = 8001,
    CSP_IO_FAILED = 8002,
    CSP_BAD_DIGEST = 8003,
    CSP_BAD_ANSWER_LENGTH = 8004,
    CSP_STATUS = 8005,
    // The self-test shows message boxes, which this system has not: it is not available.
    CSP_NOT_AVAILABLE = 8006,
    // The list does not fit the room given; `listed` says how many paths there are.
    CSP_LIST_TOO_SMALL = 8007,
};

#define CSP_INVALID_HANDLE ((void *)-1)

PRAVOLT_EXPORT int CSP_GetDeviceList(int *listed, int *confirmed, char *list);
// As CSP_GetDeviceList into `list` of `size` bytes; CSP_LIST_TOO_SMALL (the list then empty,
// when there is room for that) when the paths and their zeros do not fit.
PRAVOLT_EXPORT int CSP_GetDeviceListSized(int *listed, int *confirmed, char *list,
                                          unsigned long size);
PRAVOLT_EXPORT void *CSP_OpenDevice(const char *path);
PRAVOLT_EXPORT int CSP_CloseDevice(void *handle);
PRAVOLT_EXPORT int CSP_GetDeviceSnr(void *handle, char *serial);
PRAVOLT_EXPORT int CSP_GenerateKeyPair(void *handle, char *privateKey, char *publicKey);
PRAVOLT_EXPORT int CSP_Signature(void *handle, const char *digest, char *signature);
PRAVOLT_EXPORT int CSP_Verify(void *handle, const char *publicKey, const char *digest,
                              const char *signature);
PRAVOLT_EXPORT int CSP_ImportPrivateKey(void *handle, const char *privateKey);
PRAVOLT_EXPORT int CSP_Encrypt(void *handle, const char *publicKey, const char *plain,
                               char *cipher);
PRAVOLT_EXPORT int CSP_Decrypt(void *handle, const char *cipher, char *plain);
PRAVOLT_EXPORT int CSP_Digest(void *handle, const char *data, char *digest);
PRAVOLT_EXPORT int Test(void);

#ifdef __cplusplus
}
#endif
