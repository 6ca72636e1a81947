// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphModule.h"

#include "GraphCanvas.h"
#include "ModuleEntry.h"

namespace {

KemraGraphCanvasEntry LoadEntry() {
    QString why;
    const auto entry = reinterpret_cast<KemraGraphCanvasEntry>(
        ModuleEntry(QStringLiteral("libkemra_graph.so"), KEMRA_GRAPH_CANVAS_ENTRY, &why));
    // Without the module the notebook works as ever, without graphs.
    if (!entry)
        qWarning("kemra: no graph module, the notebook shows no graphs (%s)", qPrintable(why));
    return entry;
}

}  // namespace

GraphCanvas* CreateGraphCanvas(QWidget* parent) {
    static const KemraGraphCanvasEntry entry = LoadEntry();
    return entry ? entry(parent) : nullptr;
}
