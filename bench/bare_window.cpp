// A bare Qt window with the widgets the program's window shows, and nothing
// of the program: the yardstick its start-up and its memory are measured by.
// It makes the menu bar with its three items, the notice (hidden), the three
// text lines, a box for each digit of the factors and each answer cell of
// an exercise of the shape, the two rules, the signs, a label beside each
// row and the hidden hint button, each at its design place, with the texts
// in the language asked for, from the program's own catalogue; and, as any
// installed desktop program does before its window maps, the window's icon.
//
// Usage: bare_window MxN [CATALOGUE.qm]
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTranslator>
#include <vector>

#include "tutor/Sheet.h"
#include "window/SheetGeometry.h"

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("wexo4::Twexo4f1", text);
}

// The largest exercise of the shape: its lines the longest they can be.
tutor::Sheet LargestOf(int multiplicandDigits, int multiplierDigits) {
    int multiplicand = 0;
    int multiplier = 0;
    for (int digit = 0; digit < multiplicandDigits; ++digit) {
        multiplicand = 10 * multiplicand + 9;
    }
    for (int digit = 0; digit < multiplierDigits; ++digit) {
        multiplier = 10 * multiplier + 9;
    }
    return {multiplicand, multiplier};
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2 || arguments[1].size() != 3) {
        return 2;
    }
    QTranslator catalogue;
    if (arguments.size() > 2 && catalogue.load(arguments[2])) {
        QApplication::installTranslator(&catalogue);
    }
    const tutor::Sheet sheet =
        LargestOf(arguments[1][0].digitValue(), arguments[1][2].digitValue());
    const wexo4::SheetGeometry geometry = wexo4::GeometryOf(wexo4::RowsOf(sheet));

    QApplication::setWindowIcon(QIcon(":/icons/wexo4.png"));
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(13);
    QMainWindow window;
    // The window's font, not the application's: a box's or the notice's
    // menu and any dialog keep the desktop's font, as in the program.
    window.setFont(font);
    window.setWindowTitle(Tr("wexo4- Long Multiplication    ver 21Dec96"));
    auto* menu = window.menuBar();
    menu->addAction(Tr("&New problem"));
    menu->addAction(Tr("&Quit"));
    menu->addAction(Tr("&About"));
    auto* area = new QWidget(&window);
    window.setCentralWidget(area);
    auto* notice = new QPlainTextEdit(area);
    notice->setPlainText(Tr("This program is a 'work in progress'...but it does work!! "));
    notice->setGeometry(geometry.notice);
    notice->hide();
    const std::vector<QString> lines{Tr("Welcome to the long multiplication helper!"),
                                     Tr("Click on the box which should be done first."),
                                     Tr("Score is %1").arg(0)};
    for (std::size_t index = 0; index < lines.size(); ++index) {
        auto* line = new QLabel(lines[index], area);
        line->move(geometry.textLines[index]);
        line->adjustSize();
    }
    const std::size_t factorBoxes = sheet.FactorDigits().size();
    for (std::size_t index = 0; index < geometry.boxes.size(); ++index) {
        auto* box = new QLineEdit(area);
        box->setAlignment(Qt::AlignCenter);
        box->setGeometry(geometry.boxes[index]);
        if (index < factorBoxes) {
            box->setText("9");
            box->setEnabled(false);
        }
    }
    for (const QRect& rule : geometry.rules) {
        auto* panel = new QFrame(area);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setGeometry(rule);
    }
    for (const wexo4::SignPlace& place : geometry.signs) {
        auto* sign = new QLabel(place.sign == wexo4::Sign::Times ? "\u00d7" : "+", area);
        sign->setAlignment(Qt::AlignCenter);
        sign->setGeometry(place.rect);
    }
    for (const QPoint& place : geometry.rowLabels) {
        (new QLabel(area))->move(place);
    }
    auto* hint = new QPushButton(Tr("Hint"), area);
    hint->setGeometry(geometry.hintButton);
    hint->hide();
    window.resize(geometry.outerSize);
    window.move(geometry.position);
    window.show();
    return QApplication::exec();
}
