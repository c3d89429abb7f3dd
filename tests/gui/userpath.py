#!/usr/bin/python3
"""QNTouch used as a user uses it, in one interface language: a new project
through the wizard, every object type the toolbox offers placed with the
mouse and its property dialog opened and confirmed, the connection
settings opened from the project tree and confirmed, undo and redo, copy and
paste, the frame copied from the Frame menu and the copy deleted with the
Delete key in the project tree, a second frame from the project tree's menu,
a history-data group deleted from the project tree with the table showing it,
save, close, a project with an unreadable object opened without it, open again, a damaged clipboard
refused, every object found back where it was, every dialog the menus offer
opened and closed, and the project downloaded to a panel over Ethernet.
Fails when the editor ends, prints anything (a Qt warning) or shows a window
the step did not ask for.

usage: userpath.py <QNTouch> <Chinese|English> <output folder> [<QNPanelReceiver>]
With the panel's receiver named, the project is also downloaded to it over
Ethernet and must be installed there.
Run by gui_userpath.sh inside its own X display and D-Bus session."""
import os
import re
import socket
import sys
import time
import traceback
from collections import namedtuple

from session import Failure, Session

PROJECT = 'userpath'
HERE = os.path.dirname(os.path.abspath(__file__))
SHIPPED_CONFIG = os.path.join(HERE, '..', '..', 'editor', 'resources', 'install', 'Config.ini')

LANGUAGES = ('Chinese', 'English')

# The interface texts the scenario looks for: (Chinese, English).
TEXTS = {
    'file_menu': ('文件(F)', 'File(F)'),
    'new_project': ('新建工程', 'New Project'),
    'open_project': ('打开工程', 'Open Project'),
    'close_project': ('关闭工程', 'Close Project'),
    'save_project': ('保存工程', 'Save Project'),
    'exit': ('退出', 'Exit'),
    'undo': ('撤销', 'Undo'),
    'redo': ('恢复', 'Redo'),
    'wizard': (('新建工程', '新建连接', '新建画面'), ('New Project', 'New Link', 'New Frame')),
    'project_name': ('工程名称:', 'Project Name:'),
    'project_path': ('存储位置:', 'Path:'),
    'next': ('下一步', 'Next'),
    'finish': ('完成', 'Finish'),
    'ok': ('确定', 'OK'),               # message boxes
    'dialog_ok': ('确定', 'Ok'),        # property dialogs
    'dialog_cancel': ('取消', 'Cancel'),
    'warning': ('警告', 'Warning'),
    'toolbox': ('控件箱', 'Tool Box'),
    'left': ('左坐标:', 'Left:'),
    'top': ('上坐标:', 'Top:'),
    'width': ('宽度:', 'Width:'),
    'height': ('高度:', 'Height:'),
    'output': ('信息', 'Message'),
    'connect_node': ('通信连接', 'Link'),
    'new_frame': ('新建画面', 'New Frame'),
    'connect_dialog': ('通信设置', 'Communication Setting'),
    'hmi_menu': ('HMI(H)', 'HMI(H)'),
    'setting_menu': ('设置(S)', 'Setting(S)'),
    'hmi_config': ('触摸屏配置', 'HMI Configuration'),
    'hmi_config_pages': (('触摸屏设置', '用户设置', '系统报警和存储位置'),
                         ('HMI Setting', 'User Setting', 'System alarms & Storage locations')),
    'download': ('下载', 'Download'),
    'download_dialog': ('下载', 'Download'),
    'ethernet': ('以太网', 'Ethernet'),
    'listen': ('开启连接', 'Connection'),
    'download_done': ('下载完成!', 'Download completed!'),
    'close': ('关闭', 'Close'),
    'frame_menu': ('画面(P)', 'Frame(P)'),
    'copy_screen': ('复制画面或窗口', 'Copy Frame or Window'),
    'copy_frame': ('复制画面', 'Copy Frame'),
    'question': ('询问', 'Question'),
    'password_protection': ('密码保护', 'Password protection'),
    'empty_password': ('密码保护的密码不能为空!', 'Password protected password cannot be empty!'),
    'alarm_node': ('报警', 'Alarm'),
    'alarm_list': ('报警列表', 'Alarm List'),
    'alarm_dialog': ('设置报警项', 'Alarm Setting'),
    'recipe_node': ('配方', 'Recipe'),
    'recipe_select': ('配方选择框', 'Recipe Select Box'),
    'recipe_table': ('配方显示表', 'Recipe Display Table'),
    'locus_chart': ('刀槽轨迹图', 'Locus Chart'),
    'recipe_dialog': ('配方数据', 'Recipe Data'),
    'recipe_unnamed': ('配方名称不能为空!', 'The name of recipe ingredients should be set!'),
    'history_node': ('历史数据', 'Historical Data'),
    'history_dialog': ('历史数据组设置', 'Historical Data Group Setting'),
    'history_items': ('数据项', 'Data Item'),
    'history_new': ('新增', 'New'),
    'history_item': ('历史数据项', 'Historical Data Item'),
    'history_table': ('历史数据显示表', 'Historical Data Table'),
    'history_table_dialog': ('历史数据显示表', 'History Data Table'),
    'delete_group': ('是否删除所选历史数据组？', 'Delete the selected history group?'),
    'group_object_question': ('使用了该历史数据组，删除后该控件将自动删除，是否确定删除？',
                              'After using the historical data group, the control will be deleted automatically. '
                              'Are you sure to delete?'),
    'history_table_name': ('历史数据显示表', 'History Data Table'),
    'recipe_new': ('新增', 'New'),
    'recipe_swap': ('行列交换', 'Row and column swap'),
    'recipe_part_dialog': ('配方成分', 'Recipe Element'),
    'recipe_export': ('导出', 'Export'),
    'recipe_import': ('导入', 'Import'),
    'recipe_delete_all': ('全部删除', 'Delete All'),
    'recipe_export_dialog': ('导出配方', 'Export recipe'),
    'recipe_import_dialog': ('导入配方', 'Import recipe'),
    'recipe_exported': ('配方导出成功！', 'The recipe was exported successfully!'),
    'recipe_imported': ('配方导入成功！', 'The recipe was imported successfully!'),
    'information': ('提示', 'Information'),
    'yes': ('是(Y)', 'Yes'),
    # the first entries of the text tool bar's language and state selectors
    'all_languages': ('所有语言', 'All Language'),
    'all_states': ('所有状态', 'All Status'),
}


def words(language):
    index = LANGUAGES.index(language)
    return {key: texts[index] for key, texts in TEXTS.items()}


# What the check knows of particular object types, by toolbox caption:
#   dialog   the title of the property dialog. A type with a dialog here is
#            built: the toolbox must offer it enabled.
#   refusal  the warning the toolbox gives instead of arming the type while
#            the project lacks what the object shows (the user path makes no
#            historical data and no recipe).
#   ok_refusal  the warning the dialog's OK gives for a new object of the
#            type (a GIF picture needs its file); the dialog is then
#            cancelled.
#   probe    where in its drawn box a click hits an object that is picked
#            only on its line (an arc), as fractions of the box; the
#            middle of the box by default.
#   shot     a screenshot of the open dialog under dialogs/, by that name.
#   points   drawn point by point: the drag gives its first and last point
#            and Escape ends it, as a user ends a track; "caret": pressed at
#            the lower left of its box, dragged to the middle of the top and
#            clicked there, ended by a double-click at the lower right (a
#            caret or a triangle).
#   slack    how far its box may lie outside the drawn one (3 pixels by
#            default): a line is picked a few pixels beside it, and its box
#            is that band's.
#   whole    its box, drawn with the pointer on whole pixels, lies on whole
#            pixels too (its outline adds nothing to it).
# Every other enabled toolbox entry is placed too, expecting a property
# dialog titled like the entry: a new object type needs a line here only when
# that is not so, or to make sure it does not go missing.
# Each text a pair (Chinese, English), like TEXTS.
ObjectType = namedtuple('ObjectType', 'caption dialog refusal ok_refusal probe shot points slack whole',
                        defaults=(None, None, None, False, 3, False))
NO_HISTORY = ('请先建立历史数据!', 'Please create historical data first!')
NO_RECIPE = ('请先建立配方!', 'Please build the recipe first!')
FUNCTION_BUTTON = ('功能按钮', 'Function Button')
OBJECT_TYPES = [
    ObjectType(('位按钮', 'Bit Button'), ('位按钮', 'Bit Button'), None),
    ObjectType(('字按钮', 'Word Button'), ('字按钮', 'Word Button'), None),
    ObjectType(('画面按钮', 'Frame Button'), ('画面按钮', 'Frame Button'), None),
    ObjectType(FUNCTION_BUTTON, FUNCTION_BUTTON, None),
    ObjectType(('多功能按钮', 'Multi-Function Button'), ('多功能按钮', 'Multi-Function Button'), None),
    ObjectType(('文本显示', 'Text Show'), ('文本显示', 'Text Show'), None),
    ObjectType(('文本输入', 'Text Input'), ('文本输入', 'Text Input'), None),
    ObjectType(('数值输入', 'Numerical Input'), ('数值输入', 'Numerical Input'), None),
    ObjectType(('位指示灯', 'Bit Lamp'), ('位指示灯', 'Bit Lamp'), None),
    ObjectType(('多态指示灯', 'Multi-State Lamp'), ('多态指示灯', 'Multi-State Lamp'), None),
    ObjectType(('多态按钮', 'Multi-State Button'), ('多态按钮', 'Multi-State Button'), None),
    ObjectType(('步进按钮', 'Stepping Button'), ('步进按钮', 'Stepping Button'), None),
    ObjectType(('单选按钮', 'Radio Button'), ('单选按钮', 'Radio Button'), None),
    ObjectType(('滑块', 'Slider'), ('滑块', 'Slider'), None),
    ObjectType(('下拉框', 'Drop-Down Box'), ('下拉框', 'Drop-Down Box'), None, shot='dropdownbox'),
    ObjectType(('时间显示', 'Time Display'), ('时间显示', 'Time Display'), None),
    ObjectType(('日期显示', 'Date Display'), ('日期显示', 'Date Display'), None),
    ObjectType(('星期显示', 'Week Display'), ('星期显示', 'Week Display'), None),
    ObjectType(('文本标签', 'Text Label'), ('文本标签', 'Text Label'), None),
    ObjectType(('静态图片', 'Static Image'), ('静态图片', 'Static Image'), None),
    ObjectType(('多态图片', 'Multi-State Image'), ('多态图片', 'Multi-State Image'), None),
    ObjectType(('GIF图片', 'GIF Image'), ('GIF图片', 'GIF Image'), None,
               ('请选择一张GIF图片!', 'Please select a GIF picture!')),
    ObjectType(('消息显示', 'Message Display'), ('消息显示', 'Message Display'), None),
    ObjectType(('广告跑马灯', 'AD Lamp'), ('广告跑马灯', 'AD Lamp'), None),
    ObjectType(('仪表', 'Meter'), ('仪表', 'Meter'), None),
    ObjectType(('扇形图', 'Sector Diagram'), ('扇形图', 'Sector Diagram'), None),
    ObjectType(('饼图', 'Pie Chart'), ('饼图', 'Pie Chart'), None),
    ObjectType(('刻度', 'Scale'), ('刻度', 'Scale'), None),
    ObjectType(('柱状图', 'Bar Graph'), ('柱状图', 'Bar Graph'), None, shot='bargraph'),
    ObjectType(('动态圆', 'Dynamic Circle'), ('动态圆', 'Dynamic Circle'), None, shot='dynamiccircle'),
    ObjectType(('动态矩形', 'Dynamic Rectangle'), ('动态矩形', 'Dynamic Rectangle'), None, shot='dynamicrectangle'),
    ObjectType(('图形移动', 'Graphics Move'), ('图形移动', 'Graphics Move'), None, shot='graphicsmove'),
    # its face stands at the track's first point, the cell's top-left corner
    ObjectType(('动画', 'Animation'), ('动画', 'Animation'), None, None, (0.25, 0.25), 'animation', True),
    ObjectType(('趋势图', 'Trend Chart'), ('趋势图', 'Trend Chart'), None),
    ObjectType(('流动块', 'Flow Block'), ('流动块', 'Flow Block'), None, shot='flowblock'),
    # drawn as a caret, its path snaps to whole cells: up the left side of
    # the box, then along its top; the English toolbox writes "block" small
    ObjectType(('转角流动块', 'Corner Flow Block'), ('转角流动块', 'Corner Flow Block'), None, shot='cornerflowblock',
               points='caret', whole=True),
    ObjectType(('矩形', 'Rectangle'), ('矩形', 'Rectangle'), None, shot='rectangle'),
    ObjectType(('椭圆', 'Ellipse'), ('椭圆', 'Ellipse'), None),
    # the arc from 30 to 180 degrees: its top is on the line
    ObjectType(('弧线', 'Arc'), ('弧线', 'Arc'), None, None, (0.5, 0.0), 'arc'),
    # the line from the upper left to the lower right of its box
    ObjectType(('直线', 'Line'), ('直线', 'Line'), None, shot='line', slack=8),
    # the caret: its left leg runs through a quarter of the box's width; its
    # band's miter reaches higher over the apex
    ObjectType(('折线', 'Polyline'), ('折线', 'Polyline'), None, None, (0.25, 0.5), 'polyline', 'caret', 12),
    ObjectType(('多边形', 'Polygon'), ('多边形', 'Polygon'), None, shot='polygon', points='caret'),
    ObjectType(('正多边形', 'Regular Polygon'), ('正多边形', 'Regular Polygon'), None, shot='regularpolygon'),
    ObjectType(('表格', 'Table'), ('表格', 'Table'), None, shot='table'),
    ObjectType(('XY趋势图', 'XY Trend Chart'), ('XY趋势图', 'XY Trend Chart'), None),
    # the English toolbox keeps its caption's misspelling
    ObjectType(('XY曲线图', 'XY Curve Chart'), ('XY曲线图', 'XY Curve Chart'), None, shot='xycurvechart'),
    # the English toolbox writes its caption in lower case
    ObjectType(('数据群组显示', 'Datagroup display'), ('数据群组显示', 'Datagroup Display'), None, shot='datagroup'),
    ObjectType(('历史趋势图', 'Historical Trend'), None, NO_HISTORY),
    ObjectType(('历史数据显示表', 'Historical Data Table'), None, NO_HISTORY),
    ObjectType(('操作日志显示器', 'Operation Log'), ('操作日志显示器', 'Operation Log'), None),
    ObjectType(('报警显示表', 'Alarm Display Table'), ('报警显示表', 'Alarm Table'), None, shot='alarm_table'),
    ObjectType(('滚动报警条', 'Alarm Roll Bar'), ('滚动报警条', 'Alarm Roll Bar'), None, shot='alarm_roll_bar'),
    ObjectType(('历史报警显示表', 'Historical Alarm Table'), ('历史报警显示表', 'History Alarm Table'), None,
               shot='history_alarm_table'),
    ObjectType(('配方选择框', 'Recipe Select Box'), None, NO_RECIPE),
    ObjectType(('配方显示表', 'Recipe Display Table'), None, NO_RECIPE),
    ObjectType(('刀槽轨迹图', 'Locus Chart'), None, NO_RECIPE),
]

# Damaged inputs the fuzzing found, given to the editor as a user would, and
# the rows the output window must end with, each text a pair (Chinese,
# English) like TEXTS. Both hold a gradient whose stop count is 0x7fffffff.
REPRODUCERS = os.path.join(HERE, '..', 'fuzz', 'reproducers')
DAMAGED_PROJECT = os.path.join(REPRODUCERS, 'project_tq', 'taken', 'gradient-of-0x7fffffff-stops.tq')
DAMAGED_PROJECT_NAME = '触摸屏工程'
DAMAGED_PROJECT_FRAME = '001:主画面'
DAMAGED_CLIPBOARD = os.path.join(REPRODUCERS, 'clipboard', 'refused', 'gradient-of-0x7fffffff-stops')
CLIPBOARD_TYPE = 'vx/hmidata'       # the type the editor copies its objects under
UNREADABLE_RECORD = ('图元记录(类型号65556)无法读取，画面中其后的图元未能载入！',
                     'An object record (type 65556) cannot be read; the objects after it in the frame were not loaded!')
# the bit button whose record cannot be read begins at byte 61 of its frame's file
LEFT_OUT_RECORD = ('画面-001:主画面：文件第61字节起的图元(类型号65556)无法读取，未能载入！',
                   'Frame-001:主画面: the object (type 65556) from byte 61 of the file cannot be read and was '
                   'left out!')
DAMAGED_CLIPBOARD_ROWS = [
    UNREADABLE_RECORD,
    ('剪贴板中的图元数据无法读取，未粘贴任何图元！', 'The objects on the clipboard cannot be read, nothing was pasted!'),
]

# Every dialog the menus offer (but New Project, whose wizard the path
# starts with and whose cancelling closes the project), opened with an
# object selected and closed again with Escape. Each text a pair (Chinese,
# English) like TEXTS; `titles` the titles the window may take, the first
# when it opens; `visit` the name of a Scenario method that works in the
# window before it is closed.
MenuDialog = namedtuple('MenuDialog', 'menu item titles role visit')
FILE, EDIT, FRAME, HMI, SETTING, HELP = (('文件(F)', 'File(F)'), ('编辑(E)', 'Edit(E)'), ('画面(P)', 'Frame(P)'),
                                         ('HMI(H)', 'HMI(H)'), ('设置(S)', 'Setting(S)'), ('帮助(H)', 'Help(H)'))
UPLOAD_MODES = (('上传处理', 'Upload processing', '上传', 'Upload'),
                ('获取版本', 'Get version', '获取版本', 'Get version'),
                ('更新底层', 'Update the underlying', '更新底层', 'Update the underlying'),
                ('屏幕校准', 'Screen calibration', '屏幕校准', 'Screen calibration'))


def dialog(menu, item, *titles, role='dialog', visit=None):
    return MenuDialog(menu, item, tuple(zip(*titles)), role, visit)


MENU_DIALOGS = [
    dialog(FILE, ('打开工程', 'Open Project'), ('打开工程', 'Open Project')),
    dialog(FILE, ('工程另存为', 'Save as'), ('工程另存为', 'Save as')),
    dialog(EDIT, ('多重复制', 'Multiple Copy'), ('多重复制', 'Multiple Copy')),
    dialog(EDIT, ('属性设置', 'Attribute Setting'), ('位按钮', 'Bit Button')),
    dialog(EDIT, ('宏指令查找', 'Find Macro'), ('宏指令查找', 'Find Macro')),
    dialog(EDIT, ('宏指令列表', 'Macro List'), ('宏指令列表', 'Macro List')),
    dialog(EDIT, ('图库', 'Gallery'), ('图库列表', 'Picture Library')),
    dialog(FRAME, ('新建画面或窗口', 'New Frame or Window'), ('新建画面', 'New Frame')),
    dialog(FRAME, ('复制画面或窗口', 'Copy Frame or Window'), ('复制画面', 'Copy Frame')),
    dialog(FRAME, ('画面或窗口属性', 'Frame or Window Attribute'), ('画面属性', 'Frame Attribute')),
    # answered No by Escape: the frame stays
    dialog(FRAME, ('删除画面或窗口', 'Delete Frame or Window'), ('询问', 'Question'), role='alert'),
    dialog(FRAME, ('画面或窗口宏指令', 'Frame or Window Macro'), ('宏指令编辑 - 000:画面1', 'Macro Editor - 000:Frame 1')),
    dialog(HMI, ('制作U盘下载工程', 'Make U Disk Download Project'), ('U盘下载', 'Udisk Download')),
    dialog(HMI, ('在线仿真', 'Online Simulation'), ('在线仿真配置', 'Online Emulator Config')),
    dialog(HMI, ('下载', 'Download'), ('下载', 'Download')),
    dialog(HMI, ('上传', 'Upload'), *[(m[2], m[3]) for m in UPLOAD_MODES], visit='upload_modes'),
    dialog(SETTING, ('触摸屏配置', 'HMI Configuration'), ('触摸屏配置', 'HMI Configuration')),
    dialog(SETTING, ('工程保护', 'Project Protect'), ('工程保护', 'Project Protect')),
    dialog(SETTING, ('全局宏指令', 'Global Macro'), ('宏指令编辑 - 全局', 'Macro Editor - Global')),
    dialog(HELP, ('关于QNTouch', 'About QNTouch'), ('产品信息', 'Product Information')),
    # last: the address list's double-click shows its object's frame and
    # marks it in the project tree
    dialog(EDIT, ('地址查找', 'Find Address'), ('地址查找', 'Address Find'), visit='find_address'),
    dialog(EDIT, ('地址列表', 'Address List'), ('地址列表', 'Address List'), ('地址输入', 'Address Input'),
           visit='edit_listed_address'),
]

# Where objects go, in frame coordinates: a grid of cells, one object drawn
# in each, far enough apart that a copy pasted 10 to the right and down
# stays in its own cell.
CELL = (85, 60)
OBJECT_SIZE = (64, 40)
MARGIN = 10


def main():
    if len(sys.argv) not in (4, 5) or sys.argv[2] not in LANGUAGES:
        print(__doc__)
        return 2
    program, language, out_dir = sys.argv[1:4]
    receiver = sys.argv[4] if len(sys.argv) == 5 else None
    session = Session(program, out_dir)
    try:
        session.start_desktop()
        # loaded only now: the accessibility bus address is known
        import editor
        ui = editor.Editor(session, words(language))
        Scenario(ui, session, language, receiver).run()
    except Exception as error:
        report_failure(session, error)
        return 1
    finally:
        session.stop()
    print('%s: the user path passed' % language)
    return 0


def report_failure(session, error):
    print('FAILED: %s' % error)
    if not isinstance(error, (Failure, TimeoutError)):
        traceback.print_exc()
    picture = session.screenshot('failure')
    if picture:
        print('screenshot: %s' % picture)
    print('program log: %s' % session.log_path)


class Placed:
    """An object the scenario put into the frame, and what the status bar
    showed for it."""

    def __init__(self, caption, dialog, cell):
        self.caption = caption
        self.dialog = dialog
        self.cell = cell            # (left, top, right, bottom) drawn, frame coordinates
        self.fields = None          # (name, left, top, width, height) read back
        self.probe = self.inside(0.5, 0.5)   # where a click hits this object only
        self.shot = None            # the screenshot of its open dialog

    def inside(self, fx, fy):
        left, top, right, bottom = self.cell
        return left + (right - left) * fx, top + (bottom - top) * fy


class Scenario:
    def __init__(self, ui, session, language, receiver=None):
        self.ui = ui
        self.receiver = receiver
        self.session = session
        self.language = language
        self.index = LANGUAGES.index(language)   # of the texts in the tables
        self.placed = []
        self.started = time.monotonic()

    def step(self, text):
        print('%6.1fs  %s' % (time.monotonic() - self.started, text), flush=True)

    def run(self):
        ui = self.ui
        self.session.write_config(self.config())
        self.step('start QNTouch')
        ui.start()
        ui.expect_scope_selectors()
        self.step('new project through the wizard')
        project_file = ui.new_project(PROJECT)
        ui.calibrate_frame_view()
        self.step('connection settings from the project tree')
        ui.confirm_connection_settings()
        self.step('HMI configuration from the Setting menu')
        ui.confirm_hmi_configuration()

        self.step('object types on offer')
        entries = ui.toolbox_entries()
        self.check_offer(entries)
        self.place_all(entries)
        self.open_dialogs()
        self.protect_csv_export()
        self.open_menu_dialogs()
        self.copy_paste_undo_redo()
        self.copy_and_delete_frame()
        self.step('a new frame from the project tree')
        ui.new_frame_from_tree()
        self.step('the alarm list from the project tree')
        ui.alarm_list_from_tree()
        self.step('a recipe from the project tree')
        ui.new_recipe_from_tree('Dough')
        self.session.screenshot(os.path.join('dialogs', 'recipe-tree'))
        ui.open_first_frame()
        self.recipe_select_box()
        self.history_table(entries)

        self.step('save')
        ui.save_project()
        if not os.path.exists(project_file):
            raise Failure('saving wrote no project file %s' % project_file)
        self.step('close the project')
        # with an object selected, whose name, place and size the status bar
        # shows until the project closes
        last = self.placed[-1]
        ui.expect_selected(last.probe, last.fields, 'before closing the project')
        ui.close_project(PROJECT)
        self.open_damaged_project()
        self.step('open it again')
        ui.open_project(project_file, PROJECT)
        ui.open_first_frame()
        self.paste_damaged_clipboard()
        self.find_again()
        if self.receiver:
            self.download()
        self.step('exit')
        ui.exit()

    def download(self):
        """The project sent to a panel (the receiver program) over Ethernet."""
        self.step('download to a panel over Ethernet')
        with socket.socket() as probe:
            probe.bind(('127.0.0.1', 0))
            port = probe.getsockname()[1]
        panel = self.session.start_panel_receiver(self.receiver, port)
        shown = self.ui.download_over_ethernet(port)
        installed = os.path.join(panel, 'RunTime', 'ParamNewV109', 'Parameter')
        if not os.path.exists(installed):
            raise Failure('the download was not installed on the panel (no %s); the dialog said: %s'
                          % (installed, shown))

    def config(self):
        """The Config.ini the editor ships, in this run's language."""
        with open(SHIPPED_CONFIG, encoding='utf-8') as f:
            shipped = f.read()
        config, count = re.subn(r'(?m)^CurLang=.*$', 'CurLang=' + self.language, shipped)
        if count != 1:
            raise Failure('%s has no CurLang key to set' % SHIPPED_CONFIG)
        return config

    # ------------------------------------------------------------ placing

    def known(self):
        """The rows of OBJECT_TYPES by their caption in this language."""
        return {row.caption[self.index]: row for row in OBJECT_TYPES}

    def check_offer(self, entries):
        """Every type known to be built must be on offer and enabled."""
        by_caption = {e.caption: e for e in entries}
        for caption, row in self.known().items():
            if row.dialog is None:
                continue
            entry = by_caption.get(caption)
            if entry is None:
                raise Failure('the toolbox offers no "%s"; it has: %s'
                              % (caption, ', '.join(e.caption for e in entries)))
            if not entry.enabled:
                raise Failure('the toolbox entry "%s" is disabled' % caption)

    def cells(self):
        width, height = self.ui.frame_size
        columns = (width - MARGIN) // CELL[0]
        rows = (height - MARGIN) // CELL[1]
        for r in range(rows):
            for c in range(columns):
                left = MARGIN + c * CELL[0]
                top = MARGIN + r * CELL[1]
                yield (left, top, left + OBJECT_SIZE[0], top + OBJECT_SIZE[1])

    def place_all(self, entries):
        known = self.known()
        cells = self.free_cells = self.cells()
        for entry in (e for e in entries if e.enabled):
            row = known.get(entry.caption)
            self.step('place "%s"' % entry.caption)
            if row is not None and row.refusal is not None:
                self.ui.expect_refusal(entry, row.refusal[self.index])
                print('  not placed: the project has nothing for it to show, as the editor said')
                continue
            cell = next(cells, None)
            if cell is None:
                raise Failure('the frame has no room left for "%s"' % entry.caption)
            fields = self.ui.place(entry, cell, row is not None and row.points)
            if fields is None:
                raise Failure('placing "%s", which the toolbox offers enabled, made no object' % entry.caption)
            item = Placed(entry.caption, row.dialog[self.index] if row else entry.caption, cell)
            item.ok_refusal = row.ok_refusal[self.index] if row and row.ok_refusal else None
            if row is not None and row.probe is not None:
                item.probe = item.inside(*row.probe)
            item.shot = os.path.join('dialogs', row.shot) if row is not None and row.shot else None
            item.fields = fields
            self.check_geometry(item, row.slack if row is not None else 3)
            if row is not None and row.whole and any(v != int(v) for v in fields[1:]):
                raise Failure('"%s" drawn on whole pixels has the box %s' % (entry.caption, fields[1:]))
            self.placed.append(item)

    def history_table(self, entries):
        """Once a history-data group is made from the project tree, the
        history data table the toolbox refused before is placed, and its
        dialog, which lists the group's item, is confirmed. Deleting the
        group from the project tree asks about the table and takes it away."""
        self.step('a history-data group from the project tree')
        self.ui.new_history_group_from_tree('Oven', 'HW100')
        table = self.place_bound(self.ui.words['history_table'], self.ui.words['history_table_dialog'],
                                 'history-table', 'a history-data group')
        self.step('delete the history-data group from the project tree')
        self.ui.delete_history_group_from_tree('Oven', [self.ui.words['history_table_name']])
        self.ui.expect_nothing_at(table.probe, 'after deleting the group it showed')

    def recipe_select_box(self):
        """With the recipe made from the project tree, the recipe selection
        box, the recipe display table and the locus chart the toolbox
        refused before are placed and their dialogs, which offer the recipe,
        are confirmed."""
        caption = self.ui.words['recipe_select']
        self.place_bound(caption, caption, 'recipe-select-box', 'a recipe')
        caption = self.ui.words['recipe_table']
        self.place_bound(caption, caption, 'recipe-display-table', 'a recipe')
        caption = self.ui.words['locus_chart']
        self.place_bound(caption, caption, 'locus-chart', 'a recipe')

    def place_bound(self, caption, dialog, shot, what):
        """Places the object of `caption` that shows project data (`what`)
        the project now has, and confirms its dialog titled `dialog`."""
        entry = next((e for e in self.ui.toolbox_entries() if e.caption == caption), None)
        if entry is None or not entry.enabled:
            raise Failure('the toolbox offers no "%s" once the project has %s' % (caption, what))
        cell = next(self.free_cells, None)
        if cell is None:
            raise Failure('the frame has no room left for "%s"' % caption)
        self.step('place "%s"' % caption)
        fields = self.ui.place(entry, cell)
        if fields is None:
            raise Failure('placing "%s" over %s made no object' % (caption, what))
        item = Placed(caption, dialog, cell)
        item.fields = fields
        self.check_geometry(item)
        self.step('property dialog of "%s"' % caption)
        self.ui.confirm_property_dialog(item.probe, item.dialog, shot=os.path.join('dialogs', shot))
        self.ui.expect_selected(item.probe, item.fields, 'after its property dialog')
        return item

    def check_geometry(self, item, slack=3):
        name, left, top, width, height = item.fields
        want_left, want_top = item.cell[0], item.cell[1]
        # the outline may widen the box by a pixel or two
        if abs(left - want_left) > slack or abs(top - want_top) > slack:
            raise Failure('"%s" drawn at %s landed at left %s, top %s' % (item.caption, item.cell[:2], left, top))
        if width < 2 or height < 2:
            raise Failure('"%s" drawn as %s has size %sx%s' % (item.caption, item.cell, width, height))

    def open_dialogs(self):
        for item in self.placed:
            self.step('property dialog of "%s"' % item.caption)
            self.ui.confirm_property_dialog(item.probe, item.dialog, item.ok_refusal, item.shot)
            # confirming unchanged properties keeps the object as it was
            self.ui.expect_selected(item.probe, item.fields, 'after its property dialog')

    def protect_csv_export(self):
        """The placed function button becomes a password-protected CSV
        export: there is no built-in password, so OK asks for one."""
        caption = FUNCTION_BUTTON[self.index]
        item = next(p for p in self.placed if p.caption == caption)
        self.step('a protected CSV export on "%s"' % caption)
        self.ui.protect_csv_export(item.probe, item.dialog, 'Ab12')
        self.ui.expect_selected(item.probe, item.fields, 'after protecting its export')

    # ------------------------------------------------------------ menus

    def open_menu_dialogs(self):
        """Every dialog of MENU_DIALOGS opened from its menu with the first
        object selected, seen (a screenshot each in the output folder's
        "dialogs") and closed; the project tree stays as it was."""
        ui = self.ui
        tree = ui.project_tree()
        os.makedirs(os.path.join(self.session.out_dir, 'dialogs'), exist_ok=True)
        ui.select(self.placed[0].probe)
        for number, entry in enumerate(MENU_DIALOGS):
            item = entry.item[self.index]
            self.step('menu %s > %s' % (entry.menu[self.index], item))
            titles = entry.titles[self.index]
            visit = getattr(self, entry.visit) if entry.visit else None

            def look(window, number=number, visit=visit):
                self.session.screenshot(os.path.join('dialogs', '%02d' % number))
                if visit is not None:
                    visit(window)
            ui.look_at_menu_dialog(entry.menu[self.index], item, titles, entry.role, look)
        shown = ui.project_tree()
        if shown != tree:
            raise Failure('the dialogs of the menus changed the project tree from %s to %s' % (tree, shown))

    def find_address(self, window):
        """A search for HW0 from the dialog's field: the output window lists
        the places that use it between its heading and its closing row."""
        import driver as d     # loaded once the accessibility bus is known
        d.click(d.find(window, 'text'))
        d.type_text('HW0')
        self.session.screenshot(os.path.join('dialogs', 'find-address'))
        d.key('Return')
        heading = ('查找地址 HW0...', 'Find Address HW0...')[self.index]
        closing = ('查找结束', 'Find End')[self.index]
        d.wait_for('the search to end', lambda: self.ui.output_rows()[-1:] == [closing])
        rows = self.ui.output_rows()
        if rows[0] != heading or len(rows) < 3:
            raise Failure('the address search wrote %s' % rows)
        self.session.screenshot(os.path.join('dialogs', 'found-addresses'))

    def edit_listed_address(self, window):
        """The list names each object's addresses by their roles (a trend
        chart's curve register by its number, an XY curve chart's points by
        their curve); a double-click on the first row's address opens the
        address input on it; cancelled there, the row shows what it showed."""
        import driver as d
        table = d.find(window, 'table')
        self.session.screenshot(os.path.join('dialogs', 'address-list'))
        uses = d.column_texts(table, 1)
        for role in (('-曲线1 读取地址', '-Curve1 reading address'),
                     ('-曲线1 X轴读取地址', '-Curve1 X-axis read address')):
            if not any(use.endswith(role[self.index]) for use in uses):
                raise Failure('no row of the address list ends with "%s": %s' % (role[self.index], uses))
        before = d.column_texts(table, 2)
        d.click(table.queryTable().getAccessibleAt(0, 2), double=True)
        title = ('地址输入', 'Address Input')[self.index]
        dialog = self.ui.wait_window(title)
        self.session.screenshot(os.path.join('dialogs', 'listed-address-input'))
        d.click(d.find(dialog, 'push button', ('取消', 'Cancel')[self.index]))
        d.wait_for('the address input to close', lambda: not any(w.name == title for w in self.ui.windows()))
        after = d.column_texts(table, 2)
        if after != before:
            raise Failure('a cancelled address input changed the address list from %s to %s' % (before, after))

    def upload_modes(self, window):
        """The upload dialog's four functions, each shown in turn."""
        import driver as d     # loaded once the accessibility bus is known
        for number, mode in enumerate(UPLOAD_MODES):
            d.click(d.find(window, None, mode[self.index]))
            d.wait_for('the upload dialog to show "%s"' % mode[2 + self.index],
                       lambda mode=mode: window.name == mode[2 + self.index])
            self.session.screenshot(os.path.join('dialogs', 'upload-%d' % number))

    # ------------------------------------------------------------ editing

    def copy_paste_undo_redo(self):
        ui = self.ui
        source = self.placed[0]
        self.step('copy and paste "%s"' % source.caption)
        ui.select(source.probe)
        ui.key('ctrl+c')
        ui.key('ctrl+v')
        name, left, top, width, height = source.fields
        pasted = Placed(source.caption, source.dialog, tuple(v + 10 for v in source.cell))
        pasted.fields = (name, left + 10, top + 10, width, height)
        # the copy comes selected, 10 to the right and down; from now on each
        # is clicked where the other does not cover it
        ui.wait_fields(pasted.fields, 'the pasted copy')
        source.probe = source.inside(0.2, 0.2)
        pasted.probe = pasted.inside(0.8, 0.8)
        ui.expect_selected(pasted.probe, pasted.fields, 'the pasted copy')

        self.step('undo the paste')
        ui.press_tool('undo')
        ui.expect_nothing_at(pasted.probe, 'after undoing the paste')
        self.step('redo the paste')
        ui.press_tool('redo')
        ui.expect_selected(pasted.probe, pasted.fields, 'after redoing the paste')
        self.placed.append(pasted)

    def copy_and_delete_frame(self):
        """The frame copied from the Frame menu gets its row in the project
        tree, named after the source; the Delete key on that row takes it
        away again after the question."""
        ui = self.ui
        self.step('copy the frame from the Frame menu')
        before = ui.project_tree()
        ui.copy_frame()
        added = [row for row in ui.project_tree() if row not in before]
        if len(added) != 1 or not added[0].endswith('_1'):
            raise Failure('copying the frame added the project-tree rows %s' % added)
        self.step('delete the copy with the Delete key in the project tree')
        ui.delete_tree_row(added[0])
        after = ui.project_tree()
        if after != before:
            raise Failure('after deleting the copy the project tree shows %s, not %s' % (after, before))

    # ------------------------------------------------------------ damaged inputs

    def texts(self, pairs):
        return [pair[self.index] for pair in pairs]

    def open_damaged_project(self):
        """A project with an object whose record cannot be read opens with
        the rest: the output window names the object left out, with its
        screen and the byte of the file where it began."""
        ui = self.ui
        self.step('open a project with an unreadable object')
        before = len(ui.output_rows())
        ui.open_project(self.session.copy_in(DAMAGED_PROJECT), DAMAGED_PROJECT_NAME)
        row = LEFT_OUT_RECORD[self.index]
        shown = ui.output_rows()[before:]
        if row not in shown:
            raise Failure('opening the project with an unreadable object showed %s, not "%s"' % (shown, row))
        self.step('close it')
        # the tree's root without a project reads as this project's name in
        # Chinese: its frame's row tells that it closed
        ui.close_project(DAMAGED_PROJECT_FRAME)

    def paste_damaged_clipboard(self):
        """Damaged objects on the clipboard are refused as a whole: the
        frame keeps its objects (find_again) and the project has no change
        to save or undo."""
        ui = self.ui
        self.step('paste a damaged clipboard')
        self.session.offer_clipboard(CLIPBOARD_TYPE, DAMAGED_CLIPBOARD)
        # a click into the frame gives it the keyboard
        ui.select(self.placed[0].probe)
        ui.settle_idle()
        self.expect_no_change('before the paste')
        before = len(ui.output_rows())
        ui.key('ctrl+v')
        ui.wait_output(self.texts(DAMAGED_CLIPBOARD_ROWS), 'pasting the damaged clipboard', since=before)
        ui.settle_idle()
        self.expect_no_change('after the refused paste')

    def expect_no_change(self, when):
        offered = [self.ui.words[w] for w in ('save_project', 'undo') if self.ui.tool_enabled(w)]
        if offered:
            raise Failure('%s the editor offers %s' % (when, ', '.join('"%s"' % w for w in offered)))

    def find_again(self):
        for item in self.placed:
            self.step('find "%s" again' % item.caption)
            self.ui.expect_selected(item.probe, item.fields, 'after opening the project again')


if __name__ == '__main__':
    sys.exit(main())
