#pragma once
// The editor's one class of static helpers. It is a QObject only for its
// translation context "Utility" and is never instantiated. Each area keeps
// its implementation in its own Utility*.cpp file; the declarations are
// grouped here by area. A function is called only from the area that
// implements it and the areas above (the build's layer checks fail
// otherwise).
#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>

class QBrush;
class QComboBox;
class QPointF;
class QRectF;
class QThread;
class QWidget;
struct RecordContext;
struct StcAddr;
struct StcMacro;
struct StcMacroVar;

class Utility : public QObject
{
    Q_OBJECT
public:
    Utility() = delete;

    // ---- Output window and widget helpers (UtilityMessage.cpp) ----
    static void ShowMessage(const QString& text, int level);
    static void ClearMessages();
    static void SetBtnColor(QWidget* button, const QColor& colour);
    static QColor GetBtnColor(QWidget* button);
    static int AlignToIndex(int alignment);
    static int IndexToAlign(int index);

    // ---- Project versions (UtilityVersion.cpp) ----
    // The installed table's order of two versions: 1 a later, -1 earlier, 0
    // the same or either not in the table (`ok` false then). Readers ask
    // through their RecordContext (ProjectAtLeast, ProjectIs).
    static int CompareVersion(const QString& a, const QString& b, bool* ok = nullptr);
    // The version's ordinal in the installed table; 0 for a version it does not know.
    static uint VersionNumber(const QString& version);
    // Opens the installed version-ordering table (null path: the installed ProVersion.ini).
    static bool OpenVersionTable(const QString& path = QString());

    // ---- Fonts (UtilityFont.cpp) ----
    static QFont GetDefaultFont();
    static QFont GetFontSontiOrSimSun();
    static QFont SetFontSimSun16ToSonti16(const QFont& font);
    static void CheckFontLost(const QFont& font, const QString& objectNumber, const QString& typeName);
    // Refills g_InstalledFonts from the font database and g_FontSizeList with "5".."150".
    static void RefreshFontLists();
    // Whether `family` is in g_InstalledFonts, exactly and case-sensitively.
    // Loading a project asks once for every text style it reads: the answer
    // comes from a set kept for the list as it stands, not from a search.
    static bool FontInstalled(const QString& family);

    // ---- Threads and sizes (UtilityVersion.cpp) ----
    static void WaitThread(QThread* thread);
    static qint64 RoundUp(qint64 value, qint64 step);

    // ---- Save, load and build result texts (project/UtilityError.cpp) ----
    static QString GetErrorText(int code);

    // ---- Addresses (UtilityAddr.cpp) ----
    static StcAddr OffsetBitAddr(const StcAddr& addr, int n);

    // ---- Address text, parsing and checking (project/UtilityAddrText.cpp) ----
    // The connections are those of the open project (g_HMI); without an open
    // project only panel-memory texts can be shown, and nothing parses.
    // `dataTypes` describes the value a word field stores: data-type code
    // (EnumDataType) and, for a string, its length in characters, or for a
    // number the count of values that follow one another (a pie's slices).
    static QString GetAddrText(const StcAddr& addr);
    static QString GetAddrShortText(const StcAddr& addr);
    // Sets connection, station, register name and address text of `out` on
    // success; never its word flag or HW flag. A failure leaves `out` alone
    // and appends the problem to `error` (two device rules replace it).
    static bool ParseAddrText(bool wordField, const QString& text, StcAddr& out, QString& error,
                              const QList<ushort>* dataTypes = nullptr);
    static bool ParseCtrlAddrText(bool wordField, const QString& text, StcAddr& out, QString& error);
    // connection[:station]/register/address[/anything, which sets the HW flag]
    static bool ParseCsvAddr(const QString& csvText, StcAddr& out, const QList<ushort>* dataTypes = nullptr);
    // The form ParseCsvAddr reads: connection:station/register/address, and
    // "/1" when the HW flag is set ("1:2/D/100", "0:2/HW/10").
    static QString GetCsvAddrText(const StcAddr& addr);
    // Whether the address n units after `first` is still in its register's
    // range; `lastText` gets that address. Mode picks the warning (0 multi-copy,
    // 1 macro variables, 2 alarm items, 3 history-data items, other: none).
    static bool CheckAddrRange(const StcAddr& first, uint n, QString& lastText, int mode);
    // The word address `n` registers after `addr`, counted in its register's
    // own radix (decimal, octal or hexadecimal); a register the connection
    // does not know counts in decimal (OffsetBitAddr).
    static StcAddr OffsetWordAddr(const StcAddr& addr, int n);

    // ---- Panel register triples and object conditions (UtilityRegTriple.cpp) ----
    // The panel form of an address. The attribute word holds the bit number
    // (bits 0-3), the area (7-9: 0 panel memory, 1 PLC image, 2 recipe memory,
    // 3 control bits), the number base (10-12: 0 binary, 1 octal, 2 decimal,
    // 3 hexadecimal, 4 BCD) and the value class (13-15). `dataType` is an
    // EnumDataType code; `radix` is 2, 8, 10, 16 or 9 for BCD.
    static quint16 MakeAttrWord(quint8 dataType, int radix, const StcAddr& addr);
    // Computes the triple in place. Device triples (connections 1 to 3) keep
    // the bit number, address and send code that the communication-file
    // collection stored; only their area, base and value class are refreshed.
    static void MakeRegTriple(quint8 dataType, int radix, const StcAddr& addr, struct StcRegTriple& triple);
    // The number base of a value register of the data type: 9 (BCD) for the
    // BCD types, 10 for every other.
    static int GetDataRadix(quint8 dataType);
    // Panel-memory word number of a connection-0 address.
    static quint16 GetInnerRegNo(const StcAddr& addr);
    // "address, send code, attribute word" of a macro variable's register, as
    // the generated macro source passes them; stores the triple in `var`.
    static QString GetMacroVarArgs(struct StcMacroVar& var);
    // The condition and notification blocks of the panel's object records.
    // They store the recomputed triple into the record they write.
    static void CompileExDisplayFnc(class QDataStream& s, struct StcCtrlBit& bit, const struct StcCtrlLevel& level);
    static void CompileExTouchFnc(class QDataStream& s, struct StcCtrlBit& bit, const struct StcCtrlLevel& level,
                                  quint8 drawBanPicture, quint8 changeLevel);
    static void CompileExInform(class QDataStream& s, struct StcInformBit& bit, struct StcInformWord& word);
    // The form the number and text input buttons hand to the panel's keyboard.
    static void CompileExInformVariant(class QDataStream& s, struct StcInformBit& bit, struct StcInformWord& word);

    // ---- Data types, number formats, alarm types, levels (UtilityDataType.cpp) ----
    // Codes are EnumDataType, EnumShowFormat and EnumAlarmType (DataTypes.h).
    // Names follow the interface language; the reverse lookups of data types,
    // formats and alarm types accept the Chinese and the English name.
    static QString GetDataTypeName(quint8 code);
    static int GetDataType(const QString& name);
    static QString GetShowFormatName(quint8 code);
    static int GetShowFormat(const QString& name);
    static bool GetDefaultShowFormat(quint8 dataType, quint8& format);
    static bool AdjustDigits(quint8 dataType, quint16& totalDigits, quint16& fractionDigits);
    static int GetRegCount(quint8 dataType);
    static int GetByteCount(quint8 dataType);
    static bool CheckDataRange(quint8 dataType, const QString& value, QString& rangeText);
    // [maximum, minimum] of the type as texts
    static QStringList GetDataTypeRange(quint8 dataType);
    // A new validator owned by the caller; the name is in the interface language.
    static class MyDoubleValidator* GetValidator(const QString& dataTypeName);
    static QString MakeMacroVarDecl(quint8 dataType, const QString& name);
    static QString GetAlarmTypeName(quint8 code);
    static int GetAlarmType(const QString& name);
    static QString GetUserLevelName(quint8 level);
    static int GetUserLevel(const QString& name);
    static QString GetAccessText(quint8 mode);
    // Serial-port parity values (QSerialPort::Parity) and their stored texts.
    static QString GetParityText(int parity);
    static int GetParity(const QString& name);

    // ---- Drawing, value and widget helpers (UtilityDraw.cpp) ----
    // Fill-style, line-style and line-end combo boxes of the property dialogs.
    static void InitBrushCombo(QComboBox* combo);
    // The line styles 0 (none) to 5, then, with `boldEntries`, the three
    // bold lines.
    static void InitPenCombo(QComboBox* combo, bool boldEntries = true);
    static void InitArrowCombo(QComboBox* combo);
    // Turns fill style 0..25 into a brush over the rectangle (x, y, w, h); the
    // brush's colour is the first colour. The result is also left in `brush`.
    static QBrush GetBrush(double x, double y, double w, double h, QBrush& brush, const QColor& color2,
                           quint8 style);
    // The inner rectangle of a button or lamp face (style 0..19) that holds its text.
    static QRectF GetTextRect(double x, double y, double w, double h, quint8 style);
    static void BoundPoint(QPointF& point, double x, double y, double w, double h);
    static quint8 PackFlags(bool a, bool b, bool c);
    static quint64 ToBcd(quint64 value);
    // Register words of a value of data type `dataType` (an EnumDataType code);
    // empty when the text is not a number of the type or lies outside its range.
    static QList<quint16> ValueToWords(int dataType, const QString& value, int maxBytes, int decimals);
    static bool IsValidName(const QString& name);
    static void AdjustChildrenSize(QWidget* widget);
    // Widens a combo box placed by hand to its longest entry where its row
    // leaves room (AdjustChildrenSize does so for every one; a dialog that
    // fills a box anew calls it after).
    static void FitComboWidth(QComboBox* combo);
    // (UtilityDrawFiles.cpp)
    static bool CopyDir(const QString& source, const QString& target, bool overwrite);
    static qint64 GetDirSize(const QString& dir);
    // The SHA-256 digest of the file in hex; empty when there is no such
    // file or it cannot be read (an empty path is none).
    static QString GetFileHash(const QString& path);

    // ---- Device catalogue (comm/UtilityDeviceCatalogue.cpp) ----
    // Replace the items of the box by the firms of a port (1 COM1, 2 COM2,
    // 3 Ethernet; any other port: none) or by the models of a firm text.
    static void InitFirmList(QComboBox* combo, quint8 port);
    static void InitModelList(QComboBox* combo, const QString& firm);

    // ---- Command line (main/UtilityCommandLine.cpp) ----
    // Sets g_StartUpPrjPath to the first argument after the program path that
    // names an existing ".tq" file (suffix in any letter case), or "". Every
    // other argument before it but "SkipBackupRecover" is reported in its own
    // error box; arguments after it are not looked at.
    static void ParseCommandLine(QStringList arguments);

    // ---- Panel model and orientation change (scene/UtilityScreenSize.cpp) ----
    // Applies a panel model and an orientation to the open project: stores the
    // model's screen size in the panel parameters, sizes the editing view and
    // fits every frame, pop-up window and system window to it. A model change
    // moves and resizes the objects in proportion; an orientation change
    // (orientationChanged) scales nothing and pushes objects that stick out
    // back inside. The model and orientation fields are the caller's to store.
    // Clears g_NewPrjFlag and g_OlderPrjOpened.
    static void ChangeScreenSize(const QString& model, bool vertical, bool orientationChanged);
    // The screen size of a model of g_PanelModels, width and height swapped
    // when vertical; false (nothing set) for a model the table lacks.
    static bool GetModelScreenSize(const QString& model, bool vertical, int& width, int& height);

    // ---- Conditions, notifications and curve pens (UtilityCondition.cpp) ----

    // ---- Project languages (UtilityLanguage.cpp) ----

    // ---- Alarm CSV value check (UtilityCsv.cpp) ----
    // Checks the fixed value, lower and upper limit (`values`, in that order) of
    // one imported alarm row against its data type and alarm type (EnumDataType,
    // EnumAlarmType) and empties the ones the alarm type does not use.
    static bool CheckAlarmCsvValues(quint8 dataType, quint8 alarmType, QStringList& values);

    // ---- Text styles and picture references (UtilityTextStyle.cpp) ----
    // Fills g_FontNames with the pairs [Chinese name, family] of the Chinese fonts.
    static void InitFontNames();
    // The family a stored font uses: itself when installed, else the other
    // name of the first g_FontNames pair holding it (installed or not), else itself.
    static QString ReplaceLostFontFamily(const QString& family);

    // ---- Pictures (UtilityPicture.cpp; SelectPicFile, ImportPicFile and
    //      CopyPicToProject, which need the open project, in
    //      project/UtilityProjectPictures.cpp) ----
    // Picture paths are files of the work picture folders (g_ExtPiclibDir for
    // imported pictures, g_CustomlibDir for custom-library pictures) or
    // resources of the system library (":..."), stored scrambled.
    // Asks for a picture file, checks it and copies it once into the imported
    // pictures (a file with the same contents is reused). Unless `gif`, the
    // group becomes this one picture. Returns the copy's path, or "".
    static QString SelectPicFile(struct StcImgList* group, QWidget* parent, bool gif);
    // Copies a checked picture file once into the imported pictures (a file
    // with the same contents there is reused); the copy's path, or "" when
    // the copy fails (the user is told).
    static QString ImportPicFile(const QString& chosen, QWidget* parent);
    // How CopyPicOnce placed a picture.
    enum PicCopyOutcome { PicReused, PicCopied, PicCopyFailed };
    // The first file of the folder, in name order and links left out, with
    // the contents of `file`; "" when there is none or `file` cannot be read.
    static QString FindSamePic(const QString& folder, const QString& file);
    // The folder's file with the contents of `file` (FindSamePic), or a new
    // copy named <prefix><n>, plus "." and the file's suffix when it has one.
    // n is the smallest from 0 that is not in `takenNames` (exact match) or,
    // without that list, the one GetUniqueFileName gives. The folder is made
    // when missing. A failed copy still gives the copy's path; "" only when
    // there is no folder. `outcome` tells which of these happened.
    static QString CopyPicOnce(const QString& file, const QString& folder, const QString& prefix,
                               const QStringList* takenNames = nullptr, PicCopyOutcome* outcome = nullptr);
    // True when the file can be used as a picture; otherwise says why.
    static bool CheckPicValid(const QString& path, QWidget* parent);
    // baseName + the smallest n from 0 that no entry of the directory has as
    // its base name (up to the first "."), compared without regard to case.
    static QString GetUniqueFileName(const QString& dir, const QString& baseName);
    // The current project's path of a picture path read from a project file,
    // or "" when the picture is not there (and cannot be made from a file of
    // the project's own folders).
    // Projects before V105 (by the context) kept pictures in other formats.
    static QString LoadPicPath(const QString& storedPath, bool external, const RecordContext& context);
    // Copies a picture of the work picture folders into the project folder
    // that the project file zips; false when that copy fails or the picture
    // lies elsewhere.
    static bool CopyPicToProject(const QString& path);
    // Makes the build's copy of a picture for an object of at most width x
    // height; a picture that cannot be copied is reported as a build error.
    static void MakeRunTimePic(const QString& path, int width, int height);
    // The path of the picture's build copy on the panel, or "".
    static QString GetRunTimePicPath(const QString& path);
    // The picture file restored from the system library's stored form, or an
    // empty array.
    static QByteArray ReadEncryptPic(const QString& path);
    // Draws the picture centred in the rectangle, keeping its proportions.
    static void DrawPic(class QPainter* painter, const QRectF& rect, const QString& path, bool svg);
    static class QImage GetImage(struct StcImage& image);
    // True when the file is a picture of exactly width x height.
    static bool CheckImageSize(const QString& path, int width, int height);
    // True when a file can be created in the directory.
    static bool CheckPathIsAvailable(const QString& dir);

    // ---- Macro syntax check (UtilityMacro.cpp) ----
    // Compiles one macro's source with the host compiler and the installed
    // macro header. True when the compiler wrote nothing to its error output;
    // `result` then holds the pass text, otherwise the fail text and the
    // compiler's messages. The caller holds g_MacroMutex: all checks share
    // the files of the macro folder.
    static bool CheckMacroSyntax(const QString& source, QString& result);

    // ---- Macro check result (macro/UtilityCheckResult.cpp) ----
    // Empties the table and shows the result of CheckMacroSyntax in its
    // first column, one row per line, with the checked file's path taken out
    // of the compiler's messages ("12:5: error: ...").
    static void ShowCheckResult(class QTableWidget* table, const QString& result);

    // ---- Macro library source (macro/UtilityMacroSource.cpp) ----
    // The texts of "macro.cpp" (HMI::WriteMacroSource). Each macro becomes
    // one class with one object in namespace UserMacro, named by the set
    // prefix ("global_1000", "frame_<position>", "ppform_<position>"), its
    // name and its number. The builders work on copies: the project stays
    // as it is.
    // An initialisation or close macro: runs once when called.
    static QString MakeMacroClass(StcMacro macro, const QString& setPrefix);
    // A timer macro: runs when its interval of 20 ms ticks has passed.
    static QString MakeTimeMacroClass(StcMacro macro, const QString& setPrefix);
    // A bit-trigger macro: runs on its bit's state or edge.
    static QString MakeBitTriggerMacroClass(StcMacro macro, const QString& setPrefix);
    // The dispatch functions of the library and the user-defined serial
    // protocols, from the open project's macro sets (g_HMI, its frames and
    // pop-up windows by list position).
    static QString MakeMacroLenFunc();
    static QString MakeSwitchMacroCode();
    static QString MakeRunMacroCode();
    static QString MakeUserProtocolCode();
    // The declaration lines and the code of a macro's source as the macro
    // editor frames it, each line followed by "\n".
    static void SplitMacroText(const QString& source, QString& declarations, QString& body);
    // "name = (*pRu16)(address, send code, attribute word);\n" and
    // "(*pWu16)(address, send code, attribute word, name);\n", the functions
    // by the variable's data type; empty for a type a macro variable cannot have.
    static QString MakeVarReadCode(StcMacroVar var);
    static QString MakeVarWriteCode(StcMacroVar var);

    // ---- Macro library build (macro/UtilityMacroLib.cpp) ----
    // Compiles the macro folder's X86Output/macro.cpp with the system's
    // compiler into the emulator's library and A8Output/macro.cpp with the
    // ARM cross compiler into the panel's A8Output/libMacro.so, each as a
    // shared library with the installed macro headers. A library is replaced
    // only by a complete new one. True when both compilers succeeded (their
    // exit status); `result` holds their messages, and on failure which
    // library failed.
    static bool BuildMacroLib(QString& result);
    // The emulator's library in the macro folder (X86Output), named as the
    // host system loads libraries.
    static QString HostMacroLibPath();
    // The panel's library in the macro folder (A8Output/libMacro.so).
    static QString PanelMacroLibPath();

    // ---- Object names, stacking and property swap (scene/UtilityShape.cpp) ----
    // The type's abbreviation followed by the object number in at least 4
    // digits (BBtn0001); "" for a type without an abbreviation.
    static QString GetShapeName(int type, quint16 number);
    // Copies the properties of items[1] (redo 1) or items[2] (redo 0) into
    // items[0] with the type's registered copy operation. Types without one,
    // and lists that are not three objects of one type, change nothing.
    static void ApplyShapeProperty(const QList<class QGraphicsItem*>& items, int redo);
    // Not null, not a resize handle and not a member of a group.
    static bool IsTopLevelShape(const class QGraphicsItem* item);
    // How many top-level objects overlapping the item lie above it (0 when
    // no frame scene is shown in the editing area).
    static int GetOverlapIndex(class QGraphicsItem* item);
    // Moves the item down until `n` overlapping top-level objects lie above it.
    static void MoveItemBackward(class QGraphicsItem* item, int n);
    // "012:Main": the user number of the frame at a position of the frame list
    // and its name; "" while the project has no frame.
    static QString GetFrameText(int position);
    // The same for the pop-up window at a position of the pop-up window list.
    static QString GetPopupWindowText(int position);
    // Renders the frame (isFrame) or pop-up window at a list position into the
    // picture file named by `path`; on failure `path` becomes "".
    static void SaveFrameImage(int position, bool isFrame, QString& path);
};
