#pragma once
// RGBA images read from and written to PNG files (through cairo), origin at the top-left pixel.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace puzzle {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
  auto operator<=>(const Rgba&) const = default;
};

struct RgbaImage {
  int width = 0, height = 0;
  std::vector<Rgba> pixels;  // row-major, top row first

  RgbaImage() = default;
  RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {}
  const Rgba& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  Rgba& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Straight (not premultiplied) colours. nullopt and a message in error when the file is unreadable.
std::optional<RgbaImage> ReadPng(const std::filesystem::path& file, std::string* error);
bool WritePng(const RgbaImage& image, const std::filesystem::path& file, std::string* error);

}  // namespace puzzle
