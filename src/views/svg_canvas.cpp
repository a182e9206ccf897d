#include "views/svg_canvas.h"

#include <cstdio>

namespace velmora {
namespace {

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string At(const char* x, double xValue, const char* y, double yValue) {
  return std::string(x) + "=\"" + SvgNumber(xValue) + "\" " + y + "=\"" + SvgNumber(yValue) + "\" ";
}

}  // namespace

std::string SvgNumber(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.1f", value);
  std::string text = buffer;
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  return text == "-0" ? "0" : text;
}

SvgCanvas::SvgCanvas(double width, double height, const std::string& font, const std::string& title,
                     const std::string& description) {
  const std::string w = SvgNumber(width), h = SvgNumber(height);
  svg_ =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
      w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\" font-family=\"" +
      Escaped(font) + "\">\n<title>" + Escaped(title) + "</title>\n<desc>" + Escaped(description) +
      "</desc>\n";
  Rect(0, 0, width, height, "fill=\"#ffffff\"");
}

void SvgCanvas::Text(double x, double y, const std::string& text, const std::string& attributes) {
  svg_ += "<text " + At("x", x, "y", y) + attributes + ">" + Escaped(text) + "</text>\n";
}

void SvgCanvas::HaloText(double x, double y, const std::string& text,
                         const std::string& attributes) {
  Text(x, y, text, attributes + " stroke=\"#ffffff\" stroke-width=\"4\" stroke-linejoin=\"round\"");
  Text(x, y, text, attributes);
}

void SvgCanvas::Line(double x1, double y1, double x2, double y2, const std::string& attributes) {
  svg_ += "<line " + At("x1", x1, "y1", y1) + At("x2", x2, "y2", y2) + attributes + "/>\n";
}

void SvgCanvas::Rect(double x, double y, double width, double height,
                     const std::string& attributes) {
  svg_ +=
      "<rect " + At("x", x, "y", y) + At("width", width, "height", height) + attributes + "/>\n";
}

void SvgCanvas::Circle(double x, double y, double r, const std::string& attributes) {
  svg_ += "<circle " + At("cx", x, "cy", y) + "r=\"" + SvgNumber(r) + "\" " + attributes + "/>\n";
}

void SvgCanvas::Polyline(const std::vector<std::pair<double, double>>& points,
                         const std::string& attributes) {
  std::string list;
  for (const auto& [x, y] : points) list += SvgNumber(x) + "," + SvgNumber(y) + " ";
  if (!list.empty()) list.pop_back();
  svg_ += "<polyline points=\"" + list + "\" " + attributes + "/>\n";
}

void SvgCanvas::Marker(char shape, double x, double y, const std::string& colour) {
  const std::string paint =
      "fill=\"" + colour + "\" stroke=\"" + colour + "\" stroke-width=\"1.5\"";
  if (shape == 'o') return Circle(x, y, 4.5, paint);
  std::vector<std::pair<double, double>> corners;
  switch (shape) {
    case 's':
      corners = {{-4, -4}, {4, -4}, {4, 4}, {-4, 4}};
      break;
    case 't':
      corners = {{0, -5}, {5, 4}, {-5, 4}};
      break;
    case 'v':
      corners = {{0, 5}, {5, -4}, {-5, -4}};
      break;
    case 'd':
      corners = {{0, -5.5}, {5, 0}, {0, 5.5}, {-5, 0}};
      break;
    default:  // a cross
      corners = {{-5, -2}, {-2, -2}, {-2, -5}, {2, -5}, {2, -2}, {5, -2},
                 {5, 2},   {2, 2},   {2, 5},   {-2, 5}, {-2, 2}, {-5, 2}};
  }
  std::string list;
  for (const auto& [dx, dy] : corners) list += SvgNumber(x + dx) + "," + SvgNumber(y + dy) + " ";
  list.pop_back();
  svg_ += "<polygon points=\"" + list + "\" " + paint + "/>\n";
}

void SvgCanvas::Element(const std::string& element) {
  svg_ += element + "\n";
}

std::string SvgCanvas::Finish() {
  return svg_ + "</svg>\n";
}

}  // namespace velmora
