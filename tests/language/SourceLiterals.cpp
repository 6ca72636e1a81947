// SPDX-License-Identifier: GPL-3.0-or-later
#include "SourceLiterals.h"

#include <QRegularExpression>

namespace {

// Whether the code just before a literal hands it to a translation function as its text.
bool IsTranslationArgument(const QString& before) {
    static const QRegularExpression textFirst(QStringLiteral(R"(\b(tr|QT_TR_NOOP|qsTr)\s*\(\s*$)"));
    static const QRegularExpression contextFirst(QStringLiteral(
        R"(\b(QT_TRANSLATE_NOOP|QT_TRANSLATE_NOOP3|translate)\s*\(\s*("[^"]*"|[\w:]+)\s*,\s*$)"));
    return textFirst.match(before).hasMatch() || contextFirst.match(before).hasMatch();
}

}  // namespace

bool HasGreek(const QString& text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x0370 && u <= 0x03FF) || (u >= 0x1F00 && u <= 0x1FFF)) return true;
    }
    return false;
}

QList<SourceLiteral> StringLiterals(const QString& code) {
    // The code with comments blanked out and literals kept, so the text before each literal can
    // be matched as the compiler would see it.
    QString plain;
    plain.reserve(code.size());
    QList<SourceLiteral> literals;
    int line = 1;
    qsizetype i = 0;
    const qsizetype n = code.size();
    auto at = [&](qsizetype k) { return k < n ? code[k] : QChar(); };
    while (i < n) {
        const QChar c = code[i];
        if (c == u'\n') ++line;
        if (c == u'/' && at(i + 1) == u'/') {
            while (i < n && code[i] != u'\n') ++i;
            plain += u' ';
            continue;
        }
        if (c == u'/' && at(i + 1) == u'*') {
            i += 2;
            while (i < n && !(code[i] == u'*' && at(i + 1) == u'/')) {
                if (code[i] == u'\n') ++line;
                ++i;
            }
            i += 2;
            plain += u' ';
            continue;
        }
        if (c == u'\'' && !(i > 0 && code[i - 1].isLetterOrNumber())) {
            // A character literal (a quote after a digit is a digit separator).
            plain += c;
            for (++i; i < n && code[i] != u'\''; ++i) {
                if (code[i] == u'\\') plain += code[i++];
                plain += code[i];
            }
            plain += u'\'';
            ++i;
            continue;
        }
        if (c == u'"') {
            SourceLiteral literal;
            literal.line = line;
            const QString before = plain.right(200);
            if (before.trimmed().endsWith(u'"') && !literals.isEmpty())
                literal.translated = literals.last().translated;  // "glued" "pieces"
            else
                literal.translated = IsTranslationArgument(before);
            if (i > 0 && code[i - 1] == u'R') {
                // R"delimiter( ... )delimiter"
                const qsizetype open = code.indexOf(u'(', i);
                const QString close = u')' + code.mid(i + 1, open - i - 1) + u'"';
                const qsizetype end = open < 0 ? -1 : code.indexOf(close, open);
                if (end < 0) break;  // not C++ this reader knows; it has seen what it could
                literal.text = code.mid(open + 1, end - open - 1);
                line += literal.text.count(u'\n');
                i = end + close.size();
            } else {
                for (++i; i < n && code[i] != u'"'; ++i) {
                    if (code[i] == u'\\') literal.text += code[i++];
                    literal.text += code[i];
                }
                ++i;
            }
            plain += u'"' + literal.text + u'"';
            literals << literal;
            continue;
        }
        plain += c;
        ++i;
    }
    return literals;
}
