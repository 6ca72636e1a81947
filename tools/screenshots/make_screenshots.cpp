// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the README's screenshots from the real program: builds each scene on a real main window
// through the items' own operations (menu commands, right-button drops, pour ticks), then saves
// the window with its frame as the desktop shows it.
//   make_screenshots OUTPUT_FOLDER
// The Greek screenshots go into the folder itself, those of every other language into a folder
// inside it named after the language.
// Run it under an X server with a window manager (scripts/screenshots.sh does).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTableView>
#include <QThread>
#include <cstdio>
#include <memory>

#include "Bench.h"
#include "BenchCue.h"
#include "Cylinder100ml.h"
#include "DragManager.h"
#include "ExerciseChecklist.h"
#include "ExercisesWindow.h"
#include "Glass250ml.h"
#include "Instruments.h"
#include "KemraForm.h"
#include "NotebookGraph.h"
#include "NotebookWindow.h"
#include "Language.h"
#include "ReagentContainer.h"
#include "Services.h"

namespace {

class Silence final : public SoundChannel {
public:
    void PlayLooped(const QString&) override {}
    void StopAll() override {}
};

// Lets the window and the window manager catch up, without sleeping through pour ticks: the
// scenes run without timers, so nothing moves meanwhile.
void Settle(int ms = 400) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

// The one main window all scenes are set on; each scene starts from a clean bench.
class Scene {
public:
    Scene() {
        form_ = std::make_unique<TKemraForm>();
        form_->show();
        // The window manager frames the window a moment after it is shown; one that missed it
        // gets it shown again.
        for (int attempt = 0; attempt < 3 && !Framed(); ++attempt) {
            if (attempt > 0) {
                form_->hide();
                Settle(200);
                form_->show();
            }
            QElapsedTimer clock;
            clock.start();
            while (!Framed() && clock.elapsed() < 4000) Settle(100);
        }
        if (!Framed()) std::fprintf(stderr, "no window manager's frame: the client area only\n");
        Settle();
    }

    // The bench's own clean command: empty but for a new bin.
    void Clean() { form_->CleanSBClick(); }

    // Chooses a menu command; returns the item it placed, moved to `at` on the bench.
    template <class Item>
    Item* Place(const char* command, QPoint at) {
        form_->Substancespopup()->findChild<QAction*>(command)->trigger();
        Item* item = nullptr;
        for (Item* candidate : Bench()->findChildren<Item*>(Qt::FindDirectChildrenOnly))
            item = candidate;  // the newest
        item->SetPosition(at.x(), at.y());
        return item;
    }

    // A right-button drag of `source` onto the middle of `target`, as the user makes it.
    static void Drop(TBenchItem* source, TBenchItem* target) {
        const QPoint grab(source->width() / 2, source->height() / 2);
        source->MouseDown(Qt::RightButton, grab);
        DragManager& drag = DragManager::Instance();
        drag.MouseMove(source->mapToGlobal(grab) + QPoint(10, 10));
        const QPoint to = target->mapToGlobal(target->rect().center());
        drag.MouseMove(to);
        drag.MouseRelease(to);
    }

    static void Ticks(TVessel* vessel, int n) {
        for (int i = 0; i < n; ++i) vessel->PourTick();
    }

    // A left click on the vessel: ends the pour into it.
    static void Click(TBenchItem* item, QPoint at = {5, 5}) {
        item->MouseDown(Qt::LeftButton, at);
        item->MouseUp(Qt::LeftButton, at);
    }

    TKemraForm& Form() { return *form_; }
    bool Framed() const { return Framed(form_.get()); }
    QWidget* Bench() { return form_->ScrollBox->Surface(); }

    // The window with its frame; an open popup is drawn from its own picture, as a screen grab
    // of a popup is not reliable on every X server.
    bool Save(const QString& path, QWidget* popup = nullptr) {
        Settle();
        Shot shot = Grab(form_.get());
        if (popup) {
            QPainter painter(&shot.image);
            painter.drawPixmap(popup->pos() - shot.origin, popup->grab());
        }
        return Write(shot.image, path);
    }

    // The main window and another one side by side, each with its frame, as two windows on a
    // desktop too narrow to hold both are shown in a wider picture. Each is grabbed alone and on
    // top, so that no part of its frame is hidden or off the screen.
    bool SaveBeside(const QString& path, QWidget* other) {
        other->hide();
        Settle();
        const QImage left = Grab(form_.get()).image;
        const QRect screen = form_->screen()->availableGeometry();
        other->move(std::max(screen.left(), screen.right() - other->frameGeometry().width()),
                    screen.top());
        other->show();
        other->raise();
        other->activateWindow();
        WaitForFrame(other);
        const QImage right = Grab(other).image;
        const int gap = 12;
        QImage shot(left.width() + gap + right.width(), std::max(left.height(), right.height()),
                    QImage::Format_RGB32);
        shot.fill(QColor(0xd8, 0xdc, 0xe0));
        QPainter painter(&shot);
        painter.drawImage(0, 0, left);
        painter.drawImage(left.width() + gap, 0, right);
        painter.end();
        return Write(shot, path);
    }

private:
    // A window's picture and where its top left corner is on the screen.
    struct Shot {
        QImage image;
        QPoint origin;
    };

    static bool Framed(const QWidget* window) {
        const QRect frame = Frame(window);
        return frame.contains(window->geometry()) && frame != window->geometry();
    }

    static void WaitForFrame(const QWidget* window) {
        QElapsedTimer clock;
        clock.start();
        while (!Framed(window) && clock.elapsed() < 4000) Settle(100);
        Settle();
    }

    // A window with its frame as the screen shows it, the client area drawn from its own picture;
    // the client area alone when it has no frame.
    static Shot Grab(QWidget* window) {
        const QRect frame = Frame(window);
        Shot shot{window->screen()
                      ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                      .toImage()
                      .convertToFormat(QImage::Format_RGB32),
                  frame.topLeft()};
        if (!Framed(window) || shot.image.size() != frame.size())
            shot = {QImage(window->size(), QImage::Format_RGB32), window->geometry().topLeft()};
        QPainter painter(&shot.image);
        painter.drawPixmap(window->geometry().topLeft() - shot.origin, window->grab());
        return shot;
    }

    static bool Write(const QImage& image, const QString& path) {
        const bool saved = image.save(path);
        std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
        return saved;
    }

    // The window manager's frame on the screen, asked of the X server itself: Qt does not always
    // hear of a frame that came late.
    static QRect Frame(const QWidget* widget) {
        QString window = QStringLiteral("0x%1").arg(widget->winId(), 0, 16);
        for (int depth = 0; depth < 8; ++depth) {
            const QString tree = Run({"-children", "-id", window});
            const QString root = Field(tree, "Root window id: (0x[0-9a-f]+)");
            const QString parent = Field(tree, "Parent window id: (0x[0-9a-f]+)");
            if (parent.isEmpty() || parent == root) break;
            window = parent;
        }
        const QString info = Run({"-id", window});
        return QRect(Field(info, "Absolute upper-left X: +(-?\\d+)").toInt(),
                     Field(info, "Absolute upper-left Y: +(-?\\d+)").toInt(),
                     Field(info, "Width: (\\d+)").toInt(), Field(info, "Height: (\\d+)").toInt());
    }

    static QString Run(const QStringList& arguments) {
        QProcess xwininfo;
        xwininfo.start("xwininfo", arguments);
        xwininfo.waitForFinished();
        return QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
    }

    static QString Field(const QString& text, const char* pattern) {
        return QRegularExpression(pattern).match(text).captured(1);
    }

    std::unique_ptr<TKemraForm> form_;
};

// The first screen: the empty bench with the cue for a newcomer.
bool FirstScreen(Scene& scene, const QString& path) {
    scene.Form().ScrollBox->Cue().Show();
    scene.Clean();
    return scene.Save(path);
}

// A right drag under way: the water bottle over the beaker, and every item that would take it
// outlined, the beaker under the pointer most strongly.
bool DragTargets(Scene& scene, const QString& path) {
    scene.Clean();
    scene.Place<TBalance>("CMBalance", {200, 236});
    auto* beaker = scene.Place<TGlass250ml>("CMGlass250ml", {40, 200});
    scene.Place<TCylinder100ml>("CMCylinder", {400, 100});
    scene.Place<TPycnometer>("CMPycnometer", {300, 10});
    auto* water = scene.Place<TWaterBottle>("CMWater", {20, 30});
    scene.Form().ScrollBox->Cue().FinishFade();  // faded by now, were the user placing these
    const QPoint grab(water->width() / 2, water->height() / 2);
    water->MouseDown(Qt::RightButton, grab);
    DragManager& drag = DragManager::Instance();
    drag.MouseMove(water->mapToGlobal(grab) + QPoint(10, 10));
    drag.MouseMove(beaker->mapToGlobal(beaker->rect().center()));
    const bool saved = scene.Save(path);
    drag.DropOn(nullptr);
    return saved;
}

bool MenuOpen(Scene& scene, const QString& path) {
    scene.Clean();
    QMenu* menu = scene.Form().Substancespopup();
    scene.Form().SubstancesSBClick();
    menu->setActiveAction(menu->actions().at(0));
    const bool saved = scene.Save(path, menu);
    menu->hide();
    return saved;
}

// Ethanol poured into 50 ml of water in a beaker on the switched-on balance; then, the pour
// ended, the meter dipped in reads the mixture.
bool EthanolOnTheBalance(Scene& scene, const QString& pouring, const QString& measured) {
    scene.Clean();
    auto* balance = scene.Place<TBalance>("CMBalance", {180, 236});
    auto* beaker = scene.Place<TGlass250ml>("CMGlass250ml", {40, 200});
    auto* water = scene.Place<TWaterBottle>("CMWater", {20, 40});
    auto* ethanol = scene.Place<TEthanolBottle>("CMAlcohol", {360, 40});
    scene.Drop(water, beaker);
    Scene::Ticks(beaker, 100);
    Scene::Click(beaker);
    scene.Drop(beaker, balance);
    Scene::Click(balance, TBalance::SwitchArea.center());
    scene.Drop(ethanol, beaker);
    Scene::Ticks(beaker, 70);
    bool ok = scene.Save(pouring);
    Scene::Click(beaker);
    auto* meter = scene.Place<TPycnometer>("CMPycnometer", {140, 10});
    scene.Drop(meter, beaker);
    ok = scene.Save(measured) && ok;
    return ok;
}

// Sugar water poured from a beaker into the graduated cylinder.
bool BeakerIntoCylinder(Scene& scene, const QString& path) {
    scene.Clean();
    auto* cylinder = scene.Place<TCylinder100ml>("CMCylinder", {250, 112});
    auto* beaker = scene.Place<TGlass250ml>("CMGlass250ml", {40, 230});
    auto* water = scene.Place<TWaterBottle>("CMWater", {20, 20});
    auto* sugar = scene.Place<TSugarBox>("CMSugar", {140, 20});
    scene.Place<TNaClBox>("CMSalt", {140, 90});
    scene.Drop(water, beaker);
    Scene::Ticks(beaker, 160);
    Scene::Click(beaker);
    scene.Drop(sugar, beaker);
    Scene::Ticks(beaker, 300);
    Scene::Click(beaker);
    beaker->SetPosition(130, 200);
    scene.Drop(beaker, cylinder);
    Scene::Ticks(cylinder, 90);
    return scene.Save(path);
}

// An exercise half done: 40 ml of ethanol measured in the cylinder (the first goal met, in
// order), 60 ml of water in the beaker, and the ethanol pouring into it while the checklist
// follows.
bool ExerciseBeingSolved(Scene& scene, const QString& path) {
    scene.Clean();
    TKemraForm& form = scene.Form();
    form.move(0, 0);
    ExercisesWindow* window = form.Exercises();
    window->resize(560, form.height());
    // The pupil's pace, as the checklist's times show it: no timers run here.
    auto now = std::make_shared<qint64>(0);
    window->SetClock([now] { return *now; });
    window->Choose("10-ethanol-into-water");
    auto* cylinder = scene.Place<TCylinder100ml>("CMCylinder", {300, 112});
    auto* beaker = scene.Place<TGlass250ml>("CMGlass250ml", {150, 236});
    auto* water = scene.Place<TWaterBottle>("CMWater", {20, 20});
    auto* ethanol = scene.Place<TEthanolBottle>("CMAlcohol", {120, 20});
    scene.Drop(ethanol, cylinder);
    Scene::Ticks(cylinder, 80);
    Scene::Click(cylinder, {30, 200});
    *now = 52'000;
    window->Refresh();
    scene.Drop(water, beaker);
    Scene::Ticks(beaker, 120);
    Scene::Click(beaker, {40, 80});
    *now = 95'000;
    window->Refresh();
    scene.Drop(cylinder, beaker);
    Scene::Ticks(beaker, 50);
    *now = 101'000;
    window->Refresh();
    return scene.SaveBeside(path, window);
}

// A pupil's answer checked: the mixture made and weighed, a first density too low, then one
// close to the right value, and the feedback in words with the attempts so far.
bool AnswerChecked(Scene& scene, const QString& path) {
    scene.Clean();
    TKemraForm& form = scene.Form();
    form.move(0, 0);
    ExercisesWindow* window = form.Exercises();
    window->resize(680, form.height());
    window->Choose("12-mixture-density");
    auto* balance = scene.Place<TBalance>("CMBalance", {180, 236});
    auto* beaker = scene.Place<TGlass250ml>("CMGlass250ml", {40, 200});
    auto* water = scene.Place<TWaterBottle>("CMWater", {20, 20});
    auto* ethanol = scene.Place<TEthanolBottle>("CMAlcohol", {120, 20});
    scene.Drop(water, beaker);
    Scene::Ticks(beaker, 100);
    Scene::Click(beaker, {40, 80});
    scene.Drop(ethanol, beaker);
    Scene::Ticks(beaker, 100);
    Scene::Click(beaker, {40, 80});
    scene.Drop(beaker, balance);
    Scene::Click(balance, TBalance::SwitchArea.center());
    window->Refresh();
    const ExerciseChecklist::Row& row = window->Checklist->Rows().at(2);
    for (const double typed : {0.5, 0.86}) {
        row.answer->setText(QLocale().toString(typed));
        row.checkButton->click();
    }
    return scene.SaveBeside(path, window);
}

// The typical experiment written down: water measured in the cylinder, poured into a beaker on
// the balance, the meter dipped, ethanol added, recorded once more; the notebook beside the bench.
bool NotebookBeside(Scene& scene, const QString& path) {
    scene.Clean();
    TKemraForm& form = scene.Form();
    form.move(0, 0);
    auto* balance = scene.Place<TBalance>("CMBalance", {180, 236});
    auto* beaker = scene.Place<TGlass250ml>("CMGlass250ml", {40, 200});
    auto* cylinder = scene.Place<TCylinder100ml>("CMCylinder", {420, 112});
    auto* water = scene.Place<TWaterBottle>("CMWater", {20, 20});
    auto* ethanol = scene.Place<TEthanolBottle>("CMAlcohol", {120, 20});
    scene.Drop(water, cylinder);
    Scene::Ticks(cylinder, 100);
    Scene::Click(cylinder, {30, 200});
    scene.Drop(beaker, balance);
    Scene::Click(balance, TBalance::SwitchArea.center());
    scene.Drop(cylinder, beaker);
    Scene::Ticks(beaker, 200);
    auto* meter = scene.Place<TPycnometer>("CMPycnometer", {260, 10});
    scene.Drop(meter, beaker);
    scene.Drop(ethanol, beaker);
    Scene::Ticks(beaker, 60);
    Scene::Click(beaker, {40, 80});
    NotebookWindow* window = form.Notebook();
    window->resize(860, form.height() + 260);
    window->Record();
    QAbstractItemModel* table = window->Table->model();
    // The pupil's own words, in the pupil's language.
    const bool greek = QLocale().language() == QLocale::Greek;
    table->setData(table->index(2, NotebookColumnCount - 1),
                   greek ? QStringLiteral("30 ml οινόπνευμα") : QStringLiteral("30 ml of ethanol"));
    window->Table->resizeColumnsToContents();
    return scene.SaveBeside(path, window);
}

// Density as a slope: water and ethanol poured step by step into two beakers on two balances,
// and the notebook's graph of mass against volume, a line per beaker.
bool NotebookGraphed(Scene& scene, const QString& path) {
    scene.Clean();
    TKemraForm& form = scene.Form();
    form.move(0, 0);
    auto* waterBalance = scene.Place<TBalance>("CMBalance", {20, 236});
    auto* ethanolBalance = scene.Place<TBalance>("CMBalance", {260, 236});
    Scene::Click(waterBalance, TBalance::SwitchArea.center());
    Scene::Click(ethanolBalance, TBalance::SwitchArea.center());
    auto* waterBeaker = scene.Place<TGlass250ml>("CMGlass250ml", {300, 40});
    auto* ethanolBeaker = scene.Place<TGlass250ml>("CMGlass250ml", {420, 40});
    auto* water = scene.Place<TWaterBottle>("CMWater", {20, 20});
    auto* ethanol = scene.Place<TEthanolBottle>("CMAlcohol", {160, 20});
    scene.Drop(waterBeaker, waterBalance);
    scene.Drop(ethanolBeaker, ethanolBalance);
    for (int step = 1; step <= 6; ++step) {
        for (auto [bottle, beaker] : {std::pair<TBenchItem*, TGlass250ml*>{water, waterBeaker},
                                      std::pair<TBenchItem*, TGlass250ml*>{ethanol, ethanolBeaker}}) {
            scene.Drop(bottle, beaker);
            Scene::Ticks(beaker, 20 + 6 * step);
            Scene::Click(beaker, {40, 80});
        }
    }
    NotebookWindow* window = form.Notebook();
    window->resize(760, form.height() + 260);
    window->Graph->SetAxes(NotebookColumn::Volume, NotebookColumn::Balance);
    window->Table->resizeColumnsToContents();
    return scene.SaveBeside(path, window);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("kemra");
    if (auto icon = LoadRawPicture("KEMRA_ICON"))
        QApplication::setWindowIcon(QPixmap::fromImage(*icon));
    // Only the exercises that come with the program, whatever the user's folder holds.
    QStandardPaths::setTestModeEnabled(true);
    SetSoundChannel(std::make_unique<Silence>());
    SetModuleFolders({QStringLiteral(KEMRA_MODULE_DIR)});
    // No timers: every tick is taken here, so a scene stands still while it is photographed.
    SetTimersAvailable(false);
    SetMessageSink([](const QString& text) {
        if (text != "No more Timers") std::fprintf(stderr, "%s\n", qPrintable(text));
    });

    bool ok = true;
    for (const QString& language : AvailableLanguages()) {
        // Texts, readings and labels all in the language, as its desktop shows them.
        UseLanguage(language);
        QApplication::setApplicationDisplayName(TKemraForm::tr("Κέμρα"));
        QDir out(QString::fromLocal8Bit(argv[1]));
        if (language != QLatin1StringView(SourceLanguage)) {
            out.mkpath(language);
            out.cd(language);
        }
        Scene scene;
        ok = FirstScreen(scene, out.filePath("first-screen.png")) && ok;
        ok = DragTargets(scene, out.filePath("drag-targets.png")) && ok;
        ok = MenuOpen(scene, out.filePath("bench-menu.png")) && ok;
        ok = EthanolOnTheBalance(scene, out.filePath("ethanol-pouring.png"),
                                 out.filePath("ethanol-measured.png")) &&
             ok;
        ok = BeakerIntoCylinder(scene, out.filePath("beaker-into-cylinder.png")) && ok;
        ok = ExerciseBeingSolved(scene, out.filePath("exercise-solving.png")) && ok;
        ok = AnswerChecked(scene, out.filePath("exercise-feedback.png")) && ok;
        ok = NotebookBeside(scene, out.filePath("notebook.png")) && ok;
        ok = NotebookGraphed(scene, out.filePath("notebook-graph.png")) && ok;
    }
    SetSoundChannel(nullptr);
    return ok ? 0 : 1;
}
