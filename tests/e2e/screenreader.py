#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader's view of the calculator's expression line, through AT-SPI.

Finds the running program's line, then drives it with xdotool: typing, a word move, a paste, a
keypad button and the "=" button. After each it reads the line's text, caret offset and selection
as a screen reader does, and it checks that the text-changed and caret-moved events came; a write
by a button is heard as exactly what changed. Prints one "ok:" line per check and exits 1 at the
first failure.

Usage: screenreader.py PID WINDOW
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

pid = int(sys.argv[1])
window = sys.argv[2]
events = []
# The length of the text each text-changed event carried.
carried = []
# Each event in full: its kind, its two numbers (offset and length) and the text it carried.
heard = []


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def find(node, test, depth=0):
    if node is None or depth > 20:
        return None
    if test(node):
        return node
    for index in range(node.childCount):
        found = find(node.getChildAtIndex(index), test, depth + 1)
        if found is not None:
            return found
    return None


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        try:
            if application is not None and application.get_process_id() == pid:
                return application
        except Exception:
            continue
    return None


def is_line(node):
    try:
        return (node.getRole() == pyatspi.ROLE_TEXT
                and node.getState().contains(pyatspi.STATE_EDITABLE))
    except Exception:
        return False


def pump(seconds):
    """Lets the events that are on their way arrive."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        context.iteration(False)
        time.sleep(0.01)


def record(event):
    if event.source is not None and is_line(event.source):
        events.append(event.type)
        text = event.any_data if isinstance(event.any_data, str) else None
        if event.type.startswith("object:text-changed") and text is not None:
            carried.append(len(text))
        heard.append((str(event.type), event.detail1,
                      event.detail2 if text is not None else None, text))


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "100", *names], check=True)


def expect(text_interface, text, caret, selection, what, wanted_events):
    deadline = time.monotonic() + 10
    while True:
        pump(0.2)
        got_text = text_interface.getText(0, -1)
        got_caret = text_interface.caretOffset
        got_selection = (text_interface.getSelection(0)
                         if text_interface.getNSelections() > 0 else None)
        missing = [name for name in wanted_events
                   if not any(kind.startswith(name) for kind in events)]
        if (got_text, got_caret, got_selection) == (text, caret, selection) and not missing:
            break
        if time.monotonic() > deadline:
            fail("after %s: text %r caret %d selection %r events %r, expected %r %d %r and %r"
                 % (what, got_text, got_caret, got_selection, sorted(set(events)), text, caret,
                    selection, wanted_events))
    shown = text if len(text) <= 40 else "%s… (%d characters)" % (text[:20], len(text))
    print("ok: after %s the line reads %r, caret %d, selection %r, and sent %s"
          % (what, shown, caret, selection, ", ".join(wanted_events)))
    events.clear()


deadline = time.monotonic() + 30
line = None
while line is None:
    application = program()
    line = find(application, is_line) if application is not None else None
    if line is None:
        if time.monotonic() > deadline:
            fail("no editable text of the program on the accessibility bus")
        time.sleep(0.5)
text = line.queryText()
print("ok: the line is on the accessibility bus as %r" % line.name)

pyatspi.Registry.registerEventListener(record, "object:text-changed",
                                       "object:text-caret-moved",
                                       "object:text-selection-changed")
subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
# A click into the line gives it the keyboard (the window's own keys would write into it else).
subprocess.run(["xdotool", "mousemove", "--window", window, "150", "145", "click", "1"],
               check=True)
keys("1", "2", "plus", "3", "4", "5")
expect(text, "12+345", 6, None, "typing 12+345",
       ["object:text-changed:insert", "object:text-caret-moved"])

keys("ctrl+Left")
expect(text, "12+345", 3, None, "Ctrl+Left", ["object:text-caret-moved"])

keys("ctrl+shift+Left")
expect(text, "12+345", 2, (2, 3), "Ctrl+Shift+Left", ["object:text-selection-changed"])

subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=b"7*8", check=True)
time.sleep(0.3)
keys("ctrl+v")
expect(text, "127*8345", 5, None, "a paste over the selection",
       ["object:text-changed:insert", "object:text-changed:delete", "object:text-caret-moved"])


def expect_heard(what, wanted):
    """After expect(): exactly the events `wanted` came, once the stragglers had time to."""
    pump(1.0)
    if heard != wanted:
        fail("after %s a screen reader heard %r, expected %r" % (what, heard, wanted))
    print("ok: after %s a screen reader heard only %r" % (what, wanted))


# A keypad button writes the line while it has no focus: heard as the digit put in at the end
# and the caret, which stays where it was; a result is heard as the expression taken out and
# the result put in.
keys("ctrl+a", "1", "2", "plus", "4", "5")
expect(text, "12+45", 5, None, "typing 12+45", ["object:text-changed:insert"])
heard.clear()
subprocess.run(["xdotool", "mousemove", "--window", window, "25", "237", "click", "1"],
               check=True)
expect(text, "12+457", 5, None, "the keypad's 7",
       ["object:text-changed:insert", "object:text-caret-moved"])
expect_heard("the keypad's 7", [("object:text-changed:insert", 5, 1, "7"),
                                ("object:text-caret-moved", 5, None, None)])
heard.clear()
subprocess.run(["xdotool", "mousemove", "--window", window, "228", "237", "click", "1"],
               check=True)
expect(text, "469", 3, None, "the = button",
       ["object:text-changed:delete", "object:text-changed:insert", "object:text-caret-moved"])
expect_heard("the = button", [("object:text-changed:delete", 0, 6, "12+457"),
                              ("object:text-changed:insert", 0, 3, "469"),
                              ("object:text-caret-moved", 3, None, None)])

# A megabyte pasted reaches the screen reader as its start, not as the whole text.
subprocess.run(["xdotool", "mousemove", "--window", window, "150", "145", "click", "1"],
               check=True)
long_text = "7" * (1 << 20)
subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=long_text.encode(), check=True)
time.sleep(0.3)
carried.clear()
keys("ctrl+a", "ctrl+v")
expect(text, long_text, len(long_text), None, "a paste of a megabyte",
       ["object:text-changed:insert", "object:text-caret-moved"])
if not carried or max(carried) > 4096:
    fail("the text events carried %r characters" % carried)
print("ok: the text events of the long paste carried at most %d characters" % max(carried))
print("ok: a screen reader follows the line")
