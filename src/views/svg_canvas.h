#pragma once
// A standalone SVG 1.1 document built up shape by shape, with coordinates written to a
// tenth of a unit and text escaped for XML.

#include <string>
#include <utility>
#include <vector>

namespace velmora {

// A coordinate or length as SVG takes it: "12.5", "40", "-3".
std::string SvgNumber(double value);

class SvgCanvas {
 public:
  // The header with the size, the text font of the whole picture, its title and
  // description, and a white background.
  SvgCanvas(double width, double height, const std::string& font, const std::string& title,
            const std::string& description);

  // attributes are further SVG attributes as written, like "fill=\"#000000\"".
  void Text(double x, double y, const std::string& text, const std::string& attributes);
  // The same with white behind the letters, readable where it crosses a line.
  void HaloText(double x, double y, const std::string& text, const std::string& attributes);
  void Line(double x1, double y1, double x2, double y2, const std::string& attributes);
  void Rect(double x, double y, double width, double height, const std::string& attributes);
  void Circle(double x, double y, double r, const std::string& attributes);
  void Polyline(const std::vector<std::pair<double, double>>& points,
                const std::string& attributes);
  // A filled marker centred on x, y: 'o' circle, 's' square, 't' triangle, 'v' triangle
  // pointing down, 'd' diamond, 'x' cross.
  void Marker(char shape, double x, double y, const std::string& colour);
  // A raw element for what the helpers do not cover, like a rotated text.
  void Element(const std::string& element);

  // The document, closed.
  std::string Finish();

 private:
  std::string svg_;
};

}  // namespace velmora
