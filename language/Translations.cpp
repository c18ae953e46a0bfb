/*
 * Picks the interface language from the environment, installs the Qt translators for it, and
 * renders the tutor's messages in it. The constructor walks the wanted languages in order and
 * stops at the first that is English or whose catalogue loads. Rendered looks its texts up through
 * the application, so it gives translations only after a Translations object has installed them.
 */
#include "language/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

#include "language/MenuWords.h"
#include "tutor/Tutor.h"

namespace wexo4 {

namespace {

// The context the tutor names for its texts with TRANSLATION_CONTEXT.
constexpr auto TutorContext = "Tutor";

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

}  // namespace

QStringList WantedLanguages(const QProcessEnvironment& environment) {
    QString locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(variable);
        if (!locale.isEmpty()) {
            break;
        }
    }
    if (IsUntranslatedLocale(locale)) {
        return {};
    }
    QStringList wanted = environment.value("LANGUAGE").split(':', Qt::SkipEmptyParts);
    // The locale comes last, as the fallback: LANGUAGE "fr:de" with LANG "pt_BR.UTF-8" gives fr,
    // de, pt_BR.UTF-8.
    wanted << locale;
    return wanted;
}

Translations::Translations(const QProcessEnvironment& environment) {
    // Installed first because Qt asks the latest translator first, so a program catalogue
    // installed later takes precedence.
    if (englishPlurals_.load(CataloguePath("en"))) {
        QCoreApplication::installTranslator(&englishPlurals_);
    }
    for (const QString& wanted : WantedLanguages(environment)) {
        for (const QString& candidate : CatalogueCandidates(wanted)) {
            // English ends the search too: with "en:de" the texts stay English although a German
            // catalogue may exist.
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
    // QTranslator::load also tries shortened names, so without the exists check "pt_BR" could load
    // the "pt" catalogue and be recorded as "pt_BR".
    if (!QFile::exists(path) || !program_.load(path)) {
        return false;
    }
    QCoreApplication::installTranslator(&program_);
    // Qt's catalogues are a separate package; without one the button says OK.
    if (qt_.load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
    language_ = language;
    return true;
}

QString Rendered(const tutor::Message& message) {
    if (std::string_view(message.source) == tutor::Tutor::CompletedHint) {
        return CompletedHint();
    }
    QString text = QCoreApplication::translate(TutorContext, message.source);
    // Each arg() fills the lowest marker left, so words come before numbers: one word and two
    // numbers fill %1, then %2 and %3.
    for (const char* word : message.words) {
        text = text.arg(QCoreApplication::translate(TutorContext, word));
    }
    for (const int number : message.numbers) {
        text = text.arg(number);
    }
    return text;
}

}  // namespace wexo4
