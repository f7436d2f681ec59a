#include "plugins/screenshare/ScreenShareResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names the resource's initialiser in the global namespace.
static void initScreenShareResources()
{
    Q_INIT_RESOURCE(screenshare);
}

void Kestiva::registerResources()
{
    initScreenShareResources();
}
