// SPDX-License-Identifier: GPL-3.0-or-later
// The engagements a bench can hold: both ends name each other, each end is of a kind that can
// take part, and a pour has exactly one tilted source; then the contents, by the bench model's
// own check. A bench that breaks one of them could not have come from the program, and the items
// would act on it in ways nobody meant.
#include <set>
#include <unordered_map>

#include "BenchConsistency.h"
#include "BenchJson.h"
#include "SnapshotData.h"

namespace {

// Decides whether a saved bench could have come from the program, and reports the first rule it
// breaks. The graph check indexes the items by id, then follows the links between them and tests
// that both ends agree; a broken rule is thrown as a Failure, which CheckBench catches and
// returns. When the links hold, the bench is restored into a temporary model, whose own
// consistency check judges volumes, masses and pour modes. An empty error means that both stages
// passed.
struct Failure {
    BenchFileError error;
};

// Holds a reference to the bench and pointers to its items, so the bench must outlive the check
// and stay unchanged during it.
class Graph {
public:
    explicit Graph(const SavedBench& bench) : bench_(bench) {}

    // Works in two passes, because an item may name one that comes later in the list: items[0] can
    // name an id first met at items[3]. The index must be complete before the first link is
    // followed.
    void Check() {
        int bins = 0;
        // Numbers are unique within a kind, not across the bench: a beaker 2 beside a cylinder 2
        // passes, two beakers numbered 2 fail.
        std::set<std::pair<ItemKind, int>> numbers;
        for (std::size_t i = 0; i < bench_.items.size(); ++i) {
            const SavedItem& item = bench_.items[i];
            const QString path = QStringLiteral("items[%1]").arg(i);
            if (!byId_.emplace(item.id, &item).second)
                Fail(BenchProblem::DuplicateId, path + ".id", QString::number(item.id));
            if (!numbers.emplace(item.kind, item.number).second)
                Fail(BenchProblem::DuplicateId, path + ".number", QString::number(item.number));
            if (item.kind == ItemKind::WasteBin) ++bins;
        }
        // No bin at all fails just as two do.
        if (bins != 1) Fail(BenchProblem::NotOneBin, "items", QString::number(bins));
        for (std::size_t i = 0; i < bench_.items.size(); ++i)
            CheckItem(bench_.items[i], QStringLiteral("items[%1]").arg(i));
    }

private:
    // Being marked as never returning lets Named end in a call to it without a return value.
    [[noreturn]] static void Fail(BenchProblem problem, const QString& where,
                                  const QString& detail) {
        throw Failure{{problem, where, detail}};
    }

    // The item that `id` names, which must be there and have that role; null for id 0.
    const SavedItem* Named(int id, const QString& where, std::initializer_list<ItemRole> roles) {
        if (id == 0) return nullptr;
        const auto found = byId_.find(id);
        if (found == byId_.end()) Fail(BenchProblem::MissingItem, where, QString::number(id));
        // The role comes from the item's kind, while callers go on to dereference the member that
        // belongs to that role. Kind and filled member must therefore already agree in the saved
        // item.
        for (const ItemRole role : roles)
            if (RoleOf(found->second->kind) == role) return found->second;
        Fail(BenchProblem::ImpossiblePair, where,
             BenchFileText::tr("το αντικείμενο %1 είναι %2")
                 .arg(id)
                 .arg(FileNameOf(found->second->kind)));
    }

    // The text arrives as the untranslated literal marked at the call and is translated here on
    // failure. The condition is evaluated before the call, so callers guard null partners inside
    // it, as in "!partner || ...".
    static void Expect(bool holds, const QString& where, const char* what) {
        if (!holds) Fail(BenchProblem::ImpossiblePair, where, BenchFileText::tr(what));
    }

    static int PartnerOf(const SavedItem& item) {
        if (item.vessel) return item.vessel->pourPartner;
        if (item.container) return item.container->pourPartner;
        return 0;
    }

    void CheckVessel(const SavedItem& item, const SavedVessel& v, const QString& path) {
        // Null when the vessel takes part in no pour; the tests below then pass, except those for
        // a tilt or a running timer, which need a partner.
        const SavedItem* partner =
            Named(v.pourPartner, path + ".pourPartner", {ItemRole::Vessel, ItemRole::Container});
        const QString pour = path + ".pourPartner";
        // Tested before the mutual link, which a vessel naming itself would satisfy, so that this
        // case gets its own message.
        Expect(!partner || partner != &item, pour,
               QT_TRANSLATE_NOOP("BenchFileText", "ένα δοχείο αδειάζει στον εαυτό του"));
        // If vessel 3 names 5, then 5 must name 3; a 5 that names 4 or nothing fails here.
        Expect(!partner || PartnerOf(*partner) == item.id, pour,
               QT_TRANSLATE_NOOP("BenchFileText",
                                 "το άλλο αντικείμενο δεν συμμετέχει στο ίδιο άδειασμα"));
        // The tilted vessel is the source. Two tilted ones or two upright ones leave the pour
        // without a single source.
        if (partner && partner->vessel)
            Expect(item.tilted != partner->tilted, pour,
                   QT_TRANSLATE_NOOP("BenchFileText",
                                     "σε ένα άδειασμα γέρνει ακριβώς ένα από τα δύο δοχεία"));
        if (partner && partner->container)
            Expect(
                !item.tilted, pour,
                QT_TRANSLATE_NOOP("BenchFileText", "ένα δοχείο δεν αδειάζει σε μπουκάλι ή κουτί"));
        Expect(!item.tilted || partner, path + ".tilted",
               QT_TRANSLATE_NOOP("BenchFileText", "γερμένο δοχείο χωρίς άδειασμα"));
        // The pour timer belongs to the receiving end, which is the upright one of the pair.
        const bool receiving = partner && !item.tilted;
        Expect(!v.timer || receiving, path + ".pourTicking",
               QT_TRANSLATE_NOOP("BenchFileText", "χρονόμετρο χωρίς άδειασμα"));
        // A vessel poured from stands on no balance or plate and holds no probe.
        Expect(!item.tilted || (!v.balance && !v.plate && !v.pycnometer && !v.rod && !v.thermometer),
               path + ".tilted",
               QT_TRANSLATE_NOOP("BenchFileText", "γερμένο δοχείο με όργανο"));
        // The same pattern serves each instrument: id 0 means none and skips the test, otherwise
        // the instrument must name this vessel back. If vessel 4 names meter 9 but meter 9 names
        // vessel 2, it fails here. The opposite case, a meter naming a vessel that does not name
        // it, is caught when CheckItem reaches the meter.
        if (const SavedItem* meter =
                Named(v.pycnometer, path + ".pycnometer", {ItemRole::Meter}))
            Expect(meter->pycnometer->vessel == item.id, path + ".pycnometer",
                   QT_TRANSLATE_NOOP("BenchFileText",
                                     "το πυκνόμετρο δεν βρίσκεται σε αυτό το δοχείο"));
        if (const SavedItem* rod = Named(v.rod, path + ".rod", {ItemRole::Rod}))
            Expect(rod->rod->vessel == item.id, path + ".rod",
                   QT_TRANSLATE_NOOP("BenchFileText", "η ράβδος δεν βρίσκεται σε αυτό το δοχείο"));
        if (const SavedItem* balance = Named(v.balance, path + ".balance", {ItemRole::Balance}))
            Expect(balance->balance->load == item.id, path + ".balance",
                   QT_TRANSLATE_NOOP("BenchFileText", "το δοχείο δεν στέκεται σε αυτόν τον ζυγό"));
        CheckHeat(item, v, path);
    }

    // A thermometer is checked with or without a plate; the rules after it apply just to a vessel
    // standing on one.
    void CheckHeat(const SavedItem& item, const SavedVessel& v, const QString& path) {
        if (const SavedItem* t =
                Named(v.thermometer, path + ".thermometer", {ItemRole::Thermometer}))
            Expect(t->thermometer->vessel == item.id, path + ".thermometer",
                   QT_TRANSLATE_NOOP("BenchFileText",
                                     "το θερμόμετρο δεν βρίσκεται σε αυτό το δοχείο"));
        const SavedItem* plate = Named(v.plate, path + ".plate", {ItemRole::HotPlate});
        if (!plate) return;
        Expect(plate->hotPlate->load == item.id, path + ".plate",
               QT_TRANSLATE_NOOP("BenchFileText",
                                 "το δοχείο δεν στέκεται σε αυτή τη θερμαντική πλάκα"));
        // The balance and the plate could each name this vessel back correctly, so the link tests
        // alone would let it stand on both.
        Expect(!v.balance, path + ".plate",
               QT_TRANSLATE_NOOP("BenchFileText",
                                 "το δοχείο στέκεται σε ζυγό και σε θερμαντική πλάκα μαζί"));
        // The lookup gives null for a kind that is not a vessel, hence the test before heatable is
        // read. A graduated cylinder on a plate fails here.
        const VesselKindInfo* info = VesselInfoOf(item.kind);
        Expect(info && info->heatable, path + ".plate",
               QT_TRANSLATE_NOOP("BenchFileText", "αυτό το δοχείο δεν θερμαίνεται"));
    }

    // Chooses the checks by which member the item has filled. An item with none of those listed
    // has no links to test and passes.
    void CheckItem(const SavedItem& item, const QString& path) {
        if (item.vessel) {
            CheckVessel(item, *item.vessel, path);
        } else if (item.container) {
            // A container can pour into a vessel and nothing else, so a bottle naming another
            // bottle already fails in Named.
            const SavedItem* partner =
                Named(item.container->pourPartner, path + ".pourPartner", {ItemRole::Vessel});
            Expect(!partner || partner->vessel->pourPartner == item.id, path + ".pourPartner",
                   QT_TRANSLATE_NOOP("BenchFileText",
                                     "το άλλο αντικείμενο δεν συμμετέχει στο ίδιο άδειασμα"));
            // Holds both ways: a tilted container needs a partner, and one with a partner must be
            // tilted. A vessel differs, since it stays upright while it receives.
            Expect(item.tilted == (partner != nullptr), path + ".tilted",
                   QT_TRANSLATE_NOOP("BenchFileText",
                                     "ένα μπουκάλι ή κουτί γέρνει μόνο όσο αδειάζει"));
        } else if (item.balance) {
            if (const SavedItem* load =
                    Named(item.balance->load, path + ".load", {ItemRole::Vessel}))
                Expect(
                    load->vessel->balance == item.id, path + ".load",
                    QT_TRANSLATE_NOOP("BenchFileText", "το δοχείο δεν στέκεται σε αυτόν τον ζυγό"));
        } else if (item.pycnometer) {
            if (const SavedItem* v =
                    Named(item.pycnometer->vessel, path + ".vessel", {ItemRole::Vessel}))
                Expect(v->vessel->pycnometer == item.id, path + ".vessel",
                       QT_TRANSLATE_NOOP("BenchFileText", "το δοχείο δεν έχει αυτό το πυκνόμετρο"));
        } else if (item.hotPlate) {
            if (const SavedItem* load =
                    Named(item.hotPlate->load, path + ".load", {ItemRole::Vessel}))
                Expect(load->vessel->plate == item.id, path + ".load",
                       QT_TRANSLATE_NOOP("BenchFileText",
                                         "το δοχείο δεν στέκεται σε αυτή τη θερμαντική πλάκα"));
        } else if (item.thermometer) {
            if (const SavedItem* v =
                    Named(item.thermometer->vessel, path + ".vessel", {ItemRole::Vessel}))
                Expect(v->vessel->thermometer == item.id, path + ".vessel",
                       QT_TRANSLATE_NOOP("BenchFileText", "το δοχείο δεν έχει αυτό το θερμόμετρο"));
        } else if (item.rod) {
            const SavedItem* v = Named(item.rod->vessel, path + ".vessel", {ItemRole::Vessel});
            // A rod outside a vessel has nothing more to satisfy; its stirring flag and step are
            // not looked at.
            if (!v) return;
            Expect(v->vessel->rod == item.id, path + ".vessel",
                   QT_TRANSLATE_NOOP("BenchFileText", "το δοχείο δεν έχει αυτή τη ράβδο"));
            Expect(item.rod->stirring, path + ".stirring",
                   QT_TRANSLATE_NOOP("BenchFileText", "ράβδος σε δοχείο χωρίς ανάδευση"));
            // The cylinder's swing is ten steps long.
            Expect(v->kind != ItemKind::Cylinder || item.rod->step <= 10, path + ".step",
                   QT_TRANSLATE_NOOP("BenchFileText",
                                     "βήμα ανάδευσης εκτός της κίνησης του κυλίνδρου"));
        }
    }

    const SavedBench& bench_;
    // Filled by the first pass of Check and read by Named; the pointers lead into bench_.items.
    std::unordered_map<int, const SavedItem*> byId_;
};

// Gives the marked source text, which CheckContents translates. The return after the switch covers
// a value that matches no case.
const char* TextOf(Inconsistency rule) {
    switch (rule) {
        case Inconsistency::None:
            return "";
        case Inconsistency::PartsDisagree:
            return QT_TRANSLATE_NOOP("BenchFileText",
                                     "ο όγκος δεν είναι το υγρό μαζί με το στερεό που δεν διαλύθηκε");
        case Inconsistency::AboveCapacity:
            return QT_TRANSLATE_NOOP("BenchFileText", "περισσότερος όγκος από όσο χωρά το δοχείο");
        case Inconsistency::SolidAboveAdded:
            return QT_TRANSLATE_NOOP("BenchFileText",
                                     "περισσότερο αδιάλυτο στερεό από όσο μπήκε ποτέ");
        case Inconsistency::EthanolAboveLiquid:
            return QT_TRANSLATE_NOOP("BenchFileText", "περισσότερη αιθανόλη από όλο το υγρό");
        case Inconsistency::MassBelowEmpty:
            return QT_TRANSLATE_NOOP("BenchFileText", "μάζα μικρότερη από του άδειου δοχείου");
        case Inconsistency::SolidInCylinder:
            return QT_TRANSLATE_NOOP("BenchFileText", "στερεό σε ογκομετρικό κύλινδρο");
        case Inconsistency::SolidBesideCode:
            return QT_TRANSLATE_NOOP("BenchFileText",
                                     "στερεό που δεν ταιριάζει με το περιεχόμενο του δοχείου");
        case Inconsistency::SourceMode:
            return QT_TRANSLATE_NOOP("BenchFileText",
                                     "ο τρόπος αδειάσματος δεν ταιριάζει με το δοχείο που αδειάζει");
        case Inconsistency::ReceiverMode:
            return QT_TRANSLATE_NOOP("BenchFileText",
                                     "ο τρόπος γεμίσματος δεν ταιριάζει με αυτό που αδειάζει μέσα");
        case Inconsistency::RefusedSource:
            return QT_TRANSLATE_NOOP("BenchFileText", "το δοχείο δεν δέχεται ποτέ αυτό το άδειασμα");
    }
    return "";
}

// The contents of every vessel and the pours between them, as the bench model would hold them.
BenchFileError CheckContents(const SavedBench& bench) {
    BenchModel model;
    // The links have been checked by now, so the model is built from engagements whose two ends
    // agree. It is discarded on return.
    model.Restore(SnapshotFromSaved(bench));
    const BenchInconsistency broken = CheckConsistency(model);
    if (!broken) return {};
    // The model names the offender by id, while the error gives its place in the file: an id 7
    // stored third is reported as "items[2]".
    for (std::size_t i = 0; i < bench.items.size(); ++i)
        if (bench.items[i].id == int(broken.item))
            return {BenchProblem::Inconsistent, QStringLiteral("items[%1]").arg(i),
                    BenchFileText::tr(TextOf(broken.rule))};
    // Reached when no saved item carries the reported id; the error then points at the list as a
    // whole.
    return {BenchProblem::Inconsistent, QStringLiteral("items"), BenchFileText::tr(TextOf(broken.rule))};
}

}  // namespace

// The order matters: the contents are looked at once Graph has finished without throwing, so a
// bench with both a broken link and impossible contents reports the link.
BenchFileError CheckBench(const SavedBench& bench) {
    try {
        Graph(bench).Check();
    } catch (const Failure& failure) {
        return failure.error;
    }
    return CheckContents(bench);
}
