// Runs a command that opens modal windows and closes each one as soon as it shows, after
// letting the test look at it. A repeating timer polls for the window, because it opens only
// once the command is under way; the window is seen while the command still waits in exec().
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace pebron::testing {

// Calls `look` once for every modal window `command` opens, then closes that window with its
// close box. Returns how many windows were seen.
inline int CloseModalWindows(const std::function<void()>& command, const std::function<void(QWidget*)>& look) {
  int seen = 0;
  QTimer watcher;
  watcher.setInterval(10);
  QObject::connect(&watcher, &QTimer::timeout, [&seen, &look] {
    QWidget* window = QApplication::activeModalWidget();
    if (!window || !window->isVisible()) return;
    ++seen;
    look(window);
    window->close();
  });
  watcher.start();
  command();
  return seen;
}

}  // namespace pebron::testing
