#pragma once

#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <QtGlobal>

namespace fakes {

// One message of a Qt Linguist catalogue, as its translator left it.
struct CatalogueMessage {
    QString context;
    QString source;
    QString translation;   // of a text with a count, its first plural form
    QString type;          // "unfinished", "vanished", "obsolete"; empty once finished
    QString comment;       // what the source's //: comment tells the translator
    bool numerus = false;  // a text with a count, %n, translated in plural forms
    QStringList forms;     // its plural forms, in the order of the language's rules
};

// The messages of the catalogue file, read straight from its XML, so that a
// test sees what the translator wrote rather than what the program loads.
inline QList<CatalogueMessage> ReadCatalogue(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read the catalogue %s", qPrintable(path));
    }
    QList<CatalogueMessage> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.append(
                {context, {}, {}, {}, {}, xml.attributes().value("numerus") == u"yes", {}});
        } else if (xml.name() == u"source") {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == u"extracomment") {
            messages.back().comment = xml.readElementText();
        } else if (xml.name() == u"translation") {
            messages.back().type = xml.attributes().value("type").toString();
            if (!messages.back().numerus) {
                messages.back().translation = xml.readElementText();
            }
        } else if (xml.name() == u"numerusform") {
            messages.back().forms << xml.readElementText();
            messages.back().translation = messages.back().forms.front();
        }
    }
    if (xml.hasError()) {
        qFatal("the catalogue %s is no valid XML: %s", qPrintable(path),
               qPrintable(xml.errorString()));
    }
    return messages;
}

// The translations of one context, by their English source.
inline QHash<QString, QString> TranslationsIn(const QList<CatalogueMessage>& messages,
                                              const QString& context) {
    QHash<QString, QString> translations;
    for (const CatalogueMessage& message : messages) {
        if (message.context == context) {
            translations.insert(message.source, message.translation);
        }
    }
    return translations;
}

}  // namespace fakes
