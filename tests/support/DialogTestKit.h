#pragma once
// What the property-dialog tests share: a form's widget by its object name,
// and a test project whose edit form shows frame 1, with the editor's
// questions answered by a FakeUiService, to place the objects the dialogs
// are opened on.
#include "EditingHelpers.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "OutputRows.h"
#include "PopupForm.h"
#include "QNProject.h"
#include "StcAddr.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "Utility.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QObject>
#include <QPointF>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTranslator>
#include <QUndoStack>
#include <functional>

// The child of that name; a missing one stops the test run, since every
// later step would only fail on a null widget.
template<typename T>
T* Child(const QObject* parent, const QString& name)
{
    T* child = parent->findChild<T*>(name);
    if (!child)
        qFatal("no child %s", qPrintable(name));
    return child;
}

template<typename T>
T* Child(const QObject* parent, const char* name)
{
    return Child<T>(parent, QString::fromLatin1(name));
}

// The form's widgets the dialog tests fill, by object name.
inline QLineEdit* Edit(const QWidget* form, const QString& name) { return Child<QLineEdit>(form, name); }
inline QCheckBox* Check(const QWidget* form, const QString& name) { return Child<QCheckBox>(form, name); }
inline QComboBox* Combo(const QWidget* form, const QString& name) { return Child<QComboBox>(form, name); }
inline QSpinBox* Spin(const QWidget* form, const QString& name) { return Child<QSpinBox>(form, name); }

// Clicks the OK button of the dialog's button box ("BtnBox") and says
// whether the dialog then finished accepted.
inline bool PressOk(QDialog* dialog)
{
    QSignalSpy finished(dialog, &QDialog::finished);
    Child<QDialogButtonBox>(dialog, "BtnBox")->button(QDialogButtonBox::Ok)->click();
    return !finished.isEmpty() && finished.first().first().toInt() == QDialog::Accepted;
}

// The project record an object writes (its SaveToStream).
template<typename Object>
QByteArray SavedRecord(Object& object)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    object.SaveToStream(s);
    return bytes;
}

// The project record of a twin of `object` (its rectangle, place and
// number) that takes `value`, what a dialog opened on the object ended
// with: set against the object's own record it shows what the dialog
// changed, a stored value it does not offer too.
template<typename Object, typename Value>
QByteArray RecordWithValue(const Object& object, const Value& value)
{
    Object twin(object.GetLocalRect());
    twin.SetControlNo(object.GetControlNo());
    twin.setPos(object.pos());
    twin.SetProperties(value);
    return SavedRecord(twin);
}

// Accepts the dialog as its OK does and says whether it closed accepted
// (a refused input keeps it open, rejected).
inline bool AcceptDialog(QDialog& dialog)
{
    dialog.setResult(QDialog::Rejected);
    dialog.accept();
    return dialog.result() == QDialog::Accepted;
}

// The texts of a table's column from the top, an empty text for a cell
// without an item.
inline QStringList ColumnTexts(const QTableWidget* table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

// Whether the widget of that name is shown, as far as its own visibility
// goes (a hidden page above it does not count).
inline bool Shown(QWidget* dialog, const char* name)
{
    return !Child<QWidget>(dialog, name)->isHidden();
}

inline bool Hidden(QWidget* dialog, const char* name)
{
    return Child<QWidget>(dialog, name)->isHidden();
}

// Whether the widget of that name would be seen with the dialog: it and
// every widget between them are shown.
inline bool VisibleIn(QWidget* dialog, const char* name)
{
    return Child<QWidget>(dialog, name)->isVisibleTo(dialog);
}

// The fields of the dialog's group boxes (edits, buttons, lists, spin
// boxes, placed by the form at a size of their own) that reach beyond their
// box, which cuts them off: their names.
inline QStringList FieldsOutsideTheirBoxes(QWidget* dialog)
{
    QStringList outside;
    for (QGroupBox* box : dialog->findChildren<QGroupBox*>()) {
        for (QWidget* field : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const bool sized = qobject_cast<QLineEdit*>(field) || qobject_cast<QPushButton*>(field)
                               || qobject_cast<QComboBox*>(field) || qobject_cast<QSpinBox*>(field);
            if (sized && !box->rect().contains(field->geometry()))
                outside << field->objectName();
        }
    }
    return outside;
}

// Types the text into the line edit of that name and leaves it, as a user
// does: the dialog checks the field when its editing finishes.
inline void Type(QWidget* dialog, const QString& name, const QString& text)
{
    auto* edit = Child<QLineEdit>(dialog, name);
    edit->setText(text);
    emit edit->editingFinished();
}

// Sets the text of the line edit of that name without leaving it.
inline void Fill(QWidget* dialog, const char* name, const QString& text)
{
    Child<QLineEdit>(dialog, name)->setText(text);
}

inline QRadioButton* Radio(QWidget* dialog, const char* name)
{
    return Child<QRadioButton>(dialog, name);
}

// The texts of a combo box's entries, in their order.
inline QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Addresses that do not parse: a word register that does not exist, and a
// bit beyond the last word.
const QString BadWord = QStringLiteral("NOREG5");
const QString BadBit = QStringLiteral("HW_Bit65536.0");

// The refusal text of an address field: its label followed by the problem
// the address parser finds in `text`, which must not parse; `dataType`, when
// given, is the data type the field's value has.
inline QString AddressFailure(const QString& label, bool word, const QString& text, int dataType = -1)
{
    StcAddr scratch;
    QString error = label;
    const QList<ushort> types{ushort(dataType)};
    if (Utility::ParseAddrText(word, text, scratch, error, dataType < 0 ? nullptr : &types))
        qFatal("address %s parses", qPrintable(text));
    return error;
}

// The caption a form shows: its window title for an empty name, else the
// named group box's title or the named widget's text.
inline QString Caption(const QWidget* form, const QString& name)
{
    if (name.isEmpty())
        return form->windowTitle();
    const QWidget* widget = Child<QWidget>(form, name);
    return widget->property(qobject_cast<const QGroupBox*>(widget) ? "title" : "text").toString();
}

// A translation installed until Remove() or the end of its scope.
class ScopedTranslation
{
public:
    explicit ScopedTranslation(const QString& file = QStringLiteral(":/lang/English"))
    {
        m_Loaded = m_Translator.load(file);
        if (m_Loaded)
            QCoreApplication::installTranslator(&m_Translator);
    }
    ~ScopedTranslation() { Remove(); }
    bool Loaded() const { return m_Loaded; }
    void Remove()
    {
        if (m_Loaded)
            QCoreApplication::removeTranslator(&m_Translator);
        m_Loaded = false;
    }

private:
    QTranslator m_Translator;
    bool m_Loaded = false;
};

// Prepare() in initTestCase(); a fresh project per test: Open() in init(), Close() in cleanup(). Between
// Open() and Settle() a test adds what its project needs; Settle() then
// forgets the changes the set-up made, so that a test sees only its own.
class DialogTestProject
{
public:
    // Once per test run, in initTestCase(): the application folder.
    void Prepare()
    {
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        qRegisterMetaType<QList<QGraphicsItem*>>();
    }

    void Open(const QString& frameName = QStringLiteral("F1"))
    {
        m_Ui.reset(new FakeUiService);
        m_Root = OpenSettledRoot();
        m_Root->ShowEditForm();
        m_Frame = Editor()->NewFrame(1, frameName);
    }

    void Settle() { QNProject::ClearBackupModified(); }

    // Takes over a root that replaced the test's own (the project was
    // closed and opened again); Close() deletes it.
    void Adopt(HMI* root)
    {
        m_Root = root;
        m_Frame = nullptr;
    }

    // Saves the project as `fileName` in the application folder, opens
    // that file again and takes over its root. False, with the editor's
    // output in `failure`, when either step fails.
    bool SaveAndOpenAgain(const QString& fileName, QString* failure)
    {
        const QString path = m_App->FilePath(fileName);
        if (!QNProject::SavePrj(path, false)) {
            *failure = OutputTexts().join('\n');
            return false;
        }
        QNProject::ClearProject();
        if (!QNProject::OpenPrj(path)) {
            *failure = OutputTexts().join('\n');
            return false;
        }
        Adopt(g_HMI);
        return true;
    }

    void Close()
    {
        Stack()->clear();
        CloseTestRoot(m_Root);
        m_Frame = nullptr;
        m_Ui.reset();
    }

    // Puts the object on frame 1 at that place and registers it with the
    // main window, as the editor does with a drawn one.
    template<typename T>
    T* Place(T* object, const QPointF& at = QPointF(200, 100))
    {
        m_Frame->addItem(object);
        object->setPos(at);
        Window()->RegisterItem(object);
        return object;
    }

    // Puts the object at that place on a new pop-up window of that size,
    // which the editor then shows as the screen being edited.
    template<typename T>
    T* PlaceOnPopup(T* object, const QSize& size, const QPointF& at)
    {
        auto* popup = new PopupForm(3, QStringLiteral("Pop3"), Editor());
        popup->width = size.width();
        popup->height = size.height();
        popup->setSceneRect(0, 0, size.width(), size.height());
        Editor()->popupList << popup;
        Editor()->ShowPopupForm(popup, false);
        popup->addItem(object);
        object->setPos(at);
        Window()->RegisterItem(object);
        return object;
    }

    // Drives the next nested dialog of type D (the property dialog the
    // dispatcher opens); any other dialog is cancelled.
    template<typename D>
    void OnDialog(std::function<int(D*)> drive)
    {
        m_Ui->onExec = [drive](QDialog* opened) {
            auto* dialog = qobject_cast<D*>(opened);
            return dialog ? drive(dialog) : int(QDialog::Rejected);
        };
    }

    // Opens the object's property dialog the way the editor does and
    // returns what it offers: the maxima of the spin boxes `limits`, then
    // the values of the point pair `x`, `y`. It then types `typed` into
    // that pair and presses OK. Empty when the dialog was not accepted.
    QList<int> OfferedPoint(QGraphicsItem* object, const QStringList& limits, const QString& x, const QString& y,
                            int typed)
    {
        QList<int> shown;
        OnDialog<QDialog>([&](QDialog* dialog) {
            for (const QString& name : limits)
                shown << Spin(dialog, name)->maximum();
            shown << Spin(dialog, x)->value() << Spin(dialog, y)->value();
            Spin(dialog, x)->setValue(typed);
            Spin(dialog, y)->setValue(typed);
            dialog->accept();
            return dialog->result();
        });
        const bool accepted = Window()->OpenPropertyDlg(object);
        m_Ui->onExec = nullptr;   // it holds this frame's `shown`
        return accepted ? shown : QList<int>();
    }

    // Presses OK on `dialog` and says whether it went as expected: accepted
    // with no message when `refusal` is empty, otherwise kept open with
    // that one warning.
    bool Accept(QDialog& dialog, const QString& refusal)
    {
        dialog.setResult(QDialog::Rejected);
        dialog.accept();
        const auto& messages = m_Ui->messages;
        if (refusal.isEmpty()) {
            if (!messages.isEmpty())
                qWarning("refused: %s", qPrintable(messages.at(0).text));
            return dialog.result() == QDialog::Accepted && messages.isEmpty();
        }
        if (messages.size() != 1 || messages.at(0).text != refusal)
            qWarning("expected %s, got %s", qPrintable(refusal), qPrintable(m_Ui->MessageTexts().join('|')));
        return dialog.result() == QDialog::Rejected && messages.size() == 1
               && messages.at(0).title == QStringLiteral("警告") && messages.at(0).text == refusal;
    }

    HMI* Root() const { return m_Root; }
    Frame* FrameOne() const { return m_Frame; }
    FrameEditForm* Editor() const { return m_Root->editForm; }
    FakeUiService* Ui() const { return m_Ui.data(); }

    TestAppDir* App() const { return m_App.data(); }

private:
    QScopedPointer<TestAppDir> m_App;
    QScopedPointer<FakeUiService> m_Ui;
    HMI* m_Root = nullptr;
    Frame* m_Frame = nullptr;
};

// One setting of a dialog before its OK, as a column of test data.
using Setup = std::function<void(QDialog*)>;

// Types the text into the line edit of that name.
inline Setup TypedText(const char* name, const QString& value)
{
    return [=](QDialog* d) { Edit(d, name)->setText(value); };
}

// The settings one after the other.
inline Setup AllOf(const QList<Setup>& steps)
{
    return [=](QDialog* d) {
        for (const Setup& step : steps)
            step(d);
    };
}

Q_DECLARE_METATYPE(Setup)
