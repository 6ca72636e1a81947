// SPDX-License-Identifier: GPL-3.0-or-later
#include "NotebookWindow.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

#include "BenchModel.h"
#include "NotebookExport.h"
#include "NotebookGraph.h"
#include "NotebookTable.h"
#include "Services.h"

// Qt::Window makes this a window of its own even with a parent, which still owns it.
NotebookWindow::NotebookWindow(BenchModel& bench, QWidget* parent)
    : QWidget(parent, Qt::Window), bench_(bench) {
    setObjectName("NotebookWindow");
    setWindowTitle(tr("Τετράδιο εργαστηρίου"));
    // Made before the view and the connections that use it; as a child of the window it is deleted
    // with it.
    rows_ = new NotebookTable(bench_, this);

    RecordButton = new QPushButton(tr("Καταγραφή (Ctrl+R)"), this);
    RecordButton->setObjectName("RecordButton");
    RecordButton->setAccessibleDescription(
        tr("Γράφει στο τετράδιο μια γραμμή για κάθε δοχείο με κάτι να μετρηθεί"));
    CopyButton = new QPushButton(tr("Αντιγραφή"), this);
    CopyButton->setObjectName("CopyButton");
    CopyButton->setAccessibleDescription(tr("Αντιγράφει τον πίνακα για ένα λογιστικό φύλλο"));
    ExportButton = new QPushButton(tr("Εξαγωγή CSV…"), this);
    ExportButton->setObjectName("ExportButton");
    connect(RecordButton, &QPushButton::clicked, this, &NotebookWindow::Record);
    connect(CopyButton, &QPushButton::clicked, this, &NotebookWindow::Copy);
    connect(ExportButton, &QPushButton::clicked, this, &NotebookWindow::AskForCsv);
    // The bench's own key works here too, where the pupil reads the rows it adds.
    auto* record = new QAction(this);
    record->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // Answers when the focus is anywhere in this window, such as in the table or the graph's
    // boxes.
    record->setShortcutContext(Qt::WindowShortcut);
    connect(record, &QAction::triggered, this, &NotebookWindow::Record);
    addAction(record);

    Table = new QTableView(this);
    Table->setObjectName("NotebookTable");
    Table->setAccessibleName(tr("Τετράδιο εργαστηρίου"));
    Table->setModel(rows_);
    Table->setAlternatingRowColors(true);
    // Double click, the edit key or simply typing starts an edit, but only in the note column,
    // because NotebookTable::flags marks no other cell as editable.
    Table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    Table->horizontalHeader()->setStretchLastSection(true);
    // The widths are fitted once, to the headings and the rows present now; rows added later do
    // not widen the columns.
    Table->resizeColumnsToContents();
    // The newest row is the one the pupil looks for.
    connect(rows_, &QAbstractItemModel::rowsInserted, Table, [this] { Table->scrollToBottom(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(RecordButton);
    buttons->addWidget(CopyButton);
    buttons->addWidget(ExportButton);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    // The graph module is loaded here, the first time the notebook opens.
    Graph = new NotebookGraph(bench_, this);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(Table);
    split->addWidget(Graph);
    // Spare height is shared 2 to 3 between the table and the graph, and neither can be dragged
    // shut.
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 3);
    split->setChildrenCollapsible(false);
    layout->addWidget(split, 1);
    resize(760, 640);
}

// Nothing is refreshed here: new rows reach the table through its NotebookChanged, whose
// rowsInserted signal scrolls the view to the end.
void NotebookWindow::Record() {
    bench_.Record();
}

void NotebookWindow::Copy() {
    // Takes the whole notebook whatever is selected in the table, with figures in the language's
    // style, unlike the CSV file, which uses a point.
    QGuiApplication::clipboard()->setText(NotebookTabs(bench_.Notes()));
}

bool NotebookWindow::SaveCsv(const QString& path) {
    QString error;
    // On failure SaveNotebookCsv has filled `error` with the path and the reason, and the message
    // is shown before returning, so callers need not report it again.
    if (SaveNotebookCsv(path, bench_.Notes(), &error)) return true;
    ShowMessage(error);
    return false;
}

void NotebookWindow::AskForCsv() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Εξαγωγή τετραδίου"), QDir(folder).filePath(tr("τετράδιο") + QStringLiteral(".csv")),
        tr("Αρχεία CSV (*.csv)"));
    // An empty path means the dialog was cancelled. The result can be ignored, as SaveCsv has
    // already told the user of a failure.
    if (!path.isEmpty()) SaveCsv(path);
}
