#pragma once
#include "AddressFields.h"
#include "common/AddressTable.h"
#include "common/FaceRows.h"
#include "common/FlashingRows.h"
#include "common/LanguageRow.h"
#include "common/PictureRows.h"
#include "common/PictureSourceRow.h"
#include "common/PropertyDialogBase.h"
#include "common/PropertyDialogKit.h"
#include "common/TextLibraryRow.h"
#include "common/TextStyleRows.h"
#include "ObjectTypeRegistry.h"
#include "Utility.h"
#include "Utility1.h"

#include <QCoreApplication>
#include <QGraphicsView>
#include <QLineEdit>
#include <QRectF>
#include <QStringList>

#include <type_traits>

// The property dialog of object class T: it edits a copy of the object's
// properties (T::Properties: face style, brush and T's data struct), never
// the object. The preview, a 100 x 100 object of T in the dialog's own
// scene, shows that value as it is edited; after OK the caller takes
// Value().
template<typename T>
class PropertyDialog : public PropertyDialogBase
{
public:
    using Properties = typename T::Properties;
    using DataType = typename T::DataType;

    // The value as edited so far; after OK, what the object takes.
    const Properties& Value() const { return m_Value; }
    // The preview object; it lives as long as the dialog.
    T* Preview() const { return m_Preview; }

protected:
    // `object` is read here once: its properties and its number.
    PropertyDialog(const T* object, QWidget* parent)
        : PropertyDialogBase(parent)
        , m_Value(object->GetProperties())
        , m_Preview(NewPreview())
    {
        m_Preview->SetControlNo(object->GetControlNo());
        m_Preview->SetProperties(m_Value);
    }

    // The value being edited, and its data struct alone. A slot that
    // writes them calls Changed().
    Properties& Edit() { return m_Value; }
    DataType& Data() { return m_Value.data; }

    // The frame, with the type's ID prefix and help topic; the topics of
    // the buttons and lamps are in the help folder "ButtonLight", those of
    // the number and text objects in "InputShow". The topic is named after
    // the type's class unless `helpTopic` names it.
    void SetUpFrame(const char* helpFolder = "ButtonLight", const char* helpTopic = nullptr)
    {
        PropertyDialogBase::SetUpFrame(m_Preview, OwnIdText(), QLatin1String(helpFolder), HelpTopic(helpTopic));
    }
    // The same for a form without preview and ID field.
    void SetUpFrameWithoutPreview(const char* helpFolder, const char* helpTopic = nullptr)
    {
        PropertyDialogBase::SetUpFrameWithoutPreview(m_Preview, OwnIdText(), QLatin1String(helpFolder),
                                                     HelpTopic(helpTopic));
    }

    void Changed() override { m_Preview->SetProperties(m_Value); }

    // The preview grows to show `text` in `style` whole on its face (and is
    // shown scaled down when it outgrows the view).
    void FitPreviewToText(const QString& text, const StcTextStyle& style)
    {
        PropertyDialogKit::FitPreviewToText(DialogKit::Need<QGraphicsView>(this, "gvPreview"), m_Preview,
                                            m_Value.faceStyle, text, style);
    }

    // The pages of a form with one face (the word, frame, function and
    // multi-function buttons): shape, flashing in `modes`, language, text
    // library, text, picture and its source, bound to the data's `face`,
    // `flashing`, `marking` and `imgList`. `ui` is the dialog's form, whose
    // pages are "face", "flashing", "language", "library", "text",
    // "picture" and "pictureSource".
    template<typename Form>
    void UseOneFacePages(Form* ui, const QStringList& modes, bool showEmptyFlashingAddress = false)
    {
        DataType& d = Data();
        AddPage(ui->face)->Bind(&d.face, &Edit().brush, &Edit().faceStyle);
        AddPage(ui->flashing, modes, showEmptyFlashingAddress)->Bind(&d.flashing);
        AddPage(ui->language)->Bind(&d.marking);
        AddPage(ui->library)->Bind(&d.marking, {&d.face});
        AddPage(ui->text)->Bind(&d.face);
        PropertyDialogKit::LinkTextRows(ui->language, ui->library, {ui->text}, {ui->text->TextEdit()});
        AddPage(ui->picture)->Bind(&d.face.picture, &d.imgList, 0, IdText());
        AddPage(ui->pictureSource)->Bind(&d.face.picture);
    }

    // The type's own address fields of its table show their addresses.
    void LoadAddressFields()
    {
        for (const AddressRow<DataType>& row : T::Addresses().Rows()) {
            if (*row.field) {
                auto* edit = DialogKit::Need<QLineEdit>(this, row.field);
                AddressFields::Show(edit, row.Address(m_Value.data));
            }
        }
    }

    // The type's own address fields of its table take only the characters
    // an address is written with.
    void RestrictAddressFields()
    {
        for (const AddressRow<DataType>& row : T::Addresses().Rows()) {
            if (*row.field)
                AddressFields::TakeAddressCharacters(DialogKit::Need<QLineEdit>(this, row.field));
        }
    }

    // Runs the address picker on the table's address that the field `edit`
    // shows; true when the picker was confirmed.
    bool PickAddressFor(QLineEdit* edit)
    {
        for (const AddressRow<DataType>& row : T::Addresses().Rows()) {
            if (edit->objectName() != QLatin1String(row.field))
                continue;
            if (!AddressFields::Pick(this, &row.address(m_Value.data), edit))
                return false;
            Changed();
            return true;
        }
        return false;
    }

    // The preview follows an address typed into one of the type's address
    // fields once the text reads as an address (its label shows it); OK
    // parses and checks the field again.
    void FollowTypedAddresses()
    {
        for (const AddressRow<DataType>& row : T::Addresses().Rows()) {
            auto* edit = row.field[0] ? this->template findChild<QLineEdit*>(QLatin1String(row.field)) : nullptr;
            if (!edit)
                continue;
            const auto address = row.address;
            const bool word = row.word;
            connect(edit, &QLineEdit::textChanged, this, [this, address, word](const QString& text) {
                StcAddr typed = address(m_Value.data);
                QString problem;
                if (!Utility::ParseAddrText(word, text, typed, problem))
                    return;
                address(m_Value.data) = typed;
                Changed();
            });
        }
    }

    // OK's check of the type's own address fields, read from its address
    // table: in the table's order, each field ("field" of the row) that the
    // value uses is parsed as the row's bit or word address of the row's
    // data type into the value; a field its dialog hides is emptied with
    // its address. What decides use and data type is read from the widgets
    // (ReadChoices), and stays unwritten until OK. With `fields`, only the
    // fields of those names, for a type whose other checks come between.
    bool CheckAddressFields(QString* failure, const QStringList& fields = QStringList())
    {
        DataType choices = m_Value.data;
        ReadChoices(choices);
        for (const AddressRow<DataType>& row : T::Addresses().Rows()) {
            if (!*row.field || (!fields.isEmpty() && !fields.contains(QLatin1String(row.field))))
                continue;
            auto* edit = DialogKit::Need<QLineEdit>(this, row.field);
            if (!CheckFieldText(row, edit, failure))
                return false;
            StcAddr& addr = row.address(m_Value.data);
            if (row.InUse(choices, AddressWalk::Dialog)) {
                const QList<ushort> dataTypes = row.FieldTypes(choices);
                const QString label = FieldName(row);
                if (!AddressFields::Parse(row.word, edit, addr, label, failure, row.word ? &dataTypes : nullptr))
                    return false;
                if (row.Uses(choices, AddressWalk::Dialog).Written()
                    && !AddressFields::CheckWritable(addr, label, failure))
                    return false;
            }
            Utility1::ClearHiddenAddr(edit, addr);
        }
        return true;
    }

    // The type's widget values that decide which of its addresses are in use
    // and how they read, written into `data` (OK's write-back does so into
    // the value).
    virtual void ReadChoices(DataType& data) const { Q_UNUSED(data) }
    // The field's name in refusals: the row's, unless the type's dialog
    // words it its own way.
    virtual QString FieldName(const AddressRow<DataType>& row) const
    {
        return QCoreApplication::translate("AddressRoles", row.fieldName);
    }
    // A refusal of a field's text before it is parsed, where the type has
    // one of its own.
    virtual bool CheckFieldText(const AddressRow<DataType>& row, QLineEdit* edit, QString* failure)
    {
        Q_UNUSED(row)
        Q_UNUSED(edit)
        Q_UNUSED(failure)
        return true;
    }

private:
    // A class whose preview is no 100 x 100 square names its rectangle.
    template<typename U, typename = void>
    struct HasPreviewRect : std::false_type
    {
    };
    template<typename U>
    struct HasPreviewRect<U, std::void_t<decltype(U::PreviewRect())>> : std::true_type
    {
    };

    // A class drawn point by point is built from its parent alone.
    static T* NewPreview()
    {
        if constexpr (HasPreviewRect<T>::value)
            return new T(T::PreviewRect());
        else if constexpr (std::is_constructible<T, const QRectF&>::value)
            return new T(QRectF(10, 10, 100, 100));
        else
            return new T(nullptr);
    }

    // The type's ID prefix and the object's number ("BBtn0007").
    QString OwnIdText() const
    {
        return PropertyDialogKit::ControlIdText(ObjectTypeRegistry::DialogPrefix(T::Type),
                                                quint16(m_Preview->GetControlNo()));
    }
    // The help topic: `topic` where given, else the type's class name.
    static QString HelpTopic(const char* topic = nullptr)
    {
        if (topic)
            return QString::fromLatin1(topic);
        const ObjectType* type = ObjectTypeRegistry::Find(T::Type);
        return type ? type->className : QString();
    }

    Properties m_Value;
    T* m_Preview;   // its scene deletes it
};
