/*
 * Keeps the obstacle list from ever being empty, with two flags telling whether entry 0 is a
 * placeholder.
 */
#include "trajectory/obstacles.h"

namespace kretos {

void ObstacleList::setUp() {
    entries_.assign(1, Obstacle{});
    startEntry_ = true;
    firstIsStart_ = true;
}

void ObstacleList::add(double zagl, double odleg) {
    const Obstacle entry{zagl, odleg, 0.0, 0.0};
    if (startEntry_) {
        entries_[0] = entry;
        startEntry_ = false;
        firstIsStart_ = false;
    } else {
        entries_.push_back(entry);
    }
}

void ObstacleList::replace(std::vector<Obstacle> entries) {
    if (entries.empty()) entries.push_back(Obstacle{});
    entries_ = std::move(entries);
    // From here add appends, even behind an all-zero entry 0.
    startEntry_ = false;
    firstIsStart_ = entries_[0] == Obstacle{};
}

} // namespace kretos
