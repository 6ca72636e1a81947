// SPDX-License-Identifier: GPL-3.0-or-later
#include "FanMap.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

FanMap::FanMap(std::span<const PixelPoint> ends, PixelPoint pivot, QSize size)
    : first_(static_cast<std::size_t>(std::max(size.width(), 0) * std::max(size.height(), 0)),
             static_cast<std::uint16_t>(ends.size())) {
    starts_.reserve(ends.size() + 1);
    for (std::size_t k = 0; k < ends.size(); ++k) {
        starts_.push_back(static_cast<int>(pixels_.size()));
        for (PixelPoint p : LinePixels(pivot, {ends[k].x + 1, ends[k].y})) {
            if (p.x < 0 || p.y < 0 || p.x >= size.width() || p.y >= size.height()) continue;
            const int offset = p.y * size.width() + p.x;
            pixels_.push_back(offset);
            first_[offset] = std::min(first_[offset], static_cast<std::uint16_t>(k));
        }
    }
    starts_.push_back(static_cast<int>(pixels_.size()));
}

const FanMap& FanMap::Of(std::span<const PixelPoint> ends, PixelPoint pivot, QSize size) {
    // The tables live as long as the program, so their address tells them apart. A vessel's
    // buffer has its picture's size, so a handful of maps serve the whole bench, and none goes.
    using Key = std::tuple<const PixelPoint*, std::size_t, int, int, int, int>;
    static std::map<Key, std::unique_ptr<const FanMap>> maps;
    const Key key{ends.data(), ends.size(), pivot.x, pivot.y, size.width(), size.height()};
    auto found = maps.find(key);
    if (found == maps.end()) {
        found = maps.emplace(key, std::make_unique<FanMap>(ends, pivot, size)).first;
    }
    return *found->second;
}
