#!/usr/bin/python3
"""QNTouch killed in the middle of an edit and started again, in one
interface language: a new project through the wizard and a second frame
from the project tree, the automatic backup written a second after each
change, the editor killed (SIGKILL to its process), started again. The
recovery dialog lists the killed editor's project; Recover asks for a file
name, writes the project there with both frames and starts another editor
on that file, whose window must show it (the check then ends that editor);
the dialog closes by itself, the backup folder keeps only its index, and
the editor ends normally. Fails when the editor prints anything or shows a
window the step did not ask for.

usage: recovery.py <QNTouch> <Chinese|English> <output folder>
Run by gui_userpath.sh inside its own X display and D-Bus session."""
import base64
import io
import os
import signal
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
import zipfile

from session import Failure, Session
from userpath import LANGUAGES, report_failure, words

PROJECT = 'crashed'

# A backup a second after any change, so that the kill comes after one.
CONFIG = '''[Backup]
Enable=1
FrameTime=1
ConfigTime=1

[Lang]
CurLang=%s
'''

RECOVERY_TEXTS = {
    'recovery': ('工程文件恢复', 'Project File Recovery'),
    'recover': ('恢复', 'Recover'),
}


def backup_index(app_dir):
    """The entries of the backup index: (project file, backup file name)."""
    path = os.path.join(app_dir, 'Backup', 'BackupInfo.data')
    if not os.path.exists(path):
        return []
    try:
        root = ElementTree.parse(path).getroot()
    except ElementTree.ParseError:
        return []          # being written
    return [(node.findtext('projectname'), node.findtext('backupname')) for node in root.iter('Node')]


def frame_files(project_file):
    """The frame files inside a project file (Base64 text of a zip), or None
    while it cannot be read whole."""
    try:
        with open(project_file, 'rb') as f:
            archive = zipfile.ZipFile(io.BytesIO(base64.b64decode(f.read(), validate=False)))
        return sorted(n for n in archive.namelist() if n.endswith('.frm'))
    except (OSError, ValueError, zipfile.BadZipFile):
        return None


def processes_with_argument(argument):
    """The ids of the processes whose command line holds `argument`."""
    found = []
    for entry in os.listdir('/proc'):
        if not entry.isdigit():
            continue
        try:
            with open('/proc/%s/cmdline' % entry, 'rb') as f:
                parts = f.read().split(b'\0')
        except OSError:
            continue
        if argument.encode() in parts:
            found.append(int(entry))
    return found


class Scenario:
    def __init__(self, session, language):
        self.session = session
        self.language = language
        self.words = words(language)
        index = LANGUAGES.index(language)
        self.words.update({key: texts[index] for key, texts in RECOVERY_TEXTS.items()})

    def step(self, text):
        print('%s: %s' % (self.language, text), flush=True)

    def run(self):
        import driver as d
        import editor
        session = self.session
        session.write_config(CONFIG % self.language)
        self.step('start QNTouch')
        ui = editor.Editor(session, self.words)
        ui.start()
        self.step('new project and a second frame')
        project_file = ui.new_project(PROJECT)
        frame = ui.new_frame_from_tree()

        self.step('the backup holds the second frame')

        def backed_up():
            entries = [name for project, name in backup_index(session.app_dir) if name]
            if len(entries) != 1:
                return None
            files = frame_files(os.path.join(session.app_dir, 'Backup', entries[0]))
            return entries[0] if files is not None and len(files) == 2 else None
        d.wait_for('a backup with two frames', backed_up)

        self.step('kill QNTouch')
        session.kill_editor('QNTouch-restarted.log')

        self.step('start it again: the recovery dialog')
        session.start_editor()
        ui = editor.Editor(session, self.words)
        target = os.path.join(session.scratch, 'recovered.tq')
        title = self.words['recovery']
        with ui.expecting(title, self.words['save_project']):
            dialog = ui.wait_window(title)
            session.screenshot('recovery-dialog')
            items = d.find_all(dialog, 'list item')
            shown = [item.name for item in items]
            if len(items) != 1 or not shown[0].endswith(',  ' + project_file):
                raise Failure('the recovery dialog lists %s, not the project %s' % (shown, project_file))
            d.click(items[0])
            d.wait_for('the listed project to be chosen', lambda: d.checked(items[0]))
            d.click(d.find(dialog, 'push button', self.words['recover']))
            chooser = ui.wait_window(self.words['save_project'])
            session.screenshot('recovery-file-name')
            ui.type_file_name(chooser, target)

            self.step('another editor opens the recovered file')
            started = d.wait_for('an editor started on %s' % target,
                                 lambda: processes_with_argument(target) or None)
            try:
                d.wait_for('its window to show the recovered file', lambda: subprocess.run(
                    ['xdotool', 'search', '--name', 'QNTouch - ' + target], capture_output=True).returncode == 0)
            finally:
                for pid in started:
                    os.kill(pid, signal.SIGKILL)
        files = frame_files(target)
        if files is None or len(files) != 2:
            raise Failure('the recovered file %s holds the frames %s, not two (the second: %s)'
                          % (target, files, frame))

        self.step('the dialog has closed; the backups are gone')

        def main_window():
            app = ui.app()
            return next((w for w in d.children(app) if ui.main_window(w)), None) if app else None
        ui.main = d.wait_for('the main window', main_window, timeout=60)
        left = sorted(os.listdir(os.path.join(session.app_dir, 'Backup')))
        if [name for name in left if 'BackupInfo.data' not in name] or backup_index(session.app_dir):
            raise Failure('after the recovery the backup folder holds %s, its index %s'
                          % (left, backup_index(session.app_dir)))
        ui.settle_idle()
        self.step('exit')
        ui.exit()


def main():
    if len(sys.argv) != 4 or sys.argv[2] not in LANGUAGES:
        print(__doc__)
        return 2
    program, language, out_dir = sys.argv[1:4]
    session = Session(program, out_dir)
    try:
        session.start_desktop()
        Scenario(session, language).run()
    except Exception as error:
        report_failure(session, error)
        return 1
    finally:
        session.stop()
    print('%s: the recovery passed' % language)
    return 0


if __name__ == '__main__':
    sys.exit(main())
