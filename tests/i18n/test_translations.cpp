#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <memory>

#include "Catalogue.h"
#include "language/Translations.h"
#include "support/WindowFixture.h"
#include "tutor/Hints.h"
#include "tutor/Ladder.h"
#include "tutor/Tutor.h"
#include "window/Announcer.h"
#include "window/MessageBox.h"
#include "window/Wexo4.h"
#include "window/Zoom.h"

namespace {

constexpr auto TutorContext = "Tutor";
constexpr auto Exhausted =
    "Having trouble finding a good question for you. Please press 'ok' and I'll try some more. "
    "Sorry about this weakness in the program... trying to eliminate it! (You may have to do "
    "this several times.)";

// The ladder's texts, which no message line shows: the level and the run
// stand under the grid, where the level wraps, and a climb is only told.
QSet<QString> LadderTexts() {
    QSet<QString> texts;
    for (int rung = tutor::FirstRung; rung <= tutor::LastRung; ++rung) {
        const tutor::Rung& shape = tutor::Rungs[static_cast<std::size_t>(rung - 1)];
        for (const tutor::Message& message :
             {tutor::Hints::LevelOf(rung, tutor::LastRung, shape),
              tutor::Hints::ClimbedTo(rung, shape),
              tutor::Hints::RunOf(0, tutor::CleanExercisesToClimb, rung, tutor::LastRung)}) {
            texts << message.source;
            for (const char* word : message.words) {
                texts << word;
            }
        }
    }
    return texts;
}

QProcessEnvironment Environment(const QStringList& assignments) {
    QProcessEnvironment environment;
    for (const QString& assignment : assignments) {
        environment.insert(assignment.section('=', 0, 0), assignment.section('=', 1));
    }
    return environment;
}

QList<fakes::CatalogueMessage> Catalogue(const QString& language) {
    return fakes::ReadCatalogue(QString(WEXO4_CATALOGUE_DIR "/wexo4_%1.ts").arg(language));
}

QSet<QString> Placeholders(const QString& text) {
    QSet<QString> placeholders;
    for (const QRegularExpressionMatch& match : QRegularExpression("%\\d").globalMatch(text)) {
        placeholders.insert(match.captured());
    }
    return placeholders;
}

// A text of numbers and signs alone, such as "%1 × %2 = %3", or with the
// program's name, as "wexo4: %1", which many languages write as English does.
bool IsFormula(const QString& text) {
    const QString signs = QString(text).remove(QStringLiteral("wexo4"));
    return std::none_of(signs.begin(), signs.end(),
                        [](QChar character) { return character.isLetter(); });
}

// Whether a screen reader would name a mark in the text aloud: a colon, a
// bracket, a quotation mark, a trailing-off, an apostrophe that quotes
// rather than joins two letters, or a hyphen that joins them ("dash").
bool NamesAMark(const QString& text) {
    static const QRegularExpression Marks(QStringLiteral(
        "[:()\\[\\]{}<>\"\u201C\u201D\u201E\u00AB\u00BB\u2039\u203A\u201A\u2018\u2026]|"
        "\\.\\.|(^|\\P{L})['\u2019]|['\u2019](\\P{L}|$)|[\\p{L}\\p{N}]-(\\p{L}| |$)"));
    return text.contains(Marks);
}

// Every row of a language table: the language of each catalogue the build
// makes, and a locale that asks for it (de_DE for de, pt_BR for pt_BR).
void AddLanguageRows() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    for (const QString& language : QString(WEXO4_LANGUAGES).split(' ', Qt::SkipEmptyParts)) {
        const QString territory =
            language.contains('_') ? language : language + '_' + language.toUpper();
        QTest::newRow(qPrintable(language)) << language << territory + ".UTF-8";
    }
}

}  // namespace

// The seven catalogues, loaded by the program's own choice of language and
// judged in the real window.
class TranslationsTest : public QObject, fakes::WindowFixture {
    Q_OBJECT

private slots:
    void cleanup();

    void languageIsChosenFromTheEnvironment_data();
    void languageIsChosenFromTheEnvironment();
    void englishIsUntouched_data();
    void englishIsUntouched();

    void catalogueIsComplete_data();
    void catalogueIsComplete();
    void numbersComeThrough_data();
    void numbersComeThrough();
    void countsTakePluralForms_data();
    void countsTakePluralForms();
    void mendedTextsStand_data();
    void mendedTextsStand();
    void announcementsNameNoMark_data();
    void announcementsNameNoMark();
    void translatorsAreToldWhereTextsShow_data();
    void translatorsAreToldWhereTextsShow();
    void menuItemsKeepTheirLettersAndNames_data();
    void menuItemsKeepTheirLettersAndNames();
    void noticeKeepsItsLinesWhole_data();
    void noticeKeepsItsLinesWhole();
    void messageLinesFitTheWindow_data();
    void messageLinesFitTheWindow();
    void wholeExerciseSpeaksTheLanguage_data();
    void wholeExerciseSpeaksTheLanguage();
    void messageBoxButtonSpeaksTheLanguage();
    void desktopEntryIsTranslated_data();
    void desktopEntryIsTranslated();
    void metainfoIsTranslated_data();
    void metainfoIsTranslated();
    void metainfoWordsStand_data();
    void metainfoWordsStand();

    // Outside the slots, so that Qt Test does not run them as tests.
private:  // NOLINT(readability-redundant-access-specifiers)
    void Start(const QProcessEnvironment& environment);
    [[nodiscard]] QStringList TextsShown() const;
    [[nodiscard]] QHash<int, int> NoticeFontSizes();

    std::unique_ptr<wexo4::Translations> translations_;
};

// The window in the language the environment asks for.
void TranslationsTest::Start(const QProcessEnvironment& environment) {
    window_.reset();
    translations_ = std::make_unique<wexo4::Translations>(environment);
    QVERIFY(MakeWindow());
}

void TranslationsTest::cleanup() {
    EndWindow();
    translations_.reset();
}

// Everything the learner and a screen reader meet at start-up and in the notice.
QStringList TranslationsTest::TextsShown() const {
    QStringList texts{window_->windowTitle()};
    for (const QAction* action : Child<QMenuBar>("MainMenu1")->actions()) {
        texts << action->text();
    }
    texts << Child<QPlainTextEdit>("Memo1")->toPlainText();
    for (const QWidget* widget : window_->findChildren<QWidget*>()) {
        texts << widget->objectName() + ": " + widget->accessibleName() + " / " +
                     widget->accessibleDescription();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            texts << label->text();
        }
    }
    return texts;
}

void TranslationsTest::languageIsChosenFromTheEnvironment_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");

    QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << "de";
    QTest::newRow("LANG with territory and modifier")
        << QStringList{"LANG=de_AT.UTF-8@euro"} << "de";
    QTest::newRow("Brazilian Portuguese") << QStringList{"LANG=pt_BR.UTF-8"} << "pt_BR";
    QTest::newRow("Portuguese of Portugal has none") << QStringList{"LANG=pt_PT.UTF-8"} << "";
    QTest::newRow("LC_ALL before LC_MESSAGES and LANG")
        << QStringList{"LC_ALL=fr_FR.UTF-8", "LC_MESSAGES=it_IT.UTF-8", "LANG=de_DE.UTF-8"} << "fr";
    QTest::newRow("LC_MESSAGES before LANG")
        << QStringList{"LC_MESSAGES=it_IT.UTF-8", "LANG=de_DE.UTF-8"} << "it";
    QTest::newRow("LANGUAGE before the locale")
        << QStringList{"LANGUAGE=pl:de", "LANG=de_DE.UTF-8"} << "pl";
    QTest::newRow("LANGUAGE's first with a catalogue")
        << QStringList{"LANGUAGE=ja:nl", "LANG=ja_JP.UTF-8"} << "nl";
    QTest::newRow("the locale after LANGUAGE")
        << QStringList{"LANGUAGE=ja", "LANG=es_ES.UTF-8"} << "es";
    QTest::newRow("English first in LANGUAGE")
        << QStringList{"LANGUAGE=en_GB:de", "LANG=de_DE.UTF-8"} << "";
    QTest::newRow("LANGUAGE under the C locale")
        << QStringList{"LANGUAGE=de", "LC_ALL=C.UTF-8", "LANG=de_DE.UTF-8"} << "";
    QTest::newRow("LANGUAGE with no locale") << QStringList{"LANGUAGE=de"} << "";
    QTest::newRow("nothing set") << QStringList{} << "";
}

void TranslationsTest::languageIsChosenFromTheEnvironment() {
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    QCOMPARE(wexo4::Translations(Environment(environment)).Language(), language);
}

void TranslationsTest::englishIsUntouched_data() {
    QTest::addColumn<QStringList>("environment");
    for (const char* locale :
         {"C", "POSIX", "C.UTF-8", "en_GB.UTF-8", "en_US.UTF-8", "ja_JP.UTF-8"}) {
        QTest::newRow(locale) << QStringList{QString("LANG=") + locale};
    }
    QTest::newRow("C with LANGUAGE=de") << QStringList{"LANG=C", "LANGUAGE=de"};
}

// Compared with a window that no catalogue has touched; the other tests
// check those English texts themselves.
void TranslationsTest::englishIsUntouched() {
    QFETCH(QStringList, environment);
    Start(QProcessEnvironment());
    const QStringList untranslated = TextsShown();
    Start(Environment(environment));
    QCOMPARE(translations_->Language(), QString());
    QCOMPARE(TextsShown(), untranslated);
    QCOMPARE(wexo4::Rendered(Exhausted), QString(Exhausted));
}

void TranslationsTest::catalogueIsComplete_data() {
    AddLanguageRows();
}

void TranslationsTest::catalogueIsComplete() {
    QFETCH(QString, language);
    const QList<fakes::CatalogueMessage> messages = Catalogue(language);
    QVERIFY(!messages.isEmpty());
    for (const fakes::CatalogueMessage& message : messages) {
        const QString where = message.context + ": " + message.source;
        QVERIFY2(message.type.isEmpty(), qPrintable(message.type + " " + where));
        const QStringList translations =
            message.numerus ? message.forms : QStringList{message.translation};
        QVERIFY2(!translations.isEmpty(), qPrintable(where));
        for (const QString& translation : translations) {
            QVERIFY2(!translation.trimmed().isEmpty(), qPrintable(where));
            QVERIFY2(translation != message.source || IsFormula(message.source) || message.numerus,
                     qPrintable(where));
            QCOMPARE(Placeholders(translation), Placeholders(message.source));
        }
    }
    // Each catalogue holds the same texts as the German one.
    QCOMPARE(messages.size(), Catalogue("de").size());
}

void TranslationsTest::numbersComeThrough_data() {
    AddLanguageRows();
}

// The score keeps its number wherever the language puts it; the digits of the
// draw that the exhaustion message shows come through as they are.
void TranslationsTest::numbersComeThrough() {
    QFETCH(QString, language);
    QFETCH(QString, locale);
    const QHash<QString, QString> tutor = fakes::TranslationsIn(Catalogue(language), TutorContext);
    Start(Environment({"LANG=" + locale}));
    QCOMPARE(translations_->Language(), language);

    QCOMPARE(Line("LabelScore"), tutor.value(tutor::Tutor::ScoreLine).arg(0));
    for (const int score : {7, 80, 32767}) {
        window_->TutorWindow().SetCaption(tutor::Label::Score, {tutor::Tutor::ScoreLine, {score}});
        QCOMPARE(Line("LabelScore"), tutor.value(tutor::Tutor::ScoreLine).arg(score));
    }

    QStringList shown;
    wexo4::MessageBox::SetAnswerer([&shown](const QString& text) { shown << text; });
    window_->TutorWindow().ShowMessage(Exhausted);
    window_->TutorWindow().ShowMessage({tutor::Tutor::LastDraw, {145, 32}});
    QCOMPARE(shown, QStringList({tutor.value(Exhausted), "145 32"}));
}

void TranslationsTest::countsTakePluralForms_data() {
    AddLanguageRows();
    QTest::newRow("en") << "en"
                        << "C.UTF-8";
}

// A number that a word follows is a count, and a summary line says it in the
// plural form its number takes (Polish has three): no text of the summary,
// English or translated, puts a word after a number it does not count in
// plural forms. English's own catalogue holds the forms of every count.
void TranslationsTest::countsTakePluralForms() {
    QFETCH(QString, language);
    static const QRegularExpression WordAfterNumber("%\\d \\p{L}");
    const QList<fakes::CatalogueMessage> messages = Catalogue(language);
    QSet<QString> counted;
    qsizetype forms = 0;
    for (const fakes::CatalogueMessage& message : Catalogue("de")) {
        counted += message.numerus ? QSet<QString>{message.context + ": " + message.source}
                                   : QSet<QString>{};
    }
    QSet<QString> countedHere;
    for (const fakes::CatalogueMessage& message : messages) {
        const QString where = message.context + ": " + message.source;
        if (message.numerus) {
            countedHere.insert(where);
            forms = forms == 0 ? message.forms.size() : forms;
            QVERIFY2(message.forms.size() == forms && forms >= 2, qPrintable(where));
            for (const QString& form : message.forms) {
                QVERIFY2(form.contains("%n"), qPrintable(where + " / " + form));
            }
        } else if (message.context == "wexo4::Summary" && !message.source.startsWith("wexo4:")) {
            // (An error printed instead of a summary names a file, not a count.)
            QVERIFY2(!message.source.contains(WordAfterNumber), qPrintable(where));
            QVERIFY2(!message.translation.contains(WordAfterNumber),
                     qPrintable(where + " / " + message.translation));
        }
    }
    QVERIFY(!counted.isEmpty());
    QCOMPARE(countedHere, counted);
    QCOMPARE(forms, qsizetype{language == "pl" ? 3 : 2});
}

void TranslationsTest::menuItemsKeepTheirLettersAndNames_data() {
    AddLanguageRows();
}

// Each item has an underlined letter of its own, and the hint at the end of
// an exercise calls the items what the menu calls them.
void TranslationsTest::menuItemsKeepTheirLettersAndNames() {
    QFETCH(QString, locale);
    Start(Environment({"LANG=" + locale}));
    QSet<QKeySequence> mnemonics;
    for (const QAction* action : Child<QMenuBar>("MainMenu1")->actions()) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
        QVERIFY2(!mnemonic.isEmpty(), qPrintable(action->text()));
        QVERIFY2(!mnemonics.contains(mnemonic), qPrintable(action->text()));
        mnemonics.insert(mnemonic);
    }
    QCOMPARE(mnemonics.size(), 3);

    // The catalogue's pattern, filled with the items as the menu shows them.
    QFETCH(QString, language);
    const QString pattern = fakes::TranslationsIn(Catalogue(language), "wexo4::MenuWords")
                                .value("          (Click '%1' or '%2')");
    QVERIFY(pattern.contains("%1") && pattern.contains("%2"));
    const auto shown = [this](const char* item) {
        return Child<QAction>(item)->text().remove('&');
    };
    window_->TutorWindow().SetCaption(tutor::Label::Msgs2, tutor::Tutor::CompletedHint);
    QCOMPARE(Line("LabelMsgs2"),
             QString(pattern).replace("%1", shown("Newproblem1")).replace("%2", shown("N1")));
}

void TranslationsTest::mendedTextsStand_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    const auto row = [](const char* name, const char* language, const char* source,
                        const char* translation) {
        QTest::newRow(name) << language << source << QString::fromUtf8(translation);
    };
    // "un calcul" is masculine.
    row("fr exercise", "fr", "Now try this one....", "Essaie maintenant celui-ci...");
    // A written sentence does not open with an unstressed pronoun.
    row("pt_BR disagree", "pt_BR", "(Please tell me if you disagree!)",
        "(Diga-me se você não concordar!)");
    // The caption uses the word the rest of the catalogue uses, in a title bar's room.
    row("nl caption", "nl", "wexo4- Long Multiplication    ver 21Dec96",
        "wexo4- Vermenigvuldigen    ver 21Dec96");
    // The issue tracker, not a person who manages the project.
    row("es tracker", "es", "Open an issue in the project's issue tracker.",
        "Abre una incidencia en el proyecto.");
    row("nl tracker", "nl", "Found a problem, or want a change?", "Een fout gevonden of een wens?");
    // The newest version, not "starting from" it, nor word for word "newest first".
    row("it newest", "it", "The project's repository has the newest version.",
        "L’ultima versione è nel repository del progetto.");
    row("es newest", "es", "The project's repository has the newest version.",
        "La versión más reciente está en el repositorio.");
    row("pt_BR newest", "pt_BR", "The project's repository has the newest version.",
        "A versão mais recente está no repositório.");
    row("nl newest", "nl", "The project's repository has the newest version.",
        "De nieuwste versie staat in de repository.");
    row("pl newest", "pl", "The project's repository has the newest version.",
        "Najnowsza wersja jest w repozytorium projektu.");
    // A box named after "is" wants a sentence of its own.
    row("de marked", "de", "Marked box, %1.", "Markiertes Kästchen, %1.");
    row("fr marked", "fr", "Marked box, %1.", "Case marquée, %1.");
    row("es marked", "es", "Marked box, %1.", "Casilla marcada, %1.");
    row("it marked", "it", "Marked box, %1.", "Casella segnata, %1.");
    row("pt_BR marked", "pt_BR", "Marked box, %1.", "Quadradinho marcado, %1.");
    row("nl marked", "nl", "Marked box, %1.", "Gemarkeerd vakje, %1.");
    // Calques, and a pronoun with nothing to stand for.
    row("de multiplies", "de", "Multiply here. %1 × %2, not %1 + %2.",
        "Hier wird malgenommen. %1 × %2, nicht %1 + %2.");
    row("de comes down", "de", "Only %1 is in this column. Bring it down.",
        "Nur die %1 steht in der Spalte. Schreib sie unten hin.");
    row("fr only", "fr", "Only %1 is in this column. Bring it down.",
        "Il n’y a que le %1 dans la colonne. Recopie-le.");
    row("es only", "es", "Only %1 is in this column. Bring it down.",
        "Solo está el %1 en esta columna. Bájalo.");
    row("pl only", "pl", "Only %1 is in this column. Bring it down.",
        "Tu jest tylko cyfra %1. Przepisz ją niżej.");
    // The button's word, not a detective's clue.
    row("it stuck", "it", "Stuck? Press F1 for a hint.",
        "Serve aiuto? Premi F1 per un suggerimento.");
    row("it thousands", "it", "thousands column", "colonna delle unità di migliaia");
    row("nl multiply", "nl", "Multiply %1 by %2.", "Reken %1 keer %2 uit.");
    // Which way the lines are shifted, not "moves up".
    row("nl shifted", "nl", "Each line starts one column further left. Add this column.",
        "Elke regel schuift naar links. Tel deze kolom op.");
    // The genitive after "z pamięci".
    row("pl carry", "pl", "Add the carry %2 to %1.", "Dodaj %1 i %2 z pamięci.");
    row("pl zoom", "pl", "Zoom in and out with Ctrl+plus and Ctrl+minus.",
        "Ctrl+plus powiększa, Ctrl+minus pomniejsza.");
}

void TranslationsTest::mendedTextsStand() {
    QFETCH(QString, language);
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QHash<QString, QString> translations =
        fakes::TranslationsIn(Catalogue(language), "wexo4::Twexo4f1");
    translations.insert(fakes::TranslationsIn(Catalogue(language), "Tutor"));
    QCOMPARE(translations.value(source), translation);
}

void TranslationsTest::announcementsNameNoMark_data() {
    AddLanguageRows();
    QTest::newRow("en") << "en"
                        << "C.UTF-8";
}

// Whatever the window announces, a line the tutor writes, the end line
// filled with the menu's words, or a sentence of the window's own, is told
// without a mark the screen reader would name.
void TranslationsTest::announcementsNameNoMark() {
    QFETCH(QString, language);
    const QList<fakes::CatalogueMessage> messages = Catalogue(language == "en" ? "de" : language);
    for (const fakes::CatalogueMessage& message : messages) {
        if (message.context == "wexo4::CommandLine") {
            continue;  // written to a terminal, never announced
        }
        const QString text = language == "en" ? message.source : message.translation;
        const QString told =
            wexo4::AsSentences({QString(text).replace("%1", "12").replace("%2", "3")});
        QVERIFY2(!NamesAMark(told), qPrintable(text + " told as " + told));
    }
}

void TranslationsTest::translatorsAreToldWhereTextsShow_data() {
    AddLanguageRows();
}

// Every text of the window and of the command line, and every text with a
// placeholder, tells its translator where it shows.
void TranslationsTest::translatorsAreToldWhereTextsShow() {
    QFETCH(QString, language);
    for (const fakes::CatalogueMessage& message : Catalogue(language)) {
        const bool due =
            message.context.startsWith("wexo4::") || !Placeholders(message.source).isEmpty();
        QVERIFY2(!due || !message.comment.isEmpty(),
                 qPrintable(message.context + ": " + message.source));
    }
}

void TranslationsTest::noticeKeepsItsLinesWhole_data() {
    AddLanguageRows();
}

// Nineteen lines with the empty ones where English has them, none of them
// wider than the notice at any zoom, in a font as large as the English one.
void TranslationsTest::noticeKeepsItsLinesWhole() {
    QFETCH(QString, locale);
    const QHash<int, int> englishSizes = NoticeFontSizes();
    Start(Environment({"LANG=" + locale}));
    auto* memo = Child<QPlainTextEdit>("Memo1");
    Child<QAction>("About1")->trigger();
    QVERIFY(memo->isVisible());

    const QStringList lines = memo->toPlainText().split('\n');
    QCOMPARE(lines.size(), 19);
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const bool empty = QList<qsizetype>{3, 7, 9, 12, 15}.contains(index + 1);
        QCOMPARE(lines[index].isEmpty(), empty);
    }
    for (const int percent : wexo4::Zoom::Steps) {
        Child<wexo4::Zoom>("zoom")->SetPercent(percent);
        QVERIFY2(QFontInfo(memo->font()).pixelSize() >= englishSizes.value(percent),
                 qPrintable(QString("at %1 %").arg(percent)));
        const QFontMetrics metrics(memo->font());
        const auto room =
            static_cast<int>(memo->viewport()->width() - 2 * memo->document()->documentMargin());
        for (const QString& line : lines) {
            QVERIFY2(metrics.horizontalAdvance(line) <= room,
                     qPrintable(QString("at %1 %: %2 px > %3 px: %4")
                                    .arg(percent)
                                    .arg(metrics.horizontalAdvance(line))
                                    .arg(room)
                                    .arg(line)));
        }
    }
}

// The notice's font in English at each zoom step, which the notice shrinks
// only as far as its widest line needs.
QHash<int, int> TranslationsTest::NoticeFontSizes() {
    Start(QProcessEnvironment());
    QHash<int, int> sizes;
    for (const int percent : wexo4::Zoom::Steps) {
        Child<wexo4::Zoom>("zoom")->SetPercent(percent);
        sizes.insert(percent, QFontInfo(Child<QPlainTextEdit>("Memo1")->font()).pixelSize());
    }
    return sizes;
}

void TranslationsTest::messageLinesFitTheWindow_data() {
    AddLanguageRows();
    // English, whose texts every catalogue lists as its sources.
    QTest::newRow("en") << "en"
                        << "C.UTF-8";
}

// Every line the tutor writes, in the first message line (the three lines
// start at the same left), must end inside the window with at least the
// margin it has on the left, at every zoom; so must the menu's items, and
// the Hint button must hold its word.
void TranslationsTest::messageLinesFitTheWindow() {
    QFETCH(QString, language);
    QFETCH(QString, locale);
    Start(Environment({"LANG=" + locale}));
    auto* line = Child<QLabel>("LabelMsgs1");
    const bool english = language == "en";
    const QHash<QString, QString> tutor =
        fakes::TranslationsIn(Catalogue(english ? "de" : language), TutorContext);
    auto* menu = Child<QMenuBar>("MainMenu1");
    for (const int percent : wexo4::Zoom::Steps) {
        Child<wexo4::Zoom>("zoom")->SetPercent(percent);
        for (QAction* item : menu->actions()) {
            QVERIFY2(menu->rect().contains(menu->actionGeometry(item)),
                     qPrintable(QString("at %1 %: %2").arg(percent).arg(item->text())));
        }
        const auto* hint = Child<QPushButton>("Hint1");
        QVERIFY2(window_->centralWidget()->rect().contains(hint->geometry()) &&
                     hint->fontMetrics().horizontalAdvance(hint->text()) < hint->width(),
                 qPrintable(QString("at %1 %: %2").arg(percent).arg(hint->text())));
        const int room = window_->centralWidget()->width() - 2 * line->x();
        const QSet<QString> ladder = LadderTexts();
        for (auto message = tutor.cbegin(); message != tutor.cend(); ++message) {
            if (message.key() == Exhausted || ladder.contains(message.key())) {
                continue;  // a message box, which wraps its text, or the ladder's
            }
            // The score can reach 32767; a hint's numbers are digits, their
            // products and sums, 89 at the most.
            const int widest = message.key() == tutor::Tutor::ScoreLine ? 32767 : 89;
            const QSet<QString> placeholders = Placeholders(message.key());
            tutor::Message shown;
            const QByteArray source = message.key().toUtf8();
            shown.source = source.constData();
            shown.numbers.assign(static_cast<std::size_t>(placeholders.size()), widest);
            QString filled = message.key();
            for (const QString& placeholder : placeholders) {
                filled.replace(placeholder, QString::number(widest));
            }
            window_->TutorWindow().SetCaption(tutor::Label::Msgs1, shown);
            QVERIFY2(english || line->text() != filled || IsFormula(filled), qPrintable(filled));
            QVERIFY2(line->width() <= room, qPrintable(QString("at %1 %: %2 px > %3 px: %4")
                                                           .arg(percent)
                                                           .arg(line->width())
                                                           .arg(room)
                                                           .arg(line->text())));
        }
    }
}

void TranslationsTest::wholeExerciseSpeaksTheLanguage_data() {
    AddLanguageRows();
}

// Worked without a mistake, an exercise scores 80 in every language, and
// each line, and what the screen reader is told, reads as the catalogue says.
void TranslationsTest::wholeExerciseSpeaksTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, locale);
    const QHash<QString, QString> tutor = fakes::TranslationsIn(Catalogue(language), TutorContext);
    const auto said = [&tutor](const char* english) { return tutor.value(english); };
    Start(Environment({"LANG=" + locale}));
    QCOMPARE(Line("LabelMsgs1"), said("Welcome to the long multiplication helper!"));
    QCOMPARE(Line("LabelMsgs2"), said("Click on the box which should be done first."));
    const int multiplicand = state_->Multiplicand;
    const int multiplier = state_->Multiplier;
    const QString exercise = fakes::TranslationsIn(Catalogue(language), "wexo4::Twexo4f1")
                                 .value("The exercise is %1 times %2.")
                                 .arg(multiplicand)
                                 .arg(multiplier);
    auto* announcer = Child<wexo4::Announcer>("Announcer");
    QVERIFY2(announcer->Text().endsWith(exercise), qPrintable(announcer->Text()));

    const fakes::ShownExercise shown{{multiplicand, multiplier}};
    int score = 0;
    for (std::size_t step = 0; step < fakes::StepBoxes.size(); ++step) {
        auto* box = Child<QLineEdit>(QString("Edit%1").arg(fakes::StepBoxes[step]));
        QTest::mouseClick(box, Qt::LeftButton);
        score += 4;
        QCOMPARE(Line("LabelMsgs1"), said("Right box, yes"));
        QCOMPARE(Line("LabelMsgs2"), said("Now enter correct digit for that box."));
        QCOMPARE(Line("LabelScore"), said("Score is %1").arg(score));
        QCOMPARE(announcer->Text(),
                 wexo4::AsSentences({Line("LabelMsgs1"), Line("LabelMsgs2"), Line("LabelScore")}));
        QTest::keyClicks(box, shown.DigitFor(fakes::StepBoxes[step]));
        score += 4;
        QCOMPARE(Line("LabelScore"), said("Score is %1").arg(score));
        if (step + 1 < fakes::StepBoxes.size()) {
            QCOMPARE(Line("LabelMsgs1"), said("Correct digit, good"));
            QCOMPARE(Line("LabelMsgs2"), said("Click on the box which should be done next."));
        }
    }
    QCOMPARE(score, 80);
    QCOMPARE(Line("LabelMsgs1"), said("Problem completed! Well done!"));
    const auto item = [this](const char* name) { return Child<QAction>(name)->text().remove('&'); };
    QCOMPARE(Line("LabelMsgs2"), fakes::TranslationsIn(Catalogue(language), "wexo4::MenuWords")
                                     .value("          (Click '%1' or '%2')")
                                     .arg(item("Newproblem1"), item("N1")));
    QVERIFY2(announcer->Text().contains(item("Newproblem1")) && !NamesAMark(announcer->Text()),
             qPrintable(announcer->Text()));
}

// Qt's own catalogue names the button; Spanish is a language where it is no "OK".
void TranslationsTest::messageBoxButtonSpeaksTheLanguage() {
    const wexo4::Translations spanish(Environment({"LANG=es_ES.UTF-8"}));
    const std::unique_ptr<QMessageBox> box = wexo4::MessageBox::Build("145 32");
    QCOMPARE(box->button(QMessageBox::Ok)->text(), QString("Aceptar"));
}

void TranslationsTest::desktopEntryIsTranslated_data() {
    AddLanguageRows();
}

void TranslationsTest::desktopEntryIsTranslated() {
    QFETCH(QString, language);
    const QStringList entries = QDir(WEXO4_DATA_DIR).entryList({"*.desktop"});
    QCOMPARE(entries.size(), 1);
    QFile file(QString(WEXO4_DATA_DIR "/") + entries.front());
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QHash<QString, QString> values;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        values.insert(line.section('=', 0, 0), line.section('=', 1));
    }
    for (const QString key : {"Name", "GenericName", "Comment", "Keywords"}) {
        const QString translated = values.value(QString("%1[%2]").arg(key, language));
        QVERIFY2(!translated.isEmpty() && translated != values.value(key), qPrintable(key));
    }
}

void TranslationsTest::metainfoIsTranslated_data() {
    AddLanguageRows();
}

// The software centre's name, summary, description paragraphs and keywords,
// each in the language as often as in English; the releases' notes stay English.
void TranslationsTest::metainfoIsTranslated() {
    QFETCH(QString, language);
    const QStringList files = QDir(WEXO4_DATA_DIR).entryList({"*.metainfo.xml"});
    QCOMPARE(files.size(), 1);
    QFile file(QString(WEXO4_DATA_DIR "/") + files.front());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList translatable{"component/name", "component/summary", "component/description/p",
                                   "component/keywords/keyword"};
    QHash<QString, int> english;
    QHash<QString, int> translated;
    QStringList path;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            path.removeLast();
        } else if (token == QXmlStreamReader::StartElement) {
            path << xml.name().toString();
            const QString where = path.join('/');
            if (!translatable.contains(where)) {
                continue;
            }
            const QString lang = xml.attributes().value("xml:lang").toString();
            QVERIFY2(!xml.readElementText().trimmed().isEmpty(), qPrintable(where + " " + lang));
            path.removeLast();
            if (lang.isEmpty()) {
                ++english[where];
            } else if (lang == language) {
                ++translated[where];
            }
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    for (const QString& where : translatable.first(3)) {
        QCOMPARE(translated.value(where), english.value(where));
    }
    QVERIFY(translated.value("component/keywords/keyword") > 0);
}

void TranslationsTest::metainfoWordsStand_data() {
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("mistake");
    // The learner fills in ten digits; the product has four.
    QTest::newRow("pl digits") << "Dla każdej z dziesięciu cyfr do wpisania"
                               << "Dla każdej z dziesięciu cyfr wyniku";
    // "przez" reads as "multiplied by".
    QTest::newRow("pl partial products") << "za pomocą dwóch iloczynów"
                                         << "przez dwa iloczyny";
}

void TranslationsTest::metainfoWordsStand() {
    QFETCH(QString, words);
    QFETCH(QString, mistake);
    const QStringList files = QDir(WEXO4_DATA_DIR).entryList({"*.metainfo.xml"});
    QFile file(QString(WEXO4_DATA_DIR "/") + files.value(0));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll()).simplified();
    QVERIFY2(text.contains(words), qPrintable(words));
    QVERIFY2(!text.contains(mistake), qPrintable(mistake));
}

QTEST_MAIN(TranslationsTest)
#include "test_translations.moc"
