/*
 * Picks the interface language from the process environment and turns the tutor's English texts
 * into that language. The constructor walks the wanted languages in order of preference and stops
 * at the first that is English or has a loadable catalogue. Installing one registers it with
 * QCoreApplication, which the later lookups go through, so construction must come before texts are
 * translated. Where no catalogue or entry is found, the English text itself is shown.
 */
#include "window/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <array>
#include <string>

#include "tutor/Tutor.h"
#include "window/MenuWords.h"

namespace wexo4 {

namespace {

// The context the tutor names for its texts with TRANSLATION_CONTEXT.
constexpr auto TutorContext = "Tutor";

// The tutor's texts that carry a number.
constexpr std::array<const char*, 1> NumberedTutorTexts{tutor::Tutor::ScoreLine};

bool IsUntranslatedLocale(const QString& locale) {
    return locale.isEmpty() || locale == "C" || locale == "POSIX" || locale.startsWith("C.");
}

// "de_DE.UTF-8@euro" -> "de_DE".
QString WithoutCodesetAndModifier(const QString& name) {
    return name.section('@', 0, 0).section('.', 0, 0);
}

// A catalogue for "pt_BR" serves only "pt_BR"; one for "de" serves every "de_*".
QStringList CatalogueCandidates(const QString& wanted) {
    const QString name = WithoutCodesetAndModifier(wanted);
    const QString language = name.section('_', 0, 0);
    return language == name ? QStringList{name} : QStringList{name, language};
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Translated(std::string_view english) {
    // The view need not end in a null character, which translate() relies on, so the text is
    // copied into a string that lives until the call returns.
    return QCoreApplication::translate(TutorContext, std::string(english).c_str());
}

// The number the text carries in place of the pattern's %1, or an empty text
// when it is no instance of the pattern.
QString NumberIn(const QString& text, const QString& pattern) {
    const qsizetype mark = pattern.indexOf("%1");
    const QString before = pattern.left(mark);
    const QString after = pattern.mid(mark + 2);
    // The text must be longer than both fixed parts together, so that they cannot overlap and at
    // least one character is left for the number.
    if (text.size() <= before.size() + after.size() || !text.startsWith(before) ||
        !text.endsWith(after)) {
        return {};
    }
    const QString number = text.mid(before.size(), text.size() - before.size() - after.size());
    bool isNumber = false;
    number.toInt(&isNumber);
    return isNumber ? number : QString();
}

}  // namespace

QStringList WantedLanguages(const QProcessEnvironment& environment) {
    QString locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(variable);
        if (!locale.isEmpty()) {
            break;
        }
    }
    // An untranslated locale wins over LANGUAGE: with LANG=C and LANGUAGE=de the list is empty and
    // the texts stay English.
    if (IsUntranslatedLocale(locale)) {
        return {};
    }
    QStringList wanted = environment.value("LANGUAGE").split(':', Qt::SkipEmptyParts);
    wanted << locale;
    return wanted;
}

Translations::Translations(const QProcessEnvironment& environment) {
    for (const QString& wanted : WantedLanguages(environment)) {
        for (const QString& candidate : CatalogueCandidates(wanted)) {
            // English is the source language and needs no catalogue, so reaching it ends the
            // search: "en:de" never tries German.
            if (candidate == "en" || candidate.startsWith("en_") || Install(candidate)) {
                return;
            }
        }
    }
}

QString Translations::CataloguePath(const QString& language) {
    return QString(":/i18n/wexo4_%1.qm").arg(language);
}

bool Translations::Install(const QString& language) {
    const QString path = CataloguePath(language);
    if (!QFile::exists(path) || !program_.load(path)) {
        return false;
    }
    // Qt keeps only the pointer, so this object must live as long as its translations are wanted.
    QCoreApplication::installTranslator(&program_);
    // Qt's catalogues are a separate package; without one the button says OK.
    if (qt_.load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
    language_ = language;
    return true;
}

QString TutorText(std::string_view english) {
    if (english == TutorCompletedHint) {
        return CompletedHint();
    }
    // The catalogue is asked for the pattern with %1, not for the finished sentence, so the number
    // is taken out first and put into the translated pattern.
    const QString text = FromUtf8(english);
    for (const char* pattern : NumberedTutorTexts) {
        if (const QString number = NumberIn(text, QString::fromUtf8(pattern)); !number.isEmpty()) {
            return Translated(pattern).arg(number);
        }
    }
    return Translated(english);
}

}  // namespace wexo4
