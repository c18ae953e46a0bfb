/*
 * Checks that menu item texts are turned into plain words, first through a table of sample items
 * and then inside the hint that quotes the items. The hint is read once with no translator
 * installed and once with one that renames the Quit item.
 */
#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include "language/MenuWords.h"
#include "tutor/Tutor.h"

namespace {

// A catalogue that gives the Quit item another name, as a rename would.
class RenamingTranslator : public QTranslator {
public:
    // No catalogue file is loaded, so the base class would report itself empty and
    // installTranslator would return false.
    [[nodiscard]] bool isEmpty() const override { return false; }
    [[nodiscard]] QString translate(const char* context, const char* source,
                                    const char* disambiguation, int count) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(count);
        // Compares contents, not pointers. The null QString means "not found", so Qt falls back to
        // the source text and other items keep their English names.
        return QByteArray(context) == "wexo4::Twexo4f1" && QByteArray(source) == wexo4::QuitItem
                   ? QString("E&xit")
                   : QString();
    }
};

}  // namespace

class MenuWordsTest : public QObject {
    Q_OBJECT

private slots:
    void itemTextLosesItsMark_data();
    void itemTextLosesItsMark();
    void englishHintIsTheTutorsText();
    void hintFollowsARenamedItem();
};

void MenuWordsTest::itemTextLosesItsMark_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("words");
    QTest::newRow("first letter") << "&New problem"
                                  << "New problem";
    QTest::newRow("inner letter") << "S&obre"
                                  << "Sobre";
    QTest::newRow("letter with umlaut") << "&Über"
                                        << "Über";
    // The pair leaves one ampersand, while the single mark before "quit" disappears.
    QTest::newRow("doubled mark is an ampersand") << "Save && &quit"
                                                  << "Save & quit";
    QTest::newRow("no mark") << "Quit"
                             << "Quit";
    QTest::newRow("mark at the end") << "Quit&"
                                     << "Quit";
}

void MenuWordsTest::itemTextLosesItsMark() {
    QFETCH(QString, item);
    QFETCH(QString, words);
    QCOMPARE(wexo4::MenuItemWords(item), words);
}

// Without a catalogue the hint is the tutor's English, byte for byte.
void MenuWordsTest::englishHintIsTheTutorsText() {
    QCOMPARE(wexo4::CompletedHint().toStdString(), std::string(tutor::Tutor::CompletedHint));
}

void MenuWordsTest::hintFollowsARenamedItem() {
    RenamingTranslator renaming;
    QCoreApplication::installTranslator(&renaming);
    const QString hint = wexo4::CompletedHint();
    // A failing QCOMPARE returns at once, so the translator is removed before the comparison.
    QCoreApplication::removeTranslator(&renaming);
    // "E&xit" shows up as 'Exit', without its mark.
    QCOMPARE(hint, QString("          (Click 'New problem' or 'Exit')"));
}

// Creates the QCoreApplication that installTranslator needs, without a GUI.
QTEST_GUILESS_MAIN(MenuWordsTest)
#include "test_menu_words.moc"
