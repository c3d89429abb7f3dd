#pragma once
#include "common/AddressTable.h"
#include "common/FaceFlashing.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "common/StateFace.h"
#include "common/TextMarking.h"
#include "StcImgList.h"

#include <QList>

// The stored properties of a function button, with their defaults.
struct FuncButtonData
{
    FuncButtonData();

    // The password the recipe CSV import and export of a new button start
    // with, and those of projects from before the buttons kept their own:
    // the editor setting Config.ini "Recipe/CsvPassword" (the user's file,
    // then the installed one), "907518" where neither has it.
    static QString DefaultCsvPassword();

    // ---- Basic ----
    StateFace face;                 // its background brush is the object's brush
    quint8 function = 0;            // FuncButton::Index
    quint8 switchLang = 0;          // the language the language switch goes to
    // ---- Marking ----
    TextMarking marking;
    // ---- Extend and Display ----
    ObjectConditions conditions;
    quint8 minPressTime = 0;        // units of 100 ms, 0..70
    // ---- Added later ----
    FaceFlashing flashing;          // modes 0 none, 1 text, 2 whole face, 3 background switch
    bool actOnPress = false;
    StcImgList imgList;
    // The recipe CSV functions. A protected import or export asks the
    // operator for its password on the panel.
    bool importProtected = false;
    QString importPassword;
    qint16 importMode = 0;          // 0 replace all recipe data, 1 append
    bool exportProtected = false;
    QString exportPassword;
    qint16 exportStartRatio = 0;
    qint16 exportRatioCount = 1;
    QString exportFileName = QStringLiteral("Recipe");   // without ".csv"
    quint8 exportNameMode = 0;      // 0 fixed name, 1 a number appended, 2 the time appended

    QList<StateFace*> Faces() { return {&face}; }
};

class FuncButtonDlg;

// The function button: runs one built-in function of the panel (login,
// language, backlight, restart, clock, sounds, history, saving, recipes,
// touch calibration, alarms, recipe CSV files) when it is touched.
class FuncButton : public ObjectClass<FuncButton, FuncButtonData>
{
public:
    enum { Type = ObjectTypeNumber::FuncButton };
    using Dialog = FuncButtonDlg;
    // Where the panel record takes the forms of its addresses.
    enum Slot { FlashingSlot };

    // The functions by their stored index (there is no 21).
    enum Index : quint8 {
        SwitchLanguage = 2,
        ScreenSaverTime = 4,
        RecipeGroup = 13,
        RecipeRatio = 14,
        EditRecipe = 24,
        ImportCsvRecipe = 25,
        ExportCsvRecipe = 26,
    };

    // What the panel does for one function, and since which panel version.
    struct Function
    {
        enum Payload : quint8 {
            None,
            Byte,           // int8 `argument`
            Word,           // int16 `argument`
            Language,       // int8 the language switched to
            NumericEntry,   // the keypad on local register `argument` up to `maximum`
            ImportCsv,
            ExportCsv,
        };
        quint8 index;
        const char* caption;    // the dialog's list entry, context "FuncButtonDlg"
        qint8 code;             // the panel's button function
        Payload payload;
        int argument;
        int maximum;            // NumericEntry: the keypad's maximum; -1 the recipe groups less one
        int since;              // the first panel version that has it
        bool onRelease;         // the trigger the dialog sets when the function is chosen
    };
    // The functions in the order the dialog lists them.
    static const QList<Function>& Functions();
    // The function of a stored index; null for one the list does not hold.
    static const Function* FindFunction(quint8 index);

    explicit FuncButton(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<FuncButtonData>& Addresses();
    // The project record after the type number, field by field.
    static const RecordLayout<FuncButton>& Record();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;

private:
    // The function code and its payload, the trigger where the target has it.
    void CompileFunction(QDataStream& s, const Function& function, const RecordContext& context) const;
};
