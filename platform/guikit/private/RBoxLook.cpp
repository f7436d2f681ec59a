/*
 * Gives the confirmation boxes their look by tagging widgets with a dynamic property and selecting
 * on that property in one style sheet. mark() writes the tag, frameSheet() returns the rules that
 * match it, and closeButton() builds a cross that carries its own tag. The tag words and the
 * selectors have to stay equal: a mismatch raises no error and just leaves the widget without its
 * rules.
 */
#include "platform/guikit/private/RBoxLook.h"

#include "platform/guikit/RScaledLength.h"
#include "platform/guikit/RSkinIcon.h"

#include <QPushButton>
#include <QVariant>

namespace RBoxLook {

namespace {
// The selectors in frameSheet() spell this name out, so both have to change together.
constexpr const char *kPartProperty = "boxPart";

const char *partName(Part part)
{
    switch (part) {
    case Part::Frame:
        return "frame";
    case Part::Title:
        return "title";
    case Part::Message:
        return "message";
    case Part::Accept:
        return "accept";
    case Part::Reject:
        return "reject";
    }
    // Reached only by a value outside the enumeration; the empty tag matches no selector. Leaving
    // out a default case lets the compiler warn when a new part has no word here.
    return "";
}
} // namespace

void mark(QWidget *widget, Part part)
{
    // Qt matches property selectors when it polishes a widget, so changing the tag after that does
    // not restyle it by itself.
    widget->setProperty(kPartProperty, QString::fromLatin1(partName(part)));
}

QString frameSheet(float ratio)
{
    // Zero sizes, transparent backgrounds and missing borders are spelled out because an owner's
    // sheet could fill in whatever this one leaves open. The pressed rules must stay behind the
    // hover rules: both match a held button with equal weight, and the later one wins.
    return scaledStyleSheet(
        QStringLiteral(
            "QFrame[boxPart=\"frame\"] { background: #FFFFFF; border: 1px solid #E5E6E8; }"
            "QLabel[boxPart=\"title\"] { color: #303133; font-size: 14px; font-weight: bold;"
            " background: transparent; border: none; }"
            "QLabel[boxPart=\"message\"] { color: #585858; font-size: 13px;"
            " background: transparent; border: none; }"
            "QPushButton[boxPart=\"close\"] { background: transparent; border: none;"
            " border-radius: 4px; min-width: 0; min-height: 0; padding: 0; }"
            "QPushButton[boxPart=\"close\"]:hover { background: #EDEFF3; }"
            "QPushButton[boxPart=\"accept\"], QPushButton[boxPart=\"reject\"] {"
            " font-size: 13px; border-radius: 4px; min-width: 90px; min-height: 28px;"
            " padding: 0 12px; }"
            "QPushButton[boxPart=\"accept\"] { background: #6090FF; color: #FFFFFF;"
            " border: none; }"
            "QPushButton[boxPart=\"accept\"]:hover { background: #4C7BEA; }"
            "QPushButton[boxPart=\"accept\"]:pressed { background: #3F6AD4; }"
            "QPushButton[boxPart=\"reject\"] { background: #FFFFFF; color: #303133;"
            " border: 1px solid #D9DDE4; }"
            "QPushButton[boxPart=\"reject\"]:hover { color: #2576FF; border-color: #2576FF; }"
            "QPushButton[boxPart=\"reject\"]:pressed { background: #EDF3FF; }"),
        ratio);
}

QPushButton *closeButton(QWidget *parent, const QString &name, float ratio)
{
    auto *close = new QPushButton(parent);
    close->setObjectName(name);
    close->setAccessibleName(name);
    close->setProperty(kPartProperty, QStringLiteral("close"));
    close->setFocusPolicy(Qt::NoFocus);
    // Keeps Enter in a dialog from pressing the cross as its default button.
    close->setAutoDefault(false);
    close->setFlat(true);
    const QSize glyph(scaledLength(16, ratio), scaledLength(16, ratio));
    RSkinIcon::Colours colours;
    colours.normal = QColor(0x63, 0x65, 0x6A);
    colours.active = QColor(0x25, 0x76, 0xFF);
    close->setIcon(RSkinIcon::icon(QStringLiteral("window-close"), glyph, colours));
    close->setIconSize(glyph);
    // At ratio 1.0 the 16 pixel glyph has 8 pixels free at either side and 6 above and below.
    close->setFixedSize(scaledLength(32, ratio), scaledLength(28, ratio));
    return close;
}

} // namespace RBoxLook
