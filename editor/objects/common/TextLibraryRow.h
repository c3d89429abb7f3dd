#pragma once
#include "DialogPage.h"

#include <QList>
#include <functional>
#include <QWidget>

class TextStyleRows;
struct StateFace;
struct StcTextLib;
struct TextMarking;

namespace Ui {
class TextLibraryRow;
}

// The text-library row of an object dialog: whether the object takes its
// state texts from a text library of the project, which one, and the text
// library dialog. A chosen library's texts are copied into the faces at
// once (state n takes the library's entry n) and shown by the text rows
// given; the widgets given to SetLibraryLocked are usable only while no
// library is used. OK clears the library's name and place when none is
// used.
//
// Prepare (the project's libraries), Bind, AddTextRows, Load, then Connect.
class TextLibraryRow : public QWidget, public DialogPage
{
    Q_OBJECT
public:
    explicit TextLibraryRow(QWidget* parent = nullptr);
    ~TextLibraryRow() override;

    void Prepare();
    void Bind(TextMarking* marking, const QList<StateFace*>& faces);
    // For texts that are not faces' (a drop-down box's option lists): a
    // chosen library is handed to `take`, which copies its texts.
    void Bind(TextMarking* marking, std::function<void(const StcTextLib&)> take);
    void AddTextRows(const QList<TextStyleRows*>& rows) { m_TextRows << rows; }
    void SetLibraryLocked(const QList<QWidget*>& widgets);
    void Load() override;
    void Connect() override;
    void WriteBack() override;

Q_SIGNALS:
    void changed();   // after every write

private Q_SLOTS:
    void ckbUesTextLib(int state);
    void cbTextLibIndexChanged(int index);
    void btnTextLibClicked();

private:
    void FillLibraries();
    void EnableLocked(bool useLib);

    Ui::TextLibraryRow* ui;
    TextMarking* m_Marking = nullptr;
    QList<StateFace*> m_Faces;
    std::function<void(const StcTextLib&)> m_Take;
    QList<QWidget*> m_Locked;
    QList<TextStyleRows*> m_TextRows;
};
