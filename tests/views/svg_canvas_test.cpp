#include "views/svg_canvas.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(SvgCanvasTest, NumbersAreShortAndNeverNegativeZero) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{40, "40"}, {12.5, "12.5"}, {-3.04, "-3"}, {-0.04, "0"}, {0.26, "0.3"}};
  for (const auto& c : cases) EXPECT_EQ(SvgNumber(c.value), c.text) << c.value;
}

TEST(SvgCanvasTest, TextIsEscapedAndTheDocumentIsClosed) {
  SvgCanvas canvas(100, 50, "Sans & Serif", "a <title>", "\"quoted\"");
  canvas.Text(1, 2, "A & B < C", "fill=\"#000000\"");
  const std::string svg = canvas.Finish();
  EXPECT_NE(svg.find("font-family=\"Sans &amp; Serif\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("<title>a &lt;title&gt;</title>"), std::string::npos) << svg;
  EXPECT_NE(svg.find("<desc>&quot;quoted&quot;</desc>"), std::string::npos) << svg;
  EXPECT_NE(svg.find("<text x=\"1\" y=\"2\" fill=\"#000000\">A &amp; B &lt; C</text>"),
            std::string::npos)
      << svg;
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
}

}  // namespace
}  // namespace velmora
