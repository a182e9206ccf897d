// Guards the figures of every rule set against any change in how the engine computes
// them: thousands of random plans within the input screens' ranges, each calculated and
// reduced to a digest of every derived field and output table, compared with the digests
// recorded in tests/engine/data/ (random_plan_digests.txt for 1994, one file more for each
// current law). A faster or restructured engine must give the same bits. Set
// VELMORA_RECORD_DIGESTS=1 to write the files anew after a change of the figures that is
// meant.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/calculation.h"
#include "plan/plan.h"
#include "plan/rule_set.h"
#include "random_plans.h"
#include "support/case_name.h"

namespace velmora {
namespace {

constexpr int kPlanCount = 3000;

struct RulesCase {
  RuleSet rules;
  const char* digestFile;
};

const RulesCase kRulesCases[] = {
    {RuleSet::k1994, VELMORA_TEST_DATA_DIR "/random_plan_digests.txt"},
    {RuleSet::k2026, VELMORA_TEST_DATA_DIR "/random_plan_digests_2026.txt"},
    {RuleSet::k2027, VELMORA_TEST_DATA_DIR "/random_plan_digests_2027.txt"},
};

class Digest {
 public:
  template <typename T>
  void Add(const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 0x100000001b3ULL;
  }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 0xcbf29ce484222325ULL;
};

uint64_t DigestOf(const Plan& plan) {
  Digest d;
  const PlanInputs& in = plan.inputs;
  for (int16_t field :
       {in.birthYear, in.spouseBirthYear, in.normalRetirementAge, in.spouseNormalRetirementAge,
        in.earlyReduction, in.lateCredit, in.spouseEarlyReduction})
    d.Add(field);
  d.Add(in.breakevenAge);
  const AgeTables& t = plan.tables;
  for (const AgeTable* table : {&t.baseBenefit, &t.optionBenefit, &t.baseSpouseBenefit,
                                &t.optionSpouseBenefit, &t.baseTax, &t.optionTax, &t.baseNetIncome,
                                &t.optionNetIncome, &t.yearlyDifference, &t.cumulativeDifference,
                                &t.yearInterest, &t.accumulatedInterest, &t.cumulativeWithInterest})
    d.Add(*table);
  return d.value();
}

std::vector<uint64_t> CalculatedDigests(RuleSet rules) {
  PlanDice dice(1994);
  std::vector<uint64_t> digests;
  for (int i = 0; i < kPlanCount; ++i) {
    Plan plan = RandomPlan(dice, rules);
    RunCalculation(plan);
    digests.push_back(DigestOf(plan));
  }
  return digests;
}

std::vector<uint64_t> RecordedDigests(const char* digestFile) {
  std::ifstream file(digestFile);
  std::vector<uint64_t> digests;
  std::string line;
  while (std::getline(file, line)) digests.push_back(std::stoull(line, nullptr, 16));
  return digests;
}

void RecordDigests(const char* digestFile, const std::vector<uint64_t>& digests) {
  std::ofstream file(digestFile);
  for (uint64_t digest : digests) file << std::hex << digest << '\n';
}

std::string Describe(int index, RuleSet rules) {
  PlanDice dice(1994);
  Plan plan;
  for (int i = 0; i <= index; ++i) plan = RandomPlan(dice, rules);
  const PlanInputs& in = plan.inputs;
  std::ostringstream text;
  text << "random plan " << index << ": ages " << in.currentAge << "/" << in.retirementAge << "/"
       << in.lifeExpectancy << ", spouse " << in.spouseAge << "/" << in.spouseRetirementAge << "/"
       << in.spouseLifeExpectancy << ", benefit " << in.monthlyBenefit << ", rates "
       << in.interestRate << "/" << in.inflationRate << "/" << in.colaRate << ", spouse's own "
       << in.spouseOwnBenefit;
  return text.str();
}

class RandomPlanDigestTest : public testing::TestWithParam<RulesCase> {};

TEST_P(RandomPlanDigestTest, EveryRandomPlanGivesTheRecordedFigures) {
  const RulesCase& c = GetParam();
  const std::vector<uint64_t> calculated = CalculatedDigests(c.rules);
  if (std::getenv("VELMORA_RECORD_DIGESTS") != nullptr) RecordDigests(c.digestFile, calculated);
  const std::vector<uint64_t> recorded = RecordedDigests(c.digestFile);
  ASSERT_EQ(recorded.size(), calculated.size()) << "read from " << c.digestFile;
  for (int i = 0; i < kPlanCount; ++i)
    ASSERT_EQ(calculated[i], recorded[i])
        << Describe(i, c.rules) << " gives other figures than before";
}

INSTANTIATE_TEST_SUITE_P(EveryRuleSet, RandomPlanDigestTest, testing::ValuesIn(kRulesCases),
                         [](const auto& test) { return RulesName(test.param.rules); });

}  // namespace
}  // namespace velmora
