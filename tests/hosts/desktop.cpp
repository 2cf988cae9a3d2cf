/*
 * Each call opens its own connection to the X server through Connect, which throws if there is
 * none, and closes it on return, so calls share no state.
 */
#include "hosts/desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace vardune {
namespace {

auto Connect(const std::string& desktop) {
  std::unique_ptr<Display, decltype(&XCloseDisplay)> server(XOpenDisplay(desktop.c_str()),
                                                            XCloseDisplay);
  if (!server) throw std::runtime_error("no desktop " + desktop);
  return server;
}

}  // namespace

void AskWindowToClose(const std::string& desktop, unsigned long window) {
  const auto server = Connect(desktop);
  XEvent event{};
  event.xclient = {.type = ClientMessage,
                   .window = window,
                   .message_type = XInternAtom(server.get(), "WM_PROTOCOLS", False),
                   .format = 32};
  event.xclient.data.l[0] = XInternAtom(server.get(), "WM_DELETE_WINDOW", False);
  // NoEventMask sends the event to the client that created the window. No flush is needed, since
  // closing the connection sends what is still buffered.
  XSendEvent(server.get(), window, False, NoEventMask, &event);
}

std::string WindowPixel(const std::string& desktop, unsigned long window, int x, int y) {
  const auto server = Connect(desktop);
  XImage* image = XGetImage(server.get(), window, x, y, 1, 1, AllPlanes, ZPixmap);
  // Room for "#", six digits and the closing null; the mask below keeps the number to six digits.
  char color[8];
  std::snprintf(color, sizeof color, "#%06lX", XGetPixel(image, 0, 0) & 0xFFFFFF);
  XDestroyImage(image);
  return color;
}

}  // namespace vardune
