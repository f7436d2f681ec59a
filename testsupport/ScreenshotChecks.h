#pragma once

// The checks of a screenshot test's capture: whatever a test keeps in
// $QUENLOR_SCREENSHOT_DIR is also read, so that a capture of an empty or
// black window or of a text that does not fit fails the test instead of
// lying in a folder nobody opens.
//
//   const QImage image = widget->grab().toImage();
//   testsupport::screenshots::expectShot(widget, image, "chat-panel");
//
// Texts are measured with Pictures.h's findCutTexts.
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace testsupport::screenshots {

// Why the image is not a drawn window (empty when it is one): no pixels,
// one colour over nearly all of it, or nearly all of it black.
QString blankness(const QImage &image);
// The same of one part of the image (a button's, a row's, a label's), in
// the image's own coordinates: "nothing there" when the part lies outside.
QString blankness(const QImage &image, const QRect &area);

// Keeps image as <name>.png in $QUENLOR_SCREENSHOT_DIR when it is set, and
// fails the test when the image is blank, or, with root given, when a
// visible text under root does not fit (Pictures.h's findCutTexts).
// `allowed` names objects whose text is elided by design (a long name).
void expectShot(const QWidget *root, const QImage &image, const QString &name,
                const QStringList &allowed = {});

} // namespace testsupport::screenshots
