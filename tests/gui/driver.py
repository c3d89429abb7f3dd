"""Drives a running Qt program as a user does: widgets are found through the
accessibility bus (AT-SPI) by role and name, and the real pointer and keyboard
are moved through the X server's XTEST extension (xtest.py). Every wait polls
with a time limit, so a slow machine only makes the check slower, never wrong.

Runs under Debian's /usr/bin/python3, which has pyatspi. AT_SPI_BUS_ADDRESS
must name the accessibility bus before this module is imported."""
import time

import pyatspi
from gi.repository import GLib

import xtest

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


def popup_at(acc):
    """Whether a pop-up window (a combo box's list, a menu) shows over or
    against `acc`: Qt does not report a combo box as expanded, nor its
    pop-ups in the accessibility tree, so the X server is asked."""
    x, y, w, h = extents(acc)
    middle = x + w // 2
    return any(px <= middle < px + pw and py <= y + h + 4 and py + ph >= y - 4
               for px, py, pw, ph in xtest.popups())


def checked(acc):
    state = acc.getState()
    return state.contains(pyatspi.STATE_CHECKED) or state.contains(pyatspi.STATE_SELECTED)


def role(acc):
    return acc.getRoleName()


# The roles whose children a walk leaves out unless asked for them.
LEAVES = ('combo box',)


def walk(acc, leaves=LEAVES):
    """Every showing accessible below `acc` (itself included), depth first.
    Hidden subtrees (closed menus) and the entries of combo boxes (which Qt
    reports as showing while the box is closed) are skipped: they are large
    and nothing in them can be clicked. The children of the roles in
    `leaves` are skipped too: a caller that looks for something else leaves
    out large lists this way."""
    for node, _ in _walk(acc, leaves):
        yield node


def _walk(acc, leaves):
    """walk(), each accessible with its role. Every read is a call to the
    program over the accessibility bus, so each is made once."""
    stack = [acc]
    while stack:
        node = stack.pop()
        kind = role(node)
        yield node, kind
        if kind not in leaves:
            stack.extend(reversed([c for c in children(node) if showing(c)]))


def matches(root, role_name=None, name=None, match=None, leaves=LEAVES):
    """The showing accessibles below `root` with that role and name (and for
    which `match` holds), in tree order, read as they are asked for."""
    for node, kind in _walk(root, leaves):
        try:
            if role_name is not None and kind != role_name:
                continue
            if name is not None and node.name != name:
                continue
            if match is not None and not match(node):
                continue
        except STALE:
            continue
        yield node


def find_all(root, role_name=None, name=None, match=None, leaves=LEAVES):
    return list(matches(root, role_name, name, match, leaves))


def find(root, role_name=None, name=None, match=None, timeout=WAIT, leaves=LEAVES):
    """The first showing accessible below `root` with that role and name (and
    for which `match` holds), waited for. `root` is an accessible or a
    callable that returns one, looked up anew on each poll. The walk stops
    at the first hit."""
    what = '%s "%s"' % (role_name or 'widget', name if name is not None else '')

    def probe():
        top = root() if callable(root) else root
        if top is None:
            return None
        return next(matches(top, role_name, name, match, leaves), None)
    return wait_for(what, probe, timeout)


def extents(acc):
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def centre(acc):
    x, y, w, h = extents(acc)
    return x + w // 2, y + h // 2


def text_of(acc):
    """The text of an editable or read-only text field, read in one call
    (-1: to its end): asked for its length first, a field that is cleared
    between the two calls (a log at a new start) is asked for text past its
    end, which Qt reports on the editor's output."""
    return acc.queryText().getText(0, -1)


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

def move(x, y):
    xtest.move(x, y)


def click_at(x, y, button=1, double=False):
    xtest.move(x, y)
    xtest.click(button, 2 if double else 1)


def click(acc, button=1, double=False):
    x, y = centre(acc)
    click_at(x, y, button, double)


def click_then(acc, button=1, double=False):
    """Clicks an item, then clicks it again where it was, with that button
    (or double): the first click can make the program build its view anew,
    which ends the item's accessible object although the item stays in its
    place, so its extents are asked once."""
    x, y = centre(acc)
    click_at(x, y)
    click_at(x, y, button, double)


def wheel(down):
    """One step of the mouse wheel where the pointer is."""
    xtest.click(5 if down else 4)


def drag(x1, y1, x2, y2, steps=8):
    """Presses at (x1, y1), moves in steps to (x2, y2) and releases, as a
    hand does; the program sees every intermediate move."""
    move(x1, y1)
    xtest.button(1, True)
    for i in range(1, steps + 1):
        move(x1 + (x2 - x1) * i // steps, y1 + (y2 - y1) * i // steps)
        time.sleep(0.02)
    xtest.button(1, False)


def key(*names):
    for name in names:
        xtest.chord(name)


def type_text(text):
    xtest.type_text(text, 0.03)
