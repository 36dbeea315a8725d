// Svg: writes the SVG documents that picture generators produce, in the subset the loader draws
// (shapes, paths, fills and strokes, linear and radial gradients, group transforms and opacity).
#pragma once

#include <string>
#include <vector>

namespace kq::pictures {

// A number as the documents write it: at most two decimals, no trailing zeros ("12", "3.5").
std::string Num(double v);

// "#rrggbb" moved towards black (amount < 0) or white (amount > 0), amount in -1..1.
std::string Shade(const std::string& hex, double amount);
// "#rrggbb" between two colours (t = 0: a, 1: b).
std::string Mix(const std::string& a, const std::string& b, double t);

// The corners of a star with `points` tips around (cx, cy), the first tip straight up turned by
// `degrees`, for Svg::Polygon.
std::vector<double> StarPoints(double cx, double cy, double outer, double inner, int points,
                               double degrees = 0);

// How a shape is painted: fill ("none" for none), optional stroke, opacity.
struct Paint {
    std::string fill = "none";
    std::string stroke;  // empty: no stroke
    double strokeWidth = 0;
    double opacity = 1;
    bool round = true;  // round line caps and joins

    static Paint Fill(std::string colour, double opacity = 1);
    static Paint Stroke(std::string colour, double width);
    Paint& WithStroke(std::string colour, double width);
};

struct Stop {
    double offset;  // 0..1
    std::string colour;
    double opacity = 1;
};

// Path data built with numbers written as Num writes them.
class PathData {
  public:
    PathData& M(double x, double y);
    PathData& L(double x, double y);
    PathData& Q(double cx, double cy, double x, double y);
    PathData& C(double c1x, double c1y, double c2x, double c2y, double x, double y);
    // An elliptical arc to (x, y).
    PathData& A(double rx, double ry, double rotation, bool large, bool sweep, double x, double y);
    PathData& Z();
    const std::string& str() const { return d_; }

  private:
    PathData& Cmd(char c, std::initializer_list<double> values);
    std::string d_;
};

// One document. Coordinates are in a width x height box, y downwards; the loader draws it at
// whatever size a sprite is asked for.
class Svg {
  public:
    Svg(double width, double height);

    // Gradients in user coordinates; each returns "url(#id)" to use as a fill or stroke.
    std::string LinearGradient(const std::string& id, double x1, double y1, double x2, double y2,
                               const std::vector<Stop>& stops);
    std::string RadialGradient(const std::string& id, double cx, double cy, double r,
                               const std::vector<Stop>& stops);

    Svg& Rect(double x, double y, double w, double h, double radius, const Paint& paint);
    Svg& Circle(double cx, double cy, double r, const Paint& paint);
    Svg& Ellipse(double cx, double cy, double rx, double ry, const Paint& paint);
    Svg& Line(double x1, double y1, double x2, double y2, const Paint& paint);
    Svg& Polygon(const std::vector<double>& xy, const Paint& paint);
    Svg& Path(const PathData& d, const Paint& paint);
    Svg& Path(const std::string& d, const Paint& paint);
    // Groups nest; `transform` is SVG transform text ("translate(10 20) rotate(30)"), "" for none.
    Svg& BeginGroup(const std::string& transform, double opacity = 1);
    Svg& EndGroup();

    // The document; every group must be closed.
    std::string Text() const;

  private:
    Svg& Shape(const std::string& element, const std::string& attributes, const Paint& paint);
    double width_, height_;
    std::string defs_, body_;
    int depth_ = 0;
};

}  // namespace kq::pictures
