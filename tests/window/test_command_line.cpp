#include <QTest>

#include "window/CommandLine.h"

using wexo4::CommandLineRequest;

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void argumentsAreRead_data();
    void argumentsAreRead();
    void answersGoWhereTheyShould_data();
    void answersGoWhereTheyShould();
};

void CommandLineTest::argumentsAreRead_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLineRequest>("request");
    QTest::addColumn<QString>("misused");
    const auto row = [](const char* name, const QStringList& arguments, CommandLineRequest request,
                        const QString& misused = {}) {
        QTest::newRow(name) << arguments << request << misused;
    };
    row("none", {}, CommandLineRequest::Run);
    row("help", {"--help"}, CommandLineRequest::Help);
    row("short help", {"-h"}, CommandLineRequest::Help);
    row("version", {"--version"}, CommandLineRequest::Version);
    row("help outweighs version", {"--version", "--help"}, CommandLineRequest::Help);
    row("unknown option", {"--bogus"}, CommandLineRequest::Misuse, "--bogus");
    row("single-dash help is unknown", {"-help"}, CommandLineRequest::Misuse, "-help");
    row("file name", {"file.txt"}, CommandLineRequest::Misuse, "file.txt");
    row("lone dash", {"-"}, CommandLineRequest::Misuse, "-");
    row("misuse outweighs help", {"--help", "file.txt"}, CommandLineRequest::Misuse, "file.txt");
    row("first misuse is named", {"-x", "-y"}, CommandLineRequest::Misuse, "-x");
    row("toolkit option and value", {"-platform", "offscreen"}, CommandLineRequest::Run);
    row("toolkit option with two dashes", {"--style", "fusion", "--reverse"},
        CommandLineRequest::Run);
    row("toolkit option joined", {"-style=fusion", "-stylesheet=a.qss"}, CommandLineRequest::Run);
    row("toolkit geometry and display", {"-qwindowgeometry", "+0+0", "-display", ":1"},
        CommandLineRequest::Run);
    row("toolkit value is no help", {"-title", "--help"}, CommandLineRequest::Run);
    row("toolkit option missing its value", {"-platform"}, CommandLineRequest::Misuse, "-platform");
    row("joined form of a spaced-only option", {"-platform=xcb"}, CommandLineRequest::Misuse,
        "-platform=xcb");
    row("toolkit option then help", {"-reverse", "--help"}, CommandLineRequest::Help);
}

void CommandLineTest::argumentsAreRead() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLineRequest, request);
    QFETCH(QString, misused);
    const wexo4::CommandLineReading reading = wexo4::ReadCommandLine(arguments);
    QCOMPARE(reading.request, request);
    QCOMPARE(reading.misused, misused);
}

void CommandLineTest::answersGoWhereTheyShould_data() {
    QTest::addColumn<CommandLineRequest>("request");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<bool>("isError");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("help") << CommandLineRequest::Help << "Usage: wexo4 [OPTION]..." << false << 0;
    QTest::newRow("version") << CommandLineRequest::Version << "wexo4 " WEXO4_VERSION << false << 0;
    QTest::newRow("misuse") << CommandLineRequest::Misuse << "wexo4: unknown option '--bogus'"
                            << true << 2;
}

void CommandLineTest::answersGoWhereTheyShould() {
    QFETCH(CommandLineRequest, request);
    QFETCH(QString, firstLine);
    QFETCH(bool, isError);
    QFETCH(int, exitCode);
    const wexo4::CommandLineAnswer answer = wexo4::AnswerCommandLine({request, "--bogus"});
    QCOMPARE(answer.text.section('\n', 0, 0), firstLine);
    QVERIFY2(answer.text.endsWith('\n'), qPrintable(answer.text));
    QCOMPARE(answer.isError, isError);
    QCOMPARE(answer.exitCode, exitCode);
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
