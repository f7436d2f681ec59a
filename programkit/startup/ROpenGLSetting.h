#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

#include "quenlorstartupkit_export.h"

// Decides, before the application object exists, which OpenGL Qt is to use:
// the choice of "/OpenGL/type", overridden by software OpenGL when the
// system's default driver is only a generic unaccelerated renderer. Keeps
// "/OpenGL/showtip" so the windows can hint at the slow renderer.
class QUENLORSTARTUPKIT_EXPORT ROpenGLSetting : public QObject
{
    Q_OBJECT
public:
    using RendererProbe = std::function<std::string()>;

    explicit ROpenGLSetting(QString settingsPath, QObject *parent = nullptr);
    ~ROpenGLSetting() override;

    void beforeApplication();
    void afterApplication();

    std::string getRenderer();
    void applyOpenGLType();

    // The choice applied by the last applyOpenGLType (after the probe's rule).
    int appliedType() const { return m_appliedType; }

    // Tests put a renderer of their choice in place of the driver probe.
    void setRendererProbe(RendererProbe probe);

    // The application attributes each choice sets.
    static void applyAttributes(int type);

private:
    QString m_settingsPath;
    RendererProbe m_probe;
    int m_appliedType = -1;
};
