// SPDX-License-Identifier: GPL-3.0-or-later
#include "Preview.h"

#include <QPainter>
#include <vector>

#include "Raster.h"

namespace pics {
namespace {

// What the items paint behind a picture: white rows, black surface lines, marks,
// grains and the stream. Only enough of it to judge the pictures by.
class Contents {
public:
    // Starts from white paper in an opaque format. The size must match the picture later given to
    // Under, which is why each caller builds it from picture.size().
    explicit Contents(QSize size) : image_(size, QImage::Format_RGB32) { image_.fill(Qt::white); }

    void Line(QPoint p, QPoint q, QColor colour) {
        // The set is as large as the image and ignores points beyond it, so lines may run off the
        // picture.
        PixelSet line(image_.width(), image_.height());
        line.AddLine(p, q);
        Paint(image_, line, colour);
    }
    // Line leaves out its end point, so x2 + 1 is passed to make the row include x2.
    void Row(int x1, int x2, int y, QColor colour) { Line({x1, y}, {x2 + 1, y}, colour); }
    void Dot(int x, int y) { SetPixel(image_, x, y, Qt::black); }
    // A pen of width 0 is one pixel wide. The white filling covers whatever was drawn there
    // before, so the stream has to come after the surface line and before its own marks.
    void Polygon(const QPolygon& polygon) {
        QPainter painter(&image_);
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::white);
        painter.drawPolygon(polygon);
    }
    // Lays the picture over the contents, treating exact white as see-through. A picture pixel of
    // any other colour, however pale, hides what is behind it.
    QImage Under(const QImage& picture) const {
        QImage composed = image_;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) != qRgb(255, 255, 255))
                    composed.setPixel(x, y, picture.pixel(x, y));
        return composed;
    }

private:
    QImage image_;
};

const QColor kWhite = Qt::white, kBlack = Qt::black;

QImage BeakerUp(const QImage& picture) {
    Contents c(picture.size());
    const int a = 45;
    for (int i = 1; i < a; ++i) {
        const int k = i - 1;
        // The bottom rows follow the rounded foot: 16 to 74 at y 90, 15 to 75 at y 89, then 14 to
        // 76 from y 88 up.
        c.Row(std::max(14, 16 - k), std::min(76, 74 + k), 90 - k, kWhite);
        if (i == 14) c.Row(17, 46, 77, kBlack);
        // The row at y 55 was already whitened when i was 36, so this mark stays on top.
        if (i == 40) c.Row(41, 60, 55, kBlack);
    }
    // With a at 45 this is y 46, one above the last white row at 47.
    c.Row(14, 76, 90 - (a - 1), kBlack);
    return c.Under(picture);
}

// Walks the far end of the fan round the beaker's lying outline: k 0 to 2 cuts the lower corner, k
// up to 60 climbs the side at x 104, 61 turns the upper corner, and larger k runs left along y 8.
QPoint BeakerFanEnd(int k) {
    const QPoint end = k <= 2    ? QPoint(102 + k, 70 - k)
                       : k <= 60 ? QPoint(104, 70 - k)
                       : k == 61 ? QPoint(103, 9)
                                 : QPoint(164 - k, 8);
    // AddLine leaves out its end, so the target is moved one pixel to the right.
    return end + QPoint(1, 0);
}

QImage BeakerDown(const QImage& picture) {
    Contents c(picture.size());
    const int a = 40;
    for (int k = 0; k < a - 1; ++k) c.Line({19, 71}, BeakerFanEnd(k), kWhite);
    // The last ray is the surface: k 39 gives (104, 31), moved to (105, 31).
    c.Line({19, 71}, BeakerFanEnd(a - 1), kBlack);
    c.Polygon(
        QPolygon({{14, 71}, {8, 72}, {4, 78}, {1, 91}, {0, 100}, {10, 100}, {9, 88}, {14, 74}}));
    for (auto [x, y1, y2] : {std::tuple{10, 74, 78}, {7, 81, 85}, {4, 91, 95}})
        c.Line({x, y1}, {x, y2 + 1}, kBlack);
    return c.Under(picture);
}

QImage CylinderUp(const QImage& picture) {
    Contents c(picture.size());
    c.Row(21, 42, 215 - 119, kBlack);
    return c.Under(picture);
}

QImage CylinderDown(const QImage& picture) {
    Contents c(picture.size());
    const int a = 120;
    // The end climbs the side at x 227 until k 23 reaches y 21, then moves left along that row.
    // For k 119 it is (131, 21).
    auto end = [](int k) { return k <= 23 ? QPoint(227, 44 - k) : QPoint(250 - k, 21); };
    c.Line({15, 44}, end(a - 1), kBlack);
    c.Polygon(QPolygon({{9, 44}, {6, 48}, {3, 58}, {2, 65}, {8, 65}, {8, 60}, {11, 50}}));
    c.Line({7, 51}, {7, 56}, kBlack);
    c.Line({5, 60}, {5, 65}, kBlack);
    return c.Under(picture);
}

QImage BottleUp(const QImage& picture) {
    Contents c(picture.size());
    const struct {
        int i, x1, x2, y;
    } marks[] = {
        {4, 40, 60, 135}, {14, 20, 40, 125}, {24, 45, 65, 115}, {34, 25, 45, 105}, {44, 5, 25, 95}};
    // Each y equals 139 - i, so 4 gives 135 and 44 gives 95. The end is left out: a mark from 40
    // to 60 covers x 40 to 59.
    for (const auto& m : marks) c.Line({m.x1, m.y}, {m.x2, m.y}, kBlack);
    c.Row(3, 81, 89, kBlack);
    return c.Under(picture);
}

QImage BottleDown(const QImage& picture) {
    Contents c(picture.size());
    const int n = 36;
    c.Line({90, 75}, {110, 75}, kBlack);
    c.Line({120, 65}, {140, 65}, kBlack);
    c.Line({100, 55}, {120, 55}, kBlack);
    c.Line({19, 57}, {150, 82 - n}, kBlack);
    c.Polygon(QPolygon({{14, 59}, {10, 60}, {4, 74}, {0, 100}, {10, 100}, {9, 86}, {14, 61}}));
    for (auto [x, y1, y2] : {std::tuple{10, 65, 69}, {7, 74, 78}, {5, 84, 88}, {3, 93, 97}})
        c.Line({x, y1}, {x, y2}, kBlack);
    return c.Under(picture);
}

QImage BoxUp(const QImage& picture) {
    Contents c(picture.size());
    for (int i : {2, 10, 18})
        for (int x = 10; x <= 66; x += 8) c.Dot(x, 56 - i);
    // These rows are shifted by half the spacing of 8, which staggers the grains. The highest
    // grain is at y 38, below the surface line at 35.
    for (int i : {6, 14})
        for (int x = 6; x <= 70; x += 8) c.Dot(x, 56 - i);
    c.Row(4, 72, 35, kBlack);
    return c.Under(picture);
}

QImage BoxDown(const QImage& picture) {
    Contents c(picture.size());
    // Rows are 4 apart and alternately shifted by 4. Each grain lies below the sloping surface
    // line drawn after them.
    const QPoint grains[] = {{62, 70}, {54, 70}, {46, 70}, {38, 70}, {58, 66}, {50, 66},
                             {62, 62}, {30, 70}, {54, 62}, {42, 66}, {58, 58}, {62, 54},
                             {46, 62}, {34, 66}, {50, 58}, {22, 70}, {54, 54}, {58, 50},
                             {38, 62}, {62, 46}, {42, 58}, {50, 50}, {46, 54}};
    for (QPoint g : grains) c.Dot(g.x(), g.y());
    c.Line({15, 72}, {67, 33}, kBlack);
    c.Polygon(QPolygon({{11, 73}, {8, 74}, {6, 81}, {5, 90}, {8, 90}, {9, 80}, {11, 75}}));
    return c.Under(picture);
}

}  // namespace

QImage WithContents(const QString& name, const QImage& picture) {
    // Under compares with opaque white, so the picture is first brought to a format whose pixels
    // are opaque.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    if (name == "GLASS250ML_UP7") return BeakerUp(rgb);
    if (name == "GLASS250ML_DOWN7") return BeakerDown(rgb);
    if (name == "CYLINDER100ML_UP7") return CylinderUp(rgb);
    if (name == "CYLINDER100ML_DOWN7") return CylinderDown(rgb);
    // Only the ending counts here, so bottles and boxes of any substance share one set of
    // contents. WASTEBOX7 matches none of the endings and gets the null image.
    if (name.endsWith("BOTTLE_UP7")) return BottleUp(rgb);
    if (name.endsWith("BOTTLE_DOWN7")) return BottleDown(rgb);
    if (name.endsWith("BOX_UP7")) return BoxUp(rgb);
    if (name.endsWith("BOX_DOWN7")) return BoxDown(rgb);
    return {};
}

}  // namespace pics
