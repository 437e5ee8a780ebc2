#pragma once
#include <QIcon>

namespace tarvelo {

// The program's own pictures, drawn in code so they stay crisp at any scale.
// Toolbar image list indices 0..6: 0 new, 1 open, 2 save, 3 print,
// 4 (spare: print sheet), 5 calculate, 6 (spare: refinance).
QIcon ToolbarIcon(int index);
QIcon WindowIcon();
// The About box picture.
QPixmap AboutPicture(QSize size);

} // namespace tarvelo
