/*
 * Asks an X11 window manager, through xcb, for the frame it will put around a window that is not
 * yet mapped. FrameBeforeShow takes Qt's xcb connection and checks that the window manager lists
 * _NET_REQUEST_FRAME_EXTENTS in _NET_SUPPORTED. It then sends that request to the root window and
 * polls the window's _NET_FRAME_EXTENTS property until it appears or the timeout passes. Every xcb
 * reply is wrapped in Owned, so it is freed on every return path.
 */
#include "ui/window_frame.h"

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <thread>

namespace pebron::ui {

namespace {

// An xcb reply, freed with free() as xcb allocates it.
template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
Owned<Reply> Own(Reply* reply) {
  return Owned<Reply>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const auto reply = Own(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr));
  // XCB_ATOM_NONE marks a failed lookup; FrameBeforeShow checks for it.
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Whether the window manager running on `root` lists `feature` among what it supports.
bool Supports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature) {
  // The length argument of xcb_get_property counts 32-bit units, so at most 4096 atoms are read.
  constexpr uint32_t MostAtoms = 4096;
  const auto reply = Own(xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, MostAtoms),
      nullptr));
  if (!reply || reply->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  // The value length is in bytes, so dividing by 4 gives the number of 32-bit atoms.
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  for (int i = 0; i < count; ++i)
    if (atoms[i] == feature) return true;
  return false;
}

// The window's _NET_FRAME_EXTENTS: left, right, top and bottom, in the screen's pixels.
std::optional<QMargins> FrameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents) {
  const auto reply = Own(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) return std::nullopt;
  uint32_t sides[4];
  std::memcpy(sides, xcb_get_property_value(reply.get()), sizeof sides);
  // The property holds left, right, top and bottom, while QMargins takes left, top, right and
  // bottom, hence the order 0, 2, 1, 3.
  return QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                  static_cast<int>(sides[3]));
}

}  // namespace

std::optional<QMargins> FrameBeforeShow(QWidget* window, int timeoutMs) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return std::nullopt;
  // The native window, made now and not yet mapped: the window manager estimates for it.
  const auto id = static_cast<xcb_window_t>(window->winId());
  // The geometry reply is needed only for the root window of the window's screen, where the
  // request must be sent.
  const auto geometry = Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
  if (!geometry) return std::nullopt;
  const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE || !Supports(connection, geometry->root, request))
    return std::nullopt;

  xcb_client_message_event_t message;
  // Zeroed so that the data words, which are not set here, go out as zero.
  std::memset(&message, 0, sizeof message);
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = request;
  // Sent to the root with the substructure masks so that the window manager, which listens there,
  // receives it.
  xcb_send_event(connection, 0, geometry->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  // Flushed now, or the request could wait in xcb's buffer while the loop below waits for its
  // answer.
  xcb_flush(connection);

  // The answer is a property set by another program: looked for now and then until it comes.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (const std::optional<QMargins> frame = FrameExtents(connection, id, extents)) {
      // The extents are in device pixels; dividing by the ratio gives Qt's pixels. For example, 30
      // at ratio 2 becomes 15.
      const double ratio = window->devicePixelRatioF();
      return QMargins(qRound(frame->left() / ratio), qRound(frame->top() / ratio), qRound(frame->right() / ratio),
                      qRound(frame->bottom() / ratio));
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace pebron::ui
