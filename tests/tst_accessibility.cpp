#include "Unit1.h"
#include "testsupport.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QRegularExpression>
#include <QTest>

#include <memory>

class tst_Accessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void names_data();
    void names();
    void checkBoxDescriptions_data();
    void checkBoxDescriptions();
    void windowRole();
    void pressAction_data();
    void pressAction();
    void keyboardReachesEveryControl();

private:
    QAccessibleInterface *accessible(const QString &name) const
    {
        return QAccessible::queryAccessibleInterface(form->findChild<QWidget *>(name));
    }

    std::unique_ptr<TForm1> form;
};

void tst_Accessibility::init()
{
    QTest::failOnWarning(QRegularExpression(".*"));
    form = std::make_unique<TForm1>();
}

void tst_Accessibility::cleanup()
{
    form.reset();
}


void tst_Accessibility::names_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");

    const QList<std::pair<const char *, const char *>> fields{
        {"nmeADDR", "Address_Lines"}, {"nmePC", "Program_Counter"}, {"nmeDATA", "Data_Lines"},
        {"nmeACC", "Accumulator"}, {"nmeBreg", "B_Register"}, {"nmeCreg", "C_Register"},
        {"nmeDreg", "D_Register"}, {"nmeEreg", "E_Register"}, {"nmeHreg", "H_Register"},
        {"nmeLreg", "L_Register"}, {"nmeBCreg", "BC_Register"}, {"nmeDEreg", "DE_Register"},
        {"nmeHLreg", "HL_Register"},
    };
    for (const auto &[field, label] : fields)
        QTest::newRow(field) << field << QAccessible::EditableText << label;

    QTest::newRow("button") << "Apply_PC_to_Address" << QAccessible::Button << "Apply_PC_to_Address";
    QTest::newRow("RESET") << "RESET" << QAccessible::Button << "RESET";
    QTest::newRow("radio button") << "btnIncHL" << QAccessible::RadioButton << "Increment_HL";
    QTest::newRow("check box") << "CheckBox8" << QAccessible::CheckBox << "CheckBox8";
    QTest::newRow("frame") << "Decrement_Register_Pairs" << QAccessible::Grouping << "Decrement_Register_Pair:";
}

void tst_Accessibility::names()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);

    auto *interface = accessible(control);
    QVERIFY(interface);
    QCOMPARE(interface->role(), role);
    QCOMPARE(interface->text(QAccessible::Name), name);
}

void tst_Accessibility::checkBoxDescriptions_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("field");

    QTest::newRow("CheckBox1") << "CheckBox1" << "nmeBreg";
    QTest::newRow("CheckBox2") << "CheckBox2" << "nmeDreg";
    QTest::newRow("CheckBox3") << "CheckBox3" << "nmeHreg";
    QTest::newRow("CheckBox4") << "CheckBox4" << "nmeCreg";
    QTest::newRow("CheckBox5") << "CheckBox5" << "nmeEreg";
    QTest::newRow("CheckBox6") << "CheckBox6" << "nmeLreg";
    QTest::newRow("CheckBox7") << "CheckBox7" << "nmeACC";
    QTest::newRow("CheckBox8") << "CheckBox8" << "nmeDATA";
}

void tst_Accessibility::checkBoxDescriptions()
{
    QFETCH(QString, box);
    QFETCH(QString, field);

    // The description names the field the box really stands beside, on screen.
    auto *boxWidget = form->findChild<QWidget *>(box);
    auto *fieldWidget = form->findChild<QWidget *>(field);
    QCOMPARE(boxWidget->y(), fieldWidget->y());
    QVERIFY(boxWidget->x() < fieldWidget->x() && fieldWidget->x() - boxWidget->x() <= 24);

    const QString fieldName = accessible(field)->text(QAccessible::Name);
    QCOMPARE(accessible(box)->role(), QAccessible::CheckBox);
    QCOMPARE(accessible(box)->text(QAccessible::Description), "Check box beside " + fieldName);
}

void tst_Accessibility::windowRole()
{
    auto *window = QAccessible::queryAccessibleInterface(form.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Intel 8080 CPU Registers"));
    QCOMPARE(window->childCount(), 70);
}

void tst_Accessibility::pressAction_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    QTest::newRow("RESET") << "RESET" << "nmeBreg" << "00000000";
    QTest::newRow("CLEAR") << "CLEAR" << "nmeBreg" << "";
    QTest::newRow("Apply_PC_to_Address") << "Apply_PC_to_Address" << "nmeADDR" << "11";
    QTest::newRow("Increment_B") << "btnIncB" << "nmeBreg" << "00000110";
    QTest::newRow("Decrement_B") << "btnDecB" << "nmeBreg" << "00000100";
}

void tst_Accessibility::pressAction()
{
    QFETCH(QString, control);
    QFETCH(QString, field);
    QFETCH(QString, expected);

    QVERIFY(showActive(form.get()));
    form->findChild<TEdit *>("nmeBreg")->setText("101");
    form->findChild<TEdit *>("nmePC")->setText("11");

    auto *actions = accessible(control)->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    // A push button's press is animated: it clicks a moment later.
    QTRY_COMPARE(accessible(field)->text(QAccessible::Value), expected);
}

void tst_Accessibility::keyboardReachesEveryControl()
{
    QVERIFY(showActive(form.get()));
    QSet<QString> reached;
    // Tab walks every edit, check box and button; one radio button joins it once checked,
    // and the arrow keys take the check to every other.
    for (int i = 0; i < 60; ++i) {
        reached.insert(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    auto *first = form->findChild<TRadioButton *>("btnModB");
    first->setChecked(true);
    while (QApplication::focusWidget() != first)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    for (int i = 0; i < 24; ++i) {
        reached.insert(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    }

    for (auto *control : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const bool acts = !qobject_cast<TLabel *>(control) && !qobject_cast<TRadioGroup *>(control);
        QCOMPARE(reached.contains(control->objectName()), acts);
    }
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
