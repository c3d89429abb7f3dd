#pragma once
// The project a user makes first: one frame with a bit button that toggles
// coil 0, a word button whose keyboard sets holding register 100 and a frame
// button that shows frame 1; below them a number display, a number input
// and a three-state lamp on holding register 100 and a bit lamp on coil 0;
// below them a text label that blinks while coil 0 is set, and the time
// (with seconds), date and weekday displays of the panel's clock; in the
// last row a multi-state picture and a message display of three states on
// holding register 100, a GIF picture that plays while coil 0 is set and
// a scrolling text; a function button that switches to the project's
// second language (its text "中文", then "English"), and a
// multi-function button whose one touch sets coil 1, writes 1234 to
// holding register 101 and shows frame 1; at the right a meter of holding
// register 100 over 0 to 10 and a pie chart of holding registers 100 to 103,
// and below the pie a bar graph of holding register 100 over 0 to 10;
// in the bottom row a slider on holding register 100, a stepping button of
// three states on register 101 and a radio button of three cells on
// register 102; a rectangle between the scrolling text and the bar graph,
// shown while coil 3 is set; between the recipe selection box and the
// drop-down box a flow block that runs while coil 3 is set;
// a recipe of two ratios whose three components are holding registers 200
// to 202 (ratio 0: 11, 12, 13; ratio 1: 21, 22, 23);
// all on one Modbus device (station 1): a TCP
// server at 127.0.0.1 on connection 3, or an RTU slave on COM1
// (connection 1, RS485, 115200 baud, 8 data bits, no parity); frame 1
// holds a trend chart of holding register 100 and an XY trend chart of
// holding registers 100 (X) and 101 (Y), both sampled every 200 ms, and
// below them a history data table of the group that samples holding
// register 100 every second and an operation log table, holding register
// 100 being a log variable and the user "Operator" logged in from the start,
// and a 60 x 30 dynamic rectangle whose top-left corner follows holding
// registers 100 (X) and 101 (Y), and a 40 x 30 graphics move watching
// holding register 100 whose X follows holding register 101, and a 30 x 20
// animation on a track of three points (40, 260), (100, 260), (160, 260)
// whose point holding register 101 selects, and over the XY trend chart's
// lower right an XY curve chart of two points, holding registers 111 to 114
// (X and Y side by side), drawn when holding register 110 is 1; a bit
// alarm on coil 2 and a word alarm on holding register 100 above 500,
// which frame 3 shows in a current alarm table, an alarm roll bar and a
// history alarm table, below the data group three function buttons that
// acknowledge and delete the alarms selected in the history alarm table
// and clear the alarm history, and beside them a data-group display of three
// bars of two values, holding registers 100 to 105, sampled while coil 4
// is set (which the panel then resets); beside the pie chart a drop-down box on holding
// register 100 of the options 0 "Off", 5 "Half" and 10 "Full"; below the
// number display a recipe selection box of the recipe; frame 2 holds a
// recipe display table of the recipe, below it a button that opens the
// panel's recipe editor and beside that a 300 x 150 locus chart of a
// second recipe, "Profile", of one ratio whose four components (top 30,
// length 50, depth 20, mark 0: one slot) are holding registers 210 to
// 213, its profile 89 high (holding register 120) and 279 wide (holding
// register 121) at one pixel per unit.
#include <QtGlobal>

class AlarmShowTable;
class BarChart;
class DataGroup;
class BasicRect;
class BitButton;
class BitLight;
class CharInput;
class FlowBlock;
class DateShow;
class HistoryAlarmTable;
class Frame;
class FrameButton;
class FuncButton;
class GIFImage;
class HMI;
class HistoryChart;
class HistoryDataTable;
class LogTable;
class MStateButton;
class MStateImage;
class MStateLight;
class MultiFuncButton;
class MeterShow;
class MessageDisplay;
class NumberInput;
class NumberShow;
class PieChart;
class RollAlarmBar;
class RollText;
class SingleButton;
class SliderSwitch;
class StepButton;
class TextLabel;
class TimeShow;
class WeekShow;
class WordButton;
class TrendChart;
class XYCurveChart;
class XYTrendChart;
class DynamicCircle;
class DynamicRectangle;
class GraphicsMove;
class AnimationShow;
class DropDownBox;
class LocusChart;
class RecipeSelectBox;
class RecipeShowTable;

struct EndToEndProject
{
    BitButton* bit = nullptr;
    WordButton* word = nullptr;
    FrameButton* frame = nullptr;
    NumberShow* number = nullptr;
    NumberInput* input = nullptr;
    BitLight* lamp = nullptr;
    MStateLight* states = nullptr;
    TextLabel* label = nullptr;
    TimeShow* time = nullptr;
    DateShow* date = nullptr;
    WeekShow* week = nullptr;
    FuncButton* language = nullptr;
    MultiFuncButton* steps = nullptr;
    MStateImage* pictures = nullptr;
    MessageDisplay* message = nullptr;
    GIFImage* gif = nullptr;
    RollText* roll = nullptr;
    HistoryDataTable* history = nullptr;
    LogTable* log = nullptr;
    MeterShow* meter = nullptr;
    PieChart* pie = nullptr;
    BarChart* bar = nullptr;
    SliderSwitch* slider = nullptr;
    StepButton* step = nullptr;
    SingleButton* radio = nullptr;
    TrendChart* trend = nullptr;
    XYTrendChart* xyTrend = nullptr;
    XYCurveChart* xyCurve = nullptr;
    DataGroup* dataGroup = nullptr;
    BasicRect* rect = nullptr;
    FlowBlock* flow = nullptr;
    DynamicRectangle* dynamicRect = nullptr;
    DynamicCircle* dynamicCircle = nullptr;
    AlarmShowTable* alarmTable = nullptr;
    RollAlarmBar* alarmBar = nullptr;
    HistoryAlarmTable* alarmHistory = nullptr;
    FuncButton* acknowledgeAlarms = nullptr;
    FuncButton* deleteAlarms = nullptr;
    FuncButton* clearAlarms = nullptr;
    GraphicsMove* graphicsMove = nullptr;
    AnimationShow* animation = nullptr;
    DropDownBox* dropDown = nullptr;
    RecipeSelectBox* recipeSelect = nullptr;
    RecipeShowTable* recipeTable = nullptr;
    LocusChart* locus = nullptr;
    FuncButton* editRecipe = nullptr;
    MStateButton* multiState = nullptr;
    HistoryChart* historyChart = nullptr;
    CharInput* textInput = nullptr;

    enum Link { Tcp, Rtu };

    // Fills the open project root; a TCP device listens on `port`, an RTU
    // slave talks at `baud`.
    void Make(HMI* root, Link link, quint16 port = 0, int baud = 115200);
    // Enables the project's one device, station 1: a Modbus TCP server at
    // 127.0.0.1 on `port` (connection 3), or a Modbus RTU slave on COM1 at
    // `baud` (connection 1, RS485, 8 data bits, no parity). Returns the
    // connection's number.
    static int SetUpDevice(HMI* root, Link link, quint16 port = 0, int baud = 115200);
    // Ties the panel to the device of `link` by the project's settings; the
    // panel starts on frame 1. The
    // panel writes the position of the frame shown, the language index and
    // the number of the user logged in into holding registers 300, 301 and
    // 302; register 303 picks the user, register 310 the frame (reset to
    // 0xFFFF once taken), coil 20 shows frame 2 (reset once taken), and
    // each rise of coil 21 has the panel write its time into registers 320
    // to 326 (BCD: year, month, day, hour, minute, second, weekday).
    static void LetTheDeviceControl(HMI* root, Link link);
    // How the clock synchronisation dialog is left: the direction, and the
    // period in seconds or, below 0, on each rise of coil 22.
    struct ClockChoice
    {
        bool fromDevice = true;
        int period = -1;
    };
    // The user opens the clock synchronisation dialog, has the panel read
    // its time from the device (holding registers 330 to 335, BCD: year,
    // month, day, hour, minute, second) or write it into the device
    // (holding registers 340 to 346, the weekday last) as `choice` says,
    // types the addresses, sets the period and presses OK; false, with the
    // dialog's refusal in `problem`, when the dialog does not take them.
    static bool SyncTheClockWithTheDevice(HMI* root, Link link, ClockChoice choice, QString& problem);
    // The panel flashes its frame in magenta (255, 0, 255) while an alarm
    // is active (the HMI configuration's "flash the frame on alarm").
    static void FlashOnAlarms(HMI* root);
    // The user turns the panel upright: the HMI configuration's display
    // direction on "vertical" and OK. False where the dialog refuses OK.
    static bool TurnUpright(HMI* root);
    // After Make: the trend chart gets a second curve, of holding register
    // 130 in 16-bit BCD, and the data group reads its registers as 16-bit
    // BCD.
    void ShowInBcd(Link link);
    // After Make: the trend chart gets a second curve, of holding registers
    // 230 and 231 as one 32-bit signed value, and its cursor line, whose
    // registers follow holding register 240 as its dialog derives them at
    // OK: the first curve's value into 240, the second's into 241 and 242.
    void WriteTheTrendCursor(Link link);
    // After Make: the trend chart runs over relative time and takes from
    // the device the width of its X axis in seconds (holding register 252)
    // and its Y range (250 the minimum, 251 the maximum); it samples only
    // when the device sets coil 30 and empties its curve when the device
    // sets coil 31, and resets each coil once it acted on it.
    void SteerTheTrendFromTheDevice(Link link);
    // After SteerTheTrendFromTheDevice: the trend chart's curve is the
    // panel's own word HW200 instead of the device's register, so that only
    // its coils come from the device.
    void SampleThePanelsOwnWord();
    // After Make: frame 2 gets, below the button that opens the recipe
    // editor, a multi-state button of three states on holding register 140
    // that steps it round 0, 1, 2 at each touch.
    void AddMultiStateButton(HMI* root, Link link);
    // After AddMultiStateButton: the button's register holds BCD digits,
    // its 17 states are typed on the keypad.
    void CountStatesInBcd();
    // After Make: alarms 2 to 10, one of every data type and condition the
    // alarm dialog offers, each made through that dialog as a user fills it
    // (two messages each, "<n> first" and "<n> second" in the two
    // languages): 2 while coil 60 is off; 3 while holding register 500
    // (16-bit unsigned) is 1234; 4 while 501 (16-bit signed) lies within
    // -100 and 100; 5 while 502 and 503 (32-bit unsigned, low word first)
    // lie outside 3000000000 and 4000000000; 6 while 504 and 505 (32-bit
    // signed) are -70000; 7 while 506 (16-bit BCD) lies within 1000 and
    // 1999; 8 while 507 and 508 (32-bit BCD) lie outside 0 and 12345678; 9
    // while 509 and 510 (float) lie within 1.25 and 2.5; 10 while 511
    // (16-bit unsigned) lies outside 10 and 20, its message showing holding
    // register 512 as "%(1)d.1". False when the dialog refused one.
    static bool AddAlarmsOfEveryKind(HMI* root, Link link);
    // After Make: the number input's keypad opens on the register's present
    // value.
    void OpenTheKeypadOnTheValue();
    // After Make: the number input takes a password: its entry and value
    // are shown masked.
    void HideTheEntry();
    // After Make: the number input's range is restricted through its
    // property dialog, to 10 to 100, or with fromRegisters to what holding
    // registers 700 (the maximum) and 701 (the minimum) hold. False when the
    // dialog refused it.
    bool RestrictTheEntryThroughItsDialog(Link link, bool fromRegisters);
    // After Make: frame 3's alarm roll bar and history alarm table set
    // through their property dialogs as a user fills them. The bar shows
    // alarm 1 alone, moving to the right 50 pixels a step. The history
    // table has fixed widths (raise time 150, clear time 120, message 100,
    // which the panel stretches to the table's right edge) and six rows;
    // it shows the raise time as "hh:mm:ss yyyy/MM/dd" and the clear time
    // as "hh:mm:ss yy/MM/dd", and the message column's title
    // "Meldung" in the second language. False when a dialog refused OK.
    bool SetTheAlarmDisplaysThroughTheirDialogs();
    // After Make: the next alarm (alarm 2 where no other was added), made
    // through the alarm dialog, while coil 7 is set: its text green, "Pump 7 stopped" in the first language and
    // "泵7停止" in the second, a touch on its row in a current alarm table
    // showing frame 2; and frame 19 "Current" (list position 4 where no
    // other frame was added) with three current alarm tables made through
    // their property dialog as a user fills them: at (20, 20) a 460 x 150
    // table of four rows in a blue border on a light orange background,
    // its title row white on teal, the times as "hh:mm:ss yyyy/MM/dd", the
    // titles "时间" and "消息" and rows of 20 pixels in the second language;
    // at (500, 20) a 280 x 150 table of two rows without the time/date
    // column; at (20, 200) a 500 x 200 table of three rows with fixed widths
    // (time/date 120, message 200, which the panel stretches to the table's
    // right edge), shown only while coil 6 is set. False when a dialog
    // refused OK.
    static bool AddCurrentAlarmTables(HMI* root, Link link);
    // After Make: frame 20 "Log" of operation-log tables set through their
    // property dialog: at (20, 20) a 500 x 180 table of four rows, fixed
    // widths 140, 90 and 150 (which the panel stretches to the table's
    // right edge), its own colours and the second language's titles
    // "Time", "User" and "Operation"; at (540, 20) a 240 x 180 table as the
    // dialog offers it, shown only while coil 8 is set; at (20, 220) a
    // 500 x 150 table of three rows shown only to grade 2. Beside them a bit
    // button switching coil 9, the log variable "Pump", and a login and a
    // logout button; the user Fitter (1357) has grade 2. False when a
    // dialog refused OK.
    static bool AddLogTablesThroughTheirDialog(HMI* root, Link link);
    // After Make: frame 2 gets, beside the multi-state button, a text input
    // of eight characters on holding registers 150 to 153.
    void AddTextInput(HMI* root, Link link);
    // After AddTextInput: the text input takes its text in Chinese on the
    // pinyin keyboard, as a password, in the default family at 30 pixels.
    void TypeInPinyin();
    // After Make: frame 4 holds five bit buttons as their property dialog
    // leaves them, on coils 40 to 44, four in a row from (50, 300), 160
    // apart, the fifth at (50, 380): a jog button whose press writes 1, one
    // whose press writes 0, a set button that acts on release, an alternate
    // button that acts only after a press of 0.5 s, and a set button that
    // asks for confirmation first, its box closing itself after 5 s; beside
    // them, at (210, 380), a multi-function button that jumps to frame 1
    // on its press and sets coil 45 on its release.
    void AddBitButtonChoices(HMI* root, Link link);
    // After Make: frame 7 of word buttons as their property dialog leaves
    // them, each writing its own holding register from 500 on, at
    // (50 + 160 * (i % 4), 300 + 80 * (i / 4)) for button i, with a number
    // display of register 500 + i above it at (50 + 160 * i, 100) for the
    // first four: adds 7 to register 500 (16-bit unsigned, at most 100),
    // subtracts 3 from register 501 (16-bit signed, at least -2), adds 5 to
    // register 502 (16-bit BCD, at most 1300), increases register 503 by 1
    // every 100 ms while held (16-bit unsigned, at most 3), sets registers
    // 504 and 505 to -5 (32-bit signed), registers 506 and 507 to 1.5
    // (32-bit float), and takes into register 508 a value typed on the
    // keypad with one decimal place, from -50 to 100 (16-bit signed).
    void AddWordButtonChoices(HMI* root, Link link);
    // After Make: pop-up windows 10 and 11, the second holding a frame
    // button at (20, 20) that closes it, system window 12 holding one that
    // closes it, and frame 8 of frame buttons: at (50, 300) one that opens
    // window 11, at (210, 300) one that opens the frame before it in the
    // frame list, at (50, 380) one that opens system window 12, at
    // (370, 300) and (530, 300) two
    // for grade 2 only that open frames 2 and 1, the first asking for a
    // login when the grade is missing; the project's user 2, "Fitter"
    // (password 1357), has grade 2, the operator logged in at start none.
    void AddFrameButtonChoices(HMI* root);
    // After Make: a second history-data group, "Chart", samples holding
    // register 160 (16-bit unsigned) and holding registers 161 and 162
    // (one 32-bit signed value) every second, and frame 5 holds a 600 x 300
    // history chart of its two items at (20, 20), the whole group's ten
    // minutes wide: bit i of holding register 165 shows curve i, holding
    // register 166 at 1 shows the period from the time in registers 167 to
    // 172 to the time in registers 173 to 178 (year, month, day, hour,
    // minute, second), and a touch on the plot puts its cursor line there
    // and writes the curves' values into holding register 180 and into
    // holding registers 181 and 182.
    void AddHistoryChart(HMI* root, Link link);
    // After Make: frame 6 (the fifth of the list without frames 4 and 5)
    // holds the faces that move or blink by their own settings: a 60 x 40
    // animation of three states (red, green, blue) on the track (100, 100),
    // (300, 100), (500, 100), one point every 0.2 s and back to the first
    // after the last, its state changing every 0.1 s, held until coil 50 is
    // seen set, which the panel then resets; the same animation on the
    // track (100, 200), (300, 200), (500, 200) standing on the point that
    // holding register 156 names, in the state of that point, held until
    // coil 54 is seen set (which the panel leaves); a 40 x 30 graphics move at
    // (20, 300) of three states (red, green, blue) whose 32-bit holding
    // registers 150 (state), 152 (X, 0 to 700) and 154 (Y, 200 to 400)
    // place it, state 1 switching its background to magenta while coil 51
    // is set; and at (600, 300) a 100 x 60 multi-state picture of two
    // pictures that coil 52 chooses, picture 1 blinking while coil 53 is
    // set; and the corner flow blocks of AddCornerFlowBlocks.
    void AddMovingFaces(HMI* root, Link link);
    // Four corner flow blocks on `frame` made through their property
    // dialog, with their corners at (20, 420), (210, 420), (400, 420) and
    // (590, 420): each drawn off the cells from there through (125, 3) and
    // (127, 47) further, so that its path is cut to 120 right and 40 down
    // in cells of the 20 pixels chosen; running while coil 55 is set, at
    // the speed holding register 158 gives; forwards, backwards, forwards
    // while coil 56 is set, forwards while coil 56 is clear (its direction
    // radio set to backwards).
    bool AddCornerFlowBlocks(HMI* root, Frame* frame, Link link);
    // After Make: frame 9 holds, at (100, 100), a 200 x 100 bit lamp on
    // coil 80 made through its property dialog as a user fills it: no
    // pictures, the texts "Halt" and "Run" in the first language and
    // "Stopp" and "Lauf" in the second, state 1's background switching to
    // its foreground colour while coil 120 is set, and the lamp shown only
    // while coil 82 is set. False when the dialog refused it.
    static bool AddLampThroughItsDialog(HMI* root, Link link);
    // After Make: frame 10 holds, each made through its property dialog as
    // a user fills it: at (50, 50) a 200 x 100 multi-state button of three
    // states that watches holding register 161 and steps the value of
    // holding register 160, which it writes, on press, looping round, its
    // states' texts "S0" to "S2" in the first language and "T0" to "T2" in
    // the second, state 1 without its picture; at (300, 50) a 200 x 100
    // multi-state button of holding register 162 that writes the constant
    // 2 on release once the operator confirms; at (50, 200) a 200 x 100
    // multi-state lamp of the unsigned 32-bit holding registers 170 and 171
    // whose states stand for the values 5, 70000 and 9; at (300, 200) a
    // 200 x 100 function button that switches to the second language on
    // release and then sets coil 90. False when a dialog refused its object.
    static bool AddStatesThroughTheirDialogs(HMI* root, Link link);
    // After Make: pop-up windows 30 "Low" and 31 "High" (list positions 0
    // and 1) and frame 18 "Switched" (position 4, after frames 0 to 3),
    // and the PLC control dialog filled as a user fills it: coil 40 OFF
    // opens window 31 and coil 40 ON closes it (no reset); coil 41 ON shows
    // frame 18 and is reset; holding register 340 names the window to open
    // (no reset), holding register 341 the frame to show (reset). False,
    // with the dialog's refusal in `problem`, when a dialog refused OK.
    static bool SwitchThroughThePlcControlDialog(HMI* root, Link link, QString& problem);
    // The PLC control dialog opened on the project and left with OK; false
    // when it refused.
    static bool AcceptThePlcControlDialog(HMI* root, QString& problem);
    // After Make: a history-data group "Batch" made through the group and
    // item dialogs as a user fills them: sampled when coil 84 is ON, which
    // the panel resets, 3 samples kept and then no more, coil 85 set when
    // a sample finds 3 x 67 % - 1 = 1 row; its items "Temp" (signed 32-bit,
    // holding registers 760 and 761, 2 decimals), "Flow" (float, 762 and
    // 763, 2 decimals) and, added as two at once, "Level" and "Level_1"
    // (unsigned 16-bit, 764 and 765, scaled by 0.5 plus 10, 1 decimal).
    // False, with the refusal in `problem`, when a dialog refused OK.
    static bool AddHistoryGroupThroughItsDialogs(HMI* root, Link link, QString& problem);
    // After Make: frame 13 holds, at (100, 100), a 120 x 60 multi-state
    // picture of holding register 720 whose six states show pictures
    // imported from files the function writes into `sources`: 0 a red
    // 400 x 200 PNG, 1 a green 40 x 20 BMP, 2 a blue 1000 x 800 JPEG, 3 a
    // yellow SVG, 4 a magenta PNG whose imported copy is then cut short, 5 a
    // cyan PNG whose imported copy is then removed. False when a picture
    // could not be written or imported.
    static bool AddImportedPictures(HMI* root, Link link, const QString& sources);
    // After Make: frame 12 holds, one under the other, text displays made
    // through their property dialog: five characters from holding register
    // 600, five with the bytes of each register swapped from 610, three
    // masked from 620, one from 630, and the longest text of 64 characters,
    // swapped, from 640. False when a dialog refused one.
    static bool AddTextShowsThroughTheirDialog(HMI* root, Link link);
    // After Make: frame 21 holds, one under the other at x 50, 300 x 80
    // message displays made through their property dialog as a user fills
    // them: at y 50 one of holding register 780 (16-bit) with three states,
    // "Idle", "Busy" and "Done" in the first language and "空闲", "运行"
    // and "完成" in the second, "Busy" blinking its text always and "Done"
    // switching its background while coil 132 is set; at y 200 one of coil
    // 130 (a bit) showing "Off" and "On"; at y 350 one of holding registers
    // 782 and 783 (unsigned 32-bit) with the three states "Zero", "One"
    // and "Two", "Two" scrolling to the left. False when a dialog refused
    // one.
    static bool AddMessagesThroughTheirDialog(HMI* root, Link link);
    // After Make: frame 22 (the fifth of the list without frames 4 to 21)
    // holds, each made through its property dialog (and the multi-function
    // buttons' steps through their step dialogs) as a user fills it, in the
    // top row 160 x 50 stepping buttons: at (20, 20) one of four states
    // numbered 0 to 3 on holding register 800, laid out from the right, its
    // states reading "A0" to "A3" in the first language and "B0" to "B3"
    // in the second, its current cell blinking while coil 611 is set; at
    // (200, 20) one of the unsigned 32-bit holding registers 802 and 803
    // whose custom states are 5, 70000 and 9, acting on release; at
    // (380, 20) one of five states of the powers of two on holding register
    // 804, laid out from the bottom; at (560, 20) one of the custom states
    // 65535, 0 and 300 on holding register 806 that sets coil 610 each time
    // it acts. In the second row, at y 120, 160 x 60 multi-function
    // buttons: at x 20 one of eight steps that sets coil 600, resets coil
    // 601, toggles coil 602, writes -5 into holding register 810 (16-bit
    // signed), 12345678 into 812 and 813 (32-bit BCD), 1.5 into 814 and 815
    // (float), 93 into 816 (16-bit BCD, on release) and -2147483648 into
    // 817 and 818 (32-bit signed); at x 200 one that holds coil 603 set and
    // coil 604 clear while pressed, writes 4294967295 into 820 and 821 and
    // 65535 into 822, and then shows the frame before it in the list; at
    // x 380 one that takes a 16-bit signed value typed on the keypad into
    // holding register 824 and sets coil 605; at x 560 one that takes a
    // 16-bit BCD value into holding register 825. In the third row, at
    // (20, 220), one that sets coil 606 and opens pop-up window 40 (the only
    // window: list position 0), at (200, 220) one that shows the start
    // frame, and, each taking a value typed on the keypad, at (380, 220)
    // one of holding registers 830 and 831 (float), at (560, 220) one of
    // 832 and 833 (32-bit unsigned), at (20, 320) one of 834 and 835
    // (32-bit BCD), at (200, 320) one of 836 and 837 (32-bit signed) and
    // at (380, 320) one of holding register 838 (16-bit unsigned) that then
    // shows frame 1. False when a dialog refused one.
    static bool AddSteppingThroughTheirDialogs(HMI* root, Link link);
    // After Make: frame 25 "Entries" of 135 x 55 objects made through their
    // property dialogs, five to a row from (20, 20), 155 apart and 75 rows
    // apart. Number inputs, each on holding registers of its own, read
    // where they write: 1000 (16-bit unsigned, two decimals, 0 to 10000,
    // setting holding register 1016 to 1 once entered),
    // 1001 (16-bit unsigned shown hexadecimal, the keypad opening on the
    // value), 1002 (16-bit signed scaled by 0.1, -100 to 100, on the
    // value), 1004 and 1005 (32-bit unsigned shown octal), 1006 and 1007
    // (32-bit signed, on the value), 1008 (16-bit BCD, on the value), 1010
    // and 1011 (32-bit BCD), 1012 and 1013 (float, two decimals, -50 to 50,
    // on the value), 1014 (16-bit unsigned, a password that sets coil 1000
    // once entered); text inputs on 1020 (8 characters), 1024 (5
    // characters, bytes swapped), 1028 (8 characters on the pinyin
    // keyboard) and 1032 (6 characters, a password); and a function button
    // that opens the date and time dialog. False when a dialog refused one.
    static bool AddEntriesThroughTheirDialogs(HMI* root, Link link);
    // After Make: frame 15, "Charts", holds a 380 x 260 trend chart at
    // (20, 20) and a 360 x 260 history chart at (420, 20), both made
    // through their property dialogs as a user fills them. The trend
    // chart samples every 0.5 s three curves over an absolute-time X axis
    // a minute wide (3 major marks, "hh:mm:ss" over "MM/dd/yy"): holding
    // register 190 (16-bit unsigned) drawn filled, solid 2 px, in the blue
    // (0, 0, 255) picked for it; holding registers 191 and 192 (32-bit
    // signed) dashed in its default red; holding register 193 (16-bit
    // signed) dotted in its default green (0, 169, 0); its Y axis runs
    // from -100 to 400 with 5 major and 1 minor marks, one decimal and the
    // unit "kg"; points are marked, both grids are drawn in the picked
    // (0, 128, 0), the scales in the picked (128, 0, 128), the axis area
    // at 128 of 255 opaque, with a scroll bar. The history chart shows
    // a history-data group of its own, "Looks", added after the project's
    // others, which samples every second holding register 195 (16-bit
    // unsigned), holding registers 196 and 197 (32-bit signed) and holding
    // register 198 (16-bit signed):
    // its curves are, in this order, the group's third, first and second
    // item, marked by points without lines, the first in the picked
    // orange (255, 128, 0); its time axis is two minutes wide, its Y axis
    // runs from -50 to 150 with 4 major marks, and its vertical grid is
    // drawn. False, with the dialog's refusal in `problem`, when a dialog
    // refused its settings.
    static bool AddChartsThroughTheirDialogs(HMI* root, Link link, QString& problem);
    // After Make: frame 23 "Bars" (the fifth of the list without frames 4
    // to 22) of bar graphs and meters made through
    // their property dialogs as a user fills them. In the top row, 100 x 160
    // bars from x 40, 140 apart: a framed bar of holding register 790
    // (16-bit unsigned) over 0 to 100 growing up, its limits 20 and 80 in
    // the dialog's limit colours; a bar of 791 (16-bit signed) over -50 to
    // 50 growing down, its scale on the right, filled by a vertical
    // gradient; a bar of 796 whose minimum and maximum are holding
    // registers 797 and 798 and whose limits are 799 and 800; an upright
    // tank (style 9) of 802 and 803 (32-bit unsigned) over 0 to 4000000000.
    // In the middle row, 200 x 80 bars: at (40, 200) one of 792 and 793
    // (32-bit signed) over -100000 to 100000 growing right, its scale on
    // top; at (280, 200) one of 794 and 795 (float) over 0 to 1.5 growing
    // left, its scale below with one decimal over 0 to 15. At y 300,
    // 160 x 160 meters from x 40, 200 apart: of 806 (16-bit unsigned)
    // over 0 to 100; of 807 (16-bit signed) over -100 to 100 as an
    // anticlockwise half dial; of 808 and 809 (float) over -1 to 1 as a
    // full dial. False when a dialog refused one.
    static bool AddBarsAndMetersThroughTheirDialogs(HMI* root, Link link);
    // After Make: frame 24, "Meters" (the fifth of the list without frames 4
    // to 23), holds sector diagrams, pie charts and
    // scales made through their property dialogs as a user fills them.
    // Three 180 x 180 sector diagrams at y 20: at x 20 one of holding
    // register 900 (16-bit unsigned) over 10 to 110 with its limit colours
    // on at 30 and 90, the part below in the picked blue (0, 0, 255); at
    // x 220 one of holding register 901 (16-bit signed) over -100 to 100,
    // counter-clockwise from 3 o'clock over 270 degrees, in the picked
    // orange (255, 128, 0), 5 major and 2 minor ticks numbered -100.0 to
    // 100.0 (-1000 to 1000 with one decimal); at x 420 one of holding
    // registers 902 and 903 (32-bit signed) over -100000 to 100000, a full
    // circle from 6 o'clock clockwise, without ticks; and a 120 x 120 one
    // at (600, 350) of holding registers 930 and 931 (float) over -1.5 to
    // 1.5, and an 80 x 80 one at (720, 360) of holding registers 932 and 933
    // (32-bit unsigned) over its whole span, both as made otherwise. Three
    // 160 x 160 pie
    // charts at y 240, slice 2 in the picked orange: at x 20 three slices
    // of holding registers 910 to 912 (16-bit), at x 200 four of 914 to 921
    // (32-bit), at x 380 five of 924 to 928 (16-bit). Scales: a 60 x 200
    // one at (620, 20) as it is made; a 200 x 60 one at (580, 280) with its
    // ticks upwards, its values growing to the left, 4 x 2 divisions
    // labelled 0.0 to 10.0 (one decimal), in the picked green (0, 128, 0);
    // an 80 x 200 one at (700, 20) with its ticks to the left, labelled
    // -50 to 50 at 10 pixels, shown and hidden by turns. False, with the
    // dialog's refusal in `problem`, when a dialog refused its settings.
    static bool AddMetersThroughTheirDialogs(HMI* root, Link link, QString& problem);
    // After Make: two global timer macros that run every 100 ms once the
    // device was polled. "Tally" has two variables it reads and writes:
    // holding register 400 ("Kept"), which its code leaves alone, and
    // holding register 401 ("Count"), which it counts up by one each run.
    // "Follow" writes holding register 10000 ("Source"), which it reads,
    // plus one into holding register 402 ("Next"), which it only writes.
    static void AddCountingMacro(HMI* root, Link link);
    // After Make: a global timer macro "Wide" of 32-bit variables that
    // writes holding registers 410-411 ("Src", unsigned) plus one into
    // 412-413 ("Big") and 414-415 ("In", float) times two into 416-417
    // ("Out"); it only reads the first of each pair and only writes the other.
    static void AddWideMacro(HMI* root, Link link);
    // After Make: two init macros of frame 1, run in this order when it
    // opens. "Bump" counts holding register 403 ("Count"), which it reads
    // and writes, up by one; "Open" writes 5 into holding register 405
    // ("Shown"), which it only writes.
    static void AddInitMacros(HMI* root, Link link);
};
