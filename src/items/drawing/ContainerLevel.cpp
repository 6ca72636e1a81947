// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContainerLevel.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "PixelStamp.h"

namespace {

constexpr std::uint32_t kBlack = 0x000000;

// Where each stroke of a tilted container's contents lies in its buffer, and for each pixel the
// strokes that paint it, in the order they are painted. What the drawing at n rows leaves on a
// pixel, the stream and the picture aside, is then read off its few strokes.
class LevelMap {
public:
    LevelMap(ContainerShape shape, QSize size) {
        const int rows = ContainerTableRows(shape, true);
        rowStroke_.assign(static_cast<std::size_t>(rows) + 1, -1);
        std::vector<std::vector<std::uint16_t>> byPixel(
            static_cast<std::size_t>(size.width() * size.height()));
        ForEachContentsStroke(shape, true, rows, [&](const ContentsStroke& stroke) {
            const auto id = static_cast<std::uint16_t>(strokes_.size());
            if (!stroke.black) rowStroke_[static_cast<std::size_t>(stroke.index)] = id;
            Stroke s{stroke.index, stroke.black, static_cast<int>(pixels_.size()), 0, {}};
            for (PixelPoint p : LinePixels(stroke.from, stroke.to)) {
                if (p.x < 0 || p.y < 0 || p.x >= size.width() || p.y >= size.height()) continue;
                const int offset = p.y * size.width() + p.x;
                pixels_.push_back(offset);
                byPixel[static_cast<std::size_t>(offset)].push_back(id);
                s.bounds |= QRect(p.x, p.y, 1, 1);
            }
            s.end = static_cast<int>(pixels_.size());
            strokes_.push_back(s);
        });
        starts_.reserve(byPixel.size() + 1);
        for (const std::vector<std::uint16_t>& ids : byPixel) {
            starts_.push_back(static_cast<int>(painters_.size()));
            painters_.insert(painters_.end(), ids.begin(), ids.end());
        }
        starts_.push_back(static_cast<int>(painters_.size()));
    }

    static const LevelMap& Of(ContainerShape shape, QSize size) {
        // A container's buffer has its picture's size, so two maps serve the whole bench.
        using Key = std::tuple<ContainerShape, int, int>;
        static std::map<Key, std::unique_ptr<const LevelMap>> maps;
        const Key key{shape, size.width(), size.height()};
        auto found = maps.find(key);
        if (found == maps.end()) {
            found = maps.emplace(key, std::make_unique<LevelMap>(shape, size)).first;
        }
        return *found->second;
    }

    // Calls `visit` with the offset of every pixel that may differ between the drawings at `a`
    // and at `b` rows (some more than once): those of the strokes that come with the rows from
    // the lower level up to, not including, the higher one, and of the higher one's row.
    template <class Visit>
    void ForEachPixelBetween(int a, int b, Visit visit) const {
        const auto [first, last] = Between(a, b);
        for (std::size_t k = first; k <= last; ++k) {
            const Stroke& s = strokes_[k];
            for (int i = s.begin; i < s.end; ++i) visit(pixels_[static_cast<std::size_t>(i)]);
        }
    }
    QRect BoundsBetween(int a, int b) const {
        QRect bounds;
        const auto [first, last] = Between(a, b);
        for (std::size_t k = first; k <= last; ++k) bounds |= strokes_[k].bounds;
        return bounds;
    }

    // What the drawing at `rows` rows leaves at `offset`, the stream and the picture aside.
    PixelStamp::Role At(int offset, int rows) const {
        const auto* first = painters_.data() + starts_[static_cast<std::size_t>(offset)];
        const auto* last = painters_.data() + starts_[static_cast<std::size_t>(offset) + 1];
        if (rows >= 1 && std::find(first, last, SurfaceOf(rows)) != last) return PixelStamp::Pen;
        for (const auto* id = last; id != first;) {
            const Stroke& s = strokes_[*--id];
            if (s.index <= rows - 1) return s.black ? PixelStamp::Pen : PixelStamp::Brush;
        }
        return PixelStamp::Untouched;
    }

private:
    struct Stroke {
        int index;
        bool black;
        int begin, end;  // its pixels in pixels_
        QRect bounds;
    };

    std::uint16_t SurfaceOf(int rows) const {
        return static_cast<std::uint16_t>(rowStroke_[static_cast<std::size_t>(rows)]);
    }
    // The strokes painted from the lower level's row up to the higher one's, which come in the
    // order of their rows, each row before its marks or grains.
    std::pair<std::size_t, std::size_t> Between(int a, int b) const {
        const int low = std::clamp(std::min(a, b), 1, static_cast<int>(rowStroke_.size()) - 1);
        const int high = std::clamp(std::max(a, b), low, static_cast<int>(rowStroke_.size()) - 1);
        return {static_cast<std::size_t>(rowStroke_[static_cast<std::size_t>(low)]),
                static_cast<std::size_t>(rowStroke_[static_cast<std::size_t>(high)])};
    }

    std::vector<Stroke> strokes_;  // in the order painted
    std::vector<int> rowStroke_;   // by row: its stroke
    std::vector<int> pixels_;      // by stroke, as y · width + x
    std::vector<int> starts_;      // by offset: where its strokes begin in painters_
    std::vector<std::uint16_t> painters_;
};

const PixelStamp& StampOf(ContainerShape shape, int frame, QSize size) {
    using Key = std::tuple<ContainerShape, int, int, int>;
    static std::map<Key, std::unique_ptr<const PixelStamp>> stamps;
    const Key key{shape, frame, size.width(), size.height()};
    auto found = stamps.find(key);
    if (found != stamps.end()) return *found->second;
    auto stamp = std::make_unique<const PixelStamp>(
        PixelStamp::Of(size, StreamBounds(shape), [&](QImage& scratch, std::uint32_t brush) {
            PixelCanvas canvas(scratch);
            DrawContainerStream(canvas, shape, frame, brush);
        }));
    return *stamps.emplace(key, std::move(stamp)).first->second;
}

}  // namespace

bool ContainerLevelRedrawable(const ContainerDrawingKey& held, const ContainerDrawingKey& wanted) {
    ContainerDrawingKey sameLevel = held;
    sameLevel.rows = wanted.rows;
    return sameLevel == wanted && wanted.tilted;
}

void PrepareContainerLevels(ContainerShape shape, QSize size) {
    LevelMap::Of(shape, size);
    for (int frame : {1, 2}) StampOf(shape, frame, size);
}

QRect ContainerLevelBounds(ContainerShape shape, QSize size, int rowsA, int rowsB) {
    return LevelMap::Of(shape, size).BoundsBetween(rowsA, rowsB);
}

std::optional<QRect> DrawContainerLevel(QImage& buffer, const QImage& picture,
                                        const ContainerDrawingKey& held, int heldFrame,
                                        const ContainerDrawingKey& wanted, int& streamFrame) {
    if (buffer.isNull() || !SharesOffsets(buffer, picture) ||
        !ContainerLevelRedrawable(held, wanted))
        return std::nullopt;
    const LevelMap& map = LevelMap::Of(wanted.shape, buffer.size());
    const PixelStamp& stamp = StampOf(wanted.shape, streamFrame, buffer.size());
    auto* bits = reinterpret_cast<QRgb*>(buffer.bits());
    const auto* cover = reinterpret_cast<const QRgb*>(picture.constBits());
    const int width = buffer.width();
    const QRgb colours[] = {RgbOfColor(White), RgbOfColor(wanted.color), RgbOfColor(kBlack)};
    // The stream is painted over the rows, and the picture over both.
    const QRect& around = stamp.rect;
    auto paint = [&](int offset) {
        const int x = offset % width, y = offset / width;
        const bool inStream = x >= around.left() && x <= around.right() && y >= around.top() &&
                              y <= around.bottom();
        PixelStamp::Role role = inStream ? stamp.At(x, y) : PixelStamp::Untouched;
        if (role == PixelStamp::Untouched) role = map.At(offset, wanted.rows);
        bits[offset] = qAlpha(cover[offset]) != 0 ? cover[offset] | 0xFF000000u : colours[role];
    };
    map.ForEachPixelBetween(held.rows, wanted.rows, paint);
    QRect painted = map.BoundsBetween(held.rows, wanted.rows);
    if (heldFrame != streamFrame) {
        for (int y = stamp.rect.top(); y <= stamp.rect.bottom(); ++y) {
            for (int x = stamp.rect.left(); x <= stamp.rect.right(); ++x) paint(y * width + x);
        }
        painted |= stamp.rect;
    }
    streamFrame = streamFrame == 1 ? 2 : 1;
    return painted;
}
