#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>
#include <QVector>

#include "mivarexwindow_export.h"

class QWidget;

namespace Zq::RDaveVOView {

// Base of every view component: gives the meeting window its buttons and
// panels. Components register themselves by being constructed (process-wide
// list, construction order) and leave it when destroyed. GUI thread only.
class MIVAREXWINDOW_EXPORT IComponent : public QObject
{
    Q_OBJECT
public:
    enum Role {
        Role_ToolBar = 0,
        Role_Centre = 1,
        Role_SmallVideo = 2,
        Role_MenuBar = 3,
        Role_Other = 4
    };

    explicit IComponent(QObject *parent = nullptr);
    ~IComponent() override;

    static QVector<IComponent *> allComponents();
    // The window the components parent their widgets to.
    static void setMainWidget(QWidget *widget);

    virtual QWidget *getHomePageButton(QWidget *parent);
    virtual QWidget *getMoreHomePageButton(QWidget *parent);
    virtual QWidget *getHomePageWidget();
    virtual QWidget *getMoreHomePageWidget();
    virtual int getID() const;
    virtual QPixmap icon();
    virtual QString title();
    virtual Role role() const;
    virtual void setIsAvailable(bool available);

protected:
    static QWidget *getMainWidget();
};

} // namespace Zq::RDaveVOView
