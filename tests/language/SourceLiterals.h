// SPDX-License-Identifier: GPL-3.0-or-later
// The string literals of a C++ source, each with whether it goes through Qt's translation
// functions: as the text argument of tr(), QT_TR_NOOP(), QT_TRANSLATE_NOOP(context, ...) or
// translate(context, ...), or as a piece glued to such a literal.
#pragma once

#include <QList>
#include <QString>

struct SourceLiteral {
    QString text;  // as written between the quotes, escapes left as they are
    int line = 0;
    bool translated = false;
};

QList<SourceLiteral> StringLiterals(const QString& code);
// Whether the text has Greek letters.
bool HasGreek(const QString& text);
