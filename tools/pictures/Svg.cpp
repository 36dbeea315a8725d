// The SVG writer of the picture generators.
#include "tools/pictures/Svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace kq::pictures {
namespace {
// Builds SVG text by appending strings. Each shape call formats its geometry with Num and Attr,
// then Shape adds the paint and appends one element to body_; the gradient calls append to defs_
// and return the reference a Paint can carry. Text joins both, definitions first, so a gradient
// may be added after the shapes that use it. Groups and shapes share depth_, which sets the
// indentation and catches unbalanced groups. Colours are parsed into three channels of 0..1,
// blended there and written back as hex.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// Channel i reads the digits at 1 + 2i and 2 + 2i, so "#ff8000" gives 1, 128/255 and 0. A string
// that is not seven characters long gives black, and a character that is no hex digit counts as 0.
void Rgb(const std::string& hex, double out[3]) {
    for (int i = 0; i < 3; ++i)
        out[i] = hex.size() == 7 ? (Hex(hex[1 + 2 * i]) * 16 + Hex(hex[2 + 2 * i])) / 255.0 : 0;
}

std::string ToHex(const double c[3]) {
    // Room for "#", six digits and the terminator. The clamps keep that true: a channel of 1.2
    // would otherwise print as three digits, 132.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x",
                  int(std::lround(std::clamp(c[0], 0.0, 1.0) * 255)),
                  int(std::lround(std::clamp(c[1], 0.0, 1.0) * 255)),
                  int(std::lround(std::clamp(c[2], 0.0, 1.0) * 255)));
    return buf;
}

std::string Attr(const std::string& name, const std::string& value) {
    return " " + name + "=\"" + value + "\"";
}

std::string Stops(const std::vector<Stop>& stops) {
    std::string out;
    for (const Stop& s : stops) {
        out += "<stop" + Attr("offset", Num(s.offset)) + Attr("stop-color", s.colour);
        // Left out at full opacity, which is what SVG assumes without it.
        if (s.opacity < 1) out += Attr("stop-opacity", Num(s.opacity));
        out += "/>";
    }
    return out;
}
}  // namespace

std::string Num(double v) {
    // Rounding comes before the zero test, so -0.001 has already become -0 when the next line
    // replaces it.
    double r = std::round(v * 100) / 100;
    if (r == 0) r = 0;  // no "-0"
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", r);
    // Two decimals are always printed, so stripping zeros stops at the point at the latest:
    // "100.00" becomes "100." and then "100", with its own zeros kept.
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string Shade(const std::string& hex, double amount) {
    double c[3];
    Rgb(hex, c);
    // A negative amount scales towards 0, a positive one covers that share of the way to 1: a
    // channel of 0.4 becomes 0.2 at -0.5 and 0.7 at 0.5.
    for (double& v : c) v = amount < 0 ? v * (1 + amount) : v + (1 - v) * amount;
    return ToHex(c);
}

std::string Mix(const std::string& a, const std::string& b, double t) {
    double x[3], y[3];
    Rgb(a, x);
    Rgb(b, y);
    // Each channel moves in a straight line from a to b; a t outside 0..1 overshoots and ToHex
    // clamps the result.
    for (int i = 0; i < 3; ++i) x[i] += (y[i] - x[i]) * t;
    return ToHex(x);
}

// Outer and inner corners alternate, so there are twice as many corners as tips, returned as a
// flat x, y, x, y list.
std::vector<double> StarPoints(double cx, double cy, double outer, double inner, int points,
                               double degrees) {
    std::vector<double> xy;
    const double pi = 3.14159265358979323846;
    for (int i = 0; i < points * 2; ++i) {
        double r = i % 2 ? inner : outer;
        // Angle 0 points right and y runs downwards, so -90 is straight up and growing angles turn
        // clockwise. Five points step by 36 degrees: -90, -54, -18.
        double a = (degrees - 90) * pi / 180 + i * pi / points;
        xy.push_back(cx + r * std::cos(a));
        xy.push_back(cy + r * std::sin(a));
    }
    return xy;
}

Paint Paint::Fill(std::string colour, double opacity) {
    Paint p;
    p.fill = std::move(colour);
    p.opacity = opacity;
    return p;
}

// The fill stays "none", so a stroked path is not filled as well.
Paint Paint::Stroke(std::string colour, double width) {
    Paint p;
    p.stroke = std::move(colour);
    p.strokeWidth = width;
    return p;
}

// Returns the same object for chaining. On a temporary from Fill the reference ends with the full
// expression, so copy the result to keep it.
Paint& Paint::WithStroke(std::string colour, double width) {
    stroke = std::move(colour);
    strokeWidth = width;
    return *this;
}

// The first number follows the letter directly and the rest are spaced: M(1, 2).L(3, 4.5) gives
// "M1 2 L3 4.5".
PathData& PathData::Cmd(char c, std::initializer_list<double> values) {
    if (!d_.empty()) d_ += ' ';
    d_ += c;
    bool first = true;
    for (double v : values) {
        if (!first) d_ += ' ';
        d_ += Num(v);
        first = false;
    }
    return *this;
}
PathData& PathData::M(double x, double y) {
    return Cmd('M', {x, y});
}
PathData& PathData::L(double x, double y) {
    return Cmd('L', {x, y});
}
PathData& PathData::Q(double cx, double cy, double x, double y) {
    return Cmd('Q', {cx, cy, x, y});
}
PathData& PathData::C(double a, double b, double c, double d, double x, double y) {
    return Cmd('C', {a, b, c, d, x, y});
}
PathData& PathData::A(double rx, double ry, double rotation, bool large, bool sweep, double x,
                      double y) {
    // Num writes these doubles as "1" and "0", the two forms an arc flag may take.
    return Cmd('A', {rx, ry, rotation, large ? 1.0 : 0.0, sweep ? 1.0 : 0.0, x, y});
}
PathData& PathData::Z() {
    return Cmd('Z', {});
}

Svg::Svg(double width, double height) : width_(width), height_(height) {}

std::string Svg::LinearGradient(const std::string& id, double x1, double y1, double x2, double y2,
                                const std::vector<Stop>& stops) {
    // With userSpaceOnUse the points are in the drawing's coordinates, not fractions of each
    // shape's box. Ids are not compared, so the caller keeps them unique.
    defs_ += "<linearGradient" + Attr("id", id) + Attr("gradientUnits", "userSpaceOnUse") +
             Attr("x1", Num(x1)) + Attr("y1", Num(y1)) + Attr("x2", Num(x2)) + Attr("y2", Num(y2)) +
             ">" + Stops(stops) + "</linearGradient>\n";
    return "url(#" + id + ")";
}

std::string Svg::RadialGradient(const std::string& id, double cx, double cy, double r,
                                const std::vector<Stop>& stops) {
    defs_ += "<radialGradient" + Attr("id", id) + Attr("gradientUnits", "userSpaceOnUse") +
             Attr("cx", Num(cx)) + Attr("cy", Num(cy)) + Attr("r", Num(r)) + ">" + Stops(stops) +
             "</radialGradient>\n";
    return "url(#" + id + ")";
}

Svg& Svg::Shape(const std::string& element, const std::string& attributes, const Paint& paint) {
    // The fill is always written, even "none", because SVG paints a shape without one black.
    std::string a = attributes + Attr("fill", paint.fill);
    if (!paint.stroke.empty() && paint.strokeWidth > 0) {
        a += Attr("stroke", paint.stroke) + Attr("stroke-width", Num(paint.strokeWidth));
        if (paint.round) a += Attr("stroke-linecap", "round") + Attr("stroke-linejoin", "round");
    }
    if (paint.opacity < 1) a += Attr("opacity", Num(paint.opacity));
    // Two spaces per level, plus one level for the svg element: depth 0 indents by 2, depth 2 by
    // 6.
    body_ += std::string(size_t(depth_ + 1) * 2, ' ') + "<" + element + a + "/>\n";
    return *this;
}

Svg& Svg::Rect(double x, double y, double w, double h, double radius, const Paint& paint) {
    std::string a =
        Attr("x", Num(x)) + Attr("y", Num(y)) + Attr("width", Num(w)) + Attr("height", Num(h));
    // SVG takes ry from rx when only rx is given, so the corners are round.
    if (radius > 0) a += Attr("rx", Num(radius));
    return Shape("rect", a, paint);
}

Svg& Svg::Circle(double cx, double cy, double r, const Paint& paint) {
    return Shape("circle", Attr("cx", Num(cx)) + Attr("cy", Num(cy)) + Attr("r", Num(r)), paint);
}

Svg& Svg::Ellipse(double cx, double cy, double rx, double ry, const Paint& paint) {
    return Shape(
        "ellipse",
        Attr("cx", Num(cx)) + Attr("cy", Num(cy)) + Attr("rx", Num(rx)) + Attr("ry", Num(ry)),
        paint);
}

Svg& Svg::Line(double x1, double y1, double x2, double y2, const Paint& paint) {
    return Shape(
        "line",
        Attr("x1", Num(x1)) + Attr("y1", Num(y1)) + Attr("x2", Num(x2)) + Attr("y2", Num(y2)),
        paint);
}

Svg& Svg::Polygon(const std::vector<double>& xy, const Paint& paint) {
    std::string points;
    // Testing i + 1 drops an unpaired last number and also handles an empty list.
    for (size_t i = 0; i + 1 < xy.size(); i += 2)
        points += (i ? " " : "") + Num(xy[i]) + "," + Num(xy[i + 1]);
    return Shape("polygon", Attr("points", points), paint);
}

Svg& Svg::Path(const PathData& d, const Paint& paint) {
    return Path(d.str(), paint);
}

Svg& Svg::Path(const std::string& d, const Paint& paint) {
    return Shape("path", Attr("d", d), paint);
}

Svg& Svg::BeginGroup(const std::string& transform, double opacity) {
    std::string a;
    if (!transform.empty()) a += Attr("transform", transform);
    if (opacity < 1) a += Attr("opacity", Num(opacity));
    // The tag is written before the depth grows, and EndGroup lowers the depth before writing, so
    // both tags line up.
    body_ += std::string(size_t(depth_ + 1) * 2, ' ') + "<g" + a + ">\n";
    ++depth_;
    return *this;
}

Svg& Svg::EndGroup() {
    // Checked before anything changes, so the throw leaves the document as it was.
    if (depth_ == 0) throw std::logic_error("Svg: EndGroup without BeginGroup");
    --depth_;
    body_ += std::string(size_t(depth_ + 1) * 2, ' ') + "</g>\n";
    return *this;
}

std::string Svg::Text() const {
    if (depth_ != 0) throw std::logic_error("Svg: a group is left open");
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\"" + Attr("width", Num(width_)) +
                      Attr("height", Num(height_)) +
                      Attr("viewBox", "0 0 " + Num(width_) + " " + Num(height_)) + ">\n";
    if (!defs_.empty()) out += "<defs>\n" + defs_ + "</defs>\n";
    return out + body_ + "</svg>\n";
}

}  // namespace kq::pictures
