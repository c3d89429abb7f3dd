"""The desktop the GUI check runs the editor on: inside a D-Bus session and
an X display that the caller made (gui_userpath.sh), it starts the
accessibility bus, a window manager and the editor with a fresh application
folder, home and runtime folder, and watches the editor: its exit and every
line it prints. On failure it leaves a screenshot and the editor's log in the
output folder."""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'scripts'))
import xwd_check  # noqa: E402  (writes the screenshots)
import xtest  # noqa: E402  (reads the screen)

# Every line the editor prints on its standard output or error is a
# failure: Qt reports misuse (a recursive repaint, a painter left active, a
# bad connection) only there. One kind of line is not the editor's doing:
# when a window closes, Qt looks up the window manager's frame around it to
# learn its margins, and when openbox has destroyed that frame in between,
# the X server answers BadWindow for the frame, which Qt prints and
# otherwise ignores. Such a line passes only when the window it names is
# not one of the editor's own (X gives each client its own range of ids).
FRAME_LOOKUP = re.compile(r'^qt\.qpa\.xcb: QXcbConnection: XCB error: 3 \(BadWindow\), .*resource id: (\d+), '
                          r'major code: 40 \(TranslateCoords\)')
CLIENT_ID_MASK = 0x1FFFFF      # the part of a window id that a client numbers itself


class Failure(Exception):
    """The editor misbehaved: ended, printed a warning or showed a window
    nobody asked for."""


class Session:
    def __init__(self, program, out_dir):
        self.program = os.path.abspath(program)
        self.out_dir = out_dir
        self.scratch = tempfile.mkdtemp(prefix='qnt-gui-')
        self.app_dir = os.path.join(self.scratch, 'app')
        self.home = os.path.join(self.scratch, 'home')
        self.runtime = os.path.join(self.scratch, 'run')
        self.log_path = os.path.join(out_dir, 'QNTouch.log')
        self.helpers = []        # accessibility bus and window manager
        self.editor = None
        self.lines = []          # everything the editor printed
        self.reported = 0        # lines already judged
        self._editor_ids = None  # the range of the editor's window ids
        self._reader = None

    # ------------------------------------------------------------ start

    def start_desktop(self):
        """Starts the accessibility bus and the window manager; sets
        AT_SPI_BUS_ADDRESS for this process (before pyatspi is loaded)."""
        os.makedirs(self.out_dir, exist_ok=True)
        for old in ('failure.png', 'QNTouch.log'):
            if os.path.exists(os.path.join(self.out_dir, old)):
                os.remove(os.path.join(self.out_dir, old))
        os.makedirs(os.path.join(self.home, 'Documents'))
        os.makedirs(self.runtime, mode=0o700)
        os.makedirs(self.app_dir)
        # a home of its own, whatever the caller's environment names
        os.environ['HOME'] = self.home
        for variable, folder in (('XDG_CONFIG_HOME', '.config'), ('XDG_DATA_HOME', '.local/share'),
                                 ('XDG_CACHE_HOME', '.cache')):
            os.environ[variable] = os.path.join(self.home, folder)
        os.environ['XDG_RUNTIME_DIR'] = self.runtime
        self._spawn(['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'], 'at-spi-bus.log')
        address = self._wait_bus_address()
        # Qt 5.15 asks the session bus for this address with a call whose
        # answer can come after Qt has already registered the editor on a
        # connection that is not open yet ("Not connected to D-Bus server"):
        # the editor then stays unknown to AT-SPI. The address on the root
        # window, where Qt looks first, is read at once.
        subprocess.run(['xprop', '-root', '-f', 'AT_SPI_BUS', '8s', '-set', 'AT_SPI_BUS', address], check=True)
        os.environ['AT_SPI_BUS_ADDRESS'] = address
        self._spawn(['openbox', '--sm-disable'], 'openbox.log')

    def _spawn(self, argv, log_name, env=None):
        log = open(os.path.join(self.scratch, log_name), 'wb')
        # each helper in its own process group, so that it is ended with
        # everything it started (the bus daemon, the registry)
        proc = subprocess.Popen(argv, stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                start_new_session=True, env=env)
        self.helpers.append(proc)
        return proc

    @staticmethod
    def _call(args):
        reply = subprocess.run(['dbus-send', '--print-reply=literal'] + args, capture_output=True, text=True)
        return reply.stdout.strip() if reply.returncode == 0 else None

    def _session_call(self, *args):
        return self._call(['--session'] + list(args))

    def _wait_bus_address(self):
        # Asked before the launcher owns its name, the session bus would
        # start a second launcher of its own.
        end = time.monotonic() + 20
        while time.monotonic() < end:
            owned = self._session_call('--dest=org.freedesktop.DBus', '/org/freedesktop/DBus',
                                       'org.freedesktop.DBus.NameHasOwner', 'string:org.a11y.Bus')
            if owned and owned.endswith('true'):
                address = self._session_call('--dest=org.a11y.Bus', '/org/a11y/bus', 'org.a11y.Bus.GetAddress')
                if address:
                    return address
            time.sleep(0.1)
        raise Failure('the accessibility bus did not start')

    def copy_in(self, path):
        """A copy of the file `path` in this run's own folder, for the
        editor to use in place of the repository's."""
        inputs = os.path.join(self.scratch, 'inputs')
        os.makedirs(inputs, exist_ok=True)
        return shutil.copy(path, inputs)

    def offer_clipboard(self, mime, path):
        """Puts the bytes of the file `path` on the clipboard under the type
        `mime`, offered by xclip as another program would; returns once the
        clipboard hands them out."""
        with open(path, 'rb') as f:
            want = f.read()
        self._spawn(['xclip', '-quiet', '-selection', 'clipboard', '-target', mime, '-in', path], 'xclip.log')
        end = time.monotonic() + 20
        while time.monotonic() < end:
            got = subprocess.run(['xclip', '-out', '-selection', 'clipboard', '-target', mime],
                                 capture_output=True, timeout=10)
            if got.returncode == 0 and got.stdout == want:
                return
            time.sleep(0.1)
        raise Failure('xclip did not take the clipboard')

    def write_config(self, text):
        with open(os.path.join(self.app_dir, 'Config.ini'), 'w', encoding='utf-8') as f:
            f.write(text)

    def start_panel_receiver(self, program, port):
        """Starts the panel's receiver as a panel on this computer: it
        connects to the editor's server at `port`. Returns the panel's
        folder, where a download is installed."""
        panel = os.path.join(self.scratch, 'panel')
        os.makedirs(panel)
        env = dict(os.environ)
        env.update({'QT_QPA_PLATFORM': 'offscreen', 'HMI_DIR': panel})
        self._spawn([program, '--server', '127.0.0.1', '--port', str(port)], 'receiver.log', env)
        return panel

    def start_editor(self):
        env = dict(os.environ)
        env.update({
            'QT_QPA_PLATFORM': 'xcb',
            'QT_LINUX_ACCESSIBILITY_ALWAYS_ON': '1',
            'QNTOUCH_APP_DIR': self.app_dir,
        })
        self.editor = subprocess.Popen([self.program], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                       stdin=subprocess.DEVNULL, env=env, cwd=self.scratch,
                                       start_new_session=True)
        self._reader = threading.Thread(target=self._read_output, daemon=True)
        self._reader.start()

    def kill_editor(self, log_name):
        """Ends the editor as a crash does: SIGKILL to its process alone, by
        its id. Its output so far is judged first; what it prints after a
        new start goes to `log_name` in the output folder."""
        self.check()
        os.kill(self.editor.pid, signal.SIGKILL)
        self.editor.wait()
        self._reader.join(5)
        self.editor = None
        self._editor_ids = None
        self.log_path = os.path.join(self.out_dir, log_name)

    def _read_output(self):
        with open(self.log_path, 'wb') as log:
            for raw in self.editor.stdout:
                log.write(raw)
                log.flush()
                self.lines.append(raw.decode('utf-8', 'replace').rstrip('\n'))

    # ------------------------------------------------------------ watching

    def check(self):
        """Raises Failure when the editor has ended or printed a line that is
        not on the allow-list since the last check."""
        new = self.lines[self.reported:]
        self.reported += len(new)
        bad = [line for line in new if not self._frame_lookup(line)]
        if bad:
            raise Failure('QNTouch printed:\n    ' + '\n    '.join(bad))
        status = self.editor.poll() if self.editor else None
        if status is not None:
            time.sleep(0.2)      # let the reader take the last lines
            tail = self.lines[self.reported:]
            how = 'signal %d' % -status if status < 0 else 'status %d' % status
            raise Failure('QNTouch ended (%s)%s' % (how, (':\n    ' + '\n    '.join(tail)) if tail else ''))

    def _frame_lookup(self, line):
        """Whether `line` is Qt's BadWindow for a window that is not the
        editor's (a frame the window manager has destroyed)."""
        found = FRAME_LOOKUP.search(line)
        if not found:
            return False
        if self._editor_ids is None:
            if self.editor is None:
                return False
            windows = subprocess.run(['xdotool', 'search', '--pid', str(self.editor.pid)],
                                     capture_output=True, text=True).stdout.split()
            if not windows:
                return False
            self._editor_ids = int(windows[0]) & ~CLIENT_ID_MASK
        return int(found.group(1)) & ~CLIENT_ID_MASK != self._editor_ids

    def wait_exit(self, timeout):
        """Waits for the editor to end by itself; raises Failure unless it
        ends in time, with status 0 and no line printed on the way out."""
        try:
            status = self.editor.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure('QNTouch did not end within %d s' % timeout)
        self._reader.join(5)
        editor, self.editor = self.editor, None
        try:
            self.check()
        finally:
            self.editor = editor
        if status != 0:
            how = 'signal %d' % -status if status < 0 else 'status %d' % status
            raise Failure('QNTouch ended with %s' % how)

    # ------------------------------------------------------------ ending

    def screenshot(self, name):
        """Saves the screen as <out>/<name>.png; returns the path or None.

        The root window's pixels as the X server holds them: Qt's windows
        are drawn there, with the window manager's frames, stacked as they
        show. (xwd's dump of the root window showed Qt's windows black, their
        visual not being the root's, and dumps of each of the editor's
        windows laid over it blacked out, in turn, whatever part of a window
        was behind a smaller dialog above it.)"""
        try:
            screen = xtest.grab()
        except OSError:          # no display left to read (a failure's picture)
            return None
        if screen is None:
            return None
        width, height, rows = screen
        png = os.path.join(self.out_dir, name + '.png')
        # a name may reach into a folder that no earlier step has made
        os.makedirs(os.path.dirname(png), exist_ok=True)
        xwd_check.write_png(png, width, height, rows)
        return png

    def stop(self):
        if self.editor is not None and self.editor.poll() is None:
            os.killpg(self.editor.pid, signal.SIGKILL)
            self.editor.wait()
        if self._reader is not None:
            self._reader.join(5)
        for proc in reversed(self.helpers):
            try:
                os.killpg(proc.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                proc.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)
                proc.wait()
        shutil.rmtree(self.scratch, ignore_errors=True)
