// A bare Qt window with the widgets the program's window shows, and nothing
// of the program: the yardstick its start-up and its memory are measured by.
// It makes the menu bar with its three items, the notice (hidden), the three
// text lines, a box for each digit of the factors and each answer cell of
// an exercise of the shape, the two rules, the signs, a label beside each
// row and the hidden hint button, each at its design place, with the texts
// in the language asked for, from the program's own catalogue; and, as any
// installed desktop program does before its window maps, the window's icon.
//
// Its New problem (Alt+N) changes what the program's New problem must
// change, and nothing else: a random exercise of the shape, its factors'
// digits in their boxes, the answer boxes of its cells shown and the others
// hidden, in the room of the largest exercise, and the first text line's two
// texts; so that what a New problem costs the toolkit can be told apart from
// what it costs the program. With --same-lines, as with no option in the
// program, every exercise's lines are as long as the largest's.
//
// Usage: bare_window [--same-lines] MxN [CATALOGUE.qm]
#include <QAction>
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
#include <algorithm>
#include <random>
#include <utility>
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

// A number of so many digits, none of them 0 or, given zeros, only the first
// not: a multiplier's digit 0 would make a line of working of no digits.
int RandomNumber(std::mt19937& random, int digits, bool zeros) {
    std::uniform_int_distribution<int> anyDigit(0, 9);
    std::uniform_int_distribution<int> notZero(1, 9);
    int number = notZero(random);
    for (int digit = 1; digit < digits; ++digit) {
        number = 10 * number + (zeros ? anyDigit(random) : notZero(random));
    }
    return number;
}

// The boxes of the largest exercise, in the grid's order, and what a New
// problem does to them.
class BareSheet {
public:
    BareSheet(int multiplicandDigits, int multiplierDigits, bool sameLines,
              std::vector<QLineEdit*> boxes, QLabel& firstLine)
        : multiplicandDigits_(multiplicandDigits),
          multiplierDigits_(multiplierDigits),
          sameLines_(sameLines),
          largest_(LargestOf(multiplicandDigits, multiplierDigits)),
          boxes_(std::move(boxes)),
          firstLine_(firstLine) {}

    void NewProblem() {
        firstLine_.setText(Tr("One moment please...."));
        const tutor::Sheet sheet = Draw();
        const std::vector<tutor::FactorDigit> digits = sheet.FactorDigits();
        for (std::size_t index = 0; index < digits.size(); ++index) {
            const QString digit = QString::number(sheet.DigitOf(digits[index]));
            if (boxes_[index]->text() != digit) {
                boxes_[index]->setText(digit);
            }
        }
        const wexo4::SheetGeometry placed =
            wexo4::GeometryOf(wexo4::RowsOf(sheet), {}, {wexo4::RowsOf(largest_)});
        const auto cells = placed.boxes.begin() + static_cast<std::ptrdiff_t>(digits.size());
        for (std::size_t index = digits.size(); index < boxes_.size(); ++index) {
            boxes_[index]->setVisible(std::find(cells, placed.boxes.end(),
                                                boxes_[index]->geometry()) != placed.boxes.end());
        }
        firstLine_.setText(Tr("Now try this one...."));
    }

private:
    [[nodiscard]] tutor::Sheet Draw() {
        while (true) {
            tutor::Sheet sheet(RandomNumber(random_, multiplicandDigits_, true),
                               RandomNumber(random_, multiplierDigits_, false));
            if (!sameLines_ || wexo4::RowsOf(sheet) == wexo4::RowsOf(largest_)) {
                return sheet;
            }
        }
    }

    int multiplicandDigits_;
    int multiplierDigits_;
    bool sameLines_;
    tutor::Sheet largest_;
    std::vector<QLineEdit*> boxes_;
    QLabel& firstLine_;
    // NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): the same exercises in every run
    std::mt19937 random_{2027};
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments();
    const bool sameLines = arguments.removeAll("--same-lines") > 0;
    if (arguments.size() < 2 || arguments[1].size() != 3) {
        return 2;
    }
    QTranslator catalogue;
    if (arguments.size() > 2 && catalogue.load(arguments[2])) {
        QApplication::installTranslator(&catalogue);
    }
    const int multiplicandDigits = arguments[1][0].digitValue();
    const int multiplierDigits = arguments[1][2].digitValue();
    const tutor::Sheet sheet = LargestOf(multiplicandDigits, multiplierDigits);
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
    QAction* newProblem = menu->addAction(Tr("&New problem"));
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
    std::vector<QLabel*> textLines;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        auto* line = new QLabel(lines[index], area);
        line->move(geometry.textLines[index]);
        line->adjustSize();
        textLines.push_back(line);
    }
    const std::size_t factorBoxes = sheet.FactorDigitCount();
    std::vector<QLineEdit*> boxes;
    for (std::size_t index = 0; index < geometry.boxes.size(); ++index) {
        auto* box = new QLineEdit(area);
        box->setAlignment(Qt::AlignCenter);
        box->setGeometry(geometry.boxes[index]);
        if (index < factorBoxes) {
            box->setText("9");
            box->setEnabled(false);
        }
        boxes.push_back(box);
    }
    BareSheet bareSheet(multiplicandDigits, multiplierDigits, sameLines, boxes, *textLines.front());
    QObject::connect(newProblem, &QAction::triggered, [&bareSheet] { bareSheet.NewProblem(); });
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
