"""The real pointer and keyboard of the X display ($DISPLAY), moved through
the server's XTEST extension on one connection kept open for the whole run,
the pop-up windows the display shows (popups), which the accessibility
tree does not report, and the picture of the screen (grab).

Each call returns once the server has handled its input (XSync), before any
later input or look at the screen. A program per action (xdotool) made a
dozen round trips to the server just to start: on a loaded machine that was
a tenth of a second per click or key, thousands of times a run."""
import ctypes
import ctypes.util
import time

# xdotool's pause between a button's press and its release, and between the
# keys of a chord
PRESS = 0.012

# Button1Mask to Button5Mask of a pointer's state
BUTTONS_DOWN = 0x1f00

MODIFIERS = {'ctrl': 'Control_L', 'shift': 'Shift_L', 'alt': 'Alt_L', 'super': 'Super_L'}


def _library(name):
    path = ctypes.util.find_library(name)
    if path is None:
        raise OSError('lib%s is not installed' % name)
    return ctypes.CDLL(path)


_x11 = _library('X11')
_xtst = _library('Xtst')
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XStringToKeysym.restype = ctypes.c_ulong
_x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
_x11.XKeysymToKeycode.restype = ctypes.c_ubyte
_x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_x11.XkbKeycodeToKeysym.restype = ctypes.c_ulong
_x11.XkbKeycodeToKeysym.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.c_int]
_xtst.XTestQueryExtension.argtypes = [ctypes.c_void_p] + [ctypes.POINTER(ctypes.c_int)] * 4
_xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
_xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
_xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
_x11.XAutoRepeatOff.argtypes = [ctypes.c_void_p]



class _Attributes(ctypes.Structure):
    """Xlib's XWindowAttributes."""
    _fields_ = [('x', ctypes.c_int), ('y', ctypes.c_int), ('width', ctypes.c_int), ('height', ctypes.c_int),
                ('border_width', ctypes.c_int), ('depth', ctypes.c_int), ('visual', ctypes.c_void_p),
                ('root', ctypes.c_ulong), ('class_', ctypes.c_int), ('bit_gravity', ctypes.c_int),
                ('win_gravity', ctypes.c_int), ('backing_store', ctypes.c_int),
                ('backing_planes', ctypes.c_ulong), ('backing_pixel', ctypes.c_ulong),
                ('save_under', ctypes.c_int), ('colormap', ctypes.c_ulong), ('map_installed', ctypes.c_int),
                ('map_state', ctypes.c_int), ('all_event_masks', ctypes.c_long),
                ('your_event_mask', ctypes.c_long), ('do_not_propagate_mask', ctypes.c_long),
                ('override_redirect', ctypes.c_int), ('screen', ctypes.c_void_p)]


IS_VIEWABLE = 2     # map_state of a window that is mapped with all its ancestors

_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XQueryPointer.argtypes = ([ctypes.c_void_p, ctypes.c_ulong] + [ctypes.POINTER(ctypes.c_ulong)] * 2
                               + [ctypes.POINTER(ctypes.c_int)] * 4 + [ctypes.POINTER(ctypes.c_uint)])
_x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                            ctypes.POINTER(ctypes.c_uint)]
_x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(_Attributes)]
_x11.XFree.argtypes = [ctypes.c_void_p]
_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
_x11.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
_x11.XSetErrorHandler.restype = ctypes.c_void_p


@_ERROR_HANDLER
def _ignore_error(display, event):
    # A window listed by XQueryTree may be gone when its attributes are
    # asked (a pop-up closing): Xlib's own handler would end the process.
    return 0


class _Image(ctypes.Structure):
    """The start of Xlib's XImage (its functions follow)."""
    _fields_ = [('width', ctypes.c_int), ('height', ctypes.c_int), ('xoffset', ctypes.c_int),
                ('format', ctypes.c_int), ('data', ctypes.c_void_p), ('byte_order', ctypes.c_int),
                ('bitmap_unit', ctypes.c_int), ('bitmap_bit_order', ctypes.c_int), ('bitmap_pad', ctypes.c_int),
                ('depth', ctypes.c_int), ('bytes_per_line', ctypes.c_int), ('bits_per_pixel', ctypes.c_int),
                ('red_mask', ctypes.c_ulong), ('green_mask', ctypes.c_ulong), ('blue_mask', ctypes.c_ulong)]


Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF
LSB_FIRST = 0

_x11.XGetImage.restype = ctypes.POINTER(_Image)
_x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                           ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
_x11.XDestroyImage.argtypes = [ctypes.POINTER(_Image)]
_x11.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XDefaultScreen.argtypes = [ctypes.c_void_p]

_display = None


def _open():
    global _display
    if _display is None:
        display = _x11.XOpenDisplay(None)
        if not display:
            raise OSError('cannot open the X display')
        numbers = [ctypes.c_int() for _ in range(4)]
        if not _xtst.XTestQueryExtension(display, *[ctypes.byref(n) for n in numbers]):
            raise OSError('the X server has no XTEST extension')
        _x11.XSetErrorHandler(_ignore_error)
        # A key is held from its press to its release, PRESS apart; a loaded
        # machine can keep this script from running for longer than the
        # server's repeat delay (660 ms), and the server then types the key
        # again by itself: a path typed into a file dialog named a file that
        # is not there. The server is the run's own, so its keys repeat for
        # no one else.
        _x11.XAutoRepeatOff(display)
        _display = display
    return _display


def _done():
    _x11.XSync(_open(), 0)


def popups():
    """(x, y, width, height) of every shown window that the window manager
    does not frame: menus, combo-box lists and tool tips."""
    display = _open()
    root, parent = ctypes.c_ulong(), ctypes.c_ulong()
    windows, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if not _x11.XQueryTree(display, _x11.XDefaultRootWindow(display), ctypes.byref(root), ctypes.byref(parent),
                           ctypes.byref(windows), ctypes.byref(count)):
        return []
    found = []
    try:
        for i in range(count.value):
            attributes = _Attributes()
            if (_x11.XGetWindowAttributes(display, windows[i], ctypes.byref(attributes))
                    and attributes.map_state == IS_VIEWABLE and attributes.override_redirect):
                found.append((attributes.x, attributes.y, attributes.width, attributes.height))
    finally:
        if windows:
            _x11.XFree(windows)
    return found


def move(x, y):
    _xtst.XTestFakeMotionEvent(_open(), -1, int(x), int(y), 0)
    _done()


def button(number, press):
    _xtst.XTestFakeButtonEvent(_open(), int(number), 1 if press else 0, 0)
    _done()


def click(number, times=1):
    """Clicks `times` times. A single click holds the button down for PRESS
    seconds, timed by the server (XTEST's delay), and this waits once for
    it: a pause of this script on a loaded machine would otherwise hold the
    button down.

    The presses and releases of a double click go without any delay, so
    that the server makes them in one go. The server stamps each event with
    the time it makes it, and after a delay it first has to be woken by its
    timer: held off the processor on two loaded cores, it stamped the second
    press of a double click sent with 12 and 80 ms delays up to 1.2 s after
    the first, past the double-click time, and the program rightly saw two
    single clicks. Without delays the same run stamped the two presses at
    most 1 ms apart.

    The window manager takes each press first (a click focuses and raises
    the window) and holds the pointer's later events until it lets the
    press through. Those events are then placed where the pointer is when
    they are let through, so the next move waits until the server has
    handled the last release (no button shows down any more)."""
    display = _open()
    hold = int(PRESS * 1000) if times == 1 else 0
    for _ in range(times):
        _xtst.XTestFakeButtonEvent(display, int(number), 1, 0)
        _xtst.XTestFakeButtonEvent(display, int(number), 0, hold)
    _done()
    if times > 1:
        _wait_buttons_up(display)


def _wait_buttons_up(display, timeout=10.0):
    root, child = ctypes.c_ulong(), ctypes.c_ulong()
    position = [ctypes.c_int() for _ in range(4)]
    mask = ctypes.c_uint()
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        _x11.XQueryPointer(display, _x11.XDefaultRootWindow(display), ctypes.byref(root), ctypes.byref(child),
                           *[ctypes.byref(p) for p in position], ctypes.byref(mask))
        if not mask.value & BUTTONS_DOWN:
            return
        time.sleep(0.005)
    raise TimeoutError('a mouse button stayed down %.0f s after its release was sent' % timeout)


def _key(keycode, press):
    _xtst.XTestFakeKeyEvent(_open(), keycode, 1 if press else 0, 0)
    _done()


def _keycode(keysym, what):
    """The key and whether Shift is held for `keysym`; refuses a symbol the
    server's keyboard map has no key for."""
    display = _open()
    code = _x11.XKeysymToKeycode(display, keysym)
    if code == 0:
        raise ValueError('the keyboard has no key for %r' % what)
    for level in (0, 1):
        if _x11.XkbKeycodeToKeysym(display, code, 0, level) == keysym:
            return code, level == 1
    raise ValueError('the keyboard gives %r on no plain or shifted key' % what)


def _keysym(name):
    keysym = _x11.XStringToKeysym(MODIFIERS.get(name.lower(), name).encode())
    if keysym == 0:
        raise ValueError('no key is called %r' % name)
    return keysym


def _press_all(codes):
    for code in codes:
        _key(code, True)
        time.sleep(PRESS)
    for code in reversed(codes):
        _key(code, False)


def chord(names):
    """Presses the keys of a name like "ctrl+c" or "Return" together and
    lets them go in the reverse order."""
    codes = []
    for name in names.split('+'):
        code, shifted = _keycode(_keysym(name), name)
        if shifted:
            codes.append(_keycode(_keysym('Shift_L'), 'Shift')[0])
        codes.append(code)
    _press_all(codes)


def type_text(text, delay):
    """Types `text` a key at a time, `delay` seconds apart. Only characters
    of the keyboard map (printable ASCII on the virtual server) are typed."""
    shift = _keycode(_keysym('Shift_L'), 'Shift')[0]
    for char in text:
        if not ' ' <= char <= '~':
            raise ValueError('cannot type %r' % char)
        code, shifted = _keycode(ord(char), char)   # a Latin-1 symbol is its character's code
        _press_all([shift, code] if shifted else [code])
        time.sleep(delay)


def grab():
    """The whole screen as the X server shows it: (width, height, RGB
    rows), or None when the server hands out no picture."""
    import xwd_check     # tests/scripts, on the path the session set
    display = _open()
    screen = _x11.XDefaultScreen(display)
    image = _x11.XGetImage(display, _x11.XDefaultRootWindow(display), 0, 0, _x11.XDisplayWidth(display, screen),
                           _x11.XDisplayHeight(display, screen), ALL_PLANES, Z_PIXMAP)
    if not image:
        return None
    try:
        picture = image.contents
        if picture.bits_per_pixel not in (24, 32):
            return None
        data = ctypes.string_at(picture.data, picture.bytes_per_line * picture.height)
        rows = xwd_check.decode_rows(data, 0, picture.width, picture.height, picture.bytes_per_line,
                                     picture.bits_per_pixel, picture.byte_order == LSB_FIRST,
                                     (picture.red_mask, picture.green_mask, picture.blue_mask))
        return picture.width, picture.height, rows
    finally:
        _x11.XDestroyImage(image)
