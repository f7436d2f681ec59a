#pragma once

#include "platform/guikit/RGraphicButton.h"

#include "bellquin_export.h"

class QLabel;

// A tool-bar button with a small badge ("promptLabel") on one corner: the
// badge shows exactly the text it is given (a count, say) and hides while
// that text is empty. The badge is plain text; it never takes rich text.
class BELLQUIN_EXPORT RGraphicPromptButton : public RGraphicButton
{
    Q_OBJECT
public:
    explicit RGraphicPromptButton(QWidget *parent = nullptr);
    ~RGraphicPromptButton() override;

    void setPromptText(const QString &text);
    QString promptText() const;
    void setPromptPixelSize(int pixels);
    // Qt::TopRightCorner (the default) or any other corner.
    void setPromptCorner(Qt::Corner corner);
    QLabel *promptLabel() const { return m_prompt; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placePrompt();

    QLabel *m_prompt = nullptr;
    Qt::Corner m_corner = Qt::TopRightCorner;
};
