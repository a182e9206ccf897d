#include "views/chart_svg.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "views/crossover.h"
#include "views/plan_caption.h"
#include "views/start_ages.h"
#include "views/svg_canvas.h"

namespace velmora {
namespace {

constexpr double kWidth = 1000;
constexpr double kHeight = 600;
constexpr double kPlotLeft = 100;
constexpr double kPlotRight = 842;
constexpr double kPlotTop = 112;
constexpr double kPlotBottom = 520;
constexpr const char* kFont = "DejaVu Sans, Verdana, Arial, Helvetica, sans-serif";

// Colours of the Okabe-Ito set, which readers with any common colour-vision deficiency
// tell apart; the dashes and markers tell the lines apart in grey as well.
struct LineStyle {
  const char* colour;
  const char* dashes;  // empty for a solid line
  char marker;
};

constexpr std::array<LineStyle, 8> kStyles{{
    {"#D55E00", "", 'o'},
    {"#0072B2", "10 4", 's'},
    {"#009E73", "3 3", 't'},
    {"#CC79A7", "12 3 3 3", 'd'},
    {"#E69F00", "", 'v'},
    {"#56B4E9", "6 3", 'x'},
    {"#000000", "2 2", 's'},
    {"#882255", "14 4 2 4", 'o'},
}};
constexpr const char* kFullRetirementColour = "#555555";
constexpr const char* kGridColour = "#dddddd";

// Whole dollars with thousands separators, "-$40,000", or millions, "-$2.5M", where the
// digits would run into the axis title.
std::string Dollars(double value) {
  const double size = std::fabs(value);
  const std::string sign = value < 0 && size >= 0.5 ? "-$" : "$";
  if (size >= 1e6) return sign + SvgNumber(size / 1e6) + "M";
  std::string digits = std::to_string(std::llround(size));
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return sign + digits;
}

struct Range {
  double low;
  double high;
  double step;
};

// Round tick values around every finite value and 0.
Range DollarRange(const ChartLines& chart) {
  double low = 0, high = 0;
  for (const ChartLine& line : chart.lines)
    for (float v : line.values)
      if (std::isfinite(v)) low = std::min<double>(low, v), high = std::max<double>(high, v);
  if (high - low < 1) high = low + 1000;
  const double raw = (high - low) / 6;
  const double magnitude = std::pow(10, std::floor(std::log10(raw)));
  double step = magnitude * 10;
  for (double factor : {1.0, 2.0, 2.5, 5.0}) {
    if (magnitude * factor >= raw) {
      step = magnitude * factor;
      break;
    }
  }
  return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
  return text;
}

std::string Stroke(const std::string& colour, const std::string& width) {
  return "stroke=\"" + colour + "\" stroke-width=\"" + width + "\"";
}

// A label's place, so that later labels keep clear of it.
struct Box {
  double left, top, right, bottom;
  bool Overlaps(const Box& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};

class ChartWriter {
 public:
  explicit ChartWriter(const ChartLines& chart)
      : chart_(chart),
        range_(DollarRange(chart)),
        canvas_(kWidth, kHeight, kFont, "Accumulated difference with interest by start age",
                KeyInputs(chart.inputs) + "; " + RuleSetCaption(chart.inputs.rules)) {}

  std::string Write() {
    Title();
    Axes();
    LifeExpectancies();
    for (size_t i = 0; i < chart_.lines.size(); ++i) Line(i);
    for (size_t i = 0; i < chart_.lines.size(); ++i) Crossover(i);
    Labels();
    return canvas_.Finish();
  }

 private:
  double X(double age) const {
    const double span = std::max(1, chart_.lastAge - chart_.firstAge);
    return kPlotLeft + (age - chart_.firstAge) * (kPlotRight - kPlotLeft) / span;
  }
  double Y(double dollars) const {
    const double clamped = std::clamp(dollars, range_.low, range_.high);
    return kPlotBottom -
           (clamped - range_.low) * (kPlotBottom - kPlotTop) / (range_.high - range_.low);
  }

  bool AtFullRetirementAge(size_t index) const {
    return chart_.lines[index].startAge == chart_.inputs.normalRetirementAge;
  }
  // The start at the full retirement age keeps its own grey; the others take the styles
  // in turn.
  const LineStyle& StyleOf(size_t index) const {
    size_t others = 0;
    for (size_t i = 0; i < index; ++i) others += AtFullRetirementAge(i) ? 0 : 1;
    return kStyles[others % kStyles.size()];
  }
  std::string ColourOf(size_t index) const {
    return AtFullRetirementAge(index) ? kFullRetirementColour : StyleOf(index).colour;
  }

  void Title() {
    const int16_t first =
        chart_.lines.empty() ? FirstClaimAge(chart_.inputs.rules) : chart_.lines.front().startAge;
    const int16_t last = chart_.lines.empty() ? kLastStartAge : chart_.lines.back().startAge;
    canvas_.Text(kWidth / 2, 28,
                 "Accumulated difference with interest: start at " + std::to_string(first) +
                     " to " + std::to_string(last) + " against the BASE CASE",
                 "font-size=\"18\" font-weight=\"bold\" text-anchor=\"middle\" fill=\"#000000\"");
    std::vector<std::string> ages = KeyInputParts(chart_.inputs);
    const std::string rates = ages.back() + "; " + RuleSetCaption(chart_.inputs.rules);
    ages.pop_back();
    const std::string attributes = "font-size=\"13\" text-anchor=\"middle\" fill=\"#333333\"";
    canvas_.Text(kWidth / 2, 50, Joined(ages), attributes);
    canvas_.Text(kWidth / 2, 68, rates, attributes);
    canvas_.Text(kWidth / 2, 86, "Against " + BaseCaseCaption(chart_.inputs) + ".", attributes);
    const std::string note = SpouseStartNote(chart_.inputs);
    if (!note.empty()) canvas_.Text(kWidth / 2, 102, "Note: " + note + ".", attributes);
  }

  void DollarTicks() {
    const long steps = std::lround((range_.high - range_.low) / range_.step);
    for (long i = 0; i <= steps; ++i) {
      const double dollars = range_.low + i * range_.step;
      const double y = Y(dollars);
      if (std::fabs(dollars) >= range_.step / 2)
        canvas_.Line(kPlotLeft, y, kPlotRight, y, Stroke(kGridColour, "1"));
      canvas_.Text(kPlotLeft - 8, y + 4, Dollars(dollars),
                   "font-size=\"12\" fill=\"#000000\" text-anchor=\"end\"");
    }
    canvas_.Line(kPlotLeft, Y(0), kPlotRight, Y(0), Stroke("#000000", "1.2"));
  }

  void AgeTicks() {
    for (int age = chart_.firstAge; age <= chart_.lastAge; ++age) {
      const bool major = age % 5 == 0;
      if (major) canvas_.Line(X(age), kPlotTop, X(age), kPlotBottom, Stroke(kGridColour, "1"));
      canvas_.Line(X(age), kPlotBottom, X(age), kPlotBottom + (major ? 7 : 4),
                   Stroke("#000000", "1"));
      if (major || age == chart_.firstAge)
        canvas_.Text(X(age), kPlotBottom + 22, std::to_string(age),
                     "font-size=\"12\" fill=\"#000000\" text-anchor=\"middle\"");
    }
  }

  void Axes() {
    AgeTicks();
    DollarTicks();
    canvas_.Rect(kPlotLeft, kPlotTop, kPlotRight - kPlotLeft, kPlotBottom - kPlotTop,
                 "fill=\"none\" " + Stroke("#000000", "1"));
    canvas_.Text((kPlotLeft + kPlotRight) / 2, kPlotBottom + 46, "Your age",
                 "font-size=\"14\" text-anchor=\"middle\" fill=\"#000000\"");
    canvas_.Element("<text x=\"0\" y=\"0\" transform=\"translate(22 " +
                    SvgNumber((kPlotTop + kPlotBottom) / 2) +
                    ") rotate(-90)\" font-size=\"14\" text-anchor=\"middle\" fill=\"#000000\">"
                    "Difference with interest, constant dollars</text>");
  }

  void LifeMarker(int age, const std::string& label, double labelY) {
    if (age < chart_.firstAge || age > chart_.lastAge) return;
    canvas_.Line(X(age), kPlotTop, X(age), kPlotBottom,
                 Stroke("#444444", "1.5") + " stroke-dasharray=\"1 4\"");
    const bool right = X(age) < kPlotRight - 150;
    canvas_.HaloText(X(age) + (right ? 5 : -5), labelY, label,
                     std::string("font-size=\"12\" fill=\"#222222\" text-anchor=\"") +
                         (right ? "start" : "end") + "\"");
  }

  void LifeExpectancies() {
    const PlanInputs& in = chart_.inputs;
    LifeMarker(in.lifeExpectancy, "you live to " + std::to_string(in.lifeExpectancy),
               kPlotTop + 16);
    if (in.spouseAge <= 0) return;
    const int spouseLast = in.ageDifference + in.spouseLifeExpectancy;
    LifeMarker(spouseLast,
               "spouse lives to " + std::to_string(in.spouseLifeExpectancy) + " (you " +
                   std::to_string(spouseLast) + ")",
               kPlotTop + 32);
  }

  std::string LineAttributes(size_t index) const {
    const bool reference = AtFullRetirementAge(index);
    std::string attributes = "fill=\"none\" " + Stroke(ColourOf(index), reference ? "3" : "2.2") +
                             " stroke-linejoin=\"round\"";
    if (!reference && *StyleOf(index).dashes)
      attributes += std::string(" stroke-dasharray=\"") + StyleOf(index).dashes + "\"";
    return attributes;
  }

  // The line is broken where an amount has grown beyond a float.
  void Line(size_t index) {
    const std::vector<float>& values = chart_.lines[index].values;
    const std::string attributes = LineAttributes(index);
    std::vector<std::pair<double, double>> points;
    for (size_t i = 0; i <= values.size(); ++i) {
      if (i < values.size() && std::isfinite(values[i])) {
        points.push_back({X(chart_.firstAge + static_cast<double>(i)), Y(values[i])});
        continue;
      }
      if (!points.empty()) canvas_.Polyline(points, attributes);
      points.clear();
    }
    if (AtFullRetirementAge(index)) return;
    // A marker every few ages, staggered so that lines that run together still show theirs.
    for (size_t i = index % 4; i < values.size(); i += 4)
      if (std::isfinite(values[i]))
        canvas_.Marker(StyleOf(index).marker, X(chart_.firstAge + static_cast<double>(i)),
                       Y(values[i]), ColourOf(index));
  }

  double FreeY(double x, double y, double width) {
    for (double offset : {-12.0, 22.0, -26.0, 36.0, -40.0, 50.0, -54.0}) {
      const Box box{x - width / 2, y + offset - 12, x + width / 2, y + offset + 2};
      if (std::none_of(taken_.begin(), taken_.end(),
                       [&](const Box& b) { return b.Overlaps(box); })) {
        taken_.push_back(box);
        return y + offset;
      }
    }
    return y - 12;
  }

  void Crossover(size_t index) {
    const ChartLine& line = chart_.lines[index];
    if (!line.crossoverAge) return;
    const int age = *line.crossoverAge;
    if (age < chart_.firstAge || age > chart_.lastAge) return;
    const double x = X(age), y = Y(line.values[age - chart_.firstAge]);
    canvas_.Circle(x, y, 7, "fill=\"none\" " + Stroke(ColourOf(index), "2.5"));
    const std::string label = std::to_string(line.startAge) + ": " + std::to_string(age) +
                              LaterCrossingsText(line.laterCrossings);
    canvas_.HaloText(x, FreeY(x, y, 7.5 * label.size()), label,
                     "font-size=\"12\" font-weight=\"bold\" text-anchor=\"middle\" "
                     "fill=\"#222222\"");
  }

  // Where each line's label goes: beside its right end, moved apart where ends lie close.
  std::vector<std::pair<double, double>> LabelPlaces(std::vector<size_t>& order) const {
    const size_t count = chart_.lines.size();
    std::vector<double> ends(count);
    for (size_t i = 0; i < count; ++i) {
      const std::vector<float>& values = chart_.lines[i].values;
      ends[i] = Y(values.empty() || !std::isfinite(values.back()) ? 0 : values.back());
      order.push_back(i);
    }
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return ends[a] < ends[b]; });
    constexpr double kSpacing = 17;
    std::vector<std::pair<double, double>> places;  // the line's end, the label's height
    for (size_t k = 0; k < count; ++k) {
      const double end = ends[order[k]];
      places.push_back({end, k == 0 ? end : std::max(end, places.back().second + kSpacing)});
    }
    const double overflow = places.empty() ? 0 : places.back().second - (kHeight - 30);
    if (overflow > 0)
      for (auto& place : places) place.second -= overflow;
    return places;
  }

  // A sample of the line, with its dashes and marker, then the start age in dark text that
  // reads as well in grey as in colour.
  void Labels() {
    std::vector<size_t> order;
    const std::vector<std::pair<double, double>> places = LabelPlaces(order);
    constexpr double kSampleX = kPlotRight + 14;
    constexpr double kSampleWidth = 22;
    for (size_t k = 0; k < places.size(); ++k) {
      const size_t i = order[k];
      const auto [endY, labelY] = places[k];
      canvas_.Line(kPlotRight, endY, kSampleX, labelY, Stroke(ColourOf(i), "1"));
      canvas_.Line(kSampleX, labelY, kSampleX + kSampleWidth, labelY, LineAttributes(i));
      if (!AtFullRetirementAge(i))
        canvas_.Marker(StyleOf(i).marker, kSampleX + kSampleWidth / 2, labelY, ColourOf(i));
      canvas_.Text(kSampleX + kSampleWidth + 5, labelY + 4,
                   "start " + std::to_string(chart_.lines[i].startAge) +
                       (AtFullRetirementAge(i) ? " (FRA)" : ""),
                   "font-size=\"13\" font-weight=\"bold\" fill=\"#222222\"");
    }
  }

  const ChartLines& chart_;
  const Range range_;
  SvgCanvas canvas_;
  std::vector<Box> taken_;
};

}  // namespace

std::string ChartSvg(const ChartLines& chart) {
  return ChartWriter(chart).Write();
}

}  // namespace velmora
