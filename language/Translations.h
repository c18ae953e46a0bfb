#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include "tutor/Text.h"

namespace wexo4 {

// The languages the environment asks for messages in, most wanted first, read
// the way gettext reads them: the locale is LC_ALL, else LC_MESSAGES, else
// LANG; when it is unset, C or POSIX, messages stay untranslated and LANGUAGE
// is ignored; otherwise LANGUAGE's colon-separated list comes first and the
// locale's own name last. Names keep their territory: "pt_BR", "de".
[[nodiscard]] QStringList WantedLanguages(const QProcessEnvironment& environment);

// The program's catalogue, and Qt's own one for the message box's button, in
// the first wanted language that wexo4 speaks, installed into the running
// application for as long as this object lives. English, wanted first or
// found nowhere, installs only the plural forms of the texts with a count,
// whose English source holds one form; they lie under any other catalogue.
class Translations {
public:
    explicit Translations(const QProcessEnvironment& environment);
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;
    Translations(Translations&&) = delete;
    Translations& operator=(Translations&&) = delete;
    ~Translations() = default;

    // "de", "pt_BR", ...; empty while the program speaks English.
    [[nodiscard]] QString Language() const { return language_; }

    // Where the catalogue of a language is, whether or not there is one.
    [[nodiscard]] static QString CataloguePath(const QString& language);

private:
    bool Install(const QString& language);

    QTranslator englishPlurals_;
    QTranslator program_;
    QTranslator qt_;
    QString language_;
};

// A message of the tutor in the language the program speaks, its numbers in
// place of %1, %2, ...; a text that no catalogue holds, such as the digits
// of a draw, comes through as it is.
[[nodiscard]] QString Rendered(const tutor::Message& message);

}  // namespace wexo4
