#pragma once
// A period life table: for each exact age and sex, the probability of dying within the
// year. The odds weigh every lifetime by it.

#include <array>

#include "plan/sex.h"

namespace velmora {

constexpr int kLifeTableLastAge = 119;

struct LifeTable {
  const char* name;    // as the odds name it
  const char* source;  // where the figures come from
  std::array<double, kLifeTableLastAge + 1> qMale;
  std::array<double, kLifeTableLastAge + 1> qFemale;

  // The probability that a person of this sex and exact age dies within the year; the
  // sex must be known and the age within 0 to kLifeTableLastAge.
  double DeathProbability(Sex sex, int age) const {
    return sex == Sex::kFemale ? qFemale[age] : qMale[age];
  }
};

// The Social Security Administration's period life table of 2023.
const LifeTable& LifeTable2023();

// Which chances of dying the odds take: SSA's cohort tables by year of birth (the 2025
// Trustees Report), or the period table of 2023 for everyone.
enum class LifeTableKind { kCohort, kPeriod };

// The probability that one of this sex (known), born in birthYear as the tables count it
// (the year of the day before the birthday), dies within the year of exact age `age`
// (0 to kLifeTableLastAge), by the table of that kind.
double DeathProbability(LifeTableKind kind, Sex sex, int birthYear, int age);

}  // namespace velmora
