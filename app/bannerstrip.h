// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFrame>
#include <QString>

#include <array>

namespace tarvelo {

class ClickFrame;
class ClickImage;

// The strip of two optional banners between the worksheet and the viewer. A
// banner shows when its picture is in the working directory; its link is the
// first line of its text file, shown as the banner's tooltip. The strip is
// hidden while no banner shows.
class BannerStrip : public QFrame {
  Q_OBJECT
public:
  static constexpr int kCount = 2;

  explicit BannerStrip(QWidget* parent);

  void ShowBanner(int index);
  void LoadHint(int index);
  // One visible banner is centred, two are spread.
  void Layout();
  // The link of a banner: its tooltip, empty when it has none.
  QString Link(int index) const;

signals:
  void bannerClicked(int index);
  void pictureClicked(int index);

private:
  void FitHeight();

  struct Banner {
    ClickFrame* frame;
    ClickImage* picture;
  };
  std::array<Banner, kCount> banners_;
};

} // namespace tarvelo
