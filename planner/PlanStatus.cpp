#include "planner/PlanStatus.h"

const PlanStatusInfo PLAN_STATUSES[PLAN_STATUS_COUNT] = {
    {PlanStatus::Ready, "ready", "Ready"},
    {PlanStatus::Cube, "cube", "Cube"},
    {PlanStatus::GemsShort, "gems-short", "Gems short"},
    {PlanStatus::Missing, "missing", "Missing"},
};

int PlanStatusRank(PlanStatus status)
{
    for (int i = 0; i < PLAN_STATUS_COUNT; ++i) {
        if (PLAN_STATUSES[i].status == status)
            return i;
    }
    return PLAN_STATUS_COUNT;
}

const char* PlanStatusKey(PlanStatus status)
{
    return PLAN_STATUSES[PlanStatusRank(status) % PLAN_STATUS_COUNT].key;
}

const char* PlanStatusCaption(PlanStatus status)
{
    return PLAN_STATUSES[PlanStatusRank(status) % PLAN_STATUS_COUNT].caption;
}
