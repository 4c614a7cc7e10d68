#include "FirstDrawing.h"

#include <poll.h>
#include <xcb/damage.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> Own(Reply* reply) {
  return Owned<Reply>(reply, &std::free);
}

}  // namespace

FirstDrawing::FirstDrawing() {
  int screenNumber = 0;
  connection_ = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(connection_)) {
    problem_ = "no X server on DISPLAY";
    return;
  }
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
  if (!damage || !damage->present) {
    problem_ = "the X server has no DAMAGE extension";
    return;
  }
  damageEvent_ = damage->first_event;
  // The server answers DAMAGE requests only once the client has said its version.
  free(xcb_damage_query_version_reply(
      connection_,
      xcb_damage_query_version(connection_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
      nullptr));
  const auto atom = Own(xcb_intern_atom_reply(
      connection_, xcb_intern_atom(connection_, 0, std::strlen("_NET_WM_PID"), "_NET_WM_PID"),
      nullptr));
  if (atom) pidAtom_ = atom->atom;

  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  for (int skip = 0; skip < screenNumber && screens.rem; ++skip) xcb_screen_next(&screens);
  const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection_, screens.data->root, XCB_CW_EVENT_MASK, &events);
  xcb_flush(connection_);
}

FirstDrawing::~FirstDrawing() { xcb_disconnect(connection_); }

void FirstDrawing::Watch(xcb_window_t window) {
  xcb_damage_create(connection_, xcb_generate_id(connection_), window,
                    XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
  xcb_flush(connection_);
}

bool FirstDrawing::BelongsTo(xcb_window_t window, qint64 pid) {
  const auto reply = Own(xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
      nullptr));
  if (!reply || xcb_get_property_value_length(reply.get()) < 4) return false;
  uint32_t owner = 0;
  std::memcpy(&owner, xcb_get_property_value(reply.get()), sizeof owner);
  return owner == static_cast<uint32_t>(pid);
}

std::optional<double> FirstDrawing::Wait(QProcess& process, std::set<xcb_window_t>& drawn,
                                         const QElapsedTimer& since, int timeoutMs) {
  if (*problem_) return std::nullopt;
  pollfd server{xcb_get_file_descriptor(connection_), POLLIN, 0};
  while (since.elapsed() < timeoutMs) {
    while (const auto event = Own(xcb_poll_for_event(connection_))) {
      const uint8_t type = event->response_type & 0x7f;
      if (type == XCB_CREATE_NOTIFY) {
        Watch(reinterpret_cast<xcb_create_notify_event_t*>(event.get())->window);
      } else if (type == damageEvent_ + XCB_DAMAGE_NOTIFY) {
        const double milliseconds = static_cast<double>(since.nsecsElapsed()) / 1e6;
        const xcb_window_t window =
            reinterpret_cast<xcb_damage_notify_event_t*>(event.get())->drawable;
        if (!drawn.count(window) && BelongsTo(window, process.processId())) {
          drawn.insert(window);
          return milliseconds;
        }
      }
    }
    if (xcb_connection_has_error(connection_) || process.state() == QProcess::NotRunning ||
        process.waitForFinished(0)) {
      return std::nullopt;
    }
    poll(&server, 1, 50);
  }
  return std::nullopt;
}
