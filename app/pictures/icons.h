// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

class QPainter;

namespace tarvelo {

// The program's own pictures, drawn in code so they stay crisp at any scale.
// The toolbar's image list, in index order; the spare pictures have no button.
enum class ToolbarPicture { New, Open, Save, Print, PrintSheet, Calculate, Refinance };
// The drawn picture at `index` (a ToolbarPicture's value); null outside the list.
QIcon ToolbarIcon(int index);
// A toolbar button's icon: the desktop theme's, falling back to the drawn picture.
QIcon ToolbarIcon(ToolbarPicture picture);
QIcon WindowIcon();
// The About box picture.
QPixmap AboutPicture(QSize size);

// How many pictures the toolbar image list holds.
inline constexpr int ToolbarIconCount = 7;
// The sizes every icon carries a hand-rendered pixmap for.
inline constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// One picture rendered at exactly size x size pixels; an index outside 0..6 gives a null pixmap.
QPixmap ToolbarPixmap(int index, int size);
QPixmap WindowPixmap(int size);
// Writes the window icon as a size x size PNG (for the desktop's hicolor theme).
bool SaveWindowIconPng(const QString& path, int size);
// Draws the window icon into a size x size square at the painter's origin, as
// vector strokes (for the theme's scalable SVG).
void PaintWindowIcon(QPainter& painter, int size);

} // namespace tarvelo
