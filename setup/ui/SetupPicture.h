#pragma once
// The picture at the left of Setup's window, drawn for it: a red initial in
// the font being installed on a parchment ground.

#include <QPixmap>
#include <QString>

// The picture, 150 by 210 pixels; the initial is drawn in the font file
// `fontFile` when it can be loaded, else in the default serif font.
QPixmap SetupPicture(const QString& fontFile);
