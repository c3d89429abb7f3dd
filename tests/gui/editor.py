"""QNTouch's main window as the user path sees it: its menus, tool bars,
toolbox, frame view and status bar, reached through the generic driver.

Every wait also watches the editor (session.check) and its windows: a
window whose title the current step did not announce fails the check at
once, with its title and text."""
import os
import re
import time
from collections import namedtuple
from contextlib import contextmanager

import driver as d
from session import Failure

ToolboxEntry = namedtuple('ToolboxEntry', 'caption enabled page')

POSITION = re.compile(r'x=(-?[\d.]+),\s*y=(-?[\d.]+)')

# The toolbox is looked through for its page buttons and lists, never into
# a page's list of entries, the largest part of the window.
PAGE_LEAVES = d.LEAVES + ('list',)

# How often, at most, the polls of a wait look through the editor's windows.
WINDOW_LOOK = 0.5


class Editor:
    def __init__(self, session, words):
        self.session = session
        self.words = words
        self.allowed = set()       # titles of the windows the current step opens
        self.main = None
        self.frame_size = None     # (width, height) of the panel's frames
        self.to_screen = None      # frame coordinates -> screen pixels, while a frame is shown
        self.to_frame = None       # and back
        self.rests = None          # two points of the view beside the frame
        self.box = None            # the toolbox dock
        self.parts = {}            # accessibles that live as long as the main window
        self.looked = 0.0          # when the windows were last looked through
        d.watchdog = self.watch

    # ------------------------------------------------------------ windows

    def app(self):
        """The editor's accessible application, looked up among the
        desktop's until it is there."""
        if 'app' not in self.parts:
            app = d.application('QNTouch')
            if app is None:
                return None
            self.parts['app'] = app
        return self.parts['app']

    def windows(self):
        """The showing top-level windows besides the main window."""
        app = self.app()
        if app is None:
            return []
        found = []
        for window in d.children(app):
            if not d.showing(window) or self.main_window(window):
                continue
            # a tool tip follows the pointer over a tool button by itself
            if d.role(window) == 'tool tip':
                continue
            found.append(window)
        return found

    def main_window(self, window):
        """Whether `window` is the main window: the one known, else the frame
        with the menu bar."""
        if self.main is not None:
            return window == self.main
        return d.role(window) == 'frame' and any(d.role(c) == 'menu bar' for c in d.children(window))

    def part(self, key, lookup):
        """The accessible `lookup` returns, asked once: for the widgets the
        main window keeps for its whole life (its bars, the project tree,
        the output table), whose every lookup would walk the window again."""
        if key not in self.parts:
            self.parts[key] = lookup()
        return self.parts[key]

    @staticmethod
    def is_busy_box(window):
        """The editor's wait box: a progress bar without buttons, shown while
        the project's background work (pictures, boot logos) ends; it
        closes by itself."""
        kinds = [d.role(n) for n in d.walk(window)]
        return 'progress bar' in kinds and 'push button' not in kinds

    def health(self):
        """Fails when the editor ended, printed a line or shows a window that
        nobody asked for."""
        self.session.check()
        self.looked = time.monotonic()
        for window in self.windows():
            try:
                if window.name in self.allowed or self.is_busy_box(window):
                    continue
                texts = d.label_texts(window)
                kind, name = d.role(window), window.name
            except d.STALE:
                # a window that closed while it was read (a dialog just
                # answered) is not shown any more
                continue
            raise Failure('unexpected %s "%s"%s' % (kind, name, (': ' + ' | '.join(texts)) if texts else ''))

    def watch(self):
        """health() for the polls of every wait: the editor's end and output
        at every poll, its windows at most every WINDOW_LOOK seconds. A look
        asks the editor for each of its windows, and a window nobody asked
        for stays until answered, so it is still seen within the wait that
        it spoils; every step ends on a whole health() as well."""
        if time.monotonic() - self.looked < WINDOW_LOOK:
            self.session.check()
        else:
            self.health()

    @contextmanager
    def expecting(self, *titles):
        """Lets windows with these titles show during the block; none of
        them may be left open after it."""
        before = set(self.allowed)
        self.allowed.update(titles)
        try:
            yield
            d.wait_for('the windows %s to close' % ', '.join('"%s"' % t for t in titles),
                       lambda: not any(w.name in titles for w in self.windows()))
        finally:
            self.allowed = before

    def wait_window(self, title, role='dialog'):
        """The window once it takes the keyboard: the window manager has then
        placed it, and the editor knows where (a box reported before its
        frame was put around it reports its buttons where they were not yet,
        and on a loaded machine a click there misses)."""
        def ready():
            window = next((w for w in self.windows() if w.name == title and d.role(w) == role), None)
            return window if window is not None and d.active(window) else None
        return d.wait_for('the %s "%s" to take the keyboard' % (role, title), ready)

    def open_by_double_click(self, x, y, title):
        """Double-clicks at (x, y) to open the dialog `title`. On a loaded
        two-core machine a double-click once opened nothing: the server had
        stamped its two presses further apart than the double-click time
        (xtest.click now sends them in one go). Should it happen again, a
        user clicks again, and so does this, saying so in the log, so that
        the path goes on and the miss stays visible; the caller's wait fails
        if the second does not open it either."""
        d.click_at(x, y, double=True)
        try:
            d.wait_for('the dialog "%s" to open' % title,
                       lambda: any(w.name == title for w in self.windows()), timeout=15)
        except TimeoutError:
            print('  the double-click opened no "%s": double-clicking again' % title, flush=True)
            d.click_at(x, y, double=True)

    # ------------------------------------------------------------ start and end

    def start(self):
        self.session.start_editor()

        def main_window():
            app = self.app()
            return next((w for w in d.children(app) if self.main_window(w)), None) if app else None
        self.main = d.wait_for('the main window', main_window, timeout=60)
        # the menu bar in the configured language proves the language took
        d.find(self.menu_bar(), 'menu item', self.words['file_menu'])
        self.settle_idle()

    def expect_scope_selectors(self):
        """The text tool bar's language and state selectors start with the
        entries of all languages and all states, spelt as after a switch of
        the interface language."""
        want = [self.words['all_languages'], self.words['all_states']]
        shown = [c.name for c in d.find_all(self.main, 'combo box')]
        if not all(w in shown for w in want):
            raise Failure('the tool bars show the selectors %s, not %s' % (shown, want))

    def exit(self):
        self.menu(self.words['file_menu'], self.words['exit'])
        self.session.wait_exit(30)

    # ------------------------------------------------------------ commands

    def button(self, word):
        """A tool-bar button of the main window by its text."""
        return self.part(('button', word), lambda: d.find(self.main, 'push button', self.words[word]))

    def menu_bar(self):
        return self.part('menu bar', lambda: next(c for c in d.children(self.main) if d.role(c) == 'menu bar'))

    def press_tool(self, word):
        button = self.button(word)
        d.wait_for('"%s" to be enabled' % self.words[word], lambda: d.enabled(button))
        d.click(button)
        self.health()

    def tool_enabled(self, word):
        return d.enabled(self.button(word))

    def menu(self, title, item):
        bar_item = d.find(self.menu_bar(), 'menu item', title)
        d.click(bar_item)
        entry = d.find(bar_item, 'menu item', item)
        d.wait_for('"%s" to be enabled' % item, lambda: d.enabled(entry))
        d.click(entry)

    def key(self, name):
        d.key(name)
        self.health()

    # ------------------------------------------------------------ project

    def new_project(self, name):
        """Runs the wizard with its defaults and `name`; returns the path of
        the project file the first save writes."""
        titles = self.words['wizard']
        with self.expecting(*titles):
            self.press_tool('new_project')
            wizard = self.wait_window(titles[0])
            field = d.find(wizard, 'text', self.words['project_name'])
            d.click(field)
            d.type_text(name)
            d.wait_for('the project name to be typed', lambda: d.text_of(field) == name)
            folder = d.text_of(d.find(wizard, 'text', self.words['project_path']))
            resolution = d.find(wizard, 'label', match=lambda n: re.match(r'^\d+ x \d+$', n.name))
            self.frame_size = tuple(int(v) for v in resolution.name.split(' x '))
            d.click(d.find(wizard, 'push button', self.words['next']))
            d.wait_for('the wizard page "%s"' % titles[1], lambda: wizard.name == titles[1])
            d.click(d.find(wizard, 'push button', self.words['next']))
            d.wait_for('the wizard page "%s"' % titles[2], lambda: wizard.name == titles[2])
            d.click(d.find(wizard, 'push button', self.words['finish']))
        self.wait_project_open(name)
        return os.path.join(folder, name + '.tq')

    def project_cell(self, name):
        return next(d.matches(self.tree(), 'table cell', name), None)

    def wait_project_open(self, name):
        d.wait_for('the project "%s" in the project tree' % name, lambda: self.project_cell(name))
        self.settle_idle()

    def save_project(self):
        self.press_tool('save_project')
        button = self.button('save_project')
        # the save command is offered only while there are changes
        d.wait_for('the save to finish', lambda: not d.enabled(button))
        self.settle_idle()

    def close_project(self, name):
        # The tree empties in one go: until then only its number of rows is
        # watched, since rows asked for one by one while they are taken away
        # are asked for past the end, which Qt reports on the editor's output.
        tree = self.tree()
        rows = tree.childCount
        self.menu(self.words['file_menu'], self.words['close_project'])
        d.wait_for('the project tree to empty', lambda: tree.childCount < rows)
        if self.project_cell(name) is not None:
            raise Failure('the closed project "%s" is still in the project tree' % name)
        self.to_screen = None       # the frame view went with the project
        self.settle_idle()
        left = self.shown_status()
        if left:
            raise Failure('after closing the project the status bar still shows %s' % left)

    def shown_status(self):
        """What the status bar shows of an object or the pointer: the object
        name, the texts of the position and size fields and the pointer
        position, each by what it is, leaving out the empty ones."""
        kids = d.children(self.status_bar())
        shown = []
        field_labels = [self.words[k] for k in ('left', 'top', 'width', 'height')]
        for i, child in enumerate(kids):
            if d.role(child) != 'label':
                continue
            if child.name == self.words['left'] and kids[i - 1].name:
                shown.append('object name "%s"' % kids[i - 1].name)
            if child.name in field_labels:
                text = d.text_of(kids[i + 1])
                if text:
                    shown.append('%s "%s"' % (child.name, text))
            elif POSITION.match(child.name):
                shown.append('pointer position "%s"' % child.name)
        return shown

    def open_project(self, path, name):
        self.choose_project_file(path)
        self.wait_project_open(name)

    def choose_project_file(self, path):
        """Gives `path` to File > Open Project's file dialog."""
        title = self.words['open_project']
        with self.expecting(title):
            self.menu(self.words['file_menu'], title)
            self.type_file_name(self.wait_window(title), path)

    # The file dialog's views of a folder are left out of the look for its
    # name field: their rows come and go while the dialog reads the folder
    # (and the ones typed, for completion), and a row asked for by its place
    # after it went makes Qt print a warning.
    FILE_VIEWS = d.LEAVES + ('tree', 'list')

    def type_file_name(self, chooser, path):
        """Types `path` into the file dialog's name field, which has the
        focus, and accepts it with Return once the field shows it whole."""
        d.wait_for('the file dialog to take the keyboard', lambda: d.active(chooser))
        d.type_text(path)
        d.wait_for('the file name field to show %s' % path,
                   lambda: any(d.text_of(field) == path
                               for field in d.find_all(chooser, 'text', leaves=self.FILE_VIEWS)))
        d.key('Return')

    def tree(self):
        """The project tree's view."""
        return self.part('tree', lambda: d.find(self.main, 'tree'))

    def project_tree(self):
        """The texts of the project tree's showing rows, in order."""
        return [c.name for c in d.find_all(self.tree(), 'table cell')]

    def confirm_connection_settings(self):
        """Opens the first connection under the project tree's connection
        node and confirms the dialog unchanged: the node then lists the same
        connections."""
        title = self.words['connect_dialog']
        before = self.project_tree()
        node = before.index(self.words['connect_node'])
        if node + 1 >= len(before):
            raise Failure('the project tree shows no connection under "%s"' % before[node])
        cell = d.find(self.tree(), 'table cell', before[node + 1])
        with self.expecting(title):
            d.click_then(cell, double=True)
            dialog = self.wait_window(title)
            d.click(d.find(dialog, 'push button', self.words['dialog_ok']))
        self.settle_idle()
        after = self.project_tree()
        if after != before:
            raise Failure('confirming the connection settings changed the project tree from %s to %s'
                          % (before, after))

    def confirm_hmi_configuration(self):
        """Opens the HMI configuration from the Setting menu, finds the pages
        a user may edit and confirms it unchanged: OK closes it with no
        refusal."""
        title = self.words['hmi_config']
        with self.expecting(title):
            self.menu(self.words['setting_menu'], title)
            dialog = self.wait_window(title)
            tabs = [t.name for t in d.find_all(dialog, 'page tab')]
            if tabs != list(self.words['hmi_config_pages']):
                raise Failure('the HMI configuration shows the pages %s' % tabs)
            d.click(d.find(dialog, 'push button', self.words['dialog_ok']))
        self.settle_idle()

    def look_at_menu_dialog(self, menu, item, titles, role='dialog', visit=None):
        """Chooses `item` of `menu`, waits for the window titled `titles[0]`,
        hands it to `visit` (which may retitle it to one of the other
        titles), then closes it with Escape as a user backing out does.
        Returns the window's texts."""
        with self.expecting(*titles):
            self.menu(menu, item)
            window = self.wait_window(titles[0], role)
            d.wait_for('"%s" to take the keyboard' % titles[0], lambda: d.active(window))
            texts = d.label_texts(window)
            if visit is not None:
                visit(window)
            d.key('Escape')
        self.settle_idle()
        return texts

    def copy_frame(self):
        """Copies the frame shown through the Frame menu, confirming the copy
        dialog unchanged."""
        title = self.words['copy_frame']
        with self.expecting(title):
            self.menu(self.words['frame_menu'], self.words['copy_screen'])
            dialog = self.wait_window(title)
            d.click(d.find(dialog, 'push button', self.words['dialog_ok']))
        self.settle_idle()

    def delete_tree_row(self, name):
        """Selects the project-tree row, presses Delete and answers Yes."""
        title = self.words['question']
        cell = d.find(self.tree(), 'table cell', name)
        with self.expecting(title):
            d.click(cell)
            d.key('Delete')
            box = self.wait_window(title, 'alert')
            d.click(d.find(box, 'push button', self.words['yes']))
        self.settle_idle()

    def new_frame_from_tree(self):
        """Right-clicks the frames branch of the project tree, chooses the
        new-frame entry of its menu and confirms the frame dialog as it
        opens: the branch lists one frame more, right after the others."""
        title = self.words['new_frame']
        before = self.project_tree()
        frames = [i for i, t in enumerate(before) if re.match(r'\d{3}:', t)]
        if not frames or frames[0] == 0:
            raise Failure('the project tree shows no frame under its frames branch: %s' % before)
        branch = d.find(self.tree(), 'table cell', before[frames[0] - 1])
        with self.expecting(title):
            d.click(branch, button=3)
            # the menu's one entry, chosen with the keys: the menu does not
            # show itself to the accessibility tree
            time.sleep(0.5)
            d.key('Down')
            d.key('Return')
            dialog = self.wait_window(title)
            d.click(d.find(dialog, 'push button', self.words['dialog_ok']))
        self.settle_idle()
        after = self.project_tree()
        added = [t for t in after if t not in before]
        if len(added) != 1 or after.index(added[0]) != frames[-1] + 1 or not re.match(r'\d{3}:', added[0]):
            raise Failure('a new frame changed the project tree from %s to %s' % (before, after))
        return added[0]

    def alarm_list_from_tree(self):
        """Double-clicks the alarm branch of the project tree: the alarm list
        shows, its New button opens the dialog of one alarm (seen and
        cancelled), and the list is cancelled."""
        title = self.words['alarm_list']
        tree = self.project_tree()
        cell = d.find(self.tree(), 'table cell', tree[tree.index(self.words['alarm_node'])])
        with self.expecting(title):
            d.click_then(cell, double=True)
            dialog = self.wait_window(title)
            self.session.screenshot(os.path.join('dialogs', 'alarm-list'))
            item_title = self.words['alarm_dialog']
            with self.expecting(item_title):
                d.click(d.find(dialog, 'push button', self.words['recipe_new']))
                item = self.wait_window(item_title)
                self.session.screenshot(os.path.join('dialogs', 'alarm-item'))
                d.click(d.find(item, 'push button', self.words['dialog_cancel']))
            d.click(d.find(dialog, 'push button', self.words['dialog_cancel']))
        self.settle_idle()

    def new_recipe_from_tree(self, name):
        """Double-clicks the recipe branch of the project tree: the recipe
        dialog shows the component dialog of a new component (cancelled) and
        its exchanged table, sends its components through a CSV file and
        back, refuses OK while the recipe has no name, then
        takes the name typed and the branch lists the recipe as its first
        row."""
        title = self.words['recipe_dialog']
        warning = self.words['warning']
        before = self.project_tree()
        node = before.index(self.words['recipe_node'])
        cell = d.find(self.tree(), 'table cell', before[node])
        with self.expecting(title, warning):
            d.click_then(cell, double=True)
            dialog = self.wait_window(title)
            self.session.screenshot(os.path.join('dialogs', 'recipe'))
            # the component dialog of a new component, seen and cancelled
            part_title = self.words['recipe_part_dialog']
            with self.expecting(part_title):
                d.click(d.find(dialog, 'push button', self.words['recipe_new']))
                part = self.wait_window(part_title)
                self.session.screenshot(os.path.join('dialogs', 'recipe-part'))
                d.click(d.find(part, 'push button', self.words['dialog_cancel']))
            # the exchanged table, seen and exchanged back
            swap = d.find(dialog, 'check box', self.words['recipe_swap'])
            d.click(swap)
            d.wait_for('the exchange box to be checked', lambda: d.checked(swap))
            self.session.screenshot(os.path.join('dialogs', 'recipe-exchanged'))
            d.click(swap)
            d.wait_for('the exchange box to be cleared', lambda: not d.checked(swap))
            self.recipe_csv_round_trip(dialog)
            with self.expecting(warning):
                d.click(d.find(dialog, 'push button', self.words['dialog_ok']))
                box = self.wait_window(warning, 'alert')
                shown = d.label_texts(box)
                if self.words['recipe_unnamed'] not in shown:
                    raise Failure('the recipe dialog refused a recipe without a name with %s' % shown)
                d.click(d.find(box, 'push button', self.words['ok']))
            d.click(d.find(dialog, 'text'))
            d.type_text(name)
            d.click(d.find(dialog, 'push button', self.words['dialog_ok']))
        self.settle_idle()
        after = self.project_tree()
        want = before[:node + 1] + ['00:' + name] + before[node + 1:]
        if after != want:
            raise Failure('a new recipe changed the project tree from %s to %s' % (before, after))

    def new_history_group_from_tree(self, name, address):
        """Double-clicks the history-data branch of the project tree: the
        group dialog takes the name typed and one data item, made in the item
        dialog with a name and the address typed; the branch then lists the
        group as its first row."""
        title = self.words['history_dialog']
        item_title = self.words['history_item']
        before = self.project_tree()
        node = before.index(self.words['history_node'])
        cell = d.find(self.tree(), 'table cell', before[node])
        with self.expecting(title, item_title):
            d.click_then(cell, double=True)
            dialog = self.wait_window(title)
            d.click(d.find(dialog, 'text'))
            d.type_text(name)
            d.click(d.find(dialog, 'page tab', self.words['history_items']))
            d.click(d.find(dialog, 'push button', self.words['history_new']))
            item = self.wait_window(item_title)
            # the name and the address are the text fields of the left
            # column, the name at its top and the address at its foot
            texts = d.find_all(item, 'text')
            left = min(d.extents(t)[0] for t in texts)
            column = sorted((t for t in texts if d.extents(t)[0] <= left + 10), key=lambda t: d.extents(t)[1])
            for field, text in ((column[0], name + ' 1'), (column[-1], address)):
                d.click(field)
                d.key('ctrl+a')
                d.type_text(text)
            self.session.screenshot(os.path.join('dialogs', 'history-item'))
            d.click(d.find(item, 'push button', self.words['dialog_ok']))
            d.wait_for('the item dialog to close', lambda: not any(w.name == item_title for w in self.windows()))
            self.session.screenshot(os.path.join('dialogs', 'history-group'))
            d.click(d.find(dialog, 'push button', self.words['dialog_ok']))
        self.settle_idle()
        after = self.project_tree()
        want = before[:node + 1] + ['00:' + name] + before[node + 1:]
        if after != want:
            raise Failure('a new history-data group changed the project tree from %s to %s' % (before, after))

    def delete_history_group_from_tree(self, name, objects):
        """Right-clicks the history-data group's row of the project tree,
        chooses Delete from its menu and answers Yes to its question and to
        the question for each of the `objects` that show the group: the row
        leaves the tree."""
        title = self.words['question']
        before = self.project_tree()
        row = next((t for t in before if re.match(r'\d{2}:', t) and t[3:] == name), None)
        if row is None:
            raise Failure('the project tree shows no history-data group "%s": %s' % (name, before))
        cell = d.find(self.tree(), 'table cell', row)
        with self.expecting(title):
            d.click_then(cell, button=3)
            # Open, then Delete, chosen with the keys: the menu does not
            # show itself to the accessibility tree
            time.sleep(0.5)
            d.key('Down')
            d.key('Down')
            d.key('Return')
            asked = []
            for _ in range(1 + len(objects)):
                # the next question comes as the last one goes: the one
                # that takes the keyboard with other words
                def ready(last=asked[-1] if asked else None):
                    for window in self.windows():
                        if window.name == title and d.role(window) == 'alert' and d.active(window):
                            shown = ' '.join(d.label_texts(window))
                            if shown != last:
                                return window, shown
                    return None
                box, shown = d.wait_for('the next alert "%s" to take the keyboard' % title, ready)
                if asked:
                    self.session.screenshot(os.path.join('dialogs', 'group-object-question'))
                asked.append(shown)
                d.click(d.find(box, 'push button', self.words['yes']))
        self.settle_idle()
        if self.words['delete_group'] not in asked[0]:
            raise Failure('deleting the group asked %s first' % asked[0])
        for shown, caption in zip(asked[1:], objects):
            if caption not in shown or self.words['group_object_question'] not in shown:
                raise Failure('deleting the group asked "%s" about its "%s"' % (shown, caption))
        after = self.project_tree()
        want = [t for t in before if t != row]
        if after != want:
            raise Failure('deleting the history-data group changed the project tree from %s to %s' % (before, after))

    def protect_csv_export(self, point, title, password):
        """Opens the function button's dialog at `point`, chooses the CSV
        export (the last function of the list) and switches its password
        protection on: OK is refused once the default password is taken out
        of the field, then takes the password typed. Opened again, the dialog shows the export
        protected and its password's field."""
        warning = self.words['warning']
        x, y = self.to_screen(*point)
        with self.expecting(title, warning):
            d.click_at(x, y, double=True)
            dialog = self.wait_window(title)
            functions = d.find(dialog, 'combo box')
            d.click(functions)
            # the keys go to the list once it shows
            d.wait_for('the list of functions to open', lambda: d.popup_at(functions))
            d.key('End')
            d.key('Return')
            protect = d.find(dialog, 'check box', self.words['password_protection'])
            d.click(protect)
            d.wait_for('the password protection to be on', lambda: d.checked(protect))
            # the field starts with the editor's default password: emptied
            d.click(d.find(dialog, 'password text'))
            d.key('ctrl+a')
            d.key('BackSpace')
            with self.expecting(warning):
                d.click(d.find(dialog, 'push button', self.words['dialog_ok']))
                box = self.wait_window(warning, 'alert')
                shown = d.label_texts(box)
                if self.words['empty_password'] not in shown:
                    raise Failure('a protected export without a password was refused with %s' % shown)
                d.click(d.find(box, 'push button', self.words['ok']))
            d.click(d.find(dialog, 'password text'))
            d.type_text(password)
            d.click(d.find(dialog, 'push button', self.words['dialog_ok']))
        self.settle_idle()
        with self.expecting(title):
            d.click_at(x, y, double=True)
            dialog = self.wait_window(title)
            protect = d.find(dialog, 'check box', self.words['password_protection'])
            # the password's field is shown only while protection is on;
            # accessibility does not give its text away
            d.find(dialog, 'password text')
            if not d.checked(protect):
                raise Failure('the function button did not keep its protected CSV export')
            self.session.screenshot(os.path.join('dialogs', 'function-button-export'))
            d.click(d.find(dialog, 'push button', self.words['dialog_cancel']))
        self.settle_idle()

    def recipe_file(self, dialog, button, title, path):
        """Clicks the recipe dialog's export or import button and gives
        `path` to its file chooser."""
        with self.expecting(title):
            d.click(d.find(dialog, 'push button', self.words[button]))
            self.type_file_name(self.wait_window(title), path)

    def expect_information(self, text):
        """Waits for the information box with `text` and closes it."""
        box = self.wait_window(self.words['information'], 'alert')
        shown = d.label_texts(box)
        if text not in shown:
            raise Failure('the recipe dialog said %s, not "%s"' % (shown, text))
        d.click(d.find(box, 'push button', self.words['ok']))

    def recipe_csv_round_trip(self, dialog):
        """Exports the recipe's components to a CSV file, deletes them all
        and imports them again: the file holds them, the dialog says each
        step succeeded and shows the three components again."""
        path = os.path.join(self.session.out_dir, 'recipe-%d.csv' % os.getpid())
        if os.path.exists(path):
            os.remove(path)
        information = self.words['information']
        with self.expecting(information):
            self.recipe_file(dialog, 'recipe_export', self.words['recipe_export_dialog'], path)
            self.expect_information(self.words['recipe_exported'])
        with open(path, 'rb') as f:
            rows = f.read().decode('gbk').splitlines()
        if len(rows) != 5 or rows[0] != 'RecipePart2,' or not rows[2].startswith('1,part1,'):
            raise Failure('the exported recipe file holds %s' % rows)
        question = self.words['question']
        with self.expecting(question):
            d.click(d.find(dialog, 'push button', self.words['recipe_delete_all']))
            box = self.wait_window(question, 'alert')
            d.click(d.find(box, 'push button', self.words['yes']))
        d.wait_for('the components to be deleted',
                   lambda: not d.find_all(dialog, 'table cell', 'part1'))
        with self.expecting(information):
            self.recipe_file(dialog, 'recipe_import', self.words['recipe_import_dialog'], path)
            self.expect_information(self.words['recipe_imported'])
        d.wait_for('the imported components to show',
                   lambda: all(d.find_all(dialog, 'table cell', 'part%d' % k) for k in (1, 2, 3)))
        self.session.screenshot(os.path.join('dialogs', 'recipe-imported'))

    def open_first_frame(self):
        cell = d.find(self.tree(), 'table cell', match=lambda n: n.name.startswith('000:'))
        d.click(cell, double=True)
        self.calibrate_frame_view()

    def download_over_ethernet(self, port):
        """Download from the HMI menu: the dialog set to Ethernet at `port`,
        its server started, the panel waited for, the project sent and the
        dialog closed. Returns the dialog's log."""
        words = self.words
        title = words['download_dialog']
        with self.expecting(title):
            self.menu(words['hmi_menu'], words['download'])
            # the command builds the project before the dialog shows
            dialog = self.wait_window(title)
            # On a loaded machine the dialog may show before it takes input:
            # a click that came too early is given again until it holds.
            d.wait_for('the download dialog to take input', lambda: d.active(dialog))
            ethernet = d.find(dialog, 'radio button', words['ethernet'])
            d.wait_for('Ethernet to be chosen', lambda: d.checked(ethernet) or d.click(ethernet))
            port_field = d.find(dialog, 'text', match=lambda n: d.text_of(n) == '1103')
            d.click(port_field)
            d.key('ctrl+a')
            d.type_text(str(port))
            d.click(d.find(dialog, 'push button', words['listen']))
            # the log: the one text field taller than a line
            logs = [n for n in d.find_all(dialog, 'text') if d.extents(n)[3] > 60]
            if not logs:
                raise Failure('the download dialog shows no log')
            log = logs[0]
            d.wait_for('the panel to connect', lambda: '127.0.0.1' in d.text_of(log))
            d.click(d.find(dialog, 'push button', words['download']))
            d.wait_for('the download to end', lambda: words['download_done'] in d.text_of(log), timeout=300)
            shown = d.text_of(log)
            d.click(d.find(dialog, 'push button', words['close']))
        self.settle_idle()
        return shown

    # ------------------------------------------------------------ output window

    def output_table(self):
        """The table of the output window, the dock at the bottom."""
        return self.part('output', lambda: d.find(d.find(self.main, 'frame', self.words['output']), 'table'))

    def output_rows(self):
        return d.column_texts(self.output_table())

    def wait_output(self, want, what, since=0):
        """Waits until the rows the output window gained after its first
        `since` end with the rows `want`. Rows before them may come with the
        same input (a font the machine lacks) and are not judged."""
        table = self.output_table()
        gained = [[]]

        def probe():
            gained[0] = d.column_texts(table)[since:]
            return gained[0][-len(want):] == want
        try:
            d.wait_for(what, probe)
        except TimeoutError:
            raise Failure('%s: the output window ends with\n    %s\nnot\n    %s'
                          % (what, '\n    '.join(gained[0][-len(want) - 3:]) or '(no rows)', '\n    '.join(want)))

    # ------------------------------------------------------------ toolbox

    def toolbox(self):
        """The toolbox dock, brought to the front of its tab group."""
        box = self.box
        if box is None or d.extents(box)[0] < 0:
            name = self.words['toolbox']
            d.click(d.find(self.main, 'page tab', name))
            # behind its tab the dock is still reported showing, off the screen
            box = d.wait_for('the toolbox', lambda: next(
                (f for f in d.find_all(self.main, 'frame', name) if d.extents(f)[0] >= 0), None))
            self.box = box
        return box

    def toolbox_entries(self):
        """Every entry of every toolbox page, in order."""
        box = self.toolbox()
        entries = []
        # the page buttons are the wide ones; the dock's own are tiny
        pages = [b.name for b in d.find_all(box, 'push button', leaves=PAGE_LEAVES) if d.extents(b)[2] > 50]
        for page in pages:
            items = self.open_page(box, page)
            # Qt reports a list entry without the enabled flag as enabled
            # still, but no longer as selectable: an entry that can be armed
            # is both
            entries.extend(ToolboxEntry(i.name, d.enabled(i) and d.selectable(i), page) for i in items)
        return entries

    def open_page(self, box, page):
        """Opens a toolbox page; returns its entries."""
        button = d.find(box, 'push button', page, leaves=PAGE_LEAVES)

        def entries():
            top = d.extents(button)[1]
            # the open page's list starts right under its page button
            below = [l for l in d.find_all(box, 'list', leaves=PAGE_LEAVES) if 0 < d.extents(l)[1] - top < 40]
            return d.children(below[0]) if below else None
        found = entries()
        if found is None:
            d.click(button)
            found = d.wait_for('the toolbox page "%s"' % page.strip(), entries)
        return found

    def arm(self, entry):
        """Clicks the toolbox entry, scrolled into view first."""
        items = self.open_page(self.toolbox(), entry.page)
        item = next(i for i in items if i.name == entry.caption)
        view = item.parent
        for _ in range(40):
            lx, ly, lw, lh = d.extents(view)
            x, y, w, h = d.extents(item)
            if ly <= y and y + h <= ly + lh:
                break
            d.move(lx + lw // 2, ly + lh // 2)
            d.wheel(y + h > ly + lh)
        d.click(item)
        return item

    def expect_refusal(self, entry, text):
        """Clicks the entry and answers the warning that refuses it."""
        title = self.words['warning']
        with self.expecting(title):
            self.arm(entry)
            box = self.wait_window(title, 'alert')
            shown = d.label_texts(box)
            if text not in shown:
                raise Failure('"%s" was refused with %s, not "%s"' % (entry.caption, shown, text))
            d.click(d.find(box, 'push button', self.words['ok']))
        self.settle_idle()

    # ------------------------------------------------------------ frame view

    def pointer_position(self):
        """The frame coordinates the status bar shows for the pointer: read
        from its label, which is found once, the first time it shows them."""
        label = self.parts.get('position')
        if label is None:
            label = next((c for c in d.children(self.status_bar())
                          if d.role(c) == 'label' and POSITION.match(c.name)), None)
            if label is None:
                return None
            self.parts['position'] = label
        m = POSITION.match(label.name)
        return (float(m.group(1)), float(m.group(2))) if m else None

    def sync(self, x, y):
        """Moves the pointer to screen point (x, y) over the frame view and
        waits until the editor has handled the move: every event before it
        has been handled too."""
        d.move(x, y)
        want = self.to_frame(x, y)
        d.wait_for('the pointer position at %d,%d' % (x, y),
                   lambda: self._near(self.pointer_position(), want))

    @staticmethod
    def _near(shown, want):
        return shown is not None and abs(shown[0] - want[0]) < 1.5 and abs(shown[1] - want[1]) < 1.5

    def calibrate_frame_view(self):
        """Learns how frame coordinates map to the screen by moving the
        pointer over the view and reading the position the status bar shows."""
        central = next(c for c in d.children(self.main) if d.role(c) == 'filler' and d.showing(c))
        cx, cy, cw, ch = d.extents(central)
        samples = []
        for sx, sy in ((cx + 60, cy + 60), (cx + 60 + cw // 3, cy + 60 + ch // 3)):
            d.move(sx, sy)
            last = [None]

            def moved():
                shown = self.pointer_position()
                # the label follows the pointer; take it once it stands still
                stable = shown is not None and shown == last[0]
                last[0] = shown
                return shown if stable and (not samples or shown != samples[0][1]) else None
            samples.append(((sx, sy), d.wait_for('the pointer position in the status bar', moved)))
        (s1, f1), (s2, f2) = samples
        kx = (s2[0] - s1[0]) / (f2[0] - f1[0])
        ky = (s2[1] - s1[1]) / (f2[1] - f1[1])
        self.to_screen = lambda fx, fy: (round(s1[0] + (fx - f1[0]) * kx), round(s1[1] + (fy - f1[1]) * ky))
        self.to_frame = lambda x, y: (f1[0] + (x - s1[0]) / kx, f1[1] + (y - s1[1]) / ky)
        # the whole frame must be on the screen to draw in it
        right, bottom = self.to_screen(*self.frame_size)
        if right > cx + cw or bottom > cy + ch:
            raise Failure('the frame view %s does not show the whole %sx%s frame'
                          % (((cx, cy, cw, ch),) + self.frame_size))
        width, height = self.frame_size
        # pointer rests in the view beside the frame, where nothing is drawn
        self.rests = [self.to_screen(width + 15, 15), self.to_screen(width + 15, 40)]

    def settle_idle(self):
        """Returns once the editor has run its 200 ms refresh of the tool
        bars and status bar since the last input."""
        if self.to_screen is None:
            time.sleep(0.5)
            self.health()
            return
        self.sync(*self.rests[0])
        time.sleep(0.3)
        self.sync(*self.rests[1])
        self.sync(*self.rests[0])
        self.health()

    # ------------------------------------------------------------ status bar

    def status_bar(self):
        return self.part('status bar', lambda: next(c for c in d.children(self.main) if d.role(c) == 'status bar'))

    def fields(self):
        """(object name, left, top, width, height) of the single selected
        object, or None while there is none."""
        kids = d.children(self.status_bar())
        values = []
        name = None
        for i, child in enumerate(kids):
            if d.role(child) == 'label' and child.name == self.words['left']:
                name = kids[i - 1].name
            if d.role(child) == 'label' and child.name in (self.words[k] for k in ('left', 'top', 'width', 'height')):
                field = kids[i + 1]
                if not d.enabled(field):
                    return None
                text = d.text_of(field)
                values.append(float(text) if text else None)
        if not name or None in values:
            return None
        return (name,) + tuple(values)

    def wait_fields(self, want, what, timeout=d.WAIT):
        last = [None]

        def probe():
            last[0] = self.fields()
            return last[0] == want
        try:
            d.wait_for(what, probe, timeout)
        except TimeoutError:
            raise Failure('%s: the status bar shows %s, not %s' % (what, last[0], want))

    # ------------------------------------------------------------ objects

    def place(self, entry, cell, points=False):
        """Draws the entry's object over `cell` (frame coordinates); returns
        the status bar's fields for it, or None when nothing was made. An
        object drawn point by point gets the drag's ends as its points and
        is ended with Escape; with `points` "caret" it is pressed at the
        lower left, dragged to the middle of the top and clicked there, and
        ended by a double-click at the lower right."""
        item = self.arm(entry)
        d.wait_for('"%s" to be selected' % entry.caption, lambda: d.checked(item))
        x1, y1 = self.to_screen(cell[0], cell[1])
        x2, y2 = self.to_screen(cell[2], cell[3])
        if points == 'caret':
            # the point being drawn follows the pointer until a press fixes
            # it and starts the next; the double-click ends the shape
            d.drag(x1, y2, (x1 + x2) // 2, y1)
            self.settle_idle()
            d.click_at((x1 + x2) // 2, y1)
            self.settle_idle()
            d.click_at(x2, y2, double=True)
        else:
            d.drag(x1, y1, x2, y2)
            if points:
                d.key('Escape')
        self.settle_idle()
        return self.fields()

    def select(self, point):
        x, y = self.to_screen(*point)
        d.click_at(x, y)
        d.wait_for('an object selected at %s' % (point,), self.fields)

    def expect_selected(self, point, want, what):
        """Clicks the object at `point` until the status bar shows `want`: on
        a loaded machine a click can reach the view before it takes input and
        select nothing, and a user then clicks again (seconds apart, never a
        double click)."""
        x, y = self.to_screen(*point)
        end = time.monotonic() + d.WAIT
        while True:
            d.click_at(x, y)
            try:
                self.wait_fields(want, '%s: the object at %s' % (what, point), 5.0)
                return
            except Failure:
                if time.monotonic() > end:
                    raise

    def expect_nothing_at(self, point, what):
        x, y = self.to_screen(*point)
        d.click_at(x, y)
        self.settle_idle()
        shown = self.fields()
        if shown is not None:
            raise Failure('%s: there is still an object at %s: %s' % (what, point, shown))

    def confirm_property_dialog(self, point, title, ok_refusal=None, shot=None):
        """Opens the object's dialog and confirms it; with `ok_refusal`, OK
        must be refused with that warning, which is answered, and the dialog
        is cancelled. With `shot`, the open dialog is kept as that screenshot."""
        warning = self.words['warning']
        with self.expecting(title, warning):
            x, y = self.to_screen(*point)
            self.open_by_double_click(x, y, title)
            dialog = self.wait_window(title)
            if shot is not None:
                time.sleep(1)
                self.session.screenshot(shot)
            d.click(d.find(dialog, 'push button', self.words['dialog_ok']))
            if ok_refusal is not None:
                box = self.wait_window(warning, 'alert')
                shown = d.label_texts(box)
                if ok_refusal not in shown:
                    raise Failure('"%s" refused OK with %s, not "%s"' % (title, shown, ok_refusal))
                d.click(d.find(box, 'push button', self.words['ok']))
                d.click(d.find(dialog, 'push button', self.words['dialog_cancel']))
        self.settle_idle()
