#pragma once
// For the start-up benchmark: watching a window, prints "painted" on standard
// output once its first paint pass is done, then ends the event loop.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <iostream>

namespace tarvelo {

class QuitAfterFirstPaint : public QObject {
public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // After the paint pass that this event starts.
      QTimer::singleShot(0, [] {
        std::cout << "painted" << std::endl;
        QCoreApplication::quit();
      });
    }
    return false;
  }
};

} // namespace tarvelo
