// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMenu>
#include <QScrollBar>

#include "Instruments.h"
#include "ItemViews.h"
#include "RandomBenchImpl.h"
#include "Services.h"
#include "VesselItem.h"
#include "WastesBox.h"

namespace {

// The materials menu's commands: the bench's own items and the seed's four substances by their
// names, then a bottle or box for every further substance of the catalogue, so that a substance
// added to the catalogue is placed, poured and checked by the random runs too.
const std::vector<std::string>& Commands() {
    static const std::vector<std::string> commands = [] {
        std::vector<std::string> names{"CMGlass250ml", "CMCylinder", "CMBalance",
                                       "CMPycnometer", "CMRod",      "CMWater",
                                       "CMAlcohol",    "CMSugar",    "CMSalt"};
        for (const ItemKindView& view : ItemKindViews())
            if (view.fromCatalogue) names.push_back(view.menuName);
        return names;
    }();
    return commands;
}

// Every picture an item loads, by name.
QStringList PictureNames() {
    QStringList names = QString(
                            "Glass250ml_Up7 Glass250ml_Down7 Cylinder100ml_Up7 "
                            "Cylinder100ml_Down7 Balance7 Pycnometer7 ROD7 NaClBox_Up7 "
                            "NaClBox_Down7 SugarBox_Up7 SugarBox_Down7 WaterBottle_Up7 "
                            "WaterBottle_Down7 EthanolBottle_Up7 EthanolBottle_Down7 WASTEBOX7")
                            .split(' ');
    for (const ItemKindView& view : ItemKindViews()) {
        if (!view.fromCatalogue) continue;
        const char* kind = SubstanceOf(view.kind)->containerKind;
        names << QString("%1_Up7").arg(kind) << QString("%1_Down7").arg(kind);
    }
    return names;
}

// A crowded bench slows every check; past this many items a menu command becomes a right drag.
constexpr int kMaxItems = 12;

}  // namespace

std::optional<Broken> RandomBench::Impl::Menu(const Action& a) {
    if (Items().size() >= kMaxItems) return RightDrag(a);
    const std::string& command = Commands()[a.r[0] % Commands().size()];
    done << "menu " << command;
    QAction* action = form->Substancespopup()->findChild<QAction*>(QString::fromStdString(command));
    if (action) action->trigger();
    return std::nullopt;
}

std::optional<Broken> RandomBench::Impl::LeftDrag(const Action& a) {
    TBenchItem* item = a.r[0] % 5 ? Pick(a.r[1]) : nullptr;
    const QPoint from = item ? PointOn(item, a.r[2], a.r[3]) : BenchPoint(a.r[2], a.r[3]);
    done << "left press on " << Hit(from);
    Press(Qt::LeftButton, from);
    QPoint at = from;
    const int moves = int(a.r[4] % 4);
    for (int i = 0; i < moves; ++i) {
        const std::uint32_t rx = a.r[5] >> (8 * i), ry = a.r[6] >> (8 * i);
        at = i % 2 ? BenchPoint(rx * 977u, ry * 631u)
                   : Inside(at + QPoint(int(rx % 41) - 20, int(ry % 41) - 20));
        done << ", move to " << Hit(at);
        Move(at);
        if (i == 0 && a.r[7] % 8 == 0) {
            done << ", tick";
            if (auto broken = TickRound()) return broken;
        }
        if (i == 0 && a.r[7] % 8 == 1) {
            // The other button joins in, drags on, and is let go first or last.
            const QPoint to = BenchPoint(a.r[7] >> 8, a.r[7] >> 20);
            done << ", right press, move to " << Hit(to);
            Press(Qt::RightButton, at);
            Move(Inside(at + QPoint(8, 8)));
            Move(to);
            if (a.r[7] & 0x10) {
                done << ", right release";
                Release(Qt::RightButton, to);
            } else {
                done << ", left release, right release";
                Release(Qt::LeftButton, to);
                Release(Qt::RightButton, to);
                return std::nullopt;
            }
            at = to;
        }
    }
    done << ", release";
    Release(Qt::LeftButton, at);
    Hover(a.r[7]);
    return std::nullopt;
}

std::optional<Broken> RandomBench::Impl::RightDrag(const Action& a) {
    TBenchItem* source = PickSource(a.r[0]);
    if (!source) return std::nullopt;
    const QPoint from = PointOn(source, a.r[1], a.r[2]);
    done << "right press on " << Hit(from);
    Press(Qt::RightButton, from);
    if (a.r[3] % 10 == 0) {
        // Released where it was pressed: no drag starts.
        done << ", release";
        Release(Qt::RightButton, from);
        return std::nullopt;
    }
    // Past the threshold first, then on to the target.
    Move(Inside(from + QPoint(3, 0)));
    Move(Inside(from + QPoint(8, 8)));
    if (a.r[7] % 8 == 0) {
        done << ", tick";
        if (auto broken = TickRound()) return broken;
    } else if (a.r[7] % 8 == 1) {
        done << ", left click";
        Press(Qt::LeftButton, Inside(from + QPoint(8, 8)));
        Release(Qt::LeftButton, Inside(from + QPoint(8, 8)));
    }
    // Mostly onto what takes drops, so that pours, weighings and mixtures come about often.
    QPoint to;
    const unsigned choice = a.r[4] % 20;
    if (choice < 12) {
        TBenchItem* target = choice < 9 ? PickTaker(a.r[5]) : Pick(a.r[5]);
        to = target ? PointOn(target, a.r[6], a.r[6] >> 16) : BenchPoint(a.r[5], a.r[6]);
    } else if (choice < 14 && form->Bin()) {
        to = PointOn(form->Bin(), a.r[5], a.r[6]);
    } else {
        to = choice < 19 ? BenchPoint(a.r[5], a.r[6]) : AnyPoint(a.r[5], a.r[6]);
    }
    done << ", release on " << Hit(to);
    Move(to);
    Release(Qt::RightButton, to);
    Hover(a.r[7]);
    return std::nullopt;
}

std::optional<Broken> RandomBench::Impl::Scroll(const Action& a) {
    QList<QScrollBar*> bars;
    for (QScrollBar* bar :
         {form->ScrollBox->horizontalScrollBar(), form->ScrollBox->verticalScrollBar()}) {
        if (bar->isVisible()) bars << bar;
    }
    if (bars.isEmpty()) return std::nullopt;
    QScrollBar* bar = bars[int(a.r[0] % unsigned(bars.size()))];
    const auto on = [&](std::uint32_t r) {
        const int along =
            int(r % unsigned(bar->orientation() == Qt::Horizontal ? bar->width() : bar->height()));
        const QPoint p = bar->orientation() == Qt::Horizontal ? QPoint(along, bar->height() / 2)
                                                              : QPoint(bar->width() / 2, along);
        return bar->mapTo(form.get(), p);
    };
    const QPoint from = on(a.r[1]), to = on(a.r[2]);
    done << "scroll " << (bar->orientation() == Qt::Horizontal ? "across" : "down") << " from "
         << Text(from) << " to " << Text(to);
    Press(Qt::LeftButton, from);
    Move(to);
    Release(Qt::LeftButton, to);
    return std::nullopt;
}

std::optional<Broken> RandomBench::Impl::Ticks(const Action& a) {
    const unsigned size = a.r[0] % 1000;
    // Mostly a few; now and then enough to run a pour to its end (a bottle into a beaker takes
    // 500, a box emptied 6000).
    const unsigned most = size < 600 ? 5 : size < 900 ? 40 : size < 995 ? 600 : 6000;
    const int rounds = int(1 + a.r[1] % most);
    done << rounds << " ticks";
    const QList<TBenchItem*> items = Items();
    for (int i = 0; i < rounds; ++i) {
        if (auto broken = TickRound(items)) return broken;
    }
    return std::nullopt;
}

void RandomBench::Impl::Resize(const Action& a) {
    const QSize size(360 + int(a.r[0] % 401), 260 + int(a.r[1] % 301));
    done << "resize to " << size.width() << "x" << size.height();
    form->resize(size);
    QCoreApplication::processEvents();
}

void RandomBench::Impl::Pictures(const Action& a) {
    const QStringList names = PictureNames();
    QStringList missing;
    for (qsizetype i = 0; i < names.size() && a.r[0] % 2; ++i) {
        if ((a.r[1 + i / 8] >> (4 * (i % 8))) % 8 == 0) missing << names[i];
    }
    done << "pictures missing: " << (missing.isEmpty() ? "none" : missing.join(' ').toStdString());
    SetMissingPictures(missing);
}
