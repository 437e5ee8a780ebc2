#include "report/safedocument.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QUrl>

#include "files/safefile.h"

namespace tarvelo {

namespace {

// What a picture that is not loaded shows: a small empty frame. Something
// must be given: Qt's own fallback would open the named file itself.
QImage MissingPicture() {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.drawRect(0, 0, 15, 15);
  p.drawLine(3, 12, 12, 3);
  return image;
}

} // namespace

SafeDocument::SafeDocument(const QDir& folder, const QFont& font, QObject* parent)
    : QTextDocument(parent), folder_(folder.canonicalPath()) {
  setUndoRedoEnabled(false);
  setDefaultFont(font);
  setBaseUrl(QUrl::fromLocalFile(folder.absolutePath() + QLatin1Char('/')));
}

QVariant SafeDocument::loadResource(int type, const QUrl& name) {
  if (type != ImageResource) return QVariant(); // style sheets and the like: never
  QImage image;
  if (name.isLocalFile() && !folder_.isEmpty()) {
    const QString path = name.toLocalFile();
    QByteArray bytes;
    if (QFileInfo(path).canonicalPath() == folder_ && ReadRegularFile(path, kMaxPictureBytes, bytes))
      image.loadFromData(bytes);
  }
  if (image.isNull()) image = MissingPicture();
  addResource(type, name, image); // once per name: painting asks again and again
  return image;
}

} // namespace tarvelo
