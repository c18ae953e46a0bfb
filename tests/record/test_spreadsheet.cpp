#include <QDir>
#include <QFile>
#include <QFileInfo>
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
#include "record/RecordSummary.h"
#include "record/Recorder.h"

namespace {

// What a learner may type that a spreadsheet would take for a formula, or
// that plays with the quoting or the separators; all but the names start
// with a character that a spreadsheet reads as the start of a formula, or
// with the guard.
QStringList Typed() {
    return {
        "=1+1",  "+1+1",    "-1+1", "@SUM(1;1)",  "\t=1+1",  "\r=1+1", "=HYPERLINK(\"http://x\")",
        "'=1+1", "=1,2\n3", "Ada",  "Zoë Müller", "Ann; Bob"};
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

// LibreOffice Calc, headless, converting the file into `format` in the
// folder, with the import filter's options if any; what it said on failure.
QString Convert(const QString& profile, const QString& file, const QString& filter,
                const QString& format, const QString& folder) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) {
        return "LibreOffice (libreoffice-calc-nogui) is not installed";
    }
    QStringList arguments{"--headless", "--norestore",
                          "-env:UserInstallation=" + QUrl::fromLocalFile(profile).toString()};
    if (!filter.isEmpty()) {
        arguments << "--infilter=" + filter;
    }
    arguments << "--convert-to" << format << "--outdir" << folder << file;
    QProcess calc;
    calc.setProcessChannelMode(QProcess::MergedChannels);
    calc.start(soffice, arguments);
    if (!calc.waitForFinished(180000)) {
        return "Calc did not finish";
    }
    return calc.exitCode() == 0 && QFile::exists(folder + '/' + QFileInfo(file).completeBaseName() +
                                                 '.' + format.section(':', 0, 0))
               ? QString()
               : QString::fromLocal8Bit(calc.readAll());
}

// What Calc's Text Import dialog preselects when a teacher opens a record,
// as seen with LibreOffice 7.4 at a desktop: UTF-8; tab, comma and
// semicolon as separators; the double quote; from row 1; the language of
// the desktop; quoted fields not as text; special numbers not detected;
// formulas not evaluated. A teacher who presses OK imports with these.
constexpr auto DialogImport = "CSV:9/44/59,34,76,1,,0,false,false";

// The rows of a record, each split into its fields, the mark and the line
// ends left out.
QList<std::vector<QByteArray>> FieldsOfRows(QByteArray bytes) {
    if (bytes.startsWith(wexo4::ByteOrderMark.toByteArray())) {
        bytes.remove(0, wexo4::ByteOrderMark.size());
    }
    QList<std::vector<QByteArray>> rows;
    for (const QByteArray& line : bytes.split('\n')) {
        QByteArrayView view(line);
        if (view.endsWith('\r')) {
            view.chop(1);
        }
        std::vector<QByteArray> fields;
        if (view.isEmpty() || !wexo4::SplitFields(view, fields)) {
            continue;
        }
        // The fields point into the line: copied, they outlive it.
        std::vector<QByteArray>& row = rows.emplace_back();
        for (const QByteArray& field : fields) {
            row.emplace_back(field.constData(), field.size());
        }
    }
    return rows;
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
    void defaultImportReadsTheLocalTimeAsADate();
    void calcSavedRecordIsRecordedTo_data();
    void calcSavedRecordIsRecordedTo();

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

// The record as a teacher opens it: the dialog's choices, OK pressed.
void SpreadsheetTest::calcShowsEveryTypedTextAsText() {
    const QString failure =
        Convert(dir_.filePath("profile"), record_, DialogImport, "fods", dir_.path());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const Sheet sheet = ReadFlatOds(dir_.filePath("record.fods"));
    QCOMPARE(sheet.size(), Typed().size() + 1);
    const auto learner = static_cast<qsizetype>(wexo4::Column::Learner);
    const auto entered = static_cast<qsizetype>(wexo4::Column::Entered);
    const auto points = static_cast<qsizetype>(wexo4::Column::Points);
    for (qsizetype row = 1; row < sheet.size(); ++row) {
        // Not one cell more: no text is parted at a separator.
        QVERIFY2(
            sheet[row].size() == static_cast<qsizetype>(wexo4::ColumnCount),
            qPrintable(
                QString("%1 cells in the row of %2").arg(sheet[row].size()).arg(Typed()[row - 1])));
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
            const QString guarded = typed.front().isLetter() ? typed : '\'' + typed;
            QVERIFY2(WithoutSpace(cell.text) == WithoutSpace(guarded), qPrintable(why));
        }
        QCOMPARE(sheet[row][points].type, QString("float"));
        QCOMPARE(sheet[row][static_cast<qsizetype>(wexo4::Column::LocalTime)].type,
                 QString("date"));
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

// Calc given a file with no filter options at all, as a headless
// conversion is, has no dialog to choose for it: it takes any file as
// Windows-1252, comma and quote, with a mark or without. The mark shows as
// three letters in the first cell and each accented letter as two, so no
// UTF-8 file reads right this way, and the suite judges the names by the
// dialog's choices above. The local time is a date all the same.
void SpreadsheetTest::defaultImportReadsTheLocalTimeAsADate() {
    const QString folder = dir_.filePath("default");
    const QString failure = Convert(dir_.filePath("profile"), record_, {}, "fods", folder);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const Sheet sheet = ReadFlatOds(folder + "/record.fods");
    QCOMPARE(sheet.size(), Typed().size() + 1);
    const QString mark = QString::fromLatin1(wexo4::ByteOrderMark.toByteArray());
    QVERIFY2(sheet[0][0].text.startsWith(mark), qPrintable(sheet[0][0].text));
    const auto learner = static_cast<qsizetype>(wexo4::Column::Learner);
    for (qsizetype row = 1; row < sheet.size(); ++row) {
        const SheetCell& cell = sheet[row][static_cast<qsizetype>(wexo4::Column::LocalTime)];
        QVERIFY2(cell.type == "date", qPrintable(cell.type + ' ' + cell.text));
    }
    const auto zoe = Typed().indexOf("Zoë Müller") + 1;
    QCOMPARE(sheet[zoe][learner].text, QString::fromLatin1(QString("Zoë Müller").toUtf8()));
}

// The record opened in Calc and saved back as CSV (keeping the format), by
// the dialog's choices and by the headless default. Calc ends the lines
// with line feeds alone and quotes a field only where it holds a comma or
// a quote (a semicolon alone is not quoted); it drops the mark where it
// read the file as UTF-8, and keeps it as the three letters it read in
// Windows-1252. Every field stays as it was. It is still this program's record:
// summarised as the record was, and recorded to.
void SpreadsheetTest::calcSavedRecordIsRecordedTo_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("markKept");
    QTest::newRow("dialog's choices") << QString(DialogImport) << false;
    QTest::newRow("no options") << QString() << true;
}

void SpreadsheetTest::calcSavedRecordIsRecordedTo() {
    QFETCH(QString, filter);
    QFETCH(bool, markKept);
    const QString folder = dir_.filePath(filter.isEmpty() ? "saved-default" : "saved-dialog");
    const QString failure = Convert(dir_.filePath("profile"), record_, filter, "csv", folder);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const QString saved = folder + "/record.csv";
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    // What Calc changed, as seen with LibreOffice 7.4.
    QCOMPARE(bytes.startsWith(wexo4::ByteOrderMark.toByteArray()), markKept);
    QVERIFY(!bytes.contains('\r') && bytes.endsWith('\n'));
    QFile original(record_);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray originalBytes = original.readAll();
    QCOMPARE(FieldsOfRows(bytes), FieldsOfRows(originalBytes));
    QVERIFY(!bytes.contains("\"Ann; Bob\""));
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    const wexo4::Summary before = wexo4::Summarise(originalBytes, english, true);
    const wexo4::Summary after = wexo4::Summarise(bytes, english, true);
    QVERIFY(after.isRecord);
    QCOMPARE(after.text, before.text);
    wexo4::Recorder recorder(saved, "Zoë Müller", [] { return QDateTime::currentDateTime(); });
    QVERIFY2(recorder.IsRecording(), qPrintable(recorder.Failure().WithPath()));
    recorder.Hear(fakes::WrongDigitAct("4"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    wexo4::RecordReader reader(file);
    qint64 rows = 0;
    while (const std::optional<wexo4::RecordLine> line = reader.Next()) {
        QVERIFY2(line->ended && line->entry, qPrintable(QString::number(line->number)));
        ++rows;
    }
    QCOMPARE(rows, Typed().size() + 1);
}

QTEST_GUILESS_MAIN(SpreadsheetTest)
#include "test_spreadsheet.moc"
