#pragma once

class QDialog;
class QString;

// Small fixed dialogs take the width of their controls; the title bar then cuts a long caption
// ("Impos… razione"). These keep the whole caption readable.
namespace DialogCaption {

// The width a title bar needs for `caption`: the text in a bold title font, with room for the
// window's icon and buttons at either end.
int width(const QString& caption);

// Makes a dialog whose top-level layout is a box layout at least as wide as its caption needs.
void keepWhole(QDialog* dialog);

} // namespace DialogCaption
