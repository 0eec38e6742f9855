#pragma once

#include <cmath>
#include <cstdint>

namespace dustwell {

/// A point or a size. World units have y pointing up; canvas units and pixels have y pointing down.
struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
};

constexpr float LengthSquared(Vec2 v) { return v.x * v.x + v.y * v.y; }
inline float Length(Vec2 v) { return std::sqrt(LengthSquared(v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }

/// Moves at most `maxDistance` towards `target`, and lands exactly on it rather than passing it.
inline Vec2 MoveTowards(Vec2 from, Vec2 target, float maxDistance) {
  const Vec2 way = target - from;
  const float squared = LengthSquared(way);
  if (squared <= maxDistance * maxDistance) return target;
  return from + way / std::sqrt(squared) * maxDistance;
}

/// An axis-aligned rectangle, from its lowest coordinates.
struct Rect {
  Vec2 origin;
  Vec2 size;

  static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, size}; }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;

  constexpr Vec2 End() const { return origin + size; }
  constexpr Vec2 Center() const { return origin + size / 2; }
  constexpr bool Contains(Vec2 p) const { return p.x >= origin.x && p.y >= origin.y && p.x < End().x && p.y < End().y; }
  constexpr Rect Inset(Vec2 margin) const { return {origin + margin, size - margin * 2}; }
  /// They share more than an edge.
  constexpr bool Overlaps(const Rect& other) const {
    return origin.x < other.End().x && other.origin.x < End().x && origin.y < other.End().y && other.origin.y < End().y;
  }
  constexpr bool Encloses(const Rect& other) const {
    return other.origin.x >= origin.x && other.origin.y >= origin.y && other.End().x <= End().x &&
           other.End().y <= End().y;
  }
  friend constexpr Rect operator*(Rect r, float k) { return {r.origin * k, r.size * k}; }
};

/// A colour with straight alpha, each channel 0..1. An alpha outside that range is clamped when drawn.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Bytes(int red, int green, int blue) {
    return {static_cast<float>(red) / 255, static_cast<float>(green) / 255, static_cast<float>(blue) / 255, 1};
  }
  static constexpr Color Hex(int rgb) { return Bytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff); }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend constexpr bool operator==(Color, Color) = default;
  friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace dustwell
