/*
 * Keeps the list of live components and the main widget in function-local statics, and gives the
 * virtual methods empty defaults, so a component overrides just what it offers.
 */
#include "meetingui/mainwindow/IComponent.h"

#include <QPointer>
#include <QWidget>

namespace Zq::RDaveVOView {

namespace {
QVector<IComponent *> &registry()
{
    // Built on first use, so even a component constructed during static initialisation finds the
    // list ready.
    static QVector<IComponent *> components;
    return components;
}
QPointer<QWidget> &mainWidget()
{
    // QPointer turns null when the widget is destroyed, so getMainWidget() then returns null, as
    // it does before setMainWidget().
    static QPointer<QWidget> widget;
    return widget;
}
} // namespace

IComponent::IComponent(QObject *parent)
    : QObject(parent)
{
    registry().append(this);
}

IComponent::~IComponent()
{
    registry().removeAll(this);
}

QVector<IComponent *> IComponent::allComponents()
{
    // Returns a copy: components created or destroyed while a caller loops don't disturb the loop,
    // but a pointer in the copy isn't cleared when its component dies.
    return registry();
}

void IComponent::setMainWidget(QWidget *widget)
{
    mainWidget() = widget;
}

QWidget *IComponent::getMainWidget()
{
    return mainWidget().data();
}

QWidget *IComponent::getHomePageButton(QWidget *)
{
    return nullptr;
}

QWidget *IComponent::getMoreHomePageButton(QWidget *)
{
    return nullptr;
}

QWidget *IComponent::getHomePageWidget()
{
    return nullptr;
}

QWidget *IComponent::getMoreHomePageWidget()
{
    return nullptr;
}

int IComponent::getID() const
{
    return -1;
}

QPixmap IComponent::icon()
{
    return QPixmap();
}

QString IComponent::title()
{
    return QString();
}

IComponent::Role IComponent::role() const
{
    return Role_Other;
}

void IComponent::setIsAvailable(bool) {}

} // namespace Zq::RDaveVOView
