#pragma once
// The ratios of a recipe CSV file read against a recipe group: the file the
// recipe memory's CSV export writes, or one a spreadsheet saved in that
// form. GBK text, one line per ratio after a header of the group's element
// names in the first language; each line is trimmed and split at every
// comma (there is no quoting), field i holds element i's value, a missing
// or empty field stands for zero and fields past the element count are
// ignored. Nothing is taken unless the whole file converts.
#include <QByteArray>
#include <QList>
#include <QString>

struct StcRecipeParam;

class RecipeCsvImport
{
public:
    enum Outcome {
        Read,          // `words` holds `ratios` whole ratios
        ColumnCount,   // the header has another number of fields than the group has elements
        Names,         // a header field is not the element name at its place
        BadField,      // the field at `line`, `column` does not convert
        NoRatio,       // only a header: replacing would leave the group without a ratio
    };
    struct Result
    {
        Outcome outcome = Read;
        int line = 0;     // from 1, the header being line 1
        int column = 0;   // from 1
        int ratios = 0;
        QList<quint16> words;
    };

    RecipeCsvImport() = delete;

    // The file's ratios for `group`; `replacing` when they are to replace
    // the group's ratios rather than follow them.
    static Result Parse(const QByteArray& bytes, const StcRecipeParam& group, bool replacing);

    // One field as `dataType` (text of `textBytes` bytes) in `wordCount`
    // words, appended low word first; false when it does not convert.
    static bool AppendField(const QString& field, quint8 dataType, int textBytes, int wordCount,
                            QList<quint16>& words);
};
