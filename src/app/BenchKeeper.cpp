// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchKeeper.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStandardPaths>

#include "BenchFile.h"
#include "DragManager.h"
#include "ItemViews.h"
#include "KemraForm.h"
#include "Services.h"

namespace {

QString Filter() {
    return TBenchKeeper::tr("Πάγκοι Κέμρα (*.kemra)");
}

// The desktop's own file dialog.
QString AskForFile(bool save, const QString& suggested) {
    QWidget* parent = QApplication::activeWindow();
    return save ? QFileDialog::getSaveFileName(parent, TBenchKeeper::tr("Αποθήκευση πάγκου"),
                                               suggested, Filter())
                : QFileDialog::getOpenFileName(parent, TBenchKeeper::tr("Άνοιγμα πάγκου"),
                                               suggested, Filter());
}

FileChooser& Chooser() {
    static FileChooser chooser;
    return chooser;
}

QString ChooseFile(bool save, const QString& suggested) {
    return Chooser() ? Chooser()(save, suggested) : AskForFile(save, suggested);
}

// A bench file as this program can show it. The files know kinds whose widgets are still to come
// (the hot plate, the thermometer); a bench holding one is refused as a kind the program does not
// know, instead of being shown with a widget that is not its own.
BenchOrError ReadShowableBench(const QString& path) {
    BenchOrError read = ReadBenchFile(path);
    if (const auto* bench = std::get_if<SavedBench>(&read)) {
        for (std::size_t i = 0; i < bench->items.size(); ++i) {
            const ItemKind kind = bench->items[i].kind;
            if (!HasItemView(kind))
                return BenchFileError{BenchProblem::UnknownValue,
                                      QStringLiteral("items[%1].kind").arg(i),
                                      QString::fromUtf8(FileNameOf(kind))};
        }
    }
    return read;
}

// A press that begins something: the first button of a press, a key that is not repeating.
bool BeginsAStep(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto& mouse = static_cast<const QMouseEvent&>(event);
            return mouse.buttons() == mouse.button();
        }
        case QEvent::KeyPress:
            return !static_cast<const QKeyEvent&>(event).isAutoRepeat();
        default:
            return false;
    }
}

}  // namespace

FileChooser SetFileChooser(FileChooser chooser) {
    FileChooser previous = std::move(Chooser());
    Chooser() = std::move(chooser);
    return previous;
}

TBenchKeeper::TBenchKeeper(TKemraForm& form) : QObject(&form), form_(form) {
    autosave_.setInterval(AutosaveInterval);
    connect(&autosave_, &QTimer::timeout, this, &TBenchKeeper::AutosaveNow);
    // Every press in the window passes here before it reaches its widget, whichever way it goes
    // on (a mouse gesture on an item, a key, a tool button).
    qApp->installEventFilter(this);
}

bool TBenchKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (BeginsAStep(*event) && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &form_)
        UserStep();
    return QObject::eventFilter(watched, event);
}

// --- Undo ----------------------------------------------------------------------------------

void TBenchKeeper::UserStep() {
    SavedBench now = form_.Snapshot();
    if (settled_ && userActed_ && ArrangementChanged(*settled_, now))
        history_.Record(std::move(*settled_));
    settled_ = std::move(now);
    userActed_ = true;
}

void TBenchKeeper::Settle() {
    settled_ = form_.Snapshot();
    userActed_ = false;
}

bool TBenchKeeper::MayReplaceBench() const {
    // Not in the middle of a gesture: its items would go from under the pointer.
    return !DragManager::Instance().IsDragging() &&
           QGuiApplication::mouseButtons() == Qt::NoButton;
}

void TBenchKeeper::Undo() {
    if (!MayReplaceBench()) return;
    UserStep();  // the step in progress is one to take back too
    if (std::optional<SavedBench> previous = history_.Undo(*settled_)) Show(*previous);
}

void TBenchKeeper::Redo() {
    if (!MayReplaceBench()) return;
    UserStep();
    if (std::optional<SavedBench> next = history_.Redo(*settled_)) Show(*next);
}

void TBenchKeeper::Show(const SavedBench& bench) {
    form_.ShowBench(bench);
    Settle();
}

// --- Autosave ------------------------------------------------------------------------------

void TBenchKeeper::AutosaveInto(const QString& folder) {
    if (!slot_.Take(folder)) {
        ShowMessage(tr("Η Κέμρα είναι ήδη ανοιχτή σε πολλά παράθυρα με τον ίδιο φάκελο: αυτό το "
                       "παράθυρο δεν αποθηκεύει αυτόματα τον πάγκο του."));
        return;
    }
    if (slot_.Number() > 1)
        ShowMessage(tr("Η Κέμρα είναι ήδη ανοιχτή σε άλλο παράθυρο. Αυτό το παράθυρο αποθηκεύει "
                       "αυτόματα τον πάγκο του χωριστά, στο «%1».")
                        .arg(QDir::toNativeSeparators(slot_.Path())));
    autosave_.start();
}

QString TBenchKeeper::AutosavePath() const {
    return slot_.Path();
}

void TBenchKeeper::RestoreAutosave() {
    const QString path = AutosavePath();
    if (path.isEmpty() || !(QFileInfo::exists(path) || QFileInfo(path).isSymLink())) return;
    const BenchOrError read = ReadShowableBench(path);
    if (const auto* error = std::get_if<BenchFileError>(&read)) {
        KeepBrokenAutosave(*error);
        return;
    }
    const SavedBench& bench = std::get<SavedBench>(read);
    Show(bench);
    autosaved_ = bench;
    if (slot_.PreviousHolderDied())
        ShowMessage(tr("Η Κέμρα δεν έκλεισε κανονικά την προηγούμενη φορά. Ο πάγκος επανήλθε όπως "
                       "ήταν στην τελευταία αυτόματη αποθήκευση."));
}

void TBenchKeeper::KeepBrokenAutosave(const BenchFileError& error) {
    QString message = tr("Ο πάγκος της προηγούμενης φοράς δεν επανήλθε.") + '\n' + error.Message();
    const QString aside = KeepAside(AutosavePath());
    if (aside.isEmpty()) {
        // Written over, it would be lost for good: this run autosaves nothing.
        autosave_.stop();
        slot_ = AutosaveSlot();
        message += '\n' + tr("Το αρχείο δεν μετακινείται, γι' αυτό ο πάγκος δεν θα αποθηκεύεται "
                              "αυτόματα.");
    } else {
        message += '\n' + tr("Το αρχείο φυλάχτηκε ως «%1».").arg(QDir::toNativeSeparators(aside));
    }
    ShowMessage(message);
}

void TBenchKeeper::StartWith(const QString& file, bool fresh) {
    const bool opened = !file.isEmpty() && Open(file);
    if (!opened && !fresh) RestoreAutosave();
    // A bench the user never had (a fresh one, or an empty one in place of a file that did not
    // open) goes into the autosave only once they have changed it.
    if (!opened && !autosaved_) autosaved_ = form_.Snapshot();
    // Where this run begins is not a step to take back.
    history_.Clear();
    Settle();
}

void TBenchKeeper::AutosaveNow() {
    if (!slot_.Taken()) return;
    SavedBench bench = form_.Snapshot();
    if (autosaved_ && bench == *autosaved_) return;
    if (const BenchFileError error = WriteBenchFile(AutosavePath(), bench)) {
        // Said once: a full disk would otherwise bring a message every half minute.
        if (!autosaveFailed_)
            ShowMessage(tr("Η αυτόματη αποθήκευση του πάγκου απέτυχε.") + '\n' + error.Message());
        autosaveFailed_ = true;
        return;
    }
    autosaveFailed_ = false;
    autosaved_ = std::move(bench);
}

void TBenchKeeper::CloseAutosave() {
    AutosaveNow();
    autosave_.stop();
    slot_ = AutosaveSlot();
}

// --- Files ---------------------------------------------------------------------------------

bool TBenchKeeper::Open(const QString& path) {
    const BenchOrError read = ReadShowableBench(path);
    if (const auto* error = std::get_if<BenchFileError>(&read)) {
        ShowMessage(tr("Ο πάγκος δεν άνοιξε.") + '\n' + error->Message());
        return false;
    }
    if (!MayReplaceBench()) return false;
    // Opening is a step of its own: undo gives back the bench it replaced.
    UserStep();
    form_.ShowBench(std::get<SavedBench>(read));
    UserStep();
    SetFile(path);
    return true;
}

bool TBenchKeeper::SaveTo(const QString& path) {
    if (const BenchFileError error = WriteBenchFile(path, form_.Snapshot())) {
        ShowMessage(tr("Ο πάγκος δεν αποθηκεύτηκε.") + '\n' + error.Message());
        return false;
    }
    SetFile(path);
    return true;
}

void TBenchKeeper::SetFile(const QString& path) {
    file_ = QFileInfo(path).absoluteFilePath();
    form_.setWindowTitle(tr("%1 — Κέμρα").arg(QFileInfo(file_).fileName()));
}

void TBenchKeeper::ForgetFile() {
    file_.clear();
    form_.setWindowTitle(TKemraForm::tr("Κέμρα"));
}

void TBenchKeeper::OpenClick() {
    const QString folder = file_.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : QFileInfo(file_).absolutePath();
    const QString path = ChooseFile(false, folder);
    if (!path.isEmpty()) Open(path);
}

void TBenchKeeper::SaveClick() {
    if (file_.isEmpty()) {
        SaveAsClick();
    } else {
        SaveTo(file_);
    }
}

void TBenchKeeper::SaveAsClick() {
    const QString suggested =
        file_.isEmpty() ? QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                              .filePath(tr("πάγκος") + '.' + BenchFileSuffix)
                        : file_;
    QString path = ChooseFile(true, suggested);
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + BenchFileSuffix;
    SaveTo(path);
}
