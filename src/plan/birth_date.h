#pragma once
// A person's date of birth and the months the law reads from it. A person attains an age
// on the day before the birthday (20 CFR 404.2(c)(4)), so one born on the 1st of a month
// attains every age in the month before, and one born on 1 January in the year before.

#include <string>
#include <string_view>
#include <variant>

#include "plan/month.h"

namespace velmora {

struct BirthDate {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to the last day of the month
};

// A date of the form "YYYY-MM-DD", or why the text is not one ("April 1965 has 30 days,
// not 31").
std::variant<BirthDate, std::string> ParseBirthDate(std::string_view text);

// "1965-05-03".
std::string BirthDateText(const BirthDate& birth);

// The month that holds the day before the birthday the given age in months on: the
// month of attaining 66 years and 4 months is MonthOfAttaining(birth, 66 * 12 + 4).
Month MonthOfAttaining(const BirthDate& birth, int ageInMonths);

// The birth year the tables of full retirement ages and credits take: the year of the day
// before the birthday, so that one born on 1 January 1960 counts as born in 1959.
int TableBirthYear(const BirthDate& birth);

// The first month of the age throughout, when own and spouse benefits can first be paid
// (20 CFR 404.311(b), 404.330(c)): the month of the birthday for a birthday on the 1st or
// the 2nd, whose age is attained on the last day of the month before or on the 1st, else
// the month after it.
Month FirstMonthThroughout(const BirthDate& birth, int ageInYears);

// The date of birth of a person known by the age alone: 2 January of the year that makes
// them that age in every month of the year, so that each age is attained on 1 January.
BirthDate BirthDateOfAge(int year, int ageInYears);

}  // namespace velmora
