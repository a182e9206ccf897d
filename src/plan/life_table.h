#pragma once
// The life tables: for each exact age and sex, the probability of dying within the year.
// The odds weigh every lifetime by them.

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

// SSA's cohort life tables of the 2025 Trustees Report, one for each year of birth from
// the first to the last.
constexpr int kCohortFirstBirthYear = 1925;
constexpr int kCohortLastBirthYear = 1995;

// The cohort table of those born in birthYear; a year of birth before the first or after
// the last takes the nearest one the tables have.
const LifeTable& CohortLifeTable2025(int birthYear);

// Which chances of dying the odds take: SSA's cohort tables by year of birth (the 2025
// Trustees Report), or the period table of 2023 for everyone.
enum class LifeTableKind { kCohort, kPeriod };

// The probability that one of this sex (known), born in birthYear as the tables count it
// (the year of the day before the birthday), dies within the year of exact age `age`
// (0 to kLifeTableLastAge), by the table of that kind.
double DeathProbability(LifeTableKind kind, Sex sex, int birthYear, int age);

// The table of that kind for one born in birthYear, as DeathProbability takes it.
const LifeTable& LifeTableOf(LifeTableKind kind, int birthYear);

}  // namespace velmora
