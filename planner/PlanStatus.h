#pragma once
// A planned word's status, in the order the planner lists them, with the key
// scripts read (TSV, JSON) and the caption people read (tables, the planner
// window). Every printer takes them from here.

enum class PlanStatus {
    Ready,      // every rune owned
    Cube,       // the cube can make the runes it lacks, gems included
    GemsShort,  // the cube could make its runes, but the gems its steps take fall short
    Missing,    // runes the cube cannot make
};

constexpr int PLAN_STATUS_COUNT = 4;

struct PlanStatusInfo {
    PlanStatus status;
    const char* key;      // "gems-short"
    const char* caption;  // "Gems short"
};

// In the order rows are listed.
extern const PlanStatusInfo PLAN_STATUSES[PLAN_STATUS_COUNT];

// Where rows of `status` stand: 0 first.
int PlanStatusRank(PlanStatus status);
const char* PlanStatusKey(PlanStatus status);
const char* PlanStatusCaption(PlanStatus status);
