#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <array>
#include <chrono>
#include <climits>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Watchdog.h"
#include "platform/ScaleBelowOne.h"
#include "support/RuleCheck.h"
#include "support/ScoringModel.h"
#include "support/WindowFixture.h"
#include "tutor/ClockRandom.h"
#include "tutor/Hints.h"
#include "tutor/TutorState.h"
#include "window/AnswerEdit.h"
#include "window/MessageBox.h"
#include "window/NoticeEdit.h"
#include "window/Wexo4.h"

namespace {

// Enough actions to finish many exercises and to reach every view and phase
// from every other; WEXO4_MONKEY_ACTIONS asks for more or fewer in all.
constexpr int DefaultActions = 24'000;
constexpr int SeedCount = 8;
constexpr std::size_t RecentActions = 12;
constexpr int HighStartScore = 32'700;
constexpr qsizetype Megabyte = qsizetype{1} << 20;
// With a page of several MiB in a box, every act is answered in this time.
// The storm runs beside other tests, so the deadline only tells a freeze
// (minutes before the boxes were bounded); the program's own test holds each
// act to 100 ms. Under AddressSanitizer every allocation costs many times more.
#ifdef __SANITIZE_ADDRESS__
constexpr qint64 PageActDeadlineMs = 5'000;
#else
constexpr qint64 PageActDeadlineMs = 1'000;
#endif
constexpr std::uint64_t ActsTimedWithPage = 40;

int ActionsPerSeed() {
    bool ok = false;
    const int actions = qEnvironmentVariableIntValue("WEXO4_MONKEY_ACTIONS", &ok);
    return (ok && actions > 0 ? actions : DefaultActions) / SeedCount;
}

enum class View : std::uint8_t { Work, Notice };

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int weight;
};

// Keys that move, select, edit, undo, choose from the menu or do nothing.
const std::vector<Key>& Keys() {
    static const std::vector<Key> keys{
        {Qt::Key_Tab, Qt::NoModifier, 60},
        {Qt::Key_Backtab, Qt::ShiftModifier, 30},
        {Qt::Key_Return, Qt::NoModifier, 50},
        {Qt::Key_Enter, Qt::NoModifier, 20},
        {Qt::Key_Enter, Qt::KeypadModifier, 10},
        {Qt::Key_Return, Qt::ShiftModifier, 5},
        {Qt::Key_Backspace, Qt::NoModifier, 40},
        {Qt::Key_Delete, Qt::NoModifier, 15},
        {Qt::Key_Left, Qt::NoModifier, 10},
        {Qt::Key_Right, Qt::NoModifier, 10},
        {Qt::Key_Home, Qt::ShiftModifier, 10},
        {Qt::Key_End, Qt::NoModifier, 10},
        {Qt::Key_Escape, Qt::NoModifier, 5},
        {Qt::Key_Menu, Qt::NoModifier, 5},
        {Qt::Key_A, Qt::ControlModifier, 20},
        {Qt::Key_C, Qt::ControlModifier, 10},
        {Qt::Key_X, Qt::ControlModifier, 15},
        {Qt::Key_V, Qt::ControlModifier, 15},
        {Qt::Key_Z, Qt::ControlModifier, 20},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 10},
        {Qt::Key_Y, Qt::ControlModifier, 5},
        {Qt::Key_K, Qt::ControlModifier, 5},
        {Qt::Key_Backspace, Qt::ControlModifier, 5},
        {Qt::Key_N, Qt::AltModifier, 12},
        {Qt::Key_A, Qt::AltModifier, 8},
        {Qt::Key_Q, Qt::AltModifier, 1},
        {Qt::Key_X, Qt::AltModifier, 5},
        {Qt::Key_5, Qt::AltModifier, 5},
        {Qt::Key_Alt, Qt::AltModifier, 5},
        {Qt::Key_F1, Qt::NoModifier, 2},
    };
    return keys;
}

// Keys that choose a box, move between boxes or pose another exercise
// while a mouse button is held.
const std::vector<Key>& HeldKeys() {
    static const std::vector<Key> keys{
        {Qt::Key_Tab, Qt::NoModifier, 40},       {Qt::Key_Backtab, Qt::ShiftModifier, 20},
        {Qt::Key_Return, Qt::NoModifier, 40},    {Qt::Key_Enter, Qt::KeypadModifier, 10},
        {Qt::Key_Backspace, Qt::NoModifier, 10}, {Qt::Key_N, Qt::AltModifier, 5},
    };
    return keys;
}

// Characters a learner's keyboard or clipboard may bring, beyond the digit
// the step expects: other scripts' digits, letters, marks, controls and
// characters outside the Basic Multilingual Plane.
const std::vector<QString>& OddCharacters() {
    static const std::vector<QString> characters{
        " ",
        "0",
        "-",
        "x",
        "Q",
        "\t",
        "\n",
        QString(QChar(0x00E9)),                 // é
        QString(QChar(0x00DF)),                 // ß
        QString(QChar(0x0301)),                 // combining acute accent
        QString(QChar(0x0665)),                 // Arabic-Indic five
        QString(QChar(0x096B)),                 // Devanagari five
        QString(QChar(0xFF15)),                 // full-width five
        QString(QChar(0x05D0)),                 // Hebrew alef, right to left
        QString(QChar(0x200D)),                 // zero-width joiner
        QString(QChar(0x4E94)),                 // CJK five
        QString::fromUtf8("\xF0\x9F\x98\x80"),  // an emoji, a surrogate pair
        QString(QChar(0xFFFD)),
    };
    return characters;
}

QtMessageHandler& QtHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

// The offscreen platform cannot raise or grab for a context menu, and the
// fonts cannot shape every script typed; Qt says so each time, which would
// bury the storm's own report.
void DropPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && (text.startsWith("This plugin does not support") ||
                                 text.trimmed().startsWith("OpenType support missing"))) {
        return;
    }
    QtHandler()(type, context, text);
}

}  // namespace

// Each row seeds the engine before it plays.
// NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp)
class WindowMonkeyTest : public QObject, fakes::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void randomEventsKeepTheRules_data();
    void randomEventsKeepTheRules();

    // Outside the slots, so that Qt Test does not run them as tests.
private:  // NOLINT(readability-redundant-access-specifiers)
    void OpenWindow(int score);
    void CloseWindow();
    [[nodiscard]] QWindow* Handle() const { return window_->windowHandle(); }
    [[nodiscard]] int AnswerBoxAt(QPoint point) const;
    [[nodiscard]] int FocusedAnswerBox() const;
    [[nodiscard]] QRect BoxRect(int number) const;

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    bool Chance(int perMille) { return Below(1000) < perMille; }
    QPoint AnyPoint();
    QPoint TargetPoint();
    QString Character(bool plain = false);
    QString Text(qsizetype length, bool plain);
    qsizetype PasteLength();

    void Act();
    void Diligent();
    void MouseClick(QPoint point, bool twice);
    void Drag();
    void OtherButton();
    const Key& Pick(const std::vector<Key>& keys);
    void PressKey();
    void SendKey(const Key& key);
    void HoldWhileTyping();
    void TypeCharacter();
    void Paste(qsizetype length, bool plain);
    void PastePage();
    void OnNotice();
    void DropOnNotice(const QMimeData* data);
    void UndoAfterNewProblem();
    void AccessibleEdit();
    void AccessibleExtremes();
    void RetypeJudged();
    void RetypeSame();
    void TimedAct();
    void KeepDeadline(qint64 elapsedMs);
    void DismissPopups();

    void Clicked(int box);
    void Posed();
    void Break(std::string rule);
    [[nodiscard]] rules::Observed Seen() const;
    [[nodiscard]] std::optional<std::string> Broken() const;
    [[nodiscard]] std::optional<std::string> KeptDigitBroken() const;
    [[nodiscard]] std::string Failure(const std::string& rule) const;
    void Note(std::string action);

    QTimer popupWatch_;
    bool dismissing_ = false;
    std::mt19937 engine_;
    std::uint32_t seed_ = 0;
    std::unique_ptr<tutor::ClockRandom> random_;
    std::optional<model::Learner> learner_;
    model::Exercise exercise_;
    View view_ = View::Work;
    std::optional<std::string> broken_;
    bool quit_ = false;
    int startScore_ = 0;
    std::deque<std::string> recent_;
    std::uint64_t actions_ = 0;
    std::uint64_t pageAt_ = 0;
    std::uint64_t timedUntil_ = 0;
    int posed_ = 0;
    int finished_ = 0;
    int runs_ = 0;
};

void WindowMonkeyTest::initTestCase() {
    QtHandler() = qInstallMessageHandler(DropPlatformNotices);
    // The window is closed and made again on Quit; no event loop runs, and
    // none must end because the last window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    // Some context menus run their own loop until they close, inside the
    // event that opened them; the watch answers them from within that loop.
    popupWatch_.setInterval(0);
    connect(&popupWatch_, &QTimer::timeout, this, &WindowMonkeyTest::DismissPopups);
    popupWatch_.start();
}

void WindowMonkeyTest::cleanup() {
    CloseWindow();
}

void WindowMonkeyTest::OpenWindow(int score) {
    CloseWindow();
    random_ = std::make_unique<tutor::ClockRandom>();
    wexo4::Twexo4f1& window = MakeHiddenWindow(random_.get());
    // As the environment may ask for, sane or not: what the window draws at
    // by its own scale, from 0.5 to 1.
    static const std::array<const char*, 8> scales{"0.5",  "0.75", "nan", "-1",
                                                   "0.01", "1",    "inf", "0.9"};
    const char* scale = scales[static_cast<std::size_t>(Below(static_cast<int>(scales.size())))];
    Note(std::string("a window at QT_SCALE_FACTOR=") + scale);
    wexo4::ApplyScaleBelowOne(window, wexo4::SettleScale(QString(scale), {}, {}).belowOne);
    if (!fakes::ShowActive(window)) {
        qFatal("the window did not become active");
    }
    // An exhausted draw cycle may report itself; the learner presses OK.
    wexo4::MessageBox::SetAnswerer([](const QString&) {});
    ++runs_;

    // The answer boxes of the specified exercise, Edit6..Edit15.
    for (int box = 6; box <= 15; ++box) {
        auto* edit = qobject_cast<wexo4::AnswerEdit*>(Box(box));
        connect(edit, &wexo4::AnswerEdit::LearnerChanged, edit, [this, edit, box] {
            learner_->Act(model::Event::Change, box, edit->text().toStdString());
        });
    }
    auto* newProblem = Child<QAction>("Newproblem1");
    connect(newProblem, &QAction::triggered, newProblem, [this] { Posed(); });
    auto* about = Child<QAction>("About1");
    connect(about, &QAction::triggered, about, [this] {
        learner_->Act(model::Event::About);
        view_ = View::Notice;
    });
    // The notice has no hints: F1 does nothing there.
    const auto hinted = [this] {
        if (view_ == View::Notice) {
            return;
        }
        const std::optional<int> box = learner_->BoxOfStep();
        const bool named =
            learner_->EntryToName() && box &&
            tutor::Hints::MistakeIn(*state_, state_->Step, Box(*box)->text().toStdString());
        learner_->Hint(named);
    };
    connect(Child<QPushButton>("Hint1"), &QPushButton::clicked, this, hinted);
    connect(Child<QAction>("HintKey1"), &QAction::triggered, this, hinted);
    auto* quit = Child<QAction>("N1");
    connect(quit, &QAction::triggered, quit, [this] {
        quit_ = true;
        if (window_->isVisible()) {
            Break("Quit left the window open");
        }
    });

    // The window seeds its generator from the clock; so that the seed alone
    // decides the exercises, it is reseeded, the clock's exercise forgotten
    // and a new one posed.
    state_->LastMultiplicand = 0;
    state_->LastMultiplier = 0;
    random_->Seed(static_cast<std::uint32_t>(engine_()));
    // As if the run had already earned this much.
    state_->Score = static_cast<std::int16_t>(score);
    window_->TutorWindow().SetCaption(tutor::Label::Score, {tutor::Tutor::ScoreLine, {score}});
    learner_.emplace(score);
    exercise_ = {};
    view_ = View::Work;
    Child<QAction>("Newproblem1")->trigger();
}

void WindowMonkeyTest::CloseWindow() {
    EndWindow();
    random_.reset();
    quit_ = false;
}

QRect WindowMonkeyTest::BoxRect(int number) const {
    QLineEdit* box = Box(number);
    return {box->mapTo(window_.get(), QPoint(0, 0)), box->size()};
}

// The number of the answer box a press at the point reaches, or 0.
int WindowMonkeyTest::AnswerBoxAt(QPoint point) const {
    QWidget* under = window_->childAt(point);
    for (int box = 6; box <= 15; ++box) {
        if (under == Box(box)) {
            return box;
        }
    }
    return 0;
}

int WindowMonkeyTest::FocusedAnswerBox() const {
    const QWidget* focused = window_->focusWidget();
    for (int box = 6; box <= 15; ++box) {
        if (focused == Box(box)) {
            return box;
        }
    }
    return 0;
}

// QTest takes (0, 0) to mean the window's centre, so the left column and
// top row are left out.
QPoint WindowMonkeyTest::AnyPoint() {
    return {1 + Below(window_->width() - 1), 1 + Below(window_->height() - 1)};
}

// Mostly the box the method wants next, often another answer box or the
// menu, sometimes anywhere at all.
QPoint WindowMonkeyTest::TargetPoint() {
    const int choice = Below(100);
    if (choice < 70) {
        const std::optional<int> boxOfStep = learner_->BoxOfStep();
        const int box = boxOfStep && Below(2) == 0 ? *boxOfStep : 6 + Below(10);
        const QRect rect = BoxRect(box);
        return {rect.left() + Below(rect.width()), rect.top() + Below(rect.height())};
    }
    if (choice < 74) {
        // Quit less often, so that runs last long enough to finish exercises.
        const char* item = Below(10) == 0 ? "N1" : Below(2) == 0 ? "Newproblem1" : "About1";
        auto* menu = Child<QMenuBar>("MainMenu1");
        return menu->mapTo(window_.get(), menu->actionGeometry(Child<QAction>(item)).center());
    }
    return AnyPoint();
}

// A plain character is an ASCII digit, letter or sign.
QString WindowMonkeyTest::Character(bool plain) {
    const int choice = Below(plain ? 80 : 100);
    const std::optional<int> digit = learner_->DigitOfStep();
    if (choice < 45 && digit) {
        return QString::number(*digit);
    }
    if (choice < 70) {
        return QString::number(Below(10));
    }
    if (choice < 80) {
        return {QChar(static_cast<char16_t>(0x21 + Below(0x5E)))};
    }
    const std::vector<QString>& odd = OddCharacters();
    return odd[static_cast<std::size_t>(Below(static_cast<int>(odd.size())))];
}

QString WindowMonkeyTest::Text(qsizetype length, bool plain) {
    QString text;
    text.reserve(length);
    while (text.size() < length) {
        text += Character(plain);
    }
    return text;
}

// Mostly a digit or two, sometimes a line, now and then pages of up to 33 K
// characters; a run pastes one page of several MiB, at pageAt_.
qsizetype WindowMonkeyTest::PasteLength() {
    const int choice = Below(100);
    if (choice < 70) {
        return 1 + Below(2);
    }
    if (choice < 99) {
        return 1 + Below(100);
    }
    return (qsizetype{1} << Below(16)) + Below(1024);
}

void WindowMonkeyTest::Note(std::string action) {
    recent_.push_back(std::move(action));
    if (recent_.size() > RecentActions) {
        recent_.pop_front();
    }
}

// From the page on, the acts are timed for a while, the page's paste first.
void WindowMonkeyTest::TimedAct() {
    if (actions_ < pageAt_ || actions_ > timedUntil_) {
        Act();
        return;
    }
    QElapsedTimer timer;
    timer.start();
    Act();
    // The page's own act is timed without the making of the page.
    if (actions_ != pageAt_) {
        KeepDeadline(timer.elapsed());
    }
}

void WindowMonkeyTest::KeepDeadline(qint64 elapsedMs) {
    if (elapsedMs > PageActDeadlineMs) {
        Break("with a page pasted, an act took " + std::to_string(elapsedMs) + " ms");
    }
}

void WindowMonkeyTest::Act() {
    if (actions_ == pageAt_) {
        PastePage();
        return;
    }
    const int choice = Below(1000);
    if (choice < 250) {
        Diligent();
    } else if (choice < 380) {
        MouseClick(TargetPoint(), false);
    } else if (choice < 430) {
        MouseClick(TargetPoint(), true);
    } else if (choice < 470) {
        Drag();
    } else if (choice < 510) {
        HoldWhileTyping();
    } else if (choice < 530) {
        OtherButton();
    } else if (choice < 700) {
        PressKey();
    } else if (choice < 930) {
        TypeCharacter();
    } else if (choice < 970) {
        Paste(PasteLength(), false);
    } else if (choice < 980) {
        OnNotice();
    } else if (choice < 985) {
        UndoAfterNewProblem();
    } else if (choice < 990) {
        AccessibleEdit();
    } else if (choice < 994) {
        AccessibleExtremes();
    } else if (choice < 997) {
        RetypeJudged();
    } else {
        RetypeSame();
    }
    DismissPopups();
}

// What the method asks for next: the box of the step, or its digit typed
// over whatever the box holds.
void WindowMonkeyTest::Diligent() {
    const std::optional<int> box = learner_->BoxOfStep();
    if (view_ == View::Notice || !box) {
        MouseClick(TargetPoint(), false);
        return;
    }
    if (state_->Phase != tutor::Phase::EnterDigit) {
        const QRect rect = BoxRect(*box);
        MouseClick({rect.left() + Below(rect.width()), rect.top() + Below(rect.height())}, false);
        return;
    }
    Note("select all");
    QTest::keyClick(Handle(), Qt::Key_A, Qt::ControlModifier);
    const QString digit = QString::number(*learner_->DigitOfStep());
    Note("type \"" + digit.toStdString() + "\"");
    QTest::sendKeyEvent(QTest::Click, Handle(), static_cast<Qt::Key>(digit.front().unicode()),
                        digit, Qt::NoModifier);
}

// A click is a left press and release over the same enabled answer box; the
// second press of a double click is no click of its own.
void WindowMonkeyTest::MouseClick(QPoint point, bool twice) {
    const int box = AnswerBoxAt(point);
    const auto modifiers = Chance(50) ? Qt::ControlModifier : Qt::NoModifier;
    Note(std::string(twice ? "double click" : "click") + " at (" + std::to_string(point.x()) +
         ", " + std::to_string(point.y()) + ")" +
         (box != 0 ? " on Edit" + std::to_string(box) : ""));
    if (box != 0 && Box(box)->isEnabled()) {
        Clicked(box);
    }
    if (twice) {
        QTest::mouseDClick(Handle(), Qt::LeftButton, modifiers, point);
    } else {
        QTest::mouseClick(Handle(), Qt::LeftButton, modifiers, point);
    }
}

// Press in one place, wander, release in another or the same; the release
// is a click only when it comes back inside the box pressed.
void WindowMonkeyTest::Drag() {
    const QPoint from = TargetPoint();
    const QPoint to = Chance(200) ? from + QPoint(Below(3) - 1, Below(3) - 1) : TargetPoint();
    const int box = AnswerBoxAt(from);
    Note("drag from (" + std::to_string(from.x()) + ", " + std::to_string(from.y()) + ") to (" +
         std::to_string(to.x()) + ", " + std::to_string(to.y()) + ")");
    const bool click = box != 0 && Box(box)->isEnabled() && BoxRect(box).contains(to);
    QTest::mousePress(Handle(), Qt::LeftButton, {}, from);
    const int moves = 1 + Below(4);
    for (int move = 1; move <= moves; ++move) {
        QTest::mouseMove(Handle(), move == moves ? to : AnyPoint());
    }
    if (click) {
        Clicked(box);
    }
    QTest::mouseRelease(Handle(), Qt::LeftButton, {}, to);
}

// The right button opens a box's context menu; neither it nor the middle
// button is a click.
void WindowMonkeyTest::OtherButton() {
    const QPoint point = TargetPoint();
    const Qt::MouseButton button = Chance(700) ? Qt::RightButton : Qt::MiddleButton;
    Note(std::string(button == Qt::RightButton ? "right" : "middle") + " click at (" +
         std::to_string(point.x()) + ", " + std::to_string(point.y()) + ")");
    QTest::mouseClick(Handle(), button, {}, point);
}

const Key& WindowMonkeyTest::Pick(const std::vector<Key>& keys) {
    int total = 0;
    for (const Key& key : keys) {
        total += key.weight;
    }
    int left = Below(total);
    for (const Key& key : keys) {
        if (left < key.weight) {
            return key;
        }
        left -= key.weight;
    }
    return keys.front();
}

void WindowMonkeyTest::PressKey() {
    SendKey(Pick(Keys()));
}

// Enter on a focused answer box is a click, as the mouse's is.
void WindowMonkeyTest::SendKey(const Key& key) {
    Note("key " + QKeySequence(key.key | key.modifiers).toString().toStdString());
    const bool enter = key.key == Qt::Key_Return || key.key == Qt::Key_Enter;
    if (enter && (key.modifiers & ~Qt::KeypadModifier) == Qt::NoModifier) {
        const int box = FocusedAnswerBox();
        if (box != 0) {
            Clicked(box);
        }
    }
    QTest::keyClick(Handle(), key.key, key.modifiers);
}

// The keys may choose a box, and so disable the one under the button; the
// release is a click only on the box pressed, if it is still enabled, and
// only inside it.
void WindowMonkeyTest::HoldWhileTyping() {
    const QPoint from = TargetPoint();
    const int box = AnswerBoxAt(from);
    const bool enabledAtPress = box != 0 && Box(box)->isEnabled();
    Note("press at (" + std::to_string(from.x()) + ", " + std::to_string(from.y()) + ")");
    QTest::mousePress(Handle(), Qt::LeftButton, {}, from);
    for (int keys = 1 + Below(4); keys > 0; --keys) {
        if (Chance(700)) {
            SendKey(Pick(HeldKeys()));
        } else {
            TypeCharacter();
        }
    }
    const QPoint to = Chance(700) ? from : TargetPoint();
    Note("release at (" + std::to_string(to.x()) + ", " + std::to_string(to.y()) + ")");
    if (enabledAtPress && Box(box)->isEnabled() && Box(box)->isVisible() &&
        BoxRect(box).contains(to)) {
        Clicked(box);
    }
    QTest::mouseRelease(Handle(), Qt::LeftButton, {}, to);
}

void WindowMonkeyTest::TypeCharacter() {
    const QString text = Character();
    const char16_t first = text.front().toUpper().unicode();
    const auto key =
        text.size() == 1 && first < 0x80 ? static_cast<Qt::Key>(first) : Qt::Key_unknown;
    Note("type \"" + text.toStdString() + "\"");
    QTest::sendKeyEvent(QTest::Click, Handle(), key, text, Qt::NoModifier);
}

void WindowMonkeyTest::Paste(qsizetype length, bool plain) {
    const QString text = Text(length, plain);
    Note("paste " + std::to_string(text.size()) + " characters \"" + text.left(8).toStdString() +
         (text.size() > 8 ? "...\"" : "\""));
    QApplication::clipboard()->setText(text);
    const int box = FocusedAnswerBox();
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(Handle(), Qt::Key_V, Qt::ControlModifier);
    if (actions_ == pageAt_) {
        KeepDeadline(timer.elapsed());
    }
    // A paste stays whole unless it fills the box; a kept digit takes none.
    if (box != 0 && !Box(box)->isReadOnly() && !Box(box)->text().contains(text) &&
        Box(box)->text().size() != wexo4::AnswerEdit::Capacity) {
        Break("Edit" + std::to_string(box) + " kept " + std::to_string(Box(box)->text().size()) +
              " characters of a paste of " + std::to_string(text.size()));
    }
}

// A page as one would copy it, of digits and Latin text, into whatever has
// the focus; its paste and the acts after it are timed.
void WindowMonkeyTest::PastePage() {
    timedUntil_ = actions_ + ActsTimedWithPage;
    Paste(2 * Megabyte + Below(4) * Megabyte, true);
}

// The notice under a paste or a drop of nothing, of no data at all, or of
// itself, over and over: it must neither crash nor grow past its bound.
void WindowMonkeyTest::OnNotice() {
    if (view_ != View::Notice) {
        Note("key Alt+A");
        QTest::keyClick(Handle(), Qt::Key_A, Qt::AltModifier);
        return;
    }
    auto* notice = Child<QPlainTextEdit>("Memo1");
    const int choice = Below(5);
    if (choice == 0) {
        Note("middle click on the notice with no selection");
        QApplication::clipboard()->clear(QClipboard::Selection);
        QTest::mouseClick(notice->viewport(), Qt::MiddleButton);
    } else if (choice == 1) {
        Note("Ctrl+V on the notice with an empty clipboard");
        QApplication::clipboard()->clear();
        QTest::keyClick(Handle(), Qt::Key_V, Qt::ControlModifier);
    } else if (choice == 2) {
        Note("a drop of no data on the notice");
        DropOnNotice(nullptr);
    } else if (choice == 3) {
        Note("a drop of empty data on the notice");
        const QMimeData empty;
        DropOnNotice(&empty);
    } else {
        Note("Ctrl+A, Ctrl+C, End, Ctrl+V, Ctrl+V on the notice");
        for (const auto& [key, modifiers] : std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{
                 {Qt::Key_A, Qt::ControlModifier},
                 {Qt::Key_C, Qt::ControlModifier},
                 {Qt::Key_End, Qt::NoModifier},
                 {Qt::Key_V, Qt::ControlModifier},
                 {Qt::Key_V, Qt::ControlModifier}}) {
            QTest::keyClick(Handle(), key, modifiers);
        }
    }
    QCoreApplication::processEvents();
    if (notice->document()->characterCount() - 1 > wexo4::NoticeEdit::Capacity) {
        Break("the notice holds " + std::to_string(notice->document()->characterCount()) +
              " characters");
    }
}

void WindowMonkeyTest::DropOnNotice(const QMimeData* data) {
    QWidget* page = Child<QPlainTextEdit>("Memo1")->viewport();
    const QPointF at = QRectF(page->rect()).center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page, &move);
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page, &drop);
}

// Undo and redo in a new exercise find nothing to bring back: every answer
// box stays empty. (Without the focus in the window, Alt+N poses nothing.)
void WindowMonkeyTest::UndoAfterNewProblem() {
    Note("key Alt+N");
    const int posedBefore = posed_;
    QTest::keyClick(Handle(), Qt::Key_N, Qt::AltModifier);
    if (posed_ == posedBefore) {
        return;
    }
    for (int undos = 1 + Below(3); undos > 0; --undos) {
        const int box = FocusedAnswerBox();
        const bool redo = Chance(400);
        Note(redo ? "key Ctrl+Shift+Z" : "key Ctrl+Z");
        QTest::keyClick(Handle(), Qt::Key_Z,
                        redo ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        if (box != 0 && !Box(box)->text().isEmpty()) {
            Break("undo in a new exercise brought back \"" + Box(box)->text().toStdString() +
                  "\" in Edit" + std::to_string(box));
        }
        if (Chance(500)) {
            MouseClick(TargetPoint(), false);
        }
    }
}

// What a voice control or switch access program does: it sets, inserts or
// deletes text through the accessibility interface, on any box. An enabled
// answer box whose digit is still open takes it as the learner's change; any
// other box refuses it (the rule of kept digits tells which boxes those are).
void WindowMonkeyTest::AccessibleEdit() {
    const int box = 1 + Below(15);
    QLineEdit* edit = Box(box);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
    QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
    const QString before = edit->text();
    const bool takes = box > 5 && edit->isEnabled() && !edit->isReadOnly();
    if (takes != static_cast<bool>(accessible->state().editable)) {
        Break("Edit" + std::to_string(box) + " reports itself " +
              (takes ? "not editable" : "editable"));
    }
    const QString text = Text(1 + Below(3), false);
    const int length = static_cast<int>(before.size());
    const int choice = Below(4);
    Note("through accessibility, on Edit" + std::to_string(box) + ": " +
         (choice == 0   ? "set"
          : choice == 1 ? "insert"
          : choice == 2 ? "delete from"
                        : "replace in") +
         " \"" + text.toStdString() + "\"");
    if (choice == 0) {
        accessible->setText(QAccessible::Value, text);
    } else if (choice == 1) {
        editable->insertText(Below(length + 1), text);
    } else if (choice == 2) {
        editable->deleteText(0, Below(length + 1));
    } else {
        editable->replaceText(0, length, text);
    }
    if (!takes && edit->text() != before) {
        Break("Edit" + std::to_string(box) + " took \"" + edit->text().toStdString() +
              "\" through accessibility");
    }
}

// A screen reader's and a voice control's calls with offsets from the ends
// of int, past the text and in the wrong order, word navigation among them,
// on any box: a query answers within the text, a delete removes one run of
// the text's characters at most, and an insert or a replacement leaves the
// text around it whole.
void WindowMonkeyTest::AccessibleExtremes() {
    const int box = 1 + Below(15);
    QLineEdit* edit = Box(box);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
    QAccessibleTextInterface* text = accessible->textInterface();
    QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
    const QString before = edit->text();
    const int length = static_cast<int>(before.size());
    const std::array<int, 9> ends{INT_MIN, -4096, -2, -1, 0, 1, length, length + 1, INT_MAX};
    const auto any = [&] {
        return ends[static_cast<std::size_t>(Below(static_cast<int>(ends.size())))];
    };
    const int first = any();
    const int second = any();
    const std::string where = "Edit" + std::to_string(box) + " (" + std::to_string(first) + ", " +
                              std::to_string(second) + ")";
    const int choice = Below(4);
    if (choice == 0) {
        Note("through accessibility, word, sentence and line at " + where);
        for (const auto type : {QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                                QAccessible::LineBoundary, QAccessible::CharBoundary}) {
            int start = 0;
            int end = 0;
            for (const QString& piece : {text->textAtOffset(first, type, &start, &end),
                                         text->textBeforeOffset(first, type, &start, &end),
                                         text->textAfterOffset(first, type, &start, &end)}) {
                if (!before.contains(piece)) {
                    Break("a query at " + where + " found \"" + piece.toStdString() + "\"");
                }
            }
        }
        QTest::keyClick(Handle(), Chance(500) ? Qt::Key_Left : Qt::Key_Right, Qt::ControlModifier);
        return;
    }
    if (choice == 1) {
        Note("through accessibility, delete " + where);
        editable->deleteText(first, second);
        const QString after = edit->text();
        const auto removed = before.size() - after.size();
        const bool oneRun = removed >= 0;
        for (qsizetype at = 0; oneRun && at <= after.size(); ++at) {
            if (before.left(at) + before.mid(at + removed) == after) {
                return;
            }
        }
        Break("a delete at " + where + " turned \"" + before.toStdString() + "\" into \"" +
              after.toStdString() + "\"");
        return;
    }
    Note("through accessibility, " + std::string(choice == 2 ? "insert at " : "replace ") + where);
    if (choice == 2) {
        editable->insertText(first, "7");
    } else {
        editable->replaceText(first, second, "7");
    }
    if (edit->text().size() > before.size() + 1) {
        Break("an edit at " + where + " turned \"" + before.toStdString() + "\" into \"" +
              edit->text().toStdString() + "\"");
    }
}

// A box whose digit was judged right, chosen again and typed over: the
// rule of kept digits tells whether it stayed.
void WindowMonkeyTest::RetypeJudged() {
    const int done = learner_->CurrentStep() - 1;
    if (done < 1 || view_ == View::Notice) {
        return;
    }
    const int box = model::Steps[static_cast<std::size_t>(Below(done))].box;
    const QRect rect = BoxRect(box);
    MouseClick(rect.center(), false);
    Note("select all, type \"7\", Backspace");
    QTest::keyClick(Handle(), Qt::Key_A, Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Click, Handle(), Qt::Key_7, "7", Qt::NoModifier);
    QTest::keyClick(Handle(), Qt::Key_Backspace);
}

// The text a box holds typed over itself, or undone and redone: no change.
void WindowMonkeyTest::RetypeSame() {
    const int box = FocusedAnswerBox();
    if (box == 0 || Box(box)->text().isEmpty() || Box(box)->text().size() > 8) {
        return;
    }
    const QString same = Box(box)->text();
    Note("select all and type \"" + same.toStdString() + "\" over itself, undo, redo");
    QTest::keyClick(Handle(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar character : same) {
        QTest::sendKeyEvent(QTest::Click, Handle(), Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
    QTest::keyClick(Handle(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(Handle(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}

// A context menu left open would take the next action; it is either
// dismissed or one of its items chosen with the keyboard.
void WindowMonkeyTest::DismissPopups() {
    if (dismissing_) {
        return;
    }
    const QScopedValueRollback busy(dismissing_, true);
    for (int tries = 0; tries < 10; ++tries) {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup == nullptr) {
            return;
        }
        if (Chance(500)) {
            Note("Esc in the popup");
            QTest::keyClick(popup, Qt::Key_Escape);
        } else {
            const int downs = Below(8);
            Note("choose item " + std::to_string(downs) + " of the popup");
            for (int down = 0; down < downs; ++down) {
                QTest::keyClick(popup, Qt::Key_Down);
            }
            QTest::keyClick(popup, Qt::Key_Return);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    qFatal("a popup did not close");
}

// The model learns each act of the window as the window makes it, so that
// it meets them in the same order.
void WindowMonkeyTest::Clicked(int box) {
    learner_->Act(model::Event::Click, box);
}

void WindowMonkeyTest::Posed() {
    ++posed_;
    learner_->Act(model::Event::NewProblem);
    view_ = View::Work;
    const rules::Observed seen = Seen();
    const model::Exercise shown = rules::Shown(seen.question).value_or(model::Exercise{});
    std::array<std::string, 10> answers;
    for (std::size_t index = 0; index < answers.size(); ++index) {
        answers[index] = Box(static_cast<int>(index) + 6)->text().toStdString();
    }
    if (auto broken = rules::NewProblemBroken(exercise_, shown, answers)) {
        Break(*broken);
    }
    exercise_ = shown;
    learner_->Pose(exercise_);
}

void WindowMonkeyTest::Break(std::string rule) {
    if (!broken_) {
        broken_ = std::move(rule);
    }
}

rules::Observed WindowMonkeyTest::Seen() const {
    rules::Observed seen;
    for (int box = 1; box <= 5; ++box) {
        seen.question[static_cast<std::size_t>(box - 1)] = Box(box)->text().toStdString();
    }
    seen.line1 = Child<QLabel>("LabelMsgs1")->text().toStdString();
    seen.line2 = Child<QLabel>("LabelMsgs2")->text().toStdString();
    seen.scoreLine = Child<QLabel>("LabelScore")->text().toStdString();
    for (int box = 6; box <= 15; ++box) {
        if (Box(box)->isEnabled()) {
            seen.enabledAnswers += (seen.enabledAnswers.empty() ? "" : " ") + std::to_string(box);
        }
    }
    return seen;
}

// The first rule the window breaks, read back from its widgets and state.
std::optional<std::string> WindowMonkeyTest::Broken() const {
    if (!window_->isVisible()) {
        return "the window closed without Quit";
    }
    if (auto broken = rules::Broken(Seen(), *state_, *learner_, exercise_)) {
        return broken;
    }
    for (int box = 1; box <= 5; ++box) {
        if (Box(box)->isEnabled()) {
            return "question box Edit" + std::to_string(box) + " is enabled";
        }
    }

    if (auto broken = KeptDigitBroken()) {
        return broken;
    }

    const bool notice = view_ == View::Notice;
    if (Child<QPlainTextEdit>("Memo1")->isVisible() != notice) {
        return std::string("the notice is ") + (notice ? "hidden" : "shown");
    }
    for (const char* panel : {"Panel1", "Panel2"}) {
        if (Child<QWidget>(panel)->isVisible() == notice) {
            return std::string(panel) + (notice ? " shows over the notice" : " is hidden");
        }
    }
    for (int box = 1; box <= 15; ++box) {
        if (Box(box)->isVisible() == notice) {
            return "Edit" + std::to_string(box) +
                   (notice ? " shows over the notice" : " is hidden in the work view");
        }
    }
    return std::nullopt;
}

// Every step done shows its right digit and takes no more text; the open
// step's box still takes it, unless it is disabled.
std::optional<std::string> WindowMonkeyTest::KeptDigitBroken() const {
    const auto done = static_cast<std::size_t>(learner_->CurrentStep() - 1);
    for (std::size_t index = 0; index < model::Steps.size(); ++index) {
        const model::Step& step = model::Steps[index];
        const QLineEdit* edit = Box(step.box);
        const std::string name = "Edit" + std::to_string(step.box);
        if (index >= done) {
            if (edit->isEnabled() && edit->isReadOnly()) {
                return name + ", not yet worked, takes no text";
            }
            continue;
        }
        const QString digit = QString::number(exercise_.DigitOf(step));
        if (edit->text() != digit) {
            return name + " reads \"" + edit->text().toStdString() + "\" after its digit " +
                   digit.toStdString() + " was judged right";
        }
        if (!edit->isReadOnly()) {
            return name + " takes text after its digit was judged right";
        }
    }
    return std::nullopt;
}

std::string WindowMonkeyTest::Failure(const std::string& rule) const {
    std::string report = "seed " + std::to_string(seed_) + ", action " + std::to_string(actions_) +
                         ": " + rule + "; the last actions:";
    for (const std::string& action : recent_) {
        report += "\n  " + action;
    }
    return report;
}

void WindowMonkeyTest::randomEventsKeepTheRules_data() {
    QTest::addColumn<std::uint32_t>("seed");
    QTest::addColumn<int>("score");

    // Half the runs start near the top of the score, to meet its limit.
    // WEXO4_MONKEY_SEED plays one seed alone, so that ctest runs the seeds
    // side by side.
    const auto only = static_cast<std::uint32_t>(qEnvironmentVariableIntValue("WEXO4_MONKEY_SEED"));
    for (std::uint32_t seed = 1; seed <= SeedCount; ++seed) {
        if (only != 0 && seed != only) {
            continue;
        }
        const int score = seed % 2 == 0 ? HighStartScore : 0;
        const QString row = QString("seed %1, score from %2").arg(seed).arg(score);
        QTest::newRow(qPrintable(row)) << seed << score;
    }
}

void WindowMonkeyTest::randomEventsKeepTheRules() {
    QFETCH(std::uint32_t, seed);
    QFETCH(int, score);

    seed_ = seed;
    engine_.seed(seed);
    actions_ = 0;
    finished_ = 0;
    runs_ = 0;
    recent_.clear();
    broken_.reset();
    monkey::Watchdog watchdog(std::chrono::seconds(60));
    QElapsedTimer timer;
    timer.start();

    startScore_ = score;
    OpenWindow(score);
    const int actions = ActionsPerSeed();
    pageAt_ = 1 + static_cast<std::uint64_t>(Below(actions));
    bool topReached = false;
    while (actions_ < static_cast<std::uint64_t>(actions)) {
        watchdog.Progress(seed, actions_);
        ++actions_;
        const bool wasFinished = state_->Phase == tutor::Phase::Finished;
        TimedAct();
        if (!broken_ && quit_) {
            OpenWindow(startScore_);
        }
        if (!broken_) {
            broken_ = Broken();
        }
        if (broken_) {
            QFAIL(Failure(*broken_).c_str());
        }
        if (!wasFinished && state_->Phase == tutor::Phase::Finished) {
            ++finished_;
        }
        topReached = topReached || state_->Score == 32767;
    }
    qInfo("seed %u: %llu actions, %d exercises finished, %d runs, %lld ms", seed,
          static_cast<unsigned long long>(actions_), finished_, runs_, timer.elapsed());
    // Guards the monkey itself: one that never finishes an exercise, or never
    // meets the top of the score when it starts near it, would test far less
    // than it claims.
    QVERIFY(finished_ > 0);
    QVERIFY(score != HighStartScore || topReached);
}

QTEST_MAIN(WindowMonkeyTest)
#include "test_window_monkey.moc"
