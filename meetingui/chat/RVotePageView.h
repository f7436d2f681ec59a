#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

#include "mivarexwindow_export.h"

// What the vote window needs of the web view that shows the service's poll
// pages: load an address, report whether the page loaded. The window gets
// its views from the installed maker (the web engine's, where the program
// links it; tests install their own).
class MIVAREXWINDOW_EXPORT RVotePageView : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    ~RVotePageView() override;

    virtual void loadUrl(const QUrl &url) = 0;

    using Maker = std::function<RVotePageView *(QWidget *parent)>;
    // Process-wide, GUI thread only; an empty maker leaves the window
    // without pages (a page request then tells the user so).
    static void setMaker(Maker maker);
    static RVotePageView *make(QWidget *parent);

Q_SIGNALS:
    void loadFinished(bool ok);
};
