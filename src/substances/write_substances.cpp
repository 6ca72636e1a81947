// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: reads and checks the substance catalogue and writes the model's SubstanceTable.h.
// A fault in the catalogue stops the build with the field that is wrong.
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>

#include "SubstanceFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_substances CATALOGUE.json OUTPUT.h\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 1;
    }
    const auto parsed = ParseSubstances(in.readAll());
    if (const auto* problem = std::get_if<SubstanceFileProblem>(&parsed)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(problem->Text()));
        return 1;
    }
    const QByteArray text = SubstanceTableSource(std::get<SubstanceCatalogueFile>(parsed)).toUtf8();
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
