/*
 * Chooses Qt's OpenGL backend from an ini file and the renderer found, then sets the matching
 * application attributes. This happens in beforeApplication(), since Qt reads them when the
 * application object is created; a probe has to be set before that call to count.
 */
#include "programkit/startup/ROpenGLSetting.h"

#include "platform/system/ROpenGLRendererProbe.h"
#include "qtcore/helpers/RIniSettings.h"

#include <QCoreApplication>
#include <QSettings>

ROpenGLSetting::ROpenGLSetting(QString settingsPath, QObject *parent)
    : QObject(parent)
    , m_settingsPath(std::move(settingsPath))
{}

ROpenGLSetting::~ROpenGLSetting() = default;

void ROpenGLSetting::setRendererProbe(RendererProbe probe)
{
    m_probe = std::move(probe);
}

void ROpenGLSetting::beforeApplication()
{
    applyOpenGLType();
}

void ROpenGLSetting::afterApplication() {}

std::string ROpenGLSetting::getRenderer()
{
    if (m_probe)
        return m_probe();
    return Zq::ROpenGLRendererProbe::renderer();
}

void ROpenGLSetting::applyOpenGLType()
{
    Wendrill::RIniSettings settings(m_settingsPath);
    settings.setIniCodec("UTF-8");
    // A missing key gives 1; text that is no number gives 0, which sets no attribute.
    int type = settings.value(QStringLiteral("/OpenGL/type"), 1).toInt();
    const std::string renderer = getRenderer();
    // The override is not written to the file, so the configured type counts again once another
    // renderer is found.
    if (Zq::ROpenGLRendererProbe::isGenericRenderer(renderer)) {
        type = 3;
        // A stored 2 survives here, any other value becomes 1; a renderer that is not generic
        // resets even the 2 to 0.
        if (settings.value(QStringLiteral("/OpenGL/showtip"), 0).toInt() != 2)
            settings.setValue(QStringLiteral("/OpenGL/showtip"), 1);
    } else {
        settings.setValue(QStringLiteral("/OpenGL/showtip"), 0);
    }
    settings.sync();
    m_appliedType = type;
    applyAttributes(type);
}

void ROpenGLSetting::applyAttributes(int type)
{
    switch (type) {
    case 0:
        break;
    case 1:
        QCoreApplication::setAttribute(Qt::AA_UseOpenGLES, true);
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, true);
        break;
    case 2:
        QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL, true);
        break;
    case 3:
        QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL, true);
        // Qt's software flag only steers its Windows loader; Mesa needs to be
        // told itself.
        Zq::ROpenGLRendererProbe::forceSoftwareRendering();
        break;
    case 4:
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, true);
        break;
    default:
        // An unknown type, say 7, gets OpenGL ES as type 1 does, but without shared contexts.
        QCoreApplication::setAttribute(Qt::AA_UseOpenGLES, true);
        break;
    }
}
