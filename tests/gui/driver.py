"""Drives a running Qt program as a user does: widgets are found through the
accessibility bus (AT-SPI) by role and name, and the real pointer and keyboard
are moved with xdotool. Every wait polls with a time limit, so a slow machine
only makes the check slower, never wrong.

Runs under Debian's /usr/bin/python3, which has pyatspi. AT_SPI_BUS_ADDRESS
must name the accessibility bus before this module is imported."""
import subprocess
import time

import pyatspi
from gi.repository import GLib

# How long a widget, window or state may take to appear. Generous: on a
# loaded 2-core machine a dialog can take seconds to show.
WAIT = 30.0
POLL = 0.1


# What reading an accessible raises when its widget has just gone away or
# is not there yet; a poll treats it as "not yet".
STALE = (GLib.Error, AttributeError, IndexError, LookupError, StopIteration, TypeError, ValueError)

# Called on every poll of every wait; raises to end the wait at once (the
# program ended, or a window appeared that nobody asked for).
watchdog = None


def pump():
    """Handles the accessibility events that have come in: libatspi keeps
    the tree it has read (children, names, states) and brings it up to date
    only from these events, in the GLib main loop this script otherwise
    never runs."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe, timeout=WAIT):
    """Polls `probe` until it returns something true and returns that;
    raises TimeoutError naming `what` after `timeout` seconds."""
    end = time.monotonic() + timeout
    while True:
        pump()
        if watchdog is not None:
            watchdog()
        try:
            value = probe()
        except STALE:       # an object that went away while it was read
            value = None
        if value:
            return value
        if time.monotonic() > end:
            raise TimeoutError('timed out waiting for ' + what)
        time.sleep(POLL)


# ---------------------------------------------------------------- the tree

def application(name):
    """The accessible application called `name`, or None."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def children(acc):
    result = []
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            result.append(child)
    return result


def showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except STALE:
        return False


def enabled(acc):
    return acc.getState().contains(pyatspi.STATE_ENABLED)


def active(acc):
    return acc.getState().contains(pyatspi.STATE_ACTIVE)


def selectable(acc):
    return acc.getState().contains(pyatspi.STATE_SELECTABLE)


def checked(acc):
    state = acc.getState()
    return state.contains(pyatspi.STATE_CHECKED) or state.contains(pyatspi.STATE_SELECTED)


def role(acc):
    return acc.getRoleName()


def walk(acc):
    """Every showing accessible below `acc` (itself included), depth first.
    Hidden subtrees (closed menus) and the entries of combo boxes (which Qt
    reports as showing while the box is closed) are skipped: they are large
    and nothing in them can be clicked."""
    stack = [acc]
    while stack:
        node = stack.pop()
        yield node
        if role(node) != 'combo box':
            stack.extend(reversed([c for c in children(node) if showing(c)]))


def find_all(root, role_name=None, name=None, match=None):
    found = []
    for node in walk(root):
        try:
            if role_name is not None and role(node) != role_name:
                continue
            if name is not None and node.name != name:
                continue
            if match is not None and not match(node):
                continue
        except STALE:
            continue
        found.append(node)
    return found


def find(root, role_name=None, name=None, match=None, timeout=WAIT):
    """The first showing accessible below `root` with that role and name (and
    for which `match` holds), waited for. `root` is an accessible or a
    callable that returns one, looked up anew on each poll."""
    what = '%s "%s"' % (role_name or 'widget', name if name is not None else '')

    def probe():
        top = root() if callable(root) else root
        if top is None:
            return None
        hits = find_all(top, role_name, name, match)
        return hits[0] if hits else None
    return wait_for(what, probe, timeout)


def extents(acc):
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def centre(acc):
    x, y, w, h = extents(acc)
    return x + w // 2, y + h // 2


def text_of(acc):
    """The text of an editable or read-only text field."""
    t = acc.queryText()
    return t.getText(0, t.characterCount)


def label_texts(root):
    """The names of every showing label below `root`, in tree order."""
    return [n.name for n in find_all(root, 'label') if n.name]


def column_texts(table, column=0):
    """The texts of one column of a table, every row: read through the table
    interface, since the rows scrolled out of view are not reported as
    showing."""
    t = table.queryTable()
    return [t.getAccessibleAt(row, column).name for row in range(t.nRows)]


# ---------------------------------------------------------------- input

def xdotool(*args):
    subprocess.run(['xdotool'] + [str(a) for a in args], check=True)


def move(x, y):
    # No --sync: it waits for the pointer to move, and hangs for seconds when
    # the pointer is already there. The X server has moved the pointer when
    # xdotool has returned, before any later input.
    xdotool('mousemove', x, y)


def click_at(x, y, button=1, double=False):
    repeat = ['--repeat', 2, '--delay', 80] if double else []   # well inside the double-click time
    xdotool('mousemove', x, y, 'click', *repeat, button)


def click(acc, button=1, double=False):
    x, y = centre(acc)
    click_at(x, y, button, double)


def drag(x1, y1, x2, y2, steps=8):
    """Presses at (x1, y1), moves in steps to (x2, y2) and releases, as a
    hand does; the program sees every intermediate move."""
    move(x1, y1)
    xdotool('mousedown', 1)
    for i in range(1, steps + 1):
        move(x1 + (x2 - x1) * i // steps, y1 + (y2 - y1) * i // steps)
        time.sleep(0.02)
    xdotool('mouseup', 1)


def key(*names):
    xdotool('key', '--clearmodifiers', *names)


def type_text(text):
    xdotool('type', '--delay', 30, text)
