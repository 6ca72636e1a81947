// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: the user guide and an about page, opened from the tool strip's help button
// or with F1. One window, kept and raised again; it goes with the main window.
#pragma once

#include <QWidget>

class QPushButton;
class QTabWidget;
class QTextBrowser;

class THelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit THelpWindow(QWidget* parent);

    QTabWidget* Pages = nullptr;
    QTextBrowser* Guide = nullptr;
    QTextBrowser* About = nullptr;
    // Brings back the cue on the bench that tells a newcomer where to start.
    QPushButton* ShowHints = nullptr;

    // The guide from the README (Markdown), in the language of the loaded translation; the
    // Greek one when that language has none.
    static QString GuideText();
    static QString AboutText();

signals:
    void HintsWanted();
};
