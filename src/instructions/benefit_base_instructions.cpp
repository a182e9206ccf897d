#include "instructions/instruction_pages.h"

namespace velmora {

constexpr InstructionScreen kBenefitBaseScreens[] = {
    {5, 5, 22, 75, 3,
     "              SOCIAL SECURITY MONTHLY BENEFITS"
     "| |"
     "Your monthly benefit is worked out from your earnings over your working life. Your past "
     "wages are indexed, that is, brought up to the wage level of recent years. A formula "
     "weighted in favor of lower incomes then turns your average indexed earnings into your "
     "Primary Insurance Amount (PIA)."
     "| |"
     "The PIA is then raised by the cost-of-living adjustments, adjusted for an early or late "
     "start, and reduced if your earnings are above the limit."},
    {5, 5, 22, 75, 3,
     " |"
     "Your PIA also sets the benefit your spouse can receive."
     "| |"
     "Rather than working out your PIA yourself, you can ask the Social Security "
     "Administration for a personal earnings and benefit estimate statement."},
    {5, 5, 22, 75, 3,
     " |"
     "The statement shows your estimated monthly benefit at age 62, at your full retirement "
     "age and at age 70."
     "| |"
     "Enter the amount for your full retirement age as your benefit base, through the \"Data "
     "Input\" menu, item \"Soc Sec Base\"."},
};

const InstructionPage kBenefitBaseInstructions{kBenefitBaseScreens, true};

constexpr InstructionScreen kBenefitBaseScreensCurrentLaw[] = {
    {5, 5, 22, 75, 3,
     "              SOCIAL SECURITY MONTHLY BENEFITS"
     "| |"
     "Your monthly benefit is worked out from your earnings over your working life, indexed "
     "to the wage level of recent years. A formula weighted in favor of lower incomes turns "
     "your average indexed earnings into your Primary Insurance Amount (PIA), the benefit at "
     "your full retirement age of 67."
     "| |"
     "The PIA is then raised by the cost-of-living adjustments and adjusted for an early or "
     "late start: 70% of it at 62, 124% at 70. If you work before 67, earnings above the "
     "limit hold back part of it, which a higher benefit from 67 on makes up."},
    {5, 5, 22, 75, 3,
     " |"
     "Your PIA also sets your spouse's benefits: up to half of it while you both live, "
     "reduced when your spouse starts before his or her own full retirement age (32.5% of "
     "your PIA at 62), and after your death a survivor benefit of what you were receiving, "
     "reduced to 71.5% for a start at 60. If you started early, the survivor benefit is "
     "your PIA so reduced, but never more than your benefit or 82.5% of your PIA, "
     "whichever is larger."
     "| |"
     "Rather than working out your PIA yourself, read it from your Social Security "
     "Statement, which the Social Security Administration provides online."},
    {5, 5, 22, 75, 3,
     " |"
     "The statement shows your estimated monthly benefit at age 62, at your full retirement "
     "age and at age 70. Enter the amount for your full retirement age as your benefit base, "
     "through the \"Data Input\" menu, item \"Soc Sec Base\"."
     "| |"
     "On that screen, press S to say when a survivor benefit starts: early, reduced for the "
     "survivor's age, or at the survivor's full retirement age, unreduced. Press C to cut "
     "every benefit from a year on, as when the trust fund's reserves run out (the 2025 "
     "Trustees Report: 77% payable from 2033, a cut of 23%): enter the first year cut, from "
     "the year after {year} to 2100, then the percent; an empty year is no cut."},
};

const InstructionPage kBenefitBaseInstructionsCurrentLaw{kBenefitBaseScreensCurrentLaw, true};

}  // namespace velmora
