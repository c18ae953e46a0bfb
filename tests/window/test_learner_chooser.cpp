/*
 * Checks how learners' names are read back from a record and how the dialog that offers them picks
 * one. NamesIn hands a record built from Posed rows to LearnersNamed through an in-memory device;
 * the dialog tests pass their names straight to the constructor. They find the dialog's list,
 * field and buttons by widget type, so a second list or field would make those lookups ambiguous.
 * Chosen() is compared both in an open dialog and after it is accepted.
 */
#include <QBuffer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "record/RecordFormat.h"
#include "record/RecordSummary.h"
#include "window/LearnerChooser.h"

namespace {

QStringList NamesIn(const QByteArray& record) {
    QBuffer buffer;
    buffer.setData(record);
    buffer.open(QIODevice::ReadOnly);
    return wexo4::LearnersNamed(buffer);
}

// The name goes in unquoted, so it must hold no comma, quote or line break, or the row's fields
// would shift.
QByteArray Posed(const char* learner) {
    return QByteArray("2026-12-28T08:30:00+01:00,") + learner +
           ",295x23,3x2,4,,,,new-problem,,,,,0,0,0\r\n";
}

}  // namespace

// The window that asks a learner's name on a computer a class shares.
class LearnerChooserTest : public QObject {
    Q_OBJECT

private slots:
    void learnersOfTheRecordOnceEach();
    void typedNameTakesTheRecordsSpelling_data();
    void typedNameTakesTheRecordsSpelling();
    void keysPickAndStart();
};

// Each learner once, as a person tells them apart, spelled as last written;
// the unnamed and the unreadable left out.
void LearnerChooserTest::learnersOfTheRecordOnceEach() {
    const QByteArray record = wexo4::HeaderRow(1) + Posed("Ben") + Posed("zoë") + Posed("") +
                              "not a row\r\n" + Posed(" Zoe\xcc\x88 ") + Posed("Ada");
    // The names come out sorted, not in row order: Ben's row precedes Ada's. The e with a
    // combining diaeresis (bytes cc 88) must match the single letter ë, and the spaces around that
    // name are trimmed.
    QCOMPARE(NamesIn(record), (QStringList{"Ada", "Ben", "Zoë"}));
    QCOMPARE(NamesIn("name,mark\r\n"), QStringList());
    // Shown with their control characters visible, kept as written.
    wexo4::LearnerChooser chooser({"Ada\x1b[2J", "Ben"});
    auto* list = chooser.findChild<QListWidget*>();
    QVERIFY(list);
    // The escape byte shows as the four characters \x1b, so the choice cannot simply be the item's
    // text.
    QCOMPARE(list->item(0)->text(), QString("Ada\\x1b[2J"));
    list->setCurrentRow(0);
    QCOMPARE(chooser.Chosen(), QString("Ada\x1b[2J"));
}

void LearnerChooserTest::typedNameTakesTheRecordsSpelling_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("another case, spaces") << "  ali çelik "
                                          << "Ali Çelik";
    QTest::newRow("a new name") << " Eve "
                                << "Eve";
    QTest::newRow("spaces only") << "   "
                                 << "";
}

void LearnerChooserTest::typedNameTakesTheRecordsSpelling() {
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    wexo4::LearnerChooser chooser({"Ali Çelik", "Ben"});
    auto* field = chooser.findChild<QLineEdit*>();
    QVERIFY(field);
    field->setText(typed);
    QCOMPARE(chooser.Chosen(), chosen);
    const QList<QPushButton*> buttons = chooser.findChildren<QPushButton*>();
    const auto start = std::find_if(buttons.begin(), buttons.end(), [](const QPushButton* button) {
        return button->text() == "&Start";
    });
    QVERIFY(start != buttons.end());
    // Three spaces trim to an empty name, so that row expects Start to be disabled.
    QCOMPARE((*start)->isEnabled(), !chosen.isEmpty());
}

// The first name is picked once the window shows; arrows move, Enter starts;
// Enter in the field starts with what is typed.
void LearnerChooserTest::keysPickAndStart() {
    wexo4::LearnerChooser chooser({"Ada", "Ben", "Cy"});
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    auto* list = chooser.findChild<QListWidget*>();
    QTRY_COMPARE(list->currentRow(), 0);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(chooser.Chosen(), QString("Ben"));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(chooser.result(), int(QDialog::Accepted));
    wexo4::LearnerChooser fresh({});
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    auto* field = fresh.findChild<QLineEdit*>();
    // With nothing typed, Enter must leave the dialog open.
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(fresh.isVisible());
    QTest::keyClicks(field, "Ali");
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(fresh.result(), int(QDialog::Accepted));
    QCOMPARE(fresh.Chosen(), QString("Ali"));
}

QTEST_MAIN(LearnerChooserTest)
#include "test_learner_chooser.moc"
