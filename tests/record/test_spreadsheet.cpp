#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QUrl>
#include <QXmlStreamReader>

#include "WrongDigitAct.h"
#include "record/RecordFormat.h"
#include "record/RecordReader.h"

namespace {

// What a learner may type that a spreadsheet would take for a formula, or
// that plays with the quoting; all but the last start with a character
// that a spreadsheet reads as the start of a formula, or with the guard.
QStringList Typed() {
    return {"=1+1",  "+1+1",    "-1+1", "@SUM(1;1)", "\t=1+1", "\r=1+1", "=HYPERLINK(\"http://x\")",
            "'=1+1", "=1,2\n3", "Ada"};
}

struct SheetCell {
    QString type;
    bool formula = false;
    QString text;
};
using Sheet = QList<QList<SheetCell>>;

// The cells of the first table of a flat OpenDocument spreadsheet, repeated
// cells spelled out.
Sheet ReadFlatOds(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QXmlStreamReader xml(&file);
    Sheet sheet;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("table-row")) {
            sheet.append(QList<SheetCell>());
        } else if (xml.name() == QLatin1String("table-cell") && !sheet.isEmpty()) {
            const QXmlStreamAttributes attributes = xml.attributes();
            SheetCell cell{attributes.value("office:value-type").toString(),
                           attributes.hasAttribute("table:formula"),
                           {}};
            const int repeated =
                std::max(1, attributes.value("table:number-columns-repeated").toInt());
            cell.text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            for (int copy = 0; copy < std::min(repeated, 64); ++copy) {
                sheet.back().append(cell);
            }
        }
    }
    return sheet;
}

QString WithoutSpace(QString text) {
    return text.remove(QRegularExpression("\\s"));
}

}  // namespace

// The record as a real spreadsheet program opens it: LibreOffice Calc,
// headless, converting it to a flat OpenDocument sheet that is read back.
class SpreadsheetTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void calcShowsEveryTypedTextAsText();
    void csvParserGivesBackWhatWasTyped();

private:  // NOLINT(readability-redundant-access-specifiers)
    QTemporaryDir dir_;
    QString record_;
};

void SpreadsheetTest::initTestCase() {
    QVERIFY(dir_.isValid());
    record_ = dir_.filePath("record.csv");
    QByteArray text = wexo4::HeaderRow();
    const QDateTime time(QDate(2026, 3, 5), QTime(8, 30), QTimeZone(-5 * 3600));
    for (const QString& typed : Typed()) {
        const tutor::Act act = fakes::WrongDigitAct(typed.toStdString());
        // The learner's name comes from the command line: as free as the boxes.
        text += wexo4::RecordRow(time, typed, act);
    }
    QFile file(record_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
}

void SpreadsheetTest::calcShowsEveryTypedTextAsText() {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    QVERIFY2(!soffice.isEmpty(), "LibreOffice (libreoffice-calc-nogui) is not installed");
    QProcess calc;
    calc.setProcessChannelMode(QProcess::MergedChannels);
    calc.start(
        soffice,
        {"--headless", "--norestore",
         "-env:UserInstallation=" + QUrl::fromLocalFile(dir_.filePath("profile")).toString(),
         "--infilter=CSV:44,34,76,1", "--convert-to", "fods", "--outdir", dir_.path(), record_});
    QVERIFY(calc.waitForFinished(180000));
    const QByteArray said = calc.readAll();
    QVERIFY2(calc.exitCode() == 0, said.constData());
    const Sheet sheet = ReadFlatOds(dir_.filePath("record.fods"));
    QCOMPARE(sheet.size(), Typed().size() + 1);
    const auto learner = static_cast<qsizetype>(wexo4::Column::Learner);
    const auto entered = static_cast<qsizetype>(wexo4::Column::Entered);
    const auto points = static_cast<qsizetype>(wexo4::Column::Points);
    for (qsizetype row = 1; row < sheet.size(); ++row) {
        QVERIFY2(sheet[row].size() > points, qPrintable(Typed()[row - 1]));
        for (const qsizetype column : {learner, entered}) {
            const QString typed =
                column == learner ? Typed()[row - 1]
                                  : wexo4::FirstCharacters(Typed()[row - 1], wexo4::EnteredLimit);
            const SheetCell& cell = sheet[row][column];
            const QString why = QString("%1 in column %2 shows as %3 \"%4\"")
                                    .arg(typed, QString::number(column), cell.type, cell.text);
            QVERIFY2(cell.type == "string" && !cell.formula, qPrintable(why));
            // Calc shows the apostrophe that guards a formula; it keeps a tab
            // as an element of its own and a line end as white space.
            const QString guarded = typed == "Ada" ? typed : '\'' + typed;
            QVERIFY2(WithoutSpace(cell.text) == WithoutSpace(guarded), qPrintable(why));
        }
        QCOMPARE(sheet[row][points].type, QString("float"));
    }
}

void SpreadsheetTest::csvParserGivesBackWhatWasTyped() {
    QFile file(record_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    wexo4::RecordReader reader(file);
    QCOMPARE(reader.Version(), wexo4::NewestVersion);
    for (const QString& typed : Typed()) {
        const std::optional<wexo4::RecordLine> line = reader.Next();
        QVERIFY2(line && line->entry, qPrintable(typed));
        const QString flat = QString(typed).replace('\r', ' ').replace('\n', ' ');
        QCOMPARE(line->entry->learner, flat);
        QCOMPARE(line->entry->entered, wexo4::FirstCharacters(flat, wexo4::EnteredLimit));
    }
    QVERIFY(!reader.Next());
}

QTEST_GUILESS_MAIN(SpreadsheetTest)
#include "test_spreadsheet.moc"
