// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the tool strip with the clean and materials buttons, the materials menu, and
// the white bench on which every item lives.
#pragma once

#include <QPointer>
#include <QStringList>
#include <memory>

#include "BenchModel.h"
#include "BenchZoom.h"
#include "ChildForm.h"
#include "ProgramClock.h"
#include "SavedBench.h"
#include "ToolStrip.h"
#include "WastesBox.h"

class ExercisesWindow;
class NotebookWindow;
class QMenu;
class QTimer;
class QToolButton;
class TBench;
class TBenchItem;
class TBenchKeeper;
class THelpWindow;

class TKemraForm : public TChildForm {
    Q_OBJECT
public:
    explicit TKemraForm(QWidget* parent = nullptr);
    ~TKemraForm() override;

    // What lies on the bench; the bench's widgets are its views.
    BenchModel& Bench() const { return *bench_; }

    // Components, named by role.
    TBench* ScrollBox = nullptr;
    // The strip of buttons, with the grooves between their groups.
    TToolStrip* ScrollBoxPanel = nullptr;
    QToolButton* CleanSB = nullptr;
    QToolButton* SubstancesSB = nullptr;
    QToolButton* ExercisesSB = nullptr;
    // Bench files and undo.
    QToolButton* OpenSB = nullptr;
    QToolButton* SaveSB = nullptr;
    QToolButton* SaveAsSB = nullptr;
    QToolButton* UndoSB = nullptr;
    QToolButton* RedoSB = nullptr;
    // The notebook, in a group of its own.
    QToolButton* NotebookSB = nullptr;
    // The bench's zoom, showing the factor it is at; a click opens its menu.
    QToolButton* ZoomSB = nullptr;
    QToolButton* HelpSB = nullptr;
    // The materials menu, made the first time it is asked for: the first frame does not show it.
    QMenu* Substancespopup();
    // Undo, files and autosave.
    TBenchKeeper* Keeper = nullptr;

    // Handlers.
    void FormShow();
    void CleanSBClick();
    void SubstancesSBClick();
    // The help button and F1: the guide and the about page, in one window kept for reuse.
    void HelpSBClick();
    // What a materials menu entry does: a new item of the kind in the bench's visible corner,
    // with the focus; null, with a message, when the bench holds all it can.
    TBenchItem* PlaceKind(ItemKind kind);
    // Shows the exercises window beside the bench (the button and Ctrl+E).
    void ExercisesSBClick();
    // Shows the notebook window beside the bench (the button and Ctrl+L); made on first use.
    void NotebookSBClick();
    NotebookWindow* Notebook();

    // The exercises window, made on first use from the shipped exercises, the user's own and
    // those of ExerciseFolders, in that order.
    ExercisesWindow* Exercises();
    // Shows the exercises window with that exercise chosen; says so when there is none by that
    // name, and the window shows the list.
    bool OpenExercise(const QString& id);
    QStringList ExerciseFolders;

    // What waits until the window is up, so that the first paint comes sooner: the sounds are
    // got ready for the first pour. Runs once, a moment after the window's first paint.
    void FinishStartUp();
    // Whether the window has been painted and FinishStartUp is still to come.
    bool StartUpPending() const;

    // The client point at which the materials menu opens.
    static constexpr QPoint PopupPoint{38, 39};
    // The bin placed by the last FormShow or clean.
    TWastesBox* Bin() const { return bin_; }
    // The help window, once it has been opened.
    THelpWindow* Help() const { return help_; }

    // The bench as data, and a bench shown from data in place of the one there.
    SavedBench Snapshot() const;
    void ShowBench(const SavedBench& saved);

    // The keyboard's ways to the two buttons: the menu opens with its first entry active.
    void OpenMaterialsByKeys();
    void CleanByKeys();
    // F11: the whole screen, and back.
    void ToggleFullScreen();
    // Draws the bench that many times larger (Ctrl+plus, Ctrl+minus, Ctrl+0, the zoom button).
    // A bin in the bench's bottom-right corner stays in the corner.
    void SetZoom(BenchZoom zoom);
    // The zoom button's menu: larger, smaller, the usual size, and each step; made when it is
    // first opened.
    QMenu* ZoomMenu();
    // Shows a window that works beside the bench (exercises, notebook, help) there, where the
    // screen (its available area; the window's own screen without one) has room.
    void ShowBeside(QWidget* window);
    void ShowBeside(QWidget* window, const QRect& screen);

signals:
    // The window has been painted for the first time: what waits until the user sees the bench
    // (the window's icon) comes now. Once, just after that paint.
    void Painted();
    // FinishStartUp has run.
    void Started();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The bench is kept for the next start.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Tab goes over the two buttons and then the items, in the order they were made.
    bool focusNextPrevChild(bool next) override;

private:
    void CreateToolStrip();
    void CreateFileButtons();
    void CreateZoomButton();
    // The button and its menu show the bench's zoom.
    void ShowZoom();
    QMenu* CreateMenu();
    void CreateShortcuts();
    void CreateBench();
    void SetupBench();
    void PlaceBin();
    void MoveBinToCorner();
    // Where the bin stands in the visible area's bottom-right corner.
    QPoint BinCorner() const;
    // Maximised or full screen.
    bool Filling() const;
    void LayoutChildren();

    // The bench keeps a pointer to its clock, so the clock goes after it.
    ProgramClock clock_;
    std::unique_ptr<BenchModel> bench_ = std::make_unique<BenchModel>();
    QPointer<TWastesBox> bin_;
    QMenu* materials_ = nullptr;
    QMenu* zoomMenu_ = nullptr;
    // Larger, smaller, the usual size: window shortcuts, and the first entries of the menu.
    QList<QAction*> zoomActions_;
    int helpGroove_ = 0;  // the strip's groove above the help button
    int zoomGroove_ = 0;  // and above the zoom's
    ExercisesWindow* exercises_ = nullptr;
    NotebookWindow* notebook_ = nullptr;
    THelpWindow* help_ = nullptr;
    bool shown_ = false;
    bool binToCorner_ = false;  // the window's state changed; its size may be still to come
    enum class StartUp { Waiting, Painted, Finished } startUp_ = StartUp::Waiting;
    QTimer* startUpTimer_ = nullptr;
};
