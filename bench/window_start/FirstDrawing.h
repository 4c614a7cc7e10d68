#pragma once

#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QProcess>

#include <optional>
#include <set>

// When a program's window first reaches the screen, as the X server sees it: every
// window made on the root window gets a damage object (the DAMAGE extension), and the
// first report of drawing into a window whose _NET_WM_PID names the program is the
// moment its pixels are on the screen. The program is not touched: no log, no pipe.
class FirstDrawing {
 public:
  FirstDrawing();  // on $DISPLAY
  ~FirstDrawing();
  FirstDrawing(const FirstDrawing&) = delete;
  FirstDrawing& operator=(const FirstDrawing&) = delete;

  // Empty when the connection works and the server has DAMAGE; else why not.
  const char* Problem() const { return problem_; }

  // Waits for the first drawing into a window of `process` that is not in `drawn`,
  // adds that window to `drawn`, and gives the milliseconds `since` has run by then;
  // nothing when the process ends or `timeoutMs` pass first.
  std::optional<double> Wait(QProcess& process, std::set<xcb_window_t>& drawn,
                             const QElapsedTimer& since, int timeoutMs);

 private:
  void Watch(xcb_window_t window);
  bool BelongsTo(xcb_window_t window, qint64 pid);

  xcb_connection_t* connection_ = nullptr;
  xcb_atom_t pidAtom_ = XCB_NONE;
  uint8_t damageEvent_ = 0;  // the DAMAGE extension's first event code
  const char* problem_ = "";
};
