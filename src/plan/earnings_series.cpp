#include "plan/earnings_series.h"

#include <array>
#include <cstdint>

namespace velmora {
namespace {

// ssa.gov/oact/cola/AWI.html; 2025 from the Federal Register notice of October 2026.
constexpr std::array<int32_t, 75> kAverageWageIndexCents = {
    279916,  297332,  313944,  315564,  330144,  353236,  364172,  367380,  385580,  400712,
    408676,  429140,  439664,  457632,  465872,  493836,  521344,  557176,  589376,  618624,
    649708,  713380,  758016,  803076,  863092,  922648,  977944,  1055603, 1147946, 1251346,
    1377310, 1453134, 1523924, 1613507, 1682251, 1732182, 1842651, 1933404, 2009955, 2102798,
    2181160, 2293542, 2313267, 2375353, 2470566, 2591390, 2742600, 2886144, 3046984, 3215482,
    3292192, 3325209, 3406495, 3564855, 3695294, 3865141, 4040548, 4133497, 4071161, 4167383,
    4297961, 4432167, 4488816, 4648152, 4809863, 4864215, 5032189, 5214580, 5409999, 5562860,
    6057507, 6379513, 6662180, 6984657, 7280033,
};

// ssa.gov/oact/cola/cbb.html
constexpr std::array<int32_t, 91> kTaxableMaximum = {
    3000,   3000,   3000,   3000,   3000,   3000,   3000,   3000,   3000,   3000,   3000,   3000,
    3000,   3000,   3600,   3600,   3600,   3600,   4200,   4200,   4200,   4200,   4800,   4800,
    4800,   4800,   4800,   4800,   4800,   6600,   6600,   7800,   7800,   7800,   7800,   9000,
    10800,  13200,  14100,  15300,  16500,  17700,  22900,  25900,  29700,  32400,  35700,  37800,
    39600,  42000,  43800,  45000,  48000,  51300,  53400,  55500,  57600,  60600,  61200,  62700,
    65400,  68400,  72600,  76200,  80400,  84900,  87000,  87900,  90000,  94200,  97500,  102000,
    106800, 106800, 106800, 110100, 113700, 117000, 118500, 118500, 127200, 128400, 132900, 137700,
    142800, 147000, 160200, 168600, 176100, 184500, 192300,
};

// ssa.gov/oact/COLA/bendpoints.html
constexpr std::array<int32_t, 49> kFirstBendPoint = {
    180, 194, 211, 230, 254, 267, 280, 297, 310, 319,  339,  356,  370,  387,  401,  422, 426,
    437, 455, 477, 505, 531, 561, 592, 606, 612, 627,  656,  680,  711,  744,  761,  749, 767,
    791, 816, 826, 856, 885, 895, 926, 960, 996, 1024, 1115, 1174, 1226, 1286, 1340,
};

constexpr std::array<int32_t, 49> kSecondBendPoint = {
    1085, 1171, 1274, 1388, 1528, 1612, 1691, 1790, 1866, 1922, 2044, 2145, 2230,
    2333, 2420, 2545, 2567, 2635, 2741, 2875, 3043, 3202, 3381, 3567, 3653, 3689,
    3779, 3955, 4100, 4288, 4483, 4586, 4517, 4624, 4768, 4917, 4980, 5157, 5336,
    5397, 5583, 5785, 6002, 6172, 6721, 7078, 7391, 7749, 8077,
};

// ssa.gov/oact/cola/colaseries.html
constexpr std::array<int32_t, 52> kCostOfLivingTenths = {
    80, 64, 59, 65, 99, 143, 112, 74, 35, 35, 31, 13, 42, 40, 47, 54, 37, 30,
    26, 28, 26, 29, 21, 13,  25,  35, 26, 14, 21, 27, 41, 33, 23, 58, 0,  0,
    36, 17, 15, 17, 0,  3,   20,  28, 16, 13, 59, 87, 32, 25, 28, 36,
};

}  // namespace

const YearSeries& AverageWageIndexCents() {
  static const YearSeries kSeries{1951, kAverageWageIndexCents};
  return kSeries;
}

const YearSeries& TaxableMaximum() {
  static const YearSeries kSeries{1937, kTaxableMaximum};
  return kSeries;
}

const YearSeries& FirstBendPoint() {
  static const YearSeries kSeries{1979, kFirstBendPoint};
  return kSeries;
}

const YearSeries& SecondBendPoint() {
  static const YearSeries kSeries{1979, kSecondBendPoint};
  return kSeries;
}

const YearSeries& CostOfLivingTenths() {
  static const YearSeries kSeries{1975, kCostOfLivingTenths};
  return kSeries;
}

}  // namespace velmora
