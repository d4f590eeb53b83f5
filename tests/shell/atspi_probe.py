#!/usr/bin/python3
"""The window as a screen reader meets it, over AT-SPI: run by atspi_test.sh on a session bus where velmora
runs with its window focused on an X server.

Finds velmora's display and memory indicator by their accessible names, listens for what assistive
technology is told (a change of the display's value, or an announcement where the toolkit has them),
types 12+3= with xdotool, and expects to be told exactly "15": a result is announced, typed digits are not.
After Escape, 2/0= tells it the error text, and nothing else.
Then 7 MS shows "M" in the memory indicator's text and MC leaves that text empty (no run of spaces).
Last, Ctrl+Shift+T opens the tape, which reads as a window (a frame or a dialog titled "Tape"), not as a filler.
Exits with 0 when all holds, else prints what was found and exits with 1.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

LIMIT_SECONDS = 10


def fail(message):
    print(f"atspi: FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def settle(seconds):
    """Lets the AT-SPI library take in the events that keep its picture of the desktop up to date."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.05)


def velmora_application():
    deadline = time.monotonic() + LIMIT_SECONDS
    while time.monotonic() < deadline:
        settle(0.2)
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            if application is not None and application.name == "Velmora Calculator":
                return application
    fail("Velmora Calculator is not among the desktop's accessible applications")


def named(application, name):
    found = pyatspi.findDescendant(application, lambda accessible: accessible.name == name)
    if found is None:
        fail(f"velmora has no accessible named '{name}'")
    return found


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "40", *names], check=True, timeout=10)


def announced_while_typing(characters, until):
    """What assistive technology was told while `characters` were typed, waiting until `until` is among it.
    The display's texts are padded with spaces, which a screen reader passes over; they are dropped here."""
    told = []

    def on_event(event):
        if event.type.startswith("object:announcement"):
            told.append(str(event.any_data).strip())
        elif event.source is not None and event.source.name == "Display":
            told.append(text_of(event.source).strip())

    def type_characters():
        subprocess.run(["xdotool", "type", "--delay", "40", characters], check=True, timeout=10)
        return False

    deadline = time.monotonic() + LIMIT_SECONDS

    def check():
        nonlocal deadline
        now = time.monotonic()
        if until in told and deadline > now + 0.5:
            # Whatever is told just after the result is caught as well.
            deadline = now + 0.5
        if now > deadline:
            pyatspi.Registry.stop()
            return False
        return True

    event_types = ["object:property-change:accessible-value", "object:announcement"]
    pyatspi.Registry.registerEventListener(on_event, *event_types)
    # The listener reaches the window through the registry; give it a moment before the first key.
    GLib.timeout_add(500, type_characters)
    GLib.timeout_add(100, check)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_event, *event_types)
    return told


def wait_for_text(accessible, expected, what):
    deadline = time.monotonic() + LIMIT_SECONDS
    shown = None
    while time.monotonic() < deadline:
        shown = text_of(accessible)
        if shown == expected:
            return
        settle(0.1)
    fail(f"{what}: the memory indicator's accessible text is {shown!r}, expected {expected!r}")


def main():
    application = velmora_application()
    named(application, "Display")
    memory = named(application, "Memory indicator")

    told = announced_while_typing("12+3=", "15")
    if told != ["15"]:
        fail(f"typing 12+3= told assistive technology {told!r}, expected ['15']")
    print("atspi: 12+3= announced 15, and nothing while typing")

    keys("Escape")
    error_text = "** The output is out of range **"
    told = announced_while_typing("2/0=", error_text)
    if told != [error_text]:
        fail(f"typing 2/0= told assistive technology {told!r}, expected [{error_text!r}]")
    print("atspi: 2/0= announced the error text, and nothing while typing")

    keys("Escape", "7", "ctrl+m")
    wait_for_text(memory, "M", "after 7 MS")
    keys("ctrl+Delete")
    wait_for_text(memory, "", "after MC")
    print("atspi: the memory indicator reads M after MS and nothing after MC")

    keys("ctrl+shift+t")
    roles = tape_window_roles(application)
    window_roles = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG}
    if not window_roles.intersection(roles):
        fail(f"the tape's accessibles have the roles {[str(role) for role in roles]}, none a frame or a dialog")
    print("atspi: the tape window reads as a window titled Tape")


def tape_window_roles(application):
    """The roles of the accessibles named "Tape" once the tape is open: its window and its list."""
    deadline = time.monotonic() + LIMIT_SECONDS
    roles = []
    while time.monotonic() < deadline:
        settle(0.2)
        found = pyatspi.findAllDescendants(application, lambda accessible: accessible.name == "Tape")
        roles = [accessible.getRole() for accessible in found]
        if len(roles) >= 2:
            break
    return roles


if __name__ == "__main__":
    main()
