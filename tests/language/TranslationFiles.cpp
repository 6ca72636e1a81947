// SPDX-License-Identifier: GPL-3.0-or-later
#include "TranslationFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

// Both strings must match exactly and the first match wins. The entry's type is not looked at, so
// an unfinished translation is returned as well.
QString TranslationFile::Translate(const QString& context, const QString& source) const {
    for (const TranslationEntry& entry : entries)
        if (entry.context == context && entry.source == source) return entry.translation;
    return QString();
}

TranslationFile ReadTranslationFile(const QString& path) {
    TranslationFile file;
    file.path = path;
    // Everything after the first underscore: kemra_en.ts gives "en".
    file.language = QFileInfo(path).completeBaseName().section(u'_', 1);
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        file.error = QStringLiteral("cannot open ") + path;
        return file;
    }
    QXmlStreamReader xml(&input);
    QString context;
    TranslationEntry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            // An entry is stored only at the end of its message, once its source and translation
            // have been read.
            if (xml.isEndElement() && xml.name() == u"message") file.entries << entry;
            continue;
        }
        if (xml.name() == u"name") {
            // Holds for the messages that follow, until the next name.
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // Starts afresh, so a message without a translation cannot inherit the previous one's.
            entry = TranslationEntry{context, {}, {}, {}};
        } else if (xml.name() == u"source") {
            entry.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            entry.type = xml.attributes().value(QStringLiteral("type")).toString();
            // Text inside child elements is joined in; by default readElementText raises an error
            // on a child element, which would end the reading.
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    // Entries read before the error stay in the list, so callers must check error.
    if (xml.hasError()) file.error = path + QStringLiteral(": ") + xml.errorString();
    return file;
}

QString SourcePath(const QString& relative) {
    return QDir(QStringLiteral(KEMRA_SOURCE_DIR)).filePath(relative);
}

QList<TranslationFile> SourceTranslationFiles() {
    QList<TranslationFile> files;
    const QDir folder(SourcePath(QStringLiteral("translations")));
    for (const QString& name : folder.entryList({QStringLiteral("kemra_*.ts")}, QDir::Files))
        files << ReadTranslationFile(folder.filePath(name));
    return files;
}

QStringList TranslatedFolders() {
    // Skipping empty parts keeps a stray comma from adding an empty folder name.
    return QStringLiteral(KEMRA_TRANSLATED_FOLDERS).split(u',', Qt::SkipEmptyParts);
}
