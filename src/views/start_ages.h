#pragma once
// The whole-age starts the views compare: each the month of attaining that age, from the
// first claim age, or the current age when later (a start whose month is past being a
// start now), to 70; for a person who already receives a benefit, that start alone.

#include <cstdint>

#include "plan/plan.h"

namespace velmora {

constexpr int16_t kLastStartAge = 70;

struct StartAgeRange {
  int16_t first = 0;
  int16_t last = 0;
};

StartAgeRange WorkerStartAges(const PlanInputs& in);
StartAgeRange SpouseStartAges(const PlanInputs& in);

// The inputs with the OPTION CASE start of that person at the month of attaining the age;
// a start already made stays as it is.
void StartWorkerAt(PlanInputs& in, int16_t age);
void StartSpouseAt(PlanInputs& in, int16_t age);

}  // namespace velmora
