// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bannerstrip.h"

#include <QPixmap>

#include <algorithm>
#include <optional>

#include "app/desktop/links.h"
#include "app/desktop/objectnames.h"
#include "app/widgets/clickframe.h"
#include "app/widgets/clickimage.h"
#include "app/widgets/layout.h"
#include "files/safefile.h"

namespace names = tarvelo::names;

namespace tarvelo {

namespace {

struct BannerRow {
  const char* frameName;
  const char* pictureName;
  const char* pictureFile;
  const char* linkFile;
};

constexpr BannerRow kBanners[BannerStrip::kCount] = {
    {"pictureFrame1", "Image1", "kyr3.bmp", "kyr1.txt"},
    {"pictureFrame2", "Image2", "kyr4.bmp", "kyr2.txt"},
};

// A banner picture larger than this counts as missing.
constexpr qint64 kMaxBannerBytes = 16 * 1024 * 1024;

// The first line of a banner's link file; nothing when it cannot be read or is
// not a regular file of at most kMaxLinkBytes.
std::optional<QString> ReadLinkText(const QString& fileName) {
  QByteArray bytes;
  if (!ReadRegularFile(fileName, kMaxLinkBytes, bytes))
    return std::nullopt;
  return FirstLine(bytes);
}

// The banner picture, read only from a regular file of bounded size: a pipe
// or a device put there must not hang the start-up.
bool LoadBannerPicture(const QString& fileName, QPixmap& picture) {
  QByteArray bytes;
  return ReadRegularFile(fileName, kMaxBannerBytes, bytes) && picture.loadFromData(bytes);
}

} // namespace

BannerStrip::BannerStrip(QWidget* parent) : QFrame(parent) {
  setObjectName(QLatin1String(names::kPictureFrame));
  hide();
  for (int i = 0; i < kCount; ++i) {
    auto* frame = new ClickFrame(this);
    frame->setObjectName(QLatin1String(kBanners[i].frameName));
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(1);
    frame->setCursor(Qt::PointingHandCursor);
    frame->hide();
    auto* picture = new ClickImage(frame);
    picture->setObjectName(QLatin1String(kBanners[i].pictureName));
    picture->move(1, 1);
    banners_[i] = {frame, picture};
    connect(frame, &ClickFrame::clicked, this, [this, i] { emit bannerClicked(i); });
    connect(picture, &ClickImage::clicked, this, [this, i] { emit pictureClicked(i); });
  }
}

void BannerStrip::ShowBanner(int index) {
  const Banner& banner = banners_[index];
  banner.frame->resize(1000, 1000);
  QPixmap picture;
  if (!LoadBannerPicture(QLatin1String(kBanners[index].pictureFile), picture))
    return;
  banner.picture->setPixmap(picture);
  banner.picture->resize(picture.size());
  show();
  banner.frame->show();
  LoadHint(index);
  banner.frame->resize(picture.width() + 2, picture.height() + 2);
  FitHeight();
}

void BannerStrip::LoadHint(int index) {
  if (const auto text = ReadLinkText(QLatin1String(kBanners[index].linkFile)))
    banners_[index].frame->setToolTip(*text);
}

QString BannerStrip::Link(int index) const {
  return banners_[index].frame->toolTip();
}

void BannerStrip::Layout() {
  ClickFrame* first = banners_[0].frame;
  ClickFrame* second = banners_[1].frame;
  const BannerLefts lefts = LayoutBannerLefts(width(), first->width(), first->isVisibleTo(this),
                                              second->width(), second->isVisibleTo(this));
  if (lefts.move1)
    first->move(lefts.left1, first->y());
  if (lefts.move2)
    second->move(lefts.left2, second->y());
}

void BannerStrip::FitHeight() {
  int height = 0;
  for (const Banner& banner : banners_)
    if (banner.frame->isVisibleTo(this))
      height = std::max(height, banner.frame->height());
  setFixedHeight(height);
}

} // namespace tarvelo
