#pragma once

// The pictures compiled into the program (resources/, drawn by
// tools/picturegen), each drawn for several screen scales.

#include "core/letters.h"

#include <QIcon>
#include <QImage>

// The picture drawn for the screen scale nearest `screenScale`; its device
// pixel ratio is the scale it was drawn for, so its size in the window's
// coordinates is the 96-dpi picture's.
QImage letterPicture(const core::Letter& row, qreal screenScale = 1);
QImage readPicture(qreal screenScale = 1);
// The window icon at 32 pixels and, on a scaled screen, at that scale's own
// size; at scale 1 the one 32-pixel picture, as start-up always read it.
QIcon programIcon(qreal screenScale = 1);
