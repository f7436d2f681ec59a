#include "platform/guikit/ROpenGlCheck.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

bool openGlUsable()
{
    static const bool usable = [] {
        // The application's shared context, where it asked for one
        // (Qt::AA_ShareOpenGLContexts): made at its start, or failed there.
        QOpenGLContext *shared = QOpenGLContext::globalShareContext();
        if (shared && !shared->isValid())
            return false;
        QOpenGLContext context;
        if (shared) {
            context.setShareContext(shared);
            context.setFormat(shared->format());
        }
        if (!context.create())
            return false;
        QOffscreenSurface surface;
        surface.setFormat(context.format());
        surface.create();
        if (!surface.isValid() || !context.makeCurrent(&surface))
            return false;
        context.doneCurrent();
        return true;
    }();
    return usable;
}
