#!/usr/bin/python3
"""Asks the window whose id is given to close, as a window manager's close
button does: a WM_DELETE_WINDOW client message. The test servers run no
window manager, and xdotool can only destroy a window, not ask it."""
import sys

from Xlib import X, display, protocol


def main() -> None:
    d = display.Display()
    window = d.create_resource_object("window", int(sys.argv[1]))
    protocols = d.intern_atom("WM_PROTOCOLS")
    delete = d.intern_atom("WM_DELETE_WINDOW")
    ask = protocol.event.ClientMessage(
        window=window,
        client_type=protocols,
        data=(32, [delete, X.CurrentTime, 0, 0, 0]),
    )
    window.send_event(ask, event_mask=X.NoEventMask)
    # A flush alone and a close lost the message in 3 of 10 runs.
    d.sync()
    d.close()


if __name__ == "__main__":
    main()
