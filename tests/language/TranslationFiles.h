// SPDX-License-Identifier: GPL-3.0-or-later
// The translation files of the source tree, read as Qt Linguist writes them.
#pragma once

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <ostream>

// Texts in failure messages.
inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}

struct TranslationEntry {
    QString context;
    QString source;
    QString translation;
    QString type;  // empty when finished; "unfinished", "obsolete" or "vanished" otherwise
};

struct TranslationFile {
    QString path;
    QString language;  // from the file's name: kemra_<language>.ts
    QList<TranslationEntry> entries;
    QString error;  // empty when the file was read whole

    // The translation of (context, source); empty when there is none.
    QString Translate(const QString& context, const QString& source) const;
};

TranslationFile ReadTranslationFile(const QString& path);
// Every kemra_*.ts file under translations/ in the source tree.
QList<TranslationFile> SourceTranslationFiles();
QString SourcePath(const QString& relative);
// The folders whose texts are translated, relative to the source tree.
QStringList TranslatedFolders();
