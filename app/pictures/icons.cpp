// SPDX-FileCopyrightText: 2026 The Loan Tarvelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pictures/icons.h"
#include <QIconEngine>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSet>
#include <QtMath>

#include <algorithm>
#include <iterator>

namespace tarvelo {

namespace {

// One blue accent family, neutral greys and a single warm highlight for money and sparks.
const QColor kInk(0x23, 0x36, 0x4d);
const QColor kAccentDark(0x1b, 0x5c, 0xa6);
const QColor kAccent(0x35, 0x86, 0xdc);
const QColor kAccentLight(0xa6, 0xcd, 0xf4);
const QColor kAccentPale(0xe4, 0xf0, 0xfc);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kSteel(0xd3, 0xda, 0xe2);
const QColor kSteelDark(0x8a, 0x97, 0xa6);
const QColor kGold(0xf6, 0xb5, 0x1d);
const QColor kGoldDark(0xa8, 0x6d, 0x05);

// Every picture is drawn on a 24 x 24 grid. Below 24 px a one-unit line would thin out to
// a faint grey, so strokes never get narrower than one device pixel.
QPen Stroke(const QPainter& p, const QColor& c = kInk, double w = 1.0) {
  const double scale = std::max(p.worldTransform().m11(), 1e-6);
  QPen pen(c, std::max(w, 1.0 / scale));
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

void Line(QPainter& p, const QColor& c, double w, QPointF a, QPointF b) {
  p.setPen(Stroke(p, c, w));
  p.drawLine(a, b);
}

QPainterPath Polygon(std::initializer_list<QPointF> pts) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(pts)));
  path.closeSubpath();
  return path;
}

void Spark(QPainter& p, QPointF c, double outer, double inner) {
  QPainterPath star;
  for (int i = 0; i < 8; ++i) {
    const double a = qDegreesToRadians(i * 45.0 - 90.0);
    const double r = (i % 2 == 0) ? outer : inner;
    const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (i == 0)
      star.moveTo(pt);
    else
      star.lineTo(pt);
  }
  star.closeSubpath();
  p.setPen(Stroke(p, kGoldDark, 0.8));
  p.setBrush(kGold);
  p.drawPath(star);
}

// A coin with a percent sign struck on it.
void Coin(QPainter& p, QPointF c, double r) {
  p.setPen(Stroke(p, kGoldDark, 1.0));
  p.setBrush(kGold);
  p.drawEllipse(c, r, r);
  const double k = r / 5.5;
  p.setBrush(Qt::NoBrush);
  p.setPen(Stroke(p, kGoldDark, 1.1 * k));
  p.drawEllipse(QPointF(c.x() - 1.7 * k, c.y() - 1.7 * k), 0.9 * k, 0.9 * k);
  p.drawEllipse(QPointF(c.x() + 1.7 * k, c.y() + 1.7 * k), 0.9 * k, 0.9 * k);
  p.drawLine(QPointF(c.x() + 2.2 * k, c.y() - 2.2 * k), QPointF(c.x() - 2.2 * k, c.y() + 2.2 * k));
}

// The house of the window icon, the refinance picture and the About picture.
void House(QPainter& p, const QRectF& box) {
  p.save();
  p.translate(box.topLeft());
  p.scale(box.width() / 20.0, box.height() / 20.0);
  p.setPen(Stroke(p));
  p.setBrush(kAccentDark);
  p.drawRect(QRectF(13.5, 2.5, 3, 6)); // chimney
  p.setBrush(kAccentPale);
  p.drawRect(QRectF(3.5, 9.5, 13, 10)); // walls
  p.setBrush(kAccent);
  p.drawRect(QRectF(8.5, 13.5, 4, 6)); // door
  p.setBrush(kAccentDark);
  p.drawPath(Polygon({{10, 0.8}, {19.5, 10}, {17.5, 11}, {10, 3.8}, {2.5, 11}, {0.5, 10}}));
  p.restore();
}

void DrawNew(QPainter& p) {
  p.setPen(Stroke(p));
  p.setBrush(kPaper);
  p.drawPath(Polygon({{4.5, 2.5}, {13.5, 2.5}, {18.5, 7.5}, {18.5, 21.5}, {4.5, 21.5}}));
  p.setBrush(kAccentLight);
  p.drawPath(Polygon({{13.5, 2.5}, {13.5, 7.5}, {18.5, 7.5}}));
  Line(p, kAccentLight, 1.0, {7.5, 10.5}, {15.5, 10.5});
  Line(p, kAccentLight, 1.0, {7.5, 13.5}, {12.5, 13.5});
  Line(p, kAccentLight, 1.0, {7.5, 16.5}, {11.5, 16.5});
  Spark(p, {17.5, 17.5}, 6.0, 2.0);
}

void DrawOpen(QPainter& p) {
  p.setPen(Stroke(p));
  p.setBrush(kAccent);
  p.drawPath(Polygon({{1.5, 4.5}, {7.5, 4.5}, {9.5, 6.5}, {18.5, 6.5}, {18.5, 20.5}, {1.5, 20.5}}));
  p.setBrush(kPaper);
  p.drawRect(QRectF(4.5, 8.5, 11, 9));
  Line(p, kAccentLight, 1.0, {6.5, 10.5}, {13.5, 10.5});
  p.setPen(Stroke(p));
  p.setBrush(kAccentLight);
  p.drawPath(Polygon({{1.5, 20.5}, {6.0, 12.5}, {22.5, 12.5}, {18.5, 20.5}}));
}

void DrawSave(QPainter& p) {
  p.setPen(Stroke(p));
  p.setBrush(kAccent);
  p.drawPath(Polygon({{3.5, 3.5}, {17.5, 3.5}, {20.5, 6.5}, {20.5, 20.5}, {3.5, 20.5}}));
  p.setBrush(kSteel);
  p.drawRect(QRectF(7.5, 3.5, 9, 6));
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawRect(QRectF(12.5, 5.0, 2.0, 3.0));
  p.setPen(Stroke(p));
  p.setBrush(kPaper);
  p.drawRect(QRectF(6.5, 12.5, 11, 8));
  Line(p, kAccentLight, 1.0, {8.5, 15.5}, {15.5, 15.5});
  Line(p, kAccentLight, 1.0, {8.5, 17.5}, {15.5, 17.5});
}

void DrawPrint(QPainter& p) {
  p.setPen(Stroke(p));
  p.setBrush(kPaper);
  p.drawRect(QRectF(6.5, 2.5, 11, 7));
  p.setBrush(kSteel);
  p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(kAccent);
  p.drawEllipse(QPointF(18.5, 11.5), 1.1, 1.1);
  p.setPen(Stroke(p));
  p.setBrush(kPaper);
  p.drawRect(QRectF(6.5, 14.5, 11, 7));
  Line(p, kAccent, 1.0, {8.5, 17.0}, {15.5, 17.0});
  Line(p, kAccent, 1.0, {8.5, 19.0}, {13.5, 19.0});
}

void DrawSheet(QPainter& p) {
  p.setPen(Stroke(p));
  p.setBrush(kPaper);
  p.drawRect(QRectF(4.5, 2.5, 15, 19));
  p.setPen(Qt::NoPen);
  p.setBrush(kAccent);
  p.drawRect(QRectF(6.5, 4.5, 11, 3));
  // Rows of a printed table: a label and a figure on each line.
  for (double y : {10.5, 13.5, 16.5, 19.0}) {
    Line(p, kSteelDark, 1.0, {6.5, y}, {9.5, y});
    Line(p, kAccent, 1.0, {11.5, y}, {17.5, y});
  }
}

void DrawCalculator(QPainter& p) {
  p.setPen(Stroke(p));
  p.setBrush(kAccentDark);
  p.drawRoundedRect(QRectF(4.5, 1.5, 15, 21), 2, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(kAccentPale);
  p.drawRect(QRectF(7.0, 4.0, 10.0, 4.5));
  p.setBrush(kAccentDark);
  p.drawRect(QRectF(12.0, 5.5, 4.0, 1.5));
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      p.setBrush(row == 2 && col == 2 ? kGold : kPaper);
      p.drawRect(QRectF(7.0 + col * 3.5, 11.0 + row * 3.5, 3.0, 2.5));
    }
}

// An arc on a circle turning clockwise on screen, with an arrow head where it ends.
void TurningArrow(QPainter& p, QPointF c, double r, double startDeg, double sweepDeg) {
  const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
  QPainterPath arc;
  arc.arcMoveTo(box, startDeg);
  arc.arcTo(box, startDeg, sweepDeg);
  p.setBrush(Qt::NoBrush);
  p.setPen(Stroke(p, kAccent, 2.0));
  p.drawPath(arc);
  const double a = qDegreesToRadians(startDeg + sweepDeg);
  const QPointF end(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
  const QPointF dir(std::sin(a), std::cos(a));
  const QPointF across(-dir.y(), dir.x());
  p.setPen(Stroke(p, kAccent, 0.8));
  p.setBrush(kAccent);
  p.drawPath(Polygon({end + dir * 3.2, end + across * 2.6, end - across * 2.6}));
}

void DrawRefinance(QPainter& p) {
  TurningArrow(p, {12, 12}, 8.8, 165, -120);
  TurningArrow(p, {12, 12}, 8.8, 345, -120);
  House(p, QRectF(7.0, 6.5, 10, 10.5));
}

void DrawWindow(QPainter& p) {
  House(p, QRectF(0.5, 1.0, 21, 21));
  Coin(p, {17.5, 17.5}, 5.8);
}

using Painter = void (*)(QPainter&);
constexpr Painter kToolbar[ToolbarIconCount] = {DrawNew,   DrawOpen,       DrawSave,     DrawPrint,
                                                DrawSheet, DrawCalculator, DrawRefinance};

QPixmap Render(Painter draw, int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const double scale = size / 24.0;
  p.scale(scale, scale);
  draw(p);
  return pm;
}

// An icon that carries every size of IconSizes but draws each one only when
// it is first asked for: most are never shown, and drawing them all delayed
// the window's first paint. A size is served as a set of all of them would
// serve it (the smallest that is at least as large, else the largest), from
// the same hand-drawn pixmap.
class DrawnIconEngine : public QIconEngine {
public:
  explicit DrawnIconEngine(Painter draw) : draw_(draw) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Drawn(size).pixmap(size, mode, state);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    Drawn(rect.size() * ratio).paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Drawn(size).actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (int size : IconSizes)
      sizes << QSize(size, size);
    return sizes;
  }
  QIconEngine* clone() const override { return new DrawnIconEngine(*this); }
  QString key() const override { return QStringLiteral("tarvelo-drawn"); }

private:
  // The pixmaps drawn so far, with the one that serves `size` among them.
  const QIcon& Drawn(const QSize& size) {
    const int wanted = std::max(size.width(), size.height());
    int serving = IconSizes[std::size(IconSizes) - 1];
    for (int candidate : IconSizes)
      if (candidate >= wanted) {
        serving = candidate;
        break;
      }
    if (!drawn_.contains(serving)) {
      drawn_.insert(serving);
      pixmaps_.addPixmap(Render(draw_, serving));
    }
    return pixmaps_;
  }

  Painter draw_;
  QSet<int> drawn_;
  QIcon pixmaps_;
};

QIcon IconOf(Painter draw) {
  return QIcon(new DrawnIconEngine(draw));
}

} // namespace

QPixmap ToolbarPixmap(int index, int size) {
  if (index < 0 || index >= ToolbarIconCount || size <= 0)
    return {};
  return Render(kToolbar[index], size);
}

QPixmap WindowPixmap(int size) {
  if (size <= 0)
    return {};
  return Render(DrawWindow, size);
}

QIcon ToolbarIcon(int index) {
  if (index < 0 || index >= ToolbarIconCount)
    return {};
  return IconOf(kToolbar[index]);
}

QIcon ToolbarIcon(ToolbarPicture picture) {
  // Freedesktop icon names; the spare pictures have none.
  static constexpr const char* kThemeNames[ToolbarIconCount] = {
      "document-new", "document-open",          "document-save", "document-print",
      nullptr,        "accessories-calculator", nullptr};
  const int index = static_cast<int>(picture);
  const QIcon drawn = ToolbarIcon(index);
  return kThemeNames[index] ? QIcon::fromTheme(QLatin1String(kThemeNames[index]), drawn) : drawn;
}

QIcon WindowIcon() {
  return IconOf(DrawWindow);
}

bool SaveWindowIconPng(const QString& path, int size) {
  const QPixmap pm = WindowPixmap(size);
  return !pm.isNull() && pm.save(path, "PNG");
}

void PaintWindowIcon(QPainter& painter, int size) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 24.0, size / 24.0);
  DrawWindow(painter);
  painter.restore();
}

QPixmap AboutPicture(QSize size) {
  if (size.isEmpty())
    return {};
  QPixmap pm(size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // Drawn on the 113 x 89 grid of the About box and stretched to whatever is asked for.
  p.scale(size.width() / 113.0, size.height() / 89.0);

  QLinearGradient sky(0, 0, 0, 89);
  sky.setColorAt(0.0, kAccentLight);
  sky.setColorAt(1.0, kAccentPale);
  p.setPen(Qt::NoPen);
  p.setBrush(sky);
  p.drawRoundedRect(QRectF(0, 0, 113, 89), 6, 6);

  p.setBrush(kAccentLight.darker(108));
  p.drawEllipse(QRectF(-30, 68, 173, 50));

  House(p, QRectF(10, 14, 62, 62));

  // A small stack of coins beside the house, the top one showing the percent sign.
  for (int i = 0; i < 3; ++i) {
    const QRectF top(76, 64 - i * 6, 28, 9);
    p.setPen(Stroke(p, kGoldDark, 1.2));
    p.setBrush(kGold.darker(115));
    p.drawRoundedRect(top.adjusted(0, 4.5, 0, 4), 14, 4.5);
    p.setBrush(kGold);
    p.drawEllipse(top);
  }
  Coin(p, {90, 38}, 14);
  p.end();
  return pm;
}

} // namespace tarvelo
