/*
 * Draws the accumulated-difference chart as one self-contained SVG text, 1000 by 600 units. The
 * dollar range is settled before anything is drawn, and X and Y then map ages and dollars into the
 * plot rectangle for each drawing method. These methods append to one shared string, and as SVG
 * paints in document order, the order of calls in Write decides what covers what. Crossover labels
 * also share a list of occupied boxes, so each one placed depends on those before it.
 */
#include "results/chart_svg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "results/decision_grid.h"
#include "results/plan_caption.h"

namespace velmora {
namespace {

// The plot rectangle leaves 100 units at the left for dollar ticks and the rotated axis title, and
// 150 at the right for the line labels. SVG's y grows downwards, so kPlotTop is the smaller value
// and belongs to the highest dollars.
constexpr double kWidth = 1000;
constexpr double kHeight = 600;
constexpr double kPlotLeft = 100;
constexpr double kPlotRight = 850;
constexpr double kPlotTop = 96;
constexpr double kPlotBottom = 520;
constexpr const char* kFont = "DejaVu Sans, Verdana, Arial, Helvetica, sans-serif";

// Colours of the Okabe-Ito set, which readers with any common colour-vision deficiency
// tell apart; the dashes and markers tell the lines apart in grey as well.
struct LineStyle {
  const char* colour;
  const char* dashes;  // empty for a solid line
  char marker;         // o circle, s square, t triangle, d diamond, v down, x cross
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
constexpr const char* kZeroColour = "#555555";
constexpr const char* kGridColour = "#dddddd";

// Coordinates and millions get one decimal at most: 12.34 gives "12.3" and 12 gives "12". A small
// negative such as -0.04 prints as "-0.0", loses its ".0" and is then turned from "-0" into "0".
std::string Number(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", value);
  std::string text = buffer;
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  return text == "-0" ? "0" : text;
}

// Whole dollars with thousands separators, "-$40,000", or millions, "-$2.5M", where the
// digits would run into the axis title.
std::string Dollars(double value) {
  const double size = std::fabs(value);
  // A negative amount that rounds to 0 gets no minus sign: -0.3 becomes "$0", not "-$0".
  const std::string sign = value < 0 && size >= 0.5 ? "-$" : "$";
  if (size >= 1e6) return sign + Number(size / 1e6) + "M";
  std::string digits = std::to_string(std::llround(size));
  // Commas go in from the right, so the positions still to come do not shift: "1234567" would
  // first be cut at 4, then at 1. The test at > 0 keeps a comma from leading a three-digit number.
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
  // Starting both at 0 keeps 0 inside the range even when all values lie on one side of it, so the
  // zero line can be drawn.
  double low = 0, high = 0;
  for (const ChartLine& line : chart.lines)
    for (float v : line.values)
      if (std::isfinite(v)) low = std::min<double>(low, v), high = std::max<double>(high, v);
  // When all values are 0, or none is finite, the span would be 0, which breaks the logarithm
  // below and the division in Y. The substitute 0 to 1000 gives ticks 200 apart.
  if (high - low < 1) high = low + 1000;
  // The aim is about six intervals of a round size. Values from -40,000 to 95,000 give raw 22,500
  // and magnitude 10,000; 2.5 is the first factor that reaches raw, so the step is 25,000 and the
  // range widens to -50,000 to 100,000.
  const double raw = (high - low) / 6;
  const double magnitude = std::pow(10, std::floor(std::log10(raw)));
  // This stands when raw is more than five magnitudes: for raw 60,000 the factor 5 gives just
  // 50,000, so the step is 100,000.
  double step = magnitude * 10;
  for (double factor : {1.0, 2.0, 2.5, 5.0})
    if (magnitude * factor >= raw) {
      step = magnitude * factor;
      break;
    }
  return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

class ChartWriter {
 public:
  explicit ChartWriter(const ChartLines& chart) : chart_(chart), range_(DollarRange(chart)) {}

  // Lines come after the grid, and the crossovers have a loop of their own so that no later line
  // runs over a circle or its label. Header must come first, as it assigns the string where the
  // others append.
  std::string Write() {
    Header();
    Title();
    Axes();
    LifeExpectancies();
    for (size_t i = 0; i < chart_.lines.size(); ++i) Line(chart_.lines[i], i);
    for (size_t i = 0; i < chart_.lines.size(); ++i) Crossover(chart_.lines[i], i);
    Labels();
    svg_ += "</svg>\n";
    return svg_;
  }

 private:
  double X(double age) const {
    // At least 1, so that a chart of a single age does not divide by zero. With ages 62 to 92 a
    // year is 25 units wide, and age 77 lies at 100 + 15 * 25 = 475.
    const double span = std::max(1, chart_.lastAge - chart_.firstAge);
    return kPlotLeft + (age - chart_.firstAge) * (kPlotRight - kPlotLeft) / span;
  }
  double Y(double dollars) const {
    // The range already encloses the finite values, so the clamp matters for an infinite one,
    // which would otherwise give an unusable coordinate.
    const double clamped = std::clamp(dollars, range_.low, range_.high);
    return kPlotBottom -
           (clamped - range_.low) * (kPlotBottom - kPlotTop) / (range_.high - range_.low);
  }

  bool IsZeroLine(const ChartLine& line) const {
    return line.startAge == chart_.inputs.normalRetirementAge;
  }
  // The zero line keeps its own grey; the others take the styles in turn.
  const LineStyle& StyleOf(size_t index) const {
    size_t others = 0;
    for (size_t i = 0; i < index; ++i) others += IsZeroLine(chart_.lines[i]) ? 0 : 1;
    return kStyles[others % kStyles.size()];
  }
  const char* ColourOf(size_t index) const {
    return IsZeroLine(chart_.lines[index]) ? kZeroColour : StyleOf(index).colour;
  }

  // The text goes into the markup as it is, so it must hold no & or < character.
  void Text(double x, double y, const std::string& text, const std::string& attributes) {
    svg_ += "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" " + attributes + ">" + text +
            "</text>\n";
  }
  // White behind the letters keeps a label readable where it crosses a line.
  void HaloText(double x, double y, const std::string& text, const std::string& attributes) {
    // The white stroke is painted over the letters' own fill and thins them, so the same text is
    // drawn a second time on top without a stroke.
    Text(x, y, text,
         attributes + " stroke=\"#ffffff\" stroke-width=\"4\" stroke-linejoin=\"round\"");
    Text(x, y, text, attributes);
  }

  void Header() {
    svg_ =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
        Number(kWidth) + "\" height=\"" + Number(kHeight) + "\" viewBox=\"0 0 " + Number(kWidth) +
        " " + Number(kHeight) + "\" font-family=\"" + kFont + "\">\n";
    svg_ += "<title>Accumulated difference with interest by start age</title>\n";
    svg_ +=
        "<desc>" + KeyInputs(chart_.inputs) + "; " + RuleSetName(chart_.inputs.rules) + "</desc>\n";
    svg_ += "<rect x=\"0\" y=\"0\" width=\"" + Number(kWidth) + "\" height=\"" + Number(kHeight) +
            "\" fill=\"#ffffff\"/>\n";
  }

  void Title() {
    // The front and back lines name the span of start ages, which relies on the lines being in
    // order of start age.
    const int16_t first = chart_.lines.empty() ? kFirstStartAge : chart_.lines.front().startAge;
    const int16_t last = chart_.lines.empty() ? kLastStartAge : chart_.lines.back().startAge;
    Text(kWidth / 2, 28,
         "Accumulated difference with interest: start at " + std::to_string(first) + " to " +
             std::to_string(last) + " against the BASE CASE",
         "font-size=\"18\" font-weight=\"bold\" text-anchor=\"middle\" fill=\"#000000\"");
    // The last part moves to the second caption line with the rules, and the rest are joined on
    // the first. The list must not be empty, since back and pop_back need an element.
    std::vector<std::string> parts = KeyInputParts(chart_.inputs);
    const std::string rates = parts.back() + "; " + RuleSetName(chart_.inputs.rules) +
                              "; the BASE CASE starts at the full retirement age (FRA), " +
                              std::to_string(chart_.inputs.normalRetirementAge);
    parts.pop_back();
    std::string ages;
    for (const std::string& part : parts) ages += (ages.empty() ? "" : "; ") + part;
    const std::string attributes = "font-size=\"13\" text-anchor=\"middle\" fill=\"#333333\"";
    Text(kWidth / 2, 50, ages, attributes);
    Text(kWidth / 2, 68, rates, attributes);
  }

  void HorizontalLine(double y, const char* colour, const std::string& width) {
    svg_ += "<line x1=\"" + Number(kPlotLeft) + "\" y1=\"" + Number(y) + "\" x2=\"" +
            Number(kPlotRight) + "\" y2=\"" + Number(y) + "\" stroke=\"" + colour +
            "\" stroke-width=\"" + width + "\"/>\n";
  }
  void VerticalLine(double x, const char* colour, const std::string& more) {
    svg_ += "<line x1=\"" + Number(x) + "\" y1=\"" + Number(kPlotTop) + "\" x2=\"" + Number(x) +
            "\" y2=\"" + Number(kPlotBottom) + "\" stroke=\"" + colour + "\" " + more + "/>\n";
  }

  void Axes() {
    const std::string tickText = "font-size=\"12\" fill=\"#000000\"";
    // Ticks are counted in whole steps and each is computed from the low end, so rounding errors
    // do not add up and the last tick is not lost.
    const long steps = std::lround((range_.high - range_.low) / range_.step);
    for (long i = 0; i <= steps; ++i) {
      const double dollars = range_.low + i * range_.step;
      // The tick at 0 gets its number but no grey grid line, as the black zero line is drawn there
      // afterwards. Half a step is the tolerance for a zero that rounding left slightly off.
      if (std::fabs(dollars) >= range_.step / 2) HorizontalLine(Y(dollars), kGridColour, "1");
      Text(kPlotLeft - 8, Y(dollars) + 4, Dollars(dollars), tickText + " text-anchor=\"end\"");
    }
    for (int age = chart_.firstAge; age <= chart_.lastAge; ++age) {
      const bool major = age % 5 == 0;
      if (major) VerticalLine(X(age), kGridColour, "stroke-width=\"1\"");
      svg_ += "<line x1=\"" + Number(X(age)) + "\" y1=\"" + Number(kPlotBottom) + "\" x2=\"" +
              Number(X(age)) + "\" y2=\"" + Number(kPlotBottom + (major ? 7 : 4)) +
              "\" stroke=\"#000000\" stroke-width=\"1\"/>\n";
      // The first age is labelled even when it is no multiple of five, so that the axis shows
      // where it begins.
      if (major || age == chart_.firstAge)
        Text(X(age), kPlotBottom + 22, std::to_string(age), tickText + " text-anchor=\"middle\"");
    }
    svg_ += "<rect x=\"" + Number(kPlotLeft) + "\" y=\"" + Number(kPlotTop) + "\" width=\"" +
            Number(kPlotRight - kPlotLeft) + "\" height=\"" + Number(kPlotBottom - kPlotTop) +
            "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1\"/>\n";
    HorizontalLine(Y(0), "#000000", "1.2");
    Text((kPlotLeft + kPlotRight) / 2, kPlotBottom + 46, "Your age",
         "font-size=\"14\" text-anchor=\"middle\" fill=\"#000000\"");
    // The title is anchored at the origin and then moved and turned, so the rotation pivots on its
    // own middle and it stays centred on the plot's height.
    const std::string middle = Number((kPlotTop + kPlotBottom) / 2);
    svg_ += "<text x=\"0\" y=\"0\" transform=\"translate(22 " + middle +
            ") rotate(-90)\" font-size=\"14\" text-anchor=\"middle\" fill=\"#000000\">"
            "Difference with interest, constant dollars</text>\n";
  }

  void LifeMarker(int age, const std::string& label, double labelY) {
    if (age < chart_.firstAge || age > chart_.lastAge) return;
    VerticalLine(X(age), "#444444", "stroke-width=\"1.5\" stroke-dasharray=\"1 4\"");
    // Within 150 units of the right edge the label goes to the left of its line, where it does not
    // run into the line labels.
    const bool right = X(age) < kPlotRight - 150;
    HaloText(X(age) + (right ? 5 : -5), labelY, label,
             std::string("font-size=\"12\" fill=\"#222222\" text-anchor=\"") +
                 (right ? "start" : "end") + "\"");
  }

  void LifeExpectancies() {
    const PlanInputs& in = chart_.inputs;
    LifeMarker(in.lifeExpectancy, "you live to " + std::to_string(in.lifeExpectancy),
               kPlotTop + 16);
    if (in.spouseAge <= 0) return;
    // The chart's axis is the user's age, so the spouse's last age is shifted by the age
    // difference: with a difference of 3, a spouse who lives to 90 is marked at 93. The two labels
    // have different heights, so close ages do not print over each other.
    const int spouseLast = in.ageDifference + in.spouseLifeExpectancy;
    LifeMarker(spouseLast,
               "spouse lives to " + std::to_string(in.spouseLifeExpectancy) + " (you " +
                   std::to_string(spouseLast) + ")",
               kPlotTop + 32);
  }

  void Marker(char shape, double x, double y, const char* colour, bool hollow) {
    const std::string fill = hollow ? "#ffffff" : colour;
    const std::string paint =
        "fill=\"" + fill + "\" stroke=\"" + colour + "\" stroke-width=\"1.5\"";
    const auto points = [&](std::initializer_list<std::pair<double, double>> corners) {
      std::string list;
      for (const auto& [dx, dy] : corners) list += Number(x + dx) + "," + Number(y + dy) + " ";
      list.pop_back();
      svg_ += "<polygon points=\"" + list + "\" " + paint + "/>\n";
    };
    switch (shape) {
      case 's':
        points({{-4, -4}, {4, -4}, {4, 4}, {-4, 4}});
        break;
      case 't':
        points({{0, -5}, {5, 4}, {-5, 4}});
        break;
      case 'v':
        points({{0, 5}, {5, -4}, {-5, -4}});
        break;
      case 'd':
        points({{0, -5.5}, {5, 0}, {0, 5.5}, {-5, 0}});
        break;
      case 'x':
        points({{-5, -2},
                {-2, -2},
                {-2, -5},
                {2, -5},
                {2, -2},
                {5, -2},
                {5, 2},
                {2, 2},
                {2, 5},
                {-2, 5},
                {-2, 2},
                {-5, 2}});
        break;
      // Takes the circle 'o' and any letter without a case of its own.
      default:
        svg_ +=
            "<circle cx=\"" + Number(x) + "\" cy=\"" + Number(y) + "\" r=\"4.5\" " + paint + "/>\n";
    }
  }

  void Line(const ChartLine& line, size_t index) {
    const char* colour = ColourOf(index);
    const bool zero = IsZeroLine(line);
    std::string path;
    bool drawing = false;
    for (size_t i = 0; i < line.values.size(); ++i) {
      // A value that is not finite breaks the line: the next finite one starts a new subpath with
      // M instead of being joined across the gap. Values 1, 2, NaN, 3, 4 give M L M L.
      if (!std::isfinite(line.values[i])) {
        drawing = false;
        continue;
      }
      path += (drawing ? " L" : " M") + Number(X(chart_.firstAge + static_cast<double>(i))) + " " +
              Number(Y(line.values[i]));
      drawing = true;
    }
    if (path.empty()) return;
    svg_ += "<path d=\"" + path.substr(1) + "\" fill=\"none\" stroke=\"" + colour +
            "\" stroke-width=\"" + (zero ? "3" : "2.2") + "\" stroke-linejoin=\"round\"";
    if (!zero && *StyleOf(index).dashes)
      svg_ += std::string(" stroke-dasharray=\"") + StyleOf(index).dashes + "\"";
    svg_ += "/>\n";
    // The zero line is recognised by its grey and greater width, and has neither dashes nor
    // markers.
    if (zero) return;
    // A marker every few ages, staggered so that lines that run together still show theirs.
    for (size_t i = index % 4; i < line.values.size(); i += 4)
      if (std::isfinite(line.values[i]))
        Marker(StyleOf(index).marker, X(chart_.firstAge + static_cast<double>(i)),
               Y(line.values[i]), colour, false);
  }

  // A label box taken, so that later labels keep clear of it.
  struct Box {
    double left, top, right, bottom;
    // The comparisons are strict, so boxes that merely touch do not overlap. FreeY needs this,
    // since its offsets on one side are 14 apart, exactly a box's height.
    bool Overlaps(const Box& o) const {
      return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
  };

  // Returns a baseline for a label centred on x, trying above and below the point in turn at
  // growing distances, and records the box it takes. For y 300 the first label gets baseline 288
  // with a box from 276 to 290; a second at the same point gets 322.
  double FreeY(double x, double y, double width) {
    for (double offset : {-12.0, 22.0, -26.0, 36.0, -40.0, 50.0, -54.0}) {
      const Box box{x - width / 2, y + offset - 12, x + width / 2, y + offset + 2};
      if (std::none_of(taken_.begin(), taken_.end(),
                       [&](const Box& b) { return b.Overlaps(box); })) {
        taken_.push_back(box);
        return y + offset;
      }
    }
    // With all seven places taken the label goes to the nearest one regardless, and no box is
    // recorded.
    return y - 12;
  }

  void Crossover(const ChartLine& line, size_t index) {
    if (!line.crossoverAge) return;
    const int age = *line.crossoverAge;
    if (age < chart_.firstAge || age > chart_.lastAge) return;
    // The age check above keeps this index from going negative or past the last age; the values
    // must hold one entry for each age from firstAge on.
    const float value = line.values[age - chart_.firstAge];
    const double x = X(age), y = Y(value);
    const char* colour = ColourOf(index);
    svg_ += "<circle cx=\"" + Number(x) + "\" cy=\"" + Number(y) +
            "\" r=\"7\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"2.5\"/>\n";
    // The label reads start age, then crossover age, as in "70: 83". Its width is estimated at 7.5
    // units a character, here 45, as no font metrics are at hand.
    const std::string label = std::to_string(line.startAge) + ": " + std::to_string(age);
    HaloText(x, FreeY(x, y, 7.5 * label.size()), label,
             std::string("font-size=\"12\" font-weight=\"bold\" text-anchor=\"middle\" fill=\"") +
                 colour + "\"");
  }

  // Each line's start age at its right end, moved apart where the ends lie close.
  void Labels() {
    const size_t count = chart_.lines.size();
    std::vector<std::pair<double, size_t>> ends;
    for (size_t i = 0; i < count; ++i) {
      const std::vector<float>& values = chart_.lines[i].values;
      // A line without a finite last value still gets its label, which then points to the height
      // of 0.
      const double last = values.empty() || !std::isfinite(values.back()) ? 0 : values.back();
      ends.push_back({Y(last), i});
    }
    // From top to bottom, so that one pass can push each label down to at least 17 units below the
    // one before: ends at 200, 205 and 300 give labels at 200, 217 and 300.
    std::sort(ends.begin(), ends.end());
    constexpr double kSpacing = 17;
    std::vector<double> placed(count);
    for (size_t k = 0; k < count; ++k)
      placed[k] = k == 0 ? ends[k].first : std::max(ends[k].first, placed[k - 1] + kSpacing);
    // When the lowest label passes 570, the whole column moves up by the excess, which keeps the
    // spacing. It is taken before the loop, because the loop changes the positions it is computed
    // from.
    const double overflow = count == 0 ? 0 : placed[count - 1] - (kHeight - 30);
    for (size_t k = 0; k < count; ++k) {
      if (overflow > 0) placed[k] -= overflow;
      const auto [endY, i] = ends[k];
      const ChartLine& line = chart_.lines[i];
      const char* colour = ColourOf(i);
      const double labelX = kPlotRight + 22;
      // A thin connector leads from the line's true end to its label, which may have been moved
      // away from it.
      svg_ += "<line x1=\"" + Number(kPlotRight) + "\" y1=\"" + Number(endY) + "\" x2=\"" +
              Number(labelX - 4) + "\" y2=\"" + Number(placed[k]) + "\" stroke=\"" + colour +
              "\" stroke-width=\"1\"/>\n";
      if (!IsZeroLine(line)) Marker(StyleOf(i).marker, labelX + 4, placed[k], colour, false);
      const std::string text =
          "start " + std::to_string(line.startAge) + (IsZeroLine(line) ? " (FRA)" : "");
      Text(labelX + 13, placed[k] + 4, text,
           std::string("font-size=\"13\" font-weight=\"bold\" fill=\"") + colour + "\"");
    }
  }

  // Held by reference, so the chart must outlive the writer; ChartSvg uses the writer within a
  // single expression.
  const ChartLines& chart_;
  const Range range_;
  std::vector<Box> taken_;
  std::string svg_;
};

}  // namespace

std::string ChartSvg(const ChartLines& chart) {
  return ChartWriter(chart).Write();
}

}  // namespace velmora
