// SPDX-License-Identifier: GPL-3.0-or-later
#include "KemraForm.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "AccessibleItems.h"
#include "Announcer.h"
#include "Bench.h"
#include "BenchCapture.h"
#include "BenchKeys.h"
#include "BenchCue.h"
#include "BenchKeeper.h"
#include "ExercisesWindow.h"
#include "NotebookGraph.h"
#include "NotebookWindow.h"
#include "HelpWindow.h"
#include "ItemViews.h"
#include "KeyboardUse.h"
#include "ModelText.h"
#include "PictureIcon.h"
#include "Services.h"
#include "Vessel.h"
#include "WastesBox.h"
#include "WindowPlacement.h"
#include "WindowState.h"

namespace {

// A flat speed button: the style draws the raised frame under the pointer, the glyph is drawn
// at its own size, centred and pixel for pixel (the style would shrink it inside the frame and
// blur it), one pixel down and right while pressed. A button without a glyph shows its text
// there.
class TSpeedButton final : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        option.icon = QIcon();
        // The style's focus frame is a faint dotted line; the bench's own mark is seen.
        option.state &= ~QStyle::State_HasFocus;
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
        const int shift = isDown() ? 1 : 0;
        if (icon().isNull()) {
            painter.drawText(rect().translated(shift, shift), Qt::AlignCenter, text());
        } else {
            const QPixmap glyph = icon().pixmap(iconSize(), devicePixelRatioF(),
                                                isEnabled() ? QIcon::Normal : QIcon::Disabled);
            const QSize size = glyph.deviceIndependentSize().toSize();
            painter.drawPixmap((width() - size.width()) / 2 + shift,
                               (height() - size.height()) / 2 + shift, glyph);
        }
        // The keyboard's mark, as the items wear it: a window that has just opened gives the
        // first button the focus, and a mouse user need not see it.
        if (hasFocus() && KeyboardInUse()) PaintFocusMark(painter, rect());
    }
};

QToolButton* SpeedButton(QWidget* parent, const char* name, QRect geometry, const char* glyph,
                         QSize glyphSize, const QString& hint) {
    auto* button = new TSpeedButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setAutoRaise(true);  // flat until the pointer is over it
    if (glyph) {
        button->setIcon(LazyIconOf(glyph));
        button->setIconSize(glyphSize);
    }
    button->setToolTip(hint);
    // Reached with Tab; a click leaves the focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    button->setAccessibleName(hint);
    return button;
}

// A zoom factor as the zoom button and its menu show it: "1,5×" in Greek.
QString ZoomText(const BenchZoom& zoom) {
    return QStringLiteral("%1×").arg(QLocale().toString(zoom.Factor()));
}

}  // namespace

TKemraForm::TKemraForm(QWidget* parent) : TChildForm(parent) {
    setObjectName("KemraForm");
    setWindowTitle(tr("Κέμρα"));
    // 580 x 392 outside a usual frame: tall enough for every button of the strip but the zoom's.
    setGeometry(191, 107, 572, 358);
    bench_->SetClock(&clock_);
    InstallAccessibleItems();
    WatchKeyboardUse();
    CreateBench();
    Keeper = new TBenchKeeper(*this);
    CreateToolStrip();
    CreateShortcuts();
    LayoutChildren();
}

TKemraForm::~TKemraForm() {
    // The items and the notebook's table report to the bench model as they go, so they go
    // before it (the window's children would otherwise go after its members).
    delete ScrollBox;
    ScrollBox = nullptr;
    delete notebook_;
    notebook_ = nullptr;
}

void TKemraForm::CreateBench() {
    // The bench makes the views of rebuilt items, hands on a focused item's keys and tells what
    // a screen reader hears through the folders above it.
    const BenchLinks links{CreateItemView, HandleItemKey, BenchNews::PourStarted,
                           BenchNews::PourEnded, BenchNews::ReadingChanged};
    ScrollBox = new TBench(this, *bench_, links);
    ScrollBox->setObjectName("ScrollBox");
    ScrollBox->setAccessibleName(tr("Πάγκος"));
}

void TKemraForm::CreateShortcuts() {
    auto shortcut = [this](const QList<QKeySequence>& keys, auto* receiver, auto handler) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, receiver, handler);
        addAction(action);
    };
    shortcut({QKeySequence(Qt::CTRL | Qt::Key_M)}, this, &TKemraForm::OpenMaterialsByKeys);
    shortcut({QKeySequence(Qt::Key_F11)}, this, &TKemraForm::ToggleFullScreen);
    shortcut({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete)}, this, &TKemraForm::CleanByKeys);
    shortcut({QKeySequence(Qt::CTRL | Qt::Key_E)}, this, &TKemraForm::ExercisesSBClick);
    shortcut({QKeySequence(Qt::CTRL | Qt::Key_L)}, this, &TKemraForm::NotebookSBClick);
    shortcut({QKeySequence(Qt::CTRL | Qt::Key_R)}, this, [this] { bench_->Record(); });
    shortcut({QKeySequence(Qt::CTRL | Qt::Key_O)}, Keeper, &TBenchKeeper::OpenClick);
    shortcut({QKeySequence(Qt::CTRL | Qt::Key_S)}, Keeper, &TBenchKeeper::SaveClick);
    shortcut({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, Keeper, &TBenchKeeper::SaveAsClick);
    shortcut({QKeySequence(Qt::CTRL | Qt::Key_Z)}, Keeper, &TBenchKeeper::Undo);
    // Redo has two customs; both are kept.
    shortcut({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
             Keeper, &TBenchKeeper::Redo);
    CleanSB->setAccessibleDescription(tr("Αδειάζει όλο τον πάγκο (Ctrl+Shift+Delete)"));
    SubstancesSB->setAccessibleDescription(tr("Ανοίγει το μενού των υλικών (Ctrl+M)"));
    ExercisesSB->setAccessibleDescription(tr("Ανοίγει το παράθυρο των ασκήσεων (Ctrl+E)"));
    NotebookSB->setAccessibleDescription(
        tr("Ανοίγει το τετράδιο με τις μετρήσεις (Ctrl+L)· Ctrl+R καταγράφει τώρα"));
}

void TKemraForm::OpenMaterialsByKeys() {
    SubstancesSBClick();
    const QList<QAction*> actions = Substancespopup()->actions();
    if (!actions.isEmpty()) Substancespopup()->setActiveAction(actions.first());
}

void TKemraForm::CleanByKeys() {
    CleanSBClick();
    // The focused item went with the bench; the next thing to do is to fetch new ones.
    SubstancesSB->setFocus(Qt::ShortcutFocusReason);
}

bool TKemraForm::focusNextPrevChild(bool next) {
    QList<QWidget*> chain{CleanSB, SubstancesSB, ExercisesSB, OpenSB, SaveSB, SaveAsSB,
                          UndoSB,  RedoSB,       NotebookSB,  ZoomSB, HelpSB};
    if (ScrollBox) {
        for (TBenchItem* item : ScrollBox->ItemsInOrder()) chain.append(item);
    }
    // The focused widget may be on its way out (an item thrown away): it still marks the place.
    const int at = chain.indexOf(QApplication::focusWidget());
    if (at < 0) return TChildForm::focusNextPrevChild(next);
    const int n = static_cast<int>(chain.size());
    for (int k = 1; k < n; ++k) {
        QWidget* candidate = chain[((next ? at + k : at - k) % n + n) % n];
        if (!candidate->isVisibleTo(this) || !candidate->isEnabled()) continue;
        candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

void TKemraForm::CreateToolStrip() {
    ScrollBoxPanel = new TToolStrip(this);
    ScrollBoxPanel->setObjectName("ScrollBoxPanel");
    ScrollBoxPanel->AddGroove(-3, 35, 60);
    CleanSB = SpeedButton(ScrollBoxPanel, "CleanSB", QRect(1, 1, 34, 34), "CLEANSB", QSize(34, 34),
                          tr("Καθάρισμα εργαστηρίου"));
    ScrollBoxPanel->AddGroove(0, 71, 57);
    SubstancesSB = SpeedButton(ScrollBoxPanel, "SubstancesSB", QRect(1, 37, 34, 34), "SUBSTANCESSB",
                               QSize(32, 32), tr("Υλικά εργαστηρίου"));
    ExercisesSB = SpeedButton(ScrollBoxPanel, "ExercisesSB", QRect(1, 75, 34, 34), "EXERCISESSB",
                              QSize(32, 32), tr("Ασκήσεις (Ctrl+E)"));
    connect(ExercisesSB, &QToolButton::clicked, this, &TKemraForm::ExercisesSBClick);
    CreateFileButtons();
    CreateZoomButton();
    // Help sits at the foot of the strip, under a groove of its own (placed by LayoutChildren).
    helpGroove_ = ScrollBoxPanel->AddGroove(0, 0, 57);
    HelpSB = SpeedButton(ScrollBoxPanel, "HelpSB", QRect(1, 0, 34, 34), "HELPSB", QSize(32, 32),
                         tr("Βοήθεια (F1)"));
    // What the bench says to a screen reader, in a line of no size: it is heard, not seen.
    auto* announcements = new QLabel(ScrollBoxPanel);
    announcements->setObjectName("Announcements");
    announcements->setGeometry(0, 0, 0, 0);
    SetAnnouncementLine(announcements);
    connect(CleanSB, &QToolButton::clicked, this, &TKemraForm::CleanSBClick);
    connect(SubstancesSB, &QToolButton::clicked, this, &TKemraForm::SubstancesSBClick);
    connect(HelpSB, &QToolButton::clicked, this, &TKemraForm::HelpSBClick);
    // The help comes from any of the program's windows (the exercises beside the bench too).
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    f1->setContext(Qt::ApplicationShortcut);
    connect(f1, &QShortcut::activated, this, &TKemraForm::HelpSBClick);
}

void TKemraForm::CreateFileButtons() {
    ScrollBoxPanel->AddGroove(0, 111, 57);
    OpenSB = SpeedButton(ScrollBoxPanel, "OpenSB", QRect(1, 113, 34, 34), "OPENSB", QSize(32, 32),
                         tr("Άνοιγμα πάγκου (Ctrl+O)"));
    SaveSB = SpeedButton(ScrollBoxPanel, "SaveSB", QRect(1, 147, 34, 34), "SAVESB", QSize(32, 32),
                         tr("Αποθήκευση πάγκου (Ctrl+S)"));
    SaveAsSB = SpeedButton(ScrollBoxPanel, "SaveAsSB", QRect(1, 181, 34, 34), "SAVEASSB",
                           QSize(32, 32), tr("Αποθήκευση πάγκου ως… (Ctrl+Shift+S)"));
    ScrollBoxPanel->AddGroove(0, 215, 57);
    UndoSB = SpeedButton(ScrollBoxPanel, "UndoSB", QRect(1, 217, 34, 34), "UNDOSB", QSize(32, 32),
                         tr("Αναίρεση (Ctrl+Z)"));
    RedoSB = SpeedButton(ScrollBoxPanel, "RedoSB", QRect(1, 251, 34, 34), "REDOSB", QSize(32, 32),
                         tr("Επανάληψη (Ctrl+Shift+Z)"));
    connect(OpenSB, &QToolButton::clicked, Keeper, &TBenchKeeper::OpenClick);
    connect(SaveSB, &QToolButton::clicked, Keeper, &TBenchKeeper::SaveClick);
    connect(SaveAsSB, &QToolButton::clicked, Keeper, &TBenchKeeper::SaveAsClick);
    connect(UndoSB, &QToolButton::clicked, Keeper, &TBenchKeeper::Undo);
    connect(RedoSB, &QToolButton::clicked, Keeper, &TBenchKeeper::Redo);
    ScrollBoxPanel->AddGroove(0, 285, 57);
    NotebookSB = SpeedButton(ScrollBoxPanel, "NotebookSB", QRect(1, 287, 34, 34), "NOTEBOOKSB",
                             QSize(32, 32), tr("Τετράδιο εργαστηρίου (Ctrl+L)"));
    connect(NotebookSB, &QToolButton::clicked, this, &TKemraForm::NotebookSBClick);
}

void TKemraForm::CreateZoomButton() {
    // Placed by LayoutChildren.
    zoomGroove_ = ScrollBoxPanel->AddGroove(0, 0, 57);
    ZoomSB = SpeedButton(ScrollBoxPanel, "ZoomSB", QRect(1, 0, 34, 34), nullptr, QSize(),
                         tr("Μεγέθυνση του πάγκου (Ctrl++, Ctrl+−, Ctrl+0)"));
    QFont font = ZoomSB->font();
    font.setBold(true);
    font.setPixelSize(12);
    ZoomSB->setFont(font);
    connect(ZoomSB, &QToolButton::clicked, this,
            [this] { ZoomMenu()->popup(ZoomSB->mapToGlobal(QPoint(ZoomSB->width(), 0))); });
    const auto command = [this](const QString& text, const QList<QKeySequence>& keys,
                                BenchZoom (*step)(const BenchZoom&)) {
        auto* action = new QAction(text, this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this,
                [this, step] { SetZoom(step(ScrollBox->Zoom())); });
        addAction(action);
        return action;
    };
    // Ctrl+= is the plus key without its shift on many keyboards.
    zoomActions_ = {
        command(tr("Μεγέθυνση"),
                {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                [](const BenchZoom& zoom) { return zoom.In(); }),
        command(tr("Σμίκρυνση"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
                [](const BenchZoom& zoom) { return zoom.Out(); }),
        command(tr("Κανονικό μέγεθος"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
                [](const BenchZoom&) { return BenchZoom(); }),
    };
    ShowZoom();
}

QMenu* TKemraForm::ZoomMenu() {
    if (zoomMenu_) return zoomMenu_;
    zoomMenu_ = new QMenu(this);
    zoomMenu_->setObjectName("ZoomMenu");
    zoomMenu_->setAccessibleName(tr("Μεγέθυνση του πάγκου"));
    zoomMenu_->addActions(zoomActions_);
    zoomMenu_->addSeparator();
    auto* steps = new QActionGroup(zoomMenu_);
    for (double factor : BenchZoom::Steps) {
        QAction* action = zoomMenu_->addAction(ZoomText(BenchZoom(factor)));
        action->setCheckable(true);
        action->setActionGroup(steps);
        action->setData(factor);
        connect(action, &QAction::triggered, this, [this, factor] { SetZoom(BenchZoom(factor)); });
    }
    ShowZoom();
    return zoomMenu_;
}

void TKemraForm::SetZoom(BenchZoom zoom) {
    const bool binInCorner = bin_ && bin_->ShownRect().topLeft() == BinCorner();
    ScrollBox->SetZoom(zoom);
    if (binInCorner) MoveBinToCorner();
    ShowZoom();
}

void TKemraForm::ShowZoom() {
    const BenchZoom zoom = ScrollBox->Zoom();
    ZoomSB->setText(ZoomText(zoom));
    ZoomSB->setAccessibleDescription(tr("Ο πάγκος σε μεγέθυνση %1").arg(ZoomText(zoom)));
    // At either end the step that way does nothing, and shows so.
    zoomActions_[0]->setEnabled(zoom.In() != zoom);
    zoomActions_[1]->setEnabled(zoom.Out() != zoom);
    if (!zoomMenu_) return;
    for (QAction* action : zoomMenu_->actions()) {
        if (action->isCheckable()) action->setChecked(action->data().toDouble() == zoom.Factor());
    }
}

QMenu* TKemraForm::Substancespopup() {
    if (!materials_) materials_ = CreateMenu();
    return materials_;
}

QMenu* TKemraForm::CreateMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName("Substancespopup");
    menu->setAccessibleName(tr("Υλικά εργαστηρίου"));
    // Apparatus first, then what the bottles and boxes hold, a line between the two; the
    // catalogue's further substances make a group of their own after them.
    bool substances = false, catalogue = false;
    for (const ItemKindView& view : ItemKindViews()) {
        if (!view.menuName) continue;
        if (!substances && IsContainer(view.kind)) {
            substances = true;
            menu->addSeparator()->setObjectName("N1");
        }
        if (!catalogue && view.fromCatalogue) {
            catalogue = true;
            menu->addSeparator()->setObjectName("N2");
        }
        const QString caption = view.fromCatalogue ? ModelText(view.caption) : tr(view.caption);
        QAction* action = menu->addAction(LazyIconOf(view.menuPicture), caption);
        action->setObjectName(view.menuName);
        action->setIconVisibleInMenu(true);
        connect(action, &QAction::triggered, this, [this, kind = view.kind] { PlaceKind(kind); });
    }
    return menu;
}

void TKemraForm::LayoutChildren() {
    // The strip stays 36 px wide on the left; the bench takes the rest of the client area.
    ScrollBoxPanel->setGeometry(0, 0, 36, height());
    // At the foot, but never over the buttons above it in a low window.
    const int helpTop = std::max(height() - 35, NotebookSB->geometry().bottom() + 3);
    HelpSB->move(1, helpTop);
    ScrollBoxPanel->MoveGroove(helpGroove_, helpTop - 2);
    // The zoom's button stands above the help's, in a group of its own, where the strip has room
    // for it: not in the first small window, which keeps the keys, but in any window a little
    // taller and in a maximised or full-screen one. Hidden, its groove lies on the help's.
    const int zoomTop = helpTop - 36;
    const bool zoomShown = zoomTop - 2 > NotebookSB->geometry().bottom();
    ZoomSB->move(1, zoomTop);
    ZoomSB->setVisible(zoomShown);
    ScrollBoxPanel->MoveGroove(zoomGroove_, (zoomShown ? zoomTop : helpTop) - 2);
    if (ScrollBox) ScrollBox->setGeometry(36, 0, width() - 36, height());
}

void TKemraForm::resizeEvent(QResizeEvent* event) {
    TChildForm::resizeEvent(event);
    LayoutChildren();
    // A bench that fills the screen, or comes back from it, has the bin in its new corner: left
    // where it stood it would be lost in the middle of the big bench, or past the small one's
    // edge. Other resizes leave it where the user may have put it. The state may change before
    // the size or after it, so both move it.
    if (bin_ && (binToCorner_ || Filling())) MoveBinToCorner();
    binToCorner_ = false;
}

void TKemraForm::changeEvent(QEvent* event) {
    TChildForm::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    const bool wasFilling = change->oldState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (wasFilling == Filling()) return;
    // The new size comes next; a bench scrolled to the bin in the old corner would be off.
    binToCorner_ = true;
}

bool TKemraForm::Filling() const {
    return windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

QPoint TKemraForm::BinCorner() const {
    const QSize area = ScrollBox->Zoom().ToUnits(ScrollBox->size());
    const QSize bin = bin_->Bounds().size();
    return {area.width() - bin.width(), area.height() - bin.height()};
}

void TKemraForm::MoveBinToCorner() {
    const QPoint corner = BinCorner();
    bin_->SetPosition(corner.x(), corner.y());
}

void TKemraForm::ToggleFullScreen() {
    if (isFullScreen()) {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    } else {
        setWindowState(windowState() | Qt::WindowFullScreen);
    }
}

void TKemraForm::showEvent(QShowEvent* event) {
    TChildForm::showEvent(event);
    if (shown_) return;
    shown_ = true;
    FormShow();
    // The window itself is covered by its children: the first paint of any of them is its first.
    if (startUp_ == StartUp::Waiting) qApp->installEventFilter(this);
}

bool TKemraForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && startUp_ == StartUp::Waiting && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        qApp->removeEventFilter(this);
        startUp_ = StartUp::Painted;
        // Queued behind the paint this event begins, which covers the whole window.
        QTimer::singleShot(0, this, &TKemraForm::Painted);
        // Late enough to leave the first frames alone, long before a user can start a pour.
        startUpTimer_ = new QTimer(this);
        startUpTimer_->setSingleShot(true);
        connect(startUpTimer_, &QTimer::timeout, this, &TKemraForm::FinishStartUp);
        startUpTimer_->start(200);
    }
    return TChildForm::eventFilter(watched, event);
}

void TKemraForm::FinishStartUp() {
    if (startUp_ == StartUp::Finished) return;
    if (startUp_ == StartUp::Waiting) qApp->removeEventFilter(this);
    startUp_ = StartUp::Finished;
    // Often called from the timer's own signal: it goes once that has returned.
    if (startUpTimer_) {
        startUpTimer_->stop();
        startUpTimer_->deleteLater();
    }
    startUpTimer_ = nullptr;
    Sound().Prepare({LiquidSound, SolidSound});
    emit Started();
}

bool TKemraForm::StartUpPending() const {
    return startUp_ == StartUp::Painted;
}

void TKemraForm::closeEvent(QCloseEvent* event) {
    Keeper->CloseAutosave();
    KeepWindowState(*this);
    KeepBenchZoom(ScrollBox->Zoom());
    TChildForm::closeEvent(event);
}

void TKemraForm::FormShow() {
    SetupBench();
    PlaceBin();
}

void TKemraForm::SetupBench() {
    LayoutChildren();
    ScrollBox->UpdateRange();
}

void TKemraForm::PlaceBin() {
    bin_ = new TWastesBox(ScrollBox->Surface());
    MoveBinToCorner();
}

void TKemraForm::CleanSBClick() {
    Keeper->UserStep();
    Sound().StopAll();
    // The newcomer's cue stays gone on the new bench once it has gone.
    const bool cue = ScrollBox->Cue().Shown();
    const BenchZoom zoom = ScrollBox->Zoom();
    // Every item, its timers and pictures go with the bench.
    delete ScrollBox;
    ScrollBox = nullptr;
    bench_->Clean();
    CreateBench();
    ScrollBox->SetZoom(zoom);
    if (!cue) ScrollBox->Cue().Fade();
    SetupBench();
    ScrollBox->show();
    PlaceBin();
    Keeper->ForgetFile();
}

SavedBench TKemraForm::Snapshot() const {
    return CaptureBench(*ScrollBox);
}

void TKemraForm::ShowBench(const SavedBench& saved) {
    ShowSavedBench(*ScrollBox, saved);
    bin_ = nullptr;
    for (TBenchItem* item : ScrollBox->Items())
        if (auto* bin = qobject_cast<TWastesBox*>(item)) bin_ = bin;
}

void TKemraForm::SubstancesSBClick() {
    Substancespopup()->popup(mapToGlobal(PopupPoint));
}

void TKemraForm::HelpSBClick() {
    if (!help_) {
        help_ = new THelpWindow(this);
        connect(help_, &THelpWindow::HintsWanted, this, [this] { ScrollBox->Cue().Show(); });
    }
    ShowBeside(help_);
}

TBenchItem* TKemraForm::PlaceKind(ItemKind kind) {
    if (!bench_->MayAdd(kind)) {
        ShowMessage(tr("Ο πάγκος δεν χωρά άλλα αντικείμενα (το πολύ %1). Πετάξτε κάποια στον κάδο "
                       "ή καθαρίστε τον πάγκο.")
                        .arg(BenchModel::MaxItems));
        return nullptr;
    }
    Keeper->UserStep();
    TBenchItem* item = CreateItemView(ScrollBox->Surface(), kind);
    item->SetPosition(1, 1);
    // A new item takes the focus, so the keyboard goes on with what was just fetched.
    item->setFocus(Qt::OtherFocusReason);
    return item;
}

ExercisesWindow* TKemraForm::Exercises() {
    if (!exercises_) {
        QStringList folders{ShippedExercisesFolder(), UserExercisesFolder()};
        folders << ExerciseFolders;
        exercises_ = new ExercisesWindow(
            LoadExercises(folders), [this] { return ReadBench(Bench()); }, this);
        // An exercise starts on a bench of its own; the bench it replaces is a step to undo.
        exercises_->SetBenchCleaner([this] { CleanSBClick(); });
        // The report prints the notebook, and the graph when the notebook window shows one.
        exercises_->SetNotebookReader([this] {
            const bool shown = notebook_ && notebook_->isVisible();
            return ReportNotebook{&bench_->Notes(), shown ? notebook_->Graph->Canvas() : nullptr};
        });
    }
    return exercises_;
}

void TKemraForm::ExercisesSBClick() {
    ShowBeside(Exercises());
}

NotebookWindow* TKemraForm::Notebook() {
    if (!notebook_) notebook_ = new NotebookWindow(*bench_, this);
    return notebook_;
}

void TKemraForm::NotebookSBClick() {
    ShowBeside(Notebook());
}

void TKemraForm::ShowBeside(QWidget* window) {
    ShowBeside(window, screen() ? screen()->availableGeometry() : QRect());
}

void TKemraForm::ShowBeside(QWidget* window, const QRect& screen) {
    if (!window->isVisible()) {
        // Its frame is not known before it is first shown; the bench's frame is a fair guess.
        const QSize margins = frameGeometry().size() - size();
        const int least = window->minimumSizeHint().width() + margins.width();
        const SideBySide place =
            PlaceBeside(frameGeometry(), window->size() + margins, least, screen);
        move(place.bench);
        window->resize(place.width - margins.width(), place.height - margins.height());
        window->move(place.window);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

bool TKemraForm::OpenExercise(const QString& id) {
    ExercisesSBClick();
    if (Exercises()->Choose(id)) return true;
    ShowMessage(tr("Δεν υπάρχει άσκηση με το όνομα «%1».").arg(id));
    return false;
}
