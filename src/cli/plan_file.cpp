#include "cli/plan_file.h"

#include <cmath>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <vector>

#include "cli/json_prescan.h"
#include "cli/plan_file_household.h"
#include "cli/plan_file_people.h"
#include "cli/plan_file_values.h"
#include "cli/plan_text_place.h"
#include "cli/record_birth.h"
#include "cli/rule_set_name.h"
#include "cli/whole_file.h"
#include "engine/calculation.h"
#include "engine/deduction_floors.h"
#include "plan/earnings_series.h"
#include "plan/input_limits.h"
#include "text/quoted_text.h"

namespace velmora {
namespace {

using nlohmann::json;

// A number that a 32-bit float holds.
float Amount(const json& value, const std::string& field) {
  if (!value.is_number()) Refuse(field, "must be a number, not " + Shown(value));
  const float v = static_cast<float>(value.get<double>());
  if (!std::isfinite(v)) Refuse(field, "is beyond the range of a 32-bit float: " + Shown(value));
  return v;
}

// The limit is tested on the float, as the rates screen stores it.
float Rate(const json& value, const std::string& field, const InputLimit& limit) {
  const float v = Amount(value, field);
  if (v > limit.high) Refuse(field, "must be " + HighText(limit) + ", not " + Shown(value));
  if (!Within(limit, v)) Refuse(field, "must be " + LowText(limit) + ", not " + Shown(value));
  return v;
}

// The inputs as the file gives them; a field left out keeps the start-up value.
struct FileFields {
  std::optional<int16_t> spouseRetirementAge, spouseLifeExpectancy;
  struct Table {
    AgeTable AgeTables::*table;
    std::string name;
    const json* entries;
  };
  std::vector<Table> tables;
  bool applyDeductionFloors = true;
  std::optional<RuleSet> rules;
  std::optional<int16_t> spouseOwnBenefit;
  std::optional<Sex> spouseSex;
  const json* futureEarnings = nullptr;
};

// Reads one field, named as in the file, into the plan or the pending fields.
using FieldReader = std::function<void(const std::string&, const json&, Plan&, FileFields&)>;

template <int16_t PlanInputs::*kField>
FieldReader WholeField(const InputLimit& limit) {
  return [&limit](const std::string& name, const json& v, Plan& plan, FileFields&) {
    plan.inputs.*kField = Whole(v, name, limit.low, limit.high);
  };
}

// 0 stands for a spouse's age left unset; the range is tested once the defaults are in.
template <std::optional<int16_t> FileFields::*kField>
FieldReader SpouseField(const InputLimit& limit) {
  return [&limit](const std::string& name, const json& v, Plan&, FileFields& fields) {
    fields.*kField = Whole(v, name, 0, limit.high);
  };
}

// A field whose reading waits for the rules (plan_file_people.h, plan_file_household.h).
FieldReader ReadLater() {
  return [](const std::string&, const json&, Plan&, FileFields&) {};
}

template <float PlanInputs::*kField>
FieldReader RateField(const InputLimit& limit) {
  return [&limit](const std::string& name, const json& v, Plan& plan, FileFields&) {
    plan.inputs.*kField = Rate(v, name, limit);
  };
}

FieldReader TableField(AgeTable AgeTables::*table) {
  return [=](const std::string& name, const json& v, Plan&, FileFields& fields) {
    if (!v.is_object())
      Refuse(name, "must be an object of amounts keyed by age, like {\"64\": 25000}");
    fields.tables.push_back({table, name, &v});
  };
}

// "female" or "male".
Sex SexOf(const json& value, const std::string& field) {
  if (value == "female") return Sex::kFemale;
  if (value == "male") return Sex::kMale;
  Refuse(field, "must be \"female\" or \"male\", not " + Shown(value));
}

// Every probability of dying of the life table is multiplied by it.
double Mortality(const json& value, const std::string& field) {
  const std::string rule = "must be a number " + RangeText(kInputLimits.mortality);
  if (!value.is_number()) Refuse(field, rule + ", not " + Shown(value));
  const double v = value.get<double>();
  if (!Within(kInputLimits.mortality, v)) Refuse(field, rule + ", not " + Shown(value));
  return v;
}

const std::map<std::string, FieldReader>& FieldReaders() {
  const InputLimits& limits = kInputLimits;
  static const std::map<std::string, FieldReader> readers{
      {"currentAge", ReadLater()},
      {"birthDate", ReadLater()},
      {"started", ReadLater()},
      {"retirementMonths", ReadLater()},
      {"retirementAge", WholeField<&PlanInputs::retirementAge>(limits.retirementAge)},
      {"lifeExpectancy", WholeField<&PlanInputs::lifeExpectancy>(limits.lifeExpectancy)},
      {"spouseAge", ReadLater()},
      {"spouseBirthDate", ReadLater()},
      {"spouseStarted", ReadLater()},
      {"spouseRetirementMonths", ReadLater()},
      {"survivorStart", ReadLater()},
      {"benefitCut", ReadLater()},
      {"spouseRetirementAge",
       SpouseField<&FileFields::spouseRetirementAge>(limits.spouseRetirementAge)},
      {"spouseLifeExpectancy",
       SpouseField<&FileFields::spouseLifeExpectancy>(limits.spouseLifeExpectancy)},
      {"monthlyBenefit", WholeField<&PlanInputs::monthlyBenefit>(limits.monthlyBenefit)},
      {"interestRate", RateField<&PlanInputs::interestRate>(limits.interestRate)},
      {"inflationRate", RateField<&PlanInputs::inflationRate>(limits.inflationRate)},
      {"colaRate", RateField<&PlanInputs::colaRate>(limits.colaRate)},
      {"earnedIncome", TableField(&AgeTables::earnedIncome)},
      {"spouseEarnedIncome", TableField(&AgeTables::spouseEarnedIncome)},
      {"otherIncome", TableField(&AgeTables::otherIncome)},
      {"deduction", TableField(&AgeTables::deduction)},
      {"rules",
       [](const std::string& name, const json& v, Plan&, FileFields& fields) {
         const std::string rule = "must be " + RuleSetNames("\"") + ", not " + Shown(v);
         if (!v.is_string()) Refuse(name, rule);
         fields.rules = RuleSetNamed(v.get<std::string>());
         if (!fields.rules) Refuse(name, rule);
       }},
      {"spouseOwnBenefit",
       [](const std::string& name, const json& v, Plan&, FileFields& fields) {
         const InputLimit& own = kInputLimits.spouseOwnBenefit;
         fields.spouseOwnBenefit = Whole(v, name, own.low, own.high);
       }},
      {"sex", [](const std::string& name, const json& v, Plan& plan,
                 FileFields&) { plan.inputs.sex = SexOf(v, name); }},
      {"spouseSex", [](const std::string& name, const json& v, Plan&,
                       FileFields& fields) { fields.spouseSex = SexOf(v, name); }},
      {"mortality", [](const std::string& name, const json& v, Plan& plan,
                       FileFields&) { plan.inputs.mortality = Mortality(v, name); }},
      {"lifeTable", ReadLater()},
      {"futureEarnings", [](const std::string&, const json& v, Plan&,
                            FileFields& fields) { fields.futureEarnings = &v; }},
      {"applyDeductionFloors",
       [](const std::string& name, const json& v, Plan&, FileFields& fields) {
         if (!v.is_boolean()) Refuse(name, "must be true or false, not " + Shown(v));
         fields.applyDeductionFloors = v.get<bool>();
       }},
  };
  return readers;
}

[[noreturn]] void RefuseOrder(const char* field, int value, const char* side, const char* other,
                              int otherValue) {
  Refuse(field, "must not be " + std::string(side) + " " + other + " (" +
                    std::to_string(otherValue) + "), not " + std::to_string(value));
}

void RequireNotAbove(const char* field, int value, const char* other, int otherValue) {
  if (value > otherValue) RefuseOrder(field, value, "above", other, otherValue);
}

void RequireNotBelow(const char* field, int value, const char* other, int otherValue) {
  if (value < otherValue) RefuseOrder(field, value, "below", other, otherValue);
}

// The worker's ages taken together, as the age screen keeps them. A life expectancy
// typed as 65.5 is above a retirement age of 65 and is kept as 65, so the two may be
// equal. Under current law a start already past is made in today's month, and a life
// reaches at least into today's year.
void CheckWorkerAges(const PlanInputs& in) {
  if (IsCurrentLaw(in.rules))
    RequireNotBelow("lifeExpectancy", in.lifeExpectancy, "currentAge", in.currentAge);
  else
    RequireNotAbove("currentAge", in.currentAge, "retirementAge", in.retirementAge);
  RequireNotBelow("lifeExpectancy", in.lifeExpectancy, "retirementAge", in.retirementAge);
}

int16_t LatestAge(const InputLimit& limit) {
  return static_cast<int16_t>(limit.high);
}

// A spouse left without a retirement age or life expectancy gets the latest of each, as
// on the age screen; without a spouse both must be 0 or left out.
void SetSpouseAges(PlanInputs& in, const FileFields& fields) {
  const int16_t retirement = fields.spouseRetirementAge.value_or(0);
  const int16_t life = fields.spouseLifeExpectancy.value_or(0);
  if (in.spouseAge == 0) {
    if (retirement != 0) RefuseWithoutSpouse("spouseRetirementAge");
    if (life != 0) RefuseWithoutSpouse("spouseLifeExpectancy");
    if (fields.spouseSex) RefuseWithoutSpouse("spouseSex");
    return;
  }
  const InputLimits& limits = kInputLimits;
  const InputLimit& ages = AgeLimitOf(in, Person::kSpouse);
  if (!Within(ages, in.spouseAge))
    Refuse("spouseAge",
           "must be 0 (not married) or " + LowText(ages) + ", not " + std::to_string(in.spouseAge));
  in.spouseSex = fields.spouseSex.value_or(Sex::kUnknown);
  in.spouseRetirementAge = retirement == 0 ? LatestAge(limits.spouseRetirementAge) : retirement;
  in.spouseLifeExpectancy = life == 0 ? LatestAge(limits.spouseLifeExpectancy) : life;
  if (!Within(limits.spouseRetirementAge, in.spouseRetirementAge))
    Refuse("spouseRetirementAge", "must be " + RangeText(limits.spouseRetirementAge) + ", not " +
                                      std::to_string(retirement));
  if (IsCurrentLaw(in.rules))
    RequireNotBelow("spouseLifeExpectancy", in.spouseLifeExpectancy, "spouseAge", in.spouseAge);
  else
    RequireNotAbove("spouseAge", in.spouseAge, "spouseRetirementAge", in.spouseRetirementAge);
  RequireNotBelow("spouseLifeExpectancy", in.spouseLifeExpectancy, "spouseRetirementAge",
                  in.spouseRetirementAge);
  in.ageDifference = static_cast<int16_t>(in.currentAge - in.spouseAge);
}

// Ages are written plainly ("64"), from the first age a plan keeps (the comparison's, or
// the first claim age when earlier: under current law the years before today's are past,
// and a plan's entries of them are kept though no row counts them) to the last age of
// the comparison, the survivor's years included: the incomes of those years count under any rules
// (the 1994 screens show them only up to the life expectancy, but keep them when it is lowered),
// and under current law they are taxed.
void ReadTable(AgeTable& table, const json& entries, const std::string& name, const Plan& plan) {
  const int firstAge = FirstEntryAge(plan.inputs);
  const int lastAge = LastTableAge(plan.inputs);
  const std::string lastName =
      lastAge == plan.inputs.lifeExpectancy ? "lifeExpectancy" : "the comparison's last age";
  for (const auto& [key, value] : entries.items()) {
    const std::string field = name + ", age " + text::EscapedText(key);
    const bool plain = !key.empty() && key.size() <= 3 &&
                       key.find_first_not_of("0123456789") == std::string::npos &&
                       key.front() != '0';
    const int age = plain ? std::stoi(key) : -1;
    if (age < firstAge || age > lastAge)
      Refuse(field, "ages must be whole numbers from " + std::to_string(firstAge) + " to " +
                        lastName + " (" + std::to_string(lastAge) + ")");
    table[age] = Amount(value, field);
  }
}

// Where a plan's 1994 rules come from, for the refusal of a figure of current law.
std::string RulesSource(const FileFields& fields, const RulesChoice& choice) {
  if (choice.commandLine) return "--rules 1994";
  if (fields.rules) return "\"rules\": \"1994\"";
  if (choice.environment) return "VELMORA_RULES=1994";
  return "the default; \"rules\": \"" + std::string(NewestRuleSet().name) +
         "\" chooses current law";
}

void SetFutureEarnings(PlanInputs& in, const json& value, const FileFields& fields,
                       const RulesChoice& choice);

// The rules of the plan, the command line's before the file's, the file's before the
// environment's, and the figures that only the rules of current law know.
void SetRules(Plan& plan, const FileFields& fields, const RulesChoice& choice) {
  const RuleSet rules = choice.commandLine.value_or(
      fields.rules.value_or(choice.environment.value_or(RuleSet::k1994)));
  UseRuleSet(plan, rules);
  if (fields.futureEarnings) SetFutureEarnings(plan.inputs, *fields.futureEarnings, fields, choice);
}

// A spouse's own benefit of 0 says nothing, so any rules take it; another needs the rules of
// current law and a spouse, whose age a date of birth may have given.
void SetSpouseOwnBenefit(PlanInputs& in, const FileFields& fields, const RulesChoice& choice) {
  if (fields.spouseOwnBenefit.value_or(0) == 0) return;
  RequireCurrentLaw(in, "spouseOwnBenefit", RulesSource(fields, choice));
  if (in.spouseAge == 0) RefuseWithoutSpouse("spouseOwnBenefit");
  in.spouseOwnBenefit = *fields.spouseOwnBenefit;
}

// The earnings an earnings record assumes for the years to come, at most the taxable
// maximum of the rules' year: the most a year can count.
void SetFutureEarnings(PlanInputs& in, const json& value, const FileFields& fields,
                       const RulesChoice& choice) {
  if (!IsCurrentLaw(in.rules))
    Refuse("futureEarnings",
           "is used only with an earnings record under current law, and this plan follows the "
           "rules of 1994 (" +
               RulesSource(fields, choice) + ")");
  in.futureEarnings =
      static_cast<int32_t>(WholeNumber(value, "futureEarnings", 0, HighestFutureEarnings(in)));
}

std::string UnknownFieldRule(const std::string& key) {
  if (key == "ageDifference") return "is worked out from currentAge and spouseAge; leave it out";
  return "is not a field of a plan";
}

Plan PlanOf(const json& document, RulesChoice rules, const RecordBirths& births) {
  if (!document.is_object())
    throw PlanRefusal{"a plan must be a JSON object, like {\"currentAge\": 62}"};
  Plan plan = StartUpPlan();
  FileFields fields;
  for (const auto& [key, value] : document.items()) {
    const auto reader = FieldReaders().find(key);
    if (reader == FieldReaders().end()) Refuse(text::EscapedText(key), UnknownFieldRule(key));
    reader->second(key, value, plan, fields);
  }
  SetRules(plan, fields, rules);
  const std::string rulesSource = RulesSource(fields, rules);
  ReadPeople(plan, document, births, rulesSource);
  SetSpouseOwnBenefit(plan.inputs, fields, rules);
  // The odds are current law's, and so is any table but the default.
  if (ChoosesOther(plan.inputs, document, "lifeTable", "cohort", "period", rulesSource))
    plan.inputs.lifeTable = LifeTableKind::kPeriod;
  CheckWorkerAges(plan.inputs);
  SetSpouseAges(plan.inputs, fields);
  ReadHouseholdChoices(plan, document, rulesSource);
  for (const FileFields::Table& t : fields.tables)
    ReadTable(plan.tables.*t.table, *t.entries, t.name, plan);
  SettleSpouseWages(plan, document, rulesSource);
  if (fields.applyDeductionFloors) ApplyDeductionFloors(plan);
  return plan;
}

// Refuses a key given twice in one object, which JSON readers would otherwise settle
// silently by keeping one of the values.
class DuplicateKeyCheck {
 public:
  bool operator()(int, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
        frames_.push_back({lastKey_, {}});
        break;
      case json::parse_event_t::object_end:
        frames_.pop_back();
        break;
      case json::parse_event_t::key:
        Key(parsed.get<std::string>());
        break;
      default:
        break;
    }
    return true;
  }

 private:
  struct Frame {
    std::string name;
    std::set<std::string> keys;
  };
  void Key(const std::string& key) {
    lastKey_ = key;
    Frame& frame = frames_.back();
    if (frame.keys.insert(key).second) return;
    const std::string field = FieldName(frames_.size() == 1 ? "" : frame.name, key);
    Refuse(field, "is given more than once");
  }
  std::vector<Frame> frames_;
  std::string lastKey_;
};

// The reader's own explanation without its numbering ("[json.exception...] ").
std::string ReaderDetail(const json::exception& error) {
  const std::string what = error.what();
  const size_t end = what.find("] ");
  return end == std::string::npos ? what : what.substr(end + 2);
}

// The same without the position, which the message gives in the usual form.
std::string SyntaxDetail(const json::parse_error& error) {
  const std::string detail = ReaderDetail(error);
  const size_t colon = detail.find(": ");
  return detail.starts_with("parse error") && colon != std::string::npos ? detail.substr(colon + 2)
                                                                         : detail;
}

// Finds the number too large even for a double (such as 1e400) that stopped the reader,
// whose own exception gives neither its place nor its field: the text is read once more
// with nothing kept but the keys that lead to the number.
class OverflowLocator : public json::json_sax_t {
 public:
  explicit OverflowLocator(std::string_view text) : text_(text) {}

  // The field, line and column of the number, and the number.
  std::string Where() const { return where_; }

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override {
    keys_.emplace_back();
    return true;
  }
  bool key(string_t& key) override {
    keys_.back() = key;
    return true;
  }
  bool end_object() override {
    keys_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override { return start_object(0); }
  bool end_array() override { return end_object(); }
  bool parse_error(std::size_t byte, const std::string& token,
                   const nlohmann::detail::exception&) override {
    const std::string table = keys_.size() >= 2 ? keys_[keys_.size() - 2] : "";
    const bool named = !keys_.empty() && !keys_.back().empty();
    const std::string field = named ? FieldName(table, keys_.back()) + ": " : "";
    where_ = Position(text_, byte + 1 - std::min(byte, token.size())) + ": " + field +
             "is beyond the range of a number: " + text::EscapedText(token);
    return false;
  }

 private:
  std::string_view text_;
  std::vector<std::string> keys_;  // the last key read at each depth
  std::string where_;
};

}  // namespace

int32_t HighestFutureEarnings(const PlanInputs& in) {
  const YearSeries& maximum = TaxableMaximum();
  return maximum.At(in.currentYear).value_or(maximum.values.back());
}

std::variant<Plan, std::string> ReadPlanText(std::string_view text, const std::string& path,
                                             RulesChoice rules, const RecordBirths& births) {
  const std::string name = text::EscapedText(path);
  if (const std::optional<std::string> problem = PrescanProblem(text)) return name + ":" + *problem;
  try {
    return PlanOf(json::parse(text, DuplicateKeyCheck{}), rules, births);
  } catch (const json::parse_error& error) {
    return name + ":" + Position(text, error.byte) +
           ": not valid JSON: " + text::EscapedText(SyntaxDetail(error));
  } catch (const json::out_of_range&) {
    OverflowLocator locator(text);
    json::sax_parse(text, &locator);
    return name + ":" + locator.Where();
  } catch (const PlanRefusal& refusal) {
    return name + ": " + refusal.message;
  }
}

std::variant<Plan, std::string> LoadPlanFile(const std::string& path, RulesChoice rules,
                                             const RecordBirths& births) {
  const std::string name = path == "-" ? "standard input" : path;
  std::string text;
  if (const std::optional<std::string> problem = ReadWholeFile(path, "a plan", text))
    return text::EscapedText(name) + ": " + *problem;
  return ReadPlanText(text, name, rules, births);
}

}  // namespace velmora
