#include "views/chart_svg.h"

#include <gtest/gtest.h>

#include "engine/calculation.h"
#include "engine/plan_fixture.h"

namespace velmora {
namespace {

bool Has(const std::string& svg, const std::string& text) {
  return svg.find(text) != std::string::npos;
}

TEST(ChartLinesTest, EachLineIsTheAccumulatedDifferenceOfItsStartAge) {
  const Plan plan = EarlyStartPlan(true);
  const ChartLines chart = ComputeChartLines(plan);
  EXPECT_EQ(chart.firstAge, 62);
  EXPECT_EQ(chart.lastAge, 92);  // the spouse's 90 in the worker's ages
  ASSERT_EQ(chart.lines.size(), 9u);
  for (const ChartLine& line : chart.lines) {
    Plan alone = plan;
    alone.inputs.retirementAge = line.startAge;
    RunCalculation(alone);
    ASSERT_EQ(line.values.size(), 92u - 62 + 1);
    for (int age = 62; age <= 92; ++age)
      EXPECT_EQ(line.values[age - 62], alone.tables.cumulativeWithInterest[age]) << age;
  }
  EXPECT_EQ(chart.lines[0].crossoverAge, 78);
}

TEST(ChartLinesTest, OnlyTheStartAgesThePlanAllowsAreDrawn) {
  Plan plan = StartUpPlan();
  plan.inputs.currentAge = 64;
  plan.inputs.lifeExpectancy = 68;
  const ChartLines chart = ComputeChartLines(plan);
  ASSERT_EQ(chart.lines.size(), 4u);  // 64 to 67
  EXPECT_EQ(chart.lines.front().startAge, 64);
  EXPECT_EQ(chart.firstAge, 64);
}

TEST(ChartSvgTest, LabelsEveryStartAgeCrossoverAndLifeExpectancy) {
  const std::string svg = ChartSvg(ComputeChartLines(EarlyStartPlan(true)));
  for (int s = 62; s <= 70; ++s)
    EXPECT_TRUE(Has(svg, ">start " + std::to_string(s) + (s == 65 ? " (FRA)" : "") + "</text>"))
        << s;
  EXPECT_TRUE(Has(svg, ">62: 78</text>"));
  EXPECT_TRUE(Has(svg, ">you live to 85</text>"));
  EXPECT_TRUE(Has(svg, ">spouse lives to 90 (you 92)</text>"));
  EXPECT_TRUE(Has(svg, "rules of 1994"));
  EXPECT_TRUE(Has(svg, "spouse 60, starts at 62, lives to 90"));
  EXPECT_FALSE(Has(ChartSvg(ComputeChartLines(StartUpPlan())), "spouse"));
}

// Drawn by hand: a start at 68 behind from 67, caught up at 70 and behind again from 83
// to the end at 85; its label names both.
TEST(ChartSvgTest, ALineThatCrossesBackNamesEachLaterAgeInItsLabel) {
  ChartLines chart;
  chart.inputs = Plan2026().inputs;
  chart.inputs.normalRetirementAge = 67;
  chart.firstAge = 62;
  chart.lastAge = 85;
  ChartLine line{68, std::vector<float>(85 - 62 + 1, 0), 70, {{83, false}}};
  for (int age = 67; age <= 85; ++age)
    line.values[age - 62] = age < 70 ? -1000.0f : age < 83 ? 500.0f : -50.0f;
  chart.lines.push_back(line);
  EXPECT_TRUE(Has(ChartSvg(chart), ">68: 70, behind from 83</text>"));
}

TEST(ChartSvgTest, IsStandaloneSvgWithNothingToFetchOrRun) {
  Plan huge = EarlyStartPlan(true);
  huge.inputs.monthlyBenefit = 9999;
  huge.inputs.interestRate = 100;
  for (const Plan& plan : {StartUpPlan(), huge}) {
    const std::string svg = ChartSvg(ComputeChartLines(plan));
    EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
    EXPECT_TRUE(Has(svg, "version=\"1.1\""));
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
    for (const char* banned : {"<script", "href", "url(", "@import", "@font-face"})
      EXPECT_FALSE(Has(svg, banned)) << banned;
    // Every coordinate is a number, also where the amounts grow beyond any scale.
    for (const char* broken : {"nan", "inf\"", "inf ", "inf,"})
      EXPECT_FALSE(Has(svg, broken)) << broken;
  }
}

TEST(ChartSvgTest, TheTitleNamesTheRuleSetOfThePlan) {
  Plan plan = StartUpPlan();
  UseRuleSet(plan, RuleSet::k2026);
  EXPECT_TRUE(Has(ChartSvg(ComputeChartLines(plan)), "rules of 2026"));
}

}  // namespace
}  // namespace velmora
