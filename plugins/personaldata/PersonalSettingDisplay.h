#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include <string>

class QFrame;
class QHBoxLayout;
class QLabel;
class QTranslator;
class QVBoxLayout;
class RPluginConfig;

// The personal-data panel: a small frameless tool window showing the
// logged-in user's nickname, account, phone and e-mail. It asks the main
// program for them when built and on every refresh, and follows the answers
// to modify-user requests. Read-only: it sends no change.
class PersonalSettingDisplay : public QWidget
{
    Q_OBJECT
public:
    // A null configuration gives a panel that neither asks nor listens.
    explicit PersonalSettingDisplay(RPluginConfig *config, QWidget *parent = nullptr);
    ~PersonalSettingDisplay() override;

    void refreshPersonalInfo();
    // The translation file that was loaded (empty when none was).
    QString translationPath() const { return m_translationPath; }

public Q_SLOTS:
    void slot_MessageRecved(std::string message);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setupForm();
    void loadStyleSheet(const QString &path);
    void loadTranslator();
    void initPanel();
    void setRoundedMask();
    void scaleLayouts();
    void showNickname(const std::string &nickname);
    void showEmail(const std::string &email);

    RPluginConfig *const m_config;
    QPoint m_pressPos;
    bool m_pressed = false;
    QTranslator *m_translator = nullptr;
    float m_ratio = 1.0f;
    bool m_chinese = false;
    QString m_translationPath;

    QVBoxLayout *m_verticalLayout3 = nullptr;
    QFrame *m_frameTop = nullptr;
    QHBoxLayout *m_horizontalLayout = nullptr;
    QVBoxLayout *m_verticalLayout = nullptr;
    QLabel *m_labelName = nullptr;
    QLabel *m_labelId = nullptr;
    QLabel *m_labelIcon = nullptr;
    QFrame *m_line = nullptr;
    QFrame *m_frameBottom = nullptr;
    QHBoxLayout *m_horizontalLayout2 = nullptr;
    QHBoxLayout *m_horizontalLayout3 = nullptr;
    QLabel *m_labelPhone = nullptr;
    QLabel *m_labelPhoneNum = nullptr;
    QLabel *m_labelEmail = nullptr;
    QLabel *m_labelEmailNum = nullptr;
};
