#pragma once
// The obstacle list Przeszkody: points under the crossing that the user marks on the profile.
#include <cmath>
#include <cstddef>
#include <vector>

namespace kretos {

struct Obstacle {
    double zagl = 0.0;     // m, depth below the entry level, as entered
    double odleg = 0.0;    // m, horizontal distance from F, as entered
    double wybrana = 0.0;  // 1.0 when last shown by ">" at its station
    double usunieta = 0.0; // 1.0 when deleted; the entry stays in the list

    bool operator==(const Obstacle&) const = default;
};

// Never empty: it starts with one all-zero entry, which the first added obstacle overwrites.
class ObstacleList {
public:
    ObstacleList() { setUp(); }

    void setUp();
    void add(double zagl, double odleg);
    void markDeleted(std::size_t index) { entries_.at(index).usunieta = 1.0; }
    void setChosen(std::size_t index, bool chosen) {
        entries_.at(index).wybrana = chosen ? 1.0 : 0.0;
    }
    // Replaces the whole list (opening a project). An empty list is kept as the start entry.
    void replace(std::vector<Obstacle> entries);

    const std::vector<Obstacle>& entries() const { return entries_; }
    int highestIndex() const { return static_cast<int>(entries_.size()) - 1; }
    bool startEntryUntouched() const { return startEntry_; }
    // Entry 0 is the list's start entry, no obstacle the user entered: untouched since set-up,
    // or read back from a project that saved it (a first entry all zero, as every project saved
    // before an obstacle was entered has). Unlike startEntryUntouched, this stays true while
    // obstacles are appended after it.
    bool firstIsStartEntry() const { return firstIsStart_; }
    // Whether entry `index` is an obstacle a to-scale drawing (the DXF sheet, the site picture)
    // shows: not the start entry, not deleted, and with finite numbers (a project file's record
    // may hold anything, an infinity included).
    bool drawn(std::size_t index) const {
        const Obstacle& o = entries_.at(index);
        return !(index == 0 && firstIsStart_) && o.usunieta == 0.0 && std::isfinite(o.zagl) &&
               std::isfinite(o.odleg);
    }

private:
    std::vector<Obstacle> entries_;
    bool startEntry_ = true;
    bool firstIsStart_ = true;
};

} // namespace kretos
