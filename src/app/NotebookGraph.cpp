// SPDX-License-Identifier: GPL-3.0-or-later
#include "NotebookGraph.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "GraphCanvas.h"
#include "GraphModule.h"
#include "ItemNames.h"
#include "NotebookExport.h"
#include "NotebookTable.h"
#include "Services.h"

namespace {

// The columns with a figure, in the table's order.
constexpr NotebookColumn kFigures[] = {
    NotebookColumn::Time,            NotebookColumn::Volume,          NotebookColumn::LiquidVolume,
    NotebookColumn::Balance,         NotebookColumn::WeightPerVolume, NotebookColumn::VolumePerVolume,
    NotebookColumn::WeightPerWeight, NotebookColumn::Molarity,        NotebookColumn::Density,
};

// Each entry carries its column as item data, so Chosen and SetAxes work by column and not by
// position; the positions differ between the two boxes, as only one of them offers time.
QComboBox* AxisChoice(QWidget* parent, bool withTime, NotebookColumn chosen) {
    auto* box = new QComboBox(parent);
    for (NotebookColumn column : kFigures) {
        if (column == NotebookColumn::Time && !withTime) continue;
        box->addItem(NotebookHeading(column), int(column));
    }
    box->setCurrentIndex(box->findData(int(chosen)));
    return box;
}

// A saved picture's size: the graph as large as it is on the screen, never smaller than a page's
// figure wants.
QSize PictureSize(const QWidget* canvas) {
    // Width and height are raised separately: a canvas of 500 by 600 gives a picture of 640 by
    // 600.
    return canvas->size().expandedTo(QSize(640, 400));
}

}  // namespace

// Walks the rows once and sorts their points into lines by vessel. Points keep the order of the
// rows, not of `x`, so a line may run backwards when a vessel's `x` figure falls.
GraphFigure NotebookFigure(const Notebook& notebook, NotebookColumn x, NotebookColumn y) {
    GraphFigure figure{NotebookHeading(x), NotebookHeading(y), {}};
    std::vector<std::pair<ItemKind, int>> vessels;  // each line's vessel, as the rows name it
    for (const NotebookRow& row : notebook.Rows()) {
        const std::optional<Real> px = FigureOf(row, x), py = FigureOf(row, y);
        // A row lacking either figure gives no point, and a vessel whose rows all lack one gets no
        // line, since lines are made below this check.
        if (!px || !py) continue;
        const auto vessel = std::make_pair(row.kind, row.number);
        auto found = std::find(vessels.begin(), vessels.end(), vessel);
        if (found == vessels.end()) {
            // `vessels` and `figure.lines` grow together, so a vessel's index in one is its line's
            // index in the other; the append below relies on that.
            vessels.push_back(vessel);
            figure.lines.append({NameOf(row.kind, row.number), {}});
            // push_back may move the vector's storage, which leaves the old iterator unusable, so
            // it is taken again.
            found = vessels.end() - 1;
        }
        figure.lines[found - vessels.begin()].points.append(QPointF(double(*px), double(*py)));
    }
    return figure;
}

NotebookGraph::NotebookGraph(BenchModel& bench, QWidget* parent) : QWidget(parent), bench_(bench) {
    setObjectName("NotebookGraph");
    YAxis = AxisChoice(this, false, NotebookColumn::Balance);
    YAxis->setObjectName("GraphY");
    YAxis->setAccessibleName(tr("Κάθετος άξονας του γραφήματος"));
    XAxis = AxisChoice(this, true, NotebookColumn::Volume);
    XAxis->setObjectName("GraphX");
    XAxis->setAccessibleName(tr("Οριζόντιος άξονας του γραφήματος"));
    Live = new QCheckBox(tr("Ζωντανά (Ctrl+T)"), this);
    Live->setObjectName("GraphLive");
    Live->setAccessibleDescription(
        tr("Σχεδιάζει την ένδειξη κάθε δοχείου ως προς τον χρόνο, όσο γίνονται οι μεταγγίσεις"));
    SaveButton = new QPushButton(tr("Αποθήκευση… (Ctrl+G)"), this);
    SaveButton->setAccessibleName(tr("Αποθήκευση γραφήματος"));
    SaveButton->setObjectName("SaveGraphButton");
    auto* over = new QLabel(tr("ως προς"), this);

    auto* choices = new QHBoxLayout;
    auto* graph = new QLabel(tr("Γράφημα:"), this);
    graph->setBuddy(YAxis);
    for (QWidget* w : std::initializer_list<QWidget*>{graph, YAxis, over, XAxis, Live})
        choices->addWidget(w);
    choices->addStretch(1);
    choices->addWidget(SaveButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(choices);

    // From here on `canvas_` may be null; Redraw, Watch, SaveGraph and AskForPath each check it,
    // because the shortcuts and the bench's events still arrive without a canvas.
    canvas_ = CreateGraphCanvas(this);
    if (canvas_) {
        canvas_->Widget()->setAccessibleName(tr("Γράφημα"));
        layout->addWidget(canvas_->Widget(), 1);
    } else {
        layout->addWidget(new QLabel(tr("Τα γραφήματα δεν είναι διαθέσιμα σε αυτή την εγκατάσταση."), this), 1);
        for (QWidget* w : std::initializer_list<QWidget*>{YAxis, XAxis, Live, SaveButton})
            w->setEnabled(false);
    }

    // The actions belong to this widget but answer in its whole window, so the keys work while the
    // table beside the graph has the focus.
    auto key = [this](QKeySequence keys, auto slot) {
        auto* action = new QAction(this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    // Toggling the box, not calling SetLive, keeps the tick and the graph in step; its toggled
    // signal does the rest.
    key(QKeySequence(Qt::CTRL | Qt::Key_T), [this] { Live->toggle(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_G), [this] { AskForPath(); });
    connect(YAxis, &QComboBox::currentIndexChanged, this, [this] { Redraw(); });
    connect(XAxis, &QComboBox::currentIndexChanged, this, [this] { Redraw(); });
    connect(Live, &QCheckBox::toggled, this, [this](bool live) { SetLive(live); });
    connect(SaveButton, &QPushButton::clicked, this, &NotebookGraph::AskForPath);
    // Observing starts once the boxes and the canvas are set up, as the callbacks use them; the
    // first Redraw then shows the rows already in the notebook.
    bench_.AddObserver(this);
    Redraw();
}

NotebookGraph::~NotebookGraph() {
    // The bench holds a pointer to this observer and must not call it once the widget is gone.
    bench_.RemoveObserver(this);
}

NotebookColumn NotebookGraph::Chosen(const QComboBox* axis) const {
    return static_cast<NotebookColumn>(axis->currentData().toInt());
}

void NotebookGraph::SetAxes(NotebookColumn x, NotebookColumn y) {
    // With the signals blocked, changing both axes draws once, not up to three times, and never
    // shows the new `x` with the old `y`.
    const QSignalBlocker quietX(XAxis), quietY(YAxis);
    XAxis->setCurrentIndex(XAxis->findData(int(x)));
    // `y` must be a column the box offers. Time is not among them, and findData would give -1 and
    // leave nothing selected.
    YAxis->setCurrentIndex(YAxis->findData(int(y)));
    Redraw();
}

void NotebookGraph::SetLive(bool live) {
    // When the box differs, setting it emits toggled, which calls SetLive again with the box now
    // matching, and that call redraws. When it already matches no signal comes, so the call falls
    // through and starts the graph afresh.
    if (Live->isChecked() != live) {
        Live->setChecked(live);  // comes back here through toggled
        return;
    }
    Redraw();
}

// Starts the drawing over in either mode: the axis boxes, the live switch, a cleared bench and,
// outside live mode, each notebook change lead here.
void NotebookGraph::Redraw() {
    // Live readings are always against time, so the box is locked but keeps its choice for the
    // return to the rows.
    XAxis->setEnabled(canvas_ && !Live->isChecked());
    // The numbers in `lines_` belong to the figure about to be replaced. Dropping the queued
    // vessels too means a sample still pending after live mode ends finds nothing to draw.
    lines_.clear();
    changed_.clear();
    if (!canvas_) return;
    if (!Live->isChecked()) {
        canvas_->Show(NotebookFigure(bench_.Notes(), Chosen(XAxis), Chosen(YAxis)));
        return;
    }
    // The live figure starts with headings and no lines; Sample adds a line when a vessel gives
    // its first reading.
    canvas_->Show({NotebookHeading(NotebookColumn::Time), NotebookHeading(Chosen(YAxis)), {}});
    // Every vessel's reading as the live graph starts; the pours add the rest.
    for (ItemId id : bench_.Items()) changed_.push_back(id);
    Sample();
}

// Queues a vessel for the next sample. Duplicates are welcome here, as Sample removes them.
void NotebookGraph::Watch(ItemId vessel) {
    if (!canvas_ || !Live->isChecked()) return;
    changed_.push_back(vessel);
    // One reading per change of the bench, however many events it made: after the whole step.
    if (sampling_) return;
    // Set while a timer is pending. The zero timer fires when control returns to the event loop,
    // so a pour that reports two vessels several times over still leads to one Sample. With `this`
    // as its context, it does not fire after the widget is destroyed.
    sampling_ = true;
    QTimer::singleShot(0, this, [this] {
        sampling_ = false;
        Sample();
    });
}

void NotebookGraph::Sample() {
    // std::unique removes only neighbours that are equal, so the sort must come first. A vessel
    // queued three times then gets one point, not three at the same moment.
    std::sort(changed_.begin(), changed_.end());
    changed_.erase(std::unique(changed_.begin(), changed_.end()), changed_.end());
    const NotebookColumn y = Chosen(YAxis);
    for (ItemId id : changed_) {
        const std::optional<NotebookRow> row = bench_.RowNow(id);
        // A vessel with no row, or without the chosen figure, is passed over and not kept in the
        // queue; it is read again after its next change.
        if (!row) continue;
        const std::optional<Real> t = FigureOf(*row, NotebookColumn::Time), value = FigureOf(*row, y);
        if (!t || !value) continue;
        auto line = lines_.find(id);
        // The line is made only once there is a point for it, so a vessel that never gives a
        // reading adds no empty line.
        if (line == lines_.end())
            line = lines_.emplace(id, canvas_->AddLine(NameOf(row->kind, row->number))).first;
        canvas_->Extend(line->second, QPointF(double(*t), double(*value)));
    }
    changed_.clear();
}

void NotebookGraph::DisplayChanged(ItemId id) {
    // A balance's display is the reading of the vessel on it; a meter's, of the one it is in.
    const BenchItemState* item = bench_.Item(id);
    // The item may no longer be found by the time its event is handled.
    if (!item) return;
    // The two checks are separate, and the instrument itself is not queued: the points belong to
    // the vessel it reads.
    if (item->kind == ItemKind::Balance && item->load != NoItem) Watch(item->load);
    if (item->vessel != NoItem) Watch(item->vessel);
}

void NotebookGraph::NotebookChanged() {
    // New rows or edited notes do not touch the live graph; redrawing there would throw away the
    // points gathered so far.
    if (!Live->isChecked()) Redraw();
}

void NotebookGraph::BenchCleared() {
    // The bench's clock starts again, and the live graph with it.
    if (Live->isChecked()) Redraw();
}

bool NotebookGraph::SaveGraph(const QString& path) {
    if (!canvas_) return false;
    const QSize size = PictureSize(canvas_->Widget());
    QByteArray bytes;
    // The name's ending alone decides the format, in either case of letters; any other ending gets
    // a PNG.
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        bytes = canvas_->Svg(size);
    } else {
        // Twice the screen's pixels, so that the picture stays sharp on a page.
        QImage image(size * 2, QImage::Format_RGB32);
        // With the ratio at 2 the painter works in screen units: a 640 by 400 picture has 1280 by
        // 800 pixels, yet Render is still given 640 by 400.
        image.setDevicePixelRatio(2);
        // A new QImage holds undefined pixels, so it must be filled before anything is drawn.
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        canvas_->Render(painter, QRectF(QPointF(0, 0), QSizeF(size)));
        // Painting must be finished before the image is encoded.
        painter.end();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    QString error;
    // Both formats are built in memory first, so a picture that cannot be made never reaches the
    // file. Empty bytes mean the drawing failed, and SaveNotebookFile, which would have filled
    // `error`, was not called.
    if (!bytes.isEmpty() && SaveNotebookFile(path, bytes, &error)) return true;
    if (bytes.isEmpty()) error = tr("Δεν σχεδιάζεται το γράφημα για το αρχείο %1.").arg(path);
    ShowMessage(error);
    return false;
}

void NotebookGraph::AskForPath() {
    if (!canvas_) return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString png = tr("Εικόνα PNG (*.png)"), svg = tr("Σχέδιο SVG (*.svg)");
    // Goes in as the filter selected at first and comes back as the one the user chose.
    QString filter = png;
    QString path = QFileDialog::getSaveFileName(
        this, tr("Αποθήκευση γραφήματος"),
        QDir(folder).filePath(tr("γράφημα") + QStringLiteral(".png")), png + ";;" + svg, &filter);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += filter == svg ? ".svg" : ".png";
    SaveGraph(path);
}
