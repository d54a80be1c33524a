// Helpers shared by the window tests.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace hx::test {

// Runs `act` on the next modal widget once it is open (polling the event
// loop), so a test can drive a dialog that exec() is waiting on.
inline void WhenModal(std::function<void(QWidget*)> act, int triesLeft = 200) {
  QTimer::singleShot(10, [act = std::move(act), triesLeft]() mutable {
    if (QWidget* w = QApplication::activeModalWidget()) {
      act(w);
    } else if (triesLeft > 0) {
      WhenModal(std::move(act), triesLeft - 1);
    }
  });
}

}  // namespace hx::test
