"""The rights of a project as an operator meets them on the real QNPanel, on
the X display the caller made (gui_rights.sh), touched through the X
server's pointer: a libmodbus server stands in for the device, and
qn_demoruntime builds the project whose bit button only user level 2 may
touch (users Operator 2468 of level 1 and Chief 1357 of level 2).

- Nobody logged in: a touch on the bit button writes nothing and offers
  the login dialog.
- A wrong password typed on the password keyboard is refused: the field
  turns red and the dialog stays; nothing is written.
- Chief with his password: the dialog closes, the touch that asked for it
  acts once, and the next touch writes the coil again.
- The logout button: the next touch is refused again and offers the login.

usage: rights.py <qn_demoruntime> <QNPanel> <qnp_modbus_peer> <English|Chinese> <output folder>
Exit status 0 passed, 1 failed (screenshot and the panel's log in the output
folder)."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'scripts'))
import xwd_check  # noqa: E402
import xtest  # noqa: E402

# Where the project and the panel put things on the 800 x 480 screen
# (the panel's window at the top left, no window manager).
BIT_BUTTON = (100, 70)
LOGOUT_BUTTON = (740, 435)
# The login dialog, 400 x 300, centred on the frame.
DIALOG = (200, 90)
USER_BOX = (DIALOG[0] + 300, DIALOG[1] + 65)
PASSWORD_FIELD = (DIALOG[0] + 300, DIALOG[1] + 155)
CONFIRM = (DIALOG[0] + 115, DIALOG[1] + 240)
# The ASCII keyboard, by its own layout: the digits on the first row, Enter
# on the last.
KEY_ROW_1 = 108
DIGIT_X = {'1': 37, '2': 97, '3': 157, '4': 217, '5': 277, '6': 337, '7': 397, '8': 457, '9': 517, '0': 577}
ENTER = (427, 262)

# A keyboard key counts only when held longer than 14 ms.
HOLD = 0.1
# Every wait is bounded by the clock; a busy machine gets there late. The
# whole run ends within RUN seconds of its start whatever it waits for.
WAIT = 15
RUN = 55
DEADLINE = time.monotonic() + RUN


class Failure(Exception):
    pass


class Peer:
    """The Modbus device, driven line by line."""

    def __init__(self, program):
        self.process = subprocess.Popen([program, 'tcp-server'], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True, bufsize=1)
        line = self.process.stdout.readline().split()
        if len(line) != 2 or line[0] != 'PORT':
            raise Failure('the Modbus server did not start: %r' % line)
        self.port = line[1]

    def ask(self, command):
        self.process.stdin.write(command + '\n')
        answer = self.process.stdout.readline().split()
        if not answer or answer[0] != 'OK':
            raise Failure('the Modbus server answers %r to %r' % (answer, command))
        return answer[1:]

    def coil_writes(self):
        return int(self.ask('writes co 0')[0])

    def stop(self):
        self.process.stdin.close()
        self.process.wait(5)


def tap(x, y):
    xtest.move(x, y)
    xtest.button(1, True)
    time.sleep(HOLD)
    xtest.button(1, False)
    # the keys ignore a touch that comes again at once
    time.sleep(0.2)


def share(region, wanted):
    """The share of the pixels of region (x, y, w, h) on the screen for which
    wanted(r, g, b) holds."""
    shot = xtest.grab()
    if shot is None:
        return 0.0
    _w, _h, rows = shot
    x, y, w, h = region
    hits = 0
    for row in rows[y:y + h]:
        for i in range(x, x + w):
            if wanted(row[3 * i], row[3 * i + 1], row[3 * i + 2]):
                hits += 1
    return hits / float(w * h)


def login_shown():
    # the dialog's cyan face along its top, above the user box
    return share((DIALOG[0] + 10, DIALOG[1] + 8, 380, 20), lambda r, g, b: r < 40 and g > 215 and b > 215) > 0.9


def password_red():
    # the top strip of the password field, above its masked text; the
    # style draws the red as a light gradient
    return share((PASSWORD_FIELD[0] - 40, DIALOG[1] + 134, 80, 6),
                 lambda r, g, b: r > 200 and r - g > 80 and r - b > 80) > 0.8


def keyboards():
    """The shown windows the window manager would not frame, largest
    first: the keyboard, a combo box's list."""
    return sorted(xtest.popups(), key=lambda p: -p[2] * p[3])


def wait_for(what, test, seconds=WAIT):
    until = min(time.monotonic() + seconds, DEADLINE)
    while time.monotonic() < until:
        if test():
            return
        time.sleep(0.2)
    raise Failure('waited in vain for %s' % what)


def type_password(digits):
    tap(*PASSWORD_FIELD)
    wait_for('the password keyboard', lambda: any(p[2] > 400 and p[3] > 200 for p in keyboards()))
    x, y, _w, _h = keyboards()[0]
    for digit in digits:
        tap(x + DIGIT_X[digit], y + KEY_ROW_1)
    tap(x + ENTER[0], y + ENTER[1])
    wait_for('the keyboard to close', lambda: not any(p[2] > 400 and p[3] > 200 for p in keyboards()))


# Taps on the user box at most, and the wait for its list after each. Qt
# takes a release over the box that comes later than the double-click time
# after the list showed for the end of a drag across it, and closes the
# list: a panel that a busy machine holds up while it shows the list can
# handle the release of a short tap that late (seen on a loaded two-core
# run; a press held 0.6 s does it every time).
USER_LIST_TAPS = 3
USER_LIST_WAIT = 5


def choose_second_user():
    for taps in range(1, USER_LIST_TAPS + 1):
        tap(*USER_BOX)
        try:
            wait_for('the list of users', lambda: bool(keyboards()), USER_LIST_WAIT)
            break
        except Failure:
            if taps == USER_LIST_TAPS:
                raise
    x, y, w, h = keyboards()[0]
    # two names, one above the other
    tap(x + w // 2, y + (h * 3) // 4)
    wait_for('the list of users to close', lambda: not keyboards())


def refused_offers_login(peer, writes):
    tap(*BIT_BUTTON)
    wait_for('the login dialog after a refused touch', login_shown)
    time.sleep(0.5)
    if peer.coil_writes() != writes:
        raise Failure('a refused touch wrote the coil')


def run(demo, panel, peer_program, language, out):
    work = tempfile.mkdtemp(prefix='qnp-rights-')
    peer = Peer(peer_program)
    panel_process = None
    log_path = os.path.join(out, 'QNPanel.log')
    try:
        demo_args = [demo, os.path.join(work, 'app'), peer.port, 'rights']
        if language == 'English':
            demo_args += ['English', 'EnglishPanel']
        built = subprocess.run(demo_args, capture_output=True, text=True,
                               env=dict(os.environ, QT_QPA_PLATFORM='offscreen'))
        if built.returncode != 0:
            raise Failure('the project could not be built: ' + built.stderr)
        arguments = built.stdout.split('\n')[:6]
        with open(log_path, 'w') as log:
            panel_process = subprocess.Popen([panel] + arguments, cwd=os.path.join(work, 'app'), stdout=log,
                                             stderr=subprocess.STDOUT,
                                             env=dict(os.environ, QT_QPA_PLATFORM='xcb'))
        # the screen is up once the panel reads the device
        wait_for('the panel to read the device', lambda: int(peer.ask('requests')[0]) > 0, 30)
        time.sleep(1)

        refused_offers_login(peer, 0)

        type_password('8642')
        tap(*CONFIRM)
        wait_for('the wrong password to be refused', password_red)
        if not login_shown():
            raise Failure('a wrong password closed the login dialog')

        choose_second_user()
        type_password('1357')
        tap(*CONFIRM)
        wait_for('the login dialog to close', lambda: not login_shown())
        # the refused touch that asked for the login acts once now
        wait_for('the waiting touch to write the coil', lambda: peer.coil_writes() == 1)

        tap(*BIT_BUTTON)
        wait_for('the logged-in user\'s touch to write the coil', lambda: peer.coil_writes() == 2)
        time.sleep(0.5)
        if login_shown() or peer.coil_writes() != 2:
            raise Failure('a touch with the right offered the login again or wrote twice')

        tap(*LOGOUT_BUTTON)
        time.sleep(0.5)
        refused_offers_login(peer, 2)
        if panel_process.poll() is not None:
            raise Failure('the panel ended with %d' % panel_process.returncode)
        return 0
    except Failure as failure:
        print('FAILED: %s' % failure)
        shot = xtest.grab()
        if shot:
            xwd_check.write_png(os.path.join(out, 'failure.png'), *shot)
        if os.path.exists(log_path):
            with open(log_path) as log:
                print(log.read())
        return 1
    finally:
        if panel_process and panel_process.poll() is None:
            panel_process.terminate()
            try:
                panel_process.wait(10)
            except subprocess.TimeoutExpired:
                panel_process.kill()
                panel_process.wait()
        peer.stop()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    if len(sys.argv) != 6:
        print(__doc__)
        sys.exit(2)
    os.makedirs(sys.argv[5], exist_ok=True)
    sys.exit(run(*sys.argv[1:6]))
