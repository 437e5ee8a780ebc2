// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/safedocument.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QUrl>

#include <map>
#include <mutex>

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

// Pictures decoded, by canonical file name, shared with the documents that
// show them. One a document no longer holds is dropped before the next decode.
class Pictures {
public:
  QImage Load(const QFileInfo& file) {
    const std::lock_guard lock(mutex_);
    const QString key = file.canonicalFilePath();
    const auto found = images_.find(key);
    if (found != images_.end() && found->second.size == file.size() &&
        found->second.modified == file.lastModified())
      return found->second.image;
    QByteArray bytes;
    if (!ReadRegularFile(key, kMaxPictureBytes, bytes))
      return {};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A small file can unpack into a huge picture: its size is read first.
    const QSize size = reader.size();
    const qint64 pixels = qint64(size.width()) * size.height();
    if (!size.isValid() || pixels <= 0 || pixels > kMaxPicturePixels)
      return {};
    DropUnused();
    if (Held() + pixels * 4 > kMaxDecodedPictureBytes)
      return {};
    reader.setAllocationLimit(int(kMaxDecodedPictureBytes >> 20));
    const QImage image = reader.read();
    if (image.isNull())
      return {};
    images_[key] = {image, file.size(), file.lastModified()};
    return image;
  }

  qint64 Held() const {
    qint64 bytes = 0;
    for (const auto& [key, entry] : images_)
      bytes += entry.image.sizeInBytes();
    return bytes;
  }
  qint64 HeldNow() {
    const std::lock_guard lock(mutex_);
    DropUnused();
    return Held();
  }

private:
  void DropUnused() {
    for (auto it = images_.begin(); it != images_.end();)
      it = it->second.image.isDetached() ? images_.erase(it) : std::next(it);
  }

  struct Entry {
    QImage image;
    qint64 size = 0;
    QDateTime modified;
  };
  std::mutex mutex_;
  std::map<QString, Entry> images_;
};

Pictures& ThePictures() {
  static Pictures pictures;
  return pictures;
}

} // namespace

qint64 DecodedPictureBytes() {
  return ThePictures().HeldNow();
}

SafeDocument::SafeDocument(const QDir& folder, const QFont& font, QObject* parent)
    : QTextDocument(parent), folder_(folder.canonicalPath()) {
  setUndoRedoEnabled(false);
  setDefaultFont(font);
  setBaseUrl(QUrl::fromLocalFile(folder.absolutePath() + QLatin1Char('/')));
}

QImage PagePicture(const QString& folder, const QUrl& name) {
  QImage image;
  if (name.isLocalFile() && !folder.isEmpty()) {
    const QFileInfo file(name.toLocalFile()); // the path alone: no fragment, no query
    if (file.canonicalPath() == folder)
      image = ThePictures().Load(file);
  }
  return image.isNull() ? MissingPicture() : image;
}

QVariant SafeDocument::loadResource(int type, const QUrl& name) {
  if (type != ImageResource)
    return QVariant(); // style sheets and the like: never
  const QImage image = PagePicture(folder_, name);
  addResource(type, name, image); // once per name: painting asks again and again
  return image;
}

} // namespace tarvelo
