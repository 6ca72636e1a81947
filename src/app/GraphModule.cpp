// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphModule.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "GraphCanvas.h"
#include "Services.h"

namespace {

KemraGraphCanvasEntry LoadEntry() {
    QStringList errors;
    for (const QString& folder : ModuleFolders()) {
        const QString file = QDir(folder).filePath(QStringLiteral("libkemra_graph.so"));
        if (!QFileInfo(file).isFile()) continue;
        // Never unloaded: the canvases it makes live as long as their windows.
        QLibrary module(file);
        const auto entry =
            reinterpret_cast<KemraGraphCanvasEntry>(module.resolve(KEMRA_GRAPH_CANVAS_ENTRY));
        if (entry) return entry;
        errors << module.errorString();
    }
    qWarning("kemra: no graph module, the notebook shows no graphs (%s)",
             qPrintable(errors.isEmpty() ? QStringLiteral("not found") : errors.join("; ")));
    return nullptr;
}

}  // namespace

GraphCanvas* CreateGraphCanvas(QWidget* parent) {
    static const KemraGraphCanvasEntry entry = LoadEntry();
    return entry ? entry(parent) : nullptr;
}
