// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseReport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include "ExerciseText.h"
#include "GraphCanvas.h"
#include "NotebookTable.h"
#include "SafeFile.h"

namespace {

// Builds the report as HTML and sets it into a PDF through one painter. WriteExerciseReport opens
// the save file, draws the text of ExerciseReportHtml on a single portrait page, then has
// DrawNotebook add landscape pages for the graph and for the table from NotebookReportHtml. Both
// parts share the writer, whose orientation changes between them, and the painter, whose transform
// is reset on each added page. The file is committed only once the painter has ended and the
// drawing has succeeded; failures on the way are worded by Failed.
QString Escaped(const QString& text) {
    // Markup characters are escaped before the line breaks go in; the other way round, the
    // inserted break tags would be escaped too and print as text.
    return text.toHtmlEscaped().replace('\n', QStringLiteral("<br>"));
}

QString GoalsHtml(const ExerciseCheck& check) {
    const Exercise& exercise = check.Definition();
    QString rows;
    for (std::size_t i = 0; i < exercise.goals.size(); ++i) {
        const Goal& goal = exercise.goals[i];
        // Goals, states and attempts are matched by index, so the check must hold a state for each
        // goal of its definition.
        const GoalState& state = check.Goals()[i];
        QString value = ExerciseText::Measured(goal, state);
        if (goal.answer) {
            // The number given and how many tries it took: who needed help shows at a glance.
            const AnswerAttempts& attempts = check.AttemptsAt(i);
            // For a goal with an answer, the pupil's number replaces the measured value. It has up
            // to six significant digits: 12.3456789 prints as 12.3457, with the locale's decimal
            // sign.
            value = attempts.given ? ExerciseTexts::tr("απάντηση: %1")
                                         .arg(QLocale().toString(
                                             static_cast<double>(*attempts.given), 'g', 6))
                                   : ExerciseTexts::tr("χωρίς απάντηση");
            value += QStringLiteral(" · ") +
                     ExerciseTexts::tr("προσπάθειες: %1").arg(attempts.count);
        }
        if (state.metAt)
            value += QStringLiteral(" · ") + ExerciseText::Duration(*state.metAt);
        // One arg call takes all three texts and substitutes them in a single pass, so a goal text
        // that contains "%3" stays as written; chained calls would fill it in.
        rows +=
            QStringLiteral("<tr><td width='24'>%1</td><td>%2</td><td align='right'>%3</td></tr>")
                .arg(state.met ? QStringLiteral("&#10004;") : QStringLiteral("&#9675;"),
                     Escaped(ExerciseText::In(goal.text)), Escaped(value));
    }
    return QStringLiteral("<table width='100%' cellpadding='4'>%1</table>").arg(rows);
}

// The notebook's pages, in landscape so that its twelve columns fit: the graph on a page of its
// own, then the table, as many pages as it takes. False when a page could not be begun.
bool DrawNotebook(QPdfWriter& writer, QPainter& painter, const ReportNotebook& notebook) {
    // A notebook without rows counts as no notebook; if there is no graph either, the report ends
    // after its first page and that is a success.
    const bool rows = notebook.rows && !notebook.rows->Rows().empty();
    if (!rows && !notebook.graph) return true;
    // The new orientation applies from the next newPage, so the page already drawn stays portrait,
    // while the layout read below already has the landscape size.
    writer.setPageOrientation(QPageLayout::Landscape);
    const QRectF page = writer.pageLayout().paintRect(QPageLayout::Point);
    const qreal toDevice = writer.resolution() / 72.0;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8);
    if (notebook.graph) {
        if (!writer.newPage()) return false;
        // The painter's transform carries over from page to page. Without the reset, this scale
        // would multiply the one left by the first page, including any shrinking done there.
        painter.resetTransform();
        painter.scale(toDevice, toDevice);
        QTextDocument title;
        title.setDefaultFont(font);
        title.setHtml(QStringLiteral("<h3>%1</h3>").arg(Escaped(ExerciseTexts::tr("Γράφημα του τετραδίου"))));
        title.setTextWidth(page.width());
        title.drawContents(&painter);
        const qreal top = title.size().height();
        // The graph gets the height left under the title: on a page 480 points high with a title
        // of 30, it is 450 high and starts at 30.
        notebook.graph->Render(painter, QRectF(0, top, page.width(), page.height() - top));
    }
    if (!rows) return true;
    QTextDocument table;
    table.setDefaultFont(font);
    table.setHtml(QStringLiteral("<h3>%1</h3>").arg(Escaped(ExerciseTexts::tr("Τετράδιο εργαστηρίου"))) +
                  NotebookReportHtml(*notebook.rows));
    // Breaks the table into pages of this size, stacked in one tall document; the page count of
    // the loop below depends on it.
    table.setPageSize(page.size());
    for (int at = 0; at < table.pageCount(); ++at) {
        if (!writer.newPage()) return false;
        painter.resetTransform();
        painter.scale(toDevice, toDevice);
        // Moves page `at` to the origin: with a height of 480, page 2 lies at 960 to 1440 in the
        // document and lands at 0 to 480. The rectangle given to drawContents keeps the
        // neighbouring pages out.
        painter.translate(0, -at * page.height());
        table.drawContents(&painter, QRectF(0, at * page.height(), page.width(), page.height()));
    }
    return true;
}

// The result is false in every case, so a caller can report and leave in one return statement.
// `error` may be null, and the message is then dropped.
bool Failed(const QString& path, const QString& why, QString* error) {
    if (error)
        *error = ExerciseTexts::tr("Δεν γράφεται το αρχείο %1.").arg(path) + QLatin1Char('\n') + why;
    return false;
}

}  // namespace

QString ExerciseReportHtml(const ExerciseCheck& check, const QString& pupil) {
    const Exercise& exercise = check.Definition();
    QString html = QStringLiteral("<p style='color:#555'>%1</p><h2>%2</h2>")
                       .arg(Escaped(ExerciseTexts::tr("Κέμρα · αναφορά άσκησης")),
                            Escaped(ExerciseText::In(exercise.title)));
    if (!pupil.isEmpty())
        html += QStringLiteral("<p><b>%1</b> %2</p>")
                    .arg(Escaped(ExerciseTexts::tr("Μαθητής:")), Escaped(pupil));
    html +=
        QStringLiteral("<p>%1 %2</p>")
            .arg(Escaped(ExerciseTexts::tr("Ημερομηνία:")),
                 Escaped(QLocale().toString(QDateTime::currentDateTime(), QLocale::LongFormat)));
    html += QStringLiteral("<p>%1</p>").arg(Escaped(ExerciseText::In(exercise.statement)));
    if (!exercise.drawn.empty()) {
        // The pupil's own numbers, for the teacher to check the values against.
        QStringList numbers;
        for (const auto& [name, value] : exercise.drawn)
            numbers << QString::fromStdString(name) + QStringLiteral(" = ") +
                           ExerciseText::DrawnValue(exercise, value);
        html += QStringLiteral("<p>%1</p>")
                    .arg(Escaped(ExerciseTexts::tr("Οι αριθμοί του μαθητή: %1")
                                     .arg(numbers.join(QStringLiteral(", ")))));
    }
    html +=
        QStringLiteral("<h3>%1</h3>").arg(Escaped(ExerciseTexts::tr("Στόχοι"))) + GoalsHtml(check);
    if (check.SolvedAt())
        html += QStringLiteral("<p><b>%1</b></p>")
                    .arg(Escaped(ExerciseTexts::tr("Λύθηκε σε %1.")
                                     .arg(ExerciseText::Duration(*check.SolvedAt()))));
    html += QStringLiteral("<p>%1</p>")
                .arg(Escaped(ExerciseTexts::tr("Υποδείξεις που διαβάστηκαν: %1 από %2.")
                                 .arg(check.HintsTaken())
                                 .arg(exercise.hints.size())));
    html +=
        QStringLiteral("<h3>%1</h3><ul>").arg(Escaped(ExerciseTexts::tr("Μετρήσεις στον πάγκο")));
    for (const VesselReading& vessel : check.SolvedReadings().vessels)
        html += QStringLiteral("<li>%1</li>")
                    .arg(Escaped(ExerciseText::Summary(check.SolvedReadings(), vessel)));
    return html + QStringLiteral("</ul>");
}

QString NotebookReportHtml(const Notebook& notebook) {
    QString html = QStringLiteral("<table width='100%' cellpadding='2' cellspacing='0' border='1'><tr>");
    // The cast needs column values that run from 0 without gaps. Headings and cells are walked in
    // the same order, which keeps each cell under its heading.
    for (int c = 0; c < NotebookColumnCount; ++c)
        html += QStringLiteral("<th>%1</th>").arg(Escaped(NotebookHeading(NotebookColumn(c))));
    html += QStringLiteral("</tr>");
    for (const NotebookRow& row : notebook.Rows()) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < NotebookColumnCount; ++c) {
            const auto column = NotebookColumn(c);
            // FigureOf decides only the alignment, right for a cell where it yields a figure; the
            // text shown comes from NotebookCell either way.
            html += QString::fromLatin1(FigureOf(row, column) ? "<td align='right'>%1</td>"
                                                               : "<td>%1</td>")
                        .arg(Escaped(NotebookCell(row, column, NumberStyle::Language)));
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

bool WriteExerciseReport(const QString& path, const ExerciseCheck& check, const QString& pupil,
                         QString* error, const ReportNotebook& notebook) {
    // The report goes to a temporary file that replaces an earlier one only once it is whole.
    QSaveFile file;
    QString why;
    // A page of text is some tens of kilobytes; the writes themselves catch a disk that fills.
    if (!safe_file::BeginSave(file, path, 64 * 1024, &why))
        return Failed(path, why, error);
    // The writer writes into `file` and the painter below draws on the writer. Locals are
    // destroyed in reverse order, so this order of declaration keeps each one alive as long as its
    // user.
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    writer.setTitle(ExerciseText::In(check.Definition().title));
    writer.setCreator(QGuiApplication::applicationDisplayName());
    QPainter painter;
    if (!painter.begin(&writer)) {
        safe_file::Abandon(file);
        return Failed(path, ExerciseTexts::tr("η σελίδα δεν ολοκληρώθηκε"), error);
    }
    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(11);
    document.setDefaultFont(font);
    document.setHtml(ExerciseReportHtml(check, pupil));
    // Laid out at the page's width in points, then scaled to the writer's resolution; a long
    // report shrinks to stay on its one page.
    const QRectF page = writer.pageLayout().paintRect(QPageLayout::Point);
    // The width comes before the size is read for `fit`, since the wrapping decides the height.
    document.setTextWidth(page.width());
    const qreal toDevice = writer.resolution() / 72.0;
    // Capped at 1, so a short report is not enlarged. With a page 700 points high, a document of
    // 1400 gives 0.5, and its width is halved along with its height.
    const qreal fit = std::min<qreal>(1.0, page.height() / document.size().height());
    painter.scale(toDevice * fit, toDevice * fit);
    document.drawContents(&painter);
    const bool drawn = DrawNotebook(writer, painter, notebook);
    // The painter is ended first, even when the notebook failed, so that drawing is closed before
    // the file is abandoned.
    if (!painter.end() || !drawn) {
        safe_file::Abandon(file);
        return Failed(path, ExerciseTexts::tr("η σελίδα δεν ολοκληρώθηκε"), error);
    }
    // Ending the painter completes the PDF in `file`, so the save can be finished only after it.
    if (!safe_file::FinishSave(file, &why)) return Failed(path, why, error);
    return true;
}
