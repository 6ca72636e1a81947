// SPDX-License-Identifier: GPL-3.0-or-later
// The graph module, loaded the first time a graph is wanted: Qt Charts and all it pulls in stay
// out of the program's start.
#pragma once

class GraphCanvas;
class QWidget;

// A new graph canvas whose widget is a child of `parent`; null, having said why once on the
// console, when the module cannot be loaded (the notebook then works without graphs).
GraphCanvas* CreateGraphCanvas(QWidget* parent);
