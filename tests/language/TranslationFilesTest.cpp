// SPDX-License-Identifier: GPL-3.0-or-later
// The translation files against the code: every entry translated, none left over from texts the
// code no longer has, none missing for a text it has, and no Greek text in the code that reaches
// the screen without going through translation.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "SourceLiterals.h"
#include "TestSupport.h"
#include "TranslationFiles.h"

namespace {

QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every C++ file under the folder, relative to the source tree.
QStringList CodeFiles(const QString& folder) {
    QStringList files;
    QDirIterator it(SourcePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(SourcePath(QString())).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Greek literals that are not shown, by file: each says why it needs no translation.
const QHash<QString, QStringList>& Untranslated() {
    static const QHash<QString, QStringList> list{};
    return list;
}

TEST(TranslationFilesTest, EveryFileIsReadableAndFinished) {
    const QList<TranslationFile> files = SourceTranslationFiles();
    ASSERT_FALSE(files.isEmpty());
    for (const TranslationFile& file : files) {
        SCOPED_TRACE(file.path.toStdString());
        EXPECT_EQ(file.error, QString());
        EXPECT_FALSE(file.entries.isEmpty());
        for (const TranslationEntry& entry : file.entries) {
            EXPECT_EQ(entry.type, QString()) << entry.context << ": " << entry.source;
            // lupdate leaves the context empty where it cannot tell the class of a tr() call,
            // as through an alias; the program looks the text up under the real class.
            EXPECT_FALSE(entry.context.isEmpty()) << entry.source;
            EXPECT_FALSE(entry.translation.isEmpty()) << entry.context << ": " << entry.source;
        }
    }
}

// lupdate run over the code into a copy of each file: a text the file lacks comes out
// unfinished, a text the code no longer has comes out obsolete.
TEST(TranslationFilesTest, EveryFileHoldsTheTextsOfTheCodeAndNoOthers) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    QStringList folders;
    for (const QString& folder : TranslatedFolders()) folders << SourcePath(folder);
    for (const TranslationFile& file : SourceTranslationFiles()) {
        SCOPED_TRACE(file.path.toStdString());
        const QString copy = QDir(scratch.path()).filePath(QFileInfo(file.path).fileName());
        ASSERT_TRUE(QFile::copy(file.path, copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QProcess lupdate;
        lupdate.start(QStringLiteral(KEMRA_LUPDATE),
                      folders + QStringList{QStringLiteral("-locations"), QStringLiteral("none"),
                                            QStringLiteral("-ts"), copy});
        ASSERT_TRUE(lupdate.waitForFinished(120000));
        const QString errors = QString::fromUtf8(lupdate.readAllStandardError());
        ASSERT_EQ(lupdate.exitCode(), 0) << errors;
        // lupdate warns of texts it cannot read, such as tr() in a class without Q_OBJECT.
        EXPECT_FALSE(errors.contains(QStringLiteral("warning"), Qt::CaseInsensitive)) << errors;
        const TranslationFile updated = ReadTranslationFile(copy);
        ASSERT_EQ(updated.error, QString());
        for (const TranslationEntry& entry : updated.entries) {
            EXPECT_NE(entry.type, QStringLiteral("unfinished"))
                << "a text of the code missing from the file: " << entry.context << ": "
                << entry.source;
            EXPECT_TRUE(entry.type != QStringLiteral("obsolete") &&
                        entry.type != QStringLiteral("vanished"))
                << "a text the code no longer has: " << entry.context << ": " << entry.source;
        }
    }
}

TEST(TranslationFilesTest, NoGreekTextEscapesTranslation) {
    QHash<QString, QStringList> unused = Untranslated();
    for (const QString& folder : TranslatedFolders()) {
        for (const QString& path : CodeFiles(folder)) {
            const QStringList allowed = Untranslated().value(path);
            for (const SourceLiteral& literal : StringLiterals(ReadText(SourcePath(path)))) {
                if (!HasGreek(literal.text) || literal.translated) continue;
                EXPECT_TRUE(allowed.contains(literal.text))
                    << path << ':' << literal.line << ": \"" << literal.text
                    << "\" reaches the screen untranslated";
                unused[path].removeAll(literal.text);
            }
        }
    }
    // The list of exceptions keeps up with the code.
    for (auto it = unused.cbegin(); it != unused.cend(); ++it)
        EXPECT_TRUE(it.value().isEmpty()) << it.key() << " no longer has " << it.value().join(", ");
}

// The model is free of Qt: its Greek texts are translated on their way to the screen, in the
// context of the model's texts, so each one needs an entry there.
TEST(TranslationFilesTest, EveryTextOfTheModelHasATranslation) {
    const QList<TranslationFile> files = SourceTranslationFiles();
    for (const QString& path : CodeFiles(QStringLiteral("src/model"))) {
        for (const SourceLiteral& literal : StringLiterals(ReadText(SourcePath(path)))) {
            if (!HasGreek(literal.text)) continue;
            for (const TranslationFile& file : files)
                EXPECT_FALSE(file.Translate(QStringLiteral("Matter"), literal.text).isEmpty())
                    << path << ':' << literal.line << ": \"" << literal.text << "\" has no "
                    << file.language << " translation";
        }
    }
}

TEST(TranslationFilesTest, TheLiteralReaderTellsTranslatedTextsApart) {
    const QString code = QStringLiteral(R"cpp(
        setWindowTitle(tr("Α"));  // "Β" in a comment
        /* "Γ" */ auto x = "Δ";
        {QT_TR_NOOP("Ε"), QT_TRANSLATE_NOOP("Ctx", "Ζ")};
        QCoreApplication::translate(Context,
                                    "Η"
                                    "Θ");
        QString y = QString::fromUtf8("Ι");
        char q = '"';
        int n = 1'000;
        auto z = tr("Κ\"Λ");
        auto r = R"x(Μ")x";
        auto s = translate("C", "Ν");
    )cpp");
    QStringList translated, untranslated;
    for (const SourceLiteral& literal : StringLiterals(code))
        (literal.translated ? translated : untranslated) << literal.text;
    EXPECT_EQ(translated, (QStringList{"Α", "Ε", "Ζ", "Η", "Θ", "Κ\\\"Λ", "Ν"}));
    EXPECT_EQ(untranslated, (QStringList{"Δ", "Ctx", "Ι", "Μ\"", "C"}));
}

}  // namespace
