/*
 * Adds _NET_WM_STATE_SKIP_TASKBAR to an X window's _NET_WM_STATE property over the toolkit's own
 * xcb connection. Nothing is done on another platform, for a window that is not yet created, or
 * when an atom cannot be interned. The current list is read and left alone if it already holds the
 * state. Otherwise it is written back with the state appended.
 */
#include "platform/session/taskbar.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {
namespace {

// Interns with only-if-exists off, so the server makes the atom if it is new. A failed reply gives
// XCB_ATOM_NONE, and free on a null reply does nothing.
xcb_atom_t atomOf(xcb_connection_t* c, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (reply)
        atom = reply->atom;
    std::free(reply);
    return atom;
}

} // namespace

void leaveOutOfTaskBar(QWidget* window) {
    // Only the xcb platform's windows are X windows (the offscreen one also
    // answers for X11, and has none).
    if (QGuiApplication::platformName() != QLatin1String("xcb") ||
        !window->testAttribute(Qt::WA_WState_Created))
        return;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    const auto w = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = atomOf(c, "_NET_WM_STATE");
    const xcb_atom_t skip = atomOf(c, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE)
        return;
    // Added to what is there: the toolkit adds its own states to these when
    // it maps the window.
    std::vector<xcb_atom_t> states;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, w, state, XCB_ATOM_ATOM, 0, 1024);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr)) {
        if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            // The value length is in bytes, so dividing by 4 gives the number of atoms. A property
            // of another format or type is read as an empty list.
            states.assign(atoms, atoms + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
    }
    for (xcb_atom_t a : states)
        if (a == skip)
            return;
    states.push_back(skip);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    // Sends the request now rather than with the toolkit's next output, so it goes before the
    // window is mapped.
    xcb_flush(c);
}

} // namespace platform
