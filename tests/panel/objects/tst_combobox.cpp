// The drop-down box on the panel, from records built field by field: read
// through the object factory to the next object's marker; its error entry
// hidden from the list; the entry of the register's value shown without a
// write, a value no entry has shown as the error entry and never written
// back, no entry before the device's first answer; the operator's choice written with its notification; 16- and
// 32-bit registers; hidden by its display condition; and the register
// access by value class that it reads and writes through; the editor's
// golden records read to their end, and the texts and font following the
// panel's language.
#include "DataAccess.h"
#include "FaceRecords.h"
#include "ImageAnswers.h"
#include "ObjectFactory.h"
#include "PanelFiles.h"
#include "PanelFixtures.h"
#include "PublicFnc.h"
#include "SpcData.h"
#include "PanelFormat.h"
#include "RegisterMemory.h"
#include "VariantData.h"
#include "controls/MyLabel.h"
#include "controls/SpcComboBox.h"
#include "PanelState.h"

#include <QFile>
#include <QPointer>
#include <QScopeGuard>
#include <QComboBox>
#include <QListView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QtTest>

using namespace FaceRecords;
using PanelFiles::Bytes;

namespace {

constexpr quint16 ComboValueWord = 300;
const Bit ComboInformed{310, 0};
const Bit ComboShown{311, 0};
const Bit ComboAllowed{312, 0};

// A drop-down box record of kind 2, field by field; 120 x 30 at (20, 10).
struct ComboRecord
{
    quint16 valueClass = 0;
    // the area bits of the register's attribute word: the local words
    quint16 area = 0;
    QList<QStringList> texts{{"stop", "slow", "fast", "?"}, {"Stop", "Slow", "Fast", "?"}};
    QList<QVariant> values{QVariant(0), QVariant(10), QVariant(20), QVariant(0)};
    qint8 rows = 5;
    QByteArray display = Bytes([](QDataStream& s) { s << qint8(0); });
    QByteArray touch = Bytes([](QDataStream& s) { s << qint8(0); });
    QRect rect{20, 10, 120, 30};
    QString background{"#ffffff"};
    QString text{"#000000"};
};

// A touch condition that lets the operator touch the box while `bit` is
// on, and bars it with no picture while it is off.
QByteArray TouchAllowedBy(const Bit& bit)
{
    return Bytes([&bit](QDataStream& s) {
        s << qint8(2) << false;
        WriteBit(s, bit);
        s << true;
    });
}

QByteArray ComboList(const ComboRecord& r)
{
    return Bytes([&](QDataStream& s) {
        s << quint8(PanelFormat::ObjectMarker) << qint8(2) << r.rect;
        s << qint16(r.valueClass << 13 | r.area) << qint16(ComboValueWord) << qint16(0);
        QFont font("DejaVu Sans");
        font.setPixelSize(16);
        s << r.texts << QList<QFont>{font, font} << r.values << r.rows << r.background << r.text;
        s.writeRawData(r.display.constData(), r.display.size());
        s.writeRawData(r.touch.constData(), r.touch.size());
        s << qint8(1);   // the notification bit
        WriteBit(s, ComboInformed);
        s << true;
        s << quint8(PanelFormat::EndMarker);
    });
}

} // namespace

class TestComboBox : public QObject
{
    Q_OBJECT

    QWidget* m_Page = nullptr;

    SpcComboBox* Make(const ComboRecord& record)
    {
        const QByteArray list = ComboList(record);
        QDataStream s(list);
        PanelFormat::Pin(s);
        if (!ObjectFactory::ReadList(s, ObjectContext(m_Page)) || !s.atEnd())
            return nullptr;
        const QList<SpcComboBox*> boxes = m_Page->findChildren<SpcComboBox*>();
        return boxes.size() == 1 ? boxes.first() : nullptr;
    }

    // A box that ComboAllowed lets be touched, made with the bit as
    // `allowed`, on the page shown; null when either fails.
    SpcComboBox* ShowBarrable(bool allowed)
    {
        ComboRecord record;
        record.touch = TouchAllowedBy(ComboAllowed);
        SetBit(ComboAllowed, allowed);
        SpcComboBox* box = Make(record);
        m_Page->show();
        return box && QTest::qWaitForWindowExposed(m_Page) ? box : nullptr;
    }

    // The list as the operator opens it: a press on the box.
    static QListView* OpenList(SpcComboBox* box)
    {
        box->window()->show();
        if (!QTest::qWaitForWindowExposed(box->window()))
            return nullptr;
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        auto* list = qobject_cast<QListView*>(box->view());
        if (!list || !QTest::qWaitFor([list] { return list->isVisible(); }, 5000))
            return nullptr;
        return list;
    }

private Q_SLOTS:
    void init()
    {
        ClearLocalWords();
        m_Page = new QWidget;
        m_Page->resize(400, 300);
    }

    void cleanup()
    {
        delete m_Page;
        m_Page = nullptr;
    }

    void readsItsRecordToTheEnd()
    {
        ComboRecord record;
        record.rows = qint8(200);
        SpcComboBox* box = Make(record);
        QVERIFY(box);
        QCOMPARE(box->geometry(), QRect(20, 10, 120, 30));
        QCOMPARE(box->count(), 4);
        QCOMPARE(box->itemText(2), QString("fast"));
        QCOMPARE(box->itemData(2), QVariant(20));
        // a byte of 200 is 200 rows, not -56
        QCOMPARE(box->maxVisibleItems(), 200);
        QVERIFY(box->Sheet().contains("background:#ffffff; color:#000000"));
        // never barred: nothing lies over the box
        QVERIFY(!box->Overlay());
        // the list the operator opens offers every entry but the error entry
        QListView* list = OpenList(box);
        QVERIFY(list);
        QVERIFY(list->isRowHidden(box->ErrorIndex()));
        for (int row = 0; row < box->ErrorIndex(); ++row)
            QVERIFY(!list->isRowHidden(row));
        QCOMPARE(list->window()->font().family(), box->font().family());
        QVERIFY(qobject_cast<QStyledItemDelegate*>(list->itemDelegate()));
        box->hidePopup();
    }

    // A barred box takes no press, so its list does not open and nothing
    // can be chosen; allowed again, a press opens it. Barred from the
    // start, or only after it was touched.
    void aBarredBoxOpensNoList_data()
    {
        QTest::addColumn<bool>("allowedFirst");
        QTest::newRow("barred from the start") << false;
        QTest::newRow("barred after a touch") << true;
    }
    // A box is one widget until the operator first opens it: the list's
    // window, view, viewport and scroll bars would each cost Qt's work at
    // every showing of every screen the box is on, for a list most boxes
    // never open. Neither a refresh, a paint, a language switch nor a bar
    // makes it; the first press does, with the error entry hidden.
    void aBoxMakesItsListWhenFirstOpened_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("built, shown and refreshed") << "";
        QTest::newRow("painted") << "painted";
        QTest::newRow("the language switched") << "language";
        QTest::newRow("barred and let again") << "barred";
    }
    void aBoxMakesItsListWhenFirstOpened()
    {
        QFETCH(QString, before);
        Languages(2);
        ShowLanguage(0);
        SpcComboBox* box = ShowBarrable(true);
        QVERIFY(box);
        box->slotTimeUpdate();
        if (before == "painted") {
            QImage picture(m_Page->size(), QImage::Format_ARGB32_Premultiplied);
            m_Page->render(&picture);
        } else if (before == "language") {
            ShowLanguage(1);
            box->slotTimeUpdate();
            QCOMPARE(box->itemText(0), QString("Stop"));
        } else if (before == "barred") {
            SetBit(ComboAllowed, false);
            box->slotTimeUpdate();
            QVERIFY(box->Overlay());
            SetBit(ComboAllowed, true);
            box->slotTimeUpdate();
        }
        QApplication::processEvents();
        // what lies under the box besides its touch-ban overlay
        const auto parts = [box] {
            QList<QWidget*> widgets = box->findChildren<QWidget*>();
            widgets.removeAll(box->Overlay());
            return widgets;
        };
        const QList<QWidget*> early = parts();
        QVERIFY2(early.isEmpty(), early.isEmpty() ? "" : early.first()->metaObject()->className());
        QListView* list = OpenList(box);
        QVERIFY(list);
        QVERIFY(!parts().isEmpty());
        QVERIFY(list->isRowHidden(box->ErrorIndex()));
        box->hidePopup();
    }

    void aBarredBoxOpensNoList()
    {
        QFETCH(bool, allowedFirst);
        SpcComboBox* box = ShowBarrable(allowedFirst);
        QVERIFY(box);
        const QPoint at = box->geometry().center();
        const auto opens = [&] {
            QTest::mouseClick(m_Page->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
            const bool shown = QTest::qWaitFor([box] { return box->view()->isVisible(); }, 500);
            box->hidePopup();
            return shown && QTest::qWaitFor([box] { return !box->view()->isVisible(); }, 5000);
        };
        if (allowedFirst) {
            QVERIFY(opens());
            SetBit(ComboAllowed, false);
            box->slotTimeUpdate();
        }
        QVERIFY(!opens());
        QVERIFY(!ReadBit(ComboInformed));
        SetBit(ComboAllowed, true);
        box->slotTimeUpdate();
        QVERIFY(opens());
    }

    // A box is painted as a combo box of its style sheet paints itself,
    // whichever boxes of other looks and sizes were painted before it, and
    // after a box of its own look and size that showed another entry.
    void aBoxLooksAsItsStyleSheetPaintsIt_data()
    {
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("value");
        // the entry a box of the same look painted first shows; -1: a box
        // of another look shows the same entry
        QTest::addColumn<int>("sameLookValue");
        QTest::newRow("black on white") << "#ffffff" << "#000000" << QSize(120, 30) << 10 << -1;
        QTest::newRow("orange on navy") << "#0a141e" << "#c86432" << QSize(120, 30) << 10 << -1;
        QTest::newRow("navy, taller") << "#0a141e" << "#c86432" << QSize(120, 44) << 20 << -1;
        QTest::newRow("the error entry") << "#0a141e" << "#c86432" << QSize(90, 30) << 99 << -1;
        QTest::newRow("lower than its text") << "#ffffff" << "#000000" << QSize(120, 12) << 10 << -1;
        QTest::newRow("narrower than its arrow") << "#ffffff" << "#000000" << QSize(24, 30) << 20 << -1;
        QTest::newRow("a name cut short") << "#ffffff" << "#000000" << QSize(40, 30) << 20 << -1;
        // looks of their own: a picture the rows above left is no help
        QTest::newRow("after its look showed another entry") << "#203040" << "#e0e0a0" << QSize(120, 30) << 10 << 20;
        QTest::newRow("after its look showed the error entry") << "#f0f0f0" << "#102030" << QSize(120, 30) << 0 << 99;
        QTest::newRow("see-through, after another entry")
            << "rgba(10, 20, 30, 90)" << "#c86432" << QSize(120, 30) << 10 << 20;
    }
    void aBoxLooksAsItsStyleSheetPaintsIt()
    {
        QFETCH(QString, background);
        QFETCH(QString, text);
        QFETCH(QSize, size);
        QFETCH(int, value);
        QFETCH(int, sameLookValue);
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        LocalWord[ComboValueWord] = quint16(sameLookValue < 0 ? value : sameLookValue);
        // a box of another look painted first, or of its own look showing
        // another entry
        ComboRecord other;
        other.background = sameLookValue < 0 ? QString("#336699") : background;
        other.text = sameLookValue < 0 ? QString("#ffff00") : text;
        other.rect = QRect(QPoint(200, 10), size);
        SpcComboBox* first = Make(other);
        QVERIFY(first);
        first->grab();
        first->grab();
        LocalWord[ComboValueWord] = quint16(value);
        ComboRecord record;
        record.background = background;
        record.text = text;
        record.rect = QRect(QPoint(20, 100), size);
        const QByteArray list = ComboList(record);
        QDataStream s(list);
        PanelFormat::Pin(s);
        QVERIFY(ObjectFactory::ReadList(s, ObjectContext(m_Page)));
        SpcComboBox* box = nullptr;
        for (SpcComboBox* b : m_Page->findChildren<SpcComboBox*>())
            box = b != first ? b : box;
        QVERIFY(box);
        // the same box as a plain combo box of the same style sheet
        QWidget page;
        page.resize(m_Page->size());
        QComboBox plain(&page);
        plain.setGeometry(box->geometry());
        for (int i = 0; i < box->count(); ++i)
            plain.addItem(box->itemText(i), box->itemData(i));
        qobject_cast<QListView*>(plain.view())->setRowHidden(box->ErrorIndex(), true);
        plain.setAutoFillBackground(true);
        plain.setFont(box->font());
        plain.setItemDelegate(new QStyledItemDelegate(&plain));
        plain.setStyleSheet(box->Sheet());
        plain.setMaxVisibleItems(box->maxVisibleItems());
        plain.setCurrentIndex(box->currentIndex());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // the box of the other entry painted in the state the box is
        // painted in now (its window no longer the active one)
        first->grab();
        for (int paint = 0; paint < 2; ++paint) {
            QCOMPARE(box->grab().toImage(), plain.grab().toImage());
            // over the page, where a see-through box lets it show
            QCOMPARE(m_Page->grab(box->geometry()).toImage(), page.grab(plain.geometry()).toImage());
        }
        // the open list, and the box after it was first opened, too
        QListView* rows = OpenList(box);
        QVERIFY(rows);
        plain.showPopup();
        QTRY_VERIFY(plain.view()->isVisible());
        QApplication::processEvents();
        QCOMPARE(rows->window()->grab().toImage(), plain.view()->window()->grab().toImage());
        box->hidePopup();
        plain.hidePopup();
        QCOMPARE(box->grab().toImage(), plain.grab().toImage());
    }

    // What a refresh shows for the register's value; it never writes.
    void aRefreshShowsAndNeverWrites_data()
    {
        QTest::addColumn<QList<QVariant>>("values");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("shown");
        const QList<QVariant> values{QVariant(0), QVariant(10), QVariant(20), QVariant(7)};
        QTest::newRow("an entry's value") << values << 20 << 2;
        QTest::newRow("a value no entry has") << values << 99 << 3;
        QTest::newRow("the error entry's own value") << QList<QVariant>{QVariant(5), QVariant(10), QVariant(20), QVariant(0)}
                                                     << 0 << 3;
        QTest::newRow("the first of two entries of the value") << QList<QVariant>{QVariant(0), QVariant(20), QVariant(20), QVariant(7)}
                                                               << 20 << 1;
        QTest::newRow("an entry of another number type") << QList<QVariant>{QVariant(0), QVariant(20u), QVariant(7.0), QVariant(3)}
                                                         << 7 << 2;
        QTest::newRow("an entry without a value") << QList<QVariant>{QVariant(), QVariant(20), QVariant(5), QVariant(3)}
                                                  << 0 << 3;
        QTest::newRow("the value of no entry but the error's") << QList<QVariant>{QVariant(1), QVariant(2), QVariant(3), QVariant(9)}
                                                               << 9 << 3;
    }
    void aRefreshShowsAndNeverWrites()
    {
        QFETCH(QList<QVariant>, values);
        QFETCH(int, value);
        ComboRecord record;
        record.values = values;
        SpcComboBox* box = Make(record);
        QVERIFY(box);
        LocalWord[ComboValueWord] = quint16(value);
        box->slotTimeUpdate();
        QTEST(box->currentIndex(), "shown");
        QCOMPARE(box->currentText(), record.texts.first().at(box->currentIndex()));
        box->slotTimeUpdate();
        QCOMPARE(LocalWord[ComboValueWord], quint16(value));
        QVERIFY(!ReadBit(ComboInformed));
    }

    // A box on a PLC register shows no entry until its device delivered the
    // register: the image's 0 is no entry a device chose. The first answer
    // shows its entry, a 0 as well, or the error entry, and informs nobody.
    void noEntryBeforeTheDevicesFirstAnswer_data()
    {
        QTest::addColumn<int>("valueClass");
        QTest::addColumn<QList<quint16>>("answer");
        QTest::addColumn<int>("shown");
        using W = QList<quint16>;
        QTest::newRow("a first answer of 0") << 0 << W{0} << 0;
        QTest::newRow("a first answer of 20") << 0 << W{20} << 2;
        QTest::newRow("a first answer no entry has") << 0 << W{99} << 3;
        QTest::newRow("32-bit, a word at a time") << 2 << W{70000 & 0xFFFF, 1} << 1;
    }
    void noEntryBeforeTheDevicesFirstAnswer()
    {
        QFETCH(int, valueClass);
        QFETCH(QList<quint16>, answer);
        QFETCH(int, shown);
        AllocComWord(512);
        const auto empty = qScopeGuard([] { AllocComWord(0); });
        ComboRecord record;
        record.valueClass = quint16(valueClass);
        record.area = ImageAnswers::Plc;
        if (valueClass == 2)
            record.values = {QVariant(0u), QVariant(70000u), QVariant(20u), QVariant(0u)};
        SpcComboBox* box = Make(record);
        QVERIFY(box);
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->currentText(), QString());
        const QImage blank = box->grab().toImage();
        ImageAnswers::Deliver(ComboValueWord, answer.mid(0, 1));
        box->slotTimeUpdate();
        if (answer.size() > 1) {
            QCOMPARE(box->currentIndex(), -1);
            ImageAnswers::Deliver(ComboValueWord + 1, answer.mid(1));
            box->slotTimeUpdate();
        }
        QCOMPARE(box->currentIndex(), shown);
        QCOMPARE(box->currentText(), record.texts.first().at(shown));
        QVERIFY(box->grab().toImage() != blank);
        QVERIFY(!ReadBit(ComboInformed));
    }

    // The box shows the register's entry even when the register stood
    // still and the shown entry moved (a choice whose write did not take),
    // and follows the register again when it changes.
    void aRefreshPutsTheBoxBackOnTheRegistersEntry()
    {
        ComboRecord record;
        record.values = {QVariant(0), QVariant(10), QVariant(20), QVariant(7)};
        SpcComboBox* box = Make(record);
        QVERIFY(box);
        LocalWord[ComboValueWord] = 20;
        box->slotTimeUpdate();
        QCOMPARE(box->currentIndex(), 2);
        {
            const QSignalBlocker quiet(box);
            box->setCurrentIndex(1);
        }
        box->slotTimeUpdate();
        QCOMPARE(box->currentIndex(), 2);
        LocalWord[ComboValueWord] = 0;
        box->slotTimeUpdate();
        QCOMPARE(box->currentIndex(), 0);
    }

    // The operator's choice writes the entry's value and notifies; the
    // next refresh shows it.
    void theOperatorsChoiceIsWritten_data()
    {
        QTest::addColumn<int>("valueClass");
        QTest::addColumn<QVariant>("chosen");
        QTest::addColumn<QList<quint16>>("words");
        QTest::newRow("16-bit") << 0 << QVariant(10) << QList<quint16>{10, 0};
        QTest::newRow("32-bit unsigned") << 2 << QVariant(70000u) << QList<quint16>{70000 & 0xFFFF, 1};
        QTest::newRow("32-bit unsigned above 2^31") << 2 << QVariant(3000000000u) << QList<quint16>{0x5E00, 0xB2D0};
    }
    void theOperatorsChoiceIsWritten()
    {
        QFETCH(int, valueClass);
        QFETCH(QVariant, chosen);
        QFETCH(QList<quint16>, words);
        ComboRecord record;
        record.valueClass = quint16(valueClass);
        if (valueClass == 2)
            record.values = {QVariant(0u), chosen, QVariant(20u), QVariant(0u)};
        SpcComboBox* box = Make(record);
        QVERIFY(box);
        // the register's 0 is entry 0's value
        QCOMPARE(box->currentIndex(), 0);
        emit box->activated(1);
        QCOMPARE((QList<quint16>{LocalWord[ComboValueWord], LocalWord[ComboValueWord + 1]}), words);
        QCOMPARE(VariantDataRead(ComboValueWord, 0, quint16(valueClass << 13)), chosen);
        QVERIFY(ReadBit(ComboInformed));
        box->slotTimeUpdate();
        QCOMPARE(box->currentIndex(), 1);
        QCOMPARE(box->currentText(), QString("slow"));
    }

    void theDisplayConditionHidesIt()
    {
        ComboRecord record;
        record.display = Bytes([](QDataStream& s) {
            s << qint8(2);
            WriteBit(s, ComboShown);
            s << true;
        });
        SpcComboBox* box = Make(record);
        QVERIFY(box);
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        box->slotTimeUpdate();
        QVERIFY(box->isHidden());
        DataWrite<bool>(ComboShown.word, 0, ComboShown.bit, true);
        box->slotTimeUpdate();
        QVERIFY(!box->isHidden());
    }

    // The editor's records of every version, read to the end marker after
    // them: the options of the register's value, the error entry hidden.
    // A damaged record whose place has sides an int cannot hold, or larger
    // than any screen, is refused before the box takes the place: the box
    // and its touch-ban overlay are laid out from its size.
    void aPlaceBeyondMeasureIsRefused_data()
    {
        QTest::addColumn<QRect>("place");
        for (const auto& [name, place] : PanelFiles::PlacesBeyondMeasure())
            QTest::newRow(name) << place;
    }

    void aPlaceBeyondMeasureIsRefused()
    {
        QFETCH(QRect, place);
        QFile fixture(PanelFixtures::Path("recipes/dropdown_u16_V109.bin"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QByteArray list =
            PanelFiles::WithPlace(fixture.readAll().append(char(PanelFormat::EndMarker)), place);
        QDataStream s(list);
        PanelFormat::Pin(s);
        QVERIFY(!ObjectFactory::ReadList(s, ObjectContext(m_Page)));
        const QList<SpcComboBox*> boxes = m_Page->findChildren<SpcComboBox*>();
        QCOMPARE(boxes.size(), 1);
        QVERIFY(ObjectFactory::SizeFits(boxes.first()->geometry()));
    }

    void goldenRecordsAreReadToTheirEnd_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QVariant>("last");
        for (const char* version : {"V102", "V105", "V107", "V109"}) {
            QTest::newRow(qPrintable(QString("16-bit %1").arg(version)))
                << QString("dropdown_u16_%1.bin").arg(version) << 4 << QVariant(65535);
            QTest::newRow(qPrintable(QString("32-bit %1").arg(version)))
                << QString("dropdown_u32_%1.bin").arg(version) << 3 << QVariant(4294967295u);
        }
    }

    void goldenRecordsAreReadToTheirEnd()
    {
        QFETCH(QString, file);
        QFETCH(int, entries);
        QFETCH(QVariant, last);
        Languages(2);
        ShowLanguage(0);
        QFile fixture(PanelFixtures::Path("recipes/" + file));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QByteArray list = fixture.readAll() + char(PanelFormat::EndMarker);
        QDataStream s(list);
        PanelFormat::Pin(s);
        QVERIFY(ObjectFactory::ReadList(s, ObjectContext(m_Page)));
        QVERIFY(s.atEnd());   // the end marker came right after the record
        const QList<SpcComboBox*> boxes = m_Page->findChildren<SpcComboBox*>();
        QCOMPARE(boxes.size(), 1);
        SpcComboBox* box = boxes.first();
        QCOMPARE(box->geometry(), QRect(240, 186, 120, 30));
        QCOMPARE(box->count(), entries);
        QCOMPARE(box->itemData(entries - 2), last);
        QCOMPARE(box->maxVisibleItems(), 7);
        QVERIFY(box->Sheet().contains("background:#0a141e; color:#c86432"));
        QListView* view = OpenList(box);
        QVERIFY(view && view->isRowHidden(box->ErrorIndex()));
        box->hidePopup();
        // a value no option has: the error entry's text, nothing written
        LocalWord[100] = 12345;
        box->slotTimeUpdate();
        QCOMPARE(LocalWord[100], quint16(12345));
        QCOMPARE(box->currentIndex(), box->ErrorIndex());
        QCOMPARE(box->currentText(), QString::number(entries - 1));
    }

    // The texts and the font of the language shown; a record of one list
    // (the same texts for every language) gives it to each.
    void theLanguageSwitchesTextsAndFont_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("family");
        QTest::newRow("a list a language") << "dropdown_u16_V109.bin" << "Eins" << "Times New Roman";
        QTest::newRow("one list for all") << "dropdown_u32_V109.bin" << "0" << "Arial";
    }

    void theLanguageSwitchesTextsAndFont()
    {
        QFETCH(QString, file);
        QFETCH(QString, second);
        QFETCH(QString, family);
        Languages(2);
        ShowLanguage(0);
        QFile fixture(PanelFixtures::Path("recipes/" + file));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QByteArray list = fixture.readAll() + char(PanelFormat::EndMarker);
        QDataStream s(list);
        PanelFormat::Pin(s);
        QVERIFY(ObjectFactory::ReadList(s, ObjectContext(m_Page)));
        SpcComboBox* box = m_Page->findChild<SpcComboBox*>();
        QVERIFY(box);
        QCOMPARE(box->itemText(0), QString("0"));
        QCOMPARE(box->font().family(), QString("Arial"));
        ShowLanguage(1);
        box->slotTimeUpdate();
        QCOMPARE(box->ShownLanguage(), quint8(1));
        QCOMPARE(box->itemText(0), second);
        QCOMPARE(box->font().family(), family);
        // the list opened after the switch, and switched back while it is
        // made, has the language's font too
        QListView* opened = OpenList(box);
        QVERIFY(opened);
        QCOMPARE(opened->window()->font().family(), family);
        box->hidePopup();
        ShowLanguage(0);
        box->slotTimeUpdate();
        QCOMPARE(box->itemText(0), QString("0"));
        QCOMPARE(box->font().family(), QString("Arial"));
        QCOMPARE(opened->window()->font().family(), QString("Arial"));
    }

    // A box whose record's bytes were read before in the run (the frame
    // shown again, a copy of a box) is as the box read first was, in both
    // languages, and its neighbour differing in one field is as its own:
    // a field of the box's own part, or its touch condition after it.
    void aRecordReadAgainIsAsReadFirst_data()
    {
        QTest::addColumn<QString>("field");
        for (const char* field : {"texts", "values", "rows", "colours", "place", "touch condition"})
            QTest::newRow(field) << QString(field);
    }
    void aRecordReadAgainIsAsReadFirst()
    {
        QFETCH(QString, field);
        Languages(2);
        SetBit(ComboAllowed, false);
        DataWrite<quint16>(ComboValueWord, 0, 0, 10);
        ComboRecord record;
        // bytes of this row alone: the first reading of the part is a read
        record.background = QString("#%1").arg(qHash(field) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        ComboRecord other = record;
        if (field == "texts")
            other.texts[1][2] = "Faster";
        else if (field == "values")
            other.values[1] = QVariant(11);
        else if (field == "rows")
            other.rows = 7;
        else if (field == "colours")
            other.text = "#ff0000";
        else if (field == "place")
            other.rect.translate(5, 0);
        else
            other.touch = TouchAllowedBy(ComboAllowed);
        const auto shown = [this](const ComboRecord& read) {
            qDeleteAll(m_Page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
            ShowLanguage(0);
            QStringList state;
            SpcComboBox* box = Make(read);
            if (!box)
                return state;
            for (int language = 0; language < 2; ++language) {
                ShowLanguage(quint8(language));
                box->slotTimeUpdate();
                state << QString("%1 %2 %3 %4 %5").arg(box->x()).arg(box->width()).arg(box->maxVisibleItems())
                             .arg(box->currentIndex()).arg(box->Overlay() ? "barred" : "free")
                      << box->Sheet() << box->font().toString();
                for (int i = 0; i < box->count(); ++i)
                    state << box->itemText(i) << box->itemData(i).toString();
            }
            return state;
        };
        const QStringList first = shown(record);
        QVERIFY(!first.isEmpty());
        const QStringList neighbour = shown(other);
        QVERIFY(!neighbour.isEmpty());
        QVERIFY(neighbour != first);
        QCOMPARE(shown(record), first);
        QCOMPARE(shown(other), neighbour);
        ShowLanguage(0);
    }

    // A screen shown again takes the boxes kept from its last showing: a
    // kept box shows, answers a touch and opens its list as a box made
    // anew for the same record on the same screen does, whatever its last
    // screen did to it. A box that cannot be taken as it was is made anew.
    void aKeptBoxIsAsANewOne_data()
    {
        QTest::addColumn<QString>("before");
        // taken off its last screen, and taken again for the next
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("reused");
        QTest::newRow("shown as it was") << "" << true << true;
        QTest::newRow("its register changed") << "register" << true << true;
        QTest::newRow("barred on its last screen") << "barred" << true << true;
        QTest::newRow("hidden on its last screen") << "hidden" << false << false;
        QTest::newRow("opened on its last screen") << "opened" << false << false;
        QTest::newRow("in focus on its last screen") << "focus" << false << false;
        QTest::newRow("the language changed") << "language" << true << false;
        QTest::newRow("another record") << "record" << true << false;
        // the box kept the second list's texts for a third language; a new
        // box shows the first list
        QTest::newRow("a language without its own texts") << "third" << true << false;
    }
    void aKeptBoxIsAsANewOne()
    {
        QFETCH(QString, before);
        QFETCH(bool, kept);
        QFETCH(bool, reused);
        Languages(3);
        ShowLanguage(before == "third" ? 1 : 0);
        ComboRecord record;
        record.background = "#304050";
        record.text = "#f0e0d0";
        record.display = Bytes([](QDataStream& s) {
            s << qint8(2);
            WriteBit(s, ComboShown);
            s << true;
        });
        record.touch = TouchAllowedBy(ComboAllowed);
        SetBit(ComboShown, true);
        SetBit(ComboAllowed, true);
        LocalWord[ComboValueWord] = 10;
        const auto build = [&record](QWidget* page) {
            const QByteArray list = ComboList(record);
            QDataStream s(list);
            PanelFormat::Pin(s);
            return ObjectFactory::ReadList(s, ObjectContext(page)) ? page->findChild<SpcComboBox*>() : nullptr;
        };
        // its first screen, and what happened to the box there
        auto* first = new QWidget;
        first->resize(m_Page->size());
        SpcComboBox* gone = build(first);
        QVERIFY(gone);
        first->show();
        QVERIFY(QTest::qWaitForWindowExposed(first));
        // the window shown gave the box its focus
        if (before != "focus")
            first->setFocus();
        if (before == "barred") {
            SetBit(ComboAllowed, false);
            gone->slotTimeUpdate();
            QVERIFY(gone->Overlay());
            SetBit(ComboAllowed, true);
        } else if (before == "hidden") {
            SetBit(ComboShown, false);
            gone->slotTimeUpdate();
            QVERIFY(gone->isHidden());
            SetBit(ComboShown, true);
        } else if (before == "third") {
            ShowLanguage(2);
            gone->slotTimeUpdate();
            QCOMPARE(gone->currentText(), QString("Slow"));
        } else if (before == "opened") {
            QVERIFY(OpenList(gone));
            gone->hidePopup();
        }
        gone->grab();
        const QPointer<SpcComboBox> watched(gone);
        const int keptBefore = SpcComboBox::KeptCount();
        ObjectFactory::KeepObjectsOf(first);
        delete first;
        QCOMPARE(!watched.isNull(), kept);
        QCOMPARE(SpcComboBox::KeptCount(), keptBefore + (kept ? 1 : 0));
        if (before == "register")
            LocalWord[ComboValueWord] = 20;
        if (before == "language")
            ShowLanguage(1);
        if (before == "record")
            record.values[1] = QVariant(11);
        // the screen shown again beside one whose box is made anew (none
        // is kept while the other screen holds it)
        QWidget fresh;
        fresh.resize(m_Page->size());
        SpcComboBox* again = build(m_Page);
        QVERIFY(again);
        QCOMPARE(again == watched.data(), reused);
        QCOMPARE(SpcComboBox::KeptCount(), keptBefore + (kept && !reused ? 1 : 0));
        SpcComboBox* made = build(&fresh);
        QVERIFY(made && made != again);
        QCOMPARE(again->parentWidget(), m_Page);
        QVERIFY(!again->Overlay());
        QCOMPARE(again->geometry(), made->geometry());
        QCOMPARE(again->currentIndex(), made->currentIndex());
        QCOMPARE(again->currentText(), made->currentText());
        QCOMPARE(again->font(), made->font());
        QCOMPARE(again->Sheet(), made->Sheet());
        QCOMPARE(again->isHidden(), made->isHidden());
        m_Page->show();
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page) && QTest::qWaitForWindowExposed(&fresh));
        QVERIFY(again->isVisible() && made->isVisible());
        QCOMPARE(again->focusPolicy(), made->focusPolicy());
        for (int paint = 0; paint < 2; ++paint) {
            QCOMPARE(again->grab().toImage(), made->grab().toImage());
            QCOMPARE(m_Page->grab(again->geometry()).toImage(), fresh.grab(made->geometry()).toImage());
        }
        // a touch opens the same list; the choice is written
        QListView* list = OpenList(again);
        QVERIFY(list);
        QListView* madeList = OpenList(made);
        QVERIFY(madeList);
        QCOMPARE(list->window()->grab().toImage(), madeList->window()->grab().toImage());
        QVERIFY(list->isRowHidden(again->ErrorIndex()));
        again->hidePopup();
        made->hidePopup();
        emit again->activated(2);
        QCOMPARE(LocalWord[ComboValueWord], quint16(20));
        emit again->activated(1);
        QCOMPARE(LocalWord[ComboValueWord], record.values.at(1).value<quint16>());
        QVERIFY(ReadBit(ComboInformed));
    }

    // A box shows over its frame the entry's text as the style draws it
    // there, on a device of 32-bit pixels and on one of fewer bits a colour
    // (a 16-bit frame buffer), whichever pictures of its look were kept.
    void theTextIsDrawnOverTheFrameAsShown_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("32-bit pixels") << QImage::Format_RGB32;
        QTest::newRow("16-bit pixels") << QImage::Format_RGB16;
    }

    void theTextIsDrawnOverTheFrameAsShown()
    {
        QFETCH(QImage::Format, format);
        ComboRecord record;
        record.background = "#304050";
        record.text = "#f0e0d0";
        LocalWord[ComboValueWord] = 10;
        SpcComboBox* box = Make(record);
        QVERIFY(box);
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        box->slotTimeUpdate();
        QVERIFY(box->currentIndex() >= 0);
        const QString text = box->currentText();
        const auto rendered = [&] {
            QImage image(box->size(), format);
            image.fill(QColor(200, 100, 50));
            box->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image;
        };
        // twice: the pictures kept at the first showing are copied then
        const QImage shown = rendered();
        QCOMPARE(rendered(), shown);
        // the frame alone, as the box shows it with no entry, and the text
        // over it as the style draws a box's text
        box->setCurrentIndex(-1);
        QImage expected = rendered();
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = false;
        option.frame = true;
        option.subControls = QStyle::SC_All;
        option.currentText = text;
        option.iconSize = box->iconSize();
        {
            QPainter painter(&expected);
            painter.setPen(box->palette().color(QPalette::Text));
            painter.setFont(box->font());
            painter.setLayoutDirection(box->layoutDirection());
            box->style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, box);
        }
        QCOMPARE(shown, expected);
    }

    void registersByValueClass_data()
    {
        QTest::addColumn<int>("valueClass");
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<QVariant>("read");
        QTest::newRow("16-bit unsigned") << 0 << QVariant(65535) << QVariant(65535);
        QTest::newRow("16-bit signed") << 1 << QVariant(-2) << QVariant(-2);
        QTest::newRow("32-bit unsigned") << 2 << QVariant(4000000000u) << QVariant(4000000000u);
        QTest::newRow("32-bit signed") << 3 << QVariant(-70000) << QVariant(-70000);
        QTest::newRow("float") << 4 << QVariant(1.5f) << QVariant(1.5f);
        QTest::newRow("no numeric class") << 5 << QVariant(3) << QVariant();
    }
    void registersByValueClass()
    {
        QFETCH(int, valueClass);
        QFETCH(QVariant, written);
        const quint16 attribute = quint16(valueClass << 13);
        VariantDataWrite(ComboValueWord, 0, attribute, written);
        QTEST(VariantDataRead(ComboValueWord, 0, attribute), "read");
        if (valueClass == 5)
            QCOMPARE(LocalWord[ComboValueWord], quint16(0));
    }
};

QTEST_MAIN(TestComboBox)
#include "tst_combobox.moc"
