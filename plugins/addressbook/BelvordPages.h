#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QMovie;
class QPushButton;
class RNomalTitleBar;

// A content page's own title strip: the home window's minimise and close
// over the page, no logo and no title. The strip only reports its buttons;
// the home window, which the page sits in, acts on them.
RNomalTitleBar *makeBelvordTitleBar(QWidget *page);

// The page shown while nothing else is: an empty-address-book picture with an
// optional tip text and a title area that the contacts list hides.
class BelvordBackGround : public QWidget
{
    Q_OBJECT
public:
    explicit BelvordBackGround(QWidget *parent = nullptr);
    ~BelvordBackGround() override;

    void setTips(bool show, const QString &text);
    void hideTitleWidget();
    QString tipText() const;
    RNomalTitleBar *titleBar() const { return m_titleBar; }

private:
    QWidget *m_title = nullptr;
    RNomalTitleBar *m_titleBar = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_picture = nullptr;
    QLabel *m_tips = nullptr;
};

// Stands in place of the department tree while the roster downloads: the
// percent under "Data download, please wait", or after a failure a warning
// icon, "Data download failed" and a reload button.
class BelvordLoadPercentTip : public QWidget
{
    Q_OBJECT
public:
    explicit BelvordLoadPercentTip(QWidget *parent = nullptr);
    ~BelvordLoadPercentTip() override;

    // Shown as it comes, in brackets: "(57%)".
    void setPercent(int percent);
    // The percent the tip shows (a failure sets it back to 0).
    int percent() const { return m_percent; }
    void setLoadFailed(bool failed);
    bool isLoadFailed() const { return m_failed; }

Q_SIGNALS:
    void signal_reloadButtonClicked();

private:
    void showPercent(int percent);

    QLabel *m_icon = nullptr;
    QLabel *m_tip = nullptr;
    QLabel *m_percentLabel = nullptr;
    QPushButton *m_reload = nullptr;
    int m_percent = 0;
    bool m_failed = false;
};

// The loading page: the branded animation when the custom configuration names
// a file inside the program folder, otherwise the skin's own.
class BelvordLoading : public QWidget
{
    Q_OBJECT
public:
    explicit BelvordLoading(QWidget *parent = nullptr);
    ~BelvordLoading() override;

    // The animation file: a custom path (relative to the program folder) when
    // it names a file inside that folder, else the skin's resource.
    static QString animationPath(const QString &programDir, const QString &customPath,
                                 const QString &skin);
    QString currentAnimation() const { return m_path; }
    bool animationRunning() const;
    RNomalTitleBar *titleBar() const { return m_titleBar; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    RNomalTitleBar *m_titleBar = nullptr;
    QLabel *m_label = nullptr;
    QLabel *m_tips = nullptr;
    QMovie *m_movie = nullptr;
    QString m_path;
};
