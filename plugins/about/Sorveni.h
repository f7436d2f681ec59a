#pragma once

#include <QPoint>
#include <QString>
#include <QUrl>
#include <QWidget>

class QLabel;
class QPushButton;
class QTranslator;
class RPluginConfig;
class TitleBarWidget;
class ZQLoginConfig;

// The about box: logo, installed version, an optional update button, the
// links to the service's user agreement and privacy policy, and the rights
// notice. A frameless dialog that stays on top; closing only hides it.
class Sorveni : public QWidget
{
    Q_OBJECT
public:
    explicit Sorveni(RPluginConfig *config, QWidget *parent = nullptr);
    ~Sorveni() override;

    // Reads the display ratio and the skin, applies the style sheet and the
    // texts and makes a fresh login configuration; may run again.
    void initialize();

    float displayRatio() const { return m_fDisplayRatioDevice; }
    QString translationPath() const { return m_translationPath; }
    // The rights texts as the dialog holds them (years refreshed).
    QString copyrightText() const { return m_copyrightCn; }
    QString copyrightTextEn() const { return m_copyrightEn; }
    // The page a link opens, or an empty address when the configured service
    // address is not an https address with a host (the link is then off).
    QUrl agreementUrl() const;
    QUrl privacyUrl() const;

    // Where the four characters after the first "-" are digits other than
    // the year, they become the year; any other text is kept as it is.
    static QString refreshYear(const QString &text, const QString &year);
    // Where the text has five characters or more and ends in four digits
    // other than the year, they become the year.
    static QString refreshTrailingYear(const QString &text, const QString &year);

public Q_SLOTS:
    void slot_pb_userAgreement();
    void slot_pb_privatePolicy();
    // Opens the version-update page through the home frame.
    void slot_pb_update();
    void slot_buttonClicked(int flag);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setupForm();
    void loadConfig();
    bool loadTranslator();
    void initWindow();
    void applyTexts();
    void updateLinks();
    QUrl pageUrl(const char *chinesePage, const char *englishPage) const;

    RPluginConfig *const m_config;
    float m_fDisplayRatioDevice = 1.0f;
    QTranslator *m_translator = nullptr;
    bool m_versionUpdate = false;
    QString m_version;
    QString m_copyrightCn;
    QString m_copyrightEn;
    QString m_allRight;
    QString m_versionSuffix;
    QPoint m_dragStart;
    bool m_dragging = false;
    ZQLoginConfig *m_loginConfig = nullptr;
    bool m_chinese = true;
    QString m_translationPath;

    TitleBarWidget *m_titleBar = nullptr;
    QLabel *m_logo = nullptr;
    QLabel *m_label2 = nullptr;
    QLabel *m_labelVersion = nullptr;
    QLabel *m_label4 = nullptr;
    QLabel *m_label5 = nullptr;
    QPushButton *m_update = nullptr;
    QPushButton *m_userAgreement = nullptr;
    QPushButton *m_privatePolicy = nullptr;
};
