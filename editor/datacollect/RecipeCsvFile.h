#pragma once
#include "MultiLang.h"
#include "StcRecipePart.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

// The recipe CSV file of the recipe dialog: the signature "RecipePart2"
// (the older "RecipePart", without the digit columns, is read too), a
// header of the fixed column titles (Chinese or English) followed by the
// ratio names of all six languages, then a row per component: its number
// from 1, six names, the address in its CSV form, the data type, the
// display type, total and fraction digits, and a value per ratio. The
// cells are quoted by the CSV helpers (Utility1::WriteCsv, ReadCsv).
class RecipeCsvFile
{
    Q_DECLARE_TR_FUNCTIONS(RecipeDataDlg)

public:
    static constexpr const char* Signature = "RecipePart2";
    static constexpr const char* OldSignature = "RecipePart";
    // At most this many components are read from one file.
    static constexpr int MaxReadParts = 65528;

    RecipeCsvFile() = delete;

    // The rows of a recipe of `ratioCount` ratios with these names and
    // components; the fixed texts in the interface language.
    static QList<QStringList> Rows(int ratioCount, const QStringList (&ratioNames)[MultiLang::MaxLangCount],
                                   const QList<StcRecipePart>& parts);

    // What a file gives.
    struct Import
    {
        enum Result {
            NotRecipe,     // no signature: nothing changes
            BadHeader,     // the header is missing or wrong: nothing changes
            PartRefused,   // the components before the refused row were read
            Read,
        };
        Result result = NotRecipe;
        int ratioCount = 1;
        QStringList ratioNames[MultiLang::MaxLangCount];
        QList<StcRecipePart> parts;
        int refusedNumber = 0;   // the sequence number of the refused row
        int droppedRows = 0;     // rows with cells after the last one read
    };
    // Reads the rows of a file. The components' addresses are checked
    // against the project's connections and the component rules.
    static Import Read(const QList<QStringList>& rows);

    // One component row of a file of `version` (0 or 2) and `ratioCount`
    // ratios into `part` (which holds the defaults); false when it is too
    // short, holds a filled cell after its values, or its address, data type
    // or digits are refused.
    static bool ParsePartRow(const QStringList& cells, int version, int ratioCount, StcRecipePart& part);

    // The ratio count of a file whose header passed and whose ratio values
    // start at cell `firstValue`.
    static int RatioCount(const QList<QStringList>& rows, int firstValue);

    // The message a read ends with.
    static QString Message(const Import& import);
};
