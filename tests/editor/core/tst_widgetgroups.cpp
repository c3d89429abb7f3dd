// The dialog helper objects: colour buttons bound to colour variables, and
// check boxes that enable or show the widgets depending on them.
#include "CheckBoxGroup.h"
#include "ColorInputGroup.h"
#include "FakeUiService.h"
#include "Utility.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace {

// Also records what the colour chooser was opened with.
class RecordingUi : public FakeUiService
{
public:
    // Stands in for the modal dialog: it notes the arguments and returns at once with the colour
    // the test has set, so no test waits for a user.
    QColor GetColor(const QColor& initial, QWidget* parent, const QString& title) override
    {
        asked.append({initial, parent, title});
        return colour;
    }
    // The arguments of one call; the parent is only compared and not owned.
    struct Asked
    {
        QColor initial;
        QWidget* parent;
        QString title;
    };
    QList<Asked> asked;
};

}  // namespace

// Presses buttons and toggles boxes on dialogs that mostly are never shown, then reads back the
// bound variables and the widgets' states. The buttons and boxes are mostly locals declared after
// their dialog, so they are destroyed before it and it does not delete them a second time.
class TestWidgetGroups : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void colourButtonsShowAndStoreTheChosenColour()
    {
        RecordingUi ui;
        QDialog dialog;
        QPushButton fillButton(&dialog), lineButton(&dialog);
        QColor fill(Qt::red), line(Qt::green);
        auto* group = new ColorInputGroup(&dialog, &dialog);
        group->AddColorInput(&fill, &fillButton);
        group->AddColorInput(&line, &lineButton);
        // Adding an input already colours the button from its variable, before any click.
        QCOMPARE(Utility::GetBtnColor(&fillButton), QColor(Qt::red));
        QCOMPARE(Utility::GetBtnColor(&lineButton), QColor(Qt::green));

        ui.colour = QColor(10, 20, 30);
        // Clicking the second button must change its own variable and colour and leave the first
        // pair alone.
        lineButton.click();
        QCOMPARE(ui.asked.size(), 1);
        QCOMPARE(ui.asked[0].initial, QColor(Qt::green));
        QCOMPARE(ui.asked[0].parent, &dialog);
        QCOMPARE(ui.asked[0].title, QString("选择颜色"));
        QCOMPARE(line, QColor(10, 20, 30));
        QCOMPARE(Utility::GetBtnColor(&lineButton), QColor(10, 20, 30));
        QCOMPARE(fill, QColor(Qt::red));

        // the chooser starts from what the button shows, not from the variable
        fill = Qt::blue;
        // An invalid colour means that nothing was chosen, so both the variable, now blue, and the
        // button, still red, stay as they are.
        ui.colour = QColor();  // cancelled
        fillButton.click();
        QCOMPARE(ui.asked.size(), 2);
        QCOMPARE(ui.asked[1].initial, QColor(Qt::red));
        QCOMPARE(fill, QColor(Qt::blue));
        QCOMPARE(Utility::GetBtnColor(&fillButton), QColor(Qt::red));
    }

    void colourChooserGivesTheFocusBackToTheDialog()
    {
        RecordingUi ui;
        QDialog dialog;
        QLineEdit edit(&dialog);
        QPushButton button(&dialog);
        button.setGeometry(0, 30, 40, 20);
        QColor colour(Qt::red);
        ColorInputGroup group(nullptr, &dialog);
        group.AddColorInput(&colour, &button);
        dialog.show();
        // A widget can hold the keyboard focus only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The focus is first put on another widget, so that its move to the dialog can be seen.
        edit.setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), &edit);
        // Ids count from 0 in the order in which inputs were added.
        group.slotButtonClick(0);
        QCOMPARE(QApplication::focusWidget(), &dialog);
    }

    void colourIdsOutsideTheListAreIgnored()
    {
        RecordingUi ui;
        QDialog dialog;
        QColor colour(Qt::red);
        QPushButton button(&dialog);
        ColorInputGroup group(nullptr, &dialog);
        group.AddColorInput(&colour, &button);
        // With one input the only valid id is 0; these two lie directly on either side of it.
        group.slotButtonClick(-1);
        group.slotButtonClick(1);
        QVERIFY(ui.asked.isEmpty());
    }

    void colourGroupReleasesItsButtonsWhenDestroyed()
    {
        RecordingUi ui;
        QDialog dialog;
        QColor colour(Qt::red);
        QPushButton button(&dialog);
        auto* group = new ColorInputGroup(&dialog, &dialog);
        group->AddColorInput(&colour, &button);
        QVERIFY(button.group() != nullptr);
        delete group;
        // A button that outlives its group must be left in no button group, and the click below
        // must not reach the chooser.
        QCOMPARE(button.group(), static_cast<QButtonGroup*>(nullptr));
        button.click();
        QVERIFY(ui.asked.isEmpty());
    }

    void checkBoxGovernsItsWidgets_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("enable") << 1;
        QTest::newRow("show") << 0;
        // Only mode 1 enables; another value, here 7, behaves like 0 and shows or hides.
        QTest::newRow("show, any other mode") << 7;
    }

    void checkBoxGovernsItsWidgets()
    {
        QFETCH(int, mode);
        QWidget dialog;
        QCheckBox box(&dialog);
        box.setTristate(true);
        QSpinBox spin(&dialog);
        QLineEdit edit(&dialog);
        QLineEdit other(&dialog);
        // Uses isHidden() because the dialog is never shown: isVisible() would be false for its
        // children whatever the box did.
        const auto on = [&](QWidget* w) { return mode == 1 ? w->isEnabled() : !w->isHidden(); };

        CheckBoxGroup group(&dialog, mode);
        group.AddCheckBox(&box, {&spin, &edit});
        // an unchecked box governs from the moment its widgets are added
        QVERIFY(!on(&spin));
        QVERIFY(!on(&edit));
        QVERIFY(on(&other));
        box.setCheckState(Qt::Checked);
        QVERIFY(on(&spin));
        QVERIFY(on(&edit));
        box.setCheckState(Qt::Unchecked);
        QVERIFY(!on(&spin));
        // A partly checked box counts as on, just like a checked one.
        box.setCheckState(Qt::PartiallyChecked);
        QVERIFY(on(&spin));
        QVERIFY(on(&edit));
        QVERIFY(on(&other));
        // The property the mode does not govern must be untouched: enabling never hides a widget,
        // and showing never disables one.
        if (mode == 1)
            QVERIFY(spin.isVisibleTo(&dialog));
        else
            QVERIFY(spin.isEnabled());
    }

    void checkBoxCheckedWhenAddedAndListReplaced()
    {
        QWidget dialog;
        QCheckBox box(&dialog);
        // Checked before it is added, so no later toggle will arrive; AddCheckBox() itself has to
        // apply the state.
        box.setChecked(true);
        QSpinBox first(&dialog), second(&dialog);
        second.setEnabled(false);
        CheckBoxGroup group(&dialog, 1);
        group.AddCheckBox(&box, {&first});
        QVERIFY(first.isEnabled());
        // A second call for the same box replaces its list instead of adding to it, so from here
        // on only the second spin box follows it.
        group.AddCheckBox(&box, {&second});
        QVERIFY(second.isEnabled());
        box.setChecked(false);
        QVERIFY(!second.isEnabled());
        QVERIFY(first.isEnabled());  // no longer governed
    }

    void checkBoxesKeepTheirOwnLists()
    {
        QWidget dialog;
        QCheckBox a(&dialog), b(&dialog);
        QSpinBox underA(&dialog), underB(&dialog);
        CheckBoxGroup group(&dialog, 0);
        group.AddCheckBox(&a, {&underA});
        group.AddCheckBox(&b, {&underB});
        // Toggling one box must walk only its own list; the other box is still unchecked and keeps
        // its widget hidden.
        a.setChecked(true);
        QVERIFY(!underA.isHidden());
        QVERIFY(underB.isHidden());
    }

    void governedWidgetDestroyedFirst()
    {
        QWidget dialog;
        QCheckBox box(&dialog);
        auto* spin = new QSpinBox(&dialog);
        QLineEdit edit(&dialog);
        CheckBoxGroup group(&dialog, 1);
        group.AddCheckBox(&box, {spin, &edit});
        // The list still had this widget in front of the line edit, so the toggle must pass over
        // the destroyed entry and go on to the next one.
        delete spin;
        box.setChecked(true);
        QVERIFY(edit.isEnabled());
    }
};

QTEST_MAIN(TestWidgetGroups)
#include "tst_widgetgroups.moc"
