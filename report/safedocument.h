// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDir>
#include <QImage>
#include <QTextDocument>

namespace tarvelo {

// A picture is decoded only up to this many pixels (a 4096 x 4096 picture;
// a page printed at 300 dpi needs half of it), whatever its file's size.
constexpr qint64 kMaxPicturePixels = qint64(16) << 20;
// The decoded pictures that every open page holds together stay within this.
constexpr qint64 kMaxDecodedPictureBytes = qint64(256) << 20;

// What the decoded pictures held now come to, in bytes.
qint64 DecodedPictureBytes();

// The picture `name` as a page in `folder` (canonical; empty: none) may show
// it: a regular file of bounded size in that folder, read without blocking,
// within the pixel bound and the decoded total; anything else (other folders,
// devices, pipes, other schemes) is the missing picture. Never null.
QImage PagePicture(const QString& folder, const QUrl& name);

// A rich-text document that loads only what our pages need: pictures that
// are regular files in the page's folder, of bounded size, read without
// blocking. Anything else a page names (devices, pipes, other folders, other
// schemes, style sheets) is not loaded and shows as a missing picture, and so
// is a picture past the pixel bound or past the decoded total. Each file is
// decoded once however it is named (a fragment or query makes no new picture),
// and shared by every document that shows it.
class SafeDocument : public QTextDocument {
  Q_OBJECT
public:
  // `folder`: the page's folder, where its pictures may be.
  SafeDocument(const QDir& folder, const QFont& font, QObject* parent = nullptr);

protected:
  QVariant loadResource(int type, const QUrl& name) override;

private:
  QString folder_; // canonical
};

} // namespace tarvelo
