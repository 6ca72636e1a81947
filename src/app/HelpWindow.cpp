// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpWindow.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "Version.h"

namespace {

// The README holds the guide once for each language, between <!-- guide:xx --> and
// <!-- /guide --> marks, so the window and the page never tell two stories.
QString GuideSection(const QString& readme, const QString& language) {
    const QString begin = "<!-- guide:" + language + " -->";
    const qsizetype start = readme.indexOf(begin);
    // An empty result tells GuideText that this language has no guide.
    if (start < 0) return {};
    const qsizetype from = start + begin.size();
    // Searched from behind the opening mark, because the closing mark is the same for each
    // language and an earlier guide's would be found first.
    const qsizetype end = readme.indexOf("<!-- /guide -->", from);
    // Without a closing mark the length is -1, which makes mid take the rest of the text.
    return readme.mid(from, end < 0 ? -1 : end - from).trimmed();
}

QTextBrowser* Page(QWidget* parent, const char* name) {
    auto* page = new QTextBrowser(parent);
    page->setObjectName(name);
    // Web links go to the system's browser instead of being loaded into the page.
    page->setOpenExternalLinks(true);
    return page;
}

}  // namespace

// The window flag gives it a frame of its own although it has a parent, which still deletes it.
THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("HelpWindow");
    setWindowTitle(tr("Βοήθεια — Κέμρα"));
    resize(560, 480);
    Pages = new QTabWidget(this);
    Guide = Page(Pages, "Guide");
    // Both pages are filled once, here, so a translator installed later does not change them.
    Guide->setMarkdown(GuideText());
    About = Page(Pages, "About");
    About->setHtml(AboutText());
    Pages->addTab(Guide, tr("Οδηγός"));
    Pages->addTab(About, tr("Σχετικά"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(Pages);
    ShowHints = new QPushButton(tr("Δείξε ξανά τις υποδείξεις"), this);
    ShowHints->setObjectName("ShowHints");
    // Signal to signal: the window changes no hints itself and leaves that to whoever is
    // connected.
    connect(ShowHints, &QPushButton::clicked, this, &THelpWindow::HintsWanted);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ShowHints);
    layout->addLayout(row);
}

QString THelpWindow::GuideText() {
    QFile file(":/README.md");
    // If the resource cannot be opened, the guide page is simply empty.
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString readme = QString::fromUtf8(file.readAll());
    //: The code of this translation's language (el, en): picks the user guide in that language.
    const QString guide = GuideSection(readme, tr("el"));
    // Falls back to the Greek guide; if that is missing too, the result is empty.
    return guide.isEmpty() ? GuideSection(readme, "el") : guide;
}

QString THelpWindow::AboutText() {
    // The tags stay outside tr, so translators handle only the words. The rows depend on their
    // order: the list opened in one is closed in the last.
    const QString rows[] = {
        "<h2>" + tr("Κέμρα %1").arg(ProgramVersion()) + "</h2>",
        "<p>" + tr("Εικονικός πάγκος χημείας για μαθητές: μείγματα νερού, οινοπνεύματος, "
                   "αλατιού και ζάχαρης, με ζυγό και πυκνόμετρο.") + "</p>",
        "<p>" + tr("Άδεια: GNU General Public License, έκδοση 3 ή (κατ' επιλογή σας) "
                   "νεότερη (GPL-3.0-or-later). Το πρόγραμμα διανέμεται χωρίς καμία εγγύηση.") +
            "</p>",
        "<h3>" + tr("Ευχαριστίες") + "</h3>",
        "<ul><li>" + tr("Γραμματοσειρά DejaVu Sans (κείμενα): Bitstream Vera και DejaVu, "
                        "άδεια Bitstream Vera.") + "</li>",
        "<li>" + tr("Γραμματοσειρά Liberation Sans (οθόνες οργάνων): Red Hat, άδεια "
                    "GPL-2 με την εξαίρεση για γραμματοσειρές.") + "</li>",
        "<li>" + tr("Οι ήχοι του αδειάσματος και οι εικόνες: φτιαγμένοι από τα εργαλεία "
                    "της ίδιας της Κέμρα, με την ίδια άδεια.") + "</li>",
        "<li>" + tr("Qt 6 (The Qt Company και συνεισφέροντες), άδεια LGPL-3.") + "</li></ul>",
    };
    QString html;
    for (const QString& row : rows) html += row;
    return html;
}
